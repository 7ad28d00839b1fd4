#pragma once
// The values the strategy window and its chart window exchange through the
// window's commands: what the strategy window reads of the chart when it
// opens, and what its report asks of the chart and hears back. The strategy
// folder fills and reads them (EstrategiaDaJanela); the chart only carries
// them.
#include <array>
#include <string>

namespace qv {

// What the strategy window reads of the chart window it serves.
struct GraficoDaEstrategia {
  int NumJanela = 1;
  std::string simbolo;  // the ticker box's tag
  std::string titulo;   // lblTit: the symbol, "(BMF)", "(FRACIONARIO)"...
  std::string periodo = "Diário";  // cboPeriodo's text
  int diasVisiveis = 0;            // the chart's zoom box
  int cboGraf2 = 0;                // the auxiliary panes' layout index; 0 hidden
  std::array<bool, 3> painelVisivel{};
  std::array<std::string, 3> tagPainel;  // P2(k).Tag
  std::array<bool, 2> mnuDidi{};
  bool mnuAutoAnalise = false, mnuLinhasTendencia = false, mnuTopoFundo = false, mnuParabolico = false,
       mnuHiLo = false, mnuMMS1 = false;
  std::string ConfigAnal;
  std::array<int, 4> PMM{}, PMME{};  // entries 1 to 3
  int LTend1 = 0, LTend3 = 0;
  double LTend2 = 0;
  int TopFund = 4;
  double AFs = 0, AFm = 0;
  int SarSuave = 2, HiLo = 3, HiLoRomp = 1;
  std::string D0;        // first loaded date, yyyymmdd
  bool chkMegaHist = false;
  bool AluguelAtivo = false;
  std::string Log_Email;
  bool offline = true;
};

// The strategy window's report request: its capital, quantity, factor,
// accumulation, spreadsheet box and trade-filter simulator box (which, when
// ticked, writes no spreadsheet whatever the spreadsheet box says).
struct PedidoRelatorio {
  double capital = 10000;
  std::string txtAplica;
  long lote = 0;
  double fator = 1;
  int acumula = 0;
  bool excel = false;
  bool mlp = false;
};

struct RelatorioDaJanela {
  bool entregue = false;  // the chart had signals: the results were handed back to it
  bool mostrado = false;  // a trade was closed: the report window is shown
};

}  // namespace qv
