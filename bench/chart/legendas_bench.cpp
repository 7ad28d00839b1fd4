// A full legend pass of the price pane with ten studies on (five simple and
// three exponential averages, Bollinger bands, pivot points) and a custom
// study over the prices, into a 1920x1080 picture: with the parameter display
// only, and with the spreadsheet link on as well (the cells recorded, not
// written). Then the link's flush of one sheet of two windows to its file.
#include "chart/legendas/legendas.h"
#include "chart/legendas/planilha_link.h"
#include "chart/pintura/estudos_tendencia.h"
#include "platform/canvas_qt.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include "../../tests/support/relogio_teste.h"
#include "support/janela_pintura_bench.h"

namespace {

qv::Sessao& SessaoLegendas() {
  static qv::Sessao s = [] {
    qv::Sessao x;
    x.ModoTeste = "Teste";
    return x;
  }();
  return s;
}

struct JanelaLegendas {
  qv::ServicoAcoes acoes;
  qv::JanelaPintura j{qv::teste::RelogioDaMaquina()};
  qv::EstadoLegendas e;
  qv::EstadoEstudosTendencia tendencia;

  explicit JanelaLegendas(int numero) {
    j.sessao = &SessaoLegendas();
    j.acoes = &acoes;
    j.estudosTendencia = &tendencia;
    j.grafico.valores.janela = numero;
    j.grafico.tagTicker = "PETR4";
    j.config.le = [numero](std::string_view, std::string_view secao, std::string_view chave) {
      if (secao == "P2(3)" && chave == std::to_string(numero) + "-1") return std::string(": Força{[14_0_3_0_0_0_]}");
      return std::string();
    };
    j.config.grava = [](std::string_view, std::string_view, std::string_view, std::string_view) { return true; };
    for (int k = 1; k <= 500; ++k) {
      qv::Barra b;
      b.data = {20250101 + (k % 28), 0, qv::FormaData::Dia};
      b.abert = 30 + std::sin(k * 0.1);
      b.fech = 30 + std::cos(k * 0.1);
      b.max = std::max(b.abert, b.fech) + 0.3;
      b.min = std::min(b.abert, b.fech) - 0.3;
      b.vol = 1e5;
      b.neg = 500;
      b.reais = b.vol * b.fech;
      j.grafico.serie.Acrescenta(b);
    }
    j.grafico.visao.Co = 300;
    j.grafico.visao.Cf = 500;
    for (int k = 1; k <= 5; ++k) j.menus.mnuMA[k] = true;
    for (int k = 1; k <= 3; ++k) j.menus.mnuME[k] = true;
    j.menus.mnuBBand = true;
    j.menus.mnuEstudos[8] = true;
    j.menus.mnuEstPers[5].resize(3);
    j.menus.mnuEstPers[5][2].legenda = ": Força";
    e.mnuMostrarParam = true;
  }
};

void PassagemCompleta(benchmark::State& state, bool comLink) {
  qv::bench::GaranteAplicacao();
  JanelaLegendas w(1);
  qv::LinkPlanilhas link("/nonexistent/planilhas.sqlite", "/nonexistent");
  if (comLink) {
    w.e.linkPlanilha = true;
    w.e.PlanilhaDDE = "Plan1";
    w.e.planilhas = &link;
  }
  QImage img(1920, 1080, QImage::Format_RGB32);
  qv::CanvasQt P(&img);
  P.DefineEscala(-1, 111, 101, -121);
  P.DefineEstiloPreench(qv::EstiloPreenchimento::Solido);
  for (auto _ : state) {
    qv::ContextoPintura c(w.j, P);
    qv::EscreveLegendas(c, w.e);
    P.Conclui();
    benchmark::ClobberMemory();
  }
}

void BM_PassagemLegendas10EstudosQImage(benchmark::State& state) { PassagemCompleta(state, false); }
BENCHMARK(BM_PassagemLegendas10EstudosQImage)->Unit(benchmark::kMicrosecond);

void BM_PassagemLegendas10EstudosComPlanilha(benchmark::State& state) { PassagemCompleta(state, true); }
BENCHMARK(BM_PassagemLegendas10EstudosComPlanilha)->Unit(benchmark::kMicrosecond);

// Two windows feed one sheet; each round changes the newest close of one of
// them, flushes (table and file) once.
void BM_DescargaPlanilhaDuasJanelas(benchmark::State& state) {
  qv::bench::GaranteAplicacao();
  char modelo[] = "/tmp/legendas_bench_XXXXXX";
  const std::string pasta = mkdtemp(modelo);
  {
    qv::LinkPlanilhas link(pasta + "/planilhas.sqlite", pasta + "/Planilhas");
    JanelaLegendas w1(1), w2(2);
    for (JanelaLegendas* w : {&w1, &w2}) {
      w->e.linkPlanilha = true;
      w->e.PlanilhaDDE = "Plan1";
      w->e.planilhas = &link;
    }
    QImage img(800, 600, QImage::Format_RGB32);
    qv::CanvasQt P(&img);
    P.DefineEscala(-1, 111, 101, -121);
    int64_t agora = 0;
    for (auto _ : state) {
      state.PauseTiming();
      qv::Barra b = w1.j.grafico.serie.Le(500);
      b.fech += 0.01;
      w1.j.grafico.serie.Grava(500, b);
      for (JanelaLegendas* w : {&w1, &w2}) {
        qv::ContextoPintura c(w->j, P);
        qv::EscreveLegendas(c, w->e);
      }
      state.ResumeTiming();
      agora += 1000;
      link.Descarrega(agora);
    }
  }
  std::filesystem::remove_all(pasta);
}
BENCHMARK(BM_DescargaPlanilhaDuasJanelas)->Unit(benchmark::kMicrosecond);

}  // namespace
