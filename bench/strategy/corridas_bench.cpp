// A parameter optimisation of a two-moving-average crossing run as the
// program runs it (every job: the readings replayed into the signal pass,
// then the back-test; merged in job order), on one thread and on every
// core, beside the bare C++ loop of the same rule over the same arrays:
// per set, the two averages by running sums and the trades of the crossing.
//   1,000 sets x 10,000 bars of one symbol;  50 symbols x 100 sets of
//   2,000 bars; the bare loop of each (BM_LacoNu*) is the floor.
// Beside them, 100 sets x 10,000 bars of the price pane's parabolic SAR and
// HiLo Activator, whose readings are made afresh for every set.
#include "strategy/corridas/corrida_estrategia.h"
#include "strategy/corridas/leituras_preco.h"
#include "strategy/corridas/linha_tempo_corrida.h"
#include "strategy/signals/mascaras_estrategia.h"
#include "support/parametros_corrida.h"

#include <benchmark/benchmark.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <span>
#include <thread>
#include <vector>

namespace qv {
namespace {

SerieBarras SerieBench(int n, double fase) {
  SerieBarras s;
  s.Reserva(n);
  const int64_t base = DiasDesdeEpoca(1990, 1, 2);
  for (int k = 1; k <= n; ++k) {
    int a, m, d;
    DataDosDias(base + k - 1, a, m, d);
    Barra b;
    b.data = DataBarra{a * 10000 + m * 100 + d, 0, FormaData::Dia};
    b.fech = std::round((20 + 5 * std::sin(k * 0.05 + fase) + 2 * std::sin(k * 0.013) + (k % 3) * 0.1) * 100) / 100;
    b.abert = b.fech - 0.05;
    b.max = b.fech + 0.2;
    b.min = b.fech - 0.2;
    s.Acrescenta(b);
  }
  return s;
}

// The benchmark's thread argument: 0 the run's own default, -1 the cores
// this process may run on (under taskset; now the run's default as well),
// else that many threads.
unsigned ThreadsDoArgumento(int64_t arg) {
  if (arg >= 0) return static_cast<unsigned>(arg);
  return TrabalhosParalelos::ThreadsPadrao();
}

// CPU time so far, in milliseconds, of the calling thread (RUSAGE_THREAD)
// or of the whole process (RUSAGE_SELF).
double CpuMs(int quem) {
  rusage u{};
  getrusage(quem, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// What a run costs beside its wall time, per run: the owner's thread (the
// one that merges, the user-interface thread in the program) and every
// thread of the process together; cpu_ms over threads x the wall time is
// how much of their cores the workers kept busy.
// Times the threads of the process gave up their core to wait (a lock, a
// sleep, a thread to end), which a loaded machine does not add to.
double Esperas() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_nvcsw);
}

struct CustoCpu {
  double dono0 = CpuMs(RUSAGE_THREAD), todos0 = CpuMs(RUSAGE_SELF), esperas0 = Esperas();
  void Conta(benchmark::State& state) const {
    const double n = static_cast<double>(state.iterations());
    state.counters["dono_ms"] = (CpuMs(RUSAGE_THREAD) - dono0) / n;
    state.counters["cpu_ms"] = (CpuMs(RUSAGE_SELF) - todos0) / n;
    state.counters["esperas"] = (Esperas() - esperas0) / n;
  }
  // Leaves out what the owner spent on something the run does not do.
  void Desconta(double dono, double todos) {
    dono0 += dono;
    todos0 += todos;
  }
};

// The run's own copy of the symbols, made outside the timing: the program
// hands its loaded symbols over to the run (moved, not copied), so a copy
// per run is not the run's cost.
std::vector<SimboloCorrida> CopiaForaDoTempo(benchmark::State& state, const std::vector<SimboloCorrida>& lista,
                                             CustoCpu& custo) {
  state.PauseTiming();
  const double dono = CpuMs(RUSAGE_THREAD), todos = CpuMs(RUSAGE_SELF);
  std::vector<SimboloCorrida> copia = lista;
  custo.Desconta(CpuMs(RUSAGE_THREAD) - dono, CpuMs(RUSAGE_SELF) - todos);
  state.ResumeTiming();
  return copia;
}

std::vector<ConjuntoParametros> Grade(int curtas, int longas) {
  std::vector<ConjuntoParametros> g;
  for (int a = 0; a < curtas; ++a)
    for (int b = 0; b < longas; ++b) {
      ConjuntoParametros c{};
      c[3] = {static_cast<int16_t>(2 + a), static_cast<int16_t>(50 + b), 0, 0};
      g.push_back(c);
    }
  return g;
}

EstrategiaCorrida Estrategia(const FonteLeituras& fonte) {
  EstrategiaCorrida e;
  e.passe.Strat = true;
  MCompVend(e.passe.mascaras, {false, false, false, true}, {false, false, false, true},
            {false, false, false, true}, {false, false, false, true});
  e.backtest.txtAplica = "10000";
  e.estudos = {{3, &fonte}};
  return e;
}

std::vector<SimboloCorrida> Simbolos(int quantos, int barras) {
  std::vector<SimboloCorrida> v;
  for (int k = 0; k < quantos; ++k) {
    SimboloCorrida s;
    s.simbolo = "SIM" + std::to_string(k);
    s.titulo = s.simbolo + " (D) - BENCH";
    s.serie = SerieBench(barras, k * 0.37);
    v.push_back(std::move(s));
  }
  return v;
}

// With QUORVEX_LINHA_TEMPO set to a path prefix, a run after the timed ones
// keeps the timeline of every thread: `<prefix><benchmark>.txt` gets the
// summary, `.csv` every mark (thread, ns from the run's set-up, mark, job).
template <class Corre>
void GravaLinhaTempo(const std::string& nome, Corre&& corre) {
  const char* prefixo = std::getenv("QUORVEX_LINHA_TEMPO");
  if (!prefixo || !*prefixo) return;
  for (int k = 0; k < 3; ++k) corre();
  linha_tempo::Liga(true);
  corre();
  const std::vector<linha_tempo::LinhaThread> linhas = linha_tempo::Recolhe();
  linha_tempo::Liga(false);
  const std::string base = std::string(prefixo) + nome;
  if (FILE* f = std::fopen((base + ".txt").c_str(), "w")) {
    std::fputs(linha_tempo::Resumo(linhas).c_str(), f);
    std::fclose(f);
  }
  int64_t t0 = INT64_MAX;
  for (const auto& l : linhas)
    for (const auto& e : l.eventos) t0 = std::min(t0, e.ns);
  if (FILE* f = std::fopen((base + ".csv").c_str(), "w")) {
    for (const auto& l : linhas)
      for (const auto& e : l.eventos)
        std::fprintf(f, "%d,%lld,%d,%u\n", l.thread, static_cast<long long>(e.ns - t0), static_cast<int>(e.marca),
                     e.dado);
    std::fclose(f);
  }
}

void Corrida(benchmark::State& state, int simbolos, int barras, int curtas, int longas) {
  const CruzamentoMedias fonte;
  const EstrategiaCorrida e = Estrategia(fonte);
  const std::vector<SimboloCorrida> lista = Simbolos(simbolos, barras);
  const std::vector<ConjuntoParametros> grade = Grade(curtas, longas);
  OpcoesCorrida op;
  op.threads = ThreadsDoArgumento(state.range(0));
  size_t linhas = 0;
  CustoCpu custo;
  for (auto _ : state) {
    CorridaEstrategia c(TipoCorrida::Otimizacao, e, CopiaForaDoTempo(state, lista, custo), grade, op);
    c.ExecutaAteOFim();
    linhas = c.Resultado().relatorio.linhas.size();
    benchmark::DoNotOptimize(linhas);
  }
  custo.Conta(state);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(simbolos) * curtas * longas);
  state.counters["threads"] = op.threads == 0 ? TrabalhosParalelos::ThreadsPadrao() : op.threads;
  state.counters["linhas"] = static_cast<double>(linhas);
  GravaLinhaTempo(std::to_string(simbolos) + "x" + std::to_string(curtas * longas) + "_" +
                      std::to_string(op.threads == 0 ? TrabalhosParalelos::ThreadsPadrao() : op.threads),
                  [&] {
    CorridaEstrategia c(TipoCorrida::Otimizacao, e, std::vector<SimboloCorrida>(lista), grade, op);
    c.ExecutaAteOFim();
  });
}

// 100 sets of the price pane's slot, `conjunto(a, b)` for a, b in 0..9.
template <class Conjunto>
void CorridaPreco(benchmark::State& state, const FonteLeituras& fonte, Conjunto&& conjunto) {
  const EstrategiaCorrida e = Estrategia(fonte);
  const std::vector<SimboloCorrida> lista = Simbolos(1, 10000);
  std::vector<ConjuntoParametros> grade;
  for (int a = 0; a < 10; ++a)
    for (int b = 0; b < 10; ++b) {
      ConjuntoParametros c{};
      c[3] = conjunto(a, b);
      grade.push_back(c);
    }
  OpcoesCorrida op;
  op.threads = ThreadsDoArgumento(state.range(0));
  CustoCpu custo;
  for (auto _ : state) {
    CorridaEstrategia c(TipoCorrida::Otimizacao, e, CopiaForaDoTempo(state, lista, custo), grade, op);
    c.ExecutaAteOFim();
    benchmark::DoNotOptimize(c.Resultado().relatorio.linhas.size());
  }
  custo.Conta(state);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(grade.size()));
  state.counters["threads"] = op.threads == 0 ? TrabalhosParalelos::ThreadsPadrao() : op.threads;
}

