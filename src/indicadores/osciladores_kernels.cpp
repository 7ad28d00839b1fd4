#include "indicadores/osciladores_kernels.h"

#include "indicadores/residuo_arredondamento.h"
#include "indicadores/soma_janela.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// True when every output holds the inputs' bars and the parameters are
// valid: entry 0 (no bar) then holds NaN and bar 1, whose recursions have no
// bar before them, 0; the kernel writes the others. With invalid parameters
// every bar holds `semParametro` (NaN, or 0 where the series keep their
// starting 0); with an output too short every entry it can hold is NaN.
bool SaidasProntas(size_t tamanho, bool parametrosValidos, std::initializer_list<std::span<double>> saidas,
                   double semParametro = kSemValor) {
  bool cabem = true;
  for (const auto& s : saidas) cabem = cabem && s.size() >= tamanho;
  if (!cabem || !parametrosValidos) {
    for (const auto& t : saidas) {
      const auto ate = t.begin() + static_cast<std::ptrdiff_t>(std::min(tamanho, t.size()));
      std::fill(t.begin(), ate, cabem ? semParametro : kSemValor);
      if (cabem && tamanho > 0) t[0] = kSemValor;
    }
    return false;
  }
  for (const auto& s : saidas) {
    if (tamanho > 0) s[0] = kSemValor;
    if (tamanho > 1) s[1] = 0.0;
  }
  return true;
}

// The bar's +DM and -DM from the rise of its high and the fall of its low:
// the larger of the two counts, unless both are negative or they are equal.
// Chosen by the processor's comparison masks, not by branches: on real bars
// which way the range grew is a coin toss that a branch would mispredict at
// every other bar, and the compiler turns a choice between two values made
// of several comparisons back into branches. Each comparison is false on a
// NaN, as in C++, and the value not chosen is +0.
struct Movimentos {
  double mais, menos;
};
inline Movimentos MovimentosDirecionais(double sobe, double desce) {
  const __m128d s = _mm_set_sd(sobe), d = _mm_set_sd(desce), zero = _mm_setzero_pd();
  const __m128d ambosCaem = _mm_and_pd(_mm_cmplt_sd(s, zero), _mm_cmplt_sd(d, zero));
  const __m128d semConta = _mm_or_pd(ambosCaem, _mm_cmpeq_sd(s, d));
  const __m128d paraCima = _mm_cmpgt_sd(s, d);
  const __m128d mais = _mm_andnot_pd(semConta, paraCima);
  const __m128d menos = _mm_andnot_pd(_mm_or_pd(semConta, paraCima), _mm_cmpeq_sd(zero, zero));
  return {_mm_cvtsd_f64(_mm_and_pd(mais, s)), _mm_cvtsd_f64(_mm_and_pd(menos, d))};
}

}  // namespace

// --- DMI ---------------------------------------------------------------

bool CalculaDMI(std::span<const double> max, std::span<const double> min, std::span<const double> fech,
                int periodo, std::span<double> diMais, std::span<double> diMenos, std::span<double> adx) {
  const size_t tamanho = std::min({max.size(), min.size(), fech.size()});
  // Without a period every Wilder step fails and the lines keep their 0.
  if (!SaidasProntas(tamanho, InicioDMI(periodo) != 0, {diMais, diMenos, adx}, 0.0)) return false;
  const int n = static_cast<int>(tamanho) - 1;
  const double p = periodo, inverso = 1.0 / p, guarda = (periodo - 1) * inverso;
  double sMais = 0, sMenos = 0, sTr = 0, a = 0;
  for (int i = 2; i <= n; ++i) {
    const double sobe = max[i] - max[i - 1];
    const double desce = min[i - 1] - min[i];
    const auto [dmMais, dmMenos] = MovimentosDirecionais(sobe, desce);
    const double anterior = fech[i - 1];
    const double tr = std::max({std::fabs(max[i] - min[i]), std::fabs(max[i] - anterior), std::fabs(min[i] - anterior)});
    sMais = sMais - sMais * inverso + dmMais;
    sMenos = sMenos - sMenos * inverso + dmMenos;
    sTr = sTr - sTr * inverso + tr;
    double dx = 0;
    if (sTr != 0) {
      const double dp = 100 * sMais / sTr, dm = 100 * sMenos / sTr;
      diMais[i] = dp;
      diMenos[i] = dm;
      if (dp + dm != 0) dx = 100 * std::fabs(dp - dm) / (dp + dm);
    } else {
      diMais[i] = diMenos[i] = 0.0;
    }
    a = a * guarda + dx * inverso;
    adx[i] = a;
  }
  return true;
}

