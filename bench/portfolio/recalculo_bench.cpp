// The recomputation of a whole portfolio: every one of 10,000 operations
// recomputed (totals, cost, result, return, tax) and the balance panel over
// them. Goal: under 50 ms for the lot.
#include "portfolio/recalculo_operacao.h"
#include "portfolio/saldos_carteira.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace qv;

constexpr int kOperacoes = 10000;

// The fixed seed makes each run recompute the same portfolio; adding or reordering draws changes
// all the data after them.
std::vector<EntradaRecalculo> Operacoes() {
  std::mt19937 g(10000);
  // Both ends are included, so faixa(0, 5) can pick any of the six symbols.
  auto faixa = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  const char* simbolos[] = {"PETR4", "VALE3", "PETRD30", "WINJ24", "WDOJ24", "DOLJ24"};
  // Parallel to simbolos: the same k indexes both, so a new symbol needs its class at the same
  // position.
  const ClasseProduto classes[] = {ClasseProduto::Acao,       ClasseProduto::Acao,       ClasseProduto::Outro,
                                   ClasseProduto::MiniFuturo, ClasseProduto::MiniFuturo, ClasseProduto::Futuro};
  std::vector<EntradaRecalculo> v(kOperacoes);
  for (EntradaRecalculo& e : v) {
    const int k = faixa(0, 5);
    e.simbolo = simbolos[k];
    e.classe = classes[k];
    e.comprado = faixa(0, 1);
    e.qtde1 = faixa(1, 5000);
    e.qtde2 = e.qtde1;
    // The largest price is 2,000,000 * 100 = 200,000,000, which still fits a 32-bit int.
    e.preco1 = faixa(100, 2000000) * 100;
    e.preco2 = faixa(100, 2000000) * 100;
    e.data1 = "05/03/2024";
    // About half close on the opening day, the others a week later.
    e.data2 = faixa(0, 1) ? "05/03/2024" : "12/03/2024";
    e.corretReal = 1500;
    e.taxas.TaxaEmolDT = 250;
    e.taxas.TaxaEmolN = 300;
    e.taxas.AliquotaIRDT = 2000;
    e.taxas.AliquotaIRN = 1500;
  }
  return v;
}

void BM_RecalculaCarteira(benchmark::State& state) {
  const std::vector<EntradaRecalculo> entradas = Operacoes();
  // Sized once outside the timed loop; saldo[i] belongs to entradas[i] and is overwritten on each
  // pass.
  std::vector<OperacaoSaldo> saldo(entradas.size());
  const std::vector<LancamentoSaldo> lancamentos = {{"20240101", 10000000, true}, {"20240201", 100000, false}};
  for (auto _ : state) {
    for (size_t i = 0; i < entradas.size(); ++i) {
      const ResultadoRecalculo r = RecalculaOperacao(entradas[i]);
      OperacaoSaldo& o = saldo[i];
      // Indexes 0, 3, 6... stay open: 3,334 of the 10,000.
      o.fechado = i % 3 != 0;
      o.vendido = !entradas[i].comprado;
      o.total1 = r.total1;
      o.total2 = r.total2;
      o.custo = r.custo;
      o.result = r.result;
      o.ir = r.ir;
      o.oper = r.oper;
      o.data2 = "20240312";
    }
    benchmark::DoNotOptimize(CalculaSaldos(lancamentos, saldo, 20000, 2024, 4));
  }
  // Counts operations, so the rate is per operation while the time shown is per whole portfolio.
  state.SetItemsProcessed(state.iterations() * kOperacoes);
}
BENCHMARK(BM_RecalculaCarteira)->Unit(benchmark::kMillisecond);

}  // namespace

