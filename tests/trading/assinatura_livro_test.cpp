// The previous paint's book signature, indexed, answers as a plain search
// of its text would: for the summary view's price keys, for offer numbers
// (found inside longer numbers too), for keys absent or malformed, and over
// a signature cut short or of the other view.
#include "trading/book/textos_livro.h"

#include <string>

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(AssinaturaAnterior, ComoABuscaNoTexto) {
  const std::string resumo = "-00003245C-(200)-00003245C-(400)-00003240C-(1.500)-00003250V-(300)-00003255V-(10)";
  const std::string ofertas = "-999899-(200)-999898-(400)-12-(5)-00003245C-(7)";
  const std::string cortada = "-00003245C-(200)-00003240C-(4";
  const char* chaves[] = {"00003245C", "00003240C", "00003250V", "00003255V", "00003260V", "00003245V",
                          "999899",    "99989",     "12",        "2",         "0000324",   "(200)",
                          "",          "00003240c", "x0003245C"};
  for (const std::string& texto : {resumo, ofertas, cortada, std::string()}) {
    const AssinaturaAnterior a(texto);
    for (const char* chave : chaves) {
      EXPECT_EQ(a.Procura(chave), texto.find(chave)) << texto << " / " << chave;
      EXPECT_EQ(a.ProcuraEntrada(chave), texto.find("-" + std::string(chave) + "-")) << texto << " / " << chave;
    }
  }
}

}  // namespace
}  // namespace qv
