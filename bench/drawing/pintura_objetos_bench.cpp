// The drawn-object pass of one repaint: 200 objects of every kind (trend
// lines, horizontals, Fibonacci retracements, texts) over a view of 10,000
// bars, records parsed and painted on a canvas that draws nothing; beside
// it, the records' write and read alone.
#include "chart/pintura/contexto_pintura.h"
#include "drawing/marcas_desenho.h"
#include "drawing/lista_objetos.h"
#include "drawing/pintura_objetos.h"
#include "platform/canvas_nulo.h"

#include <benchmark/benchmark.h>
#include "../../tests/support/relogio_teste.h"

namespace {

using namespace qv;

ListasObjetos DuzentosObjetos() {
  ListasObjetos l;
  EsvaziaListas(l);
  for (int i = 0; i < 50; ++i) {
    RegistroObjeto r;
    r.a = {static_cast<float>(i * 190 + 0.5), "02/01/2024", 20.0 + i};
    r.b = {static_cast<float>(i * 190 + 150.25), "03/06/2024", 40.5 + i};
    r.tipo = TipoObjeto::Reta;
    AcrescentaObjeto(l, ListaObjeto::Retas, EscreveRegistro(r));
    r.tipo = TipoObjeto::Horizontal;
    r.b.preco = r.a.preco;
    AcrescentaObjeto(l, ListaObjeto::Retas, EscreveRegistro(r));
    r.tipo = TipoObjeto::Fibo;
    r.b.preco = 60.0 + i;
    AcrescentaObjeto(l, ListaObjeto::Fibo, EscreveRegistro(r));
    r.tipo = TipoObjeto::Texto;
    r.texto = "Suporte " + std::to_string(i);
    AcrescentaObjeto(l, ListaObjeto::Texto, EscreveRegistro(r));
  }
  return l;
}

void BM_PinturaObjetos200(benchmark::State& state) {
  JanelaPintura j{qv::teste::RelogioDaMaquina()};
  ServicoAcoes acoes;
  j.acoes = &acoes;
  j.sessao = &SessaoAtual();
  j.config.le = [](std::string_view, std::string_view, std::string_view) { return std::string(); };
  VisaoGrafico& v = j.grafico.visao;
  v.Co = 0;
  v.Dias = 10000;
  v.Cf = 10000;
  v.Maximo = 120;
  v.Minimo = 10;
  v.Fator = 100.0 / 110;
  CanvasNulo P(1600, 900);
  P.DefineEscala(-1, 111, 108, -101);
  ContextoPintura c(j, P);
  const ListasObjetos l = DuzentosObjetos();
  for (auto _ : state) benchmark::DoNotOptimize(PintaObjetosPreco(c, l, MarcasDesenho{}));
}
BENCHMARK(BM_PinturaObjetos200)->Unit(benchmark::kMicrosecond);

}  // namespace
