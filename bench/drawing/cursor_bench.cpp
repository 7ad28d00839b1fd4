// A pointer move over the price pane with the crosshair on, over a view of
// 10,000 bars with 200 handles laid out: the crosshair, its boxes and the
// bar readout are filled, and the chart is never painted again (the run
// stops with an error if a move asks for a repaint).
#include "drawing/lista_objetos.h"
#include "drawing/ponteiro_preco.h"

#include <benchmark/benchmark.h>
#include "../../tests/support/relogio_teste.h"

namespace {

using namespace qv;

class JanelaMedida : public JanelaDoPonteiro {
 public:
  JanelaPintura j{qv::teste::RelogioDaMaquina()};
  int repinturas = 0;
  VistaDosPaineis Vista() override { return VistaDe(j); }
  ListasObjetos& Objetos() override { return j.grafico.objetos; }
  bool PressaoNoPreco(int) override { return false; }
  void MaxMin() override { ++repinturas; }
  void FocoP() override {}
  void PedeTexto(double, double) override {}
  void MostraMenuOrdem(const MenuOrdem&) override {}
  double LoteAtivo(const std::string&) override { return 0; }
  void PedeTextoPainel(int, double, double) override {}
  void Adverte(const std::string&) override {}
  void MarcarRetas() override {}
};

void BM_MovimentoComCursor(benchmark::State& state) {
  JanelaMedida janela;
  JanelaPintura& j = janela.j;
  j.config.le = [](std::string_view, std::string_view, std::string_view) { return std::string(); };
  int32_t dia = 20000103;
  for (int i = 1; i <= 10000; ++i) {
    Barra b;
    b.data = {dia, 0, FormaData::Dia};
    dia = dia % 100 < 28 ? dia + 1 : (dia / 100 % 100 < 12 ? (dia / 100 + 1) * 100 + 1 : (dia / 10000 + 1) * 10000 + 101);
    b.abert = 20 + i % 7;
    b.max = b.abert + 1;
    b.min = b.abert - 1;
    b.fech = b.abert + 0.5;
    b.vol = b.neg = b.reais = 1000 + i;
    j.grafico.serie.Acrescenta(b);
  }
  j.grafico.tagTicker = "PETR4";
  j.grafico.cursor = true;
  VisaoGrafico& v = j.grafico.visao;
  v.Co = 0;
  v.Dias = 10000;
  v.Cf = 10000;
  v.Maximo = 30;
  v.Minimo = 15;
  v.Fator = 100.0 / 15;
  FerramentaAtiva f;
  for (int i = 0; i < 200; ++i) f.alcas.push_back({"LinhA" + ZerosEsquerda(i + 1), i * 0.5, 20.0 + i % 80, 0});
  PonteiroPreco p(janela, f);
  double x = 1;
  for (auto _ : state) {
    p.MouseMove(x, 60);
    x = x > 98 ? 1 : x + 0.37;
    benchmark::DoNotOptimize(p.txtDados);
  }
  if (janela.repinturas) state.SkipWithError("a pointer move repainted the chart");
}
BENCHMARK(BM_MovimentoComCursor)->Unit(benchmark::kMicrosecond);

}  // namespace
