#include "common/conversoes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>

namespace qv {
namespace {

TEST(Arredonda, ParaCimaEParaBaixoComDuasCasas) {
  struct Caso {
    double x;
    std::optional<int32_t> cima, baixo;
  };
  const Caso casos[] = {
      {2.001, 2, 2},   {2.3, 3, 2},    {-2.3, -2, -3},  {2.0, 2, 2},     {-2.001, -2, -2},
      {2.999, 3, 3},   {2.996, 3, 3},  {2.994, 3, 2},   {2.6, 3, 2},     {0.004, 0, 0},
      {-0.001, 0, 0},  {2147483647.0, 2147483647, 2147483647},
      {2147483647.3, std::nullopt, 2147483647},  // up would not fit 32 bits
      {1e10, std::nullopt, std::nullopt},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(ArredondaParaCima(c.x), c.cima) << c.x;
    EXPECT_EQ(ArredondaParaBaixo(c.x), c.baixo) << c.x;
  }
  EXPECT_FALSE(ArredondaParaCima(std::nan("")));
}

TEST(DiaSemana, ConfereComOCalendarioDeMarco1900AFim2099) {
  using namespace std::chrono;
  for (sys_days d = sys_days(year{1900} / March / 1); d <= sys_days(year{2099} / December / 31);
       d += days{1}) {
    const year_month_day ymd(d);
    const int esperado = static_cast<int>((weekday(d).c_encoding() + 1) % 7);  // 0 = Saturday
    ASSERT_EQ(DiaSemana(static_cast<int>(static_cast<unsigned>(ymd.day())),
                        static_cast<int>(static_cast<unsigned>(ymd.month())),
                        static_cast<int>(ymd.year())),
              esperado)
        << static_cast<int>(ymd.year()) << "-" << static_cast<unsigned>(ymd.month()) << "-"
        << static_cast<unsigned>(ymd.day());
  }
  EXPECT_EQ(DiaSemana(1, 1, 2000), 0);
  EXPECT_EQ(DiaSemana(1, 1, 2024), 2);
  EXPECT_EQ(DiaSemana(15, 12, 2026), 3);
  EXPECT_EQ(DiaSemana(29, 2, 2024), 5);
  EXPECT_EQ(DiaSemanaAMD("20261219"), 0);
  EXPECT_EQ(DiaSemanaAMD("20000229"), 3);
  EXPECT_FALSE(DiaSemanaAMD("2026ab19"));
  EXPECT_FALSE(DiaSemanaAMD("19"));
}

TEST(MontaDataAMD, JanelaDoSeculo) {
  struct Caso {
    int dia, mes, ano;
    std::optional<int32_t> esperado;
  };
  const Caso casos[] = {
      {5, 3, 7, 20070305},     {1, 1, 93, 20930101},   {1, 1, 94, 19940101},
      {1, 1, 95, 19950101},    {1, 1, 0, 20000101},    {1, 1, 9, 20090101},
      {1, 1, 10, 20100101},    {1, 1, 26, 20260101},   {15, 12, 2026, 20261215},
      {29, 2, 24, 20240229},   {31, 12, 1901, 19011231},
      {-1, 1, 2026, std::nullopt},   // "0-1" is not a number
      {1, 1, -5, std::nullopt},
      {1, 1, 999999, std::nullopt},  // beyond 32 bits
  };
  for (const auto& c : casos)
    EXPECT_EQ(MontaDataAMD(c.dia, c.mes, c.ano), c.esperado) << c.dia << "/" << c.mes << "/" << c.ano;
}

TEST(DataParaAMD, DatasDigitadas) {
  struct Caso {
    const char* texto;
    std::optional<std::string> esperado;
  };
  const Caso casos[] = {
      {"20260305", "20260305"},  // no "/": unchanged
      {"", ""},
      {"5/3/26", "20260305"},
      {"5/3/26 14:30", "20260305"},
      {"05/03/2026 14:30", "20260305"},
      {"1/1/80", "20800101"},
      {"1/1/81", "19810101"},
      {"31/12/99", "19991231"},
      {"29/2/24", "20240229"},
      {"11/11/11", "20111111"},
      {"5/3/123", "1230305"},  // only a two-character year is widened
      {"1/2", std::nullopt},
      {"1/2/ab", std::nullopt},
  };
  for (const auto& c : casos) EXPECT_EQ(DataParaAMD(c.texto), c.esperado) << c.texto;
}

TEST(DataHoraParaAMD, MinutosEDecimosDeHora) {
  struct Caso {
    const char* texto;
    const char* hm;
    const char* hd;
  };
  const Caso casos[] = {
      {"", "000000000000", "000000000000"},
      {"hoje", "000000000000", "000000000000"},
      {"5/3", "000000000000", "000000000000"},
      {"5/3/xx 10:00", "000000000000", "000000000000"},
      {"5/3/26", "202603050000", "202603050000"},
      {"05/03/2026 14:30", "202603051430", "20260305145"},
      {"29/02/2024 09:05", "202402290905", "20240229091"},
      {"16/12/2026 14:09", "202612161409", "20261216142"},
      {"16/12/2026 14:03", "202612161403", "20261216140"},  // 0.5 -> 0
      {"16/12/2026 14:15", "202612161415", "20261216142"},  // 2.5 -> 2
      {"16/12/2026 14:21", "202612161421", "20261216144"},  // 3.5 -> 4
      {"16/12/2026 14:57", "202612161457", "202612161410"},
      {"16/12/2026 14:ab", "2026121614ab", "000000000000"},  // the time is not checked
  };
  for (const auto& c : casos) {
    EXPECT_EQ(DataHoraParaAMDHM(c.texto), c.hm) << c.texto;
    EXPECT_EQ(DataHoraParaAMDHD(c.texto), c.hd) << c.texto;
  }
}

TEST(AMDParaData, FormasLongaECurta) {
  EXPECT_EQ(AMDParaData("20261219"), "19/12/2026");
  EXPECT_EQ(AMDParaDataCurta("20261219"), "19/12/26");
  EXPECT_EQ(AMDParaData("20000229"), "29/02/2000");
  EXPECT_EQ(AMDParaData("123"), "");
  EXPECT_EQ(AMDParaDataCurta(""), "");
}

TEST(MinutosEntre, EmIntervalosDoGrafico) {
  struct Caso {
    const char* a;
    const char* b;
    const char* intervalo;
    const char* esperado;
  };
  const Caso casos[] = {
      {"202612161000", "202612151700", "5", "204"},
      {"202612151700", "202612161000", "5", "-204"},
      {"202612161000", "202612151700", "7", "145,714285714286"},
      {"202403010000", "202402280000", "60", "48"},  // across a leap day
      {"202303010000", "202302280000", "60", "24"},
      {"202612161000", "202612151700", "0", ""},
      {"202612161000", "202612151700", "", ""},
      {"202612161000", "202612151700", "abc", ""},
      // A stamp that is not a date-time counts as 30/12/1899 00:00.
      {"189912300001", "xx", "1", "1"},
      {"202613010000", "189912300000", "1", "0"},
      {"202612162400", "189912300000", "1", "0"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(MinutosEntre(c.a, c.b, c.intervalo), c.esperado) << c.a << " " << c.b;
}

TEST(Zeros, EsquerdaEValor) {
  struct Caso {
    double x;
    const char* esperado;
  };
  const Caso esquerda[] = {{7, "0007"},   {0, "0000"},       {42, "0042"},   {999, "0999"},
                           {1000, "1000"}, {12345, "12345"}, {-5, "000-5"}, {9.5, "0009,5"}};
  for (const auto& c : esquerda) EXPECT_EQ(ZerosEsquerda(c.x), c.esperado) << c.x;

  EXPECT_EQ(ZerosValor("1.234,56"), "000000123456");
  EXPECT_EQ(ZerosValor("12,5"), "000000000125");
  EXPECT_EQ(ZerosValor("1234567890123"), "1234567890123");
  EXPECT_EQ(ZerosValor("."), ".");
  EXPECT_EQ(ZerosValor(""), "");
}

TEST(DesvioPadrao, PopulacaoDeSomas) {
  // 2 4 4 4 5 5 7 9: mean 5, population deviation 2.
  EXPECT_DOUBLE_EQ(DesvioPadrao(8, 40, 232), 2.0);
  EXPECT_DOUBLE_EQ(DesvioPadrao(1, 5, 25), 0.0);
  EXPECT_EQ(DesvioPadrao(0, 0, 0), 0.0);
  EXPECT_EQ(DesvioPadrao(1, 5, 1), 0.0);  // negative under the root
}

TEST(DataUnix, SegundosDesde1970) {
  struct Caso {
    int64_t t;
    DataHora esperado;
  };
  const Caso casos[] = {
      {0, {1970, 1, 1, 0, 0, 0, 0}},
      {1709164800, {2024, 2, 29, 0, 0, 0, 0}},
      {1709251199, {2024, 2, 29, 23, 59, 59, 0}},
      {951782400, {2000, 2, 29, 0, 0, 0, 0}},
      {-1, {1969, 12, 31, 23, 59, 59, 0}},
      {253402300799, {9999, 12, 31, 23, 59, 59, 0}},
      {253402300800, kDataHoraZero},
      {INT64_MAX, kDataHoraZero},
      {INT64_MIN, kDataHoraZero},
  };
  for (const auto& c : casos) EXPECT_EQ(DataUnix(c.t), c.esperado) << c.t;
}

TEST(Textos, AcentosECaixa) {
  EXPECT_EQ(TiraAcentos("Ação é até ÔNIBUS Ñandu ü ç À È Ì Ò Ù"), "Acao e ate ONIBUS Nandu u c A E I O U");
  EXPECT_EQ(TiraAcentos("îûÎÛ ÿ ß € 日本"), "îûÎÛ ÿ ß € 日本");
  EXPECT_EQ(TiraAcentos(""), "");

  EXPECT_EQ(Maiusculas("ação ÿ šœž ß µ abc"), "AÇÃO Ÿ ŠŒŽ ß µ ABC");
  EXPECT_EQ(Minusculas("AÇÃO Ÿ ŠŒŽ ABC"), "ação ÿ šœž abc");
  EXPECT_EQ(Maiusculas("×÷ 日本"), "×÷ 日本");
  EXPECT_EQ(Minusculas("×÷ 日本"), "×÷ 日本");

  EXPECT_EQ(PrimeiraMaiuscula("  d'ávila  SILVA  "), "Dávila  Silva");
  EXPECT_EQ(PrimeiraMaiuscula("ÉDER jOÃO"), "Éder João");
  EXPECT_EQ(PrimeiraMaiuscula("   "), "");
  EXPECT_EQ(PrimeiraMaiuscula(""), "");
}

TEST(Absoluto, MantemOTipo) {
  EXPECT_EQ(Absoluto(-3), 3);
  EXPECT_DOUBLE_EQ(Absoluto(-2.5), 2.5);
  EXPECT_EQ(Absoluto(7L), 7L);
  EXPECT_EQ(Absoluto(INT32_MIN), INT32_MAX);
  static_assert(std::is_same_v<decltype(Absoluto(short{-1})), short>);
}

}  // namespace
}  // namespace qv
