#pragma once
// The back-test: the chart's executed signals turned into trades, with the
// capital, lot, compounding and brokerage of the strategy. A pure function of
// its inputs: what it reads of the chart window comes in as one plain value
// (EntradaBacktest), the bars as spans over the series arrays, and every
// caller (the report button, the list search, the optimisation, the
// simulator's table) adapts the same ResultadoBacktest.
//
// Trades are paired explicitly: an opening while a trade is open and a
// closing while flat are ignored; an opening left without a closing is the
// open trade, marked at the last bar's close. A contract window (futures
// titles) keeps or drops whole trades by their entry date.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "strategy/signals/sinal_executado.h"

namespace qv {

// The capital values by which the strategy runs ask for their modes.
inline constexpr double kAplicBuscaLista = -157232;
inline constexpr double kAplicOtimizacao = -157233;

enum class ModoBacktest { Relatorio, BuscaLista, Otimizacao };

// The mode a capital argument asks for.
ModoBacktest ModoDoAplic(double aplic);

// What the back-test reads of the chart window and the strategy window.
struct EntradaBacktest {
  double Aplic = 10000;        // report mode: the capital typed; otherwise a mode value
  std::string txtAplica;       // the strategy window's capital text (the runs' capital)
  long MeuLote = 0;            // 0 = size each lot from the capital
  double MeuFator = 1;         // currency value of one price unit
  int MeExcel = 0;             // 0 none, 1 spreadsheet, 2 the simulator's table
  int Acumula = 0;             // 1 = compound on the whole capital
  int CV = 0;                  // 0 the strategy trades bought, 1 sold
  std::string lblTit;          // chart title
  std::string simbolo;         // symbol code (ticker box tag)
  bool booCorret = false;
  double CorretF = 0;          // fixed brokerage per order
  double CorretP = 0;          // brokerage percentage
  bool booData = false;
  std::string DataEstF = "99999999";  // end of the date range, yyyymmdd
  // With "fire on the next bar" an order goes out when the next bar opens:
  // the back-test fills there, as the live execution does; an exit the pass
  // marked immediate (SinalExecutado::imediato) fills on its own bar.
  bool DisparaProximaBarra = false;

  // The caption of the strategy's studies.
  std::array<std::string, 4> estudoPainel;     // pane study texts (": Nome{[a_b]}")
  std::array<bool, 3> painelVisivel{};         // auxiliary pane shown (P2(p).Top > 0)
  bool cboGraf2ComEstudo = false;              // the pane study box is past its first entry
  std::array<int, 4> MascaraCompra{2, 2, 2, 2};
  std::array<int, 4> MascaraVenda{2, 2, 2, 2};
  // Didi, trend line, SAR, HiLo, triangle, tops and bottoms.
  std::array<bool, 6> autoSinal{};
  // fVar[p][s]: parameter p + 1 of strategy s + 1.
  std::array<std::array<double, 4>, 4> fVar{};
  std::string cboPeriodo = "Diário";
  std::string cboIntra;
};

// The bars, indexed 1 to n as the series numbers them (entry 0 unused).
struct BarrasBacktest {
  std::span<const std::string> Data;
  std::span<const double> Abe;
  std::span<const double> Fech;
  int n() const { return Fech.empty() ? 0 : static_cast<int>(Fech.size()) - 1; }
};

struct OperacaoBacktest {
  std::string DataEntrada;
  double ValorEntrada = 0;  // price x lot x factor
  std::string DataSaida;
  double ValorSaida = 0;
  bool aberta = false;      // still open: marked at the last close
  long lote = 0;
};

struct ResultadoBacktest {
  ModoBacktest modo = ModoBacktest::Relatorio;
  bool modoTabela = false;          // list search whose rows go to the simulator's table
  bool semSinais = true;            // the list was empty: no report, no line, no row
  double AplicInicial = 0;
  double Aplic = 0;                 // capital after the last trade
  double Custos = 0;
  int NumEntradas = 0, NumSaidas = 0, NumGanhos = 0;
  double MaiorGanho = 0, MaiorPerda = 0;
  int MaxGanhoX = 0, MaxPerdaX = 0;
  std::vector<OperacaoBacktest> operacoes;
  std::vector<double> resultados;   // net result of each trade, in order (the report's OVar)
  bool intraday = false;            // the entries carry a time (the report's DVar hours)
  std::vector<int> horasEntrada;    // entry hour of each trade; 0 on daily charts
  std::string NomesEstudos;         // caption, with its final " / "
  std::string Nomes;                // caption handed on
  std::string TextoParametros;      // optimisation mode
  std::string D0;                   // start of the tested period, yyyymmdd
  std::string Papel;                // list-search and optimisation line
  // The pass's trade-list lines of the job's closed trades (a list search
  // with the trade-list option writes them to the simulator's file).
  std::vector<std::string> RegistrosMLP;
  // Report mode.
  double DiasComp = 0;
  std::string sDataF;
  double sTotal = 0;
  std::string UltDataCompr;
  // The text form of the results, as the report's readers take them.
  std::string OVar() const;
  std::string DVar() const;
};

ResultadoBacktest Estrategia(const EntradaBacktest& e, const ListaSinaisExecutados& sinais,
                             const BarrasBacktest& barras);
// The same written over `r`, whose trade lists keep their room: a run's
// thread, which makes thousands of back-tests, keeps one.
void EstrategiaEm(const EntradaBacktest& e, const ListaSinaisExecutados& sinais, const BarrasBacktest& barras,
                  ResultadoBacktest& r);

// x rounded to `casas` decimals, a half to the even neighbour.
double ArredondaPar(double x, int casas);

// A bar's date text ("dd/mm/yy" or "dd/mm/yy hh:mm") as days and fractions
// of a day since 30/12/1899; two-digit years above 80 are 19yy. No value
// (NaN) for a text that is not a date.
double DiasDaData(const std::string& texto);

}  // namespace qv
