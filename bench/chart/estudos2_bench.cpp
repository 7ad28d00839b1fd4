// The pivot, volume-average and Bollinger computations of the price pane
// over 10,000 bars, no canvas: a full rebuild of the day aggregates of
// 5-minute bars, the weekly and monthly pivot sources, the levels of every
// bar, the volume average over the whole view and the Bollinger bands of
// every bar (period 20, each bar summing its own closes).
#include "indicadores/bollinger.h"
#include "chart/pintura/media_volume.h"
#include "chart/pintura/pivos.h"
#include "chart/carga/serie_barras.h"
#include "platform/relogio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace qv;

// Times the pivot, volume-average and Bollinger calculations on generated bars. SerieEstudos2
// makes the series from a fixed seed, in five-minute or daily form, and each benchmark builds its
// own before timing starts. The intraday form feeds the day aggregates, which must be loaded
// before the previous day's pivot source can be asked for; the daily form feeds the rest. Bars
// count from 1, so output arrays hold one element more than the number of bars.
constexpr int kBarrasEstudos2 = 10000;

int32_t DiaDe(int64_t dias) {
  int a, m, d;
  DataDosDias(dias, a, m, d);
  return a * 10000 + m * 100 + d;
}

// 84 five-minute bars per business day, or one bar per business day.
SerieBarras SerieEstudos2(bool intraday) {
  std::mt19937 gerador(42);
  std::uniform_real_distribution<double> passo(-0.5, 0.5), faixa(0, 0.4);
  SerieBarras s;
  s.Reserva(kBarrasEstudos2);
  int64_t d = DiasDoDia(20180102);
  double preco = 30;
  int k = 0;
  // Counts bars added, not days, so the intraday series stops partway through a day: 119 full days
  // make 9,996 bars and the last 4 fall on the next one.
  while (s.n() < kBarrasEstudos2) {
    const int32_t dia = DiaDe(d);
    // Weekend days add no bar. The day moves on only when k is back at 0, so a skip cannot split a
    // session.
    if (DiaSemanaDoDia(dia) < 2) {
      ++d;
      continue;
    }
    Barra b;
    // Minutes since midnight: k = 83 gives 1015, which is 16:55 and is stored as 165500.
    const int minutos = 600 + 5 * k;
    b.data = intraday ? DataBarra{dia, (minutos / 60) * 10000 + (minutos % 60) * 100, FormaData::HoraMinuto}
                      : DataBarra{dia, 0, FormaData::Dia};
    b.abert = preco;
    // The open was taken before this step, so each bar opens at the previous close.
    preco = std::max(1.0, preco + passo(gerador));
    b.max = std::max(b.abert, preco) + faixa(gerador);
    b.min = std::min(b.abert, preco) - faixa(gerador);
    b.fech = preco;
    b.reais = 1e6 * (1 + faixa(gerador));
    s.Acrescenta(b);
    // For daily bars the first test is already true, so k is not incremented and stays 0.
    if (!intraday || ++k == 84) {
      k = 0;
      ++d;
    }
  }
  return s;
}

void BM_AgregadosDiaReconstrucao(benchmark::State& state) {
  const SerieBarras s = SerieEstudos2(true);
  AgregadosDia a;
  for (auto _ : state) {
    // The aggregates object outlives the pass, so the marker goes back to "0" each time to get a
    // full rebuild.
    std::string marcador = "0";
    a.Carrega(s, marcador);
    benchmark::DoNotOptimize(a.FechDia(a.ChaveDia(kBarrasEstudos2)));
  }
}
BENCHMARK(BM_AgregadosDiaReconstrucao)->Unit(benchmark::kMicrosecond);

void BM_NiveisPivoIntradayTodasAsBarras(benchmark::State& state) {
  const SerieBarras s = SerieEstudos2(true);
  AgregadosDia a;
  std::string marcador = "0";
  a.Carrega(s, marcador);
  for (auto _ : state) {
    double soma = 0;
    for (int i = 1; i <= kBarrasEstudos2; ++i) {
      const FontePivo f = FontePivoDiaAnterior(a, i);
      // Bars with no usable previous day, such as those of the first day, are left out of the sum.
      if (!f.ok) continue;
      NiveisPivo v = CalculaNiveisPivo(f.fech, f.max, f.min);
      ArredondaNiveisFuturo(v, "PETR4", "PETROBRAS PN");
      soma += v.PivotR3;
    }
    benchmark::DoNotOptimize(soma);
  }
}
BENCHMARK(BM_NiveisPivoIntradayTodasAsBarras)->Unit(benchmark::kMicrosecond);

void BM_FontesSemanalEMensal(benchmark::State& state) {
  const SerieBarras s = SerieEstudos2(false);
  for (auto _ : state) {
    benchmark::DoNotOptimize(FontePivoSemanal(s).max);
    benchmark::DoNotOptimize(FontePivoMensal(s).max);
  }
}
BENCHMARK(BM_FontesSemanalEMensal)->Unit(benchmark::kMicrosecond);

void BM_MediaVolume(benchmark::State& state) {
  const SerieBarras s = SerieEstudos2(false);
  // Index kBarrasEstudos2 is read below, hence the extra element.
  std::vector<double> pontos(kBarrasEstudos2 + 1);
  for (auto _ : state) {
    MediaMovelVolume(s.ReaisArray(), 21, 0, kBarrasEstudos2, 2e6, pontos);
    benchmark::DoNotOptimize(pontos[kBarrasEstudos2]);
    benchmark::DoNotOptimize(MediaSimplesVolume(s.ReaisArray(), 21, kBarrasEstudos2));
  }
}
BENCHMARK(BM_MediaVolume)->Unit(benchmark::kMicrosecond);

void BM_Bollinger(benchmark::State& state) {
  const SerieBarras s = SerieEstudos2(false);
  std::vector<double> sup(kBarrasEstudos2 + 1), media(kBarrasEstudos2 + 1), inf(kBarrasEstudos2 + 1);
  const int periodo = static_cast<int>(state.range(0));
  for (auto _ : state) {
    CalculaBollinger(s.Fechs(), periodo, 0, kBarrasEstudos2, sup, media, inf);
    benchmark::DoNotOptimize(sup[kBarrasEstudos2]);
  }
}
// Because each bar sums its own closes, the work grows with the period; 200 beside 20 shows by how
// much.
BENCHMARK(BM_Bollinger)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
