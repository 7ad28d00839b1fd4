// The signal pass of a two-moving-average crossing over 10,000 daily bars,
// one evaluation per iteration (as a parameter optimisation runs it: the
// series prepared and the averages computed once, outside the timed loop),
// beside the bare loop of the same rule over the same arrays: long while
// the fast average is above the slow one, out on the cross back.
#include "support/grafico_diario_bench.h"

#include "strategy/signals/mascaras_estrategia.h"
#include "strategy/signals/passe_sinais.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace qv {
namespace {

constexpr int kRapida = 9, kLenta = 21;

std::vector<double> Media(const SerieBarras& s, int periodo) {
  std::vector<double> m(static_cast<size_t>(s.n()) + 1, 0);
  double soma = 0;
  for (int i = 1; i <= s.n(); ++i) {
    soma += s.Fech(i);
    if (i > periodo) soma -= s.Fech(i - periodo);
    m[static_cast<size_t>(i)] = i >= periodo ? soma / periodo : 0;
  }
  return m;
}

struct Cruzamento {
  SerieBarras serie = bench::SerieDiaria();
  std::vector<double> rapida = Media(serie, kRapida), lenta = Media(serie, kLenta);
  // 0 buy, 1 sell, 2 flat (no averages yet), per bar.
  std::vector<uint8_t> leitura;
  Cruzamento() {
    leitura.assign(static_cast<size_t>(serie.n()) + 1, 2);
    for (int i = kLenta; i <= serie.n(); ++i) {
      const auto k = static_cast<size_t>(i);
      leitura[k] = rapida[k] > lenta[k] ? 0 : rapida[k] < lenta[k] ? 1 : 2;
    }
  }
};

const Cruzamento& DadosCruzamento() {
  static const Cruzamento c;
  return c;
}

void PasseSinaisCruzamento(benchmark::State& estado) {
  const Cruzamento& d = DadosCruzamento();
  const SeriePasse serie = PreparaSeriePasse(d.serie, SessaoPregao{});
  ConfiguracaoPasse cfg;
  cfg.Strat = true;
  MCompVend(cfg.mascaras, {false, false, false, true}, {false, false, false, true}, {false, false, false, true},
            {false, false, false, true});
  ServicoPasseSinais nada;
  EstadoPasseSinais e;
  const int n = d.serie.n();
  for (auto _ : estado) {
    PasseSinais passe(serie, cfg, nada, e);
    bool comprado = false, vendido = false, stop = false;
    for (int i = 1; i <= n; ++i) {
      double preco = 0;
      passe.Marca(static_cast<TipoSinalBarra>(d.leitura[static_cast<size_t>(i)]), i, 3, comprado, vendido, stop,
                  preco);
    }
    benchmark::DoNotOptimize(e.sinais.data());
  }
  estado.counters["sinais"] = static_cast<double>(e.sinais.size());
  estado.counters["ns_barra"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}
BENCHMARK(PasseSinaisCruzamento)->Unit(benchmark::kMicrosecond);

// The floor: the same rule as a bare loop writing the same records.
void LacoSimplesCruzamento(benchmark::State& estado) {
  const Cruzamento& d = DadosCruzamento();
  const int n = d.serie.n();
  std::vector<SinalExecutado> sinais;
  std::vector<std::string> datas(static_cast<size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) datas[static_cast<size_t>(i)] = d.serie.Data(i);
  for (auto _ : estado) {
    sinais.clear();
    bool comprado = false;
    uint8_t anterior = 2;
    for (int i = 1; i <= n; ++i) {
      const uint8_t l = d.leitura[static_cast<size_t>(i)];
      const bool compra = l == 0 && anterior != 0 && !comprado;
      const bool venda = l == 1 && anterior != 1 && comprado;
      if (compra || venda) {
        comprado = compra;
        SinalExecutado s;
        s.tipo = compra ? TipoSinalExecutado::Compra : TipoSinalExecutado::Venda;
        s.barra = i;
        s.data = datas[static_cast<size_t>(i)];
        s.precoCentavos = static_cast<long long>(std::nearbyint(d.serie.Fech(i) * 100));
        sinais.push_back(std::move(s));
      }
      anterior = l;
    }
    benchmark::DoNotOptimize(sinais.data());
  }
  estado.counters["sinais"] = static_cast<double>(sinais.size());
}
BENCHMARK(LacoSimplesCruzamento)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
