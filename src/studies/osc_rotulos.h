#pragma once
// What the momentum, Elder force, RSI, CCI, stochastic and OBV panes share
// beyond the frame: the range of their visible values, the period and
// levels of the level oscillators, the signal pass with its lines, the
// oscillator series they publish, and the labels of their levels and newest
// values at the right edge.
#include "chart/pintura/contexto_pintura.h"
#include "studies/osciladores_quadro.h"

#include <initializer_list>
#include <span>

namespace qv {

inline constexpr Cor kCorVerdeNivel = 0x00C000;      // over-sold level, RGB(0, 192, 0)
inline constexpr Cor kCorVermelhoEscuro = 0x0000C0;  // RGB(192, 0, 0)
inline constexpr Cor kCorAmarelo = 0x00FFFF;         // RGB(255, 255, 0)

struct ParametrosNiveis {
  int periodo = 0;
  int sv = 0, sc = 0;    // over-sold and over-bought levels of the pane
  double segunda = 0;    // the study's second variable as stored (0 in tuning mode)
};

// The period and the levels. Outside tuning mode from the pane study text,
// after which the pane's slot holds the period as stored, the over-bought
// and the over-sold level; in tuning mode all three from the slot (the
// levels rounded), which then also become the pane's levels.
ParametrosNiveis ParametrosComNiveis(QuadroOscilador& q);

// The range of the visible values of a series: the first value sets both
// ends, each later one widens them (bars without value are skipped); 0 and 0
// when no visible bar has a value.
FaixaOsc FaixaVisivel(const QuadroOscilador& q, std::span<const double> serie);

// A signal pass starts: the window's stop flag down and its oscillator
// series emptied.
void IniciaPassagemSinais(ContextoPintura& c);

// The oscillator series of the window receives the values of `serie` (bars
// without value keep 0).
void PublicaSerieOsc(ContextoPintura& c, std::span<const double> serie);

struct LinhaOsc {
  std::span<const double> serie;
  Cor cor;
};

// One registration per loaded bar, then the bar's segments of `linhas` in
// their order when the bar is visible (the fill colour white first, so the
// registration's shading does not hatch).
void PassagemSinaisELinhas(QuadroOscilador& q, std::span<const DecisaoOsc> leitura,
                           std::initializer_list<LinhaOsc> linhas);

// A tick at value v and the value with two decimals right of it, centred on
// it, in `cor`; the ink goes back to the scheme's.
void RotuloNivel(QuadroOscilador& q, double v, Cor cor);

// The newest value in a small box of the pane's background at the right
// edge, with a tick in the line's colour. Nothing for a bar without value.
void RotuloValorEmCaixa(QuadroOscilador& q, double v, Cor corTique);

}  // namespace qv
