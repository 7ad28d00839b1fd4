// The signal's stop gain and stop loss while its trade is open, measured
// from the signal's sell price over the lowest and highest WIN prices since
// then, and the adjusted stop gain measured from the robot's own fill.
#include "robos/regras_saida_vx.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

// A stop setting in points: "Nenhum" stands for one too far to be met;
// 10000 where the setting does not read.
double PontosDoStop(const std::string& ajuste) { return NumVX(TrocaVX(ajuste, "Nenhum", "9999")).value_or(10000); }

// A price reaches a level below it; a price that does not read, or reads
// 0 or less (no quote yet, a chart without bars), reaches nothing: it must
// not pass for a fall to the level and buy the position back.
bool AlcancaNivel(std::optional<double> preco, double nivel) { return preco && *preco > 0 && *preco <= nivel; }

std::string TextoOuCru(std::optional<double> x, const std::string& senao) { return x ? TextoVX(*x) : senao; }

// The adjusted stop gain, when armed (sell executed, an own price above
// 1000 points, a number set): the points from the own fill, or 0 once the
// market has reached that level; 10000 when unarmed.
double StopGainAjustado(PassoVX& p, const LinhaRoboVX& r) {
  const auto pontos = NumVX(r.rSGf), inteiro = PrecoVendaInteiroVX(r), tick = PrecoVendaTickVX(r);
  if (r.venda.status != "4" || !pontos || !inteiro || !(*inteiro > 1000)) return 10000;
  double sgf = *pontos;
  const auto ultimo = NumVX(UltimoPrecoVX(p.e, r.rPapel));
  Grafico1VX* g = p.c.grafico1;
  const std::string hhmmUltima = g ? g->VXCot("HoraMin", false) : std::string();
  // A position that became active during the last bar: that bar's low may
  // come from before the fill, so only the last price counts.
  if (hhmmUltima < r.HoraExecEntrada) {
    if (AlcancaNivel(ultimo, *tick - *pontos)) sgf = 0;
    return sgf;
  }
  const auto minima = g ? NumVX(g->VXCot("Mi", false)) : std::nullopt;
  if (AlcancaNivel(minima, *inteiro - sgf)) sgf = 0;
  if (AlcancaNivel(ultimo, *tick - *pontos)) sgf = 0;
  return sgf;
}

}  // namespace

DesfechoSaidaVX StopsSinalVX(PassoVX& p, int i, SinalRoboVX sinal) {
  LinhaRoboVX& r = p.e.robos[i];
  const VarianteVX& v = p.e.variantes[sinal.s];
  const auto minSinal = NumVX(v.MinSinal), maxSinal = NumVX(v.MaxSinal), venda = NumVX(v.PrecoSinalV);
  if (!venda) return DesfechoSaidaVX::Fim;
  const double V = *venda;
  const std::string statusAntes = r.lStatus;

  // The index trades above 99,999 points: an extreme counts whenever it
  // reads as a price.
  if (minSinal && *minSinal > 0) {
    const double Min = *minSinal, SG = PontosDoStop(r.rSG), SGf = StopGainAjustado(p, r);
    const bool naoDispara = SG <= 0 || (SGf != 0 && V - SG < Min) || V - Min >= 5000;
    if (!naoDispara) {
      // SGf is 0 only when armed, so the own price and the setting read.
      r.PrecoSaida = TextoVX(SGf == 0 ? *PrecoVendaTickVX(r) - *NumVX(r.rSGf) : V - SG);
      const std::string corpo =
          r.rPapel + p.c.fluxo.UltSinalVX + "\r\nQtde: " + r.rQtde +
          "\r\nPreço Agora (Win, Ordem, Preço): " + TextoOuCru(NumVX(p.e.win.cotacao), p.e.win.cotacao) + " / " +
          TextoOuCru(PrecoVendaInteiroVX(r), r.venda.preco) + " / " + r.PrecoSaida + "\r\nVenda: " + TextoVX(V) +
          "\r\nMínima: " + TextoVX(Min) + " (" + v.HoraMinSinal + ")\r\nStop Gain: " + TextoVX(SG) + " / " + r.rSG +
          " - Stop Gain F: " + TextoVX(SGf) + " / " + r.rSGf + "\r\nStatus: " + statusAntes +
          "\r\nHora: " + DataGeralVX(p.agora);
      LogDisparoVX(p, i, "Log disparo", "ID5", corpo);
      if (r.lStatus == "Gain.C") {
        LiberaPreEnvioVX(p, i);
        return DesfechoSaidaVX::Fim;
      }
      r.lStatus = "Envio.C";
      return DesfechoSaidaVX::Envia;
    }
  }

  if (!(maxSinal && *maxSinal > 0)) return DesfechoSaidaVX::Fim;
  const double Max = *maxSinal, SL = PontosDoStop(r.rSL);
  if (V + SL > Max) return DesfechoSaidaVX::Fim;
  DisparoVX(r);
  const std::string ultimo = UltimoPrecoVX(p.e, r.rPapel);
  if (const auto u = NumVX(ultimo)) r.PrecoSaida = TextoVX(*u);
  const std::string corpo = r.rPapel + p.c.fluxo.UltSinalVX + "\r\nQtde: " + r.rQtde +
                            "\r\nPreço Agora: " + r.PrecoSaida + "\r\nVenda: " + TextoVX(V) +
                            "\r\nMáxima: " + TextoVX(Max) + "\r\nStop Loss: " + TextoVX(SL) + " / " + r.rSL +
                            "\r\nHora: " + DataGeralVX(p.agora);
  LogDisparoVX(p, i, "Log disparo", "ID6", corpo);
  r.PrecoSaida = TextoVX(V + SL);
  return DesfechoSaidaVX::Envia;
}

}  // namespace qv
