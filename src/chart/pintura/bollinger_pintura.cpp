// Bollinger bands over the price bars, kept per bar for the legend.
#include "chart/escala/escala_preco.h"
#include "indicadores/bollinger.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/estudos_volume.h"
#include "chart/pintura/linha_area_preco.h"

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
  const std::span<const double> fech = c.serie.Fechs();
  const int ultima =
      CalculaBollinger(fech, periodo, v.Co, v.Cf, r.BandaSup, r.BandaMedia, r.BandaInf)
          ? UltimaBarraBollinger(fech.size(), v.Cf, std::min({r.BandaSup.size(), r.BandaMedia.size(), r.BandaInf.size()}))
          : 0;
  const EscalaPreco escala = EscalaDaVisao(v, c.escalaLog, static_cast<int32_t>(c.chkLogTag));
  Canvas& P = c.P;
  // A segment needs both of its bars in the series: the one before bar 1
  // has no bands.
  const int primeira = std::max(v.Co + 1, 2);
  // Each bar's y serves as the end of one segment and the start of the next.
  double yAnterior[3] = {};
  if (primeira <= ultima) {
    yAnterior[0] = PrecoParaYSemPiso(r.BandaSup[primeira - 1], escala);
    yAnterior[1] = PrecoParaYSemPiso(r.BandaMedia[primeira - 1], escala);
    yAnterior[2] = PrecoParaYSemPiso(r.BandaInf[primeira - 1], escala);
  }
  // The three lines go bar by bar in turn, as one batch: the canvas finds
  // their pixels together rather than at a call a segment.
  thread_local LoteLinhas lote;
  lote.Limpa();
  const Cor corMedia = c.zqBlack();
  for (int i = primeira; i <= ultima; ++i) {
    const double x0 = (i - v.Co - 1) * c.W, x1 = (i - v.Co) * c.W;
    const auto linha = [&](int k, const std::vector<double>& banda, Cor cor) {
      const double y = PrecoParaYSemPiso(banda[i], escala);
      LinhaNaAreaDePreco(lote, x0, yAnterior[k], x1, y, cor);
      yAnterior[k] = y;
    };
    linha(0, r.BandaSup, kCorBandas);
    linha(1, r.BandaMedia, corMedia);
    linha(2, r.BandaInf, kCorBandas);
  }
  P.Linhas(lote);
  P.DefineCorCaneta(c.zqBlack());
}

}  // namespace qv
