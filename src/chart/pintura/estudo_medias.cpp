#include "indicadores/estudo_medias.h"

#include "chart/carga/chaves_grafico.h"
#include "chart/pintura/apoio_estudos.h"
#include "indicadores/divisao_exata.h"
#include "indicadores/soma_janela.h"
#include "chart/pintura/estudos_tendencia.h"
#include "chart/pintura/linha_area_preco.h"
#include "chart/pintura/pontos_linha_estudo.h"
#include "indicadores/valores_estudo.h"
#include "common/paleta_cores.h"
#include "platform/aplicacao.h"
#include "chart/pintura/parametros_estrategia.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>
#include <cmath>

namespace qv {

// ---------------------------------------------------------------------------
// The paint steps: the Didi periods, then up to ten simple and ten
// exponential averages with the envelope bands, their last values for the
// legends and the Didi series.

void DefinePeriodosDidi(ContextoPintura& c) {
  const ParametrosEstrategia& par = ParametrosDe(c.j.partes);
  if (!par.MCompVendDidi) return;
  EstadoEstudosTendencia& e = EstudosTendencia(c);
  const bool simples = c.j.menus.mnuMA[1];
  std::array<int, 11>& tabela = simples ? e.PMM : e.PMME;
  if (ParametrosDe(c.j.partes).Sintonia) {
    const double tentativa[3] = {par.fVar1_4, par.fVar2_4, par.fVar3_4};
    for (int m = 0; m < 3; ++m)
      if (auto v = estudos::InteiroPar(tentativa[m])) tabela[m + 1] = *v;
    return;
  }
  static constexpr const char* kChavesSimples[3] = {"DidiIndex0PMM", "DidiIndex0PMMb", "DidiIndex0PMMc"};
  static constexpr const char* kChavesExp[3] = {"DidiIndex1PMME", "DidiIndex1PMMEb", "DidiIndex1PMMEc"};
  const std::string janela = std::to_string(c.j.grafico.valores.janela);
  for (int m = 0; m < 3; ++m) {
    const std::string chave = janela + (simples ? kChavesSimples : kChavesExp)[m];
    if (auto v = estudos::LeInteiroQuorvex(c, kSecaoPref, chave)) tabela[m + 1] = *v;
  }
}

namespace {

// Pen of average k from the settings: a colour name of the palette (black
// for none or another name), a style and a width; an empty style or width
// gives solid and 1, a text that is no number keeps the pen's own.
void CanetaMedia(ContextoPintura& c, const std::string& chave) {
  Canvas& P = c.P;
  P.DefineCorCaneta(CorRGB(c.j.config.Le(kAplicacao, kSecaoCorMMs, chave)).value_or(0));
  const std::string estilo = c.j.config.Le(kAplicacao, kSecaoEstiloMMs, chave);
  if (estilo.empty())
    P.DefineEstiloTraco(EstiloLinha::Solido);
  else if (auto v = LeNumero(estilo); v && *v >= 0 && *v <= 6)
    P.DefineEstiloTraco(static_cast<EstiloLinha>(static_cast<int>(std::nearbyint(*v))));
  const std::string largura = c.j.config.Le(kAplicacao, kSecaoEspessuraMMs, chave);
  if (largura.empty())
    P.DefineLarguraTraco(1);
  else if (auto v = LeNumero(largura); v && *v >= 1 && *v <= 1000)
    P.DefineLarguraTraco(static_cast<int>(std::nearbyint(*v)));
}

// Average k's values up to Cf, from the paint's cache, brought up to date in
// it or computed into it.
// The exponential kind is computed with no factor: its band is drawn from
// the middle average.
const std::vector<double>& ValoresDaMedia(ContextoPintura& c, EstadoEstudosTendencia& e, bool simples, int k,
                                          int primeira, double fator) {
  const VisaoGrafico& v = c.visao;
  const MediasGuardadas::Chave chave{simples, simples ? e.PMM[k] : e.PMME[k], simples ? primeira : 0, v.Cf,
                                     simples ? fator : 1.0};
  if (const std::vector<double>* guardada = e.medias.Procura(chave)) return *guardada;
  // After a live tick only the newest values move.
  int desde = 0;
  if (std::vector<double>* antiga = e.medias.PorRenovar(chave, desde)) {
    if (simples)
      RenovaMediaSimples(c.serie.Fechs(), e.PMM[k], primeira, v.Cf, fator, desde, *antiga);
    else
      RenovaMediaExponencial(c.serie.Fechs(), e.PMME[k], v.Cf, desde, *antiga);
    return *antiga;
  }
  std::vector<double>& valor = e.medias.Guarda(chave, static_cast<size_t>(c.n()) + 1);
  if (simples)
    MediaSimples(c.serie.Fechs(), e.PMM[k], primeira, v.Cf, fator, valor);
  else
    MediaExponencial(c.serie.Fechs(), e.PMME[k], v.Cf, valor);
  return valor;
}

// Where a line stands when the bars before the view are passed: its last
// value before them, and the bar the view's loops start at.
struct InicioDaMedia {
  bool temAnterior = false;
  double anterior = 0;
  int i = 0;
};

// The bars up to Co draw nothing. Without the Didi series they keep nothing
// but the running values, which only their first and last values set (an
// exponential average runs from the first bars on); with it, each value is
// kept.
InicioDaMedia PassaBarrasAntesDaVista(const double* val, double* serieDidi, bool simples, int inicio, int fim,
                                      int Co, double& ultimo) {
  InicioDaMedia r;
  int& i = r.i;
  i = inicio;
  if (!serieDidi) {
    const int ate = std::min(Co, fim);
    int primeiro = inicio;
    while (primeiro <= ate && !TemValor(val[primeiro])) ++primeiro;
    if (primeiro <= ate) {
      r.temAnterior = true;
      r.anterior = val[primeiro];
      if (simples) ultimo = r.anterior;
      int ultimoValido = ate;
      while (ultimoValido > primeiro && !TemValor(val[ultimoValido])) --ultimoValido;
      if (ultimoValido > primeiro) ultimo = r.anterior = val[ultimoValido];
    }
    i = std::max(inicio, ate + 1);
  }
  for (; i <= fim && i <= Co; ++i) {
    const double atual = val[i];
    if (!TemValor(atual)) continue;
    if (!r.temAnterior) {
      r.temAnterior = true;
      r.anterior = atual;
      if (!simples) continue;
    }
    ultimo = atual;
    if (serieDidi && i >= 1) serieDidi[i] = atual;
    r.anterior = atual;
  }
  return r;
}

// The polyline's room for `pontos` points, kept per thread from one paint
// to the next.
void ReservaPolilinha(size_t pontos, double*& px, double*& py) {
  thread_local std::vector<double> xs, ys;
  if (xs.size() < pontos) xs.resize(pontos), ys.resize(pontos);
  px = xs.data();
  py = ys.data();
}

// The y of every bar from i to fim, in a buffer kept per thread (indexed by
// bar).
const double* YsDaVista(const double* val, double fatorLinha, const EscalaPreco& escala, int i, int fim) {
  thread_local std::vector<double> yVisto;
  if (i <= fim) {
    if (yVisto.size() < static_cast<size_t>(fim) + 1) yVisto.resize(static_cast<size_t>(fim) + 1);
    YsDaLinha(val, fatorLinha, escala, i, fim, yVisto.data());
  }
  return yVisto.data();
}

void DesenhaMedia(ContextoPintura& c, EstadoEstudosTendencia& e, bool simples, int k, int passo) {
  const MenusPintura& m = c.j.menus;
  const VisaoGrafico& v = c.visao;
  const bool envelope = k == 1 && (simples ? m.mnuEnvMM[1] : m.mnuEnvMM[0]);
  const int d = m.mnuCiclo ? (simples ? e.CicloMM : e.CicloMMe)[k] : 0;
  CanetaMedia(c, (simples ? "Média Móvel Simples " : "Média Móvel Exponencial ") + std::to_string(k));

  const double fator = envelope ? FatorEnvelope(e.Envelopes, passo) : 1.0;
  const int primeira = simples ? (ParametrosDe(c.j.partes).Strat && ParametrosDe(c.j.partes).MCompVendDidi ? 1 : v.Co)
                               : InicioMediaExponencial(e.PMME[k]);
  const std::vector<double>& valor = ValoresDaMedia(c, e, simples, k, primeira, fator);
  // The simple band is computed on the band; the exponential one is drawn
  // from the middle average, which the next bar goes on from.
  const double fatorLinha = simples ? 1.0 : fator;
  const bool didi = m.mnuDidi[simples ? 0 : 1] && k <= 3 && !envelope;
  double& ultimo = (simples ? c.j.resultados.UltMMS : c.j.resultados.UltMME)[k];
  const EscalaPreco escala = c.Escala();

  // The y of the last value, once computed: each value is the end of one
  // segment and the start of the next.
  bool temYAnterior = false;
  double yAnterior = 0;
  const int fim = std::min(v.Cf, c.n());
  const int inicio = std::max(primeira, 0);
  // The segments go to the canvas as polylines: a segment that starts where
  // the last one ended joins its run, any other starts a new one. Everything
  // the loop reads is held here by value, so nothing it writes makes it
  // read again (a line of the whole series has 10,000 segments).
  double* px = nullptr;
  double* py = nullptr;
  ReservaPolilinha(2 * static_cast<size_t>(std::max(fim - inicio + 1, 0)) + 2, px, py);
  size_t pontos = 0;
  double ultimoX = 0, ultimoY = 0;
  Canvas& P = c.P;
  const auto entrega = [&] {
    if (pontos >= 2) P.Polilinha(std::span<const double>(px, pontos), std::span<const double>(py, pontos));
    pontos = 0;
  };
  const double* const val = valor.data();
  double* const serieDidi = didi ? e.SeriesDidi[k - 1].data() : nullptr;
  const int Co = v.Co;
  const double W = c.W;
  // The simple line starts from its own first value; the exponential one
  // from its seed, which is not drawn or registered itself.
  const InicioDaMedia antes = PassaBarrasAntesDaVista(val, serieDidi, simples, inicio, fim, Co, ultimo);
  bool temAnterior = antes.temAnterior;
  double anterior = antes.anterior;
  int i = antes.i;
  // Every bar in view has its y worked out first, in a loop of its own that
  // does nothing else; the segments then read them.
  const double* const yv = YsDaVista(val, fatorLinha, escala, i, fim);
  // The last value, kept here and handed on once: a write through the
  // reference at every bar would be a store the loop waits on.
  bool temUltimo = false;
  double ultimoValor = 0;
  // A kept segment joins the polyline or starts a new one.
  const auto acrescenta = [&](double x1, double y1, double x2, double y2) {
    if (pontos == 0 || ultimoX != x1 || ultimoY != y1) {
      ultimo = ultimoValor;  // in place before anything is drawn
      entrega();
      px[pontos] = x1, py[pontos] = y1, ++pontos;
    }
    px[pontos] = x2, py[pontos] = y2, ++pontos;
    ultimoX = x2, ultimoY = y2;
  };
  // Up to the first segment: the first value and its y.
  for (; i <= fim && !(temAnterior && temYAnterior); ++i) {
    const double atual = val[i];
    if (!TemValor(atual)) continue;
    if (!temAnterior) {
      temAnterior = true;
      anterior = atual;
      if (!simples) continue;
    }
    temUltimo = true;
    ultimoValor = atual;
    if (serieDidi && i >= 1) serieDidi[i] = atual;
    {  // i > Co
      if (!temYAnterior) yAnterior = PrecoParaYSemPiso(fatorLinha * anterior, escala);
      const double y = yv[i];
      // Cut at the bottom of the price area rather than run along it.
      double x1 = (i - 1 - d - Co) * W, y1 = yAnterior, x2 = (i - d - Co) * W, y2 = y;
      if (RecortaNaAreaDePreco(x1, y1, x2, y2)) acrescenta(x1, y1, x2, y2);
      yAnterior = y;
      temYAnterior = true;
    }
    anterior = atual;
  }
  // The other segments, each from the last y. The bars' x grow (or fall)
  // with the bar, so when the first and last x lie inside the cut's bounds
  // every x does, and only the two y can take a segment out of the area:
  // the same test as the cut's, with the x half settled once.
  constexpr double kLonge = kLongeDaArea;
  const double xPrimeiro = (i - 1 - d - Co) * W, xUltimo = (fim - d - Co) * W;
  const bool xDentro = i <= fim && xPrimeiro >= -kLonge && xPrimeiro <= kLonge && xUltimo >= -kLonge &&
                       xUltimo <= kLonge;
  bool y1Dentro = YNaAreaDePreco(yAnterior);
  // The bars just drawn one after another as whole segments, the last of
  // them `ultimaInteira`: from two on, the next bars may go in bulk.
  int seguidas = 0, ultimaInteira = 0;
  const auto segmento = [&](int b) {
    const double atual = val[b];
    if (!TemValor(atual)) {
      seguidas = 0;
      return;
    }
    temUltimo = true;
    ultimoValor = atual;
    if (serieDidi && b >= 1) serieDidi[b] = atual;
    const double y = yv[b];
    const bool y2Dentro = YNaAreaDePreco(y);
    double x1 = (b - 1 - d - Co) * W, y1 = yAnterior, x2 = (b - d - Co) * W, y2 = y;
    if (xDentro && y1Dentro && y2Dentro) {
      SegmentoInteiroDoRecorte(x1, y1, x2, y2);
      acrescenta(x1, y1, x2, y2);
      seguidas = ultimaInteira == b - 1 ? seguidas + 1 : 1;
      ultimaInteira = b;
    } else {
      seguidas = 0;
      if (RecortaNaAreaDePreco(x1, y1, x2, y2)) acrescenta(x1, y1, x2, y2);
    }
    yAnterior = y;
    y1Dentro = y2Dentro;
  };
  // Stretches whole inside the price area, as nearly every line of a
  // zoomed-out chart is, have their points worked out in bulk
  // (pontos_linha_estudo.h); a bar out of the area, with no value or where
  // the polyline breaks takes the one-by-one road.
  const bool emBloco = !serieDidi && xDentro;
  while (i <= fim) {
    if (emBloco && seguidas >= 2) {
      const int feitos = PontosDosSegmentosInteiros(val, yv, i, fim, d + Co, W, px + pontos, py + pontos);
      if (feitos > 0) {
        pontos += static_cast<size_t>(feitos);
        ultimoX = px[pontos - 1], ultimoY = py[pontos - 1];
        i += feitos;
        ultimoValor = val[i - 1];
        yAnterior = yv[i - 1];
        ultimaInteira = i - 1;
        if (i > fim) break;
      }
    }
    segmento(i++);
  }
  if (temUltimo) ultimo = ultimoValor;
  entrega();
  c.P.DefineCorCaneta(c.zqBlack());
  c.P.DefineEstiloTraco(EstiloLinha::Solido);
  c.P.DefineLarguraTraco(1);
}

}  // namespace

void DesenhaMediasMoveis(ContextoPintura& c) {
  EstadoEstudosTendencia& e = EstudosTendencia(c);
  MenusPintura& m = c.j.menus;
  e.medias.Confere(c.serie.Fechs());
  if (m.mnuDidi[0] || m.mnuDidi[1])
    for (auto& serie : e.SeriesDidi) serie.assign(static_cast<size_t>(c.n()) + 1, kSemValor);
  for (bool simples : {true, false}) {
    for (int k = 1; k <= 10; ++k) {
      const bool envelope = k == 1 && (simples ? m.mnuEnvMM[1] : m.mnuEnvMM[0]);
      const bool marcado = (simples ? m.mnuMA : m.mnuME)[k];
      if (!marcado && !envelope) continue;
      if (envelope) {
        for (int passo : {1, 2}) {
          DesenhaMedia(c, e, simples, k, passo);
          (simples ? m.mnuMA : m.mnuME)[1] = true;
        }
      } else {
        DesenhaMedia(c, e, simples, k, 0);
      }
    }
  }
}

}  // namespace qv
