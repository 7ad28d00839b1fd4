#include "indicadores/compostos_kernels.h"
#include "studies/compostos_pintores.h"
#include "studies/compostos_quadro.h"

#include <initializer_list>
#include <vector>

#include "studies/compostos_series.h"

namespace qv {

namespace {

constexpr Cor kVerdeZ = 0x00C000;

// The pass every study of the accumulation family makes: one registration
// per bar by the sign of `sinal`, the visible values of `alargam` widening
// the scale from 0, then the margin.
void SinaisEEscala(QuadroComposto& q, const std::vector<double>& sinal,
                   std::initializer_list<const std::vector<double>*> alargam) {
  q.Inicia(0, 0);
  for (int i = 1; i <= q.N(); ++i) {
    q.Sinal(i, SinalPorSinal(sinal[static_cast<size_t>(i)]));
    if (q.Visivel(i))
      for (const auto* s : alargam) q.Alarga((*s)[static_cast<size_t>(i)]);
  }
  q.Escala();
}

}  // namespace

void SeriesAcumulacaoEstatistica(const EntradaComposto& e, SeriesComposto& saida) {
  const size_t tam = e.serie.Fechs().size();
  for (size_t k = 0; k < 3; ++k) saida.s[k].assign(tam, 0);
  CalculaAcumulacaoEstatistica(e.serie.Fechs(), e.serie.Minimos(), e.v[0], saida.s[0], saida.s[1], saida.s[2]);
  saida.veredicto = 2;
}

void PintaAcumulacaoEstatistica(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  SeriesAcumulacaoEstatistica({c.serie, legenda, q.fVar(), c.j.definicao.CV}, sc);
  const std::vector<double>&z = sc.s[0], &a = sc.s[1], &r = sc.s[2];
  SinaisEEscala(q, r, {&z, &a, &r});
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(z, i, kVerdeZ, EstiloLinha::Solido, 1);
    q.Serie(a, i, kVermelho, EstiloLinha::Solido, 2);
    q.Serie(r, i, kVerdeAzulado, EstiloLinha::Solido, 3);
  }
  q.Tiques();
}

void SeriesSuperSwingTrade(const EntradaComposto& e, SeriesComposto& saida) {
  const SerieBarras& s = e.serie;
  const size_t tam = s.Fechs().size();
  for (size_t k = 0; k < 4; ++k) saida.s[k].assign(tam, 0);
  // The strategy's side: 0 trades the long side, any other the short.
  const bool vendido = e.CV != 0;
  CalculaSuperSwingTrade(s.Aberts(), s.Maximos(), s.Minimos(), s.Fechs(), e.v[0], vendido, saida.s[0], saida.s[1],
                         saida.s[2], saida.s[3]);
  saida.veredicto = 3;
}

void PintaSuperSwingTrade(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  SeriesSuperSwingTrade({c.serie, legenda, q.fVar(), c.j.definicao.CV}, sc);
  const std::vector<double>& p = sc.s[3];
  SinaisEEscala(q, p, {&p});
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(p, i, kVerdeZ, EstiloLinha::Solido, 1);
  }
  q.Tiques();
}

void SeriesSuperViraMao(const EntradaComposto& e, SeriesComposto& saida) {
  const size_t tam = e.serie.Fechs().size();
  for (auto& x : saida.s) x.assign(tam, 0);
  auto& s = saida.s;
  CalculaSuperViraMao(e.serie.Fechs(), e.serie.Minimos(), e.v[0], e.v[1], s[0], s[1], s[2], s[3], s[4], s[5], s[6],
                      s[7]);
  saida.veredicto = 6;
}

void PintaSuperViraMao(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  SeriesSuperViraMao({c.serie, legenda, q.fVar(), c.j.definicao.CV}, sc);
  const size_t tam = c.serie.Fechs().size();
  const std::vector<double>&z2 = sc.s[3], &v = sc.s[6], &d = sc.s[7];
  SinaisEEscala(q, v, {&d});
  const Cor cor = q.Escuro() ? kCiano : kVerdeAzulado;
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    // The line is the difference of the two z-scores; its legend the sell
    // period's z-score.
    const double zVenda = static_cast<size_t>(i) < tam ? z2[static_cast<size_t>(i)] : kSemValor;
    q.Serie(d, i, cor, EstiloLinha::Solido, 1, zVenda);
  }
  q.Tiques();
}

void SeriesAcumulacaoCandles(const EntradaComposto& e, SeriesComposto& saida) {
  const SerieBarras& s = e.serie;
  const size_t tam = s.Fechs().size();
  for (size_t k = 0; k < 4; ++k) saida.s[k].assign(tam, 0);
  const bool tres = e.legenda == ". Acumulação Estatística + 3 Candlesticks";
  CalculaAcumulacaoCandles({s.Aberts(), s.Maximos(), s.Minimos(), s.Fechs()}, e.v[0], tres, saida.s[0], saida.s[1],
                           saida.s[2], saida.s[3]);
  saida.veredicto = 3;
}

void PintaAcumulacaoCandles(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  SeriesAcumulacaoCandles({c.serie, legenda, q.fVar(), c.j.definicao.CV}, sc);
  const std::vector<double>&z = sc.s[0], &a = sc.s[1], &r = sc.s[2], &g = sc.s[3];
  const bool tres = legenda == ". Acumulação Estatística + 3 Candlesticks";
  SinaisEEscala(q, g, {&z, &a, &r, &g});
  const Cor corSinal = tres ? kCiano : kMagenta;
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(z, i, kVerdeZ, EstiloLinha::Solido, 1);
    q.Serie(a, i, kVermelho, EstiloLinha::Solido, 2);
    q.Serie(r, i, kVerdeAzulado, EstiloLinha::Solido, 3);
    q.Serie(g, i, corSinal, EstiloLinha::Solido, 4);
  }
  q.Tiques();
}

}  // namespace qv
