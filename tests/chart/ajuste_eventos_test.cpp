/*
 * Checks how corporate events rescale the bars before their date. The price factor is the new
 * price over 100 times the last close before the event, and the volume is multiplied by the ratio
 * over 1e9. Events go in release order and each works on closes already changed by the earlier
 * ones, so order decides the result. Besides fixed cases, random histories are adjusted along
 * three roads that must agree: a full load, a cached part plus new rows, and a direct calculation.
 */
#include "chart/carga/ajuste_eventos.h"

#include "chart/carga/barras_diarias.h"
#include "historico_teste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace qv {
namespace {

using teste::GeraHistorico;
using teste::LinhasDe;

// The struct takes the volume ratio before the new price, the reverse of these parameters. They
// are all const char*, so a swap would still compile.
EventoCorporativo Evento(const char* data, const char* precoNovo, const char* razaoVol, const char* libera) {
  return {"PETR4", data, "1", razaoVol, "0", precoNovo, libera};
}

// Daily bars with open = high = low = close = `fech`, volume 1000.
SerieBarras Diaria(std::initializer_list<std::pair<int32_t, double>> barras, double fatorDolar = 0) {
  SerieBarras s;
  for (const auto& [dia, fech] : barras) {
    Barra b;
    b.data = {dia, 0, FormaData::Dia};
    b.abert = b.max = b.min = b.fech = fech;
    b.vol = 1000;
    b.fatorDolar = fatorDolar;
    EXPECT_TRUE(s.Acrescenta(b));
  }
  return s;
}

TEST(AjusteEventos, FatorDePrecoEVolume) {
  // First case: 1000 / (100 x 20) = 0.5 for prices and 2000000000 / 1e9 = 2 for volume.
  // fechAnterior is the close of bar 2, the last bar before the event date.
  struct Caso {
    const char* precoNovo;
    const char* razao;
    double fechAnterior;
    double fator;
    double fatorVol;
  } casos[] = {
      {"1000", "2000000000", 20, 0.5, 2},
      {"1950", "1000000000", 20, 0.975, 1},
      {"1000", "1000000000", 30, 0.333333333, 1},  // nine decimals, not 1/3
  };
  for (const auto& c : casos) {
    auto s = Diaria({{20240313, 10}, {20240314, c.fechAnterior}, {20240315, 7}, {20240318, 8}});
    const auto ev = Evento("20240315", c.precoNovo, c.razao, "2024031501");
    const auto r = AplicaEventos(s, std::span(&ev, 1));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.aplicados, 1);
    EXPECT_DOUBLE_EQ(s.Fech(1), 10 * c.fator);
    EXPECT_DOUBLE_EQ(s.Abert(2), c.fechAnterior * c.fator);
    EXPECT_DOUBLE_EQ(s.Min(2), c.fechAnterior * c.fator);
    EXPECT_DOUBLE_EQ(s.Vol(2), 1000 * c.fatorVol);
    EXPECT_EQ(s.Fech(3), 7);  // on and after the event date: unchanged
    EXPECT_EQ(s.Vol(4), 1000);
  }
}

TEST(AjusteEventos, DoisEventosSeCompoemNaOrdemDeLiberacao) {
  auto s = Diaria({{20240301, 40}, {20240304, 40}, {20240305, 20}, {20240306, 20}, {20240307, 10}});
  // Given newest release first: the older release still goes first.
  const EventoCorporativo ev[] = {Evento("20240306", "1000", "1000000000", "2024030601"),
                                  Evento("20240305", "2000", "1000000000", "2024030501")};
  // Applied the other way round, the newer event would bring bars 1 and 2 to 20 first. The older
  // factor would then be 2000 / (100 x 20) = 1, leaving them at 20 instead of 10.
  ASSERT_TRUE(AplicaEventos(s, ev).ok());
  // Older event: factor 2000 / (100 x 40) = 0.5 on bars 1-2; newer: 1000 / (100 x 20) = 0.5 on 1-3.
  EXPECT_DOUBLE_EQ(s.Fech(1), 10);
  EXPECT_DOUBLE_EQ(s.Fech(2), 10);
  EXPECT_DOUBLE_EQ(s.Fech(3), 10);
  EXPECT_DOUBLE_EQ(s.Fech(4), 20);
  EXPECT_DOUBLE_EQ(s.Fech(5), 10);
}

