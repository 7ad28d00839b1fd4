// The table of studies: every row's kernel, called through the one contract,
// against the formulas written out here (the relative strength, the
// momentum, the on-balance volume, the commodity channel index), against its
// typed form for the others, and with options it cannot take.
#include "indicadores/estudo_didi.h"
#include "indicadores/estudo_hilo.h"
#include "indicadores/estudo_sar.h"
#include "indicadores/osc_estocastico.h"
#include "indicadores/osc_forca_elder.h"
#include "indicadores/osciladores_kernels.h"
#include "indicadores/tabela_estudos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace qv {
namespace {

using Serie = std::vector<double>;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Barras {
  Serie abert, max, min, fech, vol, neg;
  std::vector<int32_t> dias, horas;
  SeriesEstudo Series() const { return {abert, max, min, fech, vol, neg, dias, horas}; }
};

// A random walk of two-decimal prices with a few flat stretches (windows
// without change), volumes and trades, one bar a weekday without a time,
// bar-numbered (entry 0 the empty bar).
Barras Caminhada(int n, unsigned semente) {
  std::mt19937 g(semente);
  std::normal_distribution<double> passo(0, 0.3);
  std::uniform_real_distribution<double> sombra(0, 0.4);
  std::uniform_int_distribution<int> volume(0, 5000);
  Barras b;
  for (Serie* s : {&b.abert, &b.max, &b.min, &b.fech, &b.vol, &b.neg}) s->assign(static_cast<size_t>(n) + 1, kNaN);
  b.dias.assign(static_cast<size_t>(n) + 1, 0);
  b.horas.assign(static_cast<size_t>(n) + 1, -1);
  // From Monday 2 January 2023, five bars a week, in the months' first 28 days.
  int32_t dia = 2, mes = 1, ano = 2023, semana = 0;
  double p = 20;
  for (int i = 1; i <= n; ++i) {
    const double a = p;
    if (i % 37 >= 30) {
      // flat stretch: no change of close
    } else {
      p = std::max(1.0, std::round((p + passo(g)) * 100) / 100);
    }
    b.abert[i] = a;
    b.fech[i] = p;
    b.max[i] = std::round((std::max(a, p) + sombra(g)) * 100) / 100;
    b.min[i] = std::round((std::min(a, p) - sombra(g)) * 100) / 100;
    b.vol[i] = volume(g);
    b.neg[i] = std::floor(b.vol[i] / 50);
    b.dias[i] = ano * 10000 + mes * 100 + dia;
    dia += ++semana % 5 == 0 ? 3 : 1;
    if (dia > 28) dia -= 28, mes = mes % 12 + 1, ano += mes == 1;
  }
  return b;
}

// The outputs a row needs, over a series of n bars.
struct Saidas {
  std::vector<Serie> linhas;
  std::vector<std::span<double>> spans;
  Saidas(size_t quantas, size_t tamanho) : linhas(quantas, Serie(tamanho, -7.0)) {
    for (Serie& l : linhas) spans.emplace_back(l);
  }
  SaidasEstudo operator()() const { return spans; }
};

std::vector<double> Padroes(const DescricaoEstudo& e) {
  std::vector<double> o(e.opcoes.size());
  OpcoesPadrao(e, o);
  return o;
}

bool MesmosBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// --- the formulas -------------------------------------------------------------

// Relative strength of bar i over the changes into bars i - p + 1..i (none
// into bar 1),
// 100 G / (G + L); 100 without losses, 0 before bar p.
double IFRDaFormula(const Serie& c, int p, int i) {
  if (i < p) return 0;
  double g = 0, l = 0;
  for (int j = std::max(2, i - p + 1); j <= i; ++j) {
    const double d = c[j] - c[j - 1];
    if (d > 0) g += d;
    if (d < 0) l -= d;
  }
  if (l == 0) return 100;
  return 100 * g / (g + l);
}

// (close(i) - close(max(i - p, 1))) / p.
double MomentoDaFormula(const Serie& c, int p, int i) { return (c[i] - c[std::max(i - p, 1)]) / p; }

double OBVDaFormula(const Serie& c, const Serie& v, int i) {
  double t = 0;
  for (int j = 2; j <= i; ++j) {
    if (c[j] > c[j - 1]) t += v[j];
    if (c[j] < c[j - 1]) t -= v[j];
  }
  return t;
}

// (typical - mean) / (0.015 deviation), the window's closes before bar 1
// counting as 0, the sums divided by p; 0 without deviation.
double CCIDaFormula(const Barras& b, int p, int i) {
  double soma = 0;
  for (int j = i - p + 1; j <= i; ++j) soma += j >= 1 ? b.fech[j] : 0;
  const double media = soma / p;
  double q = 0;
  for (int j = i - p + 1; j <= i; ++j) {
    const double d = (j >= 1 ? b.fech[j] : 0) - media;
    q += d * d;
  }
  const double desvio = std::sqrt(q / p);
  if (desvio < 1e-9) return 0;
  const double tipico = (b.max[i] + b.min[i] + b.fech[i]) / 3;
  return (tipico - media) / (0.015 * desvio);
}

// Upper Bollinger band: mean + 2 population deviations of the p closes
// ending at i, closes before bar 1 counting as 0 and the sums still divided
// by p.
double BollingerDaFormula(const Barras& b, int p, int i) {
  double s = 0, q = 0;
  for (int j = i - p + 1; j <= i; ++j) {
    const double c = j >= 1 ? b.fech[j] : 0;
    s += c;
    q += c * c;
  }
  const double m = s / p, v = q / p - m * m;
  return m + 2 * std::sqrt(std::max(0.0, v));
}

// Simple average, bars before 1 counting as copies of bar 1's close.
double MediaSimplesDaFormula(const Barras& b, int p, int i) {
  double s = 0;
  for (int j = i - p + 1; j <= i; ++j) s += b.fech[std::max(j, 1)];
  return s / p;
}

// Exponential average: the seed at bar p + 1 is the mean of the closes of
// bars 2..p + 1, then each bar adds (close - previous) x 2 / (p + 1).
double MediaExponencialDaFormula(const Barras& b, int p, int i) {
  double m = 0;
  for (int j = 2; j <= p + 1; ++j) m += b.fech[j];
  m /= p;
  for (int j = p + 2; j <= i; ++j) m += (b.fech[j] - m) * 2 / (p + 1);
  return m;
}

// The volume average seeded at bar 1 (its volume alone: the bars before
// bar 1 take its value), then weighted 2 / (p + 1).
double MediaVolumeDaFormula(const Barras& b, int p, int i) {
  double m = b.vol[1];
  const double a = 2.0 / (p + 1);
  for (int j = 2; j <= i; ++j) m = (1 - a) * m + a * b.vol[j];
  return m;
}

TEST(TabelaEstudos, KernelsDaTabelaSeguemAsFormulas) {
  const int n = 1500;
  const Barras b = Caminhada(n, 5);
  const size_t tamanho = b.fech.size();
  struct Caso {
    const char* id;
    std::vector<double> opcoes;
    double (*formula)(const Barras&, int, int);
  };
  const Caso casos[] = {
      {"IFR", {14}, [](const Barras& x, int p, int i) { return IFRDaFormula(x.fech, p, i); }},
      {"IFR", {2}, [](const Barras& x, int p, int i) { return IFRDaFormula(x.fech, p, i); }},
      {"Momento", {10}, [](const Barras& x, int p, int i) { return MomentoDaFormula(x.fech, p, i); }},
      {"OBV", {}, [](const Barras& x, int, int i) { return OBVDaFormula(x.fech, x.vol, i); }},
      {"CCI", {20}, CCIDaFormula},
      {"CCI", {1}, CCIDaFormula},
      {"Bollinger", {20}, BollingerDaFormula},
      {"Bollinger", {1}, BollingerDaFormula},
      {"MMS", {7, 1, 1}, MediaSimplesDaFormula},
      {"MME", {9}, MediaExponencialDaFormula},
      {"MMVol", {21, 1}, MediaVolumeDaFormula},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.id) + " " + (caso.opcoes.empty() ? "" : std::to_string(caso.opcoes[0])));
    const DescricaoEstudo* e = EstudoDoId(caso.id);
    ASSERT_NE(e, nullptr);
    Saidas s(e->saidas.size(), tamanho);
    ASSERT_TRUE(e->kernel(b.Series(), caso.opcoes, s()));
    const int p = caso.opcoes.empty() ? 0 : static_cast<int>(caso.opcoes[0]);
    const int inicio = e->inicio(caso.opcoes);
    ASSERT_GE(inicio, 1);
    for (int i = inicio; i <= n; ++i) {
      const double esperado = caso.formula(b, p, i);
      ASSERT_NEAR(s.linhas[0][static_cast<size_t>(i)], esperado, 1e-8 * std::max(1.0, std::fabs(esperado))) << i;
    }
  }
}

