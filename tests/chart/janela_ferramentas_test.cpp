// The chart window's button bar and shortcut keys, offscreen: the bar
// built from the support database, a button's click handed to the
// commands, and keys from the focused control reaching the shortcuts with
// their exact modifiers.
#include "chart/janela/frm_graphic1.h"

#include "carga_teste.h"
#include "servicos_falsos.h"
#include "menus/figuras_botoes.h"
#include "chart/janela/ids_comandos_janela.h"
#include "chart/janela/servicos_janela.h"
#include "menus/frm_tbr.h"
#include "menus/tabela_ferramentas.h"
#include "data/con_db.h"
#include "platform/comando_registrado.h"
#include "platform/dialogos_roteiro.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QRadioButton>
#include <QToolBar>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>
#include "support/relogio_teste.h"

namespace qv {
namespace {

using teste::AmbienteCarga;
using teste::GeraHistorico;

// Records what the window hands to the commands: the keys, and the toolbar
// button's command.
class ComandosGravados : public ServicoComandosJanela {
 public:
  void Registra(Registro& r) {
    r.Registra<ServicoComandosJanela>(*this);
    RegistraComandoComTexto(r, std::string(kComandoBotaoFerr),
                            [this](int slot, std::string_view chave) { botoes.emplace_back(slot, chave); });
  }
  void TeclaFuncao(int, int keyCode, bool shift, bool alt, bool ctrl) override {
    teclas.emplace_back(keyCode, shift, alt, ctrl);
  }
  std::string MontaIndiceFuncoes() override { return {}; }
  void ExecutaIdBusca(int, long) override {}
  std::string MenusEstPersInicio(int) override { return {}; }
  std::vector<std::string> BotoesMarcados() override { return marcados; }

  std::vector<std::tuple<int, bool, bool, bool>> teclas;
  std::vector<std::pair<int, std::string>> botoes;
  std::vector<std::string> marcados{"canal"};
};

void Tecla(QWidget* w, int tecla, Qt::KeyboardModifiers mod) {
  QKeyEvent aperta(QEvent::KeyPress, tecla, mod);
  QApplication::sendEvent(w, &aperta);
  QKeyEvent solta(QEvent::KeyRelease, tecla, mod);
  QApplication::sendEvent(w, &solta);
}

class JanelaFerramentas : public testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual().ModoTeste = "Teste";
    comandos_.Registra(servicos_);
    amb_.GravaDias("IBOV", GeraHistorico(7, 400));
    j_ = std::make_unique<frmGraphic1>(5, servicos_.Completo());
    j_->resize(1000, 600);
    j_->show();
    QApplication::processEvents();
  }
  void TearDown() override { j_.reset(); }
  QAction* Botao(const char* chave) {
    for (QAction* a : j_->findChild<QToolBar*>("tbrBotoes")->actions())
      if (a->data().toString() == chave) return a;
    return nullptr;
  }

  DialogosRoteiro dialogos_;
  AmbienteCarga amb_;
  ComandosGravados comandos_;
  teste::ServicosMinimos servicos_{dialogos_};
  std::unique_ptr<frmGraphic1> j_;
};

// The default bar: 73 entries in table order, 37 shown; off-line the news
// button is there but disabled; the channel button shows its menu's mark;
// a click hands the button's key and the window's slot to the commands.
TEST_F(JanelaFerramentas, BarFromTheTableRunsItsButtons) {
  j_->CriaTabelaFerr();
  const auto acoes = j_->findChild<QToolBar*>("tbrBotoes")->actions();
  ASSERT_EQ(acoes.size(), 73);
  EXPECT_EQ(std::count_if(acoes.begin(), acoes.end(), [](QAction* a) { return a->isVisible(); }), 37);
  EXPECT_EQ(acoes[0]->data().toString(), "cart");
  EXPECT_TRUE(acoes[3]->isSeparator());
  EXPECT_FALSE(Botao("sair")->isVisible());
  EXPECT_EQ(Botao("mais")->toolTip(), "Zoom Mais");
  EXPECT_FALSE(Botao("news")->isEnabled());
  EXPECT_TRUE(Botao("ticker")->isEnabled());
  EXPECT_TRUE(Botao("canal")->isChecked());
  EXPECT_FALSE(Botao("gap")->isChecked());

  Botao("mais")->trigger();
  ASSERT_EQ(comandos_.botoes.size(), 1u);
  EXPECT_EQ(comandos_.botoes[0], std::make_pair(5, std::string("mais")));
  // The mark follows the menus, not the click.
  comandos_.marcados = {"gap"};
  Botao("canal")->trigger();
  EXPECT_FALSE(Botao("canal")->isChecked());
  EXPECT_TRUE(Botao("gap")->isChecked());
}

