#pragma once
// What the pane, composite, signal and robot-order steps of the paint keep
// of a chart window between paints, and the services of other subsystems
// they call. The window owns one and points JanelaPintura::sinaisGrafico at
// it; a window without one paints no pane study and registers no strategy.
//
// The services are those of the custom-study runner, the composite signal
// studies, the gap study and the combined strategy, which live in higher
// subsystems (the oscillators are pane studies, estudo_do_painel.h): the
// window receives the registered ones (their least implementations until
// those subsystems are built; tests put fakes).
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/ordens_robo.h"
#include "chart/pintura/sinais_estrategia.h"

#include <array>
#include <string>
#include <vector>

namespace qv {

class EstudoDoPainel;  // chart/pintura/estudo_do_painel.h

class ServicosPaineis {
 public:
  static constexpr const char* kNomeServico = "estudos dos painéis";
  virtual ~ServicosPaineis() = default;
  // The custom-study runner: runs the named study (caption without ": ")
  // in the slot. It may move the study to the price pane by setting the
  // slot to 3.
  virtual void z2_Generico(ContextoPintura& c, double W, const std::string& nome, int& slot) const = 0;

  // Composite signal studies: (paint, W, menu caption, slot).
  virtual void DesenhaSuperIndex(ContextoPintura& c, double W, const std::string& legenda, int slot) const = 0;
  virtual void DesenhaSinalContratos(ContextoPintura& c, double W, const std::string& legenda, int slot) const = 0;
  // The gap circles.
  virtual void MarcaGaps(ContextoPintura& c, double W) const = 0;
  // The combined strategy over all bars; appends its signals to ListaSinais.
  virtual void ProcessaStratX(ContextoPintura& c) const = 0;
};

// The pane services of a paint with no window's (a window outside the
// program, a strategy run): no study is painted in a pane.
const ServicosPaineis& PaineisSemJanela();


struct EstadoSinaisGrafico {
  RegistroSinais registro;
  OrdemRoboBarra ordens;
  const ServicosPaineis* servicos = &PaineisSemJanela();  // the program's, once the window has them
  // The pane studies registered for the rows of the table of studies (see
  // EstudosDoPainelDe); empty for a window outside the program, which
  // paints no pane study.
  std::vector<const EstudoDoPainel*> estudosPainel;

  // Runner evaluation flags of this window, per slot 0..3: the dispatch
  // clears a slot's flag before every runner call.
  std::array<bool, 4> avaliacaoRunner{};

  // The new-bar alarm rule's answer of the current paint, for the
  // newest-bar actions that follow it.
  bool alarmeNovaBarra = false;

  // Caption of the name label of auxiliary pane 0 (lblNomeP2(0)).
  std::string lblNomeP2_0;

  // Tag of each pane's reload button picReload(0..3): the custom-study
  // runner leaves "Recarregue o Estudo..." there while a pane's study is
  // still waiting for its values, and the housekeeping timer runs the pane
  // again until a run clears it.
  std::array<std::string, 4> marcaRecarga{};
};

}  // namespace qv
