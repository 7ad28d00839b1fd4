#pragma once
// What a chart's strategy is, in words: the chart, the studies of the buy
// and of the sell side with their parameters, then the rental link or the
// robot with its order settings and stop rules. The long form goes into the
// alert e-mails after the user's text (light HTML, "|" between lines, the
// "<!configs!>" marker, no plain blank); the short form holds the study and
// stop lines only, for the reports. Plain C++ over the values it is handed.
#include <array>
#include <string>

#include "chart/pintura/definicao_estrategia.h"

namespace qv {

struct EstadoAluguel;
struct JanelaPintura;

// The values the description reads of a chart window.
struct FontesDescricao {
  int janela = 1;
  std::string simbolo;       // the ticker box's tag
  std::string codigoPeriodo; // "D", "S", "M", or the interval of an intraday chart
  // The pane study texts of the auxiliary panes 1 to 3 and of the price
  // pane's signal study (settings P2(0) to P2(3)).
  std::array<std::string, 4> estudoP2;
  double AFs = 0, AFm = 0;   // Parabolic SAR
  int HiLo = 0;
  std::array<int, 3> mediasDidi{};  // the three averages of the Didi needles
  int LTend1 = 0;
  double LTend2 = 0;
  int LTend3 = 0;
  int TopFund = 0;
  bool AluguelAtivo = false;
  std::string AluguelCodigo;  // the rented robot's name and direction
  DefinicaoEstrategia d;      // studies of each side, direction, firing, stops, robot
};

// The description; curta: the short form. Empty when no study marks buys.
std::string DescreveEstrategia(const FontesDescricao& f, bool curta);

// What a chart window and the process's rental link give the description.
FontesDescricao FontesDaJanela(const JanelaPintura& j, const EstadoAluguel& aluguel);

// "[1] ", "[2] ", "[3] " for each ticked pane study, then "[P] " and the
// price pane's study when its box is ticked.
std::string RotulosEstudos(const std::array<bool, 4>& marcados, const std::string& estudoPreco);

}  // namespace qv