// Keys from the focused control reach the shortcuts as Windows key codes
// with their modifiers: the price pane and a period button alike.
TEST_F(JanelaFerramentas, FocusedKeysReachTheShortcuts) {
  struct Caso {
    int tecla;
    Qt::KeyboardModifiers mod;
    std::tuple<int, bool, bool, bool> esperado;
  };
  const Caso casos[] = {
      {Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier, {120, true, false, true}},
      {Qt::Key_Alt, Qt::AltModifier, {18, false, true, false}},
      {Qt::Key_Backspace, Qt::AltModifier, {8, false, true, false}},
      {Qt::Key_Insert, Qt::ShiftModifier, {45, true, false, false}},
      {Qt::Key_G, Qt::ControlModifier, {71, false, false, true}},
  };
  for (QWidget* alvo : {static_cast<QWidget*>(j_->findChild<QWidget*>("P")), static_cast<QWidget*>(j_->findChild<QRadioButton*>("optPeriodo1"))}) {
    j_->activateWindow();
    alvo->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QWidget* foco = QApplication::focusWidget();
    ASSERT_EQ(foco, alvo);
    for (const Caso& c : casos) {
      comandos_.teclas.clear();
      Tecla(foco, c.tecla, c.mod);
      ASSERT_EQ(comandos_.teclas.size(), 1u) << alvo->objectName().toStdString() << " " << c.tecla;
      EXPECT_EQ(comandos_.teclas[0], c.esperado) << alvo->objectName().toStdString() << " " << c.tecla;
    }
  }
}

