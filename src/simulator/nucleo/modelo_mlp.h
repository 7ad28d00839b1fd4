#pragma once
// The trade-filter simulator's data, as plain values: the trade table the
// simulator works on, the window's lasting state (contract class, trigger
// mode, index-band and holiday day lists, the yearly baseline), the option
// boxes and choices a run reads, and the rows of its 23 statistics tables
// and of the yearly quality table as the window shows them (every cell
// already in its text form). No Qt type: the window copies these into its
// controls and feeds its controls' values back in.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace qv {

// A trade's weight when a filter excluded it, and the mark of a result not
// yet computed; both are compared exactly.
inline constexpr double kMarcaMLP = 0.00001;

inline constexpr int kNumTabelasMLP = 23;

// The statistics tables by their index in the window (lvwMLP).
enum TabelaMLP : int {
  kTabSerie = 0,
  kTabAno = 1,
  kTabAnoMes = 2,
  kTabMes = 3,
  kTabSemana = 4,
  kTabDia = 5,
  kTabHora = 6,
  kTabHoraMin = 7,
  kTabMinuto = 8,
  kTabMesXNOperMes = 9,
  kTabNBarras = 10,
  kTabPulaAntes = 11,
  kTabPulaDepois = 12,
  kTabNOperMes = 13,
  kTabNOperDia = 14,
  kTabAcuNOperDia = 15,
  kTabAjuste = 16,  // the automatic search's results; takes no trades
  kTabNOperSerie = 17,
  kTabLetraSerie = 18,
  kTabSerXNOperSerie = 19,
  kTabFeriado = 20,
  kTabIbovA = 21,
  kTabIbovB = 22,
};

// The name a table shows in its first column's header ("Série", "Ano", ...;
// "Ajuste" for table 16).
const char* NomeTabelaMLP(int tabela);

// One row of the trade table: columns 1 to 9 at [0] to [8] (entry date,
// entry price, exit date, exit price, a date, a price, a date, a price,
// symbol), prices as numbers in the regional form.
using LinhaTabOperMLP = std::array<std::string, 9>;

// An RGB colour the window paints with.
struct CorMLP {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const CorMLP&) const = default;
};

// One row of a statistics table or of the yearly quality table.
struct LinhaTabelaMLP {
  std::string chave;                 // unique within its table ("A" + ...)
  std::string texto;                 // column 1
  bool marcada = false;              // the check box: a ticked row is a filter
  bool negrito = false;              // the row and its value cells in bold
  std::vector<std::string> celulas;  // columns 2 on
};

// A table as the window shows it: its column headers (column 1 first), its
// rows in the order shown. `ordenada` says the rows were sorted by their
// text, descending (the futures series table); the core leaves them in that
// order already.
struct TabelaEstatMLP {
  std::vector<std::string> cabecalhos;
  std::vector<LinhaTabelaMLP> linhas;
  bool ordenada = false;
  bool Tem(const std::string& chave) const;
  // The rows' keys, kept by the row writers so that a table of thousands of
  // rows checks a new key at once; rows added otherwise are looked up one by
  // one.
  std::unordered_set<std::string> chaves;
};

// A table with its design headers ("Filtro", "Pontos", "#", "Pts/#", ...),
// no rows; the second gives the yearly quality table's.
TabelaEstatMLP TabelaDeDesenhoMLP(int tabela);
TabelaEstatMLP TabelaSQNDeDesenho();

// The stop, adjustment and cost boxes and the choices a run reads from the
// window. The run normalises the boxes as it reads them (a negative stop
// becomes "0", a negative adjustment positive...) and locks or unlocks the
// gain and loss boxes when the strategy sets those stops; the window copies
// the texts and the enabled states back.
struct OpcoesMLP {
  std::string txtGain = "0", txtLoss = "0", txtAjuste = "0", txtGainF = "0", txtLossF = "0", txtCorret = "0";
  bool txtGainHabilitado = true, txtLossHabilitado = true;
  bool chkContra = false;        // "Contra-Tendência"
  bool chkFiltroResumo = false;  // "Filtros Resumidos"
  bool chkPTab = false;          // "% nas Tabelas"
  int optLP = 0;                 // the outcome option chosen, 0 "Lucros && Perdas" to 5
  int CV = 0;                    // chart window 1's side: 0 bought, 1 sold
  std::string lblTit;            // chart window 1's title caption ("PETR4 (D) ...")
  std::string DataCorte;         // the cut date yyyymmddhhmm; empty: no cut
  int ModoTesteParametro = 0;    // 1 to 5 while the "Testar" panel tests a value
  // The automatic test is running (the Tag of cmdMLP is "A") or has a
  // result text: only the tables it reads are accumulated.
  bool testeAutomatico = false;
  std::array<std::string, kNumTabelasMLP> tags;  // each table's filter tag: ".key." per ticked row
  std::string DataFinal;         // the strategy window's final date, dd/mm/yyyy
  // The bar length in minutes that chart window 1's interval list shows: a
  // trade's length in bars ("Nº Barras") is its span divided by it.
  std::string intervalo = "1";
};

// One bar of the chart the back-test ran on, as far as a re-simulation
// needs it: its date (yyyymmdd), time (hhmmss, 0 on daily bars) and open.
struct BarraGraficoMLP {
  int32_t dia = 0, hora = 0;
  double abertura = 0;
};

// What the window keeps from its load to its close.
struct EstadoMLP {
  int NumJanela = 1;
  std::vector<LinhaTabOperMLP> TabOperMLP;  // trade i at [i - 1]
  std::string TextoMLP;                     // the trade-list records, line ends removed
  std::string LogOperacoes;
  int DecimaisAtivo = 2;  // contract class: 0 index, 1 dollar futures, 2 other
  int ModoDisparo = 0;    // trigger mode 0, 1 or 2
  int32_t Rodadas = 0;    // runs since the load
  std::string IbovA, IbovB;              // history records of rising / falling band days
  std::array<std::string, 2> Feriados;   // "@yyyymmdd" tokens: [0] before a holiday, [1] after
  std::string FaixaAtual;                // e.g. "64A"
  // Yearly baseline, index year - 1900 (0 to 200).
  std::array<double, 201> BaseQtd{}, BaseSoma{}, BaseQuad{}, BaseSQN{};
  double PctAcertoMLP = 0;
  double MaiorDrawDown = 0;
  double MaxMesesNegSeq = 0;
  double R2Evolucao = 0;
  std::string PrimeiraSerie;  // the first row of the series table after the last run
  // Trades 1 to this many came from an opened package (their bars are on no
  // chart of this process); the rest from the chart's back-test.
  size_t OperacoesDoPacote = 0;
  // The chart's bars ordered by date and time, for the opens of the bars
  // of the back-test's trades on its symbol (PreencheAberturasMLP); empty:
  // none known.
  std::vector<BarraGraficoMLP> BarrasGrafico;
  std::string SimboloGrafico;
  // The trades as a run reads them (stamps, prices, keys, bars), parsed
  // from the texts above by the first run and kept while the trade table,
  // the trade list and the day lists keep their sizes; whoever changes
  // them otherwise resets it.
  std::shared_ptr<const struct PreparoMLP> preparo;
};

}  // namespace qv
