/*
 * Covers the studies that a layout carries inside it, from reading their names to writing them as
 * files. The layout reader refuses a layout whose study name could not serve as a plain file name.
 * The extraction step then compares each copy with the file in the layout folder and asks the user
 * before creating or replacing it, returning how many it wrote. The dialogs are scripted, so an
 * answer has to be set before the call that asks.
 */
#include "layout/conteudo_layout.h"
#include "layout/estudos_embutidos.h"

#include "common/base64.h"
#include "common/embaralha.h"
#include "platform/caminhos.h"
#include "platform/dialogos_roteiro.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv {
namespace {

const std::string A0 = "\xC2\xA0";

// Holds the two colour keys the reader requires and one study under number 1, so the study's name
// is the only thing that can cause a refusal.
std::string ComEstudo(std::string_view versao, std::string_view nome) {
  std::string corpo = A0 + "cboAlta.ListIndex=1" + A0 + "cboBaixa.ListIndex=1" + A0;
  corpo += "Estudo_Pers_Nome_1=" + std::string(nome) + A0 + "Estudo_Pers_1=QUJD" + A0;
  return Embaralha(versao) + A0 + CodificaBase64(corpo);
}

TEST(EstudosEmbutidos, NomesHostisRecusamOLayout) {
  // The name becomes part of a path, as in "Arquivos/Layout/Novo.esp". Separators, a colon, dots
  // at the start or in pairs, a control character and an overlong name are each tried alone or
  // together.
  const char* hostis[] = {"../../.bashrc", "a/b", "..", ".oculto", "x\\y", "c:x", "nome\x01", "a..b",
                          "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijX"};
  for (const char* nome : hostis) {
    SCOPED_TRACE(nome);
    const LeituraConteudo r = LeConteudoLayout(ComEstudo("V3.3.00", nome));
    EXPECT_FALSE(r.conteudo);
    EXPECT_EQ(r.recusa, (RecusaLayout{MotivoRecusa::ValorInvalido, "Estudo_Pers_Nome_1="}));
  }
  // Spaces, brackets and accented letters are still allowed.
  const auto bom = LeConteudoLayout(ComEstudo("V3.1.00", "Meu Estudo (2) ç"));
  ASSERT_TRUE(bom.conteudo);
  EXPECT_EQ(bom.conteudo->embutidos, (std::vector<EstudoEmbutido>{{"Meu Estudo (2) ç", "QUJD"}}));
  // Versions before the embedded studies read none of them.
  const auto antigo = LeConteudoLayout(ComEstudo("V3.0.00", "../x"));
  ASSERT_TRUE(antigo.conteudo);
  EXPECT_TRUE(antigo.conteudo->embutidos.empty());
}

TEST(EstudosEmbutidos, GravadosSoComOSimDoUsuario) {
  teste::PastaTemporaria pasta;
  std::filesystem::create_directories(CaminhoPrograma("Arquivos/Layout"));
  const std::string arquivo = CaminhoPrograma("Arquivos/Layout/Novo.esp");
  DialogosRoteiro roteiro;

  // Not installed here: asked; No writes nothing, Yes writes it.
  roteiro.RespondeMensagem(RespostaMsg::Nao);
  EXPECT_EQ(ExtraiEstudosPers({{"Novo", "QUJD"}, {"Vazio", ""}}, roteiro), 0);
  EXPECT_FALSE(std::filesystem::exists(arquivo));
  ASSERT_EQ(roteiro.Mostrados().size(), 1u) << "an empty copy is never written nor asked about";
  EXPECT_EQ(roteiro.Mostrados()[0].titulo, "Estudo Personalizado");
  roteiro.RespondeMensagem(RespostaMsg::Sim);
  EXPECT_EQ(ExtraiEstudosPers({{"Novo", "QUJD"}}, roteiro), 1);
  EXPECT_EQ(teste::LeArquivo(arquivo), "QUJD");

  // The same text: nothing asked. Another text: the overwrite question.
  roteiro.Limpa();
  EXPECT_EQ(ExtraiEstudosPers({{"Novo", "QUJD"}}, roteiro), 0);
  EXPECT_TRUE(roteiro.Mostrados().empty());
  roteiro.RespondeMensagem(RespostaMsg::Nao);
  EXPECT_EQ(ExtraiEstudosPers({{"Novo", "REVG"}}, roteiro), 0);
  EXPECT_EQ(teste::LeArquivo(arquivo), "QUJD");
  EXPECT_EQ(roteiro.Mostrados()[0].titulo, "Sobrescrever Estudo Personalizado");
  EXPECT_NE(roteiro.Mostrados()[0].texto.find("\"Novo\"\r\ndiferente da atual."), std::string::npos);
  roteiro.RespondeMensagem(RespostaMsg::Sim);
  EXPECT_EQ(ExtraiEstudosPers({{"Novo", "REVG"}}, roteiro), 1);
  EXPECT_EQ(teste::LeArquivo(arquivo), "REVG");
  EXPECT_FALSE(roteiro.HouveInesperado());

  // Written as they stand in the folder.
  EXPECT_EQ(EmbuteEstudos({"Novo", "Ausente"}),
            (ItensLayout{{"Estudo_Pers_Nome_1=", "Novo"}, {"Estudo_Pers_1=", "REVG"}, {"Estudo_Pers_Nome_2=", "Ausente"},
                         {"Estudo_Pers_2=", ""}}));
}

}  // namespace
}  // namespace qv