QImage Figura(const QIcon& i) {
  return i.pixmap(QSize(kLadoFiguraBotao, kLadoFiguraBotao), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Each button and each row of the customiser shows its row's picture; a
// row naming no picture of the bar (a table edited by hand) still gets a
// button the user can see.
TEST_F(JanelaFerramentas, ButtonsShowTheirRowsPictures) {
  j_->CriaTabelaFerr();
  ASSERT_TRUE(ConSup(j_->Servicos().Servico<ProgramaDoBanco>()));
  ASSERT_TRUE(ConexaoSup().Executa("Update tblTBR Set tImage=99 Where tKey='ticker'"));
  FechaSup();
  j_->CarregaFerr();
  for (const auto& [chave, figura] : {std::pair{"abrir", 1}, {"mais", 4}, {"mme1", 52}, {"didiosc", 62}})
    EXPECT_EQ(Figura(Botao(chave)->icon()), Figura(FiguraBotao(figura))) << chave;
  const QImage semFigura = Figura(Botao("ticker")->icon());
  ASSERT_FALSE(semFigura.isNull());
  EXPECT_NE(semFigura.pixel(10, 10), 0u);

  frmTBR janela(j_->Servicos().Servico<ProgramaDoBanco>(), j_->Servicos().Servico<GraficosDoProcesso>(), j_.get(),
                dialogos_);
  EXPECT_EQ(Figura(janela.lstLinhas->item(0)->icon()), Figura(FiguraBotao(15)));
  EXPECT_TRUE(janela.lstLinhas->item(3)->icon().isNull());  // a separator
}

std::vector<BotaoFerr> Tabela() {
  std::vector<BotaoFerr> r;
  teste::BancoMinimo programa;
  if (ConSup(programa)) r = LeTabelaFerr(ConexaoSup());
  FechaSup();
  return r;
}

// The customiser writes each change at once: a row unmarked is hidden, a
// row moved swaps with its neighbour, the last row refuses to go down with
// a warning; the reload of the default bar undoes it all after "Sim".
TEST_F(JanelaFerramentas, CustomiserWritesEachChangeAtOnce) {
  j_->CriaTabelaFerr();
  {
    frmTBR janela(j_->Servicos().Servico<ProgramaDoBanco>(), j_->Servicos().Servico<GraficosDoProcesso>(), j_.get(),
                dialogos_);
    ASSERT_EQ(janela.lstLinhas->count(), 73);
    EXPECT_EQ(janela.lstLinhas->item(3)->text(), "separador ---- separador ---- separador");
    janela.lstLinhas->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(Tabela()[0].ativo);
    janela.lstLinhas->setCurrentRow(2);
    janela.Move(1);
    EXPECT_EQ(Tabela()[3].chave, "aplic");
    EXPECT_EQ(janela.lstLinhas->currentRow(), 3);
    EXPECT_EQ(janela.lstLinhas->item(3)->text(), "Aplicar Black-Scholes (Opções)");
    janela.lstLinhas->setCurrentRow(72);
    janela.Move(1);
    ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
    EXPECT_EQ(dialogos_.Mostrados()[0].texto, "Não é possível descer mais um nível, este é o último.");
    EXPECT_EQ(Tabela().back().chave, "sair");
  }
  j_->CarregaFerr();
  EXPECT_FALSE(j_->findChild<QToolBar*>("tbrBotoes")->actions()[0]->isVisible());

  dialogos_.RespondeMensagem(RespostaMsg::Nao);
  j_->mnuBarra2_Click();
  EXPECT_FALSE(Tabela()[0].ativo);
  dialogos_.RespondeMensagem(RespostaMsg::Sim);
  j_->mnuBarra2_Click();
  EXPECT_TRUE(Tabela()[0].ativo);
  EXPECT_EQ(Tabela()[2].chave, "aplic");
  EXPECT_TRUE(j_->findChild<QToolBar*>("tbrBotoes")->actions()[0]->isVisible());
}

// What a bar shows of each of its buttons, read from the bar's actions and
// buttons.
struct VistaBotao {
  QString chave, dica, nome, nomeBotao;
  bool separador, visivel, ativo, marcado;
  QImage figura;
  bool operator==(const VistaBotao&) const = default;
};

std::vector<VistaBotao> VistaDaBarra(QToolBar* barra) {
  std::vector<VistaBotao> r;
  for (QAction* a : barra->actions()) {
    QWidget* w = barra->widgetForAction(a);
    r.push_back({a->data().toString(), a->toolTip(), a->objectName(), w ? w->objectName() : QString(),
                 a->isSeparator(), a->isVisible(), a->isEnabled(), a->isChecked(),
                 a->isSeparator() ? QImage() : Figura(a->icon())});
  }
  return r;
}

// A bar made ahead on controls not yet started is kept by the start's load
// when the table still holds the same bar, and made again from the table
// when the table changed in between; either way the bar is the one a window
// makes from the table at its start.
TEST_F(JanelaFerramentas, BarraFeitaAntesEIgualAFeitaNaPartida) {
  struct Caso {
    const char* nome;
    const char* mudanca;  // run on the table between the bar made ahead and the load
    bool mantida;
  };
  for (const Caso& c : {Caso{"unchanged", nullptr, true},
                        Caso{"a row hidden", "Update tblTBR Set tAtivo=0 Where tKey='cart'", false},
                        Caso{"a tooltip", "Update tblTBR Set tTipText='Outra' Where tKey='mais'", false},
                        Caso{"a picture missing", "Update tblTBR Set tImage=99 Where tKey='ticker'", false}}) {
    SCOPED_TRACE(c.nome);
    ASSERT_TRUE(ConSup(j_->Servicos().Servico<ProgramaDoBanco>()));
    ConexaoSup().ExecutaIgnorandoErro("DROP TABLE tblTBR");
    FechaSup();
    j_->CriaTabelaFerr();
    frmGraphic1 adiantada(frmGraphic1::SoControles{}, 5, servicos_.Completo());
    while (adiantada.PreparaControles()) {
    }
    adiantada.PreparaBarraDeBotoes();
    auto* barra = adiantada.findChild<QToolBar*>("tbrBotoes");
    const QList<QAction*> feitas = barra->actions();
    ASSERT_EQ(feitas.size(), 73);
    if (c.mudanca) {
      ASSERT_TRUE(ConSup(j_->Servicos().Servico<ProgramaDoBanco>()));
      ASSERT_TRUE(ConexaoSup().Executa(c.mudanca));
      FechaSup();
    }
    adiantada.CarregaFerr();
    EXPECT_EQ(barra->actions() == feitas, c.mantida);
    j_->CarregaFerr();
    EXPECT_TRUE(VistaDaBarra(barra) == VistaDaBarra(j_->findChild<QToolBar*>("tbrBotoes")));
    EXPECT_FALSE(Botao("news")->isEnabled());
  }
}

// With no bar in the support database yet, nothing is made ahead and the
// table is not created: its creation stays with the start.
TEST_F(JanelaFerramentas, SemTabelaNadaEFeitoAntes) {
  ProgramaDoBanco& programa = j_->Servicos().Servico<ProgramaDoBanco>();
  auto temTabela = [&programa] {
    EXPECT_TRUE(ConSup(programa));
    const Resultado r = ConexaoSup().Consulta("Select name From sqlite_master Where name='tblTBR'");
    FechaSup();
    return r.ok && !r.Vazio();
  };
  ASSERT_TRUE(ConSup(programa));
  ConexaoSup().ExecutaIgnorandoErro("DROP TABLE tblTBR");
  FechaSup();
  frmGraphic1 adiantada(frmGraphic1::SoControles{}, 5, servicos_.Completo());
  while (adiantada.PreparaControles()) {
  }
  adiantada.PreparaBarraDeBotoes();
  EXPECT_TRUE(adiantada.findChild<QToolBar*>("tbrBotoes")->actions().isEmpty());
  EXPECT_FALSE(temTabela());
  adiantada.CriaTabelaFerr();
  EXPECT_EQ(adiantada.findChild<QToolBar*>("tbrBotoes")->actions().size(), 73);
}

}  // namespace
}  // namespace qv
