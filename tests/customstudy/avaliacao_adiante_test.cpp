// The compiled way evaluates a line's template, and an inner expression
// fixed for the run, at all their bars at once ahead of the loop over the
// bars. Its texts, numbers and the pane's extremes stay the text way's, bit
// for bit, on a table of studies over bars made to part the two: 15-digit
// roundings, signed zeros, overflows to infinity, divisions by zero, roots
// and logarithms of negative numbers, and lines that read their own bar
// before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "customstudy/compila_formula.h"
#include "estudo_teste.h"

namespace qv {
namespace {

using teste::EstudoTeste;

// A walk of 150 bars (more than two blocks of evaluations, the last one
// short) with bars rewritten to edge values.
SerieBarras BarrasDeBorda() {
  SerieBarras s = teste::SerieCaminhada(150, 5);
  auto fe = s.AlteraFechs();
  auto ab = s.AlteraAberts();
  auto ma = s.AlteraMaximos();
  auto mi = s.AlteraMinimos();
  fe[10] = 0.1 + 0.2;                 // 17 significant digits
  fe[11] = 123456789012345.67;        // beyond 15 digits
  ab[12] = -0.0;
  fe[13] = 1e300;                     // its products overflow
  ma[14] = mi[14];                    // a range of zero to divide by
  fe[15] = 20.000000000000004;
  ab[16] = 1e-9;
  fe[70] = -0.0;
  ma[71] = mi[71] = fe[71] = ab[71] = 0.0;
  fe[72] = -fe[72];                   // roots and powers of negative numbers
  ab[73] = -ab[73];
  fe[140] = 0.000123456789012345;
  return s;
}

struct Estudo {
  const char* l1;
  const char* l2;
  const char* l3;
  const char* l4;
};

const Estudo kEstudos[] = {
    {"MMS[(Ma_A + Mi_A) / 2; 3] * 2 - Fe_A", "MME[Fe_A - Ab_A; 4] + L1_A / 100",
     "MAX[Ma_A - Mi_A; 3] - MIN[Ma_A - Mi_A; 3]", "(L1_A + L2_A) / 2 + L3_A * Abs(L3_B)"},
    {"Fe_A / (Ma_A - Mi_A)", "L1_A * 0 - 0", "-(Fe_A * 0) + Ab_A * -1", "Sqr(Fe_A - 20) + Log(Ab_A)"},
    {"Fe_A * 1E300", "L1_A * 1E10 - L1_A", "Fe_A ^ 2 - Ab_A ^ 0,5 + Fe_A ^ 0,5", "Fe_A \\ 3 + Fe_A Mod 7"},
    {"Fe_A + L1_B / 2", "L2_B * 0,5 + L1_A", "L4_B + 1 - L3_B", "L3_A - L4_B * 2"},
    {"(Fe_A > Ab_A) * 1 + (Fe_A = Ab_A)", "MMS[Fe_A * 0,1; 2] * 3", "MAX[-Fe_A; 2] + MIN[Fe_A * 0; 2]",
     "Var1 * Fe_A + Dt_A / 1E8"},
    {"Fe_A / 3 * 3 - Fe_A + 1E-15", "(Fe_A + 0,1) * 1000000000000", "L1_A / 7", "L2_A * 7 - L1_A"},
    {"MMS[Fe_A - Fe_B; 5] + Ma_B", "MME[(Ma_A - Mi_A) * 1E306; 3]", "PAS[Fe_A / Ab_A; 2] - L2_A",
     "MAP[Fe_A; 4] + MIP[Ab_A - Fe_A; 4] * L1_A"},
};

bool MesmosBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(AvaliacaoAdiante, OCompiladoDaOQueOTextoDaBitABit) {
  for (const bool soNumeros : {false, true}) {
    for (const Estudo& estudo : kEstudos) {
      const std::string nome = std::string(estudo.l1) + " | " + estudo.l2 + " | " + estudo.l3 + " | " + estudo.l4 +
                               (soNumeros ? " (numbers only)" : "");
      EstudoTeste texto(BarrasDeBorda()), compilado(BarrasDeBorda());
      for (EstudoTeste* e : {&texto, &compilado}) {
        e->g.fVar = {2.5, 0, 0, 0};
        e->g.soNumeros = soNumeros;
        e->Linhas(estudo.l1, estudo.l2, estudo.l3, estudo.l4);
      }
      texto.Roda(1, CaminhoAvaliacao::Texto);
      const RelatorioCompila r = compilado.Roda(1, CaminhoAvaliacao::Compilado);
      for (int l = 0; l < 4; ++l) {
        for (int b = 0; b <= 150; ++b)
          ASSERT_EQ(compilado.g.ValoresL[l][b], texto.g.ValoresL[l][b]) << "line " << l + 1 << " bar " << b << "\n" << nome;
        ASSERT_EQ(compilado.g.NumerosL[l].size(), texto.g.NumerosL[l].size()) << nome;
        for (size_t b = 0; b < texto.g.NumerosL[l].size(); ++b)
          ASSERT_TRUE(MesmosBits(compilado.g.NumerosL[l][b], texto.g.NumerosL[l][b]) ||
                      (std::isnan(compilado.g.NumerosL[l][b]) && std::isnan(texto.g.NumerosL[l][b])))
              << "line " << l + 1 << " bar " << b << "\n" << nome;
      }
      for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(MesmosBits(compilado.g.MaximoPainel[p], texto.g.MaximoPainel[p])) << nome;
        EXPECT_TRUE(MesmosBits(compilado.g.MinimoPainel[p], texto.g.MinimoPainel[p])) << nome;
      }
      // The compiled way did evaluate templates: the study is no text-way copy.
      EXPECT_GT(r.avaliacoesModelo, 0) << nome;
    }
  }
}

}  // namespace
}  // namespace qv
