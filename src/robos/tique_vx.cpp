// The quote tick: the stream watch, chart window 1 held on the WIN
// contract in 6-minute bars, the day test, the six variants' signal state,
// the contract names and quotes, and the engine pass.
#include "platform/relogio.h"
#include "robos/fluxo_sinais_vx.h"
#include "robos/motor_robos.h"
#include "robos/passo_vx.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

std::string ContratoWIN(const ContextoRobosVX& c) { return "WIN" + c.fluxo.UltSinalVX; }
std::string ContratoIND(const ContextoRobosVX& c) { return "IND" + c.fluxo.UltSinalVX; }

// yyyymmdd and the rounded seconds since midnight (plus `mais`), as the
// re-opening stamps compare.
std::string MomentoVX(const DataHora& a, double mais) {
  const double s = a.hora * 3600.0 + a.minuto * 60.0 + a.segundo + a.milissegundo / 1000.0 + mais;
  return DiaAMD(a) + TextoVX(ArredondaParVX(s));
}

// A moment text against another: the longer (more digits) is later within
// the same day's prefix, as the stored texts compare.
bool Depois(const std::string& a, const std::string& b) { return a > b; }

// Brings chart window 1 back to the current WIN contract in 6-minute bars, then locks and
// minimizes it; without a window there is nothing to do.
void TravaGrafico1(ContextoRobosVX& c) {
  if (!c.grafico1) return;
  c.grafico1->AbreIntraday(ContratoWIN(c), 6);
  c.grafico1->Trava(true);
  c.grafico1->Minimiza();
}

void ReabreGrafico1(EstadoGerenciadorVX& e, ContextoRobosVX& c, const DataHora& agora) {
  if (c.grafico1) c.grafico1->AbreIntraday(ContratoWIN(c), 6);
  // The stamp lies 20 seconds ahead and is shared by the variants: once one of them has reopened
  // the chart at 33120 seconds, the others compare against 33140 and leave it alone in the same
  // tick.
  e.HoraReabreGrafico = MomentoVX(agora, 20);
}

// The live record's time and price (in points, grouped).
struct CotacaoVX {
  std::string hora;
  std::optional<double> preco;
};

// Takes the time from behind the first blank and the price from between the first two separators,
// where "-" counts as "_". "A_12035250_B 10:15:30" gives the time "10:15:30" and 12035250 / 100 =
// 120352.5 points. A price that does not read stays empty, and an empty record gives neither.
CotacaoVX LeCotacao(std::string registro) {
  CotacaoVX q;
  if (registro.empty()) return q;
  registro = TrocaVX(registro, "-", "_");
  const size_t branco = registro.find(' ');
  std::string hora = branco == std::string::npos ? registro : registro.substr(branco + 1);
  while (!hora.empty() && hora.front() == ' ') hora.erase(0, 1);
  while (!hora.empty() && hora.back() == ' ') hora.pop_back();
  q.hora = hora;
  const size_t a = registro.find('_');
  if (a != std::string::npos) {
    const size_t b = registro.find('_', a + 1);
    if (const auto v = NumVX(registro.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1)))
      q.preco = *v / 100;
  }
  return q;
}

void AtualizaCotacao(ContratoVX& k, ConfigRobosVX& config) {
  const CotacaoVX q = LeCotacao(config.Le("Quorvex", "Feeder", k.lContrato));
  k.hora = q.hora;
  // The last good quote stays when the new one is missing or not above 0, although the time above
  // is replaced regardless. The text is a rounded whole number: 120352.5 is kept as "120.352".
  if (q.preco && *q.preco > 0) k.cotacao = InteiroAgrupadoVX(*q.preco);
}

// False when either side does not read, so an empty chart value cannot replace a stored extreme.
bool MenorNum(const std::string& a, const std::string& b) {
  const auto x = NumVX(a), y = NumVX(b);
  return x && y && *x < *y;
}

// A price that does not read leaves the old caption standing; the hint changes in either case.
void MostraPreco(RotuloSinalVX& rotulo, const std::string& preco, const std::string& dica) {
  if (const auto v = NumVX(preco)) rotulo.texto = InteiroAgrupadoVX(*v);
  rotulo.dica = dica;
}

