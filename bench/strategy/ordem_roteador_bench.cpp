// A click order through the router link to a receiver standing in for the
// router (built, its origin record written, framed and sent, the
// acknowledgement awaited) beside a bare message of the same bytes (goal:
// at most 1.5 times the bare message).
#include "common/envia_mensagem.h"
#include "common/ligacao_roteador.h"
#include "common/servico_acoes.h"
#include "peer_mensagens/peer_mensagens.h"
#include "platform/dialogos_roteiro.h"
#include "platform/mensagens.h"
#include "platform/relogio.h"
#include "ordens/roteador.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdlib.h>
#include <thread>

namespace qv {
namespace {

class GraficoBench : public GraficoConsultado {
 public:
  bool PainelVisivel(int) override { return true; }
  std::string SimboloGrafico() override { return "PETR4"; }
};

void PreparaPasta() {
  static const bool pronta = [] {
    char modelo[] = "/tmp/qv_bench_rzqXXXXXX";
    const std::string p = mkdtemp(modelo);
    setenv("QUORVEX_HOME", (p + "/home").c_str(), 1);
    setenv("QUORVEX_RUNTIME", (p + "/run").c_str(), 1);
    setenv("QUORVEX_SETTINGS", (p + "/settings.sqlite").c_str(), 1);
    std::filesystem::create_directories(p + "/home");
    return true;
  }();
  (void)pronta;
}

void BM_OrdemClickAoRoteador(benchmark::State& estado) {
  PreparaPasta();
  teste::PeerMensagensTeste roteador{std::string(kJanelaRoteador)};
  DialogosRoteiro roteiro;
  GraficoBench grafico;
  RelogioFixo relogio;
  const PedidoOrdemClick p{"PETR4", 100, 30.5, 0, 0};
  ServicoAcoes acoes;
  LigacaoRoteador ligacao(TentaRoteador);
  const bool pela_ligacao = estado.range(0) != 0;
  const std::string bruto = EnquadraOrdem(MontaOrdemClick(p, std::string(32, 'a'), 1, 20230102, 36000, std::nullopt)->texto);
  for (auto _ : estado) {
    if (pela_ligacao) {
      relogio.Avanca(10);
      benchmark::DoNotOptimize(EnviaOrdemClick(roteiro, grafico, relogio, p, 1, ligacao, acoes));
      while (acoes.Pendentes() > 0) {
        acoes.Executa(relogio);
        std::this_thread::yield();
      }
    } else {
      benchmark::DoNotOptimize(EnviaCopyData(kJanelaRoteador, 3, bruto));
    }
  }
}
BENCHMARK(BM_OrdemClickAoRoteador)->ArgName("ligacao")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A robot order through the router link's queue (an action of the action
// service: its try on a worker thread, its end back on the service's tick)
// beside the bare message of the same framed bytes (goal: at most 1.5
// times the bare message).
void BM_OrdemRoboPelaFila(benchmark::State& estado) {
  PreparaPasta();
  teste::PeerMensagensTeste roteador{std::string(kJanelaRoteador)};
  RelogioFixo relogio;
  ServicoAcoes acoes;
  LigacaoRoteador ligacao(TentaRoteador);
  const std::string texto = "COMPRA " + std::string(32, 'a') + " PETR4\r\nPreço: 3852\r\nQtde: 100\r\nAuto: 2.20240315-3600012Nome: Tendencia";
  const std::string bruto = EnquadraOrdem(texto);
  const bool pela_fila = estado.range(0) != 0;
  for (auto _ : estado) {
    if (pela_fila) {
      bool feito = false;
      PedidoRoteador p;
      p.texto = texto;
      p.conclusao = [&feito](DesfechoRoteador) { feito = true; };
      ligacao.Envia(acoes, std::move(p));
      while (!feito) {
        acoes.Executa(relogio);
        std::this_thread::yield();
      }
    } else {
      benchmark::DoNotOptimize(EnviaCopyData(kJanelaRoteador, 3, bruto));
    }
  }
}
BENCHMARK(BM_OrdemRoboPelaFila)->ArgName("fila")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
