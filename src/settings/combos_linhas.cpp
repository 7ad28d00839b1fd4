#include "settings/combos_linhas.h"

#include "common/formularios.h"
#include "customstudy/editor/figuras_editor.h"

#include <QComboBox>

namespace qv {

void CarregaEstilo(QComboBox* cbo) {
  AjustaLarguraCombo(cbo, 102);
  cbo->setIconSize(QSize(kLarguraFiguraLinha, kAlturaFiguraLinha));
  for (int n = 0; n <= 4; ++n) cbo->addItem(FiguraEstiloLinha(n), QString(), QString("A%1").arg(n));
  cbo->setCurrentIndex(0);
}

void CarregaEspessura(QComboBox* cbo) {
  AjustaLarguraCombo(cbo, 102);
  cbo->setIconSize(QSize(kLarguraFiguraLinha, kAlturaFiguraLinha));
  for (int n = 1; n <= 4; ++n) cbo->addItem(FiguraEspessuraLinha(n), QString(), QString("A%1").arg(n));
  cbo->setCurrentIndex(0);
}

void MostraCor(QComboBox* cbo, const std::string& nome) {
  const QString texto = QString::fromStdString(nome);
  // The placeholder first: emptying it with no item chosen chooses the first.
  cbo->setPlaceholderText(texto);
  cbo->setCurrentIndex(texto.isEmpty() ? -1 : cbo->findData(texto));
}

std::string CorMostrada(const QComboBox* cbo) {
  if (cbo->currentIndex() >= 0) return cbo->currentData().toString().toStdString();
  return cbo->placeholderText().toStdString();
}

int NumeroDoItem(const QComboBox* cbo, int padrao) {
  if (cbo->currentIndex() < 0) return padrao;
  bool ok = false;
  const int n = cbo->currentData().toString().mid(1).toInt(&ok);
  return ok ? n : padrao;
}

void EscolheNumero(QComboBox* cbo, int numero) {
  const int i = cbo->findData(QString("A%1").arg(numero));
  if (i >= 0) cbo->setCurrentIndex(i);
}

}  // namespace qv
