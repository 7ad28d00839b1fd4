/*
 * Turns one back-test result into the figures and wording of the report. The result is copied into
 * a flat record, Estatisticas walks its results once for totals, extremes and hourly sums, and
 * LinhasEstatisticas, Classificacao and TextoDasHoras work from those figures. A division without
 * a finite result ends as an empty value or a zero, not as a printed infinity. The two value grids
 * are a separate path: Guarda stores a value by rounded cell and LeituraSobOPonteiro reads it
 * back, so both must round and index alike.
 */
#include "strategy/report/modelo_relatorio.h"

#include <cmath>

#include "common/conversoes.h"
#include "platform/numeros.h"
#include "platform/textos.h"

namespace qv {

namespace {

std::string F0(double x) { return FormataNumero(x, 0, true); }
std::string F2(double x) { return FormataNumero(x, 2, true); }

// A quotient that the page prints only when it has a finite result.
bool Divide(double a, double b, double& q) {
  // A zero divisor leaves q untouched, but an overflowing quotient is still written to it, so q
  // may be used only after a true return.
  if (b == 0) return false;
  q = a / b;
  return std::isfinite(q);
}

}  // namespace

ValoresRelatorio ValoresDoResultado(const ResultadoBacktest& r) {
  ValoresRelatorio v;
  v.OperEntr = r.NumEntradas;
  v.OperSaida = r.NumSaidas;
  v.OperGanha = r.NumGanhos;
  v.Nomes = r.Nomes;
  v.DiasComp = r.DiasComp;
  v.MaiorGanho = r.MaiorGanho;
  v.MaiorPerda = r.MaiorPerda;
  v.Inicial = r.AplicInicial;
  v.Aplic = r.Aplic;
  v.UltDataCompr = r.UltDataCompr;
  v.MaxGanhoX = r.MaxGanhoX;
  v.MaxPerdaX = r.MaxPerdaX;
  v.sDataF = r.sDataF;
  v.CorrEmo = r.Custos;
  v.sTotal = r.sTotal;
  v.resultados = r.resultados;
  v.intraday = r.intraday;
  v.horas = r.horasEntrada;
  return v;
}

// The average stays a fraction of a day until the end: 5.125 days over 2 operations give 2.5625,
// so d = 2, f = 0.5625, h = 13 and m = 810 - 780 = 30. With no operations the length is zero.
std::string DuracaoMedia(double diasComp, int operEntr) {
  double a = 0;
  if (!Divide(diasComp, operEntr, a)) a = 0;
  a = ArredondaPar(a, 10);
  long long d = static_cast<long long>(std::floor(a));
  const double f = a - static_cast<double>(d);
  // Rounding to two decimals before the floor keeps 11.9999 hours from becoming 11. Whenever this
  // lifts h to the next hour, the minutes below round up to that hour too, so m does not turn
  // negative.
  long long h = static_cast<long long>(std::floor(ArredondaPar(f * 24, 2)));
  long long m = std::llrint(f * 1440) - 60 * h;
  // With f = 0.49975 the hours round to 11.99 and h is 11, while the minutes round to 720 - 660 =
  // 60; the carry makes that 12h 0min.
  if (m >= 60) {
    h += m / 60;
    m %= 60;
  }
  // A fraction just under one day, such as 0.99999, gives h = 24 and m = 0, which becomes one more
  // day.
  if (h >= 24) {
    d += h / 24;
    h %= 24;
  }
  return std::to_string(d) + " dias " + std::to_string(h) + "h " + std::to_string(m) + "min ";
}

std::string DataCurtaAMD(const std::string& amd) {
  // Too short a date gives an empty text, which also keeps substr from throwing on a position past
  // the end.
  if (amd.size() < 8) return std::string();
  return amd.substr(6, 2) + "/" + amd.substr(4, 2) + "/" + amd.substr(2, 2);
}

std::string LinhaPeriodo(const GraficoRelatorio& g, const std::string& sDataF) {
  // DataEst counts only while booData is set; in the other cases the period starts at D0 even if
  // DataEst is filled.
  const std::string dataEst = g.DataEst.empty() ? g.D0 : g.DataEst;
  const std::string sData = g.booData ? dataEst : g.D0;
  return std::string(g.CV == 0 ? "Op. Comprado - De " : "Op. Vendido - De ") + DataCurtaAMD(sData) + " até " +
         DataCurtaAMD(sDataF);
}

std::string TextoExclusoes(const GraficoRelatorio& g) {
  if (!g.filtros.ExcluiAlgo()) return std::string();
  // The @ signs are placeholders for the joints between names. Weekdays plus hours build "
  // DIA.SEMANA@@HORAS@", which ends as " DIA.SEMANA + HORAS ". The double sign must be replaced
  // first, or no joint would be left to turn into a plus.
  std::string t = "§§§§   EXCLUINDO";
  if (!g.filtros.DiasFiltradas.empty()) t += " DIA.MES@";
  if (!g.filtros.SemanasFiltradas.empty()) t += " DIA.SEMANA@";
  if (!g.filtros.HorasFiltradas.empty()) t += "@HORAS@";
  if (!g.filtros.HoraMinsFiltradas.empty()) t += "@HORA & MIN@";
  if (!g.filtros.MinutosFiltradas.empty()) t += "@MINUTOS";
  t = Substitui(t, "@@", " + ");
  t = Substitui(t, "@", " ");
  return t;
}

std::string LinhaEstrategia(const std::string& lblTit, const std::string& nomes) {
  const size_t p = lblTit.find(" -");
  if (p == std::string::npos) return std::string();
  return lblTit.substr(0, p) + " - " + nomes;
}

// A negative number brings its own minus into the sign place: 3 gives " 3 " and -3 gives "-3 ".
std::string TextoContagem(long v) { return (v < 0 ? "" : " ") + std::to_string(v) + " "; }

EstatisticasRelatorio Estatisticas(const ValoresRelatorio& v) {
  EstatisticasRelatorio e;
  // Peak, trough, Gmax and Gmin start from zero, so P is never negative and T never positive.
  // Results 100, -150, 30 run through 100, -50, -20 and leave P = 100, T = -50, Gmax = 100, Gmin =
  // -150, S1 = -20.
  double acumulado = 0;
  for (size_t i = 0; i < v.resultados.size(); ++i) {
    const double r = v.resultados[i];
    acumulado += r;
    if (acumulado > e.P) e.P = acumulado;
    if (acumulado < e.T) e.T = acumulado;
    if (r > e.Gmax) e.Gmax = r;
    if (r < e.Gmin) e.Gmin = r;
    ++e.n;
    e.S1 += r;
    e.S2 += r * r;
    // When there are fewer hours than results, the last known hour stands in for the rest, and
    // hour 0 if there is none. Hours outside 0 to 23 are left out of the hourly arrays but still
    // count in the totals.
    const int h = i < v.horas.size() ? v.horas[i] : (v.horas.empty() ? 0 : v.horas.back());
    if (h >= 0 && h < 24) {
      ++e.horaConta[h];
      e.horaSoma[h] += r;
    }
  }
  e.s = DesvioPadrao(e.n, e.S1, e.S2);
  return e;
}

std::string Classificacao(double m, double s, int n, double D) {
  const std::string ruim = "< Ruim >";
  // Equal results leave a deviation of rounding noise (the sums' formula
  // cannot resolve less than about 1e-8 of the results' size): that is no
  // deviation, and no quotient to rate.
  if (!(m > 0) || n < 2 || s <= 1e-7 * m || D == 0) return ruim;
  // With n = 50 and D = 73, N is 365 / 73 * 50 = 250, just at the cap.
  double N = 365 / D * n;
  if (N > 250) N = 250;
  // The quotient is formatted and read back so that the bands compare the rounded figure. With N =
  // 250, m = 10 and s = 100 it is 1.58, rounds to 1.6 and reaches "* Regular"; unrounded it would
  // stay in the lowest band.
  const std::optional<double> q = LeNumero(FormataNumero(std::sqrt(N) * m / s, 1));
  if (!q) return ruim;
  const double Q = *q;
  if (Q < 1.6) return ruim;
  if (Q < 2) return "* Regular";
  if (Q < 2.5) return "** Médio";
  if (Q < 3) return "*** Bom";
  if (Q < 5) return "**** Excelente";
  if (Q < 7) return "***** Soberbo";
  return "§ Santo Graal §";
}

std::vector<LinhaEstatistica> LinhasEstatisticas(const ValoresRelatorio& v, const EstatisticasRelatorio& e,
                                                 double D) {
  std::vector<LinhaEstatistica> l;
  const int perdedoras = v.OperEntr - v.OperGanha - v.Oper;
  l.push_back({"Máximo de ganhos seguidos =", TextoContagem(v.MaxGanhoX), kCorPreta, 1});
  l.push_back({"Máximo de perdas seguidas =", TextoContagem(v.MaxPerdaX), kCorPreta, 1});
  l.push_back({"Operação com maior ganho =",
               "R$ " + F0(v.OperGanha == 0 ? 0 : v.MaiorGanho) + " (Pico R$ " + F0(e.P) + ")", kCorAzul, 1});
  l.push_back({"Operação com maior perda =",
               "R$ " + F0(perdedoras == 0 ? 0 : v.MaiorPerda) + " (Drawdown R$ " + F0(e.T) + ")", kCorVermelha, 2});
  double q = 0;
  // Without costs this row is not added and the total moves up into its place.
  if (v.CorrEmo > 0)
    l.push_back({"Corretagem + Emolumentos por operação =",
                 Divide(v.CorrEmo, v.OperEntr, q) ? "(R$ " + F2(q) + ")" : std::string(), kCorVermelha, 1});
  l.push_back({"Corretagem + Emolumentos Total =", "(R$ " + F2(v.CorrEmo) + ")", kCorVermelha, 2});

  const bool ganho = Ganhou(v);
  const uint32_t cor = ganho ? kCorAzul : kCorVermelha;
  const double A = v.Aplic, I = v.Inicial, E = v.OperEntr;
  double porOper = 0, pctOper = 0, porDia = 0, pctDia = 0, pct = 0;
  // Both divisions must succeed, since the row prints amount and percentage together. With A =
  // 11000, I = 10000 and E = 10 they give 100 and 1%. An initial capital of zero empties the row.
  const bool temOper = Divide(A - I, E, porOper) && I != 0 && Divide((A - I) * 100 / I, E, pctOper);
  const bool temDia = Divide(A - I, D, porDia) && I != 0 && Divide((A - I) * 100 / I, D, pctDia);
  const bool temPct = Divide((A - I) * 100, I, pct);
  const std::string sd = FormataNumero(e.s, 2, true);
  // An unchanged balance does not count as a gain and takes the red branch.
  if (ganho) {
    l.push_back({"Ganho médio teórico / operação ± desvio =",
                 temOper ? "R$ " + F2(porOper) + " ± " + sd + "  --  " + F2(pctOper) + "%" : std::string(), cor, 1});
    l.push_back({"Ganho médio teórico / dia de operação =",
                 temDia ? "R$ " + F2(porDia) + "  --  " + F2(pctDia) + "%" : std::string(), cor, 2});
    l.push_back({"Estratégia com ganho de =", temPct ? "R$ " + F2(A - I) + "  --  " + F2(pct) + "%" : std::string(),
                 cor, 2});
  } else {
    l.push_back({"Perda média teórica / operação ± desvio =",
                 temOper ? "(R$ " + F2(porOper) + ") ± " + sd + "  --  (" + F2(pctOper) + "%)" : std::string(), cor,
                 1});
    l.push_back({"Perda média teórica / dia de operação =",
                 temDia ? "(R$ " + F2(porDia) + ")  --  (" + F2(pctDia) + "%)" : std::string(), cor, 2});
    l.push_back({"Estratégia com perda de =",
                 temPct ? "(R$ " + F2(A - I) + ")  --  (" + F2(pct) + "%)" : std::string(), cor, 2});
  }
  return l;
}

std::string TextoDasHoras(const ValoresRelatorio& v, const EstatisticasRelatorio& e) {
  if (!v.intraday) return std::string();
  std::string t;
  for (int h = 0; h < 24; ++h) {
    if (e.horaConta[h] < 1) continue;
    t += "Hora: " + std::to_string(h) + "\r\nOperações: " + std::to_string(e.horaConta[h]) + "\r\nSaldo: " +
         F0(e.horaSoma[h]) + "\r\n\r\n";
  }
  return t;
}

std::string TextoDosFiltros(const GraficoRelatorio& g) {
  std::string t = "§§§§   EXCLUINDO:\r\n";
  const std::pair<const char*, const std::string*> filtros[] = {{"DIA.MÊS:", &g.filtros.DiasFiltradas},
                                                               {"DIA.SEMANA:", &g.filtros.SemanasFiltradas},
                                                               {"HORAS:", &g.filtros.HorasFiltradas},
                                                               {"HORA & MIN:", &g.filtros.HoraMinsFiltradas},
                                                               {"MINUTOS:", &g.filtros.MinutosFiltradas}};
  for (const auto& [titulo, texto] : filtros) {
    if (texto->empty()) continue;
    std::string itens = *texto;
    itens = Substitui(itens, "-", " / ");
    // A list such as "10-11-" becomes "10 / 11 / ", and the cut removes the closing slash and
    // blank. A list without the closing dash would lose its last two characters here.
    itens = itens.size() >= 2 ? itens.substr(0, itens.size() - 2) : std::string();
    t += "\r\n   " + std::string(titulo) + "\r\n      " + itens + "\r\n";
  }
  return t;
}

// Zero marks an empty cell for the pointer reading. The band limits are left as they are.
void GradesRelatorio::Limpa() {
  std::fill(diagrama.begin(), diagrama.end(), 0.0);
  std::fill(evolucao.begin(), evolucao.end(), 0.0);
}

void GradesRelatorio::Guarda(std::vector<double>& g, double x, double y, double v) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  // Rounding comes before the range test, so a point at 100.4 still lands in cell 100. A later
  // point in the same cell replaces the earlier value.
  const double cx = std::nearbyint(x), cy = std::nearbyint(y);
  if (cx < 0 || cx > 100 || cy < 0 || cy > 100) return;
  g[Indice(static_cast<int>(cx), static_cast<int>(cy))] = v;
}

