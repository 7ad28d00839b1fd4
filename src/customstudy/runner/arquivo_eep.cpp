/*
 * Builds a pane's bar series as one long string and stores it under a name made from window and
 * pane. Writing and deleting take their path from the same function, so both reach the same file.
 * The fields are appended in file order, so moving a step changes the format.
 */
#include "customstudy/runner/arquivo_eep.h"

#include "common/arquivo_texto.h"
#include "customstudy/grafico_estudo_pers.h"
#include "customstudy/runner/reuso.h"
#include "platform/caminhos.h"
#include "platform/numeros.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace qv {

std::string CaminhoArquivoEep(int janela, int painel) {
  return PastaPrograma() + "/" + ChavePainel(janela, painel) + ".eep";
}

std::string TextoArquivoEep(const SerieBarras& s) {
  const int n = s.n();
  // The loader's arrays hold positions 0 to 10000 whatever n is.
  const int ultima = std::max(n, kPosicoesEstudo - 1);
  std::string t;
  // Nine series put one separator at each position, hence ultima * 9; 90 a bar is only an
  // estimate, and a longer text still grows.
  t.reserve(static_cast<size_t>(n) * 90 + static_cast<size_t>(ultima) * 9 + 64);
  t += s.Data(n);
  t += '_';
  t += s.Data(1);
  t += '_';
  t += std::to_string(n);
  t += "_1";
  auto campo = [&](auto escreve) {
    t += '_';
    for (int k = 0; k <= ultima; ++k) {
      if (k > 0) t += ' ';
      // The blank is written even where no value is, so an element's index stays its bar number:
      // with n = 2, two values are followed by 9998 blanks.
      if (k >= 1 && k <= n) escreve(k);
    }
  };
  campo([&](int k) { t += s.Data(k); });
  campo([&](int k) { t += TextoNumero(s.Abert(k)); });
  campo([&](int k) { t += TextoNumero(s.Fech(k)); });
  campo([&](int k) { t += TextoNumero(s.Max(k)); });
  campo([&](int k) { t += TextoNumero(s.Min(k)); });
  campo([&](int k) { t += s.TextoNeg(k); });
  campo([&](int k) { t += s.TextoVol(k); });
  campo([&](int k) { t += s.ReaisMarcado(k) ? std::string("V") : TextoNumero(s.Reais(k)); });
  campo([&](int k) {
    if (s.FatorDolar(k) > 0) t += TextoNumero(s.FatorDolar(k));
  });
  t += "_0 0_0 0_@";
  return t;
}

bool GravaArquivoEep(int janela, int painel, const SerieBarras& serie) {
  return GravaTexto(CaminhoArquivoEep(janela, painel), TextoArquivoEep(serie));
}

void ApagaArquivoEep(int janela, int painel) {
  std::error_code erro;
  // The error_code overload does not throw, so a failed delete never interrupts the caller.
  std::filesystem::remove(CaminhoArquivoEep(janela, painel), erro);
}

}  // namespace qv
