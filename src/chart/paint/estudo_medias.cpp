#include "chart/paint/estudo_medias.h"

#include "chart/chaves_grafico.h"
#include "chart/paint/apoio_estudos.h"
#include "chart/paint/estudos_tendencia.h"
#include "chart/paint/valores_estudo.h"
#include "common/paleta_cores.h"
#include "platform/aplicacao.h"

#include <string>

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// Running sum carrying the rounding error of every addition (Knuth's
// two-sum, no branch): over ten thousand bars of index prices a plain
// running sum drifts past the last places the legends show.
class SomaCompensada {
 public:
  void Soma(double x) {
    const double t = soma_ + x;
    const double b = t - soma_;
    ajuste_ += (soma_ - (t - b)) + (x - b);
    soma_ = t;
  }
  double Valor() const { return soma_ + ajuste_; }

 private:
  double soma_ = 0, ajuste_ = 0;
};

}  // namespace

bool MediaSimples(std::span<const double> fech, int periodo, int inicio, int ultima, double fator,
                  std::span<double> saida) {
  if (saida.size() < fech.size()) return false;
  std::fill_n(saida.begin(), fech.size(), kSemValor);
  const int n = static_cast<int>(fech.size()) - 1;
  if (periodo < 1 || n < 1 || inicio < 0 || !std::isfinite(fator)) return false;
  const int fim = std::min(ultima, n);
  if (inicio > fim) return true;

  // Bars before the first one repeat its close.
  auto fe = [&](int k) { return k < 1 ? fech[1] : fech[k]; };
  SomaCompensada soma;
  for (int k = inicio - periodo + 1; k <= inicio; ++k) soma.Soma(fe(k));
  const double primeiro = soma.Valor() / periodo * fator;
  if (primeiro == 0) return true;
  saida[inicio] = primeiro;
  int i = inicio + 1;
  for (; i <= fim && i - periodo < 1; ++i) {  // the window still reaches before bar 1
    soma.Soma(fe(i));
    soma.Soma(-fech[1]);
    const double v = soma.Valor() / periodo * fator;
    if (v != 0) saida[i] = v;
  }
  for (; i <= fim; ++i) {
    soma.Soma(fech[i]);
    soma.Soma(-fech[i - periodo]);
    const double v = soma.Valor() / periodo * fator;
    if (v != 0) saida[i] = v;
  }
  return true;
}

bool MediaExponencial(std::span<const double> fech, int periodo, int ultima, std::span<double> saida) {
  if (saida.size() < fech.size()) return false;
  std::fill_n(saida.begin(), fech.size(), kSemValor);
  if (periodo < 1) return false;
  const int n = static_cast<int>(fech.size()) - 1;
  const int fim = std::min(ultima, n);
  const int semente = InicioMediaExponencial(periodo);
  if (semente > fim) return true;

  double soma = 0;
  for (int k = 2; k <= semente; ++k) soma += fech[k];
  double anterior = soma / periodo;
  if (anterior == 0) return true;
  saida[semente] = anterior;
  const double alfa = 2.0 / (periodo + 1);
  for (int i = semente + 1; i <= fim; ++i) {
    const double v = anterior + (fech[i] - anterior) * alfa;
    if (v == 0) continue;  // the next bar goes on from the last value
    saida[i] = v;
    anterior = v;
  }
  return true;
}

// ---------------------------------------------------------------------------
// The paint steps: the Didi periods, then up to ten simple and ten
// exponential averages with the envelope bands, their last values for the
// legends and the Didi series.

void DefinePeriodosDidi(ContextoPintura& c) {
  const ParametrosEstrategia& par = c.j.parametros;
  if (!par.MCompVendDidi) return;
  EstadoEstudosTendencia& e = EstudosTendencia(c);
  const bool simples = c.j.menus.mnuMA[1];
  std::array<int, 11>& tabela = simples ? e.PMM : e.PMME;
  if (c.j.estrategia.Sintonia) {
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

void DesenhaMedia(ContextoPintura& c, EstadoEstudosTendencia& e, bool simples, int k, int passo) {
  const MenusPintura& m = c.j.menus;
  const VisaoGrafico& v = c.visao;
  const bool envelope = k == 1 && (simples ? m.mnuEnvMM[1] : m.mnuEnvMM[0]);
  const int d = m.mnuCiclo ? (simples ? e.CicloMM : e.CicloMMe)[k] : 0;
  CanetaMedia(c, (simples ? "Média Móvel Simples " : "Média Móvel Exponencial ") + std::to_string(k));

  const double fator = envelope ? FatorEnvelope(e.Envelopes, passo) : 1.0;
  std::vector<double>& valor = e.buf1;
  valor.resize(static_cast<size_t>(c.n()) + 1);
  int primeira;
  if (simples) {
    primeira = c.j.Strat && c.j.parametros.MCompVendDidi ? 1 : v.Co;
    MediaSimples(c.serie.Fechs(), e.PMM[k], primeira, v.Cf, fator, valor);
  } else {
    primeira = InicioMediaExponencial(e.PMME[k]);
    MediaExponencial(c.serie.Fechs(), e.PMME[k], v.Cf, valor);
  }
  // The simple band is computed on the band; the exponential one is drawn
  // from the middle average, which the next bar goes on from.
  const double fatorLinha = simples ? 1.0 : fator;
  const bool didi = m.mnuDidi[simples ? 0 : 1] && k <= 3 && !envelope;
  double& ultimo = (simples ? c.j.resultados.UltMMS : c.j.resultados.UltMME)[k];
  const EscalaPreco escala = c.Escala();

  // The simple line starts from its own first value; the exponential one
  // from its seed, which is not drawn or registered itself.
  bool temAnterior = false;
  double anterior = 0;
  const int fim = std::min(v.Cf, c.n());
  for (int i = std::max(primeira, 0); i <= fim; ++i) {
    const double atual = valor[i];
    if (!TemValor(atual)) continue;
    if (!temAnterior) {
      temAnterior = true;
      anterior = atual;
      if (!simples) continue;
    }
    ultimo = atual;
    if (didi && i >= 1) e.SeriesDidi[k - 1][i] = atual;
    if (i > v.Co)
      c.P.Linha((i - 1 - d - v.Co) * c.W, PrecoParaY(fatorLinha * anterior, escala), (i - d - v.Co) * c.W,
                PrecoParaY(fatorLinha * atual, escala));
    anterior = atual;
  }
  c.P.DefineCorCaneta(c.zqBlack());
  c.P.DefineEstiloTraco(EstiloLinha::Solido);
  c.P.DefineLarguraTraco(1);
}

}  // namespace

void DesenhaMediasMoveis(ContextoPintura& c) {
  EstadoEstudosTendencia& e = EstudosTendencia(c);
  MenusPintura& m = c.j.menus;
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
