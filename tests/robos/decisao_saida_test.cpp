// The exit price decision: the robot's signal from its status tag, the
// branch on the name's "16h42" characters, the signal's own exit and the
// message file of a value that does not read.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/pasta_temporaria.h"
#include "posicao_vx.h"

namespace qv::teste {
namespace {

TEST(DecisaoSaidaVX, TagVaziaVemDoNomeESoIsso) {
  struct Caso {
    const char* nome;
    const char* tag;
  };
  const Caso casos[] = {{"VX1N12A10G300", "1"}, {"VXXN12A10G300", "5"}, {"VXLN12A10G300", "6"}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    DiaLigadoVX d;
    PosicionaVX(d, 5, "VX1N12A10G300");
    CompraSinalVX(d, "125137");
    d.e.robos[5].lNome = k.nome;
    d.e.robos[5].tagStatus = "";
    d.Tique();
    EXPECT_EQ(d.R(5).tagStatus, k.tag);
    EXPECT_EQ(d.R(5).lStatus, "Ativo");
    EXPECT_EQ(d.ordens.size(), 1u);
  }
}

TEST(DecisaoSaidaVX, RamoPelosCaracteres5e6DoNome) {
  struct Caso {
    const char* nome;
    const char* compra;
    const char* status;
  };
  // "12" follows the signal's buy; "16" too while the buy is before midday
  // (10:05); a buy price of 0 is no buy; other characters never exit here.
  const Caso casos[] = {{"VX1N12A10G300", "125137", "Wait.C"},
                        {"VX1N16A10G300", "125137", "Wait.C"},
                        {"VX1N12A10G300", "0", "Ativo"},
                        {"VX1N13A10G300", "125137", "Ativo"}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.nome) + " " + k.compra);
    DiaLigadoVX d;
    PosicionaVX(d, 5, k.nome);
    CompraSinalVX(d, k.compra);
    d.Tique(4);
    EXPECT_EQ(d.R(5).lStatus == "Fora" ? "Wait.C" : d.R(5).lStatus, k.status);
    const bool saiu = std::string(k.status) == "Wait.C";
    EXPECT_EQ(d.ordens.size(), saiu ? 2u : 1u);
    if (saiu) {
      EXPECT_EQ(d.ordens[1].precoCentavos, "12513500");
    }
    EXPECT_EQ(ArquivoComVX(d, "Varelux - ID1 - ") != nullptr, saiu);
    EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
  }
}

TEST(DecisaoSaidaVX, TagNaoNumericaEscreveErroID1) {
  for (bool comPasta : {true, false}) {
    SCOPED_TRACE(comPasta);
    PastaTemporaria pasta;
    const std::string mensagens = pasta.Caminho() + "/Ordens/Mensagens";
    if (comPasta) std::filesystem::create_directories(mensagens);
    DiaLigadoVX d;
    d.c.pastaPrograma = pasta.Caminho();
    PosicionaVX(d, 5, "VX1N12A10G300");
    CompraSinalVX(d, "125137");
    d.e.robos[5].tagStatus = "x";
    d.Tique();
    EXPECT_EQ(d.R(5).lStatus, "Ativo");
    EXPECT_EQ(d.ordens.size(), 1u);
    const ArquivoVX* erro = ArquivoComVX(d, "/Ordens/Mensagens/");
    ASSERT_EQ(erro != nullptr, comPasta);
    if (erro) {
      EXPECT_EQ(erro->caminho, mensagens + "/Erro ID1 C5_15-12-2026 09.30.00.txt");
      EXPECT_EQ(erro->texto, "Título = Erro 13\r\n\r\nTipo = Crítico\r\n\r\nMensagem = Tipos incompatíveis");
    }
  }
}

}  // namespace
}  // namespace qv::teste