// The rows without a formula above call their typed form: through the table
// the lines are the same bits.
TEST(TabelaEstudos, KernelsDaTabelaSaoOsTipados) {
  const int n = 900;
  const Barras b = Caminhada(n, 11);
  const size_t t = b.fech.size();
  auto compara = [&](const char* id, const std::vector<Serie>& esperado) {
    SCOPED_TRACE(id);
    const DescricaoEstudo* e = EstudoDoId(id);
    ASSERT_NE(e, nullptr);
    Saidas s(e->saidas.size(), t);
    ASSERT_TRUE(e->kernel(b.Series(), Padroes(*e), s()));
    ASSERT_EQ(esperado.size(), e->saidas.size());
    for (size_t l = 0; l < esperado.size(); ++l)
      for (size_t i = 1; i < t; ++i) ASSERT_TRUE(MesmosBits(s.linhas[l][i], esperado[l][i])) << "linha " << l << " barra " << i;
  };
  {
    std::vector<Serie> r(3, Serie(t));
    CalculaMACD(b.fech, 12, 26, 9, r[0], r[1], r[2]);
    compara("MACD", r);
    compara("HistogramaMACD", r);
    compara("MACDeHistograma", r);
  }
  {
    std::vector<Serie> r(3, Serie(t));
    CalculaEstocastico(b.max, b.min, b.fech, 9, {r[0], r[1], r[2]});
    compara("EstocasticoLento", r);
    CalculaEstocastico(b.max, b.min, b.fech, 14, {r[0], r[1], r[2]});
    compara("EstocasticoRapido", r);
  }
  {
    std::vector<Serie> r(3, Serie(t));
    CalculaOscDidi(b.fech, 3, 8, 20, r[0], r[1], r[2]);
    compara("OscDidi", r);
    CalculaDMI(b.max, b.min, b.fech, 14, r[0], r[1], r[2]);
    compara("DMI", r);
  }
  {
    std::vector<Serie> r(2, Serie(t));
    CalculaTrix(b.fech, 14, r[0], r[1]);
    compara("Trix", r);
  }
  {
    std::vector<Serie> r(1, Serie(t));
    CalculaForcaElder(b.fech, b.vol, 13, 1, r[0]);
    compara("ForcaElder", r);
  }
}