// The signal state of variant k (1..5) from its records and chart window 1's
// last two bars.
void EstadoVariante(EstadoGerenciadorVX& e, ContextoRobosVX& c, const DataHora& agora, int k) {
  VarianteVX& s = e.variantes[k];
  const std::string V = c.fluxo.SeriesVXCV[k], C = c.fluxo.SeriesVX[k];
  const std::string venda = PrecoRegistroVX(V), compra = PrecoRegistroVX(C);
  const std::string M = MomentoVX(agora, 0);
  Grafico1VX* g = c.grafico1;
  // The chart's bars are used only when it shows the current WIN contract in 6-minute bars with a
  // period starting with "I"; otherwise the extremes stay as they are.
  const bool noLugar = g && g->Simbolo() == ContratoWIN(c) && g->Intervalo() == "6" && g->Periodo().starts_with("I");
  // The extremes as they stood before this tick, compared further down to see whether anything
  // changed. They stay empty when the chart is out of place, so stored extremes then count as a
  // change and the labels are rewritten.
  std::string max0, min0;
  if (!noLugar) {
    if (ContratoWIN(c).size() == 6 && Depois(M, e.HoraReabreGrafico)) ReabreGrafico1(e, c, agora);
  } else {
    const std::string horaW = EsquerdaVX(e.win.hora, 5);
    // The sell record's day differs from that of the chart's previous bar, so the bars cannot be
    // matched to the signal by their hhmm. The extremes then follow the live WIN quote alone, and
    // the chart is reopened once its stamp has passed.
    const bool outroDia = DataRegistroVX(V) != DataParaAMDVX(g->VXCot("Data", true));
    if (EhNumeroVX(s.MaxSinal) && !venda.empty()) {
      max0 = s.MaxSinal;
      if (outroDia) {
        if (Depois(M, e.HoraReabreGrafico)) ReabreGrafico1(e, c, agora);
        const auto w = NumVX(e.win.cotacao);
        if (w && *w > 0 && MenorNum(s.MaxSinal, e.win.cotacao)) {
          s.MaxSinal = TextoVX(*w);
          s.HoraMaxSinal = horaW;
        }
      } else {
        const std::string maAnt = g->VXCot("Ma", true), ma = g->VXCot("Ma", false);
        // The previous bar counts only if its time is not before the sell: with a sell at "0912",
        // a bar at "0906" is passed over, since its high belongs to prices before the signal. Both
        // texts are four digits, so comparing them as text gives the order in time.
        if (g->VXCot("HoraMin", true) >= HhmmRegistroVX(V) && MenorNum(s.MaxSinal, maAnt)) {
          s.MaxSinal = maAnt;
          s.HoraMaxSinal = horaW;
        }
        if (MenorNum(s.MaxSinal, ma)) {
          s.MaxSinal = ma;
          s.HoraMaxSinal = horaW;
        }
      }
    }
    if (EhNumeroVX(s.MinSinal) && !venda.empty()) {
      min0 = s.MinSinal;
      if (outroDia) {
        if (Depois(M, e.HoraReabreGrafico)) ReabreGrafico1(e, c, agora);
        const auto w = NumVX(e.win.cotacao);
        if (w && *w > 0 && MenorNum(e.win.cotacao, s.MinSinal)) {
          s.MinSinal = TextoVX(*w);
          s.HoraMinSinal = horaW;
        }
      } else {
        const std::string miAnt = g->VXCot("Mi", true), mi = g->VXCot("Mi", false);
        if (g->VXCot("HoraMin", true) >= HhmmRegistroVX(V) && MenorNum(miAnt, s.MinSinal)) {
          s.MinSinal = miAnt;
          s.HoraMinSinal = horaW;
        }
        if (g->VXCot("HoraMin", false) >= HhmmRegistroVX(V) && MenorNum(mi, s.MinSinal)) {
          s.MinSinal = mi;
          s.HoraMinSinal = horaW;
        }
      }
    }
  }
  // Nothing new in either record or in the extremes: the stored prices and labels already stand.
  if (s.PrecoSinalV == venda && s.PrecoSinalC == compra && s.MaxSinal == max0 && s.MinSinal == min0) return;
  if (s.PrecoSinalV != venda) {
    // A new sell price restarts both extremes from itself, so that the highs and lows of the
    // preceding signal do not carry over.
    s.PrecoSinalV = s.MaxSinal = s.MinSinal = venda;
    // A stream without sell records yet (the morning's first messages)
    // carries no day: the signal day stays until the first sell record.
    if (!c.fluxo.SeriesVXCV[5].empty()) e.DiaSinal = DataRegistroVX(c.fluxo.SeriesVXCV[5]);
    s.HoraMaxSinal = s.HoraMinSinal = HoraRegistroVX(V);
    if (g) e.win.hora = LeCotacao(c.config.Le("Quorvex", "Feeder", g->Simbolo())).hora;
  }
  // While ZeradoRemoto is set, a changed buy price is taken only if a sell and an earlier buy
  // price are already stored. A first buy is not taken up, and the buy label is left alone by the
  // return further down.
  if (!s.PrecoSinalV.empty() && !s.PrecoSinalC.empty() && s.PrecoSinalC != compra && e.ZeradoRemoto)
    s.PrecoSinalC = compra;
  if (s.PrecoSinalV.empty()) return;
  MostraPreco(s.lblSinalVenda, venda, HoraRegistroVX(V));
  MostraPreco(s.lblSinalMax, s.MaxSinal, s.HoraMaxSinal);
  MostraPreco(s.lblSinalMin, s.MinSinal, s.HoraMinSinal);
  if (e.ZeradoRemoto) return;
  s.PrecoSinalC = compra;
  MostraPreco(s.lblSinalCompra, compra, HoraRegistroVX(C));
}

