/*
 * Carries out the steps the composite painters share: preparing the pane, gathering the bounds,
 * setting the range and drawing line segments. The bounds live in max_ and min_ from Inicia to
 * Escala, so widening has to happen between those two calls and drawing after them.
 */
#include "studies/compostos_quadro.h"

#include "chart/legendas/titulo_estudo.h"
#include "chart/pintura/vetor_oscilador.h"
#include "studies/niveis_paineis.h"
#include "studies/paineis_osciladores.h"
#include "studies/texto_estudo_painel.h"

#include <cmath>

namespace qv {

// With 10 and 2 the margin is 0.28, giving 10.28 and 1.72; as 1.72 is above 0, the bottom becomes
// -0.28 and the zero line stays in view.
FaixaComposta MargemComposta(double max, double min) {
  const double m = (max - min) * 0.07 / 2;
  FaixaComposta f{ArredondaDuasCasas(max + m), ArredondaDuasCasas(min - m)};
  if (f.min > 0) f.min = ArredondaDuasCasas(-m);
  return f;
}

QuadroComposto::QuadroComposto(ContextoPintura& c, double W, std::string_view legenda, int k) : q_(c, W, k) {
  // An invalid pane leaves fVar_ at zeros and the stop flag and vector untouched.
  if (!q_.Valido()) return;
  fVar_ = q_.Variaveis(4);
  c.j.leituras.SaidaStop = 0;
  LimpaVetor(c.j.resultados.VetorOscilador);
  EstudoPainel e;
  e.var = fVar_;
  e.nivelSV = NiveisDaJanela().NivelSV[static_cast<size_t>(k)];
  e.nivelSC = NiveisDaJanela().NivelSC[static_cast<size_t>(k)];
  q_.Inicia(TituloComParametros(legenda, e), legenda);
}

void QuadroComposto::Inicia(double max, double min) {
  max_ = max;
  min_ = min;
  q_.P2().DefineCorPreenchimento(0xFFFFFF);
}

void QuadroComposto::Alarga(double v) {
  // The mark for a missing value must not reach the bounds, or it could stretch the scale.
  if (!TemValor(v)) return;
  if (v > max_) max_ = v;
  if (v < min_) min_ = v;
}

void QuadroComposto::Escala() {
  const FaixaComposta f = MargemComposta(max_, min_);
  q_.DefineFaixa(f.max, f.min);
}

void QuadroComposto::Zero(int i) {
  P2().DefineEstiloTraco(EstiloLinha::Solido);
  P2().Linha(q_.X(i - 1), q_.Y(0), q_.X(i), q_.Y(0), Tinta());
}

void QuadroComposto::Serie(std::span<const double> s, int i, Cor cor, EstiloLinha estilo, int linha) {
  // A series too short for bar i yields no value, which suppresses its legend.
  const double v = static_cast<size_t>(i) < s.size() ? s[static_cast<size_t>(i)] : kSemValor;
  Serie(s, i, cor, estilo, linha, v);
}

void QuadroComposto::Serie(std::span<const double> s, int i, Cor cor, EstiloLinha estilo, int linha,
                           double legenda) {
  q_.Segmento(s, i, cor, estilo);
  P2().DefineEstiloTraco(EstiloLinha::Solido);
  if (i == Cf() && TemValor(legenda)) {
    // In the theme's ink: a dark series colour stays readable on black.
    P2().DefineCorCaneta(Tinta());
    EscreveValorEstudo(P2(), linha, legenda, q_.TitX());
  }
}

}  // namespace qv
