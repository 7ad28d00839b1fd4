#include "indicadores/compostos_kernels.h"
#include "studies/compostos_pintores.h"
#include "studies/compostos_quadro.h"

#include <vector>

namespace qv {

namespace {

// One state line on a fixed scale -limite..+limite, the verdict its sign.
void LinhaDeEstado(QuadroComposto& q, const std::vector<double>& estado, double limite, Cor cor) {
  q.Inicia(limite, -limite);
  for (int i = 1; i <= q.N(); ++i) q.Sinal(i, SinalPorSinal(estado[static_cast<size_t>(i)]));
  q.Escala();
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(estado, i, cor, EstiloLinha::Solido, 1);
  }
  q.Tiques();
}

}  // namespace

void PintaSuperSinal(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  const size_t tam = c.serie.Fechs().size();
  std::vector<double> media(tam), desvio(tam), mediaDesvio(tam), estado(tam);
  const auto& v = q.fVar();
  // The trade studies keep the volatility's periods fixed.
  const ModoSuperSinal modo = legenda == ". Super Sinal"  ? ModoSuperSinal::Sinal
                              : legenda == ". Super Trade" ? ModoSuperSinal::Trade
                                                           : ModoSuperSinal::DayTrade;
  const bool fixos = modo != ModoSuperSinal::Sinal;
  CalculaSuperSinal(c.serie.Fechs(), v[0], fixos ? 56 : v[1], fixos ? 10 : v[2], modo, media, desvio, mediaDesvio,
                    estado);
  LinhaDeEstado(q, estado, 1000, 0x808000);
}

void PintaSuperDayTradeOpcoes(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  const size_t tam = c.serie.Fechs().size();
  std::vector<double> d1(tam), d2(tam), posicao(tam);
  CalculaSuperDayTradeOpcoes(c.serie.Aberts(), c.serie.Fechs(), c.serie.Negs(), q.fVar()[0], q.fVar()[1], d1, d2,
                             posicao);
  LinhaDeEstado(q, posicao, 1, 0x0000FF);
}

void PintaSuperAgulhadas(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  const SerieBarras& s = c.serie;
  const size_t tam = s.Fechs().size();
  std::vector<double> curta(tam), media(tam), longa(tam), estado(tam);
  const auto& v = q.fVar();
  CalculaSuperAgulhadas({s.Aberts(), s.Maximos(), s.Minimos(), s.Fechs()}, s.Vols(), v[0], v[1], v[2], curta, media,
                        longa, estado);
  q.Inicia(1000, -1000);
  for (int i = 1; i <= q.N(); ++i) q.Sinal(i, SinalPorSinal(estado[static_cast<size_t>(i)]));
  q.Escala();
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(estado, i, 0x800080, EstiloLinha::Pontilhado, 1);
  }
  q.Tiques();
}

}  // namespace qv
