#include "indicadores/compostos_kernels.h"
#include "studies/compostos_pintores.h"
#include "studies/compostos_quadro.h"
#include "studies/compostos_series.h"

#include <cctype>
#include <string>
#include <vector>

namespace qv {

namespace {

// The code form of the hand-off: +L buys, -L sells, anything else is flat;
// the scale is fixed at -L..+L (before the margin).
void SinaisMMS(QuadroComposto& q, const std::vector<double>& estado, double L) {
  q.Inicia(L, -L);
  SeriesComposto forma;
  forma.codigo = L;
  for (int i = 1; i <= q.N(); ++i) {
    const int v = SinalDoVeredicto(forma, estado[static_cast<size_t>(i)]);
    q.Sinal(i, v > 0 ? DecisaoOsc::Compra : v < 0 ? DecisaoOsc::Venda : DecisaoOsc::Zera);
  }
  q.Escala();
}

// The one line of the weekly, daily and extended studies.
void LinhaEstado(QuadroComposto& q, const std::vector<double>& estado) {
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(estado, i, kOliva, EstiloLinha::Solido, 1);
  }
  q.Tiques();
}

}  // namespace

void SeriesSuperMMSSemanal(const EntradaComposto& e, SeriesComposto& saida) {
  const size_t tam = e.serie.Fechs().size();
  for (size_t k = 0; k < 3; ++k) saida.s[k].assign(tam, 0);
  CalculaSuperMMSSemanal(e.serie.Aberts(), e.serie.Fechs(), e.v[0], e.v[1], saida.s[0], saida.s[1], saida.s[2]);
  saida.veredicto = 2;
  saida.codigo = 1;
}

void PintaSuperMMSSemanal(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  SeriesSuperMMSSemanal({c.serie, legenda, q.fVar(), c.j.definicao.CV}, sc);
  const std::vector<double>& e = sc.s[sc.veredicto];
  SinaisMMS(q, e, sc.codigo);
  LinhaEstado(q, e);
}

namespace {

// Weeks are read from daily bars only: on another period the pane says so
// and nothing is registered (true).
bool SoNoDiario(ContextoPintura& c, QuadroComposto& q) {
  if (c.j.controles.RotuloPeriodo.rfind('D', 0) == 0) return false;
  q.P2().DefineCorCaneta(q.Tinta());
  q.P2().Imprime("");
  q.P2().Imprime("        ESTE ESTUDO SÓ PODE SER VISUALIZADO NO PERÍODO DIÁRIO.");
  return true;
}

}  // namespace

void SeriesSuperMMSDiario(const EntradaComposto& e, SeriesComposto& saida) {
  const size_t tam = e.serie.Fechs().size();
  for (size_t k = 0; k < 4; ++k) saida.s[k].assign(tam, 0);
  CalculaSuperMMSDiario(e.serie.Dias(), e.serie.Aberts(), e.serie.Fechs(), e.v[0], e.v[1], saida.s[0], saida.s[1],
                        saida.s[2], saida.s[3]);
  saida.veredicto = 3;
  saida.codigo = 1;
}

void PintaSuperMMSDiario(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido() || SoNoDiario(c, q)) return;
  SeriesComposto sc;
  SeriesSuperMMSDiario({c.serie, legenda, q.fVar(), c.j.definicao.CV}, sc);
  const std::vector<double>& e = sc.s[sc.veredicto];
  SinaisMMS(q, e, sc.codigo);
  LinhaEstado(q, e);
}

void SeriesSuperMMSEstendida(const EntradaComposto& e, SeriesComposto& saida) {
  const size_t tam = e.serie.Fechs().size();
  for (size_t k = 0; k < 4; ++k) saida.s[k].assign(tam, 0);
  const auto& v = e.v;
  CalculaSuperMMSEstendida(e.serie.Fechs(), v[0], v[1], v[2], saida.s[0], saida.s[1], saida.s[2], saida.s[3]);
  saida.veredicto = 3;
  saida.codigo = 100;
}

void PintaSuperMMSEstendida(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  SeriesSuperMMSEstendida({c.serie, legenda, q.fVar(), c.j.definicao.CV}, sc);
  const std::vector<double>& e = sc.s[sc.veredicto];
  SinaisMMS(q, e, sc.codigo);
  LinhaEstado(q, e);
}

void SeriesSuperMMSIntraday(const EntradaComposto& e, SeriesComposto& saida) {
  const size_t tam = e.serie.Fechs().size();
  for (size_t k = 0; k < 4; ++k) saida.s[k].assign(tam, 0);
  CalculaSuperMMSIntraday(e.serie.Aberts(), e.serie.Fechs(), e.v[0], e.v[1], saida.s[0], saida.s[1], saida.s[2],
                          saida.s[3]);
  saida.veredicto = 3;
  saida.codigo = 1;
}

void PintaSuperMMSIntraday(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  SeriesSuperMMSIntraday({c.serie, legenda, q.fVar(), c.j.definicao.CV}, sc);
  const std::vector<double>&eb = sc.s[1], &me = sc.s[2], &e = sc.s[3];
  SinaisMMS(q, e, sc.codigo);
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(eb, i, kOliva, EstiloLinha::Pontilhado, 1);
    q.Serie(me, i, kCinza, EstiloLinha::Solido, 2);
    q.P2().DefineLarguraTraco(2);
    q.Serie(e, i, kVerdeAzulado, EstiloLinha::Solido, 3);
    q.P2().DefineLarguraTraco(1);
  }
  q.Tiques();
}

void SeriesCandlesMMS(const EntradaComposto& e, SeriesComposto& saida) {
  const SerieBarras& s = e.serie;
  const size_t tam = s.Fechs().size();
  for (size_t k = 0; k < 6; ++k) saida.s[k].assign(tam, 0);
  CalculaCandlesMMS(s.Dias(), {s.Aberts(), s.Maximos(), s.Minimos(), s.Fechs()}, e.v[0], e.v[1], saida.s[0],
                    saida.s[1], saida.s[2], saida.s[3], saida.s[4]);
  // The verdict: a buy while the averages' state and the patterns agree,
  // else a sell; never flat.
  for (size_t i = 0; i < tam; ++i)
    saida.s[5][i] = DecisaoCandlesMMS(saida.s[3][i], saida.s[4][i]) == DecisaoOsc::Compra ? 1 : -1;
  saida.veredicto = 5;
  saida.codigo = 0;
}

void PintaCandlesMMS(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido() || SoNoDiario(c, q)) return;
  SeriesComposto sc;
  SeriesCandlesMMS({c.serie, legenda, q.fVar(), c.j.definicao.CV}, sc);
  const std::vector<double>&e = sc.s[3], &p = sc.s[4], &v = sc.s[sc.veredicto];
  q.Inicia(100, -100);
  for (int i = 1; i <= q.N(); ++i)
    q.Sinal(i, SinalDoVeredicto(sc, v[static_cast<size_t>(i)]) > 0 ? DecisaoOsc::Compra : DecisaoOsc::Venda);
  q.Escala();
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(e, i, kOliva, EstiloLinha::Solido, 1);
    q.Serie(p, i, 0x00C000, EstiloLinha::Solido, 2);
  }
  q.Tiques();
}

}  // namespace qv
