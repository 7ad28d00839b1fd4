#pragma once
// The automatic test of stops: a sweep runs the simulation once per
// candidate value of one box, pass after pass from coarse to fine, scores
// each candidate by the chosen comparison, lists it in the test table
// (table 16) and leaves the best value in the box; the full test runs six
// sweeps in a fixed order and restores the best combination found.
//
// The candidates of one pass run on every core, each on a copy of the
// window's state: a copy is given what the serial order would have given
// that candidate (the boxes as the run before left them, the yearly
// baseline, the first series) and the merge, in candidate order, checks
// it; a candidate whose guess was wrong runs again from the right state,
// so the rows, the best value, the boxes and the channel keys are those of
// the serial order. Plain C++; the window supplies the prompts.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "simulator/nucleo/autoteste_figuras_mlp.h"
#include "simulator/nucleo/modelo_mlp.h"
#include "simulator/nucleo/rodada_mlp.h"

namespace qv {

struct PassadaTesteMLP;

// What a test talks to outside the simulation.
class AmbienteTesteMLP {
 public:
  virtual ~AmbienteTesteMLP() = default;
  // A key of the test section of the progress channel.
  virtual void Grava(const std::string& chave, const std::string& valor) = 0;
  // Several keys, in the order given, in one write of the store: the
  // outside program sees them together, and the test pays one write.
  virtual void GravaVarias(const std::vector<std::pair<std::string, std::string>>& chaves) {
    for (const auto& c : chaves) Grava(c.first, c.second);
  }
  virtual std::string Le(const std::string& chave) = 0;
  // Today's "ID" entry: the test section's name.
  virtual void GravaID() = 0;
  // Starts the outside progress program.
  virtual void AbreTarimba() = 0;
  // Seconds since midnight, and a steady millisecond count.
  virtual double Segundos() = 0;
  virtual uint64_t Tique() = 0;
  // An interactive sweep whose step is above the least step asks whether
  // to run coarse to fine; No sets `passo` to the least step. At the least
  // step it only tells the user the test starts.
  virtual void PerguntaOtimizado(double& passo, double passoMinimo) = 0;
};

// One simulation run; called from several threads at once on separate
// states, so it must touch nothing else.
using SimulacaoMLP = std::function<ResultadoRodadaMLP(EstadoMLP&, OpcoesMLP&)>;

class AutoTesteMLP {
 public:
  // `estado` and `opcoes` are the window's: the boxes as its last run left
  // them. Both outlive the object.
  AutoTesteMLP(EstadoMLP& estado, OpcoesMLP& opcoes, AmbienteTesteMLP& ambiente, SimulacaoMLP simula = RodaMLP);

  ComparaMLP compara = ComparaMLP::R2SQN;
  // Threads of a pass: 1 runs the candidates one after another on the
  // window's own state; 0 one per core the caller may use.
  unsigned threads = 0;
  // Empty: no full test running (sweeps are interactive). "@" while its
  // first stage runs, then the best combination "GainF|Loss|Ajuste".
  std::string ConfigAutoTeste;
  double MelhorSQNTeste = 0;
  TabelaEstatMLP tabela;       // the test table, table 16
  ResultadoRodadaMLP rodada;   // what the last run gave, for the window
  // Told the boxes of every pass's candidates (skipped ones left out), in
  // order, and of every other run as a pass of one (`candidatos` false):
  // what a bare loop over the same runs would run.
  std::function<void(const std::vector<OpcoesMLP>&, bool candidatos)> aoPasso;

  struct Varredura {
    bool abortada = false;
    bool erro = false;  // no such parameter: "Erro, tente novamente."
    std::string melhor;  // the best value, rounded to 2 decimals ("0" when none scored)
    double melhorSQN = 0, trades = 0;
  };
  // One sweep (TestaParametroMLP): interactive over `faixa` while no full
  // test runs, else over the built-in range. An interactive sweep that is
  // aborted leaves the boxes as they were before it, run again.
  Varredura Testa(int parametro, FaixaTesteMLP faixa = {});
  // A parameter button in automatic mode: the sweep, except for a gain or
  // loss that the strategy locks.
  void BotaoAutomatico(int parametro);

  struct Completo {
    bool cancelado = false;
    double melhorSQN = 0;  // the six stages' best, for the message
  };
  // The full automatic test from its start keys on. Cancelled by an abort
  // seen after a stage: the boxes as they were before it, run again.
  Completo ExecutaCompleto();

  // The run of the window's state with its boxes (a test run while a full
  // test is on); `rodada` keeps what it gave.
  void Roda(bool teste);

 private:
  std::string& Caixa(int parametro);
  bool Pulado(int parametro) const;
  void Passa(PassadaTesteMLP& p);
  void PassaParalela(PassadaTesteMLP& p, unsigned threads);
  void Pontua(PassadaTesteMLP& p, double v, const FigurasTesteMLP& f);
  void GravaPendentes(bool ja);
  bool Abortou();

  EstadoMLP& estado_;
  OpcoesMLP& opcoes_;
  AmbienteTesteMLP& amb_;
  SimulacaoMLP simula_;
  // The per-candidate keys wait here and go out at most every 100 ms, and
  // at the end of every pass: the store sees the serial order's last values.
  std::string ijT_, valor_, tipo_;
  // The state copies the candidates of a pass run on, one per thread, made
  // once per test: what they share of the window's state (the trades, the
  // lists) does not change while a test runs.
  std::vector<std::unique_ptr<EstadoMLP>> copias_;
  uint64_t ultimaGravacao_ = 0, ultimaLeitura_ = 0;
  bool pendente_ = false, abortou_ = false;
};

}  // namespace qv
