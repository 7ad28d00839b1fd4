// One live update of an intraday chart's newest bar, the reply already in
// the intraday slot (the network wait is not the live update's CPU): reply
// checks, minute bars built, cache, record loop, closing steps with their
// settings writes. Beside it, a bare split of the same reply.
#include "chart/carga/atualiza_cotacao.h"

#include "common/sessao.h"
#include "chart/carga/via_intraday.h"
#include "feeds/via_intraday_w.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include "../../tests/support/relogio_teste.h"
#include "../../tests/support/banco_minimo.h"
#include "../../tests/support/busca_minima.h"

namespace {

using namespace qv;

std::string PreparaPasta() {
  static std::string pasta = [] {
    char modelo[] = "/tmp/qv_bench_atualizaXXXXXX";
    std::string p = mkdtemp(modelo);
    setenv("QUORVEX_HOME", (p + "/home").c_str(), 1);
    setenv("QUORVEX_SETTINGS", (p + "/settings.sqlite").c_str(), 1);
    setenv("QUORVEX_RUNTIME", (p + "/run").c_str(), 1);
    std::filesystem::create_directories(p + "/home/dados");
    return p;
  }();
  return pasta;
}

// 10,000 one-minute bars ending 15/03/2016 10:05, and a reply of the next
// five minutes.
SerieBarras Serie() {
  SerieBarras s;
  s.Reserva(10010);
  int dia = 20160301, minuto = 10 * 60;
  for (int i = 0; i < 10000; ++i) {
    Barra b;
    b.data = {dia, (minuto / 60) * 10000 + (minuto % 60) * 100, FormaData::HoraMinuto};
    b.abert = b.max = b.min = b.fech = 20 + (i % 50) / 10.0;
    s.Acrescenta(b);
    if (++minuto == 17 * 60) minuto = 10 * 60, ++dia;
  }
  return s;
}

std::string Resposta(const SerieBarras& s) {
  std::string r;
  const int n = s.n();
  char buf[128];
  for (int m = 0; m < 5; ++m) {
    const int hora = s.Hora(n) / 100 + m;
    std::snprintf(buf, sizeof buf, "@%08d-%04d-2000-2020-1990-2010-100-2-200000", s.Dia(n), hora);
    r += buf;
  }
  return r;
}

// A live update with no window around it: the zoom box has nothing to show.
class SemJanela : public ServicosAtualizacao {
 public:
  void AplicaZoomQM() const override {}
};
const SemJanela kSemZoom{};

void BM_AtualizaCotacaoIntraday(benchmark::State& state) {
  PreparaPasta();
  const SerieBarras base = Serie();
  const std::string resposta = Resposta(base);
  ValoresGrafico v;
  v.periodo = Periodo::Intraday;
  v.intervalo = "1";
  v.ticker = "PETR4";
  EstadoAtualizacao e;
  ServicoAcoes acoes;
  SerieBarras serie;
  teste::BancoMinimo banco;
  teste::BuscaMinima busca;
  TokenIntraday token;
  ViaIntradayW construtor{qv::teste::RelogioDaMaquina(), nullptr};
  JanelaAtualizacao j{qv::teste::RelogioDaMaquina(), banco, busca, acoes, token, construtor};
  j.serie = &serie;
  j.valores = &v;
  j.estado = &e;
  const std::string dia = ArquivoDiaIntraday("PETR4", "1");
  for (auto _ : state) {
    state.PauseTiming();
    serie = base;
    std::filesystem::remove(dia);
    construtor.Resposta() = resposta;
    state.ResumeTiming();
    const ResultadoAtualizaCotacao r = AtualizaCotacao(j, kSemZoom);
    benchmark::DoNotOptimize(r);
    if (r.fim != FimAtualizaCotacao::Fechada) state.SkipWithError("live update did not apply the reply");
  }
}
BENCHMARK(BM_AtualizaCotacaoIntraday)->Unit(benchmark::kMicrosecond);

void BM_DivisaoCrua(benchmark::State& state) {
  const std::string resposta = Resposta(Serie());
  for (auto _ : state) {
    size_t campos = 0;
    for (char c : resposta) campos += c == '|' || c == '@';
    benchmark::DoNotOptimize(campos);
  }
}
BENCHMARK(BM_DivisaoCrua)->Unit(benchmark::kMicrosecond);

}  // namespace
