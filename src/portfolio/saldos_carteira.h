#pragma once
// The money position of a portfolio (the balance panel of the open
// operations): deposits and withdrawals, closed results, open positions and
// their costs, cash, total, the return on the initial deposit, and last
// month's income tax per kind. Sums are exact over the stored integers and
// rounded only when shown.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

struct LancamentoSaldo {
  std::string data;   // yyyymmdd
  int64_t valor = 0;  // hundredths of a real
  bool aplicacao = true;
};

struct OperacaoSaldo {
  bool vendido = false;
  bool fechado = false;
  // Stored amounts at 10000; none for an empty column.
  std::optional<int64_t> total1, total2, custo, result, ir;
  std::string data2;  // yyyymmdd
  std::string oper;
};

// Every amount at 10000.
struct SaldosCarteira {
  int64_t aplicacaoInicial = 0, aplicacoes = 0, resgates = 0;
  int64_t resultado = 0, saldoAcoes = 0, custo = 0;
  int64_t saldoDisponivel = 0, saldoTotal = 0;
  int64_t irNormal = 0, irDayTrade = 0;  // after the exemption rules
};

// `lancamentos` in any order (the first deposit by date is the initial one,
// the earlier in the list on equal dates), `operacoes` in AN order;
// `limite` the exemption limit of normal trades' monthly sales in whole
// reais (day trades have none); a month's tax of either kind under R$ 10
// shows 0. The reference month of the tax is the calendar month before
// (ano, mes).
SaldosCarteira CalculaSaldos(const std::vector<LancamentoSaldo>& lancamentos, const std::vector<OperacaoSaldo>& operacoes,
                             int64_t limite, int ano, int mes);

struct RetornoCarteira {
  std::string texto;  // "+2,50 %", "-15,00 %", "0 %"
  enum class Cor { Preto, Verde, Vermelho } cor = Cor::Preto;
};
// The return of the total balance over the initial deposit, 2 decimals.
RetornoCarteira RetornoSobreInicial(const SaldosCarteira& s);

}  // namespace qv
