#pragma once
// A list search or an optimisation as one list of jobs (symbol x parameter
// set, symbols in list order, each symbol's sets in grid order), run on the
// worker threads and merged on the owner's thread in job order: the report
// lines, the parameter sums, the simulator's trade table and where the run
// stops all equal a serial run's, whatever the number of threads.
//
// The owner (the strategy window, on the user-interface thread) calls Tique
// from a timer: it merges what has finished, writes the progress channel at
// most every 100 ms and reads the tool's STOP there. A stop lets the jobs in
// hand finish and starts no other.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "strategy/backtest/planilha_backtest.h"
#include "strategy/backtest/relatorio_conjunto.h"
#include "strategy/backtest/tabela_oper_mlp.h"
#include "strategy/corridas/avaliacao_corrida.h"
#include "strategy/corridas/canal_corrida.h"
#include "strategy/corridas/trabalhos_paralelos.h"
#include "strategy/corridas/uma_vez.h"

namespace qv {

struct EstadoListaMLP;

enum class TipoCorrida {
  BuscaLista,   // one job per symbol with the strategy's own parameters
  Otimizacao,   // one job per symbol and parameter set of the grid
};

struct OpcoesCorrida {
  unsigned threads = 0;       // 0 = one per core
  int MeExcel = 0;            // list search: 1 or 2 collect the trades in the table
  std::string arquivoMLP;     // list search with MeExcel 2: the trade list the lines go to
  EstadoListaMLP* listaMLP = nullptr;  // with arquivoMLP: the program's state of that list
  std::string prefixo;        // the run's cache prefix (PrefixoCache)
  ResumoEstrategia resumo;    // the table's header
  int linhasLista = 0;        // list search: lines of the list, blank ones included (NiT)
  int nroPapeis = 1;          // NroPap: symbols of the run (NroPapeisLista)
  bool conjunto = false;      // an optimisation over a symbol list (Conj "True")
  bool ModoMLP = false;       // list search: a simulator package is open, its table takes every trade
  std::string PrimoMLP;       // list search: the first ticked simulator contract, whose trades open the table
};

struct ResultadoCorrida {
  RelatorioConjunto relatorio;        // one line per merged job that had signals
  // Every merged job's back-test, in job order, with only its last trade
  // (whether one is still open) of its trade list.
  std::vector<ResultadoBacktest> resultados;
  CacheParametros cache;              // optimisation: the sums per parameter set
  TabelaOperMLP tabela;               // list search with MeExcel: the trades
  bool abortada = false;              // the user's STOP
  int simboloFalho = -1;              // the symbol that did not open (the run stops there)
  size_t mesclados = 0;               // jobs merged
};

class CorridaEstrategia {
 public:
  // For a list search `conjuntos` is ignored (the strategy's own set is
  // used); an optimisation with no set runs nothing.
  CorridaEstrategia(TipoCorrida tipo, EstrategiaCorrida estrategia, std::vector<SimboloCorrida> simbolos,
                    std::vector<ConjuntoParametros> conjuntos, OpcoesCorrida opcoes);
  ~CorridaEstrategia();
  CorridaEstrategia(const CorridaEstrategia&) = delete;
  CorridaEstrategia& operator=(const CorridaEstrategia&) = delete;

  // The jobs' back-tests made elsewhere (borvel-grade's result file, in
  // job order): the run merges them instead of running the jobs, so what it
  // builds is what it would have built here. Before Inicia.
  void UsaResultadosProntos(std::vector<std::optional<ResultadoBacktest>> prontos);

  // `f` is called on a worker thread once every job has ended (before
  // Inicia): the owner may tick then instead of at its next timer tick.
  void AoTerminarTrabalhos(OuvinteFimTrabalhos& ouvinte) { trabalhos_.AoTerminar(ouvinte); }
  void Inicia();
  // One tick of the owner's timer. `canal` may be null (no tool). False once
  // the run is over: every job merged, or stopped and its threads ended;
  // the last call wrote the channel whatever the interval.
  bool Tique(CanalCorrida* canal, uint64_t tique);
  // Stops between jobs (closing the chart, the user's STOP).
  void Para();
  // Runs to the end on the calling thread's watch: Tique until over, with
  // no channel (tests, the grid runner).
  void ExecutaAteOFim();

