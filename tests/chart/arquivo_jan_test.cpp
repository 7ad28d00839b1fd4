#include "chart/janela/arquivo_jan.h"
#include "chart/janela/janelas_abertura.h"
#include "app/instancias.h"
#include "common/frm_tela1.h"
#include "janelas_teste.h"
#include "platform/armazem_config.h"
#include "platform/codec_ansi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include "support/graficos_falsos.h"
#include "support/relogio_teste.h"

namespace qv {
namespace {

using teste::PastaTemporaria;

TEST(ArquivoJan, LeItensComoOEscritorOsGrava) {
  const std::vector<ItemConfigJanela> itens = {
      {1, RetanguloTwips{0, 0, 9000, 12000}},
      {3, RetanguloTwips{-150, 12000, 9000, 12000}},
      {4, std::nullopt},
  };
  const std::string texto = TextoConfigJanelas(itens);
  EXPECT_EQ(texto,
            "GrafAbertConfig=1=;=0_0_9000_12000|;|GrafAbertConfig=3=;=-150_12000_9000_12000|;|"
            "GrafAbertConfig=4=;=|;|");
  const ConfigJanelas lido = LeTextoConfigJanelas(texto);
  ASSERT_TRUE(lido.Valida());
  EXPECT_EQ(lido.itens, itens);
}

TEST(ArquivoJan, TextosAceitosERecusados) {
  struct Caso {
    const char* texto;
    std::vector<int> janelas;  // read, in order
    std::optional<size_t> erroEm;
  };
  const Caso casos[] = {
      {"", {}, std::nullopt},
      {"não é configuração", {}, std::nullopt},
      // A truncated last item is ignored.
      {"GrafAbertConfig=2=;=0_0_1_1|;|GrafAbertConfig=5=;=0_0", {2}, std::nullopt},
      // An item without a second "=" is skipped.
      {"lixo|;|GrafAbertConfig=2=;=0_0_1_1|;|", {2}, std::nullopt},
      // A rectangle without "_" is no rectangle, the window stays in the set.
      {"GrafAbertConfig=6=;=abc|;|", {6}, std::nullopt},
      // A window named twice keeps its last item.
      {"GrafAbertConfig=2=;=0_0_1_1|;|GrafAbertConfig=3=;=|;|GrafAbertConfig=2=;=5_5_5_5|;|", {3, 2},
       std::nullopt},
      {"GrafAbertConfig=2=;=0_0_1_1|;|GrafAbertConfig=x=;=0_0_1_1|;|", {}, 30},
      {"GrafAbertConfig=0=;=0_0_1_1|;|", {}, 0},
      {"GrafAbertConfig=100=;=0_0_1_1|;|", {}, 0},
      {"GrafAbertConfig=-2=;=0_0_1_1|;|", {}, 0},
      {"GrafAbertConfig=2/../x=;=0_0_1_1|;|", {}, 0},
      {"GrafAbertConfig=2=0_0_1_1|;|", {}, 0},
      {"GrafAbertConfig=2=;=0_0_1|;|", {}, 0},
      {"GrafAbertConfig=2=;=0_0_1_1_1|;|", {}, 0},
      {"GrafAbertConfig=2=;=0_0_1_9999999999|;|", {}, 0},
      {"GrafAbertConfig=2=;=0_0_1,5_1|;|", {}, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const ConfigJanelas lido = LeTextoConfigJanelas(c.texto);
    std::vector<int> janelas;
    for (const auto& i : lido.itens) janelas.push_back(i.janela);
    EXPECT_EQ(janelas, c.janelas);
    ASSERT_EQ(lido.erro.has_value(), c.erroEm.has_value());
    if (c.erroEm) {
      EXPECT_EQ(lido.erro->posicao, *c.erroEm);
    }
  }
}

class ReabreJanelasTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    DefineProgramaJanelas(teste::ProgramaQueSai());
    GravaBatimento(teste::RelogioDaMaquina(), 1);  // this process stands in for window 1
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* tela = qobject_cast<frmTela1*>(w)) tela->Descarrega();
    DefineProgramaJanelas("");
  }
  static std::string Redim(int n) { return LeConfig("Quorvex", "REDIM", std::to_string(n)); }
  static std::string Inicio(int n) { return LeConfig("Quorvex", "JN_Janela", std::to_string(n)); }
  PastaTemporaria pasta;
  teste::GraficosFalsos graficos;  // this process has no chart window to open over
  const std::string dois =
      "GrafAbertConfig=1=;=0_0_9000_12000|;|GrafAbertConfig=3=;=0_12000_9000_12000|;|";
};

