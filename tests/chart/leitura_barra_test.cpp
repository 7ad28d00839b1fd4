/*
 * Checks the text VXCot gives for a named field of a series' last or previous bar, and the
 * contract tick ArredondaTickGraf rounds a price to. Serie builds bars that share open, high and
 * low, so only date and close tell them apart.
 */
#include "chart/escala/leitura_barra.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

SerieBarras Serie(std::initializer_list<std::pair<DataBarra, double>> barras) {
  SerieBarras s;
  for (const auto& [data, fech] : barras) {
    Barra b;
    b.data = data;
    b.abert = 20;
    b.max = 24.25;
    b.min = 19;
    b.fech = fech;
    EXPECT_TRUE(s.Acrescenta(b));
  }
  return s;
}

TEST(VXCot, CamposDaUltimaEDaAnterior) {
  // On a daily bar the two time fields give parts of the date instead: for 20240305 "Hora" is the
  // month, 03, and "HoraMin" is 03/24. Field names match by exact case, so "ab" gives an empty
  // text.
  const auto d = Serie({{{20240304, 0, FormaData::Dia}, 22}, {{20240305, 0, FormaData::Dia}, 23.5}});
  const std::tuple<const char*, bool, const char*> casos[] = {
      {"Fe", false, "23,5"}, {"Fe", true, "22"},        {"Ab", false, "20"},   {"Ma", false, "24,25"},
      {"Mi", false, "19"},   {"Data", false, "05/03/24"}, {"Hora", false, "03"}, {"HoraMin", false, "03/24"},
      {"ab", false, ""},     {"Vol", false, ""},          {"", false, ""},
  };
  for (const auto& [cot, ant, esperado] : casos) EXPECT_EQ(VXCot(d, cot, ant), esperado) << cot << ant;

  const auto intra = Serie({{{20240305, 103500, FormaData::HoraMinuto}, 1}});
  EXPECT_EQ(VXCot(intra, "HoraMin", false), "1035");
  EXPECT_EQ(VXCot(intra, "Hora", false), "10");
  EXPECT_EQ(VXCot(intra, "Data", true), "");  // entry 0
  EXPECT_EQ(VXCot(intra, "Fe", true), "");
  EXPECT_EQ(VXCot(SerieBarras{}, "Fe", true), "");
  EXPECT_EQ(VXCot(SerieBarras{}, "Data", false), "");
}

TEST(ArredondaTickGraf, TickDoContrato) {
  // 123457 / 5 = 24691.4 goes down to 123455, while 123458 / 5 = 24691.6 goes up to 123460. With
  // half-point ticks 5257.3 is 10514.6 ticks, hence 5257.5. The title must contain "(BMF)", or the
  // price is rounded to cents.
  const std::tuple<double, const char*, const char*, double> casos[] = {
      {123457, "WINJ24", "WINJ24 - MINI INDICE (BMF)", 123455},
      {123458, "WINJ24", "WINJ24 (BMF)", 123460},
      {123457.5, "INDJ24", "(BMF)", 123460},
      {5257.3, "DOLK24", "(BMF)", 5257.5},
      {5257.2, "WDOK24", "(BMF)", 5257.0},
      {23.456, "PETR4", "PETR4 - PETROBRAS", 23.46},
      {123457, "WINJ24", "WINJ24 - sem marca", 123457},
      {-23.455, "PETR4", "", -23.46},
      {123457, "winj24", "(BMF)", 123457},  // prefixes compared in capitals only
  };
  for (const auto& [preco, simbolo, titulo, esperado] : casos)
    EXPECT_DOUBLE_EQ(ArredondaTickGraf(preco, simbolo, titulo), esperado) << preco << " " << simbolo;
  EXPECT_EQ(ArredondaTickGraf(NAN, "PETR4", ""), 0);
}

}  // namespace
}  // namespace qv
