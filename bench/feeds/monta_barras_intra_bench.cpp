// The intraday road over one reply of 100,000 trades: the reply read as the
// intraday socket reads it and its bars built, against a bare loop over the
// same bytes. Goal: within 3 times the bare loop.
#include "feeds/monta_barras_intra.h"
#include "feeds/resposta_intra.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

using namespace qv;

std::string RespostaDeTiques(int tiques) {
  std::string r = "HTTP/1.0 200 OK\r\nConnection: close\r\n\r\n";
  r.reserve(static_cast<size_t>(tiques) * 48);
  char buf[96];
  for (int i = 0; i < tiques; ++i) {
    // Three trades a second from 10:00, spread over the days they fill.
    const int segundo = i / 3;
    const int dia = 20160301 + segundo / 25200;
    const int minuto = 600 + segundo % 25200 / 60;
    const int preco = 2000 + (i * 7919) % 300;
    std::snprintf(buf, sizeof buf, "@%08d-%02d%02d-%d-%d-%d-%d-%d-%d-%d", dia, minuto / 60, minuto % 60, preco,
                  preco + 5, preco - 5, preco + 1, 100 + i % 900, 1 + i % 3, preco * 100);
    r += buf;
  }
  return r;
}

const std::string& Resposta() {
  static const std::string r = RespostaDeTiques(100000);
  return r;
}

void BM_LeEMontaIntra(benchmark::State& state) {
  const std::string& resposta = Resposta();
  EntradaMontaIntra e;
  e.intervalo = "5";
  e.ultimaBarra = "01/03/16 10:00";
  for (auto _ : state) {
    RespostaIntra r = LeRespostaIntra(resposta, "PETR4");
    std::string texto = std::move(r.texto);
    texto.erase(0, 1);  // the live update drops the leading "@"
    TabelaHostsIntra hosts;
    if (!MontaBarrasIntra(e, hosts, texto)) state.SkipWithError("reply refused");
    benchmark::DoNotOptimize(texto);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(resposta.size()));
}
BENCHMARK(BM_LeEMontaIntra)->Unit(benchmark::kMillisecond);

// The floor: one pass over the bytes counting the separators.
void BM_VoltaCrua(benchmark::State& state) {
  const std::string& resposta = Resposta();
  for (auto _ : state) {
    size_t campos = 0;
    long long soma = 0;
    for (char c : resposta) {
      campos += c == '-' || c == '@';
      soma += c;
    }
    benchmark::DoNotOptimize(campos);
    benchmark::DoNotOptimize(soma);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(resposta.size()));
}
BENCHMARK(BM_VoltaCrua)->Unit(benchmark::kMillisecond);

}  // namespace