LeituraPonteiro LeituraSobOPonteiro(const GradesRelatorio& g, double X, double Y) {
  LeituraPonteiro l;
  if (!std::isfinite(X) || !std::isfinite(Y)) return l;
  const double cx = std::nearbyint(X), cy = std::nearbyint(Y);
  if (cx < 0 || cx > 100 || cy < 0 || cy > 100) return l;
  const int k = GradesRelatorio::Indice(static_cast<int>(cx), static_cast<int>(cy));
  const bool dentro = 10 < X && X < 91;
  // The bar diagram has precedence: where its cell holds a value, the evolution chart is not
  // consulted, even if Y is outside the diagram's band and nothing is shown.
  if (dentro && g.diagrama[k] != 0) {
    if (g.BaseDiagrama - 1 < Y && Y < g.TopoDiagrama + 1) {
      const double v = g.diagrama[k];
      l.visivel = true;
      l.texto = TextoNumero(ArredondaPar(v, 2));
      l.cor = v > 0 ? kCorVerdeEscuro : kCorVermelha;
    }
    return l;
  }
  if (dentro && g.evolucao[k] > 0) {
    if (g.BaseEvolucao - 1 < Y && Y < g.TopoEvolucao + 1) {
      l.visivel = true;
      l.texto = "R$ " + F0(g.evolucao[k]) + " (aprox.)";
      l.cor = kCorAzul;
    }
  }
  return l;
}

}  // namespace qv
