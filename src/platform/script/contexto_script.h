#pragma once
// The script module of one chart window, and the ways code reaches it.
//
// A ContextoScript is the module the window's formulas run in: the code added
// to it defines (or redefines: the newest definition wins) functions and runs
// its module-level statements; a procedure is run, or an expression evaluated,
// by name. Compiled code is immutable and may be shared by any number of
// contexts; what changes (global variables, the function table, Err) lives in
// the context. One context is used by one thread at a time.
//
// The interpreter is a sandbox: no objects, no files, network, processes or
// registry (CreateObject and GetObject are run-time errors); Eval, Execute and
// ExecuteGlobal run inside the same sandbox. Every public call runs under a
// fixed step budget and call-depth limit; exceeding either ends the call even
// under "On Error Resume Next".
//
// Two ways in:
//  (1) text: AdicionaCodigo / Executa / Avalia, with a bounded cache of
//      compiled texts keyed by the exact text;
//  (2) a FormulaScript compiled once, its names bound to values at each
//      evaluation (AvaliaFormula / AvaliaFormulaNumero).
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/valor_script.h"

namespace qv {

struct ProgramaScript;
class Relogio;

// Steps (statements, loop turns, calls; long texts and arrays count by size)
// one public call may take, and how deep script calls may nest.
constexpr int64_t kLimitePassosScript = 200'000;
constexpr int kLimiteChamadasScript = 200;

struct ResultadoScript {
  bool ok = false;
  ValorScript valor;       // the value (Executa of a Sub and AdicionaCodigo: Empty)
  int erro = 0;            // error number when !ok (compile errors are 1000 and up)
  std::string descricao;
  int linha = 0;           // line of a compile error
  bool interrompido = false;  // the step budget or the call depth ran out
};

// A bounded cache of compiled texts, keyed by the exact text. A text is kept
// only once it has been seen twice, so a stream of distinct per-bar texts
// does not churn the cache. Safe to share between contexts and threads.
class CacheScript {
 public:
  explicit CacheScript(size_t capacidade = 512);
  ~CacheScript();
  // Module code (modo 0) or an expression (modo 1).
  std::shared_ptr<const ProgramaScript> Compila(std::string_view texto, int modo,
                                                ResultadoScript& erro);
  size_t Tamanho() const;

 private:
  struct Dados;
  std::unique_ptr<Dados> dados_;
};

// A formula compiled once with named slots: an expression, or a body that
// assigns Func (the two forms of a formula line). Immutable; share freely.
class FormulaScript {
 public:
  // Null when the text does not compile (erro tells why).
  static std::shared_ptr<const FormulaScript> Compila(std::string_view texto,
                                                      std::vector<std::string> nomes,
                                                      ResultadoScript* erro = nullptr);
  // -1 when the formula has no slot of that name (case-insensitive).
  int Slot(std::string_view nome) const;
  size_t QuantosSlots() const { return nomes_.size(); }
  // True when the formula is a pure arithmetic expression of its slots,
  // evaluated on doubles without the general interpreter.
  bool Numerica() const;
  const ProgramaScript& Programa() const { return *programa_; }

 private:
  std::shared_ptr<const ProgramaScript> programa_;
  std::vector<std::string> nomes_;
};

class ContextoScript {
 public:
  // `relogio`: what Now, Date, Time, Timer and Randomize read; it must
  // outlive the context.
  explicit ContextoScript(const Relogio& relogio, std::shared_ptr<CacheScript> cache = nullptr);
  ~ContextoScript();
  ContextoScript(const ContextoScript&) = delete;
  ContextoScript& operator=(const ContextoScript&) = delete;

  // Adds code to the module: its functions are defined first (replacing any
  // of the same name), then its module-level statements run. A compile error
  // adds nothing; a run-time error stops the module-level statements.
  ResultadoScript AdicionaCodigo(std::string_view codigo);
  // Runs a Function or Sub by name (Run); a Function's value is returned.
  ResultadoScript Executa(std::string_view nome, std::span<const ValorScript> argumentos = {});
  // Evaluates an expression in the module scope (Eval).
  ResultadoScript Avalia(std::string_view expressao);

  // A compiled formula with its slots bound to `valores` (one per slot, in
  // slot order). It runs as the function Func of this module: it sees the
  // module's globals and functions.
  ResultadoScript AvaliaFormula(const FormulaScript& formula, std::span<const ValorScript> valores);
  // The same with numbers bound; the value converted to a double as the
  // language's CDbl does. False when the evaluation failed or its value is
  // not numeric.
  bool AvaliaFormulaNumero(const FormulaScript& formula, std::span<const double> valores,
                           double& saida);

  // Many evaluations of a formula at once: evaluation j binds slot k to
  // colunas[k][j], j below n. Where the numeric form of a pure arithmetic
  // formula answers, saida[j] takes the value AvaliaFormulaNumero would give
  // and feito[j] is 1; elsewhere feito[j] is 0, saida[j] is left as it was
  // and that evaluation is the caller's to make one by one. It reads of the
  // module only whether a global hides a built-in function, and changes
  // nothing in it, so the order of the evaluations does not matter.
  void AvaliaFormulaNumeroColunas(const FormulaScript& formula, std::span<const double* const> colunas,
                                  size_t n, double* saida, uint8_t* feito) const;

  // True when the module has a global variable or function of that name.
  bool ExisteNome(std::string_view nome) const;
  // Forgets every function and global (a fresh module).
  void Limpa();
  // What MsgBox shows: (text, buttons, title) -> button pressed. Without one
  // MsgBox shows nothing and answers 1 (OK).
  void DefineCaixaMensagem(std::function<int(const std::string&, int, const std::string&)> caixa);
  // Lowers the step budget of each call (tests); never raises it above
  // kLimitePassosScript.
  void DefineLimitePassos(int64_t passos);
  // A moment after which every call ends as one whose steps ran out, so
  // that many calls together (a study's bars) are bounded in time as each is
  // in steps. The clock is read every few thousand steps.
  void DefinePrazo(std::chrono::steady_clock::time_point prazo);
  void LimpaPrazo();
  // True when a call ended because the moment set above had passed.
  bool PrazoEsgotado() const;

  struct Estado;

 private:
  std::unique_ptr<Estado> estado_;
};

}  // namespace qv