// The pivot levels in force on a bar, from the bar before: P = (C + H + L) / 3,
// R1 = 2P - L, S1 = 2P - H, R2 = P + (H - L), S2 = P - (H - L), R3 = H + 2(P - L),
// S3 = L - 2(H - P); none on bars 0 and 1.
TEST(TabelaEstudos, PivosSeguemAsFormulas) {
  const int n = 400;
  const Barras b = Caminhada(n, 21);
  const DescricaoEstudo* e = EstudoDoId("Pivot");
  ASSERT_NE(e, nullptr);
  Saidas s(e->saidas.size(), b.fech.size());
  ASSERT_TRUE(e->kernel(b.Series(), {}, s()));
  EXPECT_EQ(e->inicio({}), 2);
  for (const Serie& l : s.linhas) EXPECT_TRUE(std::isnan(l[0]) && std::isnan(l[1]));
  for (int i = 2; i <= n; ++i) {
    const double H = b.max[i - 1], L = b.min[i - 1], C = b.fech[i - 1];
    const double P = (C + H + L) / 3;
    const double esperado[7] = {P, 2 * P - L, P + (H - L), H + 2 * (P - L), 2 * P - H, P - (H - L), L - 2 * (H - P)};
    for (size_t l = 0; l < 7; ++l) ASSERT_NEAR(s.linhas[l][static_cast<size_t>(i)], esperado[l], 1e-9) << l << " " << i;
  }
}

