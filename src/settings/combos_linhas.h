#pragma once
// The three picture lists of the line-style dialogs: colour, line style and
// width. The style and width items carry keys "A0".."A4" and "A1".."A4".
#include <array>
#include <string>

class QComboBox;
class QGridLayout;
class QLabel;
class QWidget;

namespace qv {

struct CaixasLinha {
  QComboBox* cor;
  QComboBox* estilo;
  QComboBox* espessura;
  std::array<QLabel*, 3> rotulos;  // Label11 to Label13
};
// The rows "Cor da Linha:", "Estilo da Linha:" and "Espessura da Linha:"
// in rows 0 to 2 of `g`, their lists filled; `semBrancoEPreto` leaves white
// and black out of the colours.
CaixasLinha CriaCaixasLinha(QWidget* dono, QGridLayout* g, bool semBrancoEPreto);

void CarregaEstilo(QComboBox* cbo);
void CarregaEspessura(QComboBox* cbo);
// Shows a colour name: its item when the list has it, else the name itself
// with no item chosen (a name stored by other means is kept as it was).
void MostraCor(QComboBox* cbo, const std::string& nome);
// The colour text the list shows now.
std::string CorMostrada(const QComboBox* cbo);
// The number of the chosen style or width item ("A3" -> 3); `padrao` with
// none chosen.
int NumeroDoItem(const QComboBox* cbo, int padrao);
// Selects the item whose key is "A" followed by `numero`.
void EscolheNumero(QComboBox* cbo, int numero);

}  // namespace qv
