// The newest-quote request of an on-line list search: its URL from the
// session's template, refused for a text that is not a symbol; the reply
// stored before its first "@", nothing stored for a reply without one.
#include "strategy/corridas/cotacao_recente.h"

#include <gtest/gtest.h>

#include "common/sessao.h"
#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

namespace qv::cotacao_recente_teste {
namespace {

TEST(CotacaoRecente, UrlDoModeloComOSimboloOCpfEOToken) {
  Sessao s;
  s.SiteQM = "http://h/cot.asp?P=[QM]";
  s.Log_CPF = "12345678901";
  s.TokenSessao = "a b";
  EXPECT_EQ(UrlCotacaoRecente(s, "PETR4").value_or(""),
            "http://h/cot.asp?P=PETR4&C=12345678901&I=Diário&UC=20900101&Tk=a%20b");
  for (const char* ruim : {"", "PETR4&X=1", "petr4", "PE TR4", "VALE3.15"}) {
    SCOPED_TRACE(ruim);
    EXPECT_FALSE(UrlCotacaoRecente(s, ruim));
  }
  s.SiteQM.clear();
  EXPECT_FALSE(UrlCotacaoRecente(s, "PETR4"));
}

TEST(CotacaoRecente, RespostaGuardadaSoComArroba) {
  teste::PastaTemporaria pasta;
  struct Caso {
    const char* resposta;
    bool guarda;
    const char* guardado;
  } casos[] = {{"18/12/26;16,47;16,20@resto", true, "18/12/26;16,47;16,20"},
               {"@", true, ""},
               {"sem arroba", false, ""},
               {"", false, ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.resposta);
    ApagaConfig("Quorvex", "Cotacoes");
    EXPECT_EQ(GuardaCotacaoRecente("PETR4", c.resposta), c.guarda);
    EXPECT_EQ(LeConfig("Quorvex", "Cotacoes", "PETR4"), c.guardado);
  }
}

}  // namespace
}  // namespace qv::cotacao_recente_teste
