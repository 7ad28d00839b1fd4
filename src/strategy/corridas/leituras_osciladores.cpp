/*
 * Turns oscillator lines into one reading per bar. Each study sizes the output to n + 1 entries,
 * stops there if the series has no bars, runs its kernel over the series, reduces the lines to a
 * decision per bar and lets TodasAsBarras copy those into the output. The working vectors are
 * thread_local, so their memory is reused from one parameter set to the next, and they are
 * refilled on each call so that no value of an earlier set shows through.
 */
#include "strategy/corridas/leituras_osciladores.h"

#include "indicadores/osc_cci.h"
#include "indicadores/osc_estocastico.h"
#include "indicadores/osc_ifr.h"
#include "indicadores/osciladores_kernels.h"
#include "studies/osc_sinais.h"

namespace qv {

namespace {

// Every bar from the first hands its reading, as the panes do.
void TodasAsBarras(int n, const std::vector<DecisaoOsc>& d, std::vector<LeituraBarra>& saida) {
  // Both d and saida need at least n + 1 elements. Entry 0 stays unmarked, and the price keeps its
  // default because these decisions have none.
  for (int i = 1; i <= n; ++i) {
    LeituraBarra& l = saida[static_cast<size_t>(i)];
    l.marca = true;
    l.tipo = TipoDaDecisaoOsc(d[static_cast<size_t>(i)]);
  }
}

}  // namespace

void LinhasTrix::Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                          std::vector<LeituraBarra>& saida) const {
  const int n = serie.n();
  saida.assign(static_cast<size_t>(n) + 1, LeituraBarra{});
  if (n < 1) return;
  const size_t tamanho = serie.Fechs().size();
  // One set of buffers per thread keeps the const method free of state shared between threads,
  // even when they use the same object.
  thread_local std::vector<double> trix, sinal;
  thread_local std::vector<DecisaoOsc> d;
  trix.assign(tamanho, 0);
  sinal.assign(tamanho, 0);
  d.assign(tamanho, DecisaoOsc::Zera);
  CalculaTrix(serie.Fechs(), parametros[0], trix, sinal);
  // A bar the kernel leaves unwritten compares 0 with 0.
  for (int i = 1; i <= n; ++i) d[static_cast<size_t>(i)] = DecideTrix(trix[static_cast<size_t>(i)], sinal[static_cast<size_t>(i)]);
  TodasAsBarras(n, d, saida);
}

void AgulhasOscDidi::Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                              std::vector<LeituraBarra>& saida) const {
  const int n = serie.n();
  saida.assign(static_cast<size_t>(n) + 1, LeituraBarra{});
  if (n < 1) return;
  const size_t tamanho = serie.Fechs().size();
  thread_local std::vector<double> curta, media, longa;
  thread_local std::vector<DecisaoOsc> d;
  curta.assign(tamanho, 0);
  media.assign(tamanho, 0);
  longa.assign(tamanho, 0);
  d.assign(tamanho, DecisaoOsc::Zera);
  CalculaOscDidi(serie.Fechs(), parametros[0], parametros[1], parametros[2], curta, media, longa);
  // The tolerance is taken from the whole short and long lines, so it can only be worked out once
  // the kernel has filled them. The middle line takes no direct part in the decision.
  DecisoesDidi(curta, longa, ToleranciaDidi(curta, longa), d);
  TodasAsBarras(n, d, saida);
}

