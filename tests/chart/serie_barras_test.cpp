#include "chart/carga/serie_barras.h"

#include "common/conversoes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace qv {
namespace {

Barra BarraDia(int32_t dia, double fech) {
  Barra b;
  b.data = {dia, 0, FormaData::Dia};
  b.abert = b.max = b.min = b.fech = fech;
  b.vol = 100;
  b.neg = 10;
  b.reais = fech * 100;
  return b;
}

// Every change of the contents takes a stamp no other state had, refused
// changes and readings keep it, a copy keeps it (the same contents) and a
// series moved from takes a new one; series compare by contents alone.
TEST(SerieBarras, SeloMudaComCadaAlteracao) {
  SerieBarras base;
  for (int d = 1; d <= 5; ++d) ASSERT_TRUE(base.Acrescenta(BarraDia(20240100 + d, 10 + d)));
  const std::vector<std::pair<const char*, bool (*)(SerieBarras&)>> mudancas = {
      {"acrescenta", [](SerieBarras& s) { return s.Acrescenta(BarraDia(20240110, 1)); }},
      {"grava", [](SerieBarras& s) { return s.Grava(3, BarraDia(20240103, 99)); }},
      {"trunca", [](SerieBarras& s) { s.Trunca(2); return true; }},
      {"limita", [](SerieBarras& s) { return s.LimitaBarras(3) == 2; }},
      {"limpa", [](SerieBarras& s) { s.Limpa(); return true; }},
      {"marcas", [](SerieBarras& s) { s.DefineMarcas(2, true, false); return true; }},
      {"fechamentos", [](SerieBarras& s) { s.AlteraFechs()[5] += 1; return true; }},
      {"aberturas", [](SerieBarras& s) { s.AlteraAberts()[5] += 1; return true; }},
      {"maximas", [](SerieBarras& s) { s.AlteraMaximos()[5] += 1; return true; }},
      {"minimas", [](SerieBarras& s) { s.AlteraMinimos()[5] -= 1; return true; }},
      {"volumes", [](SerieBarras& s) { s.AlteraVols()[5] += 1; return true; }},
      {"fatores", [](SerieBarras& s) { s.AlteraFatoresDolar()[5] = 2; return true; }},
  };
  std::vector<uint64_t> vistos = {base.Selo()};
  for (const auto& [nome, muda] : mudancas) {
    SerieBarras s = base;
    EXPECT_EQ(s.Selo(), base.Selo()) << nome;
    EXPECT_TRUE(muda(s)) << nome;
    for (uint64_t v : vistos) EXPECT_NE(s.Selo(), v) << nome;
    vistos.push_back(s.Selo());
  }
  // Refused changes and readings.
  SerieBarras s = base;
  EXPECT_FALSE(s.Acrescenta(BarraDia(20240101, 1)));
  EXPECT_FALSE(s.Grava(9, BarraDia(20240109, 1)));
  s.Trunca(9);
  (void)s.Le(2), (void)s.Fechs(), (void)s.Data(3);
  EXPECT_EQ(s.Selo(), base.Selo());
  // Equal contents, another stamp: equal series.
  SerieBarras outra = base;
  outra.AlteraFechs();
  EXPECT_NE(outra.Selo(), base.Selo());
  EXPECT_EQ(outra, base);
  // Moved: the contents keep the stamp, the series left behind does not.
  const uint64_t antes = outra.Selo();
  SerieBarras movida = std::move(outra);
  EXPECT_EQ(movida.Selo(), antes);
  EXPECT_NE(outra.Selo(), antes);
}

TEST(SerieBarras, EntradaZeroEhBarraVaziaEIndicesComecamEmUm) {
  SerieBarras s;
  EXPECT_EQ(s.n(), 0);
  EXPECT_EQ(s.Data(0), "");
  EXPECT_EQ(s.Data(1), "");  // beyond n: nothing
  ASSERT_TRUE(s.Acrescenta(BarraDia(20240102, 29)));
  ASSERT_TRUE(s.Acrescenta(BarraDia(20240103, 30)));
  EXPECT_EQ(s.n(), 2);
  EXPECT_EQ(s.Data(1), "02/01/24");
  EXPECT_EQ(s.Fech(2), 30);
  EXPECT_EQ(s.Fechs().size(), 3u);
  EXPECT_EQ(s.Fechs()[2], 30);
  EXPECT_EQ(s.Fech(0), 0);
  EXPECT_EQ(s.Data(0), "");
  EXPECT_EQ(s.TextoVol(0), "");
  EXPECT_EQ(s.FatorDolar(1), 0);  // not a dollar chart
}

TEST(SerieBarras, TextosDeDataNasTresFormas) {
  struct Caso {
    DataBarra data;
    const char* texto;
  } casos[] = {
      {{20240305, 0, FormaData::Dia}, "05/03/24"},
      {{20240305, 103500, FormaData::HoraMinuto}, "05/03/24 10:35"},
      {{20160315, 100500, FormaData::HoraSegundo}, "15/03/16 10:05:00"},
      {{19950105, 0, FormaData::Dia}, "05/01/95"},
      {{20051231, 235959, FormaData::HoraSegundo}, "31/12/05 23:59:59"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(TextoDataBarra(c.data), c.texto);
    const auto lida = LeDataBarra(c.texto);
    ASSERT_TRUE(lida) << c.texto;
    EXPECT_EQ(*lida, c.data) << c.texto;
  }
  // Four-digit years, one-digit day and month; the 80/81 century boundary.
  EXPECT_EQ(LeDataBarra("5/3/2024 10:35")->dia, 20240305);
  EXPECT_EQ(LeDataBarra("01/01/80")->dia, 20800101);
  EXPECT_EQ(LeDataBarra("01/01/81")->dia, 19810101);
  for (const char* ruim : {"", "05/03", "32/01/24", "29/02/23", "05/03/24 25:00", "05/03/24 10:3",
                           "05/03/24 10:35:", "05/03/24x", "05/03/124", "aa/bb/cc"})
    EXPECT_FALSE(LeDataBarra(ruim)) << ruim;
  EXPECT_TRUE(LeDataBarra("29/02/24"));
}

TEST(SerieBarras, DiaSemanaIgualAoDaConversao) {
  // The grouping uses the weekday of the real date; it must match DiaSemana.
  for (int32_t dia : {19950105, 20000229, 20040101, 20150105, 20160314, 20231231, 20240301, 20991231}) {
    EXPECT_EQ(DiaSemanaDoDia(dia), DiaSemana(dia % 100, dia / 100 % 100, dia / 10000)) << dia;
  }
  EXPECT_EQ(DiaSemanaDoDia(20240302), 0);  // a Saturday
  EXPECT_EQ(DiaSemanaDoDia(20240308), 6);  // a Friday
}

TEST(SerieBarras, OrdemCrescenteNuncaQuebra) {
  SerieBarras s;
  ASSERT_TRUE(s.Acrescenta(BarraDia(20240102, 1)));
  ASSERT_TRUE(s.Acrescenta(BarraDia(20240104, 2)));
  const SerieBarras antes = s;
  EXPECT_FALSE(s.Acrescenta(BarraDia(20240104, 3)));  // same day
  EXPECT_FALSE(s.Acrescenta(BarraDia(20240103, 3)));  // older
  EXPECT_FALSE(s.Acrescenta(BarraDia(20240231, 3)));  // no such day
  EXPECT_FALSE(s.Grava(2, BarraDia(20240102, 3)));    // would tie with bar 1
  EXPECT_FALSE(s.Grava(3, BarraDia(20240105, 3)));    // no bar 3
  EXPECT_EQ(s, antes);
  // A live bar of a later day with a time, then the stored bar of its day
  // taking its place.
  Barra viva = BarraDia(20240105, 5);
  viva.data = {20240105, 101500, FormaData::HoraSegundo};
  ASSERT_TRUE(s.Acrescenta(viva));
  EXPECT_EQ(s.Data(3), "05/01/24 10:15:00");
  EXPECT_TRUE(s.TemHora(3));
  ASSERT_TRUE(s.Grava(3, BarraDia(20240105, 6)));
  EXPECT_EQ(s.Data(3), "05/01/24");
  EXPECT_EQ(s.Fech(3), 6);
}

TEST(SerieBarras, MarcadoresELeituraDeBarraInteira) {
  SerieBarras s;
  Barra b = BarraDia(20240102, 10);
  b.volMarcado = b.negMarcado = true;
  b.vol = 55;  // ignored under the marker
  b.fatorDolar = 5.2;
  b.marcaCompra = true;
  ASSERT_TRUE(s.Acrescenta(b));
  EXPECT_EQ(s.TextoVol(1), "V");
  EXPECT_EQ(s.TextoNeg(1), "V");
  EXPECT_EQ(s.Vol(1), 0);
  const Barra lida = s.Le(1);
  EXPECT_TRUE(lida.volMarcado);
  EXPECT_TRUE(lida.marcaCompra);
  EXPECT_FALSE(lida.marcaVenda);
  EXPECT_EQ(lida.fatorDolar, 5.2);
  s.DefineMarcas(1, false, true);
  EXPECT_FALSE(s.MarcaCompra(1));
  EXPECT_TRUE(s.MarcaVenda(1));
  EXPECT_TRUE(s.VolMarcado(1));  // marks leave the other flags alone
}

TEST(SerieBarras, CapacidadeGuardaAsMaisNovasInteiras) {
  SerieBarras s;
  int32_t dias[kBarrasPorCarga + 3];
  int64_t d = DiasDoDia(19900101);
  for (int i = 0; i < kBarrasPorCarga + 3; ++i, ++d) {
    int a, m, dd;
    DataDosDias(d, a, m, dd);
    dias[i] = a * 10000 + m * 100 + dd;
    ASSERT_TRUE(s.Acrescenta(BarraDia(dias[i], i + 1)));
  }
  EXPECT_EQ(s.LimitaBarras(), 3);
  EXPECT_EQ(s.n(), kBarrasPorCarga);
  EXPECT_EQ(s.Dia(1), dias[3]);
  EXPECT_EQ(s.Fech(1), 4);
  EXPECT_EQ(s.Dia(kBarrasPorCarga), dias[kBarrasPorCarga + 2]);
  EXPECT_EQ(s.Fech(0), 0);  // entry 0 is still the empty bar
  EXPECT_EQ(s.LimitaBarras(), 0);
  // Live updates may go beyond the load's capacity.
  EXPECT_TRUE(s.Acrescenta(BarraDia(20991231, 1)));
  EXPECT_EQ(s.n(), kBarrasPorCarga + 1);
  s.Trunca(2);
  EXPECT_EQ(s.n(), 2);
  EXPECT_EQ(s.Fechs().size(), 3u);
}

}  // namespace
}  // namespace qv
