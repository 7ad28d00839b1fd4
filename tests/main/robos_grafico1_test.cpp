// Chart window 1 of the program as its composition root builds it, seen
// from the signal-robot manager: the menu command that opens the manager
// while the strategy screen holds the chart, what switching the robots on
// leaves on the chart and its menus, and what closing the manager gives
// back.
#include "main/raiz_borvel.h"
#include "menus_guardados.h"
#include "support/janela_do_registro.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/janelas_grafico.h"
#include "chart/carga_teste.h"
#include "chart/janela/frm_graphic1.h"
#include "chart/pintura/definicao_estrategia.h"
#include "common/servico_acoes.h"
#include "common/sessao.h"
#include "menus/frm_menus.h"
#include "platform/dialogos_roteiro.h"
#include "platform/itens_menu.h"
#include "robos/entradas_robos.h"
#include "support/espera_eventos.h"
#include "support/relogio_teste.h"

namespace qv {
namespace {

using teste::AguardaEventos;

QWidget* Gerente() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmVX" && w->isVisible()) return w;
  return nullptr;
}

class RobosNoGrafico1 : public testing::Test {
 protected:
  void SetUp() override {
    amb_.GravaDias("IBOV", teste::GeraHistorico(7, 400));
    SessaoAtual().ModoTeste = "Teste";
    SessaoAtual().NumJanela = 1;
    raiz_ = MontaRaizBorvel(&dialogos_);
    raiz_->Janelas().CriaJanela1();
    j_ = teste::JanelaDoRegistro(raiz_->Servicos(), 1);
    ASSERT_TRUE(j_);
    ASSERT_TRUE(AguardaEventos([this] { return j_->Coordenacao() && j_->Coordenacao()->Inicio().InicioConcluido; }));
  }
  void TearDown() override {
    if (QPointer<QWidget> g = Gerente()) {
      dialogos_.RespondeMensagem(RespostaMsg::Sim);
      g->close();
      AguardaEventos([&] { return g.isNull(); }, 2000);
    }
    delete teste::JanelaDoRegistro(raiz_->Servicos(), 1);
    raiz_->Servicos().Servico<ServicoAcoes>().ExecutaAteTerminar(teste::RelogioDaMaquina(), 5000);
    raiz_.reset();
    SessaoAtual() = Sessao{};
  }
  void EscolheGerente() { Menus().Item("mnuVX", 1)->trigger(); }

  teste::MenusGuardados guardados_;
  DialogosRoteiro dialogos_;
  teste::AmbienteCarga amb_;
  std::unique_ptr<RaizBorvel> raiz_;
  frmGraphic1* j_ = nullptr;
};

TEST_F(RobosNoGrafico1, MenuTravadoPelaEstrategiaNaoAbreOGerente) {
  // A strategy run holds the chart's header, its ticker box among them.
  j_->TravaCabecalho(true);
  EscolheGerente();
  ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos_.Mostrados()[0].texto, "Menu travado pela tela de Estratégias (tecla F12).");
  EXPECT_EQ(dialogos_.Mostrados()[0].titulo, "Advertência");
  EXPECT_EQ(dialogos_.Mostrados()[0].icone, IconeMsg::Exclamacao);
  QApplication::processEvents();
  EXPECT_EQ(Gerente(), nullptr);
  // The run over, the same command shows the manager and says nothing.
  j_->TravaCabecalho(false);
  EscolheGerente();
  ASSERT_TRUE(AguardaEventos([] { return Gerente() != nullptr; }));
  EXPECT_EQ(dialogos_.Mostrados().size(), 1u);
}

TEST_F(RobosNoGrafico1, LigarOsRobosApagaAsTagsDoDidiEDesligaOGrafico) {
  ItensMenu& itens = raiz_->Servicos().Servico<ItensMenu>();
  itens.DefineTag("mnuDidi", 0, "3");
  itens.DefineTag("mnuDidi", 1, "2");
  itens.DefineTag("mnuBBand", kSemIndice, "1");
  DefinicaoEstrategia d = j_->LeEstrategia();
  d.RbtOK = true;
  d.Strat = true;
  j_->DefineEstrategia(d);
  j_->Estado().visao.Linka = true;
  raiz_->Servicos().Servico<Grafico1VX>().PreparaParaRobos();
  EXPECT_EQ(itens.Tag("mnuDidi", 0), "");
  EXPECT_EQ(itens.Tag("mnuDidi", 1), "");
  EXPECT_EQ(itens.Tag("mnuBBand", kSemIndice), "1");  // only the Didi Index entries
  EXPECT_FALSE(j_->LeEstrategia().RbtOK);
  EXPECT_FALSE(j_->LeEstrategia().Strat);
  EXPECT_FALSE(j_->Estado().visao.Linka);
  EXPECT_TRUE(j_->TickerHabilitado());
}

TEST_F(RobosNoGrafico1, FecharOGerenteDevolveOGraficoSemRoboEstrategiaNemLink) {
  EscolheGerente();
  QPointer<QWidget> g = Gerente();
  ASSERT_TRUE(g);
  // Meanwhile the user turned the chart's robot, strategy and link on.
  DefinicaoEstrategia d = j_->LeEstrategia();
  d.RbtOK = true;
  d.Strat = true;
  j_->DefineEstrategia(d);
  j_->Estado().visao.Linka = true;
  j_->TravaCabecalho(true);
  dialogos_.RespondeMensagem(RespostaMsg::Sim);
  g->close();
  ASSERT_TRUE(AguardaEventos([&] { return g.isNull(); }));
  EXPECT_FALSE(j_->LeEstrategia().RbtOK);
  EXPECT_FALSE(j_->LeEstrategia().Strat);
  EXPECT_FALSE(j_->Estado().visao.Linka);
  EXPECT_TRUE(j_->TickerHabilitado());
  EXPECT_TRUE(j_->isVisible());
}

}  // namespace
}  // namespace qv
