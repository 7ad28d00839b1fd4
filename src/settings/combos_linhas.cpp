/*
 * Builds the boxes that choose a line's colour, style and thickness, and reads and sets what they
 * show. Styles and thicknesses appear as pictures without text; their number is kept in the item
 * data behind an "A", which EscolheNumero searches for and NumeroDoItem reads back. Colours go by
 * name, and a name outside the list is held in the placeholder, so CorMostrada returns what
 * MostraCor was given.
 */
#include "settings/combos_linhas.h"

#include "common/formularios.h"
#include "customstudy/editor/figuras_editor.h"

#include "common/preenche_cores.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace qv {

CaixasLinha CriaCaixasLinha(QWidget* dono, QGridLayout* g, bool semBrancoEPreto) {
  // The boxes and labels are children of `dono`, which deletes them; the returned struct only
  // points to them.
  CaixasLinha c{new QComboBox(dono), new QComboBox(dono), new QComboBox(dono), {}};
  c.cor->setObjectName("cboCor");
  c.estilo->setObjectName("cboEstilo");
  c.espessura->setObjectName("cboEspessura");
  const std::pair<const char*, const char*> rotulos[] = {
      {"Label11", "Cor da Linha:"}, {"Label12", "Estilo da Linha:"}, {"Label13", "Espessura da Linha:"}};
  QComboBox* caixas[] = {c.cor, c.estilo, c.espessura};
  for (int k = 0; k < 3; ++k) {
    c.rotulos[static_cast<size_t>(k)] = new QLabel(rotulos[k].second, dono);
    c.rotulos[static_cast<size_t>(k)]->setObjectName(rotulos[k].first);
    g->addWidget(c.rotulos[static_cast<size_t>(k)], k, 0);
    g->addWidget(caixas[k], k, 1);
  }
  // Filling the lists is not a choice of the user's.
  const QSignalBlocker b1(c.cor), b2(c.estilo), b3(c.espessura);
  PreencheCores(c.cor);
  if (semBrancoEPreto) {
    // "Branco" and "Preto": the third item, twice.
    c.cor->removeItem(2);
    c.cor->removeItem(2);
  }
  CarregaEstilo(c.estilo);
  CarregaEspessura(c.espessura);
  return c;
}

void CarregaEstilo(QComboBox* cbo) {
  AjustaLarguraCombo(cbo, 102);
  cbo->setIconSize(QSize(kLarguraFiguraLinha, kAlturaFiguraLinha));
  for (int n = 0; n <= 4; ++n) cbo->addItem(FiguraEstiloLinha(n), QString(), QString("A%1").arg(n));
  cbo->setCurrentIndex(0);
}

void CarregaEspessura(QComboBox* cbo) {
  AjustaLarguraCombo(cbo, 102);
  cbo->setIconSize(QSize(kLarguraFiguraLinha, kAlturaFiguraLinha));
  // Thickness starts at 1, so an item's index is its number less 1, while in the style box the two
  // are equal. Looking items up by their data avoids that difference.
  for (int n = 1; n <= 4; ++n) cbo->addItem(FiguraEspessuraLinha(n), QString(), QString("A%1").arg(n));
  cbo->setCurrentIndex(0);
}

void MostraCor(QComboBox* cbo, const std::string& nome) {
  const QString texto = QString::fromStdString(nome);
  // The placeholder first: emptying it with no item chosen chooses the first.
  cbo->setPlaceholderText(texto);
  // An unknown name is not found, which gives index -1: no item is chosen and the placeholder
  // shows the name.
  cbo->setCurrentIndex(texto.isEmpty() ? -1 : cbo->findData(texto));
}

std::string CorMostrada(const QComboBox* cbo) {
  if (cbo->currentIndex() >= 0) return cbo->currentData().toString().toStdString();
  return cbo->placeholderText().toStdString();
}

int NumeroDoItem(const QComboBox* cbo, int padrao) {
  if (cbo->currentIndex() < 0) return padrao;
  bool ok = false;
  // "A3" without its first character reads as 3; data of another form, like an empty selection,
  // gives `padrao`.
  const int n = cbo->currentData().toString().mid(1).toInt(&ok);
  return ok ? n : padrao;
}

void EscolheNumero(QComboBox* cbo, int numero) {
  const int i = cbo->findData(QString("A%1").arg(numero));
  // A number without an item, such as thickness 0, leaves the present choice standing.
  if (i >= 0) cbo->setCurrentIndex(i);
}

}  // namespace qv
