// The window's shortcut keys act wherever the focus is inside the window,
// as the menu items beside which they are written promise; only a text box
// that is being edited (clicked or tabbed into, or typed into) keeps its
// keys, until Return or leaving it ends the editing.
#include "chart/janela/frm_graphic1.h"

#include "chart/janela/servicos_janela.h"
#include "chart/janela/servico_comandos_janela.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>

namespace qv {

namespace {

constexpr int kModShift = 1, kModCtrl = 2, kModAlt = 4;

// A Windows virtual key code as Qt names the key; 0 for none.
int TeclaQt(int keyCode) {
  if (keyCode >= 112 && keyCode <= 123) return Qt::Key_F1 + (keyCode - 112);
  if (keyCode >= 'A' && keyCode <= 'Z') return Qt::Key_A + (keyCode - 'A');
  if (keyCode >= '0' && keyCode <= '9') return Qt::Key_0 + (keyCode - '0');
  switch (keyCode) {
    case 8: return Qt::Key_Backspace;
    case 45: return Qt::Key_Insert;
    case 46: return Qt::Key_Delete;
    default: return 0;
  }
}

}  // namespace

void frmGraphic1::CriaAtalhos() {
  for (const auto& [keyCode, mods] : comandos_.TeclasDeAtalho()) {
    const int tecla = TeclaQt(keyCode);
    if (!tecla) continue;  // Alt alone: the panes' own key handling sees it
    QKeyCombination k(static_cast<Qt::Key>(tecla));
    Qt::KeyboardModifiers m;
    if (mods & kModShift) m |= Qt::ShiftModifier;
    if (mods & kModCtrl) m |= Qt::ControlModifier;
    if (mods & kModAlt) m |= Qt::AltModifier;
    auto* atalho = new QShortcut(QKeySequence(QKeyCombination(m, k.key())), this);
    atalho->setContext(Qt::WindowShortcut);
    atalho->setAutoRepeat(false);
    const int codigo = keyCode, mascara = mods;
    connect(atalho, &QShortcut::activated, this, [this, codigo, mascara] {
      visao_.teclaFuncao(codigo, (mascara & kModShift) != 0, (mascara & kModAlt) != 0, (mascara & kModCtrl) != 0);
    });
    atalhos_.push_back(atalho);
  }
  for (QComboBox* combo : findChildren<QComboBox*>())
    if (combo->isEditable()) combo->installEventFilter(this);
  for (QLineEdit* caixa : findChildren<QLineEdit*>()) {
    caixa->installEventFilter(this);
    connect(caixa, &QLineEdit::textEdited, this, [this, caixa] { DigitandoEm(caixa); });
    connect(caixa, &QLineEdit::returnPressed, this, [this] { DigitandoEm(nullptr); });
    connect(caixa, &QLineEdit::editingFinished, this, [this] { DigitandoEm(nullptr); });
  }
}

void frmGraphic1::DigitandoEm(QLineEdit* caixa) {
  if (caixaDigitada_ == caixa) return;
  caixaDigitada_ = caixa;
  for (QShortcut* a : atalhos_) a->setEnabled(!caixa);
}

// A text box claims the editing keys (Ctrl+A, Ctrl+Z, Shift+Insert...) for
// itself whenever it has the focus; it keeps them only while it is being
// typed into, so that after Return the window's shortcuts run again.
bool frmGraphic1::FiltraAtalho(QObject* objeto, QEvent* evento) {
  // An editable combo box (the ticker box) answers for its own text box.
  auto* caixa = qobject_cast<QWidget*>(objeto);
  if (!caixa || !(qobject_cast<QLineEdit*>(caixa) || qobject_cast<QComboBox*>(caixa))) return false;
  // Clicking or tabbing into a box starts editing it (Ctrl+A selects its
  // text); the window putting its focus there does not.
  auto edita = [&] {
    auto* combo = qobject_cast<QComboBox*>(caixa);
    DigitandoEm(combo && combo->lineEdit() ? combo->lineEdit() : qobject_cast<QLineEdit*>(caixa));
  };
  if (evento->type() == QEvent::MouseButtonPress) {
    edita();
    return false;
  }
  if (evento->type() == QEvent::FocusIn) {
    const Qt::FocusReason r = static_cast<QFocusEvent*>(evento)->reason();
    if (r == Qt::MouseFocusReason || r == Qt::TabFocusReason || r == Qt::BacktabFocusReason ||
        r == Qt::ShortcutFocusReason)
      edita();
    return false;
  }
  if (evento->type() == QEvent::FocusOut) {
    if (caixaDigitada_ && (caixaDigitada_ == caixa || caixa->isAncestorOf(caixaDigitada_))) DigitandoEm(nullptr);
    return false;
  }
  if (evento->type() == QEvent::KeyPress) {
    // Return ends the editing even where the window's own handler takes
    // the key before the box sees it (the ticker box).
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) DigitandoEm(nullptr);
    return false;
  }
  if (evento->type() != QEvent::ShortcutOverride || caixaDigitada_ || !caixa->hasFocus()) return false;
  const QKeySequence tecla(static_cast<QKeyEvent*>(evento)->keyCombination());
  for (QShortcut* a : atalhos_)
    if (a->key() == tecla) return true;  // left unclaimed: the shortcut runs
  return false;
}

}  // namespace qv