namespace {

// A line against its two levels, every bar from the first.
template <class Calcula>
void LeNiveis(const SerieBarras& serie, const std::array<int16_t, 4>& p, std::vector<LeituraBarra>& saida,
              Calcula calcula) {
  const int n = serie.n();
  saida.assign(static_cast<size_t>(n) + 1, LeituraBarra{});
  if (n < 1) return;
  const size_t tamanho = serie.Fechs().size();
  thread_local std::vector<double> x;
  thread_local std::vector<DecisaoOsc> d;
  // Starts from the no-value mark rather than 0, since 0 is a reading an oscillator can really
  // have and could be taken for a crossing of a level.
  x.assign(tamanho, kSemValor);
  d.assign(tamanho, DecisaoOsc::Zera);
  calcula(x);
  // The over-sold level goes first: parameters 14, 70, 30 pass 30 and then 70. Swapping them would
  // turn the levels around.
  SinaisCruzamentoNiveis(x, p[2], p[1], d);
  TodasAsBarras(n, d, saida);
}

}  // namespace

void NiveisIFR::Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& p,
                         std::vector<LeituraBarra>& saida) const {
  LeNiveis(serie, p, saida, [&](std::vector<double>& x) { CalculaIFR(serie.Fechs(), p[0], x); });
}

void NiveisCCI::Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& p,
                         std::vector<LeituraBarra>& saida) const {
  // Unlike the RSI, which needs closes alone, this kernel also takes the highs and lows.
  LeNiveis(serie, p, saida,
           [&](std::vector<double>& x) { CalculaCCI(serie.Maximos(), serie.Minimos(), serie.Fechs(), p[0], x); });
}

void NiveisEstocastico::Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& p,
                                 std::vector<LeituraBarra>& saida) const {
  const int n = serie.n();
  saida.assign(static_cast<size_t>(n) + 1, LeituraBarra{});
  if (n < 1) return;
  const size_t tamanho = serie.Fechs().size();
  thread_local std::vector<double> rapido, lentoK, lentoD;
  thread_local std::vector<DecisaoOsc> d;
  rapido.assign(tamanho, kSemValor);
  lentoK.assign(tamanho, kSemValor);
  lentoD.assign(tamanho, kSemValor);
  d.assign(tamanho, DecisaoOsc::Zera);
  CalculaEstocastico(serie.Maximos(), serie.Minimos(), serie.Fechs(), p[0], {rapido, lentoK, lentoD});
  // One kernel call fills all three lines and the mode only picks which is read: the slow %K uses
  // the same crossing rule as the RSI, the fast line a rule of its own. The %D line is not
  // consulted.
  if (lento_)
    SinaisCruzamentoNiveis(lentoK, p[2], p[1], d);
  else
    SinaisEstocasticoRapido(rapido, p[2], p[1], d);
  TodasAsBarras(n, d, saida);
}

void LinhasDMI::Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& p,
                         std::vector<LeituraBarra>& saida) const {
  const int n = serie.n();
  saida.assign(static_cast<size_t>(n) + 1, LeituraBarra{});
  if (n < 1) return;
  const size_t tamanho = serie.Fechs().size();
  thread_local std::vector<double> diMais, diMenos, adx;
  thread_local std::vector<DecisaoOsc> d;
  diMais.assign(tamanho, 0);
  diMenos.assign(tamanho, 0);
  adx.assign(tamanho, 0);
  d.assign(tamanho, DecisaoOsc::Zera);
  CalculaDMI(serie.Maximos(), serie.Minimos(), serie.Fechs(), p[0], diMais, diMenos, adx);
  int corte = 0;
  // Other modes pass a cut-off of 0. In the cut-off mode a parameter of 25 is used as it is, while
  // 0 or a negative one gives kCorteDMIPadrao.
  if (modo_ == ModoDMI::CorteADX) corte = p[1] < 1 ? kCorteDMIPadrao : p[1];
  // Each bar's reading follows the one before it, a buy before the first.
  DecisaoOsc anterior = DecisaoOsc::Compra;
  // Must run upward from bar 1: the decision stored for bar 5 is an input to bar 6, so the loop
  // cannot be reordered or split among threads.
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<size_t>(i);
    anterior = DecideDMI(modo_, diMais[k], diMenos[k], adx[k], corte, anterior);
    d[k] = anterior;
  }
  TodasAsBarras(n, d, saida);
}

}  // namespace qv