// Step 1 to 10 hundredths, maximum 10 to 19 hundredths, smoothed.
void BM_OtimizacaoSar(benchmark::State& s) {
  CorridaPreco(s, PontosSar(), [](int a, int b) { return bench::Quatro(1 + a, 10 + b, 2); });
}
// Periods 2 to 101, each with one of the three breakout modes.
void BM_OtimizacaoHiLo(benchmark::State& s) {
  CorridaPreco(s, AtivadorHiLo(0), [](int a, int b) { return bench::Quatro(2 + a + 10 * b, 1 + b % 3, 0); });
}
BENCHMARK(BM_OtimizacaoSar)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OtimizacaoHiLo)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OtimizacaoMil10000(benchmark::State& s) { Corrida(s, 1, 10000, 40, 25); }
void BM_Otimizacao50Simbolos(benchmark::State& s) { Corrida(s, 50, 2000, 10, 10); }
BENCHMARK(BM_OtimizacaoMil10000)->Arg(1)->Arg(0)->Arg(-1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Otimizacao50Simbolos)->Arg(1)->Arg(0)->Arg(-1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same rule as a bare loop over the closes, per set.
double LacoNu(std::span<const double> f, int n, const ConjuntoParametros& c, std::vector<double>& m1,
              std::vector<double>& m2) {
  const int p1 = c[3][0], p2 = c[3][1];
  double a = 0, b = 0;
  for (int k = 1; k <= n; ++k) {
    a += f[k];
    b += f[k];
    if (k > p1) a -= f[k - p1];
    if (k > p2) b -= f[k - p2];
    m1[k] = a / p1;
    m2[k] = b / p2;
  }
  bool comprado = false;
  double entrada = 0, capital = 10000;
  for (int k = std::max(p1, p2); k <= n; ++k) {
    const bool acima = m1[k] > m2[k];
    if (acima && !comprado) {
      comprado = true;
      entrada = f[k];
    } else if (!acima && comprado) {
      comprado = false;
      capital += (f[k] - entrada) * 100;
    }
  }
  return capital;
}

// On `threads` threads (the argument as above; 0 is every core) the sets
// are taken by an atomic index, each thread with arrays of its own, threads
// started per run as a run starts them: how far the machine itself lets
// this rule scale over its cores, beside the run's own speed-up.
void LacoNuEmThreads(const std::vector<SimboloCorrida>& lista, const std::vector<ConjuntoParametros>& grade,
                     int barras, unsigned threads) {
  const size_t total = lista.size() * grade.size();
  std::atomic<size_t> proximo{0};
  std::vector<double> totais(threads);
  const auto trabalha = [&](unsigned t) {
    std::vector<double> m1(static_cast<size_t>(barras) + 1), m2(static_cast<size_t>(barras) + 1);
    double soma = 0;
    for (size_t j; (j = proximo.fetch_add(1, std::memory_order_relaxed)) < total;) {
      const SimboloCorrida& s = lista[j / grade.size()];
      soma += LacoNu(s.serie.Fechs(), s.serie.n(), grade[j % grade.size()], m1, m2);
    }
    totais[t] = soma;
  };
  if (threads == 1) {
    trabalha(0);
  } else {
    std::vector<std::thread> v;
    for (unsigned t = 0; t < threads; ++t) v.emplace_back(trabalha, t);
    for (std::thread& t : v) t.join();
  }
  benchmark::DoNotOptimize(totais.data());
}

void Floor(benchmark::State& state, int simbolos, int barras, int curtas, int longas) {
  const std::vector<SimboloCorrida> lista = Simbolos(simbolos, barras);
  const std::vector<ConjuntoParametros> grade = Grade(curtas, longas);
  unsigned threads = ThreadsDoArgumento(state.range(0));
  if (threads == 0) threads = TrabalhosParalelos::ThreadsPadrao();
  for (auto _ : state) LacoNuEmThreads(lista, grade, barras, threads);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(simbolos) * curtas * longas);
  state.counters["threads"] = threads;
}
void BM_LacoNuMil10000(benchmark::State& s) { Floor(s, 1, 10000, 40, 25); }
void BM_LacoNu50Simbolos(benchmark::State& s) { Floor(s, 50, 2000, 10, 10); }
BENCHMARK(BM_LacoNuMil10000)->Arg(1)->Arg(-1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LacoNu50Simbolos)->Arg(1)->Arg(-1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The speed-up itself, measured side by side so that both sides see the
// same machine: each iteration makes one run on one thread, kept with the
// owner on the first core this process may use (threads take their
// creator's cores), and one on every core it may use, in turns which goes
// first; aceleracao is the ratio of the medians.
class NucleoUnico {
 public:
  NucleoUnico() {
    pthread_getaffinity_np(pthread_self(), sizeof(antes_), &antes_);
    cpu_set_t um;
    CPU_ZERO(&um);
    for (int c = 0; c < CPU_SETSIZE; ++c)
      if (CPU_ISSET(c, &antes_)) {
        CPU_SET(c, &um);
        break;
      }
    pthread_setaffinity_np(pthread_self(), sizeof(um), &um);
  }
  ~NucleoUnico() { pthread_setaffinity_np(pthread_self(), sizeof(antes_), &antes_); }

 private:
  cpu_set_t antes_;
};

// `corre(threads)` makes one run and gives its time in milliseconds.
template <class Corre>
void LadoALado(benchmark::State& state, int64_t itens, Corre&& corre) {
  const unsigned todas = TrabalhosParalelos::ThreadsPadrao();
  std::vector<double> um, todos;
  const auto lado = [&](bool sozinho) {
    if (sozinho) {
      const NucleoUnico n;
      um.push_back(corre(1u));
    } else {
      todos.push_back(corre(todas));
    }
  };
  for (auto _ : state) {
    const bool primeiro = um.size() % 2 == 0;
    lado(primeiro);
    lado(!primeiro);
  }
  const auto mediana = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  state.SetItemsProcessed(state.iterations() * itens * 2);
  state.counters["t1_ms"] = mediana(um);
  state.counters["tn_ms"] = mediana(todos);
  state.counters["aceleracao"] = mediana(um) / mediana(todos);
  state.counters["threads"] = todas;
}

double MsDesde(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void CorridaLadoALado(benchmark::State& state, int simbolos, int barras, int curtas, int longas) {
  const CruzamentoMedias fonte;
  const EstrategiaCorrida e = Estrategia(fonte);
  const std::vector<SimboloCorrida> lista = Simbolos(simbolos, barras);
  const std::vector<ConjuntoParametros> grade = Grade(curtas, longas);
  LadoALado(state, static_cast<int64_t>(simbolos) * curtas * longas, [&](unsigned threads) {
    std::vector<SimboloCorrida> copia = lista;
    OpcoesCorrida op;
    op.threads = threads;
    const auto t0 = std::chrono::steady_clock::now();
    {
      CorridaEstrategia c(TipoCorrida::Otimizacao, e, std::move(copia), grade, op);
      c.ExecutaAteOFim();
      benchmark::DoNotOptimize(c.Resultado().relatorio.linhas.size());
    }
    return MsDesde(t0);
  });
}

void BM_AceleracaoMil10000(benchmark::State& s) { CorridaLadoALado(s, 1, 10000, 40, 25); }
void BM_Aceleracao50Simbolos(benchmark::State& s) { CorridaLadoALado(s, 50, 2000, 10, 10); }
BENCHMARK(BM_AceleracaoMil10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Aceleracao50Simbolos)->Unit(benchmark::kMillisecond)->UseRealTime();

void FloorLadoALado(benchmark::State& state, int simbolos, int barras, int curtas, int longas) {
  const std::vector<SimboloCorrida> lista = Simbolos(simbolos, barras);
  const std::vector<ConjuntoParametros> grade = Grade(curtas, longas);
  LadoALado(state, static_cast<int64_t>(simbolos) * curtas * longas, [&](unsigned threads) {
    const auto t0 = std::chrono::steady_clock::now();
    LacoNuEmThreads(lista, grade, barras, threads);
    return MsDesde(t0);
  });
}
void BM_AceleracaoLacoNuMil10000(benchmark::State& s) { FloorLadoALado(s, 1, 10000, 40, 25); }
void BM_AceleracaoLacoNu50Simbolos(benchmark::State& s) { FloorLadoALado(s, 50, 2000, 10, 10); }
BENCHMARK(BM_AceleracaoLacoNuMil10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AceleracaoLacoNu50Simbolos)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace qv
