// borvel-grade over 3,000 jobs (10 symbols x 300 parameter sets of a MACD
// strategy, 10,000 daily bars each) launched as the strategy window launches
// it (mpirun, the description and result files), on 1, 2 and 4 ranks of one
// thread each, timed as the window waits for it: from the start of mpirun
// until the result file is there (`melhor_s`); `fim_s` goes on to mpirun's
// end. The counter `aceleracao` is the run on one rank over this one,
// `razao_da_meta` that speed-up over 0.8 x the ranks (1 or more: the goal
// met). BM_GradeMpi30mil is the same run with ten times the sets (3,000 sets
// of the signal's period too, 30,000 jobs, the same description size), where
// the launch weighs a tenth as much.
//
// The floor, BM_MpiNua, is mpi_nua started the same way: a bare MPI
// program whose rank 0 puts an empty result file in place once every rank
// has started MPI. `sobre_o_piso` is a run's time over the floor's on as
// many ranks, and `aceleracao_maxima` the speed-up a run would reach if all
// it does beyond the floor's time on one rank were split evenly over the
// ranks at no cost. `aceleracao_acima_do_piso` is the speed-up of what the
// program adds to the floor: (one rank's time - the floor's on one rank) over
// (this time - the floor's on as many ranks), with `razao_acima_do_piso`
// that over 0.8 x the ranks. Run it on at least as many cores as the largest
// count of ranks (taskset), or the speed-up measures the cores, not the
// program.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "platform/execucao.h"
#include "platform/processos.h"
#include "strategy/corridas/arquivo_grade.h"
#include "strategy/corridas/fontes_estudos.h"
#include "strategy/corridas/grade_parametros.h"
#include "strategy/corridas/lancamento_grade.h"
#include "strategy/signals/mascaras_estrategia.h"

