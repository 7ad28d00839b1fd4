#pragma once
// The options dialog of the automatic analysis (frmAuto, "Auto Análise -
// Funções"), opened by the Estudos menu's "Auto Análise" item: OK fills the
// options text and keeps the triangle style (Quorvex\AutoAnal_TRI\<window>
// "0" Simples, "1" Borboleta, "2" Denso) and the options for the next
// start (Quorvex\Pref\AutoAnal); closing it any other way leaves the text
// empty.
#include "studies/menu_estudos.h"

#include <string>

namespace qv {

// The study commands' windows with the analysis' options dialog built; the
// others still wait for their subsystems.
class RecursosEstudosComOpcoes : public RecursosEstudosPendentes {
 public:
  using RecursosEstudosPendentes::RecursosEstudosPendentes;
  void Mostra(std::string& ConfigAnal) override;
};

}  // namespace qv
