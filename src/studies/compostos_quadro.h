#pragma once
// The frame every composite signal study of an auxiliary pane shares. A
// study builds one QuadroComposto for its pane k (0..2) and runs, in order:
//
//   1. the preamble (constructor): the pane's parameters fVar1..fVar4 (in
//      tuning mode from the slot), the window's stop flag cleared, the pane
//      wiped, scaled and titled with the caption and its parameters;
//   2. its kernel over all loaded bars;
//   3. Inicia(max, min): the scale's start bounds;
//   4. for every bar 1..n: Sinal (one registration per bar, sign form) and,
//      for the visible bars, Alarga with each value that widens the scale;
//   5. Escala(): the margin of 7 % of the span (half above, half below, two
//      decimals, the zero line kept inside) and the pane's own factor; the
//      price pane's factor is never written;
//   6. the zero line and the series' segments (Serie), with the value legend
//      of each series at the last visible bar;
//   7. Tiques(): the four ticks and their labels at the right.
//
// With no surface for the pane (a strategy run) every step runs over a
// canvas that draws nothing: the signals never depend on pixels.
#include "chart/pintura/contexto_pintura.h"
#include "indicadores/osciladores_kernels.h"
#include "platform/canvas.h"
#include "studies/osciladores_quadro.h"

#include <array>
#include <span>
#include <string_view>

namespace qv {

// Margin and factor of a composite pane from its widened bounds: the margin
// m = (max - min) x 0.07 / 2 added above and taken below, both ends rounded
// to two decimals; a bottom still above 0 becomes -m rounded.
struct FaixaComposta {
  double max = 0, min = 0;
};
FaixaComposta MargemComposta(double max, double min);

class QuadroComposto {
 public:
  QuadroComposto(ContextoPintura& c, double W, std::string_view legenda, int k);

  bool Valido() const { return q_.Valido(); }
  const std::array<double, 4>& fVar() const { return fVar_; }
  int N() const { return q_.N(); }
  int Co() const { return q_.Co(); }
  int Cf() const { return q_.Cf(); }
  bool Visivel(int i) const { return i > Co() && i <= Cf(); }
  Canvas& P2() { return q_.P2(); }
  Cor Tinta() const { return q_.Tinta(); }

  void Inicia(double max, double min);
  void Alarga(double v);
  void Sinal(int i, DecisaoOsc d) { q_.Sinal(i, d); }
  void Escala();
  // The zero line's segment at visible bar i.
  void Zero(int i);
  // The segment of a series at visible bar i, and at the last visible bar
  // its legend as line `linha` (with the series' value, or `legenda` when
  // the study shows another value); a dotted series puts the solid style
  // back.
  void Serie(std::span<const double> s, int i, Cor cor, EstiloLinha estilo, int linha);
  void Serie(std::span<const double> s, int i, Cor cor, EstiloLinha estilo, int linha, double legenda);
  bool Escuro() const { return Tinta() != 0; }
  void Tiques() { q_.EscalaDireita(2); }

 private:
  QuadroOscilador q_;
  std::array<double, 4> fVar_{};
  double max_ = 0, min_ = 0;
};

// The composite study painted for a slot, chosen by its exact caption;
// false when no study of that caption is built (the pane stays titled).
bool PintaComposto(ContextoPintura& c, double W, std::string_view legenda, int k);
// Whether the composite row `id` of the table of studies has its painter here.
bool TemPintorComposto(std::string_view id);

}  // namespace qv
