#include "platform/relogio.h"

#include <gtest/gtest.h>

namespace qv {

// Found by argument lookup, so failures print the date.
static void PrintTo(const DataHora& d, std::ostream* os) {
  *os << d.ano << '-' << d.mes << '-' << d.dia << ' ' << d.hora << ':' << d.minuto << ':'
      << d.segundo << '.' << d.milissegundo;
}

namespace {

TEST(Relogio, FixoAvancaAtravessandoDiaMesEAno) {
  struct Caso {
    DataHora inicio;
    int64_t ms;
    DataHora fim;
  };
  const Caso casos[] = {
      {{2023, 5, 10, 23, 59, 59, 999}, 1, {2023, 5, 11, 0, 0, 0, 0}},
      {{2023, 1, 31, 23, 0, 0, 0}, 3600000, {2023, 2, 1, 0, 0, 0, 0}},
      {{2024, 2, 28, 12, 0, 0, 0}, 86400000, {2024, 2, 29, 12, 0, 0, 0}},  // leap year
      {{2023, 2, 28, 12, 0, 0, 0}, 86400000, {2023, 3, 1, 12, 0, 0, 0}},
      {{2023, 12, 31, 23, 59, 30, 500}, 30000, {2024, 1, 1, 0, 0, 0, 500}},
      {{2023, 4, 30, 10, 0, 0, 0}, 0, {2023, 4, 30, 10, 0, 0, 0}},
      {{2023, 3, 1, 0, 0, 0, 0}, 40LL * 86400000 + 61001, {2023, 4, 10, 0, 1, 1, 1}},
  };
  for (const auto& c : casos) {
    RelogioFixo r(c.inicio, 500);
    r.Avanca(c.ms);
    EXPECT_EQ(r.Agora(), c.fim) << "+" << c.ms;
    EXPECT_EQ(r.Tique(), 500 + static_cast<uint64_t>(c.ms));
  }
}

TEST(Relogio, SegundosDesdeMeiaNoiteComFracao) {
  RelogioFixo r({2023, 6, 1, 0, 0, 0, 0});
  EXPECT_DOUBLE_EQ(r.SegundosDesdeMeiaNoite(), 0.0);
  r.Define({2023, 6, 1, 13, 45, 7, 250});
  EXPECT_DOUBLE_EQ(r.SegundosDesdeMeiaNoite(), 13 * 3600 + 45 * 60 + 7.25);
  r.Define({2023, 6, 1, 23, 59, 59, 999});
  r.Avanca(2);  // past midnight the count starts again
  EXPECT_DOUBLE_EQ(r.SegundosDesdeMeiaNoite(), 0.001);
}

TEST(Relogio, DiaAMDComZerosEHojePeloRelogioDado) {
  EXPECT_EQ(DiaAMD({2026, 3, 7, 23, 59, 59, 999}), "20260307");
  EXPECT_EQ(DiaAMD({999, 12, 31}), "09991231");
  RelogioFixo fixo({2024, 2, 29, 0, 0, 0, 0});
  EXPECT_EQ(HojeAMD(fixo), "20240229");
}

TEST(Relogio, SegundosDesdeEpocaContaDiasEHorasSemOsMilissegundos) {
  // Days counted by hand from 01/01/1970: 365 per year, 366 in the leap
  // years 1972 ... 2020 (13 of them) before 2023.
  const int64_t dias2023 = 53 * 365 + 13;
  EXPECT_EQ(SegundosDesdeEpoca({1970, 1, 1, 0, 0, 0, 0}), 0);
  EXPECT_EQ(SegundosDesdeEpoca({1970, 1, 2, 0, 0, 1, 999}), 86401);
  EXPECT_EQ(SegundosDesdeEpoca({2023, 1, 1, 0, 0, 0, 0}), dias2023 * 86400);
  EXPECT_EQ(SegundosDesdeEpoca({2023, 3, 1, 13, 45, 7, 0}), (dias2023 + 31 + 28) * 86400 + 13 * 3600 + 45 * 60 + 7);
}

TEST(Relogio, SistemaCoerente) {
  const RelogioSistema sistema;
  const Relogio& r = sistema;
  const DataHora d = r.Agora();
  EXPECT_GE(d.ano, 2023);
  EXPECT_TRUE(d.mes >= 1 && d.mes <= 12 && d.dia >= 1 && d.dia <= 31);
  EXPECT_TRUE(d.hora >= 0 && d.hora <= 23 && d.minuto >= 0 && d.minuto <= 59);
  EXPECT_TRUE(d.segundo >= 0 && d.segundo <= 60 && d.milissegundo >= 0 && d.milissegundo <= 999);
  const double s = r.SegundosDesdeMeiaNoite();
  EXPECT_GE(s, 0.0);
  EXPECT_LT(s, 86401.0);
  uint64_t anterior = r.Tique();
  for (int i = 0; i < 10000; ++i) {
    const uint64_t t = r.Tique();
    ASSERT_GE(t, anterior);
    anterior = t;
  }
}

TEST(Relogio, DiaDaSemanaComecaNoDomingo) {
  EXPECT_EQ(DiaDaSemana({2023, 1, 1}), 1);    // Sunday
  EXPECT_EQ(DiaDaSemana({2023, 1, 2}), 2);    // Monday
  EXPECT_EQ(DiaDaSemana({2024, 2, 29}), 5);   // Thursday
  EXPECT_EQ(DiaDaSemana({2000, 1, 1}), 7);    // Saturday
  EXPECT_EQ(DiaDaSemana({1969, 12, 31}), 4);  // Wednesday, before 1970
  EXPECT_EQ(DiaDaSemana({1900, 1, 1}), 2);    // Monday
}

}  // namespace
}  // namespace qv
