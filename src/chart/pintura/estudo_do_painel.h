#pragma once
// The pane-study extension point. A study an auxiliary pane can show (an
// oscillator) is a row of the table of studies (indicadores/tabela_estudos.h)
// and, when its folder is built, an EstudoDoPainel registered under the row's
// id (`Registro::Adiciona<EstudoDoPainel>(id, ordem, ...)`). The paint's pane
// dispatch walks the table's pane rows in order: a row the pane text names
// is painted by the study registered for it (none: nothing is painted) and
// its menu items are marked with the pane.
//
// Studies a pane text names by a caption of their own rather than by a row
// (the custom studies, the composite signal studies) and the studies the
// composite step runs over the price pane (the gaps, the combined strategy)
// are entries of the other two points below, registered by their folders
// under their ids; an id nobody registered paints nothing.
#include "chart/pintura/contexto_pintura.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Registro;

class EstudoDoPainel {
 public:
  virtual ~EstudoDoPainel() = default;
  // Paints the study in auxiliary pane `slot` (0..2); W is the bar width.
  virtual void Pinta(ContextoPintura& c, double W, int slot) const = 0;
};

// A study named by a menu caption ("Meu Estudo", ". Super Day-Trade"). `slot`
// is its pane (0..2; 3 the price pane); the custom-study runner may move a
// study to the price pane by setting it to 3.
class EstudoNomeadoDoPainel {
 public:
  virtual ~EstudoNomeadoDoPainel() = default;
  virtual void Pinta(ContextoPintura& c, double W, const std::string& nome, int& slot) const = 0;
};

// The custom-study runner's entry (the custom-study folder registers it),
// called by the pane dispatch for every custom study a pane text names.
inline constexpr std::string_view kEstudoPersonalizado = "estudo_personalizado";

// A study over the price pane's bars that the composite step runs under its
// own condition (studies/passo_compostos.h names the ids).
class EstudoDoPreco {
 public:
  virtual ~EstudoDoPreco() = default;
  virtual void Pinta(ContextoPintura& c, double W) const = 0;
};

// The pane studies of a registry, one per row of TabelaEstudos() (nullptr
// for a row without one), for the window's EstadoSinaisGrafico.
std::vector<const EstudoDoPainel*> EstudosDoPainelDe(const Registro& r);

}  // namespace qv