TEST_F(ReabreJanelasTeste, MoveAsQueRodamEAbreAsOutras) {
  GravaBatimento(teste::RelogioDaMaquina(), 2);  // window 2 runs but is not in the set
  GravaConfig("Quorvex", "TempJanLayout", "Janelas", dois + "GrafAbertConfig=4=;=|;|");
  const auto r = ReabreUltimaConfigJanelas(teste::RelogioDaMaquina(), graficos);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->max1ok);
  EXPECT_EQ(Redim(1), "0_0_9000_12000");
  EXPECT_EQ(Redim(2), "");
  EXPECT_EQ(Inicio(2), "");
  EXPECT_EQ(Redim(3), "");
  EXPECT_EQ(Inicio(3), "0_12000_9000_12000") << "started at its rectangle";
  EXPECT_EQ(ListaConfig("Quorvex", "TelaAbre").size(), 1u) << "behind a placeholder";
  EXPECT_EQ(Redim(4) + Inicio(4), "") << "no rectangle: neither moved nor started";

  // Window 3 running now: it is asked to move instead.
  GravaBatimento(teste::RelogioDaMaquina(), 3);
  ApagaConfig("Quorvex", "REDIM");
  ReabreUltimaConfigJanelas(teste::RelogioDaMaquina(), graficos);
  EXPECT_EQ(Redim(3), "0_12000_9000_12000");
}

TEST_F(ReabreJanelasTeste, SoAJanela1MarcaMax1OK) {
  const std::string arquivo = pasta.Arquivo("Janelas 1.jan");
  teste::GravaArquivo(arquivo, TextoParaAnsi("GrafAbertConfig=1=;=15_30_9000_12000|;|"));
  const ReaberturaJanelas r = ReabreArquivoConfigJanelas(teste::RelogioDaMaquina(), graficos, arquivo);
  EXPECT_TRUE(r.max1ok);
  EXPECT_EQ(Redim(1), "15_30_9000_12000");
}

TEST_F(ReabreJanelasTeste, ArquivoMalFormadoOuCanceladoNaoReabreNada) {
  LeConfigJanelas(dois);
  ASSERT_EQ(ListaConfig("Quorvex", "GrafAbertConfig").size(), 2u);
  const std::string arquivo = pasta.Arquivo("ruim.jan");
  teste::GravaArquivo(arquivo, dois + "GrafAbertConfig=3;rm=;=1_2_3_4|;|");
  const ReaberturaJanelas r = ReabreArquivoConfigJanelas(teste::RelogioDaMaquina(), graficos, arquivo);
  EXPECT_FALSE(r.config.Valida());
  EXPECT_TRUE(ListaConfig("Quorvex", "GrafAbertConfig").empty()) << "the earlier set is gone";
  EXPECT_TRUE(ListaConfig("Quorvex", "REDIM").empty());
  EXPECT_TRUE(ListaConfig("Quorvex", "JN_Janela").empty());

  LeConfigJanelas(dois);
  ReabreArquivoConfigJanelas(teste::RelogioDaMaquina(), graficos, "");  // the dialog was cancelled
  EXPECT_TRUE(ListaConfig("Quorvex", "GrafAbertConfig").empty());
  EXPECT_FALSE(ReabreUltimaConfigJanelas(teste::RelogioDaMaquina(), graficos)) << "no last configuration stored";
}

}  // namespace
}  // namespace qv
