#include "app/backup_geral.h"
#include "menus/comandos_ligados.h"
#include "menus/comandos_telas.h"
#include "menus/despacho_menus.h"
#include "menus/frm_menus.h"
#include "menus/opcoes_menu.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "platform/dialogos_roteiro.h"
#include "support/pasta_temporaria.h"
#include "janela1_menus.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv {
namespace {

// Every switch's stored texts: switched on from the default-off state and
// off from the default-on state, and what the stored text reads back as.
TEST(OpcoesMenu, EverySwitchStoresItsOwnTextsOnAndOff) {
  struct Caso {
    const char* item;
    int indice;
    const char* chave;  // window 2
    const char* ligado;
    const char* desligado;
    bool padrao;
  };
  const Caso casos[] = {
      {"mnuFundoPreto", -1, "CorFundo2-1", "True", "False", true},
      {"mnuFundoVerdeVermelho", -1, "CorFundoIndicador2-1", "True", "False", true},
      {"mnuLVertIntra", -1, "FundoIntraVert", "", "1", true},
      {"mnuSemAfter", -1, "SemAfterB", "", "off", true},
      {"mnuLoteBovespa", -1, "LoteBovespa", "", "1", true},
      {"mnuUsaTemp", -1, "Temp", "", "NO", true},
      {"mnuAbreSugest", -1, "AbreSugest2", "", "1", true},
      {"mnuUltLayout", -1, "mnuUltLayout", "on", "", false},
      {"mnuVincular", 0, "mnuVincular(0)", "on", "", false},
      {"mnuVincular", 1, "mnuVincular(1)", "on", "", false},
      {"mnuDireitaEsquerda", -1, "DireitaEsquerda", "off", "", false},
      {"mnuILenta", -1, "ILenta", "ok", "", false},
      {"mnuNetAntiga", -1, "NetAntiga5", "OK", "", false},
      // The chart window's preferences.
      {"mnuAtFech", -1, "AtFech", "1", "", false},
      {"mnuComprVend", -1, "ComprVend", "True", "False", false},
      {"mnuCorSombra", -1, "CorSombra", "True", "False", true},
      {"mnuCorVolume", -1, "CorVolume", "1", "", false},
      {"mnuCotad", -1, "Cotad", "", "off", true},
      {"mnuJanelasConfig", -1, "JanelasConfig", "on", "", false},
      {"mnuDolarUlt", -1, "DolarUlt", "True", "False", false},
      {"mnuFundoIntra", -1, "FundoIntra", "True", "False", true},
      {"mnuFundoLO", -1, "CorFundoLO-2", "True", "False", true},
      {"mnuCoresMFN", 3, "NotNavWeb3", "on", "", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    const OpcaoMenu* o = OpcaoDoItem(c.item, c.indice);
    ASSERT_TRUE(o);
    EXPECT_EQ(ChaveOpcao(*o, 2), c.chave);
    EXPECT_EQ(o->padrao, c.padrao);
    EXPECT_EQ(LigadaPeloValor(*o, ""), c.padrao);
    // From the default state, one click gives the other state and its text.
    const std::string padraoGuardado = "";
    const TrocaOpcao t = TrocaDeOpcao(*o, c.padrao, padraoGuardado);
    EXPECT_EQ(t.marca, !c.padrao);
    EXPECT_EQ(t.grava, c.padrao ? c.desligado : c.ligado);
    EXPECT_EQ(LigadaPeloValor(*o, t.grava), !c.padrao);
    // And a second click back.
    const TrocaOpcao volta = TrocaDeOpcao(*o, t.marca, t.grava);
    EXPECT_EQ(volta.marca, c.padrao);
    EXPECT_EQ(LigadaPeloValor(*o, volta.grava), c.padrao);
  }
}

// A stored-value switch follows the store, not a stale check mark.
TEST(OpcoesMenu, StoredValueSwitchFlipsWhatIsStored) {
  const OpcaoMenu& o = *OpcaoDoItem("mnuNetAntiga");
  const TrocaOpcao t = TrocaDeOpcao(o, /*marcado, stale*/ false, "OK");
  EXPECT_EQ(t.grava, "");
  EXPECT_FALSE(t.marca);
}

class ComandosMenus : public ::testing::Test {
 protected:
  teste::PastaTemporaria pasta_;
  DialogosRoteiro dialogos_;
  teste::Janela1DosMenus janela1_{dialogos_};
  // The program's commands first: a test's own handler replaces one, and
  // all go when the test ends.
  teste::ComandosLigados comandos_{janela1_.Servicos()};
};

TEST_F(ComandosMenus, ASwitchClickedStoresItsTextAndMovesItsMark) {
  ClicaMenu("mnuDireitaEsquerda");
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "DireitaEsquerda"), "off");
  EXPECT_TRUE(Marcado("mnuDireitaEsquerda"));
  ClicaMenu("mnuDireitaEsquerda");
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "DireitaEsquerda"), "");
  EXPECT_FALSE(Marcado("mnuDireitaEsquerda"));

  ClicaMenu("mnuLoteBovespa");
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "LoteBovespa"), "1");
  EXPECT_FALSE(Marcado("mnuLoteBovespa"));
  ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos_.Mostrados()[0].texto, "Alteração efetuada com sucesso.");
}

// The hidden backup item: the Arquivos folder goes into its archive, and the
// user hears how it went.
TEST_F(ComandosMenus, BackupGeralDizComoFoi) {
  std::filesystem::create_directories(CaminhoPrograma("Arquivos/Layout"));
  teste::GravaArquivo(CaminhoPrograma("Arquivos/Layout/a.lay"), "layout");
  ClicaMenu("mnuBUPGeral");
  ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos_.Mostrados()[0].texto, "Sucesso !");
  EXPECT_TRUE(std::filesystem::exists(ArquivoBackupGeral()));
  // An archive that is not a zip is not written over.
  teste::GravaArquivo(ArquivoBackupGeral(), "não é zip");
  ClicaMenu("mnuBUPGeral");
  ASSERT_EQ(dialogos_.Mostrados().size(), 2u);
  EXPECT_EQ(dialogos_.Mostrados()[1].texto, "Erro !");
  EXPECT_EQ(teste::LeArquivo(ArquivoBackupGeral()), "não é zip");
}

TEST_F(ComandosMenus, MonitorItemsFollowTheDetectedMonitors) {
  MontaMenuMonitores(3);
  EXPECT_EQ(LegendaCanonica("mnu4Grafmon", 0), "Abrir 4 gráficos em cada monitor");
  for (const char* a : {"mnu2GrafHmon", "mnu2GrafVmon", "mnu4Grafmon", "mnu6Grafmon"}) {
    EXPECT_EQ(IndicesDe(a), (std::vector<int>{0, 1, 2, 3})) << a;
    EXPECT_EQ(LegendaCanonica(a, 2), "Abrir gráficos no Monitor 2");
  }
  EXPECT_EQ(IndicesDe("mnuGrafEstend"), (std::vector<int>{0, 1, 2}));
  // Fewer monitors later: the items stay.
  MontaMenuMonitores(1);
  EXPECT_EQ(LegendaCanonica("mnu6Grafmon", 0), "Abrir / Posicionar");
  EXPECT_EQ(LegendaCanonica("mnu6Grafmon", 3), "Abrir gráficos no Monitor 3");
  EXPECT_EQ(LegendaCanonica("mnuGrafEstend", 1), "Abrir o máximo de gráficos possível neste monitor");
}

}  // namespace
}  // namespace qv
