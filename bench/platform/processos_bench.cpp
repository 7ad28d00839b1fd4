// The feeder watchdog and the window-number search walk the process list
// every 2 s; router orders go out as messages of up to 32 KB.
#include "platform/mensagens.h"
#include "platform/processos.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <string>
#include <thread>

namespace {

// The counter reports the size of the last list, since the time depends on how many processes are
// running.
void BM_ListaProcessos(benchmark::State& state) {
  size_t n = 0;
  for (auto _ : state) {
    auto lista = qv::ListaProcessos();
    n = lista.size();
    benchmark::DoNotOptimize(lista);
  }
  state.counters["processos"] = static_cast<double>(n);
}
BENCHMARK(BM_ListaProcessos)->Unit(benchmark::kMicrosecond);

// Each round takes a new list and stops at the first match; without one it checks every process
// and achado stays 0.
void BM_ProcuraPorNome(benchmark::State& state) {
  for (auto _ : state) {
    pid_t achado = 0;
    for (const auto& p : qv::ListaProcessos())
      if (qv::ProcessoCasaNome(p, "zqfeeder.exe")) {
        achado = p.pid;
        break;
      }
    benchmark::DoNotOptimize(achado);
  }
}
BENCHMARK(BM_ProcuraPorNome)->Unit(benchmark::kMicrosecond);

// A message round trip: connect, frame, handler, acknowledgement.
void BM_EnviaCopyData(benchmark::State& state) {
  std::string modelo = (std::filesystem::temp_directory_path() / "quorvex-bench-XXXXXX").string();
  if (!mkdtemp(modelo.data())) {
    state.SkipWithError("mkdtemp");
    return;
  }
  // Set before the receiver opens and before the thread starts, because changing the environment
  // while another thread reads it is a data race.
  setenv("QUORVEX_RUNTIME", (modelo + "/run").c_str(), 1);
  qv::ReceptorMensagens receptor;
  if (!receptor.Abre("BorvelRZQ")) {
    state.SkipWithError("Abre");
    return;
  }
  std::atomic<bool> parar{false};
  // The sender waits for an acknowledgement, so the receiver has to be served from another thread.
  std::thread recebe([&] {
    while (!parar) {
      pollfd p{receptor.Descritor(), POLLIN, 0};
      // The 20 ms limit lets the loop look at parar again when no message comes, so join does not
      // hang.
      if (::poll(&p, 1, 20) > 0) receptor.AtendePendentes([](const qv::MensagemRecebida&) {});
    }
  });
  const std::string texto(static_cast<size_t>(state.range(0)), 'x');
  for (auto _ : state)
    if (qv::EnviaCopyData("BorvelRZQ", 3, texto) != qv::ResultadoEnvio::Enviado) {
      state.SkipWithError("envio");
      break;
    }
  // The thread must end before Fecha, as it still polls the receiver's descriptor.
  parar = true;
  recebe.join();
  receptor.Fecha();
  std::filesystem::remove_all(modelo);
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EnviaCopyData)->Arg(254)->Arg(32768)->Unit(benchmark::kMicrosecond);

}  // namespace
