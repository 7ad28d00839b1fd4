#include "indicadores/compostos_kernels.h"
#include "studies/compostos_pintores.h"
#include "studies/compostos_quadro.h"
#include "studies/compostos_series.h"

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

void SeriesSuperSinal(const EntradaComposto& e, SeriesComposto& saida) {
  const size_t tam = e.serie.Fechs().size();
  for (size_t k = 0; k < 4; ++k) saida.s[k].assign(tam, 0);
  const auto& v = e.v;
  // The trade studies keep the volatility's periods fixed.
  const ModoSuperSinal modo = e.legenda == ". Super Sinal"  ? ModoSuperSinal::Sinal
                              : e.legenda == ". Super Trade" ? ModoSuperSinal::Trade
                                                             : ModoSuperSinal::DayTrade;
  const bool fixos = modo != ModoSuperSinal::Sinal;
  CalculaSuperSinal(e.serie.Fechs(), v[0], fixos ? 56 : v[1], fixos ? 10 : v[2], modo, saida.s[0], saida.s[1],
                    saida.s[2], saida.s[3]);
  saida.veredicto = 3;
}

void PintaSuperSinal(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  SeriesSuperSinal({c.serie, legenda, q.fVar(), c.j.definicao.CV}, sc);
  LinhaDeEstado(q, sc.s[sc.veredicto], 1000, 0x808000);
}

void SeriesSuperDayTradeOpcoes(const EntradaComposto& e, SeriesComposto& saida) {
  const size_t tam = e.serie.Fechs().size();
  for (size_t k = 0; k < 3; ++k) saida.s[k].assign(tam, 0);
  CalculaSuperDayTradeOpcoes(e.serie.Aberts(), e.serie.Fechs(), e.serie.Negs(), e.v[0], e.v[1], saida.s[0],
                             saida.s[1], saida.s[2]);
  saida.veredicto = 2;
}

void PintaSuperDayTradeOpcoes(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  SeriesSuperDayTradeOpcoes({c.serie, legenda, q.fVar(), c.j.definicao.CV}, sc);
  LinhaDeEstado(q, sc.s[sc.veredicto], 1, 0x0000FF);
}

void SeriesSuperAgulhadas(const EntradaComposto& e, SeriesComposto& saida) {
  const SerieBarras& s = e.serie;
  const size_t tam = s.Fechs().size();
  for (size_t k = 0; k < 4; ++k) saida.s[k].assign(tam, 0);
  const auto& v = e.v;
  CalculaSuperAgulhadas({s.Aberts(), s.Maximos(), s.Minimos(), s.Fechs()}, s.Vols(), v[0], v[1], v[2], saida.s[0],
                        saida.s[1], saida.s[2], saida.s[3]);
  saida.veredicto = 3;
}

void PintaSuperAgulhadas(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  SeriesSuperAgulhadas({c.serie, legenda, q.fVar(), c.j.definicao.CV}, sc);
  const std::vector<double>& estado = sc.s[3];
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
