#include "indicadores/compostos_kernels.h"
#include "studies/compostos_pintores.h"
#include "studies/compostos_quadro.h"

#include <initializer_list>
#include <vector>

namespace qv {

namespace {

constexpr Cor kVerdeZ = 0x00C000, kVermelho = 0x0000FF, kVerdeAzulado = 0x808000, kCiano = 0xFFFF00,
              kMagenta = 0xFF00FF;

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

void PintaAcumulacaoEstatistica(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  const size_t tam = c.serie.Fechs().size();
  std::vector<double> z(tam), a(tam), r(tam);
  CalculaAcumulacaoEstatistica(c.serie.Fechs(), c.serie.Minimos(), q.fVar()[0], z, a, r);
  SinaisEEscala(q, r, {&z, &a, &r});
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(z, i, kVerdeZ, EstiloLinha::Solido, 1);
    q.Serie(a, i, kVermelho, EstiloLinha::Solido, 2);
    q.Serie(r, i, kVerdeAzulado, EstiloLinha::Solido, 3);
  }
  q.Tiques();
}

void PintaSuperSwingTrade(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  const SerieBarras& s = c.serie;
  const size_t tam = s.Fechs().size();
  std::vector<double> z(tam), a(tam), r(tam), p(tam);
  // The strategy's side: 0 trades the long side, any other the short.
  const bool vendido = c.j.definicao.CV != 0;
  CalculaSuperSwingTrade(s.Aberts(), s.Maximos(), s.Minimos(), s.Fechs(), q.fVar()[0], vendido, z, a, r, p);
  SinaisEEscala(q, p, {&p});
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(p, i, kVerdeZ, EstiloLinha::Solido, 1);
  }
  q.Tiques();
}

void PintaSuperViraMao(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  const size_t tam = c.serie.Fechs().size();
  std::vector<double> z(tam), a(tam), r(tam), z2(tam), a2(tam), r2(tam), v(tam), d(tam);
  CalculaSuperViraMao(c.serie.Fechs(), c.serie.Minimos(), q.fVar()[0], q.fVar()[1], z, a, r, z2, a2, r2, v, d);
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

void PintaAcumulacaoCandles(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  const SerieBarras& s = c.serie;
  const size_t tam = s.Fechs().size();
  std::vector<double> z(tam), a(tam), r(tam), g(tam);
  const bool tres = legenda == ". Acumulação Estatística + 3 Candlesticks";
  CalculaAcumulacaoCandles({s.Aberts(), s.Maximos(), s.Minimos(), s.Fechs()}, q.fVar()[0], tres, z, a, r, g);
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
