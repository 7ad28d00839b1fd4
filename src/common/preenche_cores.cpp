#include "common/preenche_cores.h"

#include "common/formularios.h"
#include "common/paleta_cores.h"
#include "platform/texto_qt.h"

#include <QColor>
#include <QComboBox>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace qv {
namespace {

QIcon Amostra(const CorPaleta& cor) {
  QPixmap quadro(16, 16);
  quadro.fill(QColor(cor.Vermelho, cor.Verde, cor.Azul));
  QPainter pintor(&quadro);
  pintor.setPen(QColor(64, 64, 64));
  pintor.drawRect(0, 0, 15, 15);
  return QIcon(quadro);
}

}  // namespace

void PreencheCores(QComboBox* picker) {
  if (!picker) return;
  AjustaLarguraCombo(picker, 150);
  int indice = 0;
  for (const auto& cor : PaletaCores()) {
    const QString nome = Q(cor.Nome);
    picker->insertItem(indice, Amostra(cor), nome, nome);
    picker->setItemData(indice, static_cast<qulonglong>(cor.Valor), Qt::UserRole + 1);
    ++indice;
  }
}

}  // namespace qv
