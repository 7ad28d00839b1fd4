// The chart window tells the folders above it when the user's request
// brings it another symbol: before the load, and once the load brought it.
#include "chart/janela/parte_janela.h"

#include "carga_teste.h"
#include "servicos_falsos.h"
#include "chart/janela/frm_graphic1.h"
#include "strategy/definicao_janela.h"
#include "platform/dialogos_roteiro.h"
#include "strategy/liga_strategy.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// What the window told, in order, with the symbol it showed then.
class TrocaSimboloRegistrada : public ParteJanela {
 public:
  // Keeps a reference to the test's list, which must outlive the part. It also lets the const
  // notices below add to the list.
  explicit TrocaSimboloRegistrada(std::vector<std::string>& avisos) : avisos_(avisos) {}
  void AntesDaTroca(JanelaDaParte& j) const override { avisos_.push_back("antes " + Simbolo(j)); }
  void SimboloTrocado(JanelaDaParte& j) const override { avisos_.push_back("trocado " + Simbolo(j)); }

 private:
  // Reads the symbol at the moment of the notice, which is what tells the old one from the new.
  // The cast is to a reference, so commands that are not a frmGraphic1 throw instead of giving
  // null.
  static std::string Simbolo(JanelaDaParte& j) { return dynamic_cast<frmGraphic1&>(j.comandos).TagTicker; }
  std::vector<std::string>& avisos_;
};

// Sends press and release straight to the widget; sendEvent returns after they are handled, so
// events on the stack are enough. An edit line inserts the event's text, not its key code, hence
// the separate texto.
void TrocaSimboloTecla(QWidget* w, int tecla, const QString& texto = {}, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QKeyEvent aperta(QEvent::KeyPress, tecla, mod, texto);
  QApplication::sendEvent(w, &aperta);
  QKeyEvent solta(QEvent::KeyRelease, tecla, mod, texto);
  QApplication::sendEvent(w, &solta);
}

// All cases type into the same window, and each starts from the symbol the one before left: the
// last expects "antes PETR4" because the refused xyz9 kept PETR4. Their order therefore matters. A
// refused load shows as a first notice without the second.
TEST(TrocaSimbolo, AvisosAntesEDepoisDaCargaDeOutroSimbolo) {
  SessaoAtual().ModoTeste = "Teste";
  DialogosRoteiro dialogos;
  teste::AmbienteCarga amb;
  amb.GravaDias("IBOV", teste::GeraHistorico(7, 300));
  amb.GravaDias("PETR4", teste::GeraHistorico(8, 200));
  amb.GravaPapel("PETR4", "PETROBRAS PN");
  std::vector<std::string> avisos;
  teste::ServicosMinimos servicos{dialogos};
  servicos.CriaExtensao<ParteJanela, TrocaSimboloRegistrada>("teste", 0, avisos);
  auto j = std::make_unique<frmGraphic1>(5, servicos.Completo());
  j->resize(1000, 600);
  j->show();
  QApplication::processEvents();
  ASSERT_EQ(j->TagTicker, "IBOV");
  EXPECT_TRUE(avisos.empty()) << "the first load is no change";

  struct Caso {
    const char* digitado;
    const char* simbolo;  // shown afterwards
    std::vector<std::string> avisos;
  } casos[] = {
      {"petr4", "PETR4", {"antes IBOV", "trocado PETR4"}},
      {"PETR4", "PETR4", {}},                      // the symbol shown again
      {"s", "PETR4", {}},                          // a period letter: the same symbol
      {"xyz9", "PETR4", {"antes PETR4"}},          // refused: no quotes, the chart stays
      {"ibov", "IBOV", {"antes PETR4", "trocado IBOV"}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.digitado);
    avisos.clear();
    QLineEdit* caixa = j->findChild<QComboBox*>("txtTicker")->lineEdit();
    j->activateWindow();
    caixa->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // Keys go to the widget that really has the focus, as a user's would, and not to the edit line
    // by assumption.
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    // Selects the text already there, so that what is typed replaces it instead of being added to
    // it.
    TrocaSimboloTecla(foco, Qt::Key_A, {}, Qt::ControlModifier);
    // Qt's key codes for letters are those of the capitals, so p is sent as Key_P with the text
    // "p"; digits are unchanged. The text stays in lower case, which leaves the change of petr4 to
    // PETR4 to the window.
    for (QChar c : QString(k.digitado)) TrocaSimboloTecla(foco, c.toUpper().unicode(), QString(c));
    TrocaSimboloTecla(foco, Qt::Key_Return, "\r");
    EXPECT_EQ(j->TagTicker, k.simbolo);
    EXPECT_EQ(avisos, k.avisos);
  }
  // The window goes while its services and the list of notices still exist, and before the session
  // is reset.
  j.reset();
  SessaoAtual() = Sessao{};
}


// With the strategy folder's registration: another symbol switches the
// robot off before its load (a refused load leaves the strategy, never the
// robot) and clears the strategy once it came.
TEST(TrocaSimbolo, EstrategiaLimpaERoboDesligado) {
  SessaoAtual().ModoTeste = "Teste";
  DialogosRoteiro dialogos;
  teste::AmbienteCarga amb;
  amb.GravaDias("IBOV", teste::GeraHistorico(7, 300));
  amb.GravaDias("PETR4", teste::GeraHistorico(8, 200));
  teste::ServicosMinimos servicos{dialogos};
  LigaStrategy(servicos);
  auto j = std::make_unique<frmGraphic1>(5, servicos.Completo());
  j->resize(1000, 600);
  j->show();
  QApplication::processEvents();
  // Reads the whole definition, turns on only the strategy and the robot and applies it again, so
  // the other settings stay as they were.
  auto liga = [&] {
    DefinicaoEstrategia d = DefinicaoDaJanela(j->Pintura());
    d.Strat = d.RbtOK = true;
    AplicaDefinicaoNaJanela(d, j->Pintura());
  };
  auto digita = [&](const QString& texto) {
    QLineEdit* caixa = j->findChild<QComboBox*>("txtTicker")->lineEdit();
    j->activateWindow();
    caixa->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QWidget* foco = QApplication::focusWidget();
    TrocaSimboloTecla(foco, Qt::Key_A, {}, Qt::ControlModifier);
    for (QChar c : texto) TrocaSimboloTecla(foco, c.toUpper().unicode(), QString(c));
    TrocaSimboloTecla(foco, Qt::Key_Return, "\r");
  };
  liga();
  digita("xyz9");
  EXPECT_EQ(j->TagTicker, "IBOV");
  EXPECT_FALSE(DefinicaoDaJanela(j->Pintura()).RbtOK);
  EXPECT_TRUE(DefinicaoDaJanela(j->Pintura()).Strat);
  // The refused xyz9 switched the robot off, so it is turned on again; otherwise the next check
  // could not show that a period letter keeps it.
  liga();
  digita("s");
  EXPECT_TRUE(DefinicaoDaJanela(j->Pintura()).RbtOK) << "a period of the same symbol keeps the robot";
  // Strategy and robot are both still on here, since "s" left them alone, so the two checks below
  // show what this change of symbol did.
  digita("petr4");
  EXPECT_EQ(j->TagTicker, "PETR4");
  EXPECT_FALSE(DefinicaoDaJanela(j->Pintura()).RbtOK);
  EXPECT_FALSE(DefinicaoDaJanela(j->Pintura()).Strat);
  j.reset();
  SessaoAtual() = Sessao{};
}

}  // namespace
}  // namespace qv
