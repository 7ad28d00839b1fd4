#pragma once
// The trade list of the trade-filter simulator, dados/MLP.<window>.dat: one
// line per bar of each closed trade ("_E(", "_M(", "_S(" markers, the bar's
// yyyymmddhhmm, ")[", the entry bar, "]Ma" high "Mi" low, "#" after the exit
// line), ANSI text, CR LF after each line, only ever appended. A list search
// fills it; the simulator reads it back; a paint outside such a search
// deletes it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// <program folder>/dados/MLP.<window>.dat.
std::string ArquivoMLP(int janela);

// What the trade list keeps between lines of one search: the date of the
// last line written, with a leading "S" while a rejected trade's lines pass
// (the search empties it before it starts), the list as the simulator
// loaded it, and whether a search is filling it (then no paint deletes it).
// One for the program, registered by LigaStrategy.
struct EstadoListaMLP {
  std::string UltRegistroMLP;
  std::string TextoMLP;
  bool guardadaPelaBusca = false;
};

// The line goes on past the contract window of a futures chart (`titulo`,
// the chart's title): an index or dollar contract's lines outside the days
// it was the one traded are dropped; other charts keep every line.
bool DentroDoContratoMLP(std::string_view titulo, std::string_view amd);

// Appends one line (without its line end) while a list search runs
// (`ListaBusca` begins with "OK."), inside the contract window, unless the
// trade entered before the last line written (then its lines are dropped
// whole). The folder is made when missing. True when the line was written.
bool GravaSinalMLP(std::string_view linha, std::string_view ListaBusca, std::string_view titulo,
                   EstadoListaMLP& estado, const std::string& arquivo);

// Empties TextoMLP and deletes the file; a missing file is no error.
void ApagaSinalMLP(EstadoListaMLP& estado, const std::string& arquivo);
// What a chart paint does to its window's list: the same, unless a search
// is filling the list.
void ApagaSinalMLPNaPintura(EstadoListaMLP& estado, const std::string& arquivo);

// One trade as the simulator reads it from the list: its entry bar and
// each bar's high and low, from the entry line on.
struct OperacaoMLP {
  int barraEntrada = 0;
  std::vector<double> maximas, minimas;
};
struct LeituraOperacaoMLP {
  std::optional<OperacaoMLP> operacao;
  size_t erro = 0;  // the first bad spot (an offset into the text) when there is no trade
};

// The trade whose entry line carries `carimbo` (yyyymmddhhmm) in `texto`
// (the list with its line ends removed): the first such entry counts; the
// walk ends at "#" or at the first line of another entry bar. No trade
// when the stamp is not there or a line does not read; `erro` then says
// where.
LeituraOperacaoMLP LeOperacaoMLP(std::string_view texto, std::string_view carimbo);

// A line as the list writes it (prices in the regional number form).
std::string LinhaMLP(char marcador, std::string_view carimbo, int barraEntrada, double maxima, double minima,
                     bool saida);

}  // namespace qv
