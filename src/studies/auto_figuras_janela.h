#pragma once
// What the automatic analysis makes of its pivots on a chart window, in one
// paint: the automatic Fibonacci in the analysis' own layer, the
// head-and-shoulders and triangle figures drawn on the price pane, the
// triangle signals for a strategy that trades them, and the triangle
// targets for the day's level store.
//
// Settings are never written while the pane is drawn: the level store
// (DeZoz) and the triangle exit records (TriSaidaBaixa, TriSaidaAlta) are
// queued at the end of the run and written after the paint, and only where
// the stored value differs.
//
// Roles tied to account codes are settings, empty by default: the staff
// accounts (Quorvex\Codigos\Equipe, the first one records the levels) and
// the analysts (Quorvex\Codigos\Analistas, ";"-separated), whose charts run
// the triangle signals and may place the figures over the whole history.
#include "studies/auto_fibo.h"
#include "studies/auto_figuras.h"
#include "studies/auto_oco.h"
#include "studies/auto_sinais_triangulo.h"
#include "studies/auto_triangulos.h"

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace qv {

struct ContextoPintura;

class FigurasDaJanela {
 public:
  explicit FigurasDaJanela(FabricaCamadaAuto& fabrica) : fabrica_(fabrica) {}

  // Start of a run with the options text: with the Fibonacci part on
  // (characters 2 to 4 not "000"), the analysis' layer is emptied (the
  // user's drawings are not touched).
  void Inicio(ContextoPintura& c, const std::string& ConfigAnal);
  // A full window of the Fibonacci pass; true when it made the Fibonacci.
  bool Fibo(ContextoPintura& c, const std::string& seq, const PivoAuto& inicio, const PivoAuto& fim);
  // After the passes: option 2 off removes the Fibonacci (its fans stay);
  // the seven-ray fan when this window's "FiboPercs" asks for it.
  void FimFibonacci(ContextoPintura& c);
  void OCO(ContextoPintura& c, const std::string& seq, const std::array<PivoFigura, 5>& pivos, int prazo);
  // A triangle window: `marcaFigura` advances to the apex bar's stamp of a
  // figure found; `barraAtual` is the bar from which the window is known.
  void Triangulo(ContextoPintura& c, const std::string& seq, const std::array<PivoFigura, 4>& pivos,
                 std::string& marcaFigura, int prazo, int barraAtual);
  // End of the run: the queued settings writes go to the action service.
  void Fim(ContextoPintura& c);

  // The strategy applied to the chart takes the triangle signals as its
  // fourth study, in both its buys and its sells (MCompVendTRI with
  // MComp(3) and MVend(3) at 1); set by the strategy window.
  bool estrategiaUsaTriangulos = false;

 private:
  FabricaCamadaAuto& fabrica_;
  std::string configAnal_;
  std::unique_ptr<CamadaFiboAuto> camada_;
  std::vector<std::tuple<std::string, std::string, std::string, std::string>> gravacoes_;  // app, section, key, value
};

// The chart's figures as the figure routines read them.
QuadroFiguras QuadroDaPintura(const ContextoPintura& c);

// The user code in a ";"-separated list of codes (blanks around a code
// trimmed); an empty code is in no list.
bool CodigoNaLista(std::string_view codigo, std::string_view lista);

}  // namespace qv