  const ResultadoCorrida& Resultado() const { return r_; }
  // What the jobs read: a run description holds these.
  TipoCorrida Tipo() const { return tipo_; }
  const EstrategiaCorrida& EstrategiaDaCorrida() const { return e_; }
  const std::vector<SimboloCorrida>& Simbolos() const { return simbolos_; }
  const std::vector<ConjuntoParametros>& Conjuntos() const { return conjuntos_; }
  // The user's STOP read by the owner before the jobs started (a run
  // handed elsewhere): the run ends as aborted with nothing merged.
  void AbortaAntesDeIniciar();
  const OpcoesCorrida& Opcoes() const { return op_; }
  size_t TotalTrabalhos() const { return conjuntos_.size() * simbolos_.size(); }
  // The step keys the channel would get now.
  PassoCanal PassoAtual() const;

  // The index of the line with the best final capital (the first of equal
  // ones); -1 for an empty report.
  static int MelhorLinha(const RelatorioConjunto& r);

 private:
  class Tarefa;
  struct Feito;
  // A job's box: one of the worker's own `reserva`, refilled with some the
  // merge handed back, else a new one.
  std::unique_ptr<Feito> TomaCaixa(std::vector<std::unique_ptr<Feito>>& reserva);
  // The boxes of this merge back to the workers, under one lock.
  void DevolveCaixas();
  void DescartaPreparados();
  // A list search in the trade-list mode writes the simulator's list.
  bool GravaListaMLP() const {
    return tipo_ == TipoCorrida::BuscaLista && op_.MeExcel == 2 && !op_.arquivoMLP.empty() && op_.listaMLP;
  }
  void Mescla();
  const SimboloPreparado& Preparado(size_t simbolo);

  // What the jobs read, set before they start (the vectors' elements aside).
  TipoCorrida tipo_;
  EstrategiaCorrida e_;
  std::vector<SimboloCorrida> simbolos_;
  std::vector<ConjuntoParametros> conjuntos_;
  OpcoesCorrida op_;
  std::vector<std::optional<ResultadoBacktest>> prontos_;
  // Each job's back-test until it is merged; the merged jobs' boxes are
  // handed back to the workers, so that a run in its steady state
  // allocates none.
  std::vector<std::unique_ptr<Feito>> porTrabalho_;
  std::vector<std::unique_ptr<SimboloPreparado>> preparados_;
  std::unique_ptr<UmaVez[]> preparo_;
  std::unique_ptr<Tarefa> tarefa_;
  std::atomic<bool> haDescartados_{false};
  // What the merge writes as it goes, on cache lines of its own: the jobs'
  // reads of the above do not miss for it.
  alignas(64) ResultadoCorrida r_;
  // The boxes this merge emptied, handed back together at its end.
  std::vector<std::unique_ptr<Feito>> devolvidas_;
  bool iniciada_ = false, acabou_ = false, semMescla_ = false;
  // The boxes handed back, which a worker takes some at a time, and the
  // symbols whose jobs are all merged, for a worker to free.
  alignas(64) std::mutex caixasM_;
  std::vector<std::unique_ptr<Feito>> caixas_;
  std::vector<std::unique_ptr<SimboloPreparado>> descartados_;
  alignas(64) TrabalhosParalelos trabalhos_;
};

// What a run of kind `tipo` makes of the strategy and the grid: a list
// search runs the strategy's own set and keeps the trade collection
// `MeExcel`; an optimisation's lines are never table rows. The jobs' capital
// marker of that kind.
void RegrasDaCorrida(TipoCorrida tipo, int MeExcel, EstrategiaCorrida& e, std::vector<ConjuntoParametros>& conjuntos);
double MarcadorDaCorrida(TipoCorrida tipo);

// The symbol lines of a list: each line upper-cased with its blanks
// removed; blank lines count (their number is kept) but give no symbol.
struct LinhaLista {
  int linha = 0;
  std::string simbolo;  // "PETR4" or "PETR4.15"
};
std::vector<LinhaLista> LinhasDaLista(const std::string& texto, int* totalLinhas);

// The position code of a symbol: symbol, ".", the interval on an intraday
// period, else the period's first letter.
std::string CodigoPosicao(const SimboloCorrida& s);

}  // namespace qv
