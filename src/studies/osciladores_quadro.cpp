/*
 * Carries an oscillator painter from its pane's variables to the finished drawing, over a canvas
 * and a scale chosen at construction. The variables come from the scale slot during tuning and
 * from the stored study text otherwise. DefineFaixa must run before lines, segments and tick
 * labels, because they read the range it publishes. Signals share two position flags, so bars go
 * in ascending order. Title items share the end position of the last one printed.
 */
#include "studies/osciladores_quadro.h"
#include "chart/pintura/parametros_estrategia.h"

#include "chart/pintura/apoio_estudos.h"
#include "studies/paineis_auxiliares.h"
#include "chart/pintura/sinais_estrategia.h"
#include "chart/legendas/titulo_estudo.h"
#include "platform/numeros.h"
#include "studies/niveis_paineis.h"
#include "studies/texto_estudo_painel.h"

#include <algorithm>
#include <optional>

namespace qv {

double ArredondaDuasCasas(double v) {
  // Infinity and NaN pass through untouched, and a text that does not read back leaves v
  // unrounded; 2.347 comes back as 2.35.
  if (!std::isfinite(v)) return v;
  return LeNumero(FormataNumero(v, 2, false)).value_or(v);
}

int VariavelInteira(double v) {
  // The panes keep their periods and levels in 16-bit Integers: a value out
  // of that range does not convert and leaves the variable 0.
  const std::optional<int> i = estudos::InteiroPar(v);
  return i && *i >= kMenorInteiro16 && *i <= kMaiorInteiro16 ? *i : 0;
}

double FaixaOsc::Margem(double fracao, bool ambas) {
  // m is taken before either end moves, so both ends widen equally: 0 to 10 with fracao 0.1 gives
  // m = 0.5 and, with ambas, -0.5 to 10.5.
  const double m = (max - min) * fracao / 2;
  max = ArredondaDuasCasas(max + m);
  if (ambas) min = ArredondaDuasCasas(min - m);
  return m;
}

QuadroOscilador::QuadroOscilador(ContextoPintura& c, double W, int k)
    : c_(c), W_(W), k_(k), nulo_(), P2_(&nulo_), escala_(&semPainel_), marcacao_(MarcacaoDaPintura(c)) {
  // An invalid pane keeps the canvas that draws nothing and the private scale from the
  // initialisers, so P2_ and escala_ are never null. A valid pane with no canvas still publishes
  // its range in the shared slot.
  if (!Valido()) return;
  const auto p = static_cast<size_t>(k);
  if (Canvas* tela = c.j.P2[p]) P2_ = tela;
  escala_ = &c.j.escalaP2[p];
}

std::array<double, 4> QuadroOscilador::Variaveis(int usadas) {
  std::array<double, 4> v{};
  if (!Valido()) return v;
  if (ParametrosDe(c_.j.partes).Sintonia) {
    // The optimisation writes the trial values into the slot: read only.
    for (int a = 0; a < usadas && a < 4; ++a) v[a] = escala_->fVar[a];
    return v;
  }
  // The pane's variables and levels follow its stored study at every
  // paint, as far as the text reads; what does not read (or an empty text)
  // is 0, so no level of an earlier study stays behind.
  const EstudoPainel lido = LeValoresEstudoPainel(TextoPainel(c_, k_));
  for (int a = 0; a < usadas && a < 4; ++a) v[a] = lido.var[a];
  NiveisDaJanela().NivelSV[static_cast<size_t>(k_)] = lido.nivelSV;
  NiveisDaJanela().NivelSC[static_cast<size_t>(k_)] = lido.nivelSC;
  // The whole array replaces the slot's, so positions from usadas on become 0 instead of keeping
  // an earlier study's numbers.
  escala_->fVar = v;
  return v;
}

void QuadroOscilador::Inicia(std::string_view titulo, std::string_view tag) {
  if (!Valido()) return;
  const auto p = static_cast<size_t>(k_);
  RotuloPainel rotulo;
  const MedidasPainel medidas{c_.j.xMax, c_.j.yMax, Tinta(), c_.visao.Dias};
  TituloEstudo(*P2_, rotulo, titulo, medidas, TitX_);
  c_.j.controles.tituloP2[p] = std::string(titulo);
  c_.j.controles.tagP2[p] = std::string(tag);

  const RegistroSinais* r = RegistroDaJanela(c_);
  if (EstrategiaAplicada(c_) && r &&
      (r->mascaras.MascaraCompra[p] == 1 || r->mascaras.MascaraVenda[p] == 1)) {
    const Cor cor = Escuro() ? kCorFaixaEscura : kCorFaixaClara;
    P2_->DefineCorCaneta(cor);
    P2_->DefineCorPreenchimento(cor);
    P2_->DefineEstiloTraco(EstiloLinha::Solido);
    P2_->DefineEstiloPreench(EstiloPreenchimento::LinhasHorizontais);
    P2_->Caixa(-1, 5, -0.5, 90, cor, false);
    P2_->DefineEstiloPreench(EstiloPreenchimento::Transparente);
  }
}

void QuadroOscilador::DefineFaixa(double max, double min) {
  escala_->MaxP2 = max;
  escala_->MinP2 = min;
  escala_->Fator = FatorDaFaixa(max, min);
}

void QuadroOscilador::LinhaHorizontal(double v, Cor cor, EstiloLinha estilo) {
  P2_->DefineEstiloTraco(estilo);
  P2_->Linha(0, Y(v), 100, Y(v), cor);
  P2_->DefineEstiloTraco(EstiloLinha::Solido);
}

void QuadroOscilador::Sinal(int i, DecisaoOsc d) {
  double preco = 0;
  int& estopa = c_.j.leituras.SaidaStop;
  // Counted before the marcacao_ test, so the pane's count grows by one per call even when the
  // paint registers no signals.
  ++c_.j.leituras.registrosPainel[static_cast<size_t>(k_)];
  if (!marcacao_) return;
  const TipoSinalBarra tipo = d == DecisaoOsc::Compra  ? TipoSinalBarra::Compra
                              : d == DecisaoOsc::Venda ? TipoSinalBarra::Venda
                                                       : TipoSinalBarra::Zera;
  marcacao_->Marca(c_, tipo, i, k_, comprado, vendido, estopa, W_, preco);
}

void QuadroOscilador::Segmento(std::span<const double> serie, int i, Cor cor, EstiloLinha estilo) {
  // Bars count from 1, so the first segment joins bars 1 and 2. A NaN at either end leaves a gap.
  // The pen style stays set afterwards; callers that need a solid pen restore it.
  if (i < 2 || static_cast<size_t>(i) >= serie.size()) return;
  const double a = serie[static_cast<size_t>(i) - 1], b = serie[static_cast<size_t>(i)];
  if (std::isnan(a) || std::isnan(b)) return;
  P2_->DefineEstiloTraco(estilo);
  P2_->Linha(X(i - 1), Y(a), X(i), Y(b), cor);
}

void QuadroOscilador::Segmento(std::span<const double> serie, int i, Cor cor, LoteLinhas& lote) const {
  if (i < 2 || static_cast<size_t>(i) >= serie.size()) return;
  const double a = serie[static_cast<size_t>(i) - 1], b = serie[static_cast<size_t>(i)];
  if (std::isnan(a) || std::isnan(b)) return;
  lote.Acrescenta(X(i - 1), Y(a), X(i), Y(b), cor);
}

void QuadroOscilador::Segmento(std::span<const double> serie, int i, Cor cor, EstiloLinha estilo,
                               LoteLinhas& lote) const {
  if (i < 2 || static_cast<size_t>(i) >= serie.size()) return;
  const double a = serie[static_cast<size_t>(i) - 1], b = serie[static_cast<size_t>(i)];
  if (std::isnan(a) || std::isnan(b)) return;
  lote.Acrescenta(X(i - 1), Y(a), X(i), Y(b), cor, estilo);
}

void QuadroOscilador::Linha(std::span<const double> serie, Cor cor, EstiloLinha estilo) {
  // Starts at Co + 1 because each segment reaches back one bar: the first one begins at bar Co,
  // where x is 0.
  for (int i = Co() + 1; i <= Cf(); ++i) Segmento(serie, i, cor, estilo);
  P2_->DefineEstiloTraco(EstiloLinha::Solido);
}

void QuadroOscilador::EscalaDireita(int casas) {
  P2_->DefineEstiloTraco(EstiloLinha::Solido);
  P2_->DefineCorCaneta(Tinta());
  for (int j = 0; j <= 3; ++j) {
    // Ticks sit at fixed thirds of the plot height; a range of 0 to 30 labels them 0, 10, 20 and
    // 30.
    const double y = j * 100.0 / 3;
    P2_->Linha(99.9, y, 100.1, y, Tinta());
    const std::string texto = FormataNumero(ValorTique(escala_->MaxP2, escala_->MinP2, j), casas, true);
    P2_->DefinePontoAtual(100.3, y - P2_->AlturaTexto(texto) / 2);
    P2_->Imprime(texto);
  }
}

void QuadroOscilador::Planilha(std::string titulo, std::string valor) {
  escala_->celulaTitulo = std::move(titulo);
  escala_->celulaValor = std::move(valor);
}

void QuadroOscilador::EscreveNoTitulo(std::string_view medida, Cor cor, std::string_view texto) {
  // Bold goes on before measuring because the widths must be those of the bold text. For the first
  // item fimLegenda_ is -1e9, so the measured width alone decides x.
  P2_->DefineNegrito(true);
  // The measuring text places the item after the title; an item never
  // starts over the one before it, whatever the blanks of the font measure.
  const double x = std::max(P2_->LarguraTexto(medida) - 0.5, fimLegenda_ + P2_->LarguraTexto("  "));
  P2_->DefinePontoAtual(x, 107);
  P2_->DefineCorCaneta(cor);
  P2_->Imprime(texto);
  fimLegenda_ = P2_->PontoAtualX();
  P2_->DefineNegrito(false);
}

}  // namespace qv