// Variant 6 follows variant 5 once it has a sell price. It gets that price only when the sell
// records of all five series carry the time 0912; until then just the extremes are copied. Its
// labels follow from the next tick on, and its own sell price is not refreshed here while it is
// set.
void EstadoVariante6(EstadoGerenciadorVX& e, ContextoRobosVX& c) {
  VarianteVX& seis = e.variantes[6];
  const VarianteVX& cinco = e.variantes[5];
  seis.MaxSinal = cinco.MaxSinal;
  seis.MinSinal = cinco.MinSinal;
  if (!seis.PrecoSinalV.empty()) {
    seis.PrecoSinalC = cinco.PrecoSinalC;
    seis.lblSinalVenda = cinco.lblSinalVenda;
    seis.lblSinalMax = cinco.lblSinalMax;
    seis.lblSinalMin = cinco.lblSinalMin;
    seis.lblSinalCompra = cinco.lblSinalCompra;
    return;
  }
  const std::string h = HhmmRegistroVX(c.fluxo.SeriesVXCV[1]);
  bool todos = h == "0912";
  for (int k = 2; k <= 5; ++k) todos = todos && HhmmRegistroVX(c.fluxo.SeriesVXCV[k]) == h;
  if (todos) seis.PrecoSinalV = cinco.PrecoSinalV;
}

}  // namespace

void TiqueCotacaoVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, SaidasRobosVX& saidas) {
  const DataHora agora = c.relogio.Agora();
  const double S = CarimboSerieVX(agora);
  const double H = c.fluxo.HoraSerieVX;
  // With no series stamp yet (H is 0) neither branch runs, and the indicator keeps its state.
  if (S - H > 600 && H > 0) {
    e.VXcon = IndicadorFluxoVX::Parado;
    saidas.reiniciaTimerSinais = true;
  } else if (H > 0) {
    e.VXcon = IndicadorFluxoVX::Fresco;
    // The remote monitor, once per five-second slot while the stream is fresh.
    const double K = ArredondaParVX((agora.hora * 3600.0 + agora.minuto * 60.0 + agora.segundo + agora.milissegundo / 1000.0) / 5);
    if (K != e.SlotMonitor) {
      saidas.conectaMonitor = true;
      e.SlotMonitor = K;
    }
  }
  const std::string hoje = DataCurtaVX(agora);
  const bool comSufixo = !c.fluxo.UltSinalVX.empty();
  if (comSufixo && agora.hora > 5) {
    e.DataSinais = hoje;
    if (c.grafico1 && c.grafico1->Simbolo() == ContratoWIN(c) &&
        c.grafico1->Titulo().find("(6)") == std::string::npos)
      TravaGrafico1(c);
  } else if (!comSufixo && e.DataSinais == hoje) {
    // Signals were already seen today but the contract suffix is gone: the tick ends here, before
    // any reset or engine pass.
    return;
  }
  const std::string& v5 = c.fluxo.SeriesVXCV[5];
  // This must come before the variants run: EstadoVariante writes the new record's day into
  // DiaSinal, after which the change of day would no longer show.
  if (!e.DiaSinal.empty() && !v5.empty() && DataRegistroVX(v5) != e.DiaSinal) ReinicioDiarioVX(e, c, saidas);
  if (comSufixo) {
    if (!v5.empty() && e.DiaSinal.empty()) e.DiaSinal = DataRegistroVX(v5);
    for (int k = 1; k <= 5; ++k) EstadoVariante(e, c, agora, k);
    EstadoVariante6(e, c);
    e.win.lContrato = e.win.lblContrato = ContratoWIN(c);
    e.ind.lContrato = e.ind.lblContrato = ContratoIND(c);
    c.config.Grava("Quorvex", "GrafAbertPapel", "VX.G1-W", e.ind.lContrato);
    // The quotes are read after the variants, which have therefore worked with the WIN quote
    // stored before this point.
    AtualizaCotacao(e.win, c.config);
    AtualizaCotacao(e.ind, c.config);
    const auto w = NumVX(e.win.cotacao);
    // With a contract suffix the engine runs only on a WIN quote above 0.
    if (w && *w > 0) ProcessaRobosVX(e, c, saidas);
    return;
  }
  // No contract suffix: before 9 o'clock, a leftover signal day or a buy label other than "-"
  // triggers the daily reset. The engine pass follows either way, without the quote test.
  if ((!e.DiaSinal.empty() || e.variantes[5].lblSinalCompra.texto != "-") && agora.hora < 9)
    ReinicioDiarioVX(e, c, saidas);
  ProcessaRobosVX(e, c, saidas);
}

}  // namespace qv
