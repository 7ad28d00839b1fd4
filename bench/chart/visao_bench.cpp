// The chart view on a 10,000-bar series, paint left out (no paint hook):
// the rescale over 10,000 visible bars, one zoom step ("+" and "-" through
// the zoom box) and one scroll step (Shift+Left / Shift+Right) to the new
// scale.
#include "chart/visao/visao_escala.h"
#include "chart/visao/visao_zoom.h"
#include "platform/armazem_config.h"
#include "support/armazem_bench.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

qv::EstadoJanelaGrafico Estado(int n) {
  static qv::bench::ArmazemDoBench armazem;  // the scroll step reads one key
  qv::EstadoJanelaGrafico e;
  e.serie.Reserva(n);
  int ano = 1990, mes = 1, dia = 1;
  for (int k = 1; k <= n; ++k) {
    qv::Barra b;
    b.data.dia = ano * 10000 + mes * 100 + dia;
    if (++dia > 28) {
      dia = 1;
      if (++mes > 12) {
        mes = 1;
        ++ano;
      }
    }
    const double base = 100 + (k * 37 % 90);
    b.min = base;
    b.max = base + 1 + (k % 7);
    b.abert = base + 0.5;
    b.fech = base + 1;
    b.vol = 1000 + (k * 53 % 9000);
    b.neg = b.vol / 10;
    b.reais = b.vol * base;
    e.serie.Acrescenta(b);
  }
  e.visao.indiceVolume = 2;
  return e;
}

// A view with no window around it: no paint, pointer or outside service,
// so the rescale and the zoom steps alone are measured.
class VisaoSemJanela : public qv::ServicosVisao {
 public:
  void displayGrap(double&) const override {}
  void ponteiroMouse(int) const override {}
  std::optional<int> comparativo() const override { return std::nullopt; }
  bool buscaEmCurso() const override { return false; }
  void focoGrafico() const override {}
  void desarmaFerramentas() const override {}
  void teclaFuncao(int, bool, bool, bool) const override {}
  void carregaPapel() const override {}
};

void BM_MaxMin10000Visiveis(benchmark::State& state) {
  qv::EstadoJanelaGrafico e = Estado(10000);
  e.visao.Co = 1;
  e.visao.Cf = 10000;
  e.visao.Dias = 10000;
  for (auto _ : state) {
    qv::MaxMin(e, 0, 0, VisaoSemJanela{});
    benchmark::DoNotOptimize(e.visao.Maximo);
  }
}
BENCHMARK(BM_MaxMin10000Visiveis);

// Alternating "+" and "-" keeps the view between 1000 and 1112 bars.
void BM_PassoZoom(benchmark::State& state) {
  qv::EstadoJanelaGrafico e = Estado(10000);
  e.zoom = "1000";
  const VisaoSemJanela g;
  qv::AplicaZoom(e, g);
  bool mais = false;
  for (auto _ : state) {
    qv::TeclaZoom(e, mais ? qv::kTeclaMais : qv::kTeclaMenos, g);
    mais = !mais;
    benchmark::DoNotOptimize(e.visao.Maximo);
  }
}
BENCHMARK(BM_PassoZoom);

// Alternating Shift+Left and Shift+Right over a 1000-bar view.
void BM_PassoRolagem(benchmark::State& state) {
  qv::EstadoJanelaGrafico e = Estado(10000);
  e.zoom = "1000";
  const VisaoSemJanela g;
  qv::AplicaZoom(e, g);
  bool esquerda = true;
  for (auto _ : state) {
    qv::TeclaBaixoGrafico(e, esquerda ? qv::kTeclaEsquerda : qv::kTeclaDireita, qv::kMascaraShift, g);
    esquerda = !esquerda;
    benchmark::DoNotOptimize(e.visao.Maximo);
  }
}
BENCHMARK(BM_PassoRolagem);

}  // namespace