ModoDMI ModoDMIDoTexto(std::string_view texto) {
  if (texto == "1") return ModoDMI::CorteADX;
  if (texto == "2") return ModoDMI::SoCruzamento;
  return ModoDMI::Automatico;
}

DecisaoOsc DecideDMI(ModoDMI modo, double diMais, double diMenos, double adx, int corte, DecisaoOsc anterior) {
  // The three lines are percentages: their residues are those of 100.
  const auto acima = [](double a, double b) { return MaiorAoResiduo(a, b, kEscalaPercentual); };
  switch (modo) {
    case ModoDMI::CorteADX:
      if (!(adx >= corte || IguaisAoResiduo(adx, corte, kEscalaPercentual))) return DecisaoOsc::Zera;
      [[fallthrough]];
    case ModoDMI::SoCruzamento:
      if (acima(diMais, diMenos)) return DecisaoOsc::Compra;
      if (acima(diMenos, diMais)) return DecisaoOsc::Venda;
      return DecisaoOsc::Zera;
    case ModoDMI::Automatico:
      // A position opens only while both lines lie above the ADX, and is
      // held while its own line stays above the other one and the ADX.
      if (acima(diMais, diMenos) && acima(diMais, adx) && (acima(diMenos, adx) || anterior == DecisaoOsc::Compra))
        return DecisaoOsc::Compra;
      if (acima(diMenos, diMais) && acima(diMenos, adx) && (acima(diMais, adx) || anterior == DecisaoOsc::Venda))
        return DecisaoOsc::Venda;
      return DecisaoOsc::Zera;
  }
  return DecisaoOsc::Zera;
}

// --- Trix ----------------------------------------------------------------

bool CalculaTrix(std::span<const double> fech, int periodo, std::span<double> trix, std::span<double> sinal) {
  // Without a period no average is computed and both lines keep their 0.
  if (!SaidasProntas(fech.size(), InicioTrix(periodo) != 0, {trix, sinal}, 0.0)) return false;
  const int n = static_cast<int>(fech.size()) - 1;
  const double a = 2.0 / (static_cast<double>(periodo) + 1), b = 1 - a;
  // Each stage takes the previous bar's value of the stage before it.
  double e1 = 0, e2 = 0, e3 = 0;
  // The signal's window is the Trix of the last nine bars (0 for a bar
  // before bar 2): the sum takes each bar's Trix as it comes and gives back
  // the one of nine bars before, read again from the line itself (a ring of
  // its own cost a store and a load more per bar, and a wrap of its index).
  // It is counted again now and then so that its rounding never builds up
  // over a long history, adding the window in the order of a ring of nine
  // slots filled from bar 2 on (slot (bar - 2) mod 9), the order the
  // signal has always been summed in.
  double soma = 0;
  // A product in place of a second division per bar (the divider is the
  // kernel's slowest unit); it differs from the quotient in the last bit at
  // most.
  constexpr double umNono = 1.0 / kBarrasSinalTrix;
  for (int j = 2; j <= n; ++j) {
    const double e3Antes = e3;
    e3 = a * e2 + b * e3;
    e2 = a * e1 + b * e2;
    e1 = a * fech[j - 1] + b * e1;
    // No change can be measured from an average still at 0 (bars 1 to 4).
    const double t = e3Antes != 0 ? (e3 - e3Antes) / e3Antes * 100 : 0.0;
    const int saiDaJanela = j - kBarrasSinalTrix;
    const double sai = saiDaJanela >= 2 ? trix[saiDaJanela] : 0.0;
    trix[j] = t;
    soma += t - sai;
    if ((j & 511) == 0) {
      soma = 0;
      const int primeira = j - kBarrasSinalTrix + 1;  // bar 504 or later
      for (int slot = 0; slot < kBarrasSinalTrix; ++slot)
        soma += trix[primeira + (slot - (primeira - 2) % kBarrasSinalTrix + kBarrasSinalTrix) % kBarrasSinalTrix];
    }
    sinal[j] = soma * umNono;
  }
  return true;
}

