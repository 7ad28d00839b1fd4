#pragma once
// One simulation run: every trade of the table re-simulated bar by bar with
// the window's stops, adjustment and cost, classified into the statistics
// tables (a trade whose key is ticked in any table stays with result 0 and
// the exclusion weight), the tables and the yearly quality table written,
// the next trade's keys forecast with their chance of a hit, and the equity
// chart's figures. One synchronous pass; the window shows what it returns.
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "simulator/nucleo/evolucao_mlp.h"
#include "simulator/nucleo/modelo_mlp.h"

namespace qv {

struct ResultadoRodadaMLP {
  // The loss box is at or inside the adjustment (or holds no number while
  // the adjustment does): the run stopped after the header, every table
  // empty.
  bool encerradaCedo = false;
  std::string lblMLP;  // the header line, the strategy description and the forecast lines
  std::array<TabelaEstatMLP, kNumTabelasMLP> tabelas;  // table 16 untouched (empty), hidden by a run
  TabelaEstatMLP sqn;                                  // "Qualidade do Sistema (Anual)"
  // Captions of optLP(1) to optLP(3); empty when no trade counted (the
  // window keeps the old caption).
  std::string optLP1, optLP2, optLP3;
  std::string lblChance;  // "Próx.Prob.:" CR LF "<n> %", or empty
  CorMLP corChance;       // cyan at 50 % or more, orange below
  // Per trade (index 0 to n - 1): accumulated result, exclusion mark
  // (kMarcaMLP for a trade the filters left out), simulated exit price
  // (kMarcaMLP for a trade without a value), whether the run processed it
  // (false after the cut date).
  std::vector<double> Acumulado, MarcaFiltro, PrecoSaidaMLP;
  std::vector<bool> processada;
  // High and low of the last bar the scans read of each trade (NaN when
  // none was read: no stop, adjustment or adjusted stop typed).
  std::vector<double> UltimaMaxima, UltimaMinima;
  int NumExcluidas = 0;
  double Maximo = 0, Minimo = 0, Total = 0;
  FigurasEvolucaoMLP evolucao;
  int PulaAntes = 0, PulaDepois = 0;  // the next trade's streak values
};

// Runs over `estado` with the window's options; `opcoes` comes back with
// the boxes as the run normalised them. The window state keeps the run
// counter, the baseline, the win percentage, the drawdown, the worst run of
// losing months, R² and the first series row.
ResultadoRodadaMLP RodaMLP(EstadoMLP& estado, OpcoesMLP& opcoes);

// The re-simulation of one trade, the core of a run, for the callers that
// want the bare figure: prices, the bars' highs and lows from the entry bar
// on, and the option values already read. No value (kMarcaMLP) when the
// trade has none; `tomada` false when an adjusted entry never filled
// (result 0), `excluida` when the target came before the adjusted entry.
struct BarraMLP {
  double maxima = 0, minima = 0;
  // The bar's open when known (NaN otherwise): a bar that opens beyond a
  // stop fills there. The trade list carries no open, so a run knows a gap
  // only from a bar that lies wholly beyond the stop, and fills it at the
  // bar's price nearest the stop.
  double abertura = std::numeric_limits<double>::quiet_NaN();
};
struct StopsMLP {
  double G = 0, L = 0, A = 0, GF = 0, LF = 0, C = 0;
  bool vendido = false;
  bool pulaPrimeira = false;  // the entry bar is not tested (immediate trigger without contra-trend)
};
struct ReSimulacaoMLP {
  double resultado = kMarcaMLP;  // net of the cost
  bool tomada = true;
  bool excluida = false;
  size_t lidos = 0;  // bars the scans took: the last one read is barras[lidos - 1]
};
ReSimulacaoMLP ReSimulaOperacaoMLP(double entrada, double saida, const BarraMLP* barras, size_t nBarras,
                                   const StopsMLP& s);

}  // namespace qv
