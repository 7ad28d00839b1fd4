#pragma once
// What the pane, composite, signal and robot-order steps of the paint keep
// of a chart window between paints, and the services of other subsystems
// they call. The window owns one and points JanelaPintura::sinaisGrafico at
// it; a window without one paints no pane study and registers no strategy.
//
// The services are those of the oscillator panes, the custom-study runner,
// the composite signal studies, the gap study and the combined strategy,
// which live in higher subsystems: each is a function the program wires in
// (tests put fakes). One left empty does nothing.
#include "chart/paint/contexto_pintura.h"
#include "chart/paint/ordens_robo.h"
#include "chart/paint/sinais_estrategia.h"

#include <array>
#include <functional>
#include <string>

namespace qv {

struct ServicosPaineis {
  // Oscillator painters: (paint, bar width W, pane slot).
  using Pintor = std::function<void(ContextoPintura&, double W, int slot)>;
  Pintor DesenhaIFR, DesenhaMomento, CalculaOBV, DesenhaOscDidi, DesenhaIFElder, CalculaCCI, CalcDMI, DesenhaTrix;
  std::function<void(ContextoPintura&, double W, bool histograma, bool linhas, int slot)> DesenhaMACD;
  // Modo 1 slow, 0 fast.
  std::function<void(ContextoPintura&, double W, int modo, int slot)> CalculaEstocastico;
  // The custom-study runner: runs the named study (caption without ": ")
  // in the slot. It may move the study to the price pane by setting the
  // slot to 3.
  std::function<void(ContextoPintura&, double W, const std::string& nome, int& slot)> z2_Generico;

  // Composite signal studies: (paint, W, menu caption, slot).
  std::function<void(ContextoPintura&, double W, const std::string& legenda, int slot)> DesenhaSuperIndex;
  std::function<void(ContextoPintura&, double W, const std::string& legenda, int slot)> DesenhaSinalContratos;
  // The gap circles.
  std::function<void(ContextoPintura&, double W)> MarcaGaps;
  // The combined strategy over all bars; appends its signals to ListaSinais.
  std::function<void(ContextoPintura&)> ProcessaStratX;
};

struct EstadoSinaisGrafico {
  RegistroSinais registro;
  OrdemRoboBarra ordens;
  ServicosPaineis servicos;

  // Runner evaluation flags of this window, per slot 0..3: the dispatch
  // clears a slot's flag before every runner call.
  std::array<bool, 4> avaliacaoRunner{};

  // The new-bar alarm rule's answer of the current paint, for the
  // newest-bar actions that follow it.
  bool alarmeNovaBarra = false;

  // Caption of the name label of auxiliary pane 0 (lblNomeP2(0)).
  std::string lblNomeP2_0;
};

}  // namespace qv