// The direction, line states, signals and needles as numbers: +1 and -1 for
// the enum's two values, NaN for its "none"; a needle bar of 0 is NaN.
double ComoNumero(int v) { return v == 0 ? kNaN : v; }
bool MesmoNumero(double a, double b) { return (std::isnan(a) && std::isnan(b)) || MesmosBits(a, b); }

TEST(TabelaEstudos, SarDaTabelaEhOTipado) {
  const int n = 700;
  const Barras b = Caminhada(n, 31);
  const size_t t = b.fech.size();
  const DescricaoEstudo* e = EstudoDoId("SAR");
  ASSERT_NE(e, nullptr);
  for (const std::vector<double>& o : {Padroes(*e), std::vector<double>{0.03, 0.25, 1}}) {
    Saidas s(e->saidas.size(), t);
    ASSERT_TRUE(e->kernel(b.Series(), o, s()));
    Serie marca(t), reversao(t);
    std::vector<DirecaoSar> direcao(t);
    const int suave = static_cast<int>(o[2]);
    ASSERT_TRUE(TemValor(CalculaSar(b.max, b.min, n, {o[0], o[1], suave}, {marca, direcao, reversao})));
    for (size_t i = 0; i < t; ++i) {
      ASSERT_TRUE(MesmoNumero(s.linhas[0][i], marca[i])) << i;
      ASSERT_TRUE(MesmoNumero(s.linhas[1][i], ComoNumero(static_cast<int>(direcao[i])))) << i;
      ASSERT_TRUE(MesmoNumero(s.linhas[2][i], reversao[i])) << i;
    }
    EXPECT_EQ(e->inicio(o), 10);
    EXPECT_TRUE(std::isnan(s.linhas[1][9]));
    EXPECT_FALSE(std::isnan(s.linhas[1][10]));
  }
  // A smoothing other than 1 or 2 is refused rather than taken as 2.
  Saidas s(e->saidas.size(), t);
  EXPECT_FALSE(e->kernel(b.Series(), std::vector<double>{0.02, 0.2, 3}, s()));
  EXPECT_EQ(e->inicio(std::vector<double>{0.02, 0.2, 0}), 0);
}

// The HiLo's averages: the mean of the last p highs (lows), fewer where the
// window reaches before bar 1, to 2 decimals; the line starts bought, a
// close at or under the lows' average turns it sold from the next bar, a
// close above the highs' average back to bought. Periods 3 and 5 of
// two-decimal prices give no exact half to round.
TEST(TabelaEstudos, HiLoSegueAsFormulas) {
  const int n = 800;
  const Barras b = Caminhada(n, 41);
  const size_t t = b.fech.size();
  const DescricaoEstudo* e = EstudoDoId("HiLo");
  ASSERT_NE(e, nullptr);
  auto media = [&](const Serie& v, int p, int i) {
    double soma = 0;
    int conta = 0;
    for (int j = std::max(1, i - p + 1); j <= i; ++j) soma += v[static_cast<size_t>(j)], ++conta;
    return std::nearbyint(soma / conta * 100) / 100;
  };
  for (int p : {3, 5}) {
    SCOPED_TRACE(p);
    Saidas s(e->saidas.size(), t);
    ASSERT_TRUE(e->kernel(b.Series(), std::vector<double>{double(p), 1, 0}, s()));
    bool vendida = false;
    for (int i = 1; i <= n; ++i) {
      const auto k = static_cast<size_t>(i);
      const double alta = media(b.max, p, i), baixa = media(b.min, p, i);
      ASSERT_NEAR(s.linhas[0][k], alta, 1e-9) << i;
      ASSERT_NEAR(s.linhas[1][k], baixa, 1e-9) << i;
      ASSERT_EQ(s.linhas[2][k], vendida ? -1.0 : 1.0) << i;
      vendida = vendida ? b.fech[k] <= alta : b.fech[k] <= baixa;
    }
  }
  // Every mode and side through the table gives the typed form's numbers.
  for (int modo = 1; modo <= 3; ++modo)
    for (int lado = 0; lado <= 1; ++lado) {
      SCOPED_TRACE(modo * 10 + lado);
      Saidas s(e->saidas.size(), t);
      ASSERT_TRUE(e->kernel(b.Series(), std::vector<double>{4, double(modo), double(lado)}, s()));
      Serie alta(t), baixa(t), preco(t);
      std::vector<EstadoHiLo> estado(t);
      std::vector<SinalHiLo> sinal(t);
      ASSERT_TRUE(CalculaHiLo(b.abert, b.max, b.min, b.fech, 1, {4, modo, lado}, true,
                              {alta, baixa, estado, preco, sinal}));
      for (size_t i = 0; i < t; ++i) {
        ASSERT_TRUE(MesmoNumero(s.linhas[0][i], alta[i])) << i;
        ASSERT_TRUE(MesmoNumero(s.linhas[1][i], baixa[i])) << i;
        ASSERT_TRUE(MesmoNumero(s.linhas[2][i], ComoNumero(static_cast<int>(estado[i])))) << i;
        ASSERT_TRUE(MesmoNumero(s.linhas[3][i], preco[i])) << i;
        ASSERT_TRUE(MesmoNumero(s.linhas[4][i], ComoNumero(static_cast<int>(sinal[i])))) << i;
      }
    }
  Saidas s(e->saidas.size(), t);
  EXPECT_FALSE(e->kernel(b.Series(), std::vector<double>{3, 4, 0}, s()));
  EXPECT_FALSE(e->kernel(b.Series(), std::vector<double>{3, 1, 2}, s()));
  EXPECT_FALSE(e->kernel(b.Series(), std::vector<double>{0, 1, 0}, s()));
}

