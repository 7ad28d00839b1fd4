#pragma once
// The automatic analysis ("Auto Análise (Fibonacci + Figuras)") of a chart
// window: the driver that, on every paint of the price pane while the
// analysis is on, reads the options text ConfigAnal, runs the Fibonacci
// passes over the visible bars until one of them makes a Fibonacci, and runs
// the triangle and head-and-shoulders scans of the chosen terms.
//
// The driver owns the schedule and the pivot scans (studies/auto_pivos.h);
// what is made of a window of pivots (the automatic Fibonacci with its
// mirror and fans, the figures, their signals and the commentary) belongs to
// a FigurasAnaliseAuto handed to the driver. The objects it makes live in a
// layer of the analysis's own: the user's drawn objects are never cleared or
// rewritten by a run.
#include "studies/auto_pivos.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct ContextoPintura;
struct DadosLegendasEstudos;

// ConfigAnal, one character per option.
struct OpcoesAnalise {
  char prazoFibo = 'A';  // 1: "A" automatic schedule, "3" to "7" (or any digit) a fixed run
  bool manterFibo = false;  // 2: keep the automatic Fibonacci on the chart
  bool espelho = false;     // 3: its mirror projection
  bool leque = false;       // 4: its fan
  char triangulos = '0';    // 5: "0" off, "1" to "5" one term (digit - 1), "T" all five
  char oco = '0';           // 6: head-and-shoulders, as 5
  // Positions 2 to 4 are not "000": the Fibonacci part runs.
  bool fibonacci = false;
};
// Missing positions read as off ("0"); an empty text is no analysis.
OpcoesAnalise LeConfigAnal(std::string_view ConfigAnal);

// The terms a figure option asks for, in scan order: "1".."5" one term,
// "T" the terms 0 to 4, anything else none.
std::vector<int> PrazosFigura(char opcao);

// One Fibonacci pass: the pivot run (AAnal) and the window mode (Facil:
// three pivots, else four).
struct PassoAgenda {
  int AAnal = 4;
  bool Facil = false;
  bool operator==(const PassoAgenda&) const = default;
};
// The passes in the order they run while none makes a Fibonacci. "A": run
// 4, 3 with four pivots, then 6, 5, 4, 3 with three. A digit: that run with
// four pivots, then with three. Any other character: the run AAnal had.
std::vector<PassoAgenda> AgendaFibonacci(char prazoFibo, int AAnalAnterior);

// What the analysis makes of its pivots. Every hook has a do-nothing
// default, so an analysis without them still runs its scans.
class FigurasAnaliseAuto {
 public:
  static constexpr const char* kNomeServico = "figuras da análise automática";
  virtual ~FigurasAnaliseAuto() = default;
  // Start of a run with the Fibonacci part on: the analysis's own layer of
  // objects is emptied (the user's objects stay as they are).
  virtual void LimpaCamadaAnalise(ContextoPintura& /*c*/, const OpcoesAnalise& /*o*/) {}
  // A full window of the Fibonacci pass (sequence, oldest and newest pivot);
  // true when it made (replaced) the analysis's Fibonacci.
  virtual bool FiboAutomatico(ContextoPintura& /*c*/, const OpcoesAnalise& /*o*/, const std::string& /*seq*/,
                              const PivoAnalise& /*inicio*/, const PivoAnalise& /*fim*/) {
    return false;
  }
  // After the passes: option 2 off removes the Fibonacci (its fans stay);
  // with it on and the fan on, the seven-ray fan when "FiboPercs" asks.
  virtual void FimFibonacci(ContextoPintura& /*c*/, const OpcoesAnalise& /*o*/, bool /*fez*/) {}
  // A full window of five block pivots of a head-and-shoulders scan.
  virtual void TracaOCO(ContextoPintura& /*c*/, const std::string& /*seq*/, std::span<const PivoAnalise> /*pivos*/,
                        int /*prazo*/) {}
  // A full window of four block pivots of a triangle scan whose oldest pivot
  // lies after the stamp of the last triangle (marcaFigura, yyyymmddhhmm,
  // which the routine may advance). barraAtual: the bar the window is known
  // from (the newest confirmation): a triangle and its signals are dated no
  // earlier.
  virtual void TracaTriangulo(ContextoPintura& /*c*/, const std::string& /*seq*/,
                              std::span<const PivoAnalise> /*pivos*/, std::string& /*marcaFigura*/,
                              int /*prazo*/, int /*barraAtual*/) {}
  // End of a run (every scan done).
  virtual void FimAnalise(ContextoPintura& /*c*/, const OpcoesAnalise& /*o*/) {}
};

// What a run did, for the legend and the tests.
struct ResultadoAnalise {
  bool ligada = false;          // ConfigAnal was not empty
  std::vector<PassoAgenda> passos;  // Fibonacci passes run, in order
  bool fibonacci = false;       // a pass made a Fibonacci
  std::vector<int> prazosTriangulo, prazosOCO;  // figure scans run
};

// The triangle scan of term k: four-pivot windows whose oldest pivot is
// later than the stamp of the last triangle; the stamp starts at
// "0000000000" once per scan.
void BuscaTriangulos(ContextoPintura& c, FigurasAnaliseAuto& f, int prazo);
// The head-and-shoulders scan of term k: five-pivot windows.
void BuscaOCO(ContextoPintura& c, FigurasAnaliseAuto& f, int prazo);

// The driver (AutoAnalise). With ConfigAnal empty it unticks the analysis
// and ends. It leaves AAnal and Facil of the last pass in `d`.
ResultadoAnalise AutoAnalise(ContextoPintura& c, DadosLegendasEstudos& d, FigurasAnaliseAuto& f);

}  // namespace qv