DecisaoOsc DecideTrix(double trix, double sinal) {
  if (MaiorAoResiduo(trix, sinal, kEscalaPercentual)) return DecisaoOsc::Compra;
  if (MenorAoResiduo(trix, sinal, kEscalaPercentual)) return DecisaoOsc::Venda;
  return DecisaoOsc::Zera;
}

// --- MACD ----------------------------------------------------------------

bool CalculaMACD(std::span<const double> fech, int rapida, int lenta, int sinal, std::span<double> macd,
                 std::span<double> linhaSinal, std::span<double> histograma) {
  if (!SaidasProntas(fech.size(), InicioMACD(rapida, lenta, sinal) != 0, {macd, linhaSinal, histograma})) return false;
  const int n = static_cast<int>(fech.size()) - 1;
  // A period of 0 weighs 2 / 1 (its average swings about the close); its
  // seed, an average of no close, fails and leaves 0.
  const double aR = 2.0 / (rapida + 1), aL = 2.0 / (lenta + 1), aS = 2.0 / (sinal + 1);
  const int64_t semMedias = int64_t{4} * sinal, semSinal = int64_t{3} * sinal;
  // The simple average of the p closes ending at bar i; bars before 1 count
  // as bar 1.
  auto mediaSimples = [&](int i, int p) {
    if (p < 1) return 0.0;
    double s = 0;
    for (int64_t k = int64_t{i} - p + 1; k <= i; ++k) s += fech[static_cast<size_t>(std::max<int64_t>(k, 1))];
    return s / p;
  };
  double A = 0, B = 0, S = 0;
  for (int i = 2; i <= n; ++i) {
    const double c = fech[i];
    if (i == semMedias) {
      A = mediaSimples(i, rapida);
      B = mediaSimples(i, lenta);
    } else {
      A = c * aR + (1 - aR) * A;
      B = c * aL + (1 - aL) * B;
    }
    const double M = A - B;
    macd[i] = M;
    if (i == semSinal) {
      // Bar 1's MACD is 0 in the running averages that start from it.
      double s = 0;
      for (int k = i - sinal + 1; k <= i; ++k) s += k >= 2 ? macd[k] : 0;
      S = s / sinal;  // sinal >= 1 here: a seed bar of 0 is never reached
    } else {
      S = M * aS + (1 - aS) * S;
    }
    linhaSinal[i] = S;
    histograma[i] = M - S;
  }
  return true;
}

void DecideMACDEm(const double* macd, const double* sinal, double fator, int n, uint8_t* saida) {
  // The same comparisons as DecideMACD, lane by lane: an ordered compare is
  // false with a NaN as the scalar one is.
  const __m128d f = _mm_set1_pd(fator), residuo = _mm_set1_pd(kResiduoRelativo * std::fabs(100.0));
  const __m128d semSinal = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
  int i = 1;
  for (; i + 1 <= n; i += 2) {
    const __m128d a = _mm_mul_pd(_mm_loadu_pd(macd + i), f), b = _mm_mul_pd(_mm_loadu_pd(sinal + i), f);
    const __m128d perto = _mm_cmple_pd(_mm_and_pd(_mm_sub_pd(a, b), semSinal), residuo);
    const int compra = _mm_movemask_pd(_mm_andnot_pd(perto, _mm_cmpgt_pd(a, b)));
    const int venda = _mm_movemask_pd(_mm_andnot_pd(perto, _mm_cmplt_pd(a, b)));
    saida[i] = static_cast<uint8_t>(2 - 2 * (compra & 1) - (venda & 1));
    saida[i + 1] = static_cast<uint8_t>(2 - 2 * (compra >> 1) - (venda >> 1));
  }
  for (; i <= n; ++i) saida[i] = static_cast<uint8_t>(DecideMACD(macd[i] * fator, sinal[i] * fator));
}