// The Didi needles: the averages lines follow their formulas, and a needle
// is where a bar (the one before, else the one before that) holds the three
// averages in its body and this bar's averages fan out with its close at
// that bar's high (rising) or low (falling); the needle's bar is given.
TEST(TabelaEstudos, AgulhadasDidiSeguemAsFormulas) {
  const int n = 3000;
  const Barras b = Caminhada(n, 51);
  const size_t t = b.fech.size();
  const DescricaoEstudo* e = EstudoDoId("AgulhadasDidi");
  ASSERT_NE(e, nullptr);
  for (int exponencial : {0, 1}) {
    SCOPED_TRACE(exponencial);
    const int periodos[3] = {3, 8, 20};
    Saidas s(e->saidas.size(), t);
    ASSERT_TRUE(e->kernel(b.Series(), std::vector<double>{3, 8, 20, double(exponencial)}, s()));
    const int inicio = e->inicio(std::vector<double>{3, 8, 20, double(exponencial)});
    EXPECT_EQ(inicio, exponencial ? 22 : 1);
    for (size_t k = 0; k < 3; ++k) {
      const Serie& m = s.linhas[2 + k];
      const int p = periodos[k];
      const int primeira = exponencial ? p + 2 : 1;
      for (int i = 0; i < primeira; ++i) ASSERT_TRUE(std::isnan(m[static_cast<size_t>(i)])) << i;
      for (int i = primeira; i <= n; ++i) {
        const double esperado = exponencial ? MediaExponencialDaFormula(b, p, i) : MediaSimplesDaFormula(b, p, i);
        ASSERT_NEAR(m[static_cast<size_t>(i)], esperado, 1e-9) << i;
      }
    }
    auto corpo = [&](size_t j) {
      const double baixo = std::min(b.abert[j], b.fech[j]), alto = std::max(b.abert[j], b.fech[j]);
      for (size_t k = 2; k < 5; ++k)
        if (!(baixo <= s.linhas[k][j] && s.linhas[k][j] <= alto)) return false;
      return true;
    };
    int agulhadas = 0;
    for (size_t i = 2; i < t; ++i) {
      double tipo = kNaN, barra = kNaN;
      const size_t j = corpo(i - 1) ? i - 1 : (i >= 3 && corpo(i - 2) ? i - 2 : 0);
      if (j != 0) {
        const double a1 = s.linhas[2][i], a2 = s.linhas[3][i], a3 = s.linhas[4][i];
        if (a1 >= a2 && a2 >= a3) {
          if (b.fech[i] >= b.max[j]) tipo = 1, barra = double(j);
        } else if (a1 <= a2 && a2 <= a3 && b.fech[i] <= b.min[j]) {
          tipo = -1, barra = double(j);
        }
      }
      ASSERT_TRUE(MesmoNumero(s.linhas[0][i], tipo)) << i;
      ASSERT_TRUE(MesmoNumero(s.linhas[1][i], barra)) << i;
      agulhadas += !std::isnan(tipo);
    }
    EXPECT_GT(agulhadas, 0);
  }
}

