// One legend pass of the price pane with the trend and marker studies on
// (SAR, HiLo, pivots, Bollinger, Didi, MMS 1 to 3, MME 1, the volume
// average, GAP, tops and bottoms), drawn into a 1920x1080 picture. The
// averages-heavy mix and the spreadsheet link are measured in
// legendas_bench.cpp.
#include "chart/legendas/legendas.h"
#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/estudos_tendencia.h"
#include "platform/canvas_qt.h"
#include "platform/relogio.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include "../../tests/support/relogio_teste.h"
#include "support/janela_pintura_bench.h"

namespace {

constexpr int kBarrasLegendas2 = 2000;

// The window keeps pointers to this struct's own sessao, acoes and tendencia, and the legend state
// keeps one to dados, so a copied or moved instance would still point into the old one. Build it
// in place and pass it by reference, as Passa takes it.
struct JanelaLegendasTendencia {
  JanelaLegendasTendencia() {
    sessao.ModoTeste = "Teste";
    j.sessao = &sessao;
    j.acoes = &acoes;
    j.GraficoPronto = true;
    j.grafico.tagTicker = "PETR4";
    j.grafico.valores.titulo = "PETR4 (D) - PETROBRAS PN - Quorvex";
    // Each setting reads as empty and each write reports success without storing anything, so what
    // is read through these two hooks is the same on every machine.
    j.config.le = [](std::string_view, std::string_view, std::string_view) { return std::string(); };
    j.config.grava = [](std::string_view, std::string_view, std::string_view, std::string_view) { return true; };
    qv::SerieBarras& s = j.grafico.serie;
    const int64_t base = qv::DiasDesdeEpoca(2015, 1, 2);
    for (int k = 1; k <= kBarrasLegendas2; ++k) {
      int a, m, d;
      qv::DataDosDias(base + k - 1, a, m, d);
      qv::Barra b;
      // The day is packed as year, month and day in one integer: k = 1 gives 20150102. Days are
      // consecutive in the calendar, weekends included.
      b.data = {a * 10000 + m * 100 + d, 0, qv::FormaData::Dia};
      // The base price swings between 22 and 38, and the fixed offsets below keep min < abert <
      // fech < max on each bar.
      const double meio = 30 + 8 * std::sin(k * 0.013);
      b.abert = meio;
      b.fech = meio + 0.3;
      b.max = meio + 0.6;
      b.min = meio - 0.4;
      b.vol = 1e5;
      b.neg = 500;
      b.reais = b.vol * b.fech;
      s.Acrescenta(b);
    }
    j.grafico.visao.Co = kBarrasLegendas2 - 1000;
    j.grafico.visao.Cf = kBarrasLegendas2;
    j.grafico.visao.Dias = 1000;
    j.estudosTendencia = &tendencia;

    auto& m = j.menus;
    auto& r = j.resultados;
    m.mnuEstudos[9] = m.mnuEstudos[10] = m.mnuEstudos[8] = true;
    r.SarStop = 31.2;
    r.niveisPivot = {30, 31, 32, 33, 29, 28, 27};
    m.mnuBBand = true;
    // One slot more than there are bars, so that the last bar's number, 2000, is a valid index.
    r.BandaSup.assign(kBarrasLegendas2 + 1, 32);
    r.BandaMedia.assign(kBarrasLegendas2 + 1, 30);
    r.BandaInf.assign(kBarrasLegendas2 + 1, 28);
    m.mnuDidi[0] = true;
    for (int i = 1; i <= 3; ++i) {
      m.mnuMA[i] = true;
      r.UltMMS[i] = 30 + i;
    }
    m.mnuME[1] = true;
    r.UltMME[1] = 30.5;
    m.mnuMMVol = true;
    m.TagMMVol = "21-100.000";
    m.mnuEstudos[6] = m.mnuEstudos[7] = true;
    e.mnuMostrarParam = true;
    e.estudos = &dados;
  }

  qv::Sessao sessao;
  qv::ServicoAcoes acoes;
  qv::JanelaPintura j{qv::teste::RelogioDaMaquina()};
  qv::EstadoEstudosTendencia tendencia;
  qv::DadosLegendasEstudos dados;
  qv::EstadoLegendas e;
};

void Passa(benchmark::State& state, JanelaLegendasTendencia& w) {
  // Picture, canvas and scale are set up once, outside the timed loop. The loop itself doesn't
  // clear the picture between passes.
  QImage img(1920, 1080, QImage::Format_RGB32);
  qv::CanvasQt P(&img);
  P.DefineEscala(-1, 111, 101, -121);
  for (auto _ : state) {
    qv::ContextoPintura c(w.j, P);
    qv::EscreveLegendas(c, w.e);
    P.Conclui();
    // Makes the compiler treat the pixel writes as observed, so it can't drop them.
    benchmark::ClobberMemory();
  }
}

void BM_Legendas10EstudosQImage(benchmark::State& state) {
  // Qt needs an application object before text can be drawn into a QImage, so this comes first.
  qv::bench::GaranteAplicacao();
  JanelaLegendasTendencia w;
  Passa(state, w);
}
BENCHMARK(BM_Legendas10EstudosQImage)->Unit(benchmark::kMicrosecond);

}  // namespace
