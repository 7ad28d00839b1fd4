/*
 * Runs every trade through the stop scan, weights and rounds its result, and adds it to flat
 * arrays indexed by the table keys, then prints those arrays as tab-separated rows. Year,
 * year-month and series totals go through three open groups instead, which write their row when
 * the key changes, so trades must arrive ordered by those keys. The last group of each kind is
 * still open after the loop and is closed by hand. The yearly baseline lives in the caller's
 * SaidaPiso and is kept from one run to the next, while texts and levels are rebuilt on each run.
 */
#include "simulator/piso_rodada_mlp.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace qv::piso_mlp {

namespace {

// Weight of a trade in the ticked month. It is above zero, so the trade's rows still appear, yet
// 40 such trades add only 0.0004, which prints as 0 at two decimals.
constexpr double kExcluida = 0.00001;
constexpr double kPotencias[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

// x in whole units of 10^-casas, halves to the even neighbour.
long long Unidades(double x, int casas) { return static_cast<long long>(std::nearbyint(x * kPotencias[casas])); }

// Exactly `casas` decimals, "." between thousands, "," before the decimals.
void Formata(std::string& o, double x, int casas) {
  // Grouping works on the rounded integer, so -0.001 at two decimals becomes 0 and gets no minus
  // sign.
  const long long m = Unidades(x, casas);
  char d[24], t[40];
  const size_t n = static_cast<size_t>(std::to_chars(d, d + sizeof d, std::llabs(m)).ptr - d);
  // Short numbers are padded to one digit before the comma: 5 units at two decimals gives total 3,
  // zeros 2, inteiros 1, hence "0,05". With 123456 units, inteiros is 4 and the dot falls before
  // digit 1: "1.234,56".
  const size_t c = static_cast<size_t>(casas), total = n > c ? n : c + 1, zeros = total - n, inteiros = total - c;
  size_t k = 0;
  if (m < 0) t[k++] = '-';
  for (size_t i = 0; i < total; ++i) {
    if (i == inteiros) t[k++] = ',';
    else if (i > 0 && i < inteiros && (inteiros - i) % 3 == 0) t[k++] = '.';
    t[k++] = i < zeros ? '0' : d[i - zeros];
  }
  o.append(t, k);
}

// Rounded to `casas` decimals, no grouping, no trailing zeros.
void Arredonda(std::string& o, double x, int casas) {
  long long m = Unidades(x, casas);
  if (m < 0) o += '-';
  m = std::llabs(m);
  const long long p = static_cast<long long>(kPotencias[casas]);
  char d[24];
  o.append(d, std::to_chars(d, d + sizeof d, m / p).ptr);
  // The fraction loses its trailing zeros first, then regains the leading ones that the integer
  // dropped: 2.05 leaves f = 5 with c = 2, so one zero goes before it and the text is "2,05"; 2.50
  // leaves f = 5 with c = 1 and reads "2,5".
  long long f = m % p;
  if (f == 0) return;
  int c = casas;
  while (f % 10 == 0) f /= 10, --c;
  char t[24];
  const size_t n = static_cast<size_t>(std::to_chars(t, t + sizeof t, f).ptr - t);
  o += ',';
  o.append(static_cast<size_t>(c) - n, '0');
  o.append(t, n);
}

// The last `largura` digits of k (0 or more), zero-padded.
void Digitos(std::string& o, long long k, int largura) {
  // The buffer limits largura to 8.
  char d[8];
  for (int i = largura; i-- > 0; k /= 10) d[i] = static_cast<char>('0' + k % 10);
  o.append(d, static_cast<size_t>(largura));
}

// Sum, weighted count and wins of one table row. Trades at the exclusion weight never count as
// wins, even though their net of 0 would pass the test.
struct Soma3 {
  double S = 0, C = 0, W = 0;
  void Soma(double peso, double net) {
    C += peso;
    S += net;
    if (peso == 1 && net >= 0) W += 1;
  }
};

// Needs C other than zero; callers check it or hold at least one trade's weight.
double Media(double S, double C) { return std::nearbyint(S / C * 100) / 100; }

// A row's cells after its text: sum, count, average, tick.
void Celulas(std::string& o, const Soma3& a, double valor, bool marcada) {
  o += '\t';
  Formata(o, a.S, 2);
  o += '\t';
  Arredonda(o, a.C, 2);
  o += '\t';
  Formata(o, valor, 2);
  o += marcada ? "\t1\n" : "\t0\n";
}
void Linha(std::string& o, const Soma3& a, bool marcada = false) { Celulas(o, a, Media(a.S, a.C), marcada); }

// Signed streak length: positive for gains, negative for losses, restarting at 1 or -1 when the
// sign turns. A zero result sets it to 1 whatever came before, so 2, then a loss, a loss and a
// zero gives -1, -2, 1.
void Seguidas(int& v, double d) {
  if (d > 0) v = v > 0 ? v + 1 : 1;
  else if (d == 0) v = 1;
  else v = v < 0 ? v - 1 : -1;
}

// A streak table: keys −100 to 100, "-" for 0 and below; the first key of
// each text keeps the row (−100 and 0 both read "-00").
void Streaks(std::string& o, const std::array<Soma3, 201>& t) {
  bool visto[200] = {};
  for (int k = -100; k <= 100; ++k) {
    const Soma3& a = t[static_cast<size_t>(k + 100)];
    const int id = (k > 0 ? 0 : 100) + std::abs(k) % 100;
    if (!(a.C > 0) || visto[id]) continue;
    visto[id] = true;
    if (k <= 0) o += '-';
    Digitos(o, std::abs(k), 2);
    Linha(o, a);
  }
}

// A table of trade numbers written with three digits: numbers 1000 apart
// share a text and the first keeps the row.
void TresDigitos(std::string& o, const std::vector<Soma3>& t) {
  bool visto[1000] = {};
  for (size_t k = 0; k < t.size(); ++k) {
    if (!(t[k].C > 0) || visto[k % 1000]) continue;
    visto[k % 1000] = true;
    Digitos(o, static_cast<long long>(k), 3);
    Linha(o, t[k]);
  }
}

// Running group of consecutive trades with one key; chave -1 means that none is open yet.
struct Grupo {
  long long chave = -1;
  double qtd = 0, soma = 0, quad = 0;
};

// Population deviation from count, sum and sum of squares. Results 1 and 3 give n = 2, S = 4, Q =
// 10, so (20 - 16) / 4 = 1 and the root is 1. Rounding qtd drops the exclusion weights, and the
// relative tolerance turns the cancellation residue of equal results into an exact 0.
double Desvio(double qtd, double S, double Q) {
  const double n = std::nearbyint(qtd), dentro = n * Q - S * S;
  if (n == 0 || std::fabs(dentro) <= 1e-12 * std::fabs(n * Q)) return 0;
  const double v = dentro / (n * n);
  return v >= 0 ? std::sqrt(v) : 0;
}

struct Estado {
  const EntradaPiso& e;
  SaidaPiso& s;
  Grupo ano, anoMes, serie;
  double total = 0, peso = 0;

  void FechaAno() {
    const Grupo& g = ano;
    const double d = Desvio(g.qtd, g.soma, g.quad);
    // 999 stands for no spread: a year of equal gains keeps it and is capped to 10 below, while a
    // year without a positive sum gets 0.
    double q = 999;
    if (d != 0) {
      // The trade count under the root is held between 25 and 250. With 100 trades, a sum of 50
      // and a deviation of 2, q is 10 * 0.5 / 2 = 2.5.
      const double N = g.qtd > 250 ? 250 : g.qtd < 25 ? 25 : g.qtd;
      q = std::nearbyint(std::sqrt(N) * (g.soma / g.qtd) / d * 10) / 10;
    }
    if (!(q >= 0 && g.qtd != 0 && g.soma > 0)) q = 0;
    if (q > 10) q = 10;
    const auto i = static_cast<size_t>(g.chave - 1900);
    // Filled only while the year has no baseline, so a later run with the same SaidaPiso prints
    // its own figures beside the first run's. The slots cover 1900 to 2100.
    if (s.baseQtd[i] == 0) s.baseQtd[i] = g.qtd, s.baseSoma[i] = g.soma, s.baseQuad[i] = g.quad, s.baseSQN[i] = q;
    const double media = Media(g.soma, g.qtd);
    std::string& o = s.textos[kTabAno];
    char d4[8];
    const std::string_view texto(d4, static_cast<size_t>(std::to_chars(d4, d4 + sizeof d4, g.chave).ptr - d4));
    o += texto;
    Celulas(o, {g.soma, g.qtd, 0}, media, false);
    std::string& l = s.textos[kTabelaSQN];
    const double C = s.baseQtd[i], S = s.baseSoma[i];
    l += texto;
    l += '\t';
    Formata(l, S, 2);
    l += '\t';
    Arredonda(l, C, 0);
    l += '\t';
    if (C != 0) Formata(l, S / C, 2);
    l += '\t';
    Formata(l, Desvio(C, S, s.baseQuad[i]), 2);
    l += '\t';
    Formata(l, s.baseSQN[i], 1);
    l += '\t';
    Formata(l, g.soma, 2);
    l += '\t';
    Arredonda(l, g.qtd, 0);
    l += '\t';
    Formata(l, media, 2);
    l += '\t';
    Formata(l, d, 2);
    l += '\t';
    Formata(l, q, 1);
    l += "\t0\n";
  }
  void FechaAnoMes() {
    std::string& o = s.textos[kTabAnoMes];
    char d[8];
    o.append(d, std::to_chars(d, d + sizeof d, anoMes.chave).ptr);
    Linha(o, {anoMes.soma, anoMes.qtd, 0});
  }
  void FechaSerie() {
    std::string& o = s.textos[kTabSerie];
    o += e.series[static_cast<size_t>(serie.chave)];
    Linha(o, {serie.soma, serie.qtd, 0});
  }
  static void Soma(Grupo& g, long long chave, double peso, double net, Estado& r, void (Estado::*fecha)()) {
    // The closing method reads this same group through r, so it must run before the reset.
    if (g.chave >= 0 && g.chave != chave) {
      (r.*fecha)();
      g = {};
    }
    g.chave = chave;
    g.qtd += peso;
    g.soma += net;
    g.quad += net * net;
  }
};

// The stop scan: within a bar the loss comes first; a bar wholly beyond a
// stop fills at its price nearest the stop.
double ReSimula(const OperacaoPiso& o, double G, double L) {
  // Differences of prices miss the typed stop by a hair: 19.8 - 20 is slightly above -0.2 in
  // binary, and without the tolerance that touch would be ignored.
  constexpr double tol = 1e-9;
  const double P = o.entrada;
  for (size_t b = 0; b < o.nBarras; ++b) {
    const BarraMLP& x = o.barras[b];
    // Entry 20 and L 0.2: a bar from 19.75 to 19.9 returns -0.2, but one whose high is 19.7 never
    // traded at 19.8 and returns -0.3. A stop of 0 is off.
    if (L > 0 && x.minima - P <= -L + tol) return x.maxima < P - L ? x.maxima - P : -L;
    if (G > 0 && x.maxima - P >= G - tol) return x.minima > P + G ? x.minima - P : G;
  }
  return o.saida - P;
}

}  // namespace

void RodaPiso(const EntradaPiso& e, SaidaPiso& s) {
  // Clearing keeps the strings' capacity, so repeated runs reuse their buffers.
  for (std::string& t : s.textos) t.clear();
  const size_t n = e.ops.size();
  s.nivel.assign(n, 0);
  std::array<Soma3, 13> mes{};
  std::array<Soma3, 7> semana{};
  std::array<Soma3, 32> dia{};
  std::array<Soma3, 25> hora{};
  std::array<Soma3, 2401> horaMin{};
  std::array<Soma3, 60> minuto{};
  std::array<Soma3, 3> feriado{};
  std::array<Soma3, 26> letra{};
  std::array<Soma3, 2600> serieN{};  // letter × 100 + number in the series
  std::array<Soma3, 1300> mesN{};    // month × 100 + number in the month
  std::array<Soma3, 201> pulaAntes{}, pulaDepois{};
  // One slot more than the trades, since the position counters start at 1 and can reach n.
  std::vector<Soma3> nSerie(n + 1), nMes(n + 1), nDia(n + 1), barras;
  Estado r{e, s};
  int pa = 0, pd = 0, nS = 0, nM = 0, nD = 0, maxSerieN = -1, maxMesN = 0;
  size_t maxDia = 0;
  double gAnterior = 0, alto = 0;
  for (size_t i = 0; i < n; ++i) {
    const OperacaoPiso& o = e.ops[i];
    if (i > 0) {
      // This streak follows the table's own prices, before stops and exclusion, and is updated
      // with the previous trade before the current one is filed under it.
      Seguidas(pa, e.ops[i - 1].saida - e.ops[i - 1].entrada);
      pulaAntes[static_cast<size_t>(pa + 100)].Soma(1, o.saida - o.entrada);
    }
    // Rounding to eight decimals removes binary residue before the sums and the sign tests use it.
    double net = std::nearbyint(ReSimula(o, e.G, e.L) * 1e8) / 1e8;
    const bool fora = o.mes == e.mesMarcado;
    const double peso = fora ? kExcluida : 1, bruto = net;
    if (fora) net = 0;
    const OperacaoPiso* a = i > 0 ? &e.ops[i - 1] : nullptr;
    nS = a && a->serie == o.serie ? nS + 1 : 1;
    nM = a && a->amd / 100 == o.amd / 100 ? nM + 1 : 1;
    nD = a && a->amd == o.amd ? nD + 1 : 1;
    if (i == 0) {
      // The first trade seeds the later streak with its unfiltered result, even when its month is
      // ticked; from then on excluded trades neither extend nor break it.
      gAnterior = bruto;
    } else if (!fora) {
      Seguidas(pd, gAnterior);
      gAnterior = net;
      pulaDepois[static_cast<size_t>(pd + 100)].Soma(peso, net);
    }
    Estado::Soma(r.ano, o.ano, peso, net, r, &Estado::FechaAno);
    nSerie[static_cast<size_t>(nS)].Soma(peso, net);
    nMes[static_cast<size_t>(nM)].Soma(peso, net);
    Estado::Soma(r.anoMes, o.amd / 100, peso, net, r, &Estado::FechaAnoMes);
    Estado::Soma(r.serie, o.serie, peso, net, r, &Estado::FechaSerie);
    const std::string& simbolo = e.series[static_cast<size_t>(o.serie)];
    // The fourth character picks the letter slot, so it must be A to Z: PETR4 gives R, 17.
    const int l = simbolo[3] - 'A';
    mes[static_cast<size_t>(o.mes)].Soma(peso, net);
    feriado[2].Soma(peso, net);
    letra[static_cast<size_t>(l)].Soma(peso, net);
    if (o.semana <= 6) semana[static_cast<size_t>(o.semana)].Soma(peso, net);
    dia[static_cast<size_t>(o.dia)].Soma(peso, net);
    hora[static_cast<size_t>(o.hora)].Soma(peso, net);
    horaMin[static_cast<size_t>(o.hora * 100 + o.minuto)].Soma(peso, net);
    minuto[static_cast<size_t>(o.minuto)].Soma(peso, net);
    if (i > 0) {
      // Letter R with the fifth trade of its series gives 1705, printed "R05"; March with its
      // twelfth gives 312, printed "00312". The list's first trade enters neither table.
      const int sn = l * 100 + nS % 100, mn = o.mes * 100 + nM % 100;
      serieN[static_cast<size_t>(sn)].Soma(peso, net);
      mesN[static_cast<size_t>(mn)].Soma(peso, net);
      if (sn > maxSerieN) maxSerieN = sn;
      if (mn > maxMesN) maxMesN = mn;
    }
    // Rounded to the nearest whole bar: 45 minutes at a step of 5 is bar 9.
    const auto b = static_cast<size_t>(std::nearbyint(o.minutos / e.passoBarras));
    if (b >= barras.size()) barras.resize(b + 1);
    barras[b].Soma(peso, net);
    nDia[static_cast<size_t>(nD)].Soma(peso, net);
    if (static_cast<size_t>(nD) > maxDia) maxDia = static_cast<size_t>(nD);
    r.total += net;
    r.peso += peso;
    s.nivel[i] = r.total;
    // The peak starts at 0, so a loss on the first trade already counts as drawdown.
    if (r.total > alto) alto = r.total;
    if (alto - r.total > s.maiorDrawDown) s.maiorDrawDown = alto - r.total;
  }
  s.total = r.total;
  auto& T = s.textos;
  if (r.serie.chave >= 0) r.FechaSerie();
  if (r.ano.chave >= 0) r.FechaAno();
  // "Total" must follow the last year's row, hence after FechaAno. An empty list has no weight and
  // gets no such row.
  if (r.peso != 0) {
    T[kTabAno] += "Total";
    Linha(T[kTabAno], {r.total, r.peso, 0});
  }
  if (r.anoMes.chave >= 0) r.FechaAnoMes();
  // Keyed tables in ascending key order, a row for each key that took a trade.
  auto chave = [](std::string& o, auto&& texto, const Soma3& a, bool marcada = false) {
    if (!(a.C > 0)) return;
    texto(o);
    Linha(o, a, marcada);
  };
  for (int k = 1; k <= 12; ++k)
    chave(T[kTabMes], [&](std::string& o) { Digitos(o, k, 2); }, mes[static_cast<size_t>(k)], k == e.mesMarcado);
  static const char* const feriados[] = {"Antes", "Depois", "Normal"};
  for (int k = 0; k < 3; ++k) chave(T[kTabFeriado], [&](std::string& o) { o += feriados[k]; }, feriado[static_cast<size_t>(k)]);
  for (int k = 0; k < 26; ++k)
    chave(T[kTabLetraSerie], [&](std::string& o) { o += static_cast<char>('A' + k); }, letra[static_cast<size_t>(k)]);
  for (int k = 2; k <= 6; ++k)
    chave(T[kTabSemana], [&](std::string& o) { o += static_cast<char>('0' + k); }, semana[static_cast<size_t>(k)]);
  for (int k = 1; k <= 31; ++k) chave(T[kTabDia], [&](std::string& o) { Digitos(o, k, 2); }, dia[static_cast<size_t>(k)]);
  for (int k = 0; k <= 24; ++k) chave(T[kTabHora], [&](std::string& o) { Digitos(o, k, 2); }, hora[static_cast<size_t>(k)]);
  for (int k = 0; k <= 2359; ++k)
    chave(T[kTabHoraMin], [&](std::string& o) { Digitos(o, k, 4); }, horaMin[static_cast<size_t>(k)]);
  for (int k = 0; k <= 59; ++k) chave(T[kTabMinuto], [&](std::string& o) { Digitos(o, k, 2); }, minuto[static_cast<size_t>(k)]);
  for (int k = 0; k <= maxSerieN; ++k)
    chave(T[kTabSerXNOperSerie], [&](std::string& o) { o += static_cast<char>('A' + k / 100), Digitos(o, k % 100, 2); },
          serieN[static_cast<size_t>(k)]);
  for (int k = 101; k <= maxMesN; ++k)
    chave(T[kTabMesXNOperMes], [&](std::string& o) { Digitos(o, k, 5); }, mesN[static_cast<size_t>(k)]);
  for (size_t k = 0; k < barras.size(); ++k)
    chave(T[kTabNBarras], [&](std::string& o) { Digitos(o, static_cast<long long>(k), 5); }, barras[k]);
  TresDigitos(T[kTabNOperMes], nMes);
  TresDigitos(T[kTabNOperSerie], nSerie);
  Soma3 acu;
  // Row k of the accumulated table covers the first k trades of every day.
  for (size_t k = 1; k <= maxDia; ++k) {
    chave(T[kTabNOperDia], [&](std::string& o) { Digitos(o, static_cast<long long>(k), 3); }, nDia[k]);
    acu.C += nDia[k].C, acu.S += nDia[k].S, acu.W += nDia[k].W;
    Digitos(T[kTabAcuNOperDia], static_cast<long long>(k), 3);
    Celulas(T[kTabAcuNOperDia], acu, acu.C == 0 ? 0 : Media(acu.S, acu.C), false);
  }
  Streaks(T[kTabPulaAntes], pulaAntes);
  Streaks(T[kTabPulaDepois], pulaDepois);
}

}  // namespace qv::piso_mlp