namespace {

// The lanes' extremes of both lines folded into `max` and `min`, with the
// finite values of bars i..n, which the lanes did not take.
void JuntaExtremos(__m128d maxM, __m128d maxS, __m128d minM, __m128d minS, const double* macd, const double* sinal,
                   int i, int n, double& max, double& min) {
  double x[2], y[2], z[2], w[2];
  _mm_storeu_pd(x, maxM), _mm_storeu_pd(y, maxS), _mm_storeu_pd(z, minM), _mm_storeu_pd(w, minS);
  max = std::max({x[0], x[1], y[0], y[1]});
  min = std::min({z[0], z[1], w[0], w[1]});
  for (; i <= n; ++i)
    for (const double v : {macd[i], sinal[i]})
      if (std::isfinite(v)) max = std::max(max, v), min = std::min(min, v);
}

// ExtremosMACD's walk that sets aside every value that is not finite.
void ExtremosFinitosMACD(const double* macd, const double* sinal, int n, double& max, double& min) {
  // A value that is not finite stands in as the starting extreme, which
  // changes nothing; which of two equal extremes is kept does not matter to
  // the callers (only the values are read).
  const __m128d menosInf = _mm_set1_pd(-INFINITY), maisInf = _mm_set1_pd(INFINITY), zero = _mm_setzero_pd();
  __m128d maxM = menosInf, minM = maisInf, maxS = menosInf, minS = maisInf;
  const auto finitos = [&](__m128d v) { return _mm_cmpeq_pd(_mm_sub_pd(v, v), zero); };
  const auto escolhe = [](__m128d m, __m128d v, __m128d senao) {
    return _mm_or_pd(_mm_and_pd(m, v), _mm_andnot_pd(m, senao));
  };
  int i = 1;
  for (; i + 1 <= n; i += 2) {
    const __m128d a = _mm_loadu_pd(macd + i), b = _mm_loadu_pd(sinal + i);
    const __m128d fa = finitos(a), fb = finitos(b);
    maxM = _mm_max_pd(escolhe(fa, a, menosInf), maxM);
    minM = _mm_min_pd(escolhe(fa, a, maisInf), minM);
    maxS = _mm_max_pd(escolhe(fb, b, menosInf), maxS);
    minS = _mm_min_pd(escolhe(fb, b, maisInf), minS);
  }
  JuntaExtremos(maxM, maxS, minM, minS, macd, sinal, i, n, max, min);
}

}  // namespace

void ExtremosMACD(const double* macd, const double* sinal, int n, double& max, double& min) {
  // First without looking at each value: MAXPD and MINPD give their second
  // operand, the extreme so far, when the value is no number, and an
  // infinity on the side away from the extreme changes nothing, as in the
  // walk that sets them aside. Only an infinity that would win (+inf for
  // the highest, -inf for the lowest) shows in the result; then the walk
  // that sets them aside runs instead.
  __m128d maxM = _mm_set1_pd(-INFINITY), minM = _mm_set1_pd(INFINITY), maxS = maxM, minS = minM;
  int i = 1;
  for (; i + 1 <= n; i += 2) {
    const __m128d a = _mm_loadu_pd(macd + i), b = _mm_loadu_pd(sinal + i);
    maxM = _mm_max_pd(a, maxM);
    minM = _mm_min_pd(a, minM);
    maxS = _mm_max_pd(b, maxS);
    minS = _mm_min_pd(b, minS);
  }
  JuntaExtremos(maxM, maxS, minM, minS, macd, sinal, i, n, max, min);
  if (max == INFINITY || min == -INFINITY) ExtremosFinitosMACD(macd, sinal, n, max, min);
}

// --- Didi oscillator -------------------------------------------------------

