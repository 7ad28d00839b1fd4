#include "common/codigos_equipe.h"
#include "chart/pintura/pivos.h"

#include "platform/armazem_config.h"
#include "platform/numeros.h"
#include "platform/relogio.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace qv {
namespace {

Barra BarraEm(int32_t dia, int32_t hora, double abert, double max, double min, double fech) {
  Barra b;
  b.data = {dia, hora, hora ? FormaData::HoraMinuto : FormaData::Dia};
  b.abert = abert;
  b.max = max;
  b.min = min;
  b.fech = fech;
  b.vol = b.neg = b.reais = 1;
  return b;
}

// yyyymmdd of the date `dias` days after 1970-01-01.
int32_t DiaDe(int64_t dias) {
  int a, m, d;
  DataDosDias(dias, a, m, d);
  return a * 10000 + m * 100 + d;
}

// Intraday bars: `porDia` bars of 5 minutes from 10:00 on each business day
// from `inicio` (yyyymmdd), with a random walk of prices.
SerieBarras SerieIntraday(int32_t inicio, int dias, int porDia, uint32_t semente) {
  std::mt19937 gerador(semente);
  std::uniform_real_distribution<double> passo(-1, 1), faixa(0, 0.8);
  SerieBarras s;
  int64_t d = DiasDoDia(inicio);
  double preco = 50;
  for (int feitos = 0; feitos < dias; ++d) {
    const int32_t dia = DiaDe(d);
    if (DiaSemanaDoDia(dia) < 2) continue;  // weekend
    for (int k = 0; k < porDia; ++k) {
      const int minutos = 10 * 60 + 5 * k;
      const double abert = preco;
      preco = std::max(1.0, preco + passo(gerador));
      const double max = std::max(abert, preco) + faixa(gerador);
      const double min = std::min(abert, preco) - faixa(gerador);
      EXPECT_TRUE(s.Acrescenta(BarraEm(dia, (minutos / 60) * 10000 + (minutos % 60) * 100, abert, max, min, preco)));
    }
    ++feitos;
  }
  return s;
}

// Daily bars on business days from `inicio`, skipping the given days.
SerieBarras SerieDiaria(int32_t inicio, int32_t fim, uint32_t semente, double feriados = 0) {
  std::mt19937 gerador(semente);
  std::uniform_real_distribution<double> passo(-2, 2), faixa(0, 1.5), sorte(0, 1);
  SerieBarras s;
  double preco = 100;
  for (int64_t d = DiasDoDia(inicio); DiaDe(d) <= fim; ++d) {
    const int32_t dia = DiaDe(d);
    if (DiaSemanaDoDia(dia) < 2 || sorte(gerador) < feriados) continue;
    const double abert = preco;
    preco = std::max(5.0, preco + passo(gerador));
    EXPECT_TRUE(s.Acrescenta(BarraEm(dia, 0, abert, std::max(abert, preco) + faixa(gerador),
                                     std::min(abert, preco) - faixa(gerador), preco)));
  }
  return s;
}

struct Agregado {
  double abert, max, min, fech;
};

// Aggregates of every day, straight from the bars.
std::map<int32_t, Agregado> AgregadosEsperados(const SerieBarras& s) {
  std::map<int32_t, Agregado> dias;
  for (int i = 1; i <= s.n(); ++i) {
    const int32_t k = s.Dia(i) % 1000000;
    auto [it, novo] = dias.try_emplace(k, Agregado{s.Abert(i), s.Max(i), s.Min(i), s.Fech(i)});
    if (!novo) {
      it->second.max = std::max(it->second.max, s.Max(i));
      it->second.min = std::min(it->second.min, s.Min(i));
      it->second.fech = s.Fech(i);
    }
  }
  return dias;
}

void ConfereAgregados(const AgregadosDia& a, const SerieBarras& s) {
  const auto esperados = AgregadosEsperados(s);
  for (const auto& [k, e] : esperados) {
    EXPECT_EQ(a.AbertDia(k), e.abert) << k;
    EXPECT_EQ(a.MaxDia(k), e.max) << k;
    EXPECT_EQ(a.MinDia(k), e.min) << k;
    EXPECT_EQ(a.FechDia(k), e.fech) << k;
  }
  int32_t anterior = 0;
  for (int i = 1; i <= s.n(); ++i) {
    const int32_t k = s.Dia(i) % 1000000;
    if (i > 1 && s.Dia(i) != s.Dia(i - 1)) anterior = s.Dia(i - 1) % 1000000;
    EXPECT_EQ(a.ChaveDia(i), k) << i;
    EXPECT_EQ(a.ChaveDiaAnterior(i), anterior) << i;
  }
  EXPECT_EQ(a.ChaveDia(0), 0);
  EXPECT_EQ(a.ChaveDiaAnterior(s.n() + 1), 0);
}

TEST(Estudos2Pivos, AgregadosDoDiaContraOsDiasDasBarras) {
  for (uint32_t semente : {1u, 2u, 3u}) {
    const SerieBarras s = SerieIntraday(20261214, 6, 7 + static_cast<int>(semente), semente);
    AgregadosDia a;
    std::string marcador = "0";
    a.Carrega(s, marcador);
    EXPECT_EQ(marcador, s.Data(s.n()));
    ConfereAgregados(a, s);
    // Keys read as yymmdd; the first day has no day before it.
    EXPECT_EQ(a.ChaveDia(1), 261214);
    EXPECT_EQ(a.ChaveDiaAnterior(1), 0);
    EXPECT_FALSE(FontePivoDiaAnterior(a, 1).ok);
  }
}

TEST(Estudos2Pivos, AtualizacaoDoUltimoDiaEReconstrucao) {
  SerieBarras s = SerieIntraday(20261214, 3, 10, 7);
  AgregadosDia a;
  std::string marcador = "0";
  a.Carrega(s, marcador);
  const int32_t k = a.ChaveDia(s.n());
  const double abertura = a.AbertDia(k);

  // A live update of the newest bar touches only its day (the open stays).
  const int n = s.n();
  s.AlteraFechs()[n] = 999;
  s.AlteraMaximos()[n] = 1000;
  s.AlteraMinimos()[n] = 0.5;
  s.AlteraAberts()[n - 9] = 12345;  // not looked at by an update
  a.Carrega(s, marcador);
  EXPECT_EQ(a.FechDia(k), 999);
  EXPECT_EQ(a.MaxDia(k), 1000);
  EXPECT_EQ(a.MinDia(k), 0.5);
  EXPECT_EQ(a.AbertDia(k), abertura);

  // A marker reset by a load rebuilds everything.
  marcador = "0";
  a.Carrega(s, marcador);
  EXPECT_EQ(a.AbertDia(k), 12345);

  // A new bar changes the newest date: rebuild, the new day included.
  ASSERT_TRUE(s.Acrescenta(BarraEm(20261217, 100000, 7, 8, 6, 7.5)));
  a.Carrega(s, marcador);
  EXPECT_EQ(marcador, "17/12/26 10:00");
  ConfereAgregados(a, s);
  const FontePivo f = FontePivoDiaAnterior(a, s.n());
  ASSERT_TRUE(f.ok);
  EXPECT_EQ(f.fech, 999);
  EXPECT_EQ(f.max, 1000);
  EXPECT_EQ(f.min, 0.5);
}

TEST(Estudos2Pivos, DiasForaDaFaixaDeChavesNaoTemAgregados) {
  SerieBarras s;
  ASSERT_TRUE(s.Acrescenta(BarraEm(20091230, 0, 1, 2, 0.5, 1.5)));
  ASSERT_TRUE(s.Acrescenta(BarraEm(20091231, 0, 1, 2, 0.5, 1.5)));
  ASSERT_TRUE(s.Acrescenta(BarraEm(20100104, 0, 3, 4, 2, 3.5)));
  ASSERT_TRUE(s.Acrescenta(BarraEm(20100105, 0, 3, 5, 2, 4)));
  AgregadosDia a;
  std::string marcador = "0";
  a.Carrega(s, marcador);
  EXPECT_EQ(a.ChaveDia(1), 91230);
  EXPECT_FALSE(a.TemDia(91230));
  EXPECT_EQ(a.FechDia(91231), 0);
  EXPECT_EQ(a.ChaveDiaAnterior(3), 91231);
  EXPECT_FALSE(FontePivoDiaAnterior(a, 3).ok);  // the day before has no aggregates
  ASSERT_TRUE(FontePivoDiaAnterior(a, 4).ok);
  EXPECT_EQ(FontePivoDiaAnterior(a, 4).fech, 3.5);

  SerieBarras vazia;
  a.Carrega(vazia, marcador);
  EXPECT_EQ(a.Barras(), 0);
  EXPECT_EQ(a.ChaveDia(1), 0);
}

TEST(Estudos2Pivos, NiveisPelaFormula) {
  std::mt19937 gerador(11);
  std::uniform_real_distribution<double> preco(1, 5000);
  std::vector<std::array<double, 3>> casos = {{10, 12, 8}, {0, 0, 0}, {5, 5, 5}};
  for (int k = 0; k < 200; ++k) {
    double a = preco(gerador), b = preco(gerador), c = preco(gerador);
    casos.push_back({a, std::max({a, b, c}), std::min({a, b, c})});
  }
  for (const auto& [c, h, l] : casos) {
    const NiveisPivo v = CalculaNiveisPivo(c, h, l);
    const double p = (c + h + l) / 3;
    const double tol = 1e-9 * std::max(1.0, h);
    EXPECT_NEAR(v.Pivot, p, tol);
    EXPECT_NEAR(v.PivotR1, 2 * p - l, tol);
    EXPECT_NEAR(v.PivotS1, 2 * p - h, tol);
    EXPECT_NEAR(v.PivotR2, p + (h - l), tol);
    EXPECT_NEAR(v.PivotS2, p - (h - l), tol);
    EXPECT_NEAR(v.PivotR3, 2 * p + (h - 2 * l), tol);
    EXPECT_NEAR(v.PivotS3, 2 * p - (2 * h - l), tol);
  }
  const NiveisPivo v = CalculaNiveisPivo(10, 12, 8);
  EXPECT_EQ(v.Pivot, 10);
  EXPECT_EQ(v.PivotR1, 12);
  EXPECT_EQ(v.PivotS1, 8);
  EXPECT_EQ(v.PivotR2, 14);
  EXPECT_EQ(v.PivotS2, 6);
  EXPECT_EQ(v.PivotR3, 16);
  EXPECT_EQ(v.PivotS3, 4);
}

TEST(Estudos2Pivos, ArredondamentoDosFuturos) {
  const std::string bmf = "MINI INDICE (WINZ26) - MINI INDICE (BMF)";
  struct Caso {
    const char* simbolo;
    std::string titulo;
    double pivot;
    double esperado;
  } casos[] = {
      {"WINZ26", bmf, 125003.3, 125005},       // nearer multiple of 5 above
      {"INDZ26", bmf, 125001.2, 125000},
      {"WINZ26", bmf, 125002.5, 125005},       // half away from zero
      {"DOLF27", bmf, 5123.26, 5123.5},
      {"WDOF27", bmf, 5123.24, 5123},
      {"DOLF27", bmf, 5123.75, 5124},          // half away from zero
      {"WINZ26", "MINI INDICE", 125003.3, 125003.3},  // no "(BMF)"
      {"WINZ26", bmf, 1000, 1000},             // 1000 itself does not round
      {"PETR4", bmf, 5123.26, 5123.26},
      {"winz26", bmf, 125003.3, 125003.3},     // symbols as loaded, upper case
  };
  for (const auto& c : casos) {
    NiveisPivo v;
    v.Pivot = c.pivot;
    v.PivotR1 = c.pivot + 12.6;
    v.PivotS3 = c.pivot - 31.2;
    const NiveisPivo antes = v;
    ArredondaNiveisFuturo(v, c.simbolo, c.titulo);
    EXPECT_DOUBLE_EQ(v.Pivot, c.esperado) << c.simbolo << " " << c.pivot;
    if (c.esperado == c.pivot) {
      EXPECT_EQ(v.PivotR1, antes.PivotR1);
    } else {
      // Each level on its own tick.
      const double tick = c.simbolo[0] == 'D' || c.simbolo[1] == 'D' ? 0.5 : 5;
      EXPECT_DOUBLE_EQ(v.PivotR1, std::round(antes.PivotR1 / tick) * tick);
      EXPECT_DOUBLE_EQ(v.PivotS3, std::round(antes.PivotS3 / tick) * tick);
    }
  }
}

TEST(Estudos2Pivos, BarrasPorDiaDoIntervalo) {
  struct Caso {
    const char* intervalo;
    int n;
    int q;
  } casos[] = {
      {"5", 1000, 84},  {"5", 421, 84},   {"5", 420, 83},  // 420 < 421: 420 / 5 - 1
      {"5", 300, 59},   {"120", 1000, 4}, {"60", 1000, 7}, {"8", 1000, 52},
      {"15", 1000, 28}, {"abc", 1000, 0}, {"", 1000, 0},   {"0", 1000, 0},
      {"-5", 1000, 0},  {"5", 7, 0},      {"5", 8, 1},     {"5", 0, 0},
  };
  for (const auto& c : casos) EXPECT_EQ(BarrasPorDia(c.intervalo, c.n), c.q) << c.intervalo << " " << c.n;
}

TEST(Estudos2Pivos, JanelaDasBarrasIntradayComDiasInteiros) {
  // 84 five-minute bars a day; 1000 bars: the window starts at bar 580 and
  // the day of bar 579 is left out whole.
  const SerieBarras s = SerieIntraday(20261201, 12, 84, 5);
  SerieBarras mil;
  for (int i = 1; i <= 1000; ++i) ASSERT_TRUE(mil.Acrescenta(s.Le(i)));
  const int q = BarrasPorDia("5", mil.n());
  ASSERT_EQ(q, 84);
  int esperado = 0;
  for (int i = 580; i <= 1000 && !esperado; ++i) {
    if (mil.Dia(i) > mil.Dia(579)) esperado = i;
  }
  EXPECT_EQ(esperado, 589);
  EXPECT_EQ(PrimeiraBarraPivoIntraday(mil, q), esperado);

  // 300 bars: q = 59, the window starts at bar 5 and the day of bar 4 goes.
  SerieBarras trezentas;
  for (int i = 1; i <= 300; ++i) ASSERT_TRUE(trezentas.Acrescenta(s.Le(i)));
  EXPECT_EQ(BarrasPorDia("5", 300), 59);
  EXPECT_EQ(PrimeiraBarraPivoIntraday(trezentas, 59), 85);
  EXPECT_EQ(PrimeiraBarraPivoIntraday(trezentas, 0), 0);

  // A window reaching back to bar 0 takes every bar.
  SerieBarras curta;
  for (int i = 1; i <= 11; ++i) ASSERT_TRUE(curta.Acrescenta(s.Le(i)));
  EXPECT_EQ(PrimeiraBarraPivoIntraday(curta, 2), 1);
}

// Source week as the calendar groups it: the latest Monday-to-Sunday week
// before the newest bar's week.
FontePivo SemanaEsperada(const SerieBarras& s) {
  const auto semana = [&](int i) { return (DiasDoDia(s.Dia(i)) + 3) / 7; };  // 1970-01-01 was a Thursday
  FontePivo f;
  int j = s.n();
  while (j >= 1 && semana(j) == semana(s.n())) --j;
  if (j < 1) return f;
  f.ok = true;
  f.fim = s.Dia(j);
  f.fech = s.Fech(j);
  f.max = s.Max(j);
  f.min = s.Min(j);
  for (int k = j; k >= 1 && semana(k) == semana(j); --k) {
    f.max = std::max(f.max, s.Max(k));
    f.min = std::min(f.min, s.Min(k));
  }
  return f;
}

void ConfereFonte(const FontePivo& f, const FontePivo& e, const std::string& caso) {
  ASSERT_EQ(f.ok, e.ok) << caso;
  EXPECT_EQ(f.fim, e.fim) << caso;
  EXPECT_EQ(f.max, e.max) << caso;
  EXPECT_EQ(f.min, e.min) << caso;
  EXPECT_EQ(f.fech, e.fech) << caso;
}

TEST(Estudos2Pivos, SemanaAnteriorDeUmGraficoDiario) {
  // 17/12/2026 is a Thursday.
  struct Caso {
    int32_t ultimo;
    int32_t fimEsperado;
  } casos[] = {
      {20261216, 20261211},  // Wednesday: the Monday-to-Friday week before
      {20261218, 20261211},  // Friday: still the week before, not its own week
      {20261214, 20261211},  // Monday
      {20261221, 20261218},
  };
  for (const auto& c : casos) {
    const SerieBarras s = SerieDiaria(20261101, c.ultimo, 3);
    const FontePivo f = FontePivoSemanal(s);
    EXPECT_EQ(f.fim, c.fimEsperado) << c.ultimo;
    ConfereFonte(f, SemanaEsperada(s), std::to_string(c.ultimo));
  }

  // A Monday after a Friday holiday: the source week ends on Thursday.
  SerieBarras s = SerieDiaria(20261101, 20261210, 4);
  ASSERT_TRUE(s.Acrescenta(BarraEm(20261214, 0, 100, 101, 99, 100)));
  const FontePivo f = FontePivoSemanal(s);
  EXPECT_EQ(f.fim, 20261210);
  ConfereFonte(f, SemanaEsperada(s), "feriado");

  // A newest Friday whose week before lost its Friday: that week, ending
  // on its Thursday, not the one before it.
  SerieBarras semSexta = SerieDiaria(20261101, 20261210, 6);
  for (int32_t d : {20261214, 20261215, 20261216, 20261217, 20261218})
    ASSERT_TRUE(semSexta.Acrescenta(BarraEm(d, 0, 100, 101, 99, 100)));
  EXPECT_EQ(FontePivoSemanal(semSexta).fim, 20261210);
  ConfereFonte(FontePivoSemanal(semSexta), SemanaEsperada(semSexta), "sem sexta");

  // Random holidays over years of bars.
  for (uint32_t semente = 20; semente < 40; ++semente) {
    const SerieBarras r = SerieDiaria(20200101, 20200101 + 10000 + semente * 1000 % 60000, semente, 0.15);
    ConfereFonte(FontePivoSemanal(r), SemanaEsperada(r), "semente " + std::to_string(semente));
  }

  // Nothing before the newest week: no source.
  SerieBarras umaSemana = SerieDiaria(20261214, 20261217, 1);
  EXPECT_FALSE(FontePivoSemanal(umaSemana).ok);
  EXPECT_FALSE(FontePivoSemanal(SerieBarras()).ok);
}

TEST(Estudos2Pivos, MesAnteriorDeUmGraficoSemanal) {
  // Weekly bars (Fridays); the source is the month before the newest one.
  for (uint32_t semente = 1; semente <= 10; ++semente) {
    std::mt19937 gerador(semente);
    std::uniform_real_distribution<double> preco(10, 20);
    SerieBarras s;
    for (int64_t d = DiasDoDia(20240105); DiaDe(d) <= 20261120 + static_cast<int32_t>(semente); d += 7) {
      const double a = preco(gerador), b = preco(gerador);
      ASSERT_TRUE(s.Acrescenta(BarraEm(DiaDe(d), 0, a, std::max(a, b) + 1, std::min(a, b) - 1, b)));
    }
    int j = s.n();
    while (j >= 1 && s.Dia(j) / 100 == s.Dia(s.n()) / 100) --j;
    FontePivo e;
    e.ok = true;
    e.fim = s.Dia(j);
    e.fech = s.Fech(j);
    e.max = s.Max(j);
    e.min = s.Min(j);
    for (int k = j; k >= 1 && s.Dia(k) / 100 == s.Dia(j) / 100; --k) {
      e.max = std::max(e.max, s.Max(k));
      e.min = std::min(e.min, s.Min(k));
    }
    ConfereFonte(FontePivoMensal(s), e, "semente " + std::to_string(semente));
  }
  // One month only: no source.
  SerieBarras s;
  ASSERT_TRUE(s.Acrescenta(BarraEm(20261204, 0, 1, 2, 0.5, 1)));
  ASSERT_TRUE(s.Acrescenta(BarraEm(20261211, 0, 1, 2, 0.5, 1)));
  EXPECT_FALSE(FontePivoMensal(s).ok);
}

TEST(Estudos2Pivos, PeriodosComNiveis) {
  for (char p : {'I', 'D', 'S'}) EXPECT_TRUE(PeriodoComPivos(p));
  for (char p : {'M', 'X', '\0'}) EXPECT_FALSE(PeriodoComPivos(p));
}

TEST(Estudos2Pivos, PrimeiroCodigoDaEquipe) {
  for (auto [codigos, primeiro] : {std::pair{"1", "1"}, {" 7 ;8;9", "7"}, {"12;3", "12"}, {";5", "5"}, {" ; ;6;7", "6"}, {"", ""}, {" ; ", ""}}) {
    const std::vector<std::string> lista = ListaCodigosEquipe(codigos);
    EXPECT_EQ(lista.empty() ? std::string() : lista.front(), primeiro) << codigos;
  }
}

TEST(Estudos2Pivos, RegistrosDosNiveisSoQuandoMudam) {
  teste::PastaTemporaria pasta;
  int escritas = 0;
  const RegistroPivos::Gravador grava = [&](std::string_view secao, std::string_view chave, std::string_view valor) {
    ++escritas;
    return GravaConfig("DeZoz", secao, chave, valor);
  };
  RegistroPivos registro;
  const NiveisPivo v = CalculaNiveisPivo(27.35, 28, 26.1);
  registro.Grava(v, "PETR4", 2, 20261217, grava);
  const auto lista = ListaConfig("DeZoz", "20261217");
  ASSERT_EQ(lista.size(), 7u);
  EXPECT_EQ(escritas, 7);
  EXPECT_EQ(lista[0].first, TextoNumero(v.PivotR3));
  EXPECT_EQ(lista[0].second, "PETR4:2-PivotR3");
  EXPECT_EQ(lista[3].second, "PETR4:2-Pivot");
  EXPECT_EQ(lista[4].first, TextoNumero(v.PivotS1));
  EXPECT_EQ(lista[4].second, "PETR4:2-PivotS1");
  EXPECT_NE(lista[0].first.find(','), std::string::npos);  // decimal comma

  // The same levels again (the next bar of the day, the next paint) write nothing.
  registro.Grava(v, "PETR4", 2, 20261217, grava);
  EXPECT_EQ(escritas, 7);
  // Another day is another section.
  registro.Grava(v, "PETR4", 2, 20261218, grava);
  EXPECT_EQ(ListaConfig("DeZoz", "20261218").size(), 7u);
  // Two levels of equal value share one key: the later text wins, and a
  // repeated bar rewrites none of them.
  NiveisPivo iguais;
  iguais.Pivot = iguais.PivotR1 = 5;
  escritas = 0;
  registro.Grava(iguais, "VALE3", 1, 20261219, grava);
  EXPECT_EQ(escritas, 2);
  EXPECT_EQ(LeConfig("DeZoz", "20261219", "5"), "VALE3:1-Pivot");
  EXPECT_EQ(LeConfig("DeZoz", "20261219", "0"), "VALE3:1-PivotS3");
  registro.Grava(iguais, "VALE3", 1, 20261219, grava);
  EXPECT_EQ(escritas, 2);
  // A write that failed is tried again.
  RegistroPivos outro;
  int tentativas = 0;
  outro.Grava(v, "X", 1, 20261217, [&](auto, auto, auto) { return ++tentativas < 0; });
  outro.Grava(v, "X", 1, 20261217, [&](auto, auto, auto) { return ++tentativas < 0; });
  EXPECT_EQ(tentativas, 14);
}

}  // namespace
}  // namespace qv
