#pragma once
// The frame every oscillator painter of an auxiliary pane shares (DMI, Trix,
// MACD, the Didi oscillator, and the momentum, Elder force, RSI, CCI,
// stochastic and OBV painters). A painter builds one QuadroOscilador for its
// pane and runs, in this order:
//
//   1. Variaveis(n)      its n variables: in tuning mode from the pane's
//                        parameter slot; otherwise from the pane's study text,
//                        after which the slot holds them (the rest 0).
//   2. Inicia(titulo, tag)
//                        wipes and scales the pane (TituloEstudo), sets its
//                        name label and tag, and draws the strategy band when
//                        the pane takes part in an applied strategy.
//   3. its kernel over all loaded bars (plain arrays, no value = NaN).
//   4. the pane's range: a FaixaOsc fed with the visible values, its margin
//      (Margem), then DefineFaixa, which publishes MaxP2 / MinP2 and the
//      pane's own factor in JanelaPintura::escalaP2[k]. The price pane's
//      Fator is never written.
//   5. fixed lines (LinhaHorizontal), then for every bar 1..n: Sinal (one
//      registration per bar, the same with a canvas or without) and the
//      segments of its lines (Segmento, visible bars only).
//   6. EscalaDireita() (the four ticks and labels at the right), and the
//      value legend in the title band (EscreveNoTitulo).
//   7. Planilha(titulo, valor): the pane's link title and the text of its
//      newest values, for the spreadsheet link's row 16 + k.
//
// With no surface for the pane (a strategy run, a window without panes)
// the painter still runs every step over a canvas that draws nothing, so the
// signals it registers do not depend on pixels.
//
// Pane coordinates (from TituloEstudo): bar i at x = (i - Co) x W, a value v
// at y = (v - MinP2) x Fator; x 0..100 and y 0..100 the plot area, labels from
// x = 100.3, the title band's text line at y = 107.
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/escala_painel_osc.h"
#include "platform/canvas.h"
#include "platform/canvas_nulo.h"
#include "indicadores/osciladores_kernels.h"

#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace qv {

class MarcacaoSinais;

// Colours of the oscillator lines (0x00BBGGRR).
inline constexpr Cor kCorCiano = 0xFFFF00;        // main line, dark scheme
inline constexpr Cor kCorAzul = 0xFF0000;         // main line, light scheme
inline constexpr Cor kCorVermelho = 0x0000FF;     // signal / second line
inline constexpr Cor kCorLinhaZero = 0x0000C0;    // zero line, dark red
inline constexpr Cor kCorFaixaEscura = 0xE0FFFF;  // strategy band, dark scheme
inline constexpr Cor kCorFaixaClara = 0x333300;   // strategy band, light scheme

// A number rounded to two decimals the way the chart writes it and reads it
// back (regional text with two decimals).
double ArredondaDuasCasas(double v);

// A period or level variable as a whole number, halves to the even one; 0
// when it does not fit a 16-bit Integer (-32768 to 32767) or is not a
// number.
inline constexpr int kMenorInteiro16 = -32768, kMaiorInteiro16 = 32767;
int VariavelInteira(double v);

// The range of the values a pane shows: starts at the painter's own bounds,
// takes every value that has one (NaN is skipped).
struct FaixaOsc {
  double max = 0, min = 0;
  void Maximo(double v) {
    if (v > max) max = v;
  }
  void Minimo(double v) {
    if (v < min) min = v;
  }
  void Inclui(double v) {
    Maximo(v);
    Minimo(v);
  }
  // The painter's margin: m = (max - min) x fracao / 2 added to the top and,
  // when `ambas`, taken from the bottom; each widened end rounded to two
  // decimals. Gives m.
  double Margem(double fracao, bool ambas);
};

// The value at tick j (0 bottom .. 3 top) of a range.
inline double ValorTique(double max, double min, int j) { return min + (max - min) * j / 3; }

class QuadroOscilador {
 public:
  // W: the bar width 100 / Dias; k: the pane 0..2 (any other pane paints
  // nothing: Valido() is false).
  QuadroOscilador(ContextoPintura& c, double W, int k);
  QuadroOscilador(const QuadroOscilador&) = delete;
  QuadroOscilador& operator=(const QuadroOscilador&) = delete;

  bool Valido() const { return k_ >= 0 && k_ <= 2; }
  int Painel() const { return k_; }
  ContextoPintura& Pintura() { return c_; }
  Canvas& P2() { return *P2_; }
  // Dark colour scheme (zqBlack non-zero) and its ink.
  bool Escuro() const { return c_.zqBlack() != 0; }
  Cor Tinta() const { return c_.zqBlack(); }
  Cor CorPrincipal() const { return Escuro() ? kCorCiano : kCorAzul; }

  // Step 1: the first `usadas` (1..4) variables.
  std::array<double, 4> Variaveis(int usadas);

  // Step 2: title, tag and strategy band.
  void Inicia(std::string_view titulo, std::string_view tag);

  // Step 4: publishes the pane's range and factor.
  void DefineFaixa(double max, double min);
  const EscalaPainelOsc& Escala() const { return *escala_; }
  // The series the pane's study kept from its last paint.
  SeriesGuardadas& Guardadas() { return escala_->series; }
  double X(int barra) const { return (barra - Co()) * W_; }
  double Y(double v) const { return escala_->Y(v); }
  int Co() const { return c_.visao.Co; }
  int Cf() const { return c_.visao.Cf; }
  int N() const { return c_.n(); }
  double W() const { return W_; }

  // A horizontal line across the plot area at value v.
  void LinhaHorizontal(double v, Cor cor, EstiloLinha estilo);

  // Step 5: one registration at bar i (price 0; position flags kept from bar
  // to bar of this call).
  void Sinal(int i, DecisaoOsc d);
  // The segment of a series from bar i - 1 to bar i, when both have a value.
  void Segmento(std::span<const double> serie, int i, Cor cor, EstiloLinha estilo);
  // The same segment added to a batch, for Canvas::Linhas in a solid pen.
  void Segmento(std::span<const double> serie, int i, Cor cor, LoteLinhas& lote) const;
  // ... and to a batch whose lines each keep their own pen style.
  void Segmento(std::span<const double> serie, int i, Cor cor, EstiloLinha estilo, LoteLinhas& lote) const;
  // Segments of a series over the visible bars Co+1..Cf.
  void Linha(std::span<const double> serie, Cor cor, EstiloLinha estilo);

  // Step 6: ticks and labels of MinP2, the two thirds between and MaxP2.
  void EscalaDireita(int casas = 2);
  // Prints `texto` bold on the title band at x = width of `medida` in bold -
  // 0.5 (but never over the item printed before), in colour `cor`.
  void EscreveNoTitulo(std::string_view medida, Cor cor, std::string_view texto);

  // Step 7: the pane's two spreadsheet-link cells (sent by the legend pass
  // while the link is on).
  void Planilha(std::string titulo, std::string valor);

  bool comprado = false, vendido = false;  // the pane's strategy position

  // Where the next value legend of the title band goes (set by Inicia).
  double& TitX() { return TitX_; }

 private:
  ContextoPintura& c_;
  double W_;
  int k_;
  CanvasNulo nulo_;
  Canvas* P2_;
  EscalaPainelOsc semPainel_;
  EscalaPainelOsc* escala_;
  double TitX_ = 0;
  double fimLegenda_ = -1e9;  // where the last legend item ended
  const MarcacaoSinais* marcacao_;  // the paint's registration, null for none
};

}  // namespace qv