TEST(AjusteEventos, EventoFuturoAjustaTudoEAntigoNaoMuda) {
  // The event of 13/03 is later than the newest bar, so it takes that bar's close: 1000 / (100 x
  // 20) = 0.5 on both bars. Events with no bar before them count as semEfeito and do not make the
  // result fail.
  auto s = Diaria({{20240311, 10}, {20240312, 20}});
  const EventoCorporativo ev[] = {Evento("20240313", "1000", "1000000000", "1"),
                                  Evento("20240311", "1", "1000000000", "2"),   // on bar 1: nothing before it
                                  Evento("20240101", "1", "1000000000", "3")};  // before the series
  const auto r = AplicaEventos(s, ev);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.aplicados, 1);
  EXPECT_EQ(r.semEfeito, 2);
  EXPECT_DOUBLE_EQ(s.Fech(1), 5);
  EXPECT_DOUBLE_EQ(s.Fech(2), 10);
}

TEST(AjusteEventos, EventoQueNaoPodeSerAplicadoEPuladoEOsSeguintesAplicados) {
  // Bar 2 closes at 0, so an event on 13/03 has no close to divide by. An event on 14/03 uses bar
  // 3 and is not affected.
  const auto original = Diaria({{20240311, 10}, {20240312, 0}, {20240313, 10}, {20240314, 10}});
  struct Caso {
    EventoCorporativo ruim;
    const char* motivo;
  } casos[] = {
      {Evento("20240313", "1000", "1000000000", "L2"), "evento de 13/03/2024, liberado em L2 (fechamento sem valor em 12/03/2024)"},
      {Evento("20240314", "abc", "1000000000", "L2"), "evento de 14/03/2024, liberado em L2 (preço novo inválido \"abc\")"},
      {Evento("20240314", "0", "1000000000", "L2"), "evento de 14/03/2024, liberado em L2 (preço novo inválido \"0\")"},
      {Evento("20240314", "-5", "1000000000", "L2"), "evento de 14/03/2024, liberado em L2 (preço novo inválido \"-5\")"},
      {Evento("20240314", "1000", "", "L2"), "evento de 14/03/2024, liberado em L2 (razão de volume inválida \"\")"},
      {Evento("20240314", "1000", "0", "L2"), "evento de 14/03/2024, liberado em L2 (razão de volume inválida \"0\")"},
      {Evento("20241332", "1000", "1000000000", "L2"), "evento de \"20241332\", liberado em L2 (data inválida)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.motivo);
    auto s = original;
    // The bad event sits between two good ones, so two applied events show that skipping neither
    // stops the run nor undoes what came before.
    const EventoCorporativo ev[] = {Evento("20240312", "500", "1000000000", "L1"), c.ruim,
                                    Evento("20240314", "500", "1000000000", "L3")};
    const auto r = AplicaEventos(s, ev);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.aplicados, 2);
    ASSERT_EQ(r.pulados.size(), 1u);
    // indice is the position in the events passed in, counted from 0. In the reason, a readable
    // date is written as day/month/year and an unreadable one is quoted as it came.
    EXPECT_EQ(r.pulados[0].indice, 1);
    EXPECT_EQ(r.pulados[0].motivo, c.motivo);
    // The first event halves bar 1; the bad one changes nothing; the last
    // (factor 500 / (100 x 10) on bar 3) halves bars 1 to 3.
    auto esperado = original;
    // Bar 2 is left out because 0 times a factor is still 0. The volumes stay too, as the ratios
    // here are 1.
    for (auto [k, v] : {std::pair{1, 2.5}, std::pair{3, 5.0}})
      esperado.AlteraAberts()[k] = esperado.AlteraFechs()[k] = esperado.AlteraMaximos()[k] =
          esperado.AlteraMinimos()[k] = v;
    // Compares whole series, so a change to a field nobody thought of would also show.
    EXPECT_EQ(s, esperado);
  }
}

