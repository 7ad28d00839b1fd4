#pragma once
// What the pane and composite steps of the paint keep of a chart window
// between paints, and the studies of other subsystems they call. The window
// owns one and points JanelaPintura::sinaisGrafico at it; a window without
// one paints no pane study. What the signal registration keeps of the
// window is the strategy's, among its parts' states (RegistroDaJanela).
//
// The studies (the oscillators, the custom-study runner, the composite
// signal studies, the gaps, the combined strategy) live in higher folders
// and are entries of the extension points of estudo_do_painel.h in the
// program's registry (tests register fakes).
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/sinais_estrategia.h"

#include <array>
#include <string>
#include <vector>

namespace qv {

class EstudoDoPainel;  // chart/pintura/estudo_do_painel.h
class Registro;

struct EstadoSinaisGrafico {
  // The registry the studies named by caption and the price-pane studies
  // of the composite step are looked up in (estudo_do_painel.h); none for
  // a window outside the program (a strategy run), which paints none.
  const Registro* extensoes = nullptr;
  // The pane studies registered for the rows of the table of studies (see
  // EstudosDoPainelDe); empty for a window outside the program, which
  // paints no pane study.
  std::vector<const EstudoDoPainel*> estudosPainel;

  // Runner evaluation flags of this window, per slot 0..3: the dispatch
  // clears a slot's flag before every runner call.
  std::array<bool, 4> avaliacaoRunner{};

  // Caption of the name label of auxiliary pane 0 (lblNomeP2(0)).
  std::string lblNomeP2_0;

  // Tag of each pane's reload button picReload(0..3): the custom-study
  // runner leaves "Recarregue o Estudo..." there while a pane's study is
  // still waiting for its values, and the housekeeping timer runs the pane
  // again until a run clears it.
  std::array<std::string, 4> marcaRecarga{};
};

}  // namespace qv
