// Whole paints with the volume, volume-average, Bollinger, pivot and
// portfolio-mark steps into a QImage, compared pixel by pixel with stored
// pictures (tests/chart/golden/estudos2_*.png).
//
// QUORVEX_REGENERA_GOLDEN=1 rewrites the stored pictures from this run;
// otherwise a missing or differing picture fails and this run's picture is
// written under the build folder for review.
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/estudos_volume.h"
#include "imagem_teste.h"
#include "pintura_teste.h"
#include "platform/canvas_qt.h"
#include "portfolio/marcas_carteira_pintura.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace qv {
namespace {

using teste::JanelaTeste;

using teste::ComparaComGuardada;
using teste::Pinta;
using teste::Quadro;
using teste::Rgb;

// A window whose study state the test owns, with the portfolio's marks on
// the road.
struct Janela {
  JanelaTeste t;
  EstadoEstudosVolume estado;
  PassoMarcasCarteira marcas;
  Janela() {
    t.j.estudosVolume = &estado;
    t.j.passos = {&marcas};
  }
};

struct Cena {
  const char* nome;
  std::function<void(Janela&)> monta;
};

const Cena kCenas[] = {
    {"estudos2_volume_media",
     [](Janela& w) {
       w.t.j.grafico.serie = teste::SerieDiaria(60);
       w.t.Visao(20, 60);
       w.t.j.controles.optGraf = TipoGrafico::Candle;
       w.t.j.controles.cboVolume = SerieVolume::Reais;
       w.t.j.menus.mnuCorVolume = true;
       w.t.j.menus.mnuMMVol = true;
       w.t.j.menus.TagMMVol = "9";
     }},
    {"estudos2_bollinger",
     [](Janela& w) {
       w.t.j.grafico.serie = teste::SerieDiaria(60);
       w.t.Visao(20, 60);
       w.t.j.controles.optGraf = TipoGrafico::Barra;
       w.t.j.controles.cboVolume = SerieVolume::SemVolume;
       w.t.j.menus.mnuBBand = true;
       w.estado.BB = 10;
     }},
    {"estudos2_pivos_diario",
     [](Janela& w) {
       SerieBarras s = teste::SerieDiaria(45);
       for (int k : {30, 38}) s.DefineMarcas(k, true, false);
       s.DefineMarcas(41, false, true);
       w.t.j.grafico.serie = s;
       w.t.Visao(15, 45);
       w.t.j.controles.optGraf = TipoGrafico::Candle;
       w.t.j.controles.cboVolume = SerieVolume::SemVolume;
       w.t.j.menus.mnuEstudos[8] = true;
     }},
    {"estudos2_pivos_intraday",
     [](Janela& w) {
       w.t.j.grafico.serie = teste::SerieIntraday(4, 8);
       w.t.j.grafico.valores.periodo = Periodo::Intraday;
       w.t.j.grafico.valores.intervalo = "15";
       w.t.j.controles.RotuloPeriodo = "15";
       w.t.Visao(1, 32, true);
       w.t.j.controles.optGraf = TipoGrafico::Barra;
       w.t.j.menus.mnuEstudos[8] = true;
     }},
};

TEST(Estudos2Imagem, CenasIguaisAsGuardadas) {
  for (const Cena& cena : kCenas) {
    SCOPED_TRACE(cena.nome);
    Janela w;
    cena.monta(w);
    const Quadro q = Pinta(w.t);
    ComparaComGuardada(cena.nome, q.imagem);
  }
}

// Pixels whose meaning is known, so that a stored picture regenerated from
// broken code is caught too.
TEST(Estudos2Imagem, PixelsConhecidos) {
  // Volume boxes in the money colours by direction, the average's red box in
  // the right margin.
  Janela v;
  kCenas[0].monta(v);
  const Quadro quadro = Pinta(v.t);
  const SerieBarras& s = v.t.j.grafico.serie;
  const VisaoGrafico& vis = v.t.j.grafico.visao;
  const double w = 100.0 / vis.Dias;
  int probados = 0;
  for (int i = 22; i <= 60; ++i) {
    const double h = s.Reais(i) * 10 / vis.MaxVol;
    if (s.Fech(i) == s.Fech(i - 1) || h < 3) continue;
    const double x = (i - 21 + 0.5) * w;
    EXPECT_EQ(Rgb(quadro, x, h / 2), s.Fech(i) > s.Fech(i - 1) ? 0x00C000u : 0xFF0000u) << i;  // QImage pixels are 0xRRGGBB
    ++probados;
  }
  EXPECT_GT(probados, 10);
  EXPECT_EQ(v.t.j.menus.TagMMVol.rfind("9-R$ ", 0), 0u) << v.t.j.menus.TagMMVol;

  // The Bollinger middle band of the newest bar passes through its mean.
  Janela b;
  kCenas[1].monta(b);
  const Quadro qb = Pinta(b.t);
  double media = 0;
  for (int k = 51; k <= 60; ++k) media += b.t.j.grafico.serie.Fech(k);
  media /= 10;
  EXPECT_DOUBLE_EQ(b.t.j.resultados.BandaMedia[60], media);
  // The middle of its last segment is black (the bars are green and red).
  const VisaoGrafico& vb = b.t.j.grafico.visao;
  const auto y = [&](double p) { return 10 + (p - vb.Minimo) * vb.Fator; };
  const double xm = 39.5 * 100.0 / vb.Dias;
  const double ym = (y(b.t.j.resultados.BandaMedia[59]) + y(media)) / 2;
  bool preto = false;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      preto |= (qb.imagem.pixel(qb.canvas->ColunaPixel(xm) + dx, qb.canvas->LinhaPixel(ym) + dy) & 0xFFFFFFu) == 0;
  EXPECT_TRUE(preto);
}

}  // namespace
}  // namespace qv
