#pragma once
// The "Rentabilidade" tab's figures: the month-by-month profitability of a
// portfolio (CarregaCART) and the gains of the months in which operations
// were closed (the chart of AbreRentabilidade). Plain computation over the
// rows the portfolio database holds; the tab only shows it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class BancoDados;

// One operation as the monthly table reads it: entry and exit dates as
// stored (yyyymmdd; an open operation's exit is the day of its last
// valuation, empty when it was never valued) and its result in currency
// units (no value when the row holds none).
struct OperacaoRentabilidade {
  std::string data1;
  std::string data2;
  std::optional<double> resultado;
  bool fechado = false;
};

// One deposit (aplic) or withdrawal, in currency units.
struct LancamentoRentabilidade {
  std::string data;
  std::optional<double> valor;
  bool aplic = true;
};

struct DadosRentabilidade {
  bool ok = false;  // the portfolio could be read
  std::vector<OperacaoRentabilidade> operacoes;
  std::vector<LancamentoRentabilidade> lancamentos;
};

// One line of the monthly table.
struct LinhaRentabilidade {
  std::string mes;           // yyyymm
  double saldoAplicado = 0;  // net deposits up to the month (N)
  double resultado = 0;      // the month's result (R), unrounded
  double acumulado = 0;      // results since the first month (A), unrounded
};

struct TabelaRentabilidade {
  std::vector<LinhaRentabilidade> linhas;
  bool semOperacoes = false;      // the portfolio has no operation at all
  bool camposIncorretos = false;  // the lines stop at a row that cannot be read
};

// The monthly table, from the month of the earliest entry up to the month
// before `mesAtual` (yyyymm). Each operation's result is spread over the
// days it was held, both ends counted: a month held through counts 30 days,
// the entry month 31 minus the entry day, the exit month the exit day, and
// a month both entered and left the whole result. A table whose first month
// is not before the current one is empty.
TabelaRentabilidade CalculaRentabilidadeMensal(const DadosRentabilidade& dados, const std::string& mesAtual);

// What each column of a line shows: "yyyy-mm"; the three values with two
// decimals, grouped; the percentage of the shown result over the net
// deposits ("0,00 %" without deposits).
struct TextosLinhaRentabilidade {
  std::string mes, saldo, resultado, percentual, acumulado;
  bool negativa = false;  // the result shown is below zero: drawn in red
};
TextosLinhaRentabilidade TextosRentabilidade(const LinhaRentabilidade& linha);

// One bar of the months with sales: "mm/yyyy" and the month's sum of the
// results of the operations closed in it, rounded to two decimals.
struct BarraMesVenda {
  std::string rotulo;
  double valor = 0;
};
struct GanhosMesesVenda {
  std::vector<BarraMesVenda> barras;
  bool camposIncorretos = false;  // the bars stop at a row without a result
};
// Over the closed operations of `dados` in the order of their exit dates.
GanhosMesesVenda CalculaGanhosMesesVenda(const DadosRentabilidade& dados);

// Reads the chosen portfolio's operations and deposits.
DadosRentabilidade LeDadosRentabilidade(BancoDados& banco, int64_t carteira);

// The month (yyyymm) of a date; the current month of the clock's day.
std::string MesCarteira(int ano, int mes);

}  // namespace qv