TEST(AjusteEventos, FormaDecimalDoPrecoNovo) {
  // The program stores PrecoNovo in its own form ("1950", "19,5"); another
  // tool may write a point as the decimal sign. The other events of the
  // symbol decide an ambiguous text such as "1.000".
  struct Caso {
    // "1.000" can mean one thousand or one. Alone it is read as 1000; beside "2000.0", which can
    // only use the point as a decimal sign, it becomes 1, whichever of the two comes first.
    std::vector<const char*> precos;  // one event per text, all dated 14/03, applied in this order
    double fech;                       // bar 1 afterwards (close 20 before)
  } casos[] = {
      {{"1000"}, 10},                   // factor 0.5
      {{"1.000"}, 10},                  // the program's form: 1000
      {{"1000,0"}, 10},
      {{"1.000", "2000.0"}, 20},    // point form: 1 / 2000 gives 0.01, then 2000 / (100 x 0.01) gives 20
      {{"2000.0", "1.000"}, 0.01},  // factor 1, then 1 / 2000
      {{"1.000", "1000,5"}, 10.005},  // the program's form: 1000 gives 10, then 1000,5 / 1000
  };
  for (const auto& c : casos) {
    auto s = Diaria({{20240313, 20}, {20240314, 20}});
    std::vector<EventoCorporativo> ev;
    // The index serves as the release, so the events are applied in the order of the list.
    for (size_t i = 0; i < c.precos.size(); ++i)
      ev.push_back(Evento("20240314", c.precos[i], "1000000000", std::to_string(i).c_str()));
    const auto r = AplicaEventos(s, ev);
    ASSERT_TRUE(r.ok()) << c.precos[0];
    EXPECT_NEAR(s.Fech(1), c.fech, 1e-9) << c.precos[0];
    EXPECT_EQ(s.Fech(2), 20);
  }
}

// The marked volume stays "V" through both events while the prices of that bar still move: 500 /
// (100 x 10) = 0.5 gives 5, then 250 / (100 x 5) = 0.5 gives 2.5. Bar 2 lies before the first
// event alone, so its volume doubles once.
TEST(AjusteEventos, VolumeSemNegociosFicaVENaoImpedeOsSeguintes) {
  auto s = Diaria({{20240311, 10}, {20240312, 10}, {20240313, 10}});
  Barra b = s.Le(1);
  b.volMarcado = true;
  ASSERT_TRUE(s.Grava(1, b));
  const EventoCorporativo ev[] = {Evento("20240313", "500", "2000000000", "1"),
                                  Evento("20240312", "250", "2000000000", "2")};
  const auto r = AplicaEventos(s, ev);
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.aplicados, 2);
  EXPECT_EQ(s.TextoVol(1), "V");
  EXPECT_DOUBLE_EQ(s.Fech(1), 2.5);
  EXPECT_DOUBLE_EQ(s.Vol(2), 2000);
}

TEST(AjusteEventos, GraficoEmDolar) {
  // The bars are in dollars with a factor of 5, so the close of 4 stands for 20 reais, the
  // currency of the event's price.
  auto s = Diaria({{20240311, 4}, {20240312, 4}}, 5);
  const auto ev = Evento("20240312", "1900", "1000000000", "1");
  ASSERT_TRUE(AplicaEventos(s, std::span(&ev, 1)).ok());
  // 1900 / (100 x 5 x 4) = 0.95, taken on the close in reais.
  EXPECT_DOUBLE_EQ(s.Fech(1), 4 * 5 * 0.95 / 5);
  // The factor itself is not rescaled, and the result goes back to dollars: 3.8 on bar 1.
  EXPECT_EQ(s.FatorDolar(1), 5);
  EXPECT_EQ(s.Fech(2), 4);
}

