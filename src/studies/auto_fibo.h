#pragma once
// The automatic Fibonacci of the automatic analysis: a window of swing
// pivots (a low then two or three highs: a rise; a high then two or three
// lows: a fall) whose move covers at least 15 % of the visible price range
// becomes the chart's one automatic Fibonacci retracement, anchored at the
// oldest and newest pivot, optionally mirrored towards the side where the
// last close has left the anchors' range, and optionally with a three-ray
// fan.
//
// The objects live in a layer of the chart window of their own, never in
// the user's drawn objects and never in the store of the symbol's drawings:
// the analysis rebuilds the layer at every repaint and the user's drawings
// stay as the user left them.
#include "chart/escala/escala_preco.h"

#include <memory>
#include <string>
#include <string_view>

namespace qv {

// One pivot of the scan: the date text of its bar and its price.
struct PivoAuto {
  std::string data;
  double preco = 0;
};

// The automatic layer of a chart window, as the analysis drives it. The
// drawing subsystem holds the objects and implements it.
class CamadaFiboAuto {
 public:
  virtual ~CamadaFiboAuto() = default;
  // Everything of the layer deleted (the start of a run).
  virtual void Limpa() = 0;
  // The layer's one Fibonacci object replaced by a new one between the two
  // anchors (prices as the chart's scale stores them), with a creation-order
  // entry of its own.
  virtual void SubstituiFibo(const PivoAuto& inicio, const PivoAuto& fim) = 0;
  // The mirror of the object beyond its first anchor (baixo) or its second.
  virtual void Espelha(bool alemDoSegundo) = 0;
  // The rays of a fan over the object added (three, or seven with `seis`).
  virtual void Leque(bool seis) = 0;
  // The Fibonacci object taken away (its fan rays stay).
  virtual void ApagaFibo() = 0;
  // True while the layer holds a Fibonacci object.
  virtual bool TemFibo() const = 0;
};

struct ContextoPintura;

// The layer of the window a paint draws, from the subsystem that keeps the
// drawn objects.
class FabricaCamadaAuto {
 public:
  static constexpr const char* kNomeServico = "camada de desenhos da análise automática";
  virtual ~FabricaCamadaAuto() = default;
  virtual std::unique_ptr<CamadaFiboAuto> Camada(ContextoPintura& c) = 0;
};

// What the step reads of the chart window.
struct QuadroFiboAuto {
  bool ligada = false;        // the automatic analysis' menu item is checked
  std::string ConfigAnal;     // its six option characters
  EscalaPreco escala;         // Maximo, Minimo (scale units) and the log switch
  double fechamentoUltimo = 0;  // close of the newest loaded bar
};

// Which mirror the last close asks for: 'B' beyond the first anchor, 'C'
// beyond the second, 0 none (the close lies between the anchors).
char EspelhoFiboAuto(double precoInicio, double precoFim, double fechamento);

// True when the pivot window makes an automatic Fibonacci: the analysis is
// on, `Seq` is "011", "0111", "100" or "1000", the move covers at least 15 %
// of the visible range in scale units, and the anchors go the sequence's
// way (equal anchors pass).
bool AceitaFiboAuto(const QuadroFiboAuto& q, std::string_view Seq, double precoInicio, double precoFim);

// FiboAutomatico: an accepted window replaces the layer's Fibonacci object,
// then mirrors and fans it by options 3 and 4. True when accepted.
bool FiboAutomatico(CamadaFiboAuto& camada, const QuadroFiboAuto& q, std::string_view Seq, const PivoAuto& inicio,
                    const PivoAuto& fim);

}  // namespace qv
