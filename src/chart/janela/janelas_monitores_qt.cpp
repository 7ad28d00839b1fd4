/*
 * Converts a pixel height into a row count for the combo's list.
 */
#include "chart/janela/janelas_monitores_qt.h"

#include <QAbstractItemView>

#include <algorithm>

namespace qv {

bool ChangeHeight(QComboBox* oCombo, int alturaPixels) {
  if (!oCombo) return false;
  int linha = oCombo->view() ? oCombo->view()->sizeHintForRow(0) : -1;
  // An empty list gives no usable row hint, so the font height stands in and keeps the divisor
  // above zero.
  if (linha <= 0) linha = oCombo->fontMetrics().height() + 2;
  const int caixa = oCombo->sizeHint().height();
  oCombo->setMaxVisibleItems(std::max(1, (alturaPixels - caixa) / linha));
  return true;
}

}  // namespace qv
