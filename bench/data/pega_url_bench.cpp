#include "data/pega_url.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "common/consulta_grafico.h"
#include "common/embaralha.h"
#include "common/sessao.h"
#include "data/busca_solvane.h"
#include "data/cache_respostas.h"
#include "platform/armazem_config.h"
#include "../../tests/support/busca_minima.h"

namespace {

// A program folder and settings store of its own for the whole run.
class PastaDoBench {
 public:
  PastaDoBench() {
    std::string modelo = (std::filesystem::temp_directory_path() / "quorvex-bench-XXXXXX").string();
    if (mkdtemp(modelo.data())) pasta_ = modelo;
    setenv("QUORVEX_SETTINGS", (pasta_ + "/settings.sqlite").c_str(), 1);
    setenv("QUORVEX_HOME", (pasta_ + "/home").c_str(), 1);
    std::filesystem::create_directories(pasta_ + "/home/dados");
  }
  ~PastaDoBench() {
    std::error_code ec;
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_, ec);
  }

 private:
  std::string pasta_;
};

// A repeated ticker request with an unchanged head: the reply (20 KB, about
// a day of a symbol's quotes) comes from the shared cache and the URL is
// queued, as every chart window does every few seconds.
void BM_PegaURLDoCache(benchmark::State& state) {
  PastaDoBench pasta;
  qv::SessaoAtual().ModoInternet[0] = 2;
  // Nothing listens there: a fetch would fail rather than reach anything.
  qv::GravaConfig("Quorvex", "Servidores", "SiteServicoPadrao", "http://127.0.0.1:1");
  std::string cabeca = "http://127.0.0.1:1/ticker.asp?l=petr4";
  std::string url = cabeca + "&uc=1";
  qv::GravaConfig("Quorvex", "G1", "W2", qv::Embaralha(cabeca));
  std::string resposta(20000, 'x');
  const qv::ServicosBusca busca = qv::teste::BuscaDaMaquina();
  qv::GravaRespostaCache(url, resposta, busca.relogio);
  for (auto _ : state) {
    std::string r = qv::PegaURL(busca, url);
    if (r.size() != resposta.size()) state.SkipWithError("not answered from the cache");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_PegaURLDoCache)->Unit(benchmark::kMicrosecond);

// One custom-study bar asking the add-on for a price: 5-minute interval,
// contract data of about 20,000 records in memory.
void BM_BuscaSolvanePorBarra(benchmark::State& state) {
  PastaDoBench pasta;
  std::string texto;
  for (int dia = 1; dia <= 28; ++dia)
    for (int hora = 9; hora < 18; ++hora)
      for (int minuto = 0; minuto < 60; minuto += 1) {
        char registro[64];
        std::snprintf(registro, sizeof registro, "202301%02d%02d%02d_5_%d_PR%05d;", dia, hora, minuto,
                      minuto % 2, minuto * 100 + hora);
        texto += registro;
      }
  std::FILE* f = std::fopen(qv::Solvane::ArquivoContrato("J13").c_str(), "wb");
  if (f) {
    std::fwrite(texto.data(), 1, texto.size(), f);
    std::fclose(f);
  }
  // Chart window 1 shows the contract.
  struct Grafico : qv::GraficoConsultado {
    bool PainelVisivel(int) override { return false; }
    std::string SimboloGrafico() override { return "WINJ13"; }
  } grafico;
  qv::Solvane solvane;
  int barra = 0;
  for (auto _ : state) {
    char estampa[16];
    std::snprintf(estampa, sizeof estampa, "202301%02d%02d%02d", 1 + barra % 28, 9 + barra % 9, 55);
    ++barra;
    benchmark::DoNotOptimize(solvane.BuscaSolvane(qv::teste::BuscaDaMaquina(), 5, "V; PRECO", estampa, grafico));
  }
}
BENCHMARK(BM_BuscaSolvanePorBarra);

}  // namespace
