// The settings-store load of chart windows heart-beating: every window
// process rewrites its heartbeat and reads its placement request, its save
// request and the shared link and feeder keys on each 2-second support tick.
#include "app/instancias.h"
#include "chart/janela/suporte_janela.h"
#include "common/sessao.h"
#include "platform/armazem_config.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include "../../tests/support/relogio_teste.h"

namespace {

class ArmazemVida {
 public:
  ArmazemVida() {
    std::string modelo = (std::filesystem::temp_directory_path() / "quorvex-vida-XXXXXX").string();
    if (mkdtemp(modelo.data())) pasta_ = modelo;
    setenv("QUORVEX_SETTINGS", (pasta_ + "/settings.sqlite").c_str(), 1);
    setenv("QUORVEX_RUNTIME", pasta_.c_str(), 1);
  }
  ~ArmazemVida() {
    std::error_code ec;
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_, ec);
  }

 private:
  std::string pasta_;
};

// A window with a daily chart and its rectangle; everything else it is asked
// does nothing, so that only the store is measured.
class JanelaDaBancada : public qv::ServicosApoio {
 public:
  bool simuladorAberto() const override { return false; }
  std::string dataUltimaBarra() const override { return "02/01/2023"; }
  void atualizaCotacao() const override {}
  qv::RetanguloTwips retangulo() const override { return {300, 300, 8190, 13725}; }
  void salvaLayoutTemp() const override {}
  std::string tagTicker() const override { return {}; }
  std::string titulo() const override { return {}; }
  void luzConexaoVerde() const override {}
  void luzFeederParado() const override {}
  bool feederRodando() const override { return false; }
  void marcaVincular(int, bool) const override {}
  int monitorDoCentro() const override { return 0; }
  void abreSimbolo(const std::string&) const override {}
  void aplicaLugar(const qv::RetanguloTwips&) const override {}
  void fechaSemPerguntar() const override {}
  void abreRoteador() const override {}
  void espera(int) const override {}
  void mostraErro(const std::string&, const std::string&) const override {}
  void encerraProcesso() const override {}
  const qv::Relogio& relogio() const override { return qv::teste::RelogioDaMaquina(); }
};

void PreparaArmazem() {
  static ArmazemVida armazem;
  static const bool pronto = [] {
    // A store of a session in use: preferences, live records, other windows.
    for (int i = 0; i < 300; ++i) qv::GravaConfig("Quorvex", "Pref", "Chave" + std::to_string(i), "valor");
    for (int i = 0; i < 100; ++i) qv::GravaConfig("Quorvex", "Feeder", "PAPEL" + std::to_string(i), "12,34;56");
    qv::GravaConfig("Quorvex", "Argv", "0", "sessao");
    return true;
  }();
  (void)pronto;
}

// Save and close requests, the two link switches, the placement request.
constexpr int kLeiturasPorTique = 5;
// Heartbeat, process mark, claim removed, rectangle.
constexpr int kGravacoesPorTique = 4;

// One support tick of window n (the window's own tick, off-line, so that
// only the store is measured).
bool Tique(int n) {
  qv::SessaoAtual().ModoTeste = "Teste";
  static qv::EstadoApoio estado;
  static const JanelaDaBancada janela;
  estado.numJanela = n;
  qv::TimerApoio_Timer(estado, janela);
  return !qv::LeConfig("Quorvex", "GrafAbert", std::to_string(n)).empty();
}

// One window alone.
void BM_TiqueUmaJanela(benchmark::State& state) {
  PreparaArmazem();
  for (auto _ : state) benchmark::DoNotOptimize(Tique(1));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TiqueUmaJanela)->Unit(benchmark::kMicrosecond);

// Ten window processes ticking back to back on the same store: the ceiling
// of the store under that many writers, and the CPU one tick costs each.
void BM_DezJanelasBatendo(benchmark::State& state) {
  PreparaArmazem();
  constexpr int kJanelas = 10;
  const int tiques = static_cast<int>(state.range(0));
  double segundos = 0, cpu = 0;
  long total = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    std::vector<pid_t> filhos;
    for (int j = 1; j <= kJanelas; ++j) {
      const pid_t pid = fork();
      if (pid == 0) {
        bool ok = true;
        for (int i = 0; i < tiques; ++i) ok &= Tique(j);
        _exit(ok ? 0 : 1);
      }
      if (pid > 0) filhos.push_back(pid);
    }
    bool falhou = filhos.size() != kJanelas;
    double cpuRodada = 0;
    for (pid_t pid : filhos) {
      int status = 0;
      rusage uso{};
      wait4(pid, &status, 0, &uso);
      falhou |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
      cpuRodada += uso.ru_utime.tv_sec + uso.ru_utime.tv_usec / 1e6 + uso.ru_stime.tv_sec + uso.ru_stime.tv_usec / 1e6;
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    state.SetIterationTime(s);
    if (falhou) state.SkipWithError("a window process failed");
    segundos += s;
    cpu += cpuRodada;
    total += long(kJanelas) * tiques;
  }
  const double porTique = total > 0 ? cpu / double(total) : 0;
  state.counters["tiques_por_s"] = segundos > 0 ? double(total) / segundos : 0;
  state.counters["leituras_por_s"] = segundos > 0 ? double(total) * kLeiturasPorTique / segundos : 0;
  state.counters["gravacoes_por_s"] = segundos > 0 ? double(total) * kGravacoesPorTique / segundos : 0;
  state.counters["cpu_us_por_tique"] = porTique * 1e6;
  // At the real pace of one tick every 2 s.
  state.counters["cpu_pct_por_janela"] = porTique / 2.0 * 100.0;
}
BENCHMARK(BM_DezJanelasBatendo)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
