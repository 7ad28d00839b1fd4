// The composite studies give the same bits whatever their output arrays
// held before: each zeroes only the bars before the first one its passes
// write, so a bar left unwritten would keep a stale value. Checked with
// arrays of zeros against arrays of a stale value, on series shorter and
// longer than the studies' periods.
#include "indicadores/compostos_kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <vector>

namespace qv {
namespace {

using Saidas = std::vector<std::vector<double>>;

// The study's outputs computed into arrays first filled with `antes`.
Saidas CalculaSobre(double antes, size_t tam, int quantas, const std::function<void(Saidas&)>& calcula) {
  // With tam 0 the vectors are empty but s still holds quantas of them, so calcula can index s[0]
  // to s[quantas - 1] at any size.
  Saidas s(static_cast<size_t>(quantas), std::vector<double>(tam, antes));
  calcula(s);
  return s;
}

// Runs calcula twice on the same inputs, over 0.0 and over -777.25, and compares the results. A
// bar the study skips comes back as 0.0 from one run and -777.25 from the other. The series
// captured by calcula must stay unchanged between the two runs.
void EsperaSemResto(const char* estudo, size_t tam, int quantas, const std::function<void(Saidas&)>& calcula) {
  const Saidas zeradas = CalculaSobre(0.0, tam, quantas, calcula);
  const Saidas velhas = CalculaSobre(-777.25, tam, quantas, calcula);
  // Comparing bit patterns tells 0.0 from -0.0 and lets identical NaNs match, which == on doubles
  // does not. A failed ASSERT leaves only this helper, so the test goes on to the next study.
  for (size_t k = 0; k < zeradas.size(); ++k)
    for (size_t b = 0; b < tam; ++b)
      ASSERT_EQ(std::bit_cast<uint64_t>(zeradas[k][b]), std::bit_cast<uint64_t>(velhas[k][b]))
          << estudo << " series " << k << " bar " << b << " of " << tam;
}

TEST(CompostosSaidas, NenhumaBarraGuardaOQueOVetorTinha) {
  std::mt19937_64 gerador(20261231);
  std::normal_distribution<double> passo(0, 1);
  // The sizes fall on both sides of the first bars written. With periods 21/56/10 the Super AE
  // rules start at bar 67, so 25 bars end before it and 70 bars (last index 69) just reach it.
  for (size_t tam : {size_t{0}, size_t{1}, size_t{2}, size_t{25}, size_t{70}, size_t{700}}) {
    std::vector<double> F(tam), L(tam), A(tam), H(tam), V(tam);
    double p = 100;
    for (size_t b = 0; b < tam; ++b) {
      p += passo(gerador);
      F[b] = p;
      A[b] = p - 0.4 * passo(gerador);
      H[b] = std::max(F[b], A[b]) + 0.5;
      L[b] = std::min(F[b], A[b]) - 0.5;
      V[b] = 1000 + 300 * passo(gerador);
    }
    // Stretches where the deviation is 0.
    for (size_t b = tam / 2; b < tam / 2 + 30 && b < tam; ++b) F[b] = 101;
    using S = std::span<double>;
    // N takes a different parameter's place in paired calls, so either period can be the longer
    // one: AE runs as N/56/10 and as 5/N/3.
    for (double N : {3.0, 21.0, 40.0}) {
      // The count passed must cover the highest s[...] used in the lambda. Each span views one
      // vector's storage, so the kernel writes straight into s.
      EsperaSemResto("AE", tam, 6, [&](Saidas& s) {
        CalculaSuperAE(F, L, N, 56, 10, S(s[0]), S(s[1]), S(s[2]), S(s[3]), S(s[4]), S(s[5]));
      });
      EsperaSemResto("AE curto", tam, 6, [&](Saidas& s) {
        CalculaSuperAE(F, L, 5, N, 3, S(s[0]), S(s[1]), S(s[2]), S(s[3]), S(s[4]), S(s[5]));
      });
      EsperaSemResto("Acumulacao", tam, 3,
                     [&](Saidas& s) { CalculaAcumulacaoEstatistica(F, L, N, S(s[0]), S(s[1]), S(s[2])); });
      EsperaSemResto("Swing", tam, 4, [&](Saidas& s) {
        CalculaSuperSwingTrade(A, H, L, F, N, false, S(s[0]), S(s[1]), S(s[2]), S(s[3]));
      });
      EsperaSemResto("ViraMao", tam, 8, [&](Saidas& s) {
        CalculaSuperViraMao(F, L, N, 30, S(s[0]), S(s[1]), S(s[2]), S(s[3]), S(s[4]), S(s[5]), S(s[6]), S(s[7]));
      });
      EsperaSemResto("MMS semanal", tam, 3, [&](Saidas& s) { CalculaSuperMMSSemanal(A, F, N, 8, S(s[0]), S(s[1]), S(s[2])); });
      EsperaSemResto("MMS semanal 2", tam, 3, [&](Saidas& s) { CalculaSuperMMSSemanal(A, F, 5, N, S(s[0]), S(s[1]), S(s[2])); });
      EsperaSemResto("MMS estendida", tam, 4, [&](Saidas& s) { CalculaSuperMMSEstendida(F, 3, 7, N / 3, S(s[0]), S(s[1]), S(s[2]), S(s[3])); });
      // N / 2 gives 1.5, 10.5 and 20, so the argument is not always a whole number.
      EsperaSemResto("MMS estendida 2", tam, 4, [&](Saidas& s) { CalculaSuperMMSEstendida(F, N / 2, 5, 2, S(s[0]), S(s[1]), S(s[2]), S(s[3])); });
      EsperaSemResto("MMS intraday", tam, 4, [&](Saidas& s) { CalculaSuperMMSIntraday(A, F, N, 18, S(s[0]), S(s[1]), S(s[2]), S(s[3])); });
      EsperaSemResto("MMS intraday 2", tam, 4, [&](Saidas& s) { CalculaSuperMMSIntraday(A, F, 5, N, S(s[0]), S(s[1]), S(s[2]), S(s[3])); });
      EsperaSemResto("Agulhadas", tam, 4, [&](Saidas& s) { CalculaSuperAgulhadas({A, H, L, F}, V, 3, 8, N, S(s[0]), S(s[1]), S(s[2]), S(s[3])); });
      EsperaSemResto("Agulhadas 2", tam, 4, [&](Saidas& s) { CalculaSuperAgulhadas({A, H, L, F}, V, N, 2, 4, S(s[0]), S(s[1]), S(s[2]), S(s[3])); });
      for (ModoSuperSinal modo : {ModoSuperSinal::Sinal, ModoSuperSinal::Trade, ModoSuperSinal::DayTrade}) {
        EsperaSemResto("Sinal", tam, 4,
                       [&](Saidas& s) { CalculaSuperSinal(F, 56, N, 10, modo, S(s[0]), S(s[1]), S(s[2]), S(s[3])); });
        // With N at 21 or 40 the average needs more bars than the 4 + 10 of the deviation and its
        // mean; with 3 it needs fewer.
        EsperaSemResto("Sinal 2", tam, 4,
                       [&](Saidas& s) { CalculaSuperSinal(F, N, 4, 10, modo, S(s[0]), S(s[1]), S(s[2]), S(s[3])); });
      }
    }
  }
}

}  // namespace
}  // namespace qv
