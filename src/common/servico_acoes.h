#pragma once
// The action service: outward actions (an e-mail through the outside
// sender, a robot order, a signal-rental broadcast, a web request, a sound,
// a pause before a retry) are queued by the code that decides them (the
// paint road, the live update) and carried out afterwards, when the window's
// timer calls Executa(), so the deciding code never waits on them. Each
// action's result is reported back, on the window's thread, to the
// conclusion its caller gave and to the observer.
//
// An action runs either on the window's thread inside Executa() (sounds,
// program starts: they return at once) or on one of the service's
// long-lived workers (web requests: they wait on the network), started at
// once beside any still running; its conclusion always runs on
// the window's thread, in a later Executa(). An action may be given a delay:
// it is not started before that many milliseconds of the clock that ticks the
// service have passed since the first tick that saw it queued (the ticks
// come every few tens of milliseconds).
//
// The work of a background action must not touch window state or the
// settings store: it gets its inputs by value and hands its result back.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv {

class Relogio;

struct ResultadoAcao {
  bool ok = false;
  std::string texto;  // reply, message or reason
};

// What the observer and the history see of a finished action.
struct RegistroAcao {
  uint64_t id = 0;
  std::string tipo;  // "email", "ordem", "aluguel", "web", "som"...
  std::string descricao;
  ResultadoAcao resultado;
};

enum class OndeExecuta { Janela, Fundo };

// Told whenever an action is queued, so that whoever ticks the service
// (the chart windows' action timer) runs only while there is work.
class AvisoAcoes {
 public:
  virtual ~AvisoAcoes() = default;
  virtual void AcoesPendentes() = 0;
};

class ServicoAcoes {
 public:
  using Trabalho = std::function<ResultadoAcao()>;
  using Conclusao = std::function<void(const ResultadoAcao&)>;

  ServicoAcoes();
  ~ServicoAcoes();  // waits for background work still running, then ends its workers
  ServicoAcoes(const ServicoAcoes&) = delete;
  ServicoAcoes& operator=(const ServicoAcoes&) = delete;

  // Queues an action; its id. The work and the conclusion may queue further
  // actions.
  uint64_t Enfileira(std::string tipo, std::string descricao, Trabalho trabalho, Conclusao conclusao = {},
                     OndeExecuta onde = OndeExecuta::Janela, int atrasoMs = 0);

  // One tick at `relogio`'s moment: reports the background actions that
  // finished, runs the due window actions and starts the due background
  // ones. A call made while another runs (from inside an action) does
  // nothing. The number of actions reported.
  int Executa(const Relogio& relogio);

  // Actions queued, running or waiting to be reported.
  size_t Pendentes() const;

  // Calls Executa(relogio) until nothing is pending or the wall time passes
  // (for tests and shut-down; delayed actions need that clock to move).
  bool ExecutaAteTerminar(const Relogio& relogio, int msMaximo);

  // The one told of newly queued actions; null: nobody.
  void DefineAviso(AvisoAcoes* aviso);

  // The latest finished actions (up to 200), oldest first.
  std::vector<RegistroAcao> Historico() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qv
