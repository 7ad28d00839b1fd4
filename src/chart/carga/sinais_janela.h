#pragma once
// How the chart reaches the signal actions of its newest bars: the signal
// execution, which the strategy folder implements and registers
// (strategy/acoes_sinal.h), and the window's sound player. The program
// around the actions (e-mail, robot orders, logs shown) and what the
// actions keep of a window (its guards, its strategy's alarm options) are
// the strategy's own, among the window's parts' states.
#include "chart/carga/serie_barras.h"
#include "common/servico_acoes.h"

#include <string>

namespace qv {

// What plays a sound by name for the window: the price alarms and the
// signal actions queue their sounds to it. The signal execution's program
// implements it (strategy/programa_sinal.h); tests their own.
class TocadorSom {
 public:
  virtual ~TocadorSom() = default;
  // Plays a sound by name (TocaSom); ok when it played or opened.
  virtual ResultadoAcao TocaSom(const std::string& nome) = 0;
};

// The player of a window's sounds, as the signal execution's window part
// left it among the window's parts' states; none: an alarm sounds nothing.
struct SomDaJanela {
  TocadorSom* tocador = nullptr;
};

// Queues a sound by name (TocadorSom::TocaSom); an empty name plays
// nothing.
void EnfileiraSom(const std::string& nome, ServicoAcoes& acoes, TocadorSom& tocador);

class Relogio;
class EstadosDasPartes;  // chart/pintura/estados_partes.h

// One chart window as the actions see it.
struct ContextoSinal {
  // `relogio`: the window's clock, what the actions' logs are stamped with;
  // `acoes`: where the outward actions are queued; `partes`: the window's
  // parts' states.
  ContextoSinal(const Relogio& relogio, ServicoAcoes& acoes, EstadosDasPartes& partes)
      : relogio(&relogio), acoes(&acoes), partes(&partes) {}

  const Relogio* relogio;
  ServicoAcoes* acoes;
  const SerieBarras* serie = nullptr;
  // The bar count n; 0 takes the series'. The live update counts the new
  // bar before it fills it, so it passes serie->n() + 1.
  int n = 0;
  int janela = 1;
  std::string ticker;  // the ticker box's tag; "$" marks a dollar chart
  // What the folders above the chart keep of this window: the strategy's
  // values and guards, the robot's arrow, the signal execution's program.
  EstadosDasPartes* partes;
};

// The signal execution as the chart's live update calls it.
class ExecucaoSinais {
 public:
  static constexpr const char* kNomeServico = "execução de sinais";
  virtual ~ExecucaoSinais() = default;
  // The actions on the intraday bar n - 1 that has just closed (n already
  // counts the new bar).
  virtual void NovaBarraIntraday(const ContextoSinal& contexto) const = 0;
};

}  // namespace qv
