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
#include "studies/auto_analise.h"
#include "studies/auto_fibo.h"
#include "studies/auto_figuras.h"
#include "studies/auto_oco.h"
#include "studies/auto_sinais_triangulo.h"
#include "studies/auto_triangulos.h"
#include "platform/registro.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace qv {

struct ContextoPintura;

class FigurasDaJanela : public FigurasAnaliseAuto {
 public:
  // The layer of drawn objects comes from a folder above this one: it is
  // taken from the program's registry when the first Fibonacci is drawn.
  explicit FigurasDaJanela(const qv::Registro& registro) : registro_(registro) {}

  void LimpaCamadaAnalise(ContextoPintura& c, const OpcoesAnalise& o) override;
  bool FiboAutomatico(ContextoPintura& c, const OpcoesAnalise& o, const std::string& seq, const PivoAnalise& inicio,
                      const PivoAnalise& fim) override;
  void FimFibonacci(ContextoPintura& c, const OpcoesAnalise& o, bool fez) override;
  void TracaOCO(ContextoPintura& c, const std::string& seq, std::span<const PivoAnalise> pivos, int prazo) override;
  void TracaTriangulo(ContextoPintura& c, const std::string& seq, std::span<const PivoAnalise> pivos,
                      std::string& marcaFigura, int prazo, int barraAtual) override;
  // End of the run: the queued settings writes go to the action service; a
  // run without the Fibonacci part leaves the layer empty.
  void FimAnalise(ContextoPintura& c, const OpcoesAnalise& o) override;

  // The strategy applied to the chart takes the triangle signals as its
  // fourth study, in both its buys and its sells (MCompVendTRI with
  // MComp(3) and MVend(3) at 1); set by the strategy window.
  bool estrategiaUsaTriangulos = false;

 protected:
  // The registrations of the triangle signals: the chart's strategy slot 3.
  virtual std::unique_ptr<RegistroSinaisTriangulo> Registro(ContextoPintura& c);

 private:
  CamadaFiboAuto& Camada(ContextoPintura& c);
  const qv::Registro& registro_;
  std::unique_ptr<CamadaFiboAuto> camada_;
  std::vector<std::tuple<std::string, std::string, std::string, std::string>> gravacoes_;  // app, section, key, value
};

// The chart's figures as the figure routines read them.
QuadroFiguras QuadroDaPintura(const ContextoPintura& c);

// The user code in a ";"-separated list of codes (blanks around a code
// trimmed); an empty code is in no list.
bool CodigoNaLista(std::string_view codigo, std::string_view lista);

}  // namespace qv
