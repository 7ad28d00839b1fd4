// The rental host's answer about an authorisation code: read or refused
// (path N), written back the same, and checked against the chart.
#include "strategy/window/aluguel_robo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base64.h"

namespace qv {
namespace {

// A code is accepted only when it has a name, a symbol, a side and a remainder closed by a bar.
// "1|" stays whole in resto, bar included, which is why writing the parts back gives the same
// text. The refused list holds one defect per entry.
TEST(RespostaAluguel, LidaOuRecusada) {
  const LeituraRespostaAluguel a = LeRespostaAluguel("Alfa|PETR4|C|1|");
  ASSERT_TRUE(a.resposta);
  EXPECT_EQ(a.resposta->nome, "Alfa");
  EXPECT_EQ(a.resposta->simbolo, "PETR4");
  EXPECT_EQ(a.resposta->sentido, "C");
  EXPECT_EQ(a.resposta->resto, "1|");
  EXPECT_EQ(EscreveRespostaAluguel(*a.resposta), "Alfa|PETR4|C|1|");
  for (const std::string& t : std::vector<std::string>{
           "ND", "", "Alfa|PETR4|C|", "Alfa|PETR4|C|1", "Alfa|PETR4", "|PETR4|C|1|", "a/b|PETR4|C|1|",
           "a\\b|PETR4|C|1|", "..|PETR4|C|1|", "a\tb|PETR4|C|1|", std::string(65, 'x') + "|PETR4|C|1|"})
    EXPECT_FALSE(LeRespostaAluguel(t).resposta) << t;
  // The name limit is inclusive: 64 characters pass, while the 65 in the list above are refused.
  EXPECT_TRUE(LeRespostaAluguel(std::string(64, 'x') + "|PETR4|C|1|").resposta);
  // The host's reply: the coded part after the first "@RID@".
  EXPECT_FALSE(LeRespostaHostAluguel("sem marca").resposta);
  // Finding the marker is not enough: the decoded text must pass the same reading, so a coded "ND"
  // is refused like a plain one.
  EXPECT_FALSE(LeRespostaHostAluguel("x@RID@" + CodificaB64Prop("ND")).resposta);
  const auto h = LeRespostaHostAluguel("<html>@RID@" + CodificaB64Prop("Beta|WIN|V|0|"));
  ASSERT_TRUE(h.resposta);
  EXPECT_EQ(h.resposta->simbolo, "WIN");
}

TEST(RespostaAluguel, ConferidaComOGrafico) {
  struct Caso {
    const char* resposta;
    const char* simbolo;
    const char* titulo;
    int CV;
    bool passou;
    const char* tag;
    // Marks follow the order of linhas: name, symbol, side, permission. A row passes only with all
    // four true.
    std::vector<bool> marcas;
  };
  const char* win = "WINJ25 (D) - IBOVESPA MINI 16/04/25 (BMF) - Quorvex";
  for (const Caso& k : std::vector<Caso>{
           {"Alfa|PETR4|C|1|", "PETR4", "PETR4 (D) - PETROBRAS PN", 0, true, "Alfa(C)", {true, true, true, true}},
           {"Alfa|PETR|C|1|", "PETR4", "PETR4 (D) - PETROBRAS PN", 0, false, "Alfa(C)", {true, false, true, true}},
           {"Beta|WIN|V|1|", "WINJ25", win, 1, true, "Beta(V)", {true, true, true, true}},
           {"Beta|WIN|V|1|", "WINJ25", win, 0, false, "Beta", {true, true, false, true}},
           {"Beta|WIN|V|0|", "WINJ25", win, 1, false, "Beta(V)", {true, true, true, false}},
       }) {
    const VerificacaoAluguel v = VerificaAluguel(*LeRespostaAluguel(k.resposta).resposta, k.simbolo, k.titulo, k.CV);
    EXPECT_EQ(v.passou, k.passou) << k.resposta;
    EXPECT_EQ(v.tagVinc, k.tag) << k.resposta;
    ASSERT_EQ(v.linhas.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(v.linhas[i].aceita, k.marcas[i]) << k.resposta << " " << i;
  }
  const VerificacaoAluguel v = VerificaAluguel(*LeRespostaAluguel("Beta|WIN|V|0|").resposta, "WINJ25", win, 1);
  EXPECT_EQ(v.linhas[2].texto, "Sentido: Vendido");
  EXPECT_EQ(v.linhas[3].texto, "Não autorizado neste IP");
  // Values are escaped, so the "&" inside the token cannot start another parameter.
  EXPECT_EQ(EnderecoConsultaAluguel("http://h", "12 3", "t&k", "abc"),
            "http://h/alugaupload/consulta.asp?C=12%203&T=t%26k&RID=abc");
}

}  // namespace
}  // namespace qv
