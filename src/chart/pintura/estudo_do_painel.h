#pragma once
// The pane-study extension point. A study an auxiliary pane can show (an
// oscillator) is a row of the table of studies (indicadores/tabela_estudos.h)
// and, when its folder is built, an EstudoDoPainel registered under the row's
// id (`Registro::Adiciona<EstudoDoPainel>(id, ordem, ...)`). The paint's pane
// dispatch walks the table's pane rows in order: a row the pane text names
// is painted by the study registered for it (none: nothing is painted) and
// its menu items are marked with the pane.
#include "chart/pintura/contexto_pintura.h"

#include <vector>

namespace qv {

class Registro;

class EstudoDoPainel {
 public:
  virtual ~EstudoDoPainel() = default;
  // Paints the study in auxiliary pane `slot` (0..2); W is the bar width.
  virtual void Pinta(ContextoPintura& c, double W, int slot) const = 0;
};

// The pane studies of a registry, one per row of TabelaEstudos() (nullptr
// for a row without one), for the window's EstadoSinaisGrafico.
std::vector<const EstudoDoPainel*> EstudosDoPainelDe(const Registro& r);

}  // namespace qv
