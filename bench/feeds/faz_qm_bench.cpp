// The live-quote timer's work per tick with four chart windows open: each
// window's tick decision and the feeder's record applied to its last bar
// (10,000 daily bars each), a record inside the bar's range, as the common
// case is. Goal: under 1 ms per window per tick. The windows here repaint
// nothing: a record inside the range asks only for the last bar's marker.
#include "chart/carga/atualiza_cotacao.h"
#include "chart/carga/serie_barras.h"
#include "feeds/faz_qm.h"
#include "feeds/timer_qm.h"
#include "platform/relogio.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace qv;

class JanelaBench : public JanelaAoVivo {
 public:
  SerieBarras serie;
  EstadoAtualizacao leituras;
  RelogioFixo relogio{DataHora{2026, 12, 18, 11, 0, 0, 0}};
  int cf = 0;
  int marcadores = 0;
  SerieBarras& Serie() override { return serie; }
  int Cf() const override { return cf; }
  void DefineCf(int c) override { cf = c; }
  std::string SimboloChave() const override { return "PETR4"; }
  char Periodo() const override { return 'D'; }
  std::string Intervalo() const override { return "15"; }
  std::string Titulo() const override { return "PETR4 (D) - PETROBRAS PN"; }
  std::string BasePeriodo() const override { return {}; }
  bool DolarUlt() const override { return false; }
  bool Cursor() const override { return false; }
  EstadoAtualizacao& Leituras() override { return leituras; }
  void ReiniciaTimerQM(int) override {}
  void AtualizaCotacao() override {}
  void MaxMin() override {}
  void AplicaZoomQM() override {}
  void DesenhaUltimoPreco() override { ++marcadores; }
  const Relogio& RelogioJanela() const override { return relogio; }
  double AvaliaFormula(const std::string&) override { return 0; }
};

void PreparaPasta() {
  static const bool pronta = [] {
    char modelo[] = "/tmp/qv_bench_fazqmXXXXXX";
    const std::string p = mkdtemp(modelo);
    setenv("QUORVEX_HOME", (p + "/home").c_str(), 1);
    setenv("QUORVEX_SETTINGS", (p + "/settings.sqlite").c_str(), 1);
    std::filesystem::create_directories(p + "/home");
    return true;
  }();
  (void)pronta;
}

void BM_TiqueQMQuatroJanelas(benchmark::State& state) {
  PreparaPasta();
  std::array<JanelaBench, 4> janelas;
  for (JanelaBench& j : janelas) {
    j.serie.Reserva(10001);
    int dia = 0;
    for (int i = 0; i < 10000; ++i) {
      Barra b;
      int d = 0, m = 0, a = 0;
      DataDosDias(DiasDesdeEpoca(1990, 1, 1) + dia++, a, m, d);
      b.data = {a * 10000 + m * 100 + d, 0, FormaData::Dia};
      b.abert = 30;
      b.max = 35;
      b.min = 25;
      b.fech = 31;
      j.serie.Acrescenta(b);
    }
    // The last bar: the day of the records.
    Barra hoje = j.serie.Le(j.serie.n());
    hoje.data = {20261218, 100000, FormaData::HoraSegundo};
    j.serie.Grava(j.serie.n(), hoje);
    j.cf = j.serie.n();
    j.leituras.legendaQM = "\xC3\x9Alt Cot: 18/12/26 10:00:00";
  }
  long segundo = 0;
  for (auto _ : state) {
    for (JanelaBench& j : janelas) {
      ++segundo;
      char hora[32];
      std::snprintf(hora, sizeof hora, "18/12/2026 10:%02ld:%02ld", segundo / 60 % 60, segundo % 60);
      const std::string registro = "PETR4-" + std::to_string(3000 + segundo % 300) + "-40-3000-3400-2600-1000-" +
                                   std::to_string(segundo) + "-3245000-" + hora;
      EntradaTiqueQM e;
      e.tag = "39600";
      e.usaFeeder = true;
      e.registroFeeder = registro;
      e.simbolo = "PETR4";
      e.dataUltimaBarra = j.serie.Data(j.serie.n());
      e.agora = 39605;
      const TiqueQM t = DecideTiqueQM(e);
      if (!t.registroFazQM.empty()) FazQM(j, t.registroFazQM, false);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 4);
  if (janelas[0].marcadores == 0) state.SkipWithError("no record was applied");
}
BENCHMARK(BM_TiqueQMQuatroJanelas)->Unit(benchmark::kMicrosecond);

}  // namespace