// An option that is missing, fractional where a whole number is meant, not
// a number or out of range, series of different sizes or outputs too short:
// false, every output without value, and nothing read or written outside.
TEST(TabelaEstudos, OpcoesInvalidasDaoSemValor) {
  const Barras b = Caminhada(120, 3);
  const size_t t = b.fech.size();
  for (const DescricaoEstudo& e : TabelaEstudos()) {
    SCOPED_TRACE(std::string(e.id));
    std::vector<std::vector<double>> ruins;
    for (size_t i = 0; i < e.opcoes.size(); ++i) {
      for (double v : {kNaN, std::numeric_limits<double>::infinity(), 1e300, -1e300}) {
        auto o = Padroes(e);
        o[i] = v;
        ruins.push_back(o);
      }
      auto faltando = Padroes(e);
      faltando.resize(i);
      ruins.push_back(faltando);
      if (e.id != "Momento") {  // the momentum's period may have a fraction
        auto fracao = Padroes(e);
        fracao[i] += 0.5;
        ruins.push_back(fracao);
      }
    }
    for (const auto& o : ruins) {
      Saidas s(e.saidas.size(), t);
      // The display options of the stochastic compute nothing; the others
      // must refuse.
      const bool ok = e.kernel(b.Series(), o, s());
      if (ok) continue;
      for (const Serie& l : s.linhas)
        for (double v : l) ASSERT_TRUE(std::isnan(v));
    }
    // Outputs too short, too few, a series of another size, an empty series.
    {
      Saidas curta(e.saidas.size(), t - 1);
      EXPECT_FALSE(e.kernel(b.Series(), Padroes(e), curta()));
      for (const Serie& l : curta.linhas)
        for (double v : l) ASSERT_TRUE(std::isnan(v));
      Saidas poucas(e.saidas.size() - 1, t);
      EXPECT_FALSE(e.kernel(b.Series(), Padroes(e), poucas()));
      // The highs, lows and volumes one bar short: a study reading some of
      // them and some of the others must refuse.
      Barras torta = b;
      for (Serie* s : {&torta.max, &torta.min, &torta.vol}) s->pop_back();
      Saidas s(e.saidas.size(), t);
      size_t curtas = 0;
      for (SerieDoEstudo serie : e.entradas)
        curtas += serie == SerieDoEstudo::Maxima || serie == SerieDoEstudo::Minima || serie == SerieDoEstudo::Volume;
      const bool mesmoTamanho = curtas == 0 || curtas == e.entradas.size();
      EXPECT_EQ(e.kernel(torta.Series(), Padroes(e), s()), mesmoTamanho);
      Saidas vazia(e.saidas.size(), 0);
      EXPECT_FALSE(e.kernel(SeriesEstudo{}, Padroes(e), vazia()));
    }
  }
}

// From the start companion's bar on, every line of every row has a value
// with the defaults, but for the lines of events, which have one somewhere;
// an invalid option gives no start.
TEST(TabelaEstudos, InicioDizDeOndeHaValor) {
  const Barras b = Caminhada(300, 8);
  for (const DescricaoEstudo& e : TabelaEstudos()) {
    SCOPED_TRACE(std::string(e.id));
    const auto o = Padroes(e);
    const int inicio = e.inicio(o);
    ASSERT_GE(inicio, 1);
    Saidas s(e.saidas.size(), b.fech.size());
    ASSERT_TRUE(e.kernel(b.Series(), o, s()));
    for (size_t linha = 0; linha < s.linhas.size(); ++linha) {
      SCOPED_TRACE(std::string(e.saidas[linha]));
      const Serie& l = s.linhas[linha];
      if (e.linhasPontuais >> linha & 1) {
        EXPECT_TRUE(std::any_of(l.begin() + inicio, l.end(), [](double v) { return !std::isnan(v); }));
        continue;
      }
      for (size_t i = static_cast<size_t>(inicio); i < l.size(); ++i) ASSERT_FALSE(std::isnan(l[i])) << i;
    }
    if (!o.empty()) {
      auto ruim = o;
      ruim[0] = kNaN;
      EXPECT_EQ(e.inicio(ruim), 0);
    }
  }
}

