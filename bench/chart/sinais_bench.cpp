// Strategy signal registration over a long series, as a strategy search
// runs it: one reading per bar through the registration, over the canvas
// that draws nothing.
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura/parametros_estrategia.h"

#include "platform/canvas_nulo.h"
#include "strategy/registro_sinais.h"
#include "strategy/acoes_sinal.h"
#include "strategy/signals/mascaras_estrategia.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include "../../tests/support/relogio_teste.h"

namespace qv {
namespace {

void Registro10000Barras(benchmark::State& estado) {
  JanelaPintura janela{qv::teste::RelogioDaMaquina()};
  ServicoAcoes acoes;
  janela.acoes = &acoes;
  janela.sessao = &SessaoAtual();
  EstadoAluguel aluguel;
  MarcacaoDaEstrategia marcacao{aluguel};
  janela.partes.De<MarcacaoDaJanela>().marcacao = &marcacao;
  EstadoSinaisGrafico sinais;
  janela.sinaisGrafico = &sinais;
  janela.partes.De<RegistroSinais>();
  ParametrosDe(janela.partes).Strat = true;
  MCompVend(janela.partes.De<RegistroSinais>().mascaras, {false, false, false, true}, {false, false, false, true},
                                     {false, false, false, true}, {false, false, false, true});
  Barra b;
  for (int d = 0; d < 10000; ++d) {
    // Months of 28 days and years of 336 keep each date valid and the series strictly ascending: d
    // = 0 gives 19900101, d = 335 gives 19901228 and d = 336 gives 19910101.
    b.data = {(1990 + d / 336) * 10000 + (1 + (d % 336) / 28) * 100 + 1 + d % 28, 0, FormaData::Dia};
    // The sine sets the long swings and d % 3 adds steps of +0.1, +0.1 and -0.2. Where the sine
    // moves less than 0.1 per bar, near its turns, those steps decide the sign of dif, so buys and
    // sells alternate quickly there.
    b.fech = 20 + 5 * std::sin(d * 0.05) + (d % 3) * 0.1;
    b.abert = b.min = b.fech - 0.5;
    b.max = b.fech + 0.5;
    janela.grafico.serie.Acrescenta(b);
  }
  VisaoGrafico& v = janela.grafico.visao;
  v.Co = 9800;
  v.Cf = janela.grafico.serie.n();
  v.Dias = v.Cf - v.Co;
  // Closes stay between 15 and 25.2, so with 0.5 added on either side the bars fit inside 10 to
  // 30.
  v.Minimo = 10;
  v.Maximo = 30;
  CanvasNulo nulo;
  ContextoPintura c(janela, nulo);
  const int n = c.n();
  for (auto _ : estado) {
    // Each round must start without the marks, list and pass state of the round before, or it
    // would measure a different job. Bars count from 1, hence the extra slot. These resets are
    // part of the measured time.
    SinaisDaPintura(janela.partes).marcas.assign(static_cast<size_t>(n) + 1, 0);
    ListaSinaisDe(janela.partes).clear();
    SinaisDaPintura(janela.partes).passe.reset();
    bool comprado = false, vendido = false;
    for (int i = 1; i <= n; ++i) {
      double preco = 0;
      const double dif = c.serie.Fech(i) - c.serie.Fech(i - 1);
      // The second bar closes near 20.35 after 20.00, so dif is about 0.35 and it goes to the buy
      // side. The last branch needs two exactly equal closes.
      if (dif > 0)
        MarcaSinalCompra(c, i, 3, comprado, vendido, janela.leituras.SaidaStop, 1, preco);
      else if (dif < 0)
        MarcaSinalVenda(c, i, 3, comprado, vendido, janela.leituras.SaidaStop, 1, preco);
      else
        MarcaSinalZera(c, i, 3, comprado, vendido, janela.leituras.SaidaStop, 1, preco);
    }
    benchmark::DoNotOptimize(ListaSinaisDe(janela.partes).data());
  }
  // Counts the underscores in the list left by the last round only, since each round clears it; it
  // is not a total over the rounds.
  estado.counters["sinais"] = static_cast<double>(std::count(ListaSinaisDe(janela.partes).begin(),
                                                               ListaSinaisDe(janela.partes).end(), '_'));
}
BENCHMARK(Registro10000Barras)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
