#pragma once
// One job of a run: a symbol and a parameter set, evaluated by the signal
// pass and the back-test over state of its own (no window, no canvas, no
// setting, no outward action). What every set of a symbol shares (the pass's
// series, the back-test's arrays, each slot's readings per distinct
// parameter set) is prepared once per symbol and only read by the jobs, so
// jobs of one symbol run side by side.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "chart/carga/serie_barras.h"
#include "chart/escala/horario_pregao.h"
#include "strategy/backtest/backtest.h"
#include "strategy/corridas/grade_parametros.h"
#include "strategy/corridas/leituras_estudo.h"
#include "strategy/corridas/uma_vez.h"
#include "strategy/signals/passe_sinais.h"

namespace qv {

// A slot of the strategy taking part: its pane (0..2 the auxiliary panes, 3
// the price pane), the source of its readings and, for a run without a
// grid, the parameters it has on the chart.
struct SlotCorrida {
  int painel = 3;
  const FonteLeituras* fonte = nullptr;
  // A source made for this run (one that keeps a setting of the chart),
  // kept alive with the strategy; `fonte` points into it.
  std::shared_ptr<const FonteLeituras> dono;
  // What rebuilds the source in another process: the pane's study tag (or
  // the price pane's study text) and the setting it keeps ("" none).
  std::string estudo, ajuste;
};

// The strategy as the run applies it to every symbol: the pass's rules
// and the back-test's inputs; what changes per symbol (symbol, title,
// period, lot, session) comes with the symbol. The estudos are listed in the
// order the chart paints them, which is the order their readings reach the
// pass.
struct EstrategiaCorrida {
  ConfiguracaoPasse passe;
  EntradaBacktest backtest;
  std::vector<SlotCorrida> estudos;
  // The strategy's own parameters ([slot][variable], slot = pane index as
  // the back-test numbers them): the one set of a list search.
  ConjuntoParametros parametros{};
};

// A symbol of the run, loaded by the caller.
struct SimboloCorrida {
  std::string simbolo;     // as the ticker box tag holds it
  std::string titulo;      // the chart title the symbol opened with
  std::string cboPeriodo = "Diário", cboIntra;
  long lote = 0;           // LoteMeu: 0 = size from the capital
  double fator = 0;        // MeuFator: 0 = the strategy's own
  int linha = 0;           // its line in the list, from 1
  bool aberto = true;      // the chart opened it (false: the run stops there)
  SerieBarras serie;
  SessaoPregao sessao;
};

// What the jobs of one symbol share: the pass's series, and each slot's
// readings for a set of its parameters that several sets of the grid share
// (another slot varies), computed by the first job that needs them. A
// slot's parameters that only one set uses are computed by that job alone,
// so a grid of one slot keeps no readings and its jobs run side by side.
// What the sources share below the readings (their averages) is made by
// Prepara, which every thread reaching the symbol joins, so that the
// symbol's preparation runs on every core instead of keeping all but one
// waiting.
class SimboloPreparado {
 public:
  SimboloPreparado(const SimboloCorrida& s, const EstrategiaCorrida& e,
                   const std::vector<ConjuntoParametros>& conjuntos);
  // Makes the pass's series and what the sources share, taking what is
  // left one piece at a time: safe from several threads at once, each
  // taking different pieces. A piece another thread is still making is
  // waited for by the job that reads it, not here.
  void Prepara() const;
  const SimboloCorrida& Simbolo() const { return s_; }
  // Made by the first thread that asks (a helper of Prepara, as a rule).
  const SeriePasse& Serie() const;
  BarrasBacktest Barras() const;
  // The readings of slot `slot` (index into EstrategiaCorrida::estudos) for
  // those parameters: the shared ones, or computed into `local`. Null for a
  // slot without a source. Safe from several threads at once.
  const std::vector<LeituraBarra>* Leituras(size_t slot, const std::array<int16_t, 4>& p,
                                            std::vector<LeituraBarra>& local) const;
  // The readings of a set no other set shares, one byte a bar, written into
  // `local`, when the slot's source has that form (FonteLeituras::
  // LeiturasSemPreco); false otherwise, and then Leituras gives them.
  bool LeiturasSemPreco(size_t slot, const std::array<int16_t, 4>& p, std::vector<uint8_t>& local) const;

 private:
  struct Guardada {
    UmaVez feito;
    std::vector<LeituraBarra> l;
  };
  const SimboloCorrida& s_;
  const EstrategiaCorrida& e_;
  mutable UmaVez passeFeito_;
  mutable SeriePasse passe_;
  // Per slot: the shared parameter sets (their keys made here, their
  // readings filled on first use).
  std::vector<std::map<std::array<int16_t, 4>, std::unique_ptr<Guardada>>> partilhadas_;
  // The slot and parameter sets whose shared series Prepara makes, and the
  // next piece to take (0 the pass's series, k the set k - 1).
  std::vector<std::pair<size_t, std::array<int16_t, 4>>> aPreparar_;
  mutable std::atomic<size_t> proximoPreparo_{0};
  // The sources' series shared below the readings (mutable: filled by the
  // jobs that read this symbol).
  mutable SeriesPartilhadas series_;
};

// The job: the pass over the prepared readings with the set's parameters,
// then the back-test with the capital marker of the run's kind.
ResultadoBacktest AvaliaTrabalho(const EstrategiaCorrida& e, const SimboloPreparado& s,
                                 const ConjuntoParametros& conjunto, double aplicMarcador);
// The same written over `r`, whose trade lists keep their room (a worker's
// one back-test for all its jobs).
void AvaliaTrabalhoEm(const EstrategiaCorrida& e, const SimboloPreparado& s, const ConjuntoParametros& conjunto,
                      double aplicMarcador, ResultadoBacktest& r);

// The parameters slot `slot` reads in a set: the set's values of the pane
// the slot lies on.
std::array<int16_t, 4> ParametrosDoSlot(const EstrategiaCorrida& e, size_t slot, const ConjuntoParametros& c);

}  // namespace qv