// What the places that list studies rely on: ids and names found once,
// each pane study shown by a menu item, each parameter in its own variable.
TEST(TabelaEstudos, LinhasCoerentes) {
  std::set<std::string_view> ids, nomes;
  for (const DescricaoEstudo& e : TabelaEstudos()) {
    EXPECT_TRUE(ids.insert(e.id).second) << e.id;
    EXPECT_TRUE(nomes.insert(e.nome).second) << e.nome;
    EXPECT_EQ(EstudoDoId(e.id), &e);
    EXPECT_EQ(EstudoDoNome(e.nome), &e);
    EXPECT_TRUE(e.kernel && e.inicio) << e.id;
    EXPECT_FALSE(e.entradas.empty());
    EXPECT_FALSE(e.saidas.empty());
    EXPECT_LE(e.opcoes.size(), kMaxOpcoesEstudo);
    if (e.composto) {
      EXPECT_LT(e.veredicto, e.saidas.size()) << e.id;
      EXPECT_FALSE(e.DoPainel()) << e.id;
    }
    std::set<int> variaveis;
    for (const OpcaoDoEstudo& o : e.opcoes) {
      if (o.variavel < 0) continue;
      EXPECT_LT(o.variavel, 4);
      EXPECT_TRUE(variaveis.insert(o.variavel).second) << e.id;
      EXPECT_FALSE(o.pergunta.empty()) << e.id;
    }
  }
  EXPECT_EQ(EstudoDoId("nenhum"), nullptr);
  EXPECT_EQ(EstudoDoNome(""), nullptr);
}

// The strategy runs name an auxiliary pane's study by the pane's tag and a
// price-pane study by the strategy window's name: each finds its own row,
// never one of another pane.
TEST(TabelaEstudos, EtiquetasENomesDaEstrategia) {
  for (const DescricaoEstudo& e : TabelaEstudos()) {
    if (!e.DoPainel()) continue;
    EXPECT_EQ(EstudoDaEtiqueta(e.tag), &e) << e.id;
    if (!e.tagJunto.empty()) {
      EXPECT_EQ(EstudoDaEtiqueta(e.tagJunto), &e) << e.id;
    }
  }
  EXPECT_EQ(EstudoDaEtiqueta("Est. Rápido + Lento"), EstudoDoId("EstocasticoRapido"));
  EXPECT_EQ(EstudoDaEtiqueta(""), nullptr);
  EXPECT_EQ(EstudoDaEtiqueta(". Super Contagem"), nullptr);
  EXPECT_EQ(EstudoDaEstrategia("Didi Agulhada"), EstudoDoId("AgulhadasDidi"));
  EXPECT_EQ(EstudoDaEstrategia("Parabólico SAR"), EstudoDoId("SAR"));
  EXPECT_EQ(EstudoDaEstrategia("DMI"), nullptr);
  EXPECT_EQ(EstudoDaEstrategia(". Direz Avara"), nullptr);
}

TEST(TabelaEstudos, OpcaoInteira) {
  const double o[] = {14, 2.5, -3, kNaN, 3e9};
  EXPECT_EQ(OpcaoInteira(o, 0), 14);
  EXPECT_EQ(OpcaoInteira(o, 1), std::nullopt);
  EXPECT_EQ(OpcaoInteira(o, 2), -3);
  EXPECT_EQ(OpcaoInteira(o, 3), std::nullopt);
  EXPECT_EQ(OpcaoInteira(o, 4), std::nullopt);
  EXPECT_EQ(OpcaoInteira(o, 5), std::nullopt);
}

TEST(TabelaEstudos, SeparaItemMenu) {
  struct Caso {
    std::string_view menu, nome;
    int indice;
  };
  const Caso casos[] = {{"mnuOsc(2)", "mnuOsc", 2},  {"mnuOsc(10)", "mnuOsc", 10}, {"mnuHisto", "mnuHisto", -1},
                        {"mnuOsc(x)", "mnuOsc", -1}, {"mnuOsc(-1)", "mnuOsc", -1}, {"mnuOsc(2", "mnuOsc(2", -1}};
  for (const Caso& c : casos) {
    const ItemMenuEstudo i = SeparaItemMenu(c.menu);
    EXPECT_EQ(i.nome, c.nome) << c.menu;
    EXPECT_EQ(i.indice, c.indice) << c.menu;
  }
}

}  // namespace
}  // namespace qv
