#pragma once
// Tiling chart windows over the monitors. The window that gives the command
// takes the first cell; every other cell belongs to a fixed window number:
// a window running under it is asked to move there, any other is started
// there (chart/janela/janelas_abertura.h).
//
// Layouts (`Num`): 2 two cells per monitor, stacked or (Vertical) side by
// side; 4 two columns of two; 6 three columns of two; 99 as many cells of at
// least 5000 x 4000 twips as fit on monitor 1; -1 one window per monitor;
// 0 the calling window alone over the whole extended desktop. Cells fill
// columns first, top to bottom. With MeuMonitor 0 every monitor gets the
// layout and monitor m's cell c is window (m - 1) x Num + c; with MeuMonitor
// k only monitor k is used and cell c is window c.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/consulta_janela.h"
#include "chart/janela/janelas_monitores.h"

namespace qv {

class GraficosDoProcesso;
class Relogio;

// A window's outer rectangle in twips, not rounded.
struct RetanguloJanela {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const RetanguloJanela&) const = default;
};

struct CelulaMosaico {
  int janela = 0;
  RetanguloTwips retangulo;  // each value rounded to whole twips, halves to even
  bool operator==(const CelulaMosaico&) const = default;
};

struct Mosaico {
  // Cells per monitor (the grid's rows x columns for 99; 0 when the grid
  // does not fit, which stretches the window over the desktop instead).
  int num = 0;
  // Where the calling window goes, in normal state; none: it stays.
  std::optional<RetanguloJanela> chamadora;
  // The other cells, in the order they are handled.
  std::vector<CelulaMosaico> celulas;
};

// The geometry of a layout over the measured table. A layout on a monitor
// the table does not hold (MeuMonitor above Monitores) places nothing.
Mosaico CalculaMosaico(const TabelaMonitores& tabela, int num, bool vertical);

enum class AcaoMosaico { PedeLugar, AbreJanela };
struct PassoMosaico {
  AcaoMosaico acao = AcaoMosaico::AbreJanela;
  int janela = 0;  // the window asked to move, or the window to start
  RetanguloTwips retangulo;
  bool operator==(const PassoMosaico&) const = default;
};

// What each cell needs: a running window is asked to move; the cell of the
// calling window's own number is asked of window 1, which takes its place;
// any other window is started.
std::vector<PassoMosaico> PlanejaMosaico(const std::vector<CelulaMosaico>& celulas, int numJanela,
                                         const std::function<bool(int)>& roda);

// Six cells need 15000 twips of width: on the primary screen (MeuMonitor 0)
// or on the chosen monitor.
bool SeisGraficosCabem(const TabelaMonitores& tabela, double larguraTelaPrimaria);

// The layout (Num) of a mnuGraf_Click Index: 0 two charts, 1 four, 2 six,
// 3 the whole desktop, 4 one per monitor, 99 as many as fit; nothing for any
// other Index, which only resets the window's state and header.
std::optional<int> DisposicaoDoIndice(int Index);
// The mnuGraf_Click Index that mnuGrafEstend_Click runs for its chosen item
// once the monitors are detected.
int IndiceDaAreaEstendida(int Index, std::string_view legendaItem);
// The caption of the extended-desktop entry's item until the monitors have
// been measured.
inline constexpr std::string_view kLegendaDetectar = "Detectar";
inline constexpr std::string_view kLegendaMaximoNoMonitor = "Abrir o máximo de gráficos possível neste monitor";

// The messages of the layout commands (title, text).
inline constexpr std::string_view kTituloSeisGraficos = "Pergunta";
inline constexpr std::string_view kPerguntaSeisGraficos =
    "A sua resolução de tela não comporta 6 gráficos.\n\nDeseja continuar?";
inline constexpr std::string_view kTituloUmMonitor = "Suporte Multi-Monitor";
inline constexpr std::string_view kAvisoUmMonitor =
    "O Quorvex possui suporte a ambientes com múltiplos monitores\n(Videowall), mas este computador "
    "possui apenas 1 monitor conectado.";
inline constexpr std::string_view kTituloMonitoresDetectados = "Informação";
std::string AvisoMonitoresDetectados(int monitores);

// Lays out and starts (AbreGrafs): places the calling window through
// `colocaChamadora`, then writes the placement requests and starts the
// missing windows behind placeholders, without waiting for any of them.
// A window counts as running when its heartbeat's process runs. `Num`
// holds the cells per monitor afterwards.
Mosaico AbreGrafs(const Relogio& relogio, const GraficosDoProcesso& graficos, const TabelaMonitores& tabela, int& Num, bool Vertical, int numJanela,
                  const std::function<void(const RetanguloJanela&)>& colocaChamadora);

}  // namespace qv
