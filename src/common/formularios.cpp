/*
 * Stateless helpers over Qt widgets: one searches the application's live top-level windows, the
 * others size or place a widget through its public geometry.
 */
#include "common/formularios.h"

#include "platform/texto_qt.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QWidget>

namespace qv {
bool FormCarregado(std::string_view nome) {
  // Windows Qt makes for itself carry no name.
  if (nome.empty() || !qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
  const QString procurado = Q(nome).toLower();
  for (const QWidget* janela : QApplication::topLevelWidgets()) {
    if (janela->objectName().toLower() == procurado) return true;
  }
  return false;
}

bool AjustaLarguraCombo(QComboBox* combo, int largura) {
  if (!combo || largura < 0 || !combo->view()) return false;
  combo->view()->setMinimumWidth(largura);
  return combo->view()->minimumWidth() == largura;
}

void CentraSobre(QWidget& janela, const QWidget* dono) {
  janela.adjustSize();
  if (!dono) return;
  const QRect g = dono->frameGeometry();
  // The window's size is read after adjustSize, so the halves fit the final layout. An owner at
  // left 100 and 800 wide gives a 300 wide window 100 + 400 - 150 = 350.
  janela.move(g.left() + g.width() / 2 - janela.width() / 2, g.top() + g.height() / 2 - janela.height() / 2);
}

}  // namespace qv