// The official close replaces the close of the last bar before the event, and that bar's alone,
// before the factor is taken: bar 6 goes from 24.5 to 12.25, bar 5 from 25 to 12.5. It must be
// fetched once per day. Writing 24.5 again for the second event would make its factor 0.5 instead
// of 1.
TEST(AjusteEventos, IntradayUsaOFechamentoOficialUmaVezPorDia) {
  SerieBarras s;
  for (int32_t dia : {20240318, 20240319})
    for (int32_t hora : {100000, 100500, 101000}) {
      Barra b;
      b.data = {dia, hora, FormaData::HoraMinuto};
      b.abert = b.max = b.min = b.fech = 25;
      ASSERT_TRUE(s.Acrescenta(b));
    }
  int consultas = 0;
  OpcoesEventos o;
  // An empty result says that no official close is known for the day. The counter shows how often
  // the adjustment asks.
  o.fechamentoDiario = [&](int32_t dia) -> std::optional<double> {
    ++consultas;
    if (dia == 20240319) return 24.5;
    return std::nullopt;
  };
  const EventoCorporativo ev[] = {Evento("20240320", "1225", "1000000000", "1"),
                                  Evento("20240320", "1225", "1000000000", "2")};
  ASSERT_TRUE(AplicaEventos(s, ev, o).ok());
  EXPECT_EQ(consultas, 1);
  // First event: last bar of 19/03 closes at 24.5, factor 1225 / 2450 = 0.5.
  // Second: that close is now 12.25, factor 1225 / 1225 = 1.
  EXPECT_DOUBLE_EQ(s.Fech(6), 12.25);
  EXPECT_DOUBLE_EQ(s.Fech(5), 12.5);
  EXPECT_DOUBLE_EQ(s.Abert(1), 12.5);
}

TEST(AjusteEventos, SerieVaziaNaoMuda) {
  SerieBarras s;
  const auto ev = Evento("20240320", "1225", "1000000000", "1");
  const auto r = AplicaEventos(s, std::span(&ev, 1));
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(s.n(), 0);
}

// The adjusted series computed straight from the history's numbers.
struct Esperado {
  // Index i here is bar i + 1 of the series, which counts from 1.
  std::vector<double> abert, max, min, fech, vol;
};

// The events come by value because they are sorted here; the caller's list keeps its order.
Esperado AjusteDireto(const std::vector<teste::DiaHistorico>& h, std::vector<EventoCorporativo> ev) {
  Esperado e;
  for (const auto& x : h) {
    e.abert.push_back(x.abert / 100.0);
    e.max.push_back(x.max / 100.0);
    e.min.push_back(x.min / 100.0);
    e.fech.push_back(x.fech / 100.0);
    e.vol.push_back(static_cast<double>(x.vol));
  }
  // A stable sort keeps events with the same release in the order given. Comparing as text is
  // enough because the generated releases all have the same length.
  std::stable_sort(ev.begin(), ev.end(), [](auto& a, auto& b) { return a.Libera < b.Libera; });
  for (const auto& x : ev) {
    const int32_t data = std::stoi(x.Data);
    int k = -1;
    for (size_t i = 0; i < h.size(); ++i)
      if (h[i].dia < data) k = static_cast<int>(i);
    if (k < 0) continue;
    // Uses the close as earlier events left it, and has to be computed before the loop below,
    // which changes that close. The factor is rounded to nine decimals; the volume ratio is not.
    const double fator = std::round(std::stod(x.PrecoNovo) / (100 * e.fech[k]) * 1e9) / 1e9;
    for (int i = 0; i <= k; ++i) {
      for (auto* v : {&e.abert, &e.fech, &e.max, &e.min}) (*v)[i] = (*v)[i] * fator;
      e.vol[i] = e.vol[i] * (std::stod(x.RazaoVol) / 1e9);
    }
  }
  return e;
}

