#pragma once
// The one gate from the chart to the window's script module: a formula line
// (a custom-study line with the bar's values pasted in, a parameter of a
// built-in series function, a live value of a formula chart) is framed as a
// function, its Brazilian separators turned into the language's, added to the
// module and evaluated. Every failure answers 0, which callers take as a
// value (the GLOB caller carries the previous bar's value forward on 0).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace qv {

class ContextoScript;
class Dialogos;
class Relogio;

// What a chart window keeps for its formulas. The window owns one for its
// whole life: the module collects every function added to it (the newest
// definition of a name wins) and its globals, so the order of the calls
// decides which definition is current. Move-only.
struct MotorFormulas {
  // `relogio`: what the formulas' Now, Date, Time and Timer read; it must
  // outlive the engine.
  explicit MotorFormulas(const Relogio& relogio);
  ~MotorFormulas();
  MotorFormulas(MotorFormulas&&) noexcept;
  MotorFormulas& operator=(MotorFormulas&&) noexcept;

  // While set, every evaluation answers 0 without touching the module (set
  // when the module cannot be had, and by the custom-study runner while it
  // fills the lines of certain built-in studies).
  bool PulaScript = false;
  // The text the kind-10 function gives; the caller empties it before the
  // call, and a failed evaluation leaves it as it was.
  std::string PastaIntegra;
  // Set when an evaluation ran out of the script's step budget or call
  // depth (the interpreter's words); the caller empties it.
  std::string Falha;

  // The window's module, made on first use.
  ContextoScript& Contexto();
  // Where a formula's MsgBox shows its box and reads the button pressed:
  // the dialogs the window was given (until then MsgBox shows nothing and
  // answers OK). A box asked for while another is up answers OK unseen.
  void UsaDialogos(Dialogos& dialogos);

 private:
  void LigaCaixaMensagem();

  const Relogio* relogio_;
  std::unique_ptr<ContextoScript> contexto_;
  Dialogos* dialogos_ = nullptr;
};

// The language's MsgBox over the dialogs: the buttons argument's button set
// (0 to 5), icon (16, 32, 48, 64) and default button (0, 256, 512); the
// answer as the language numbers it (1 OK ... 7 No).
int MostraMsgBox(Dialogos& d, const std::string& texto, int botoes, const std::string& titulo);

// The formula's value as a double (true -1, false 0, a number text read in
// the Brazilian form); 0 on any failure: PulaScript set, a text that does not
// compile, a run-time error the formula does not absorb, a value that is not
// numeric, the step budget or call depth running out. Kinds: 1-6 GLOB1..GLOB6,
// 7 Flecha, 10 PastaIntegra (its text goes to motor.PastaIntegra and the
// answer is 0), any other Func (run once, then evaluated: the body runs twice).
double ExecutaFormula(MotorFormulas& motor, std::string_view formula, int tipo);

// One value of a formula chart's live record: every occurrence of each
// component's name in `formula` replaced by its value text, component by
// component in the order given, the result evaluated as kind 0 and rounded
// half to even, as decimal text ("0" when the evaluation fails).
std::string ValorFormulaComposta(MotorFormulas& motor, std::string_view formula,
                                 std::span<const std::pair<std::string, std::string>> componentes);

}  // namespace qv
