// The volume histogram under the bars and the moving average of the volume
// with its box in the right margin.
#include "chart/pintura/contexto_pintura.h"
#include "chart/carga/chaves_grafico.h"
#include "chart/pintura/media_volume.h"
#include "chart/pintura/volume_histograma.h"
#include "common/paleta_cores.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv {

namespace {

constexpr const char* kChaveMediaVolume = "Média Móvel Simples para Volume";
constexpr Cor kCorCaixaMedia = 0x0000FF;
constexpr Cor kCorTextoCaixa = 0xFFFFFF;
// Pixels below which a volume bar is drawn as a plain column.
constexpr double kLarguraMinimaContorno = 3;

// The average's pen from the settings: colour name (empty: "Vermelho"; a
// name outside the palette is black), line style (empty: solid) and width
// (empty: 1). A text that is no number keeps the default.
void DefineCanetaMedia(ContextoPintura& c) {
  const ConfigPintura& config = c.j.config;
  std::string nome = config.Le(kAplicacao, kSecaoCorMMs, kChaveMediaVolume);
  if (nome.empty()) nome = "Vermelho";
  c.P.DefineCorCaneta(CorRGB(nome).value_or(0));
  const auto estilo = LeInteiro(config.Le(kAplicacao, kSecaoEstiloMMs, kChaveMediaVolume));
  c.P.DefineEstiloTraco(estilo && *estilo >= 0 && *estilo <= 6 ? static_cast<EstiloLinha>(*estilo)
                                                                : EstiloLinha::Solido);
  const auto largura = LeInteiro(config.Le(kAplicacao, kSecaoEspessuraMMs, kChaveMediaVolume));
  c.P.DefineLarguraTraco(largura && *largura >= 1 && *largura <= 100 ? static_cast<int>(*largura) : 1);
}

}  // namespace

void DesenhaHistogramaVolume(ContextoPintura& c) {
  Canvas& P = c.P;
  const SerieVolume escolha = c.j.controles.cboVolume;
  if (escolha != SerieVolume::SemVolume) {
    const auto valores = SerieDoVolume(c.serie, escolha);
    const CoresVolume cores = CoresDoVolume(escolha);
    const VisaoGrafico& v = c.visao;
    const bool porDirecao = c.j.menus.mnuCorVolume;
    const int ultima = std::min(v.Cf, c.n());
    // Bars narrower than a few pixels are filled without an outline: at
    // hundreds of bars the outlines alone would paint the area black.
    // The bar area spans about the pane's width over 100 units.
    const bool semContorno = c.B * P.LarguraPixels() / 100 < kLarguraMinimaContorno;
    for (int i = v.Co + c.d; i <= ultima; ++i) {
      if (i < 1 || static_cast<size_t>(i) >= c.xFe.size() || static_cast<size_t>(i) >= valores.size()) continue;
      if (!porDirecao || i < 2) {
        // Bar 1 has no close before it: it takes the plain colour.
        P.DefineCorPreenchimento(cores.alta);
      } else if (c.xFe[i] > c.xFe[i - 1]) {
        P.DefineCorPreenchimento(cores.alta);
      } else if (c.xFe[i] < c.xFe[i - 1]) {
        P.DefineCorPreenchimento(cores.baixa);
      }
      const double h = AlturaVolume(valores[i], v.MaxVol);
      if (c.j.menus.mnuCorSombra) P.DefineCorCaneta(P.CorPreenchimento());
      const double x0 = (i - v.Co - c.d) * c.W + (c.W - c.B) / 2;
      if (semContorno)
        P.Caixa(x0, 0, x0 + c.B, h, P.CorPreenchimento(), true);
      else
        P.Caixa(x0, 0, x0 + c.B, h, P.CorCaneta(), false);
    }
  }
  P.DefineCorPreenchimento(0x000000);
}

void DesenhaMediaVolume(ContextoPintura& c) {
  const SerieVolume escolha = c.j.controles.cboVolume;
  std::string& tag = c.j.menus.TagMMVol;
  if (escolha == SerieVolume::SemVolume || !c.j.menus.mnuMMVol) return;
  const auto periodo = PeriodoTagMediaVolume(tag);
  if (!periodo) return;  // the period prompt never stores such a Tag

  Canvas& P = c.P;
  DefineCanetaMedia(c);
  const VisaoGrafico& v = c.visao;
  const auto x = SerieDoVolume(c.serie, escolha);

  // The line: from the seed average at x = 0, one segment per bar ending at
  // the right edge of its slot.
  P.DefinePontoAtual(0, 0);
  double y = 0;
  if (v.Cf >= v.Co && v.Co >= 0) {
    std::vector<double> pontos(static_cast<size_t>(v.Cf - v.Co) + 1);
    if (MediaMovelVolume(x, *periodo, v.Co, v.Cf, v.MaxVol, pontos) > 0) {
      // Segments that follow on from each other go to the canvas as one
      // polyline; a gap starts the next one.
      thread_local std::vector<double> xs, ys;
      xs.clear(), ys.clear();
      const auto entrega = [&] {
        if (xs.size() >= 2) P.Polilinha(xs, ys);
        xs.clear(), ys.clear();
      };
      double r = pontos[0];
      size_t seguinte = 0;  // the point the open polyline ends at
      for (size_t k = 1; k < pontos.size(); ++k) {
        if (std::isnan(pontos[k]) || std::isnan(r)) continue;
        if (xs.empty() || seguinte != k - 1) {
          entrega();
          xs.push_back((k - 1) * c.W), ys.push_back(r);
        }
        xs.push_back(k * c.W), ys.push_back(pontos[k]);
        seguinte = k;
        y = pontos[k];
        r = pontos[k];
      }
      entrega();
    }
  }

  const double media = MediaSimplesVolume(x, *periodo, v.Cf).value_or(0);
  tag = TagMediaVolume(tag, escolha == SerieVolume::Reais, media);

  const std::string texto = TextoCaixaMediaVolume(tag);
  P.DefineTamanhoFonte(6.75);
  P.DefineNegrito(true);
  P.DefineLarguraTraco(1);
  P.DefineCorCaneta(kCorCaixaMedia);
  const double h = P.AlturaTexto(texto);
  P.Caixa(100.5, y - h / 2, 101.5 + P.LarguraTexto(texto), y + h / 2, kCorCaixaMedia, true);
  P.DefinePontoAtual(101, y - h / 2);
  P.DefineCorCaneta(kCorTextoCaixa);
  P.Imprime(texto);

  P.DefineTamanhoFonte(8.25);
  P.DefineCorCaneta(c.zqBlack());
  P.DefineNegrito(false);
  P.DefineEstiloTraco(EstiloLinha::Solido);
  P.DefineLarguraTraco(1);
}

}  // namespace qv