namespace qv {
namespace {

constexpr int kSimbolos = 10, kBarras = 10000;

SimboloCorrida Simbolo(int s) {
  SimboloCorrida sim;
  sim.simbolo = "SIMB" + std::to_string(s) + "3";
  sim.titulo = sim.simbolo + " (D)";
  sim.linha = s + 1;
  sim.serie.Reserva(kBarras);
  const int64_t base = DiasDesdeEpoca(1985, 1, 2);
  uint32_t x = 12345u + static_cast<uint32_t>(s);
  auto proximo = [&] {
    x = x * 1664525u + 1013904223u;
    return (x >> 8) / 16777216.0;
  };
  double preco = 20;
  for (int k = 1; k <= kBarras; ++k) {
    int a, m, dd;
    DataDosDias(base + k - 1, a, m, dd);
    Barra b;
    b.data = DataBarra{a * 10000 + m * 100 + dd, 0, FormaData::Dia};
    const double abert = preco;
    preco = std::max(1.0, preco + 0.6 * std::sin(k * 0.07 + s) + (proximo() - 0.5) * 0.8);
    b.abert = std::round(abert * 100) / 100;
    b.fech = std::round(preco * 100) / 100;
    b.max = std::round((std::max(abert, preco) + proximo() * 0.4) * 100) / 100;
    b.min = std::round((std::min(abert, preco) - proximo() * 0.4) * 100) / 100;
    b.vol = std::round(500 + 1500 * proximo());
    sim.serie.Acrescenta(b);
  }
  return sim;
}

// `periodos` values of the signal's period: 300 sets each.
DescricaoGrade Descricao(int periodos) {
  DescricaoGrade d;
  d.tipo = TipoCorrida::Otimizacao;
  EstrategiaCorrida& e = d.estrategia;
  e.passe.Strat = true;
  MCompVend(e.passe.mascaras, {true, false, false, false}, {true, false, false, false}, {true, true, false, false},
            {true, true, false, false});
  e.backtest.txtAplica = "10000";
  e.backtest.MascaraCompra = e.passe.mascaras.MascaraCompra;
  e.backtest.MascaraVenda = e.passe.mascaras.MascaraVenda;
  e.estudos.push_back(SlotDoEstudo(0, "MACD", "", 0));
  e.parametros[0] = {12, 26, 9, 0};
  for (int s = 0; s < kSimbolos; ++s) d.simbolos.push_back(Simbolo(s));
  FaixasOtimizacao f;
  f[0][0] = {"3", "22", "1"};
  f[0][1] = {"30", "44", "1"};
  f[0][2] = {"9", std::to_string(9 + periodos - 1), "1"};
  d.conjuntos = LeGrade(f).grade->conjuntos;
  return d;
}

constexpr int kPeriodos30mil = 10;

struct Ambiente {
  std::filesystem::path pasta;
  std::map<int, std::string> descricoes;  // by the signal's periods
  Ambiente() {
    // mpirun binds each rank to a core of its own choosing, outside the
    // cores this benchmark was given on a shared machine: the ranks stay
    // where the benchmark runs and the system places them there.
    ::setenv("OMPI_MCA_hwloc_base_binding_policy", "none", 0);
    char modelo[] = "/tmp/quorvex-bench-grade-XXXXXX";
    pasta = ::mkdtemp(modelo);
  }
  const std::string& Descricao(int periodos) {
    std::string& caminho = descricoes[periodos];
    if (caminho.empty()) {
      caminho = (pasta / ("corrida" + std::to_string(periodos) + ".desc")).string();
      std::ofstream(caminho, std::ios::binary) << *TextoDescricaoGrade(qv::Descricao(periodos));
    }
    return caminho;
  }
  ~Ambiente() {
    std::error_code ec;
    std::filesystem::remove_all(pasta, ec);
  }
};

Ambiente& Amb() {
  static Ambiente a;
  return a;
}

struct TemposCorrida {
  double resultado = 0, fim = 0;  // seconds to the result file, to mpirun's end
};

// One run of `programa` on `ranks` ranks; nothing when it wrote no result.
// After the result, and outside its time, the wait goes on to mpirun's end,
// so the next run starts on idle cores.
std::optional<TemposCorrida> UmaCorrida(const std::string& programa, int ranks, int periodos) {
  PedidoGrade p;
  p.mpirun = ProcuraNoPath("mpirun");
  p.grade = programa;
  p.ranks = ranks;
  p.descricao = Amb().Descricao(periodos);
  p.resultado = (Amb().pasta / ("corrida" + std::to_string(ranks) + ".res")).string();
  p.comoRoot = ::geteuid() == 0;
  std::filesystem::remove(p.resultado);
  const auto t0 = std::chrono::steady_clock::now();
  auto segundos = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(); };
  LancamentoGrade l;
  if (!l.Inicia(p)) return std::nullopt;
  const pid_t pid = l.Pid();
  // As the window's run does: mpirun's state first, then the file.
  while (l.EmCurso() && !std::filesystem::exists(p.resultado))
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  TemposCorrida t;
  t.resultado = segundos();
  l.Solta();
  while (ProcessoExiste(pid)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  t.fim = segundos();
  if (!std::filesystem::exists(p.resultado)) return std::nullopt;
  return t;
}

// The best times of each count of ranks, kept to set the later runs against.
std::map<int, TemposCorrida>& Pisos() {
  static std::map<int, TemposCorrida> t;
  return t;
}
// By the signal's periods, then the ranks.
std::map<int, TemposCorrida>& Corridas(int periodos) {
  static std::map<int, std::map<int, TemposCorrida>> t;
  return t[periodos];
}

void Mede(benchmark::State& state, const std::string& programa, std::map<int, TemposCorrida>& guarda,
          int periodos = 1) {
  const int ranks = static_cast<int>(state.range(0));
  Amb().Descricao(periodos);
  if (ProcuraNoPath("mpirun").empty()) {
    state.SkipWithError("mpirun não está instalado");
    return;
  }
  TemposCorrida melhor{1e30, 1e30};
  for (auto _ : state) {
    const std::optional<TemposCorrida> t = UmaCorrida(programa, ranks, periodos);
    if (!t) {
      state.SkipWithError("o programa não gravou o resultado");
      return;
    }
    state.SetIterationTime(t->resultado);
    melhor.resultado = std::min(melhor.resultado, t->resultado);
    melhor.fim = std::min(melhor.fim, t->fim);
  }
  guarda[ranks] = melhor;
  state.counters["melhor_s"] = melhor.resultado;
  state.counters["fim_s"] = melhor.fim;
}

void BM_MpiNua(benchmark::State& state) { Mede(state, QUORVEX_MPI_NUA, Pisos()); }

void MedeGrade(benchmark::State& state, int periodos) {
  const int n = static_cast<int>(state.range(0));
  std::map<int, TemposCorrida>& corridas = Corridas(periodos);
  Mede(state, std::string(QUORVEX_PASTA_PROGRAMAS) + "/borvel-grade", corridas, periodos);
  if (!corridas.count(n)) return;
  const double melhor = corridas[n].resultado;
  if (Pisos().count(n)) state.counters["sobre_o_piso"] = melhor / Pisos()[n].resultado;
  if (!corridas.count(1) || n == 1) return;
  const double um = corridas[1].resultado;
  state.counters["aceleracao"] = um / melhor;
  state.counters["razao_da_meta"] = um / melhor / (0.8 * n);
  if (Pisos().count(1) && Pisos().count(n)) {
    state.counters["aceleracao_maxima"] = um / (Pisos()[n].resultado + (um - Pisos()[1].resultado) / n);
    const double acima = (um - Pisos()[1].resultado) / (melhor - Pisos()[n].resultado);
    state.counters["aceleracao_acima_do_piso"] = acima;
    state.counters["razao_acima_do_piso"] = acima / (0.8 * n);
  }
}

void BM_GradeMpi(benchmark::State& state) { MedeGrade(state, 1); }
void BM_GradeMpi30mil(benchmark::State& state) { MedeGrade(state, kPeriodos30mil); }

BENCHMARK(BM_MpiNua)->Arg(1)->Arg(2)->Arg(4)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GradeMpi)->Arg(1)->Arg(2)->Arg(4)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GradeMpi30mil)->Arg(1)->Arg(2)->Arg(4)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
