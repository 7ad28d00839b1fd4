// The midday break-even hold of a "16h42" robot: a signal that bought back
// at a loss from noon on is not followed at once; the robot stays short for
// a return to its entry price, stops out on a strong rise, or leaves at the
// close. The times compared are the chart's bar times and the signal's
// stamps, both the exchange's own, so the machine's time zone never enters.
#include "robos/regras_saida_vx.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

// The robot's entry price for the break-even: its own fill (the "zero at
// the execution price" tick) or the signal's sell price.
std::optional<double> EntradaDoMeioDia(const LinhaRoboVX& r, double vendaSinal, bool paraOrdem) {
  if (r.rZerar == 1) return paraOrdem ? PrecoVendaTickVX(r) : PrecoVendaInteiroVX(r);
  return vendaSinal;
}

}  // namespace

DesfechoSaidaVX MeioDiaVX(PassoVX& p, int i, SinalRoboVX sinal) {
  LinhaRoboVX& r = p.e.robos[i];
  const VarianteVX& v = p.e.variantes[sinal.s];
  const std::string& compra = p.c.fluxo.SeriesVX[sinal.q];

  // Held only for a losing buy of the signal from noon on; an hour that
  // does not read does not stop the hold, prices that do not compare do.
  const auto hora = NumVX(EsquerdaVX(DireitaVX(compra, 6), 2));
  const auto vendaSinal = NumVX(v.PrecoSinalV), compraSinal = NumVX(v.PrecoSinalC);
  if ((hora && *hora < 12) || !vendaSinal || !compraSinal || *vendaSinal >= *compraSinal)
    return DesfechoSaidaVX::SaidaSinal;

  // An exit already resting with the router moves to the entry price, once
  // a day for the row.
  if (r.lStatus == "Gain.C" && !r.Altera12Feito) {
    r.Altera12Feito = true;
    if (r.rZerar == 1) {
      if (const auto propria = PrecoVendaTickVX(r)) r.PrecoSaida = TextoVX(*propria);
    } else {
      r.PrecoSaida = v.PrecoSinalV;
    }
    LogDisparoVX(p, i, "Log disparo", "Altera12", CorpoDisparoVX(p, i));
    return DesfechoSaidaVX::Altera;
  }

  // Before midday a held robot waits: the last bar must be 12:00 or later
  // and the one before it 11:54 or later (a gap in the bars waits a pass).
  Grafico1VX* g = p.c.grafico1;
  auto barra = [g](std::string_view campo, bool anterior) { return g ? g->VXCot(campo, anterior) : std::string(); };
  const auto hhmmUltima = NumVX(barra("HoraMin", false)), hhmmAnterior = NumVX(barra("HoraMin", true));
  const auto hhmmCompra = NumVX(HhmmRegistroVX(compra));
  if (!hhmmUltima || !hhmmAnterior || !hhmmCompra || *hhmmUltima < 1200 || *hhmmAnterior < 1154)
    return DesfechoSaidaVX::Fim;

  // The low the break-even is judged on: the last bar's, or the lower of
  // the last two when the signal bought no later than the bar before.
  const std::string minUltima = barra("Mi", false), minAnterior = barra("Mi", true);
  r.PrecoSaida = minUltima;
  const auto nMinUltima = NumVX(minUltima), nMinAnterior = NumVX(minAnterior);
  if (!nMinUltima || !nMinAnterior)
    MensagemErroVX(p, i, "0", true, kErroTipoNumeroVX, kErroTipoTextoVX);
  else if (*hhmmCompra <= *hhmmAnterior && *nMinUltima > *nMinAnterior)
    r.PrecoSaida = minAnterior;
  const auto minima = NumVX(r.PrecoSaida);
  if (!minima || *minima == 0) {
    MensagemErroVX(p, i, "00", true, "00", "Preços das mínimas do gráfico não capturados");
    return DesfechoSaidaVX::Fim;
  }

  // A rise of 1000 points over the signal's sell: out at the last price.
  const auto maxAnterior = NumVX(barra("Ma", true));
  if (!maxAnterior) {
    MensagemErroVX(p, i, "2", false, kErroTipoNumeroVX, kErroTipoTextoVX);
    return DesfechoSaidaVX::Fim;
  }
  if (*maxAnterior >= *vendaSinal + 1000) {
    DisparoVX(r);
    r.PrecoSaida = UltimoPrecoVX(p.e, r.rPapel);
    LogDisparoVX(p, i, "Log disparo", "ID2", CorpoDisparoVX(p, i));
    return DesfechoSaidaVX::Envia;
  }

  // Back at the entry price: out there (a resting pre-sent order is
  // released to the router's book instead).
  const auto entrada = EntradaDoMeioDia(r, *vendaSinal, false);
  if (!entrada) {
    MensagemErroVX(p, i, "3", false, kErroTipoNumeroVX, kErroTipoTextoVX);
    return DesfechoSaidaVX::Fim;
  }
  if (entrada && *minima <= *entrada) {
    if (r.lStatus == "Gain.C") {
      LogDisparoVX(p, i, "Libera Timer Pré-Envio", "ID3", CorpoDisparoVX(p, i));
      LiberaPreEnvioVX(p, i);
      return DesfechoSaidaVX::Fim;
    }
    r.lStatus = "Envio.C";
    LogDisparoVX(p, i, "Log disparo", "ID3", CorpoDisparoVX(p, i));
    r.PrecoSaida = TextoVX(*EntradaDoMeioDia(r, *vendaSinal, true));
    return DesfechoSaidaVX::Envia;
  }

  // From the 16:42 bar on: out at the last price.
  if (*hhmmUltima >= 1642) {
    DisparoVX(r);
    r.PrecoSaida = UltimoPrecoVX(p.e, r.rPapel);
    LogDisparoVX(p, i, "Log disparo", "ID4", CorpoDisparoVX(p, i));
    return DesfechoSaidaVX::Envia;
  }
  return DesfechoSaidaVX::Stops;
}

}  // namespace qv