namespace {

// Simple averages of period p of the closes of bars 1..n into `saida`, bars
// before 1 counting as bar 1: a sliding sum, counted afresh now and then.
void MediaDidi(std::span<const double> fech, int n, int p, std::span<double> saida) {
  if (p < 1) {
    // A sum of no close divided by the period: the average keeps its 0.
    std::fill(saida.begin() + 1, saida.begin() + n + 1, 0.0);
    return;
  }
  const auto valor = [&](int k) { return fech[static_cast<size_t>(std::max(k, 1))]; };
  SomaJanela soma(p);
  const int recontagem = BarrasEntreRecontagens(p);
  int desde = 0;
  for (int i = 1; i <= n; ++i) {
    if (i == 1 || recontagem == 0 || i - desde >= recontagem) {
      soma.Recomeca(i, valor, false);
      desde = i;
    } else {
      soma.Desliza(valor(i), valor(i - p));
    }
    saida[static_cast<size_t>(i)] = soma.Total() / p;
  }
}

}  // namespace

bool CalculaOscDidi(std::span<const double> fech, int a, int b, int c, std::span<double> curta,
                    std::span<double> media, std::span<double> longa) {
  if (!SaidasProntas(fech.size(), InicioOscDidi(a, b, c) != 0, {curta, media, longa})) return false;
  const int n = static_cast<int>(fech.size()) - 1;
  MediaDidi(fech, n, a, curta);
  MediaDidi(fech, n, b, media);
  MediaDidi(fech, n, c, longa);
  for (int i = 1; i <= n; ++i) {
    const double m = media[i];
    // A middle average of 0 divides nothing: the three keep their averages.
    if (m == 0) continue;
    // Divided, not multiplied by a reciprocal: an average equal to the
    // middle one gives exactly 1.
    curta[i] /= m;
    longa[i] /= m;
    media[i] = 1;
  }
  return true;
}

double ToleranciaDidi(std::span<const double> curta, std::span<const double> longa) {
  double maximo = 0, minimo = 2;
  const size_t n = std::min(curta.size(), longa.size());
  for (size_t i = 2; i < n; ++i)
    for (double v : {curta[i], longa[i]}) {
      if (v > maximo) maximo = v;
      if (v > 0 && v < minimo) minimo = v;
    }
  const double amplitude = maximo - minimo;
  return amplitude > 0.1 ? 0.01 : amplitude / 10;
}

void DecisoesDidi(std::span<const double> curta, std::span<const double> longa, double s,
                  std::span<DecisaoOsc> decisoes) {
  const size_t n = std::min({curta.size(), longa.size(), decisoes.size()});
  const double baixo = 1 - 2 * s, alto = 1 + 2 * s;
  // Two lines one rounding residue apart have not crossed.
  const auto acima = [](double a, double b) { return MaiorAoResiduo(a, b); };
  auto naFaixa = [&](size_t i) { return curta[i] >= baixo && curta[i] <= alto && longa[i] >= baixo && longa[i] <= alto; };
  int estado = 0;  // 0 none, 1 bought, 2 sold
  for (size_t i = 1; i < n; ++i) {
    // Bars 1 and 2 have no two bars before them: no needle there.
    bool agulhaCompra = false, agulhaVenda = false;
    if (i >= 3 && naFaixa(i - 1)) {
      agulhaCompra = acima(curta[i - 1], longa[i - 1]) && acima(longa[i - 2], curta[i - 2]);
      agulhaVenda = acima(longa[i - 1], curta[i - 1]) && acima(curta[i - 2], longa[i - 2]);
    }
    if (agulhaCompra)
      estado = 1;
    else if (agulhaVenda)
      estado = 2;
    else if (!((estado == 1 && acima(curta[i], longa[i])) || (estado == 2 && acima(longa[i], curta[i]))))
      estado = 0;
    if (acima(curta[i], longa[i]) && estado == 1)
      decisoes[i] = DecisaoOsc::Compra;
    else if (acima(longa[i], curta[i]) && estado == 2)
      decisoes[i] = DecisaoOsc::Venda;
    else
      decisoes[i] = DecisaoOsc::Zera;
  }
  if (n > 0) decisoes[0] = DecisaoOsc::Zera;
}

}  // namespace qv
