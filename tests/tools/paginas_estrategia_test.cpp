#include "servidor_web/paginas_estrategia.h"

#include <gtest/gtest.h>

namespace qv::teste {
namespace {

// The contract page answers the base code of its query A with that base's
// contracts, each ended by CR LF; anything else gets an empty page.
TEST(PaginasEstrategia, ContratosDaBasePedida) {
  PaginasEstrategia p;
  p.Contratos("WIN", {"WINZ24", "WING25"});
  p.Contratos("DOL", {});
  const std::pair<const char*, const char*> casos[] = {
      {"A=WIN", "WINZ24\r\nWING25\r\n"}, {"x=1&A=WIN", "WINZ24\r\nWING25\r\n"}, {"A=DOL", ""},
      {"A=IND", ""},                     {"", ""},                               {"B=WIN", ""},
      {"A=win", ""},
  };
  for (const auto& [consulta, corpo] : casos) {
    RequisicaoRecebida r;
    r.caminho = "/lista.asp";
    r.consulta = consulta;
    const RespostaRoteiro resposta = p.Responde(r);
    EXPECT_EQ(resposta.status, 200) << consulta;
    EXPECT_EQ(resposta.corpo, corpo) << consulta;
  }
}

}  // namespace
}  // namespace qv::teste
