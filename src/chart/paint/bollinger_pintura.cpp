// Bollinger bands over the price bars, kept per bar for the legend.
#include "chart/escala_preco.h"
#include "chart/paint/bollinger.h"
#include "chart/paint/contexto_pintura.h"
#include "chart/paint/estudos_volume.h"

#include <algorithm>
#include <vector>

namespace qv {

namespace {

constexpr Cor kCorBandas = 0xFF8080;

}  // namespace

void DesenhaBollinger(ContextoPintura& c) {
  if (!c.j.menus.mnuBBand) return;
  const int periodo = c.j.estudosVolume ? c.j.estudosVolume->BB : kPeriodoBollingerPadrao;
  ResultadosEstudos& r = c.j.resultados;
  for (auto* banda : {&r.BandaSup, &r.BandaMedia, &r.BandaInf}) {
    if (banda->size() < static_cast<size_t>(kBarrasBandas) + 1) banda->resize(static_cast<size_t>(kBarrasBandas) + 1);
  }
  const VisaoGrafico& v = c.visao;
  // The bands are of prices (not the log copies); only their drawing
  // follows the scale.
  const int ultima = CalculaBollinger(c.serie.Fechs(), periodo, v.Co, v.Cf, r.BandaSup, r.BandaMedia, r.BandaInf);
  const EscalaPreco escala = EscalaDaVisao(v, c.escalaLog, static_cast<int32_t>(c.chkLogTag));
  Canvas& P = c.P;
  // A segment needs both of its bars in the series: the one before bar 1
  // has no bands.
  for (int i = std::max(v.Co + 1, 2); i <= ultima; ++i) {
    const double x0 = (i - v.Co - 1) * c.W, x1 = (i - v.Co) * c.W;
    const auto linha = [&](const std::vector<double>& banda, Cor cor) {
      P.Linha(x0, PrecoParaY(banda[i - 1], escala), x1, PrecoParaY(banda[i], escala), cor);
    };
    linha(r.BandaSup, kCorBandas);
    linha(r.BandaMedia, c.zqBlack());
    linha(r.BandaInf, kCorBandas);
  }
  P.DefineCorCaneta(c.zqBlack());
}

}  // namespace qv