// Needs a history of at least two days, because the day is drawn from 1 to size - 1. That leaves a
// bar before each event.
std::vector<EventoCorporativo> EventosAleatorios(std::mt19937& rng, const std::vector<teste::DiaHistorico>& h) {
  std::vector<EventoCorporativo> ev;
  const int quantos = 1 + static_cast<int>(rng() % 5);
  for (int i = 0; i < quantos; ++i) {
    const auto& dia = h[1 + rng() % (h.size() - 1)];
    // A date far ahead makes the event cover the whole series.
    const int32_t data = (i == 0 && rng() % 2) ? 20991230 : dia.dia;  // sometimes after the newest bar
    const int64_t precoNovo = 100 + static_cast<int64_t>(rng() % 5000);
    // The ratio runs from 0.5 to just under 4.5 in units of 1e-9. Its upper end does not fit 32
    // bits, hence the int64_t.
    const int64_t razao = (rng() % 3 == 0) ? 1000000000 : 500000000 + static_cast<int64_t>(rng() % 4000000000u);
    // Release order mostly follows the dates, sometimes not.
    const int libera = rng() % 4 == 0 ? static_cast<int>(rng() % 100) : i * 100 + 50;
    char lib[16];
    std::snprintf(lib, sizeof lib, "2024%06d", libera);
    ev.push_back({"PETR4", std::to_string(data), "1", std::to_string(razao), "0", std::to_string(precoNovo), lib});
  }
  return ev;
}

TEST(AjusteEventos, CargaFriaIgualAoCacheMaisLinhasNovasEAoCalculoDireto) {
  // A fixed seed makes a failing round repeatable; SCOPED_TRACE names the round.
  std::mt19937 rng(77);
  for (int rodada = 0; rodada < 40; ++rodada) {
    SCOPED_TRACE(rodada);
    const auto hist = GeraHistorico(1000 + rodada, 200 + static_cast<int>(rng() % 600));
    const auto linhas = LinhasDe(hist);
    const auto eventos = EventosAleatorios(rng, hist);

    SerieBarras fria;
    ASSERT_TRUE(AcrescentaBarrasDiarias(fria, linhas, {}).ok);
    ASSERT_TRUE(AplicaEventos(fria, eventos).ok());

    // The cache holds the daily series as built, up to some day; the next
    // load reads the rows from that day on and adjusts the whole.
    const size_t corte = 1 + rng() % linhas.size();
    SerieBarras cache;
    ASSERT_TRUE(AcrescentaBarrasDiarias(cache, std::span(linhas).first(corte), {}).ok);
    SerieBarras incremental = cache;
    // Starts at corte - 1 and so reads the last cached day again, which must not become a second
    // bar.
    ASSERT_TRUE(AcrescentaBarrasDiarias(incremental, std::span(linhas).subspan(corte - 1), {}).ok);
    // The cache holds unadjusted bars, and the events are applied once, after the new rows are in.
    // Adjusting before that would leave the added days with the wrong share of the factors.
    ASSERT_TRUE(AplicaEventos(incremental, eventos).ok());
    // These two roads do the same arithmetic, so exact equality is asked. The direct calculation
    // below gets a relative tolerance of 1e-9.
    EXPECT_EQ(incremental, fria);

    const Esperado e = AjusteDireto(hist, eventos);
    ASSERT_EQ(fria.n(), static_cast<int>(hist.size()));
    for (int k = 1; k <= fria.n(); ++k) {
      ASSERT_NEAR(fria.Abert(k), e.abert[k - 1], 1e-9 * e.abert[k - 1]) << k;
      ASSERT_NEAR(fria.Max(k), e.max[k - 1], 1e-9 * e.max[k - 1]) << k;
      ASSERT_NEAR(fria.Min(k), e.min[k - 1], 1e-9 * e.min[k - 1]) << k;
      ASSERT_NEAR(fria.Fech(k), e.fech[k - 1], 1e-9 * e.fech[k - 1]) << k;
      ASSERT_NEAR(fria.Vol(k), e.vol[k - 1], 1e-9 * e.vol[k - 1]) << k;
    }
  }
}

}  // namespace
}  // namespace qv
