#pragma once
// What other windows, the menus, the program's root and the drawing tools
// may ask of a chart window. The window keeps its controls and timers to
// itself: a caller says what it wants done ("open this symbol", "turn the
// crosshair off", "hold the timers") and the window does it the way the
// user's own action on the control would. Handlers that a menu item or a
// toolbar button runs as its command are here under their event names.
//
// Key codes are the Windows ones (13 Enter, 37 to 40 arrows...).
#include <array>
#include <optional>
#include <string>
#include <vector>

class QImage;
class QWidget;

namespace qv {

class SerieBarras;
struct EstadoJanelaGrafico;
struct EstadoLegendas;
struct JanelaPintura;
enum class ComandoEstudo;

// The window's timers as the program's root holds and restarts them around
// a modal update.
enum class TimerGrafico {
  Analise,    // the analysis badge's blink (1 s)
  Fita,       // the ticker tape's step and clock (100 ms); absent until the title strip is built
  Cotacoes,   // the live quotes
  Zoom,       // the deferred zoom (100 ms)
  Cabecalho,  // the header's idle second (one-shot)
};

// The period lists of an off-line chart: "Intraday" offered or not, the
// intervals the stored data holds and the one kept shown.
struct PeriodosDoCabecalho {
  bool intraday = false;
  std::vector<std::string> intervalos;
  std::optional<std::string> intervaloMantido;
};

class ComandosGrafico {
 public:
  virtual ~ComandosGrafico() = default;

  // ---- the chart's state and its paint ----
  virtual const SerieBarras& Serie() const = 0;
  virtual EstadoJanelaGrafico& Estado() = 0;
  virtual JanelaPintura& Pintura() = 0;
  // The legend pass's lasting values (the spreadsheet link's switch and sheet).
  virtual EstadoLegendas& Legendas() = 0;
  // The evolution summary's switch that the legends read.
  virtual bool& ResumoLigado() = 0;
  // The automatic analysis' options as its dialog left them.
  virtual const std::string& ConfigAnal() const = 0;
  // The rescale and repaint; Cima / Baixo non-zero take one scale step.
  virtual void MaxMin(int Cima, int Baixo) = 0;
  // The price pane's units at a pixel of it, and back, in the scale of its
  // last paint; false before the first paint.
  virtual bool PontoDoPixel(double px, double py, double& x, double& y) const = 0;
  virtual bool PixelDoPonto(double x, double y, double& px, double& py) const = 0;

  // ---- the header ----
  // What the ticker box holds now (typed, not yet opened).
  virtual std::string TextoTicker() const = 0;
  // Writes into the ticker box as typing would, without opening it.
  virtual void DefineTextoTicker(const std::string& texto) = 0;
  // Writes into the ticker box and presses Enter there: the symbol opens.
  virtual void AbreNoTicker(const std::string& texto) = 0;
  // The same in the daily period: the period list shows it first, without
  // its own load.
  virtual void AbreDiarioNoTicker(const std::string& texto) = 0;
  virtual void txtTicker_KeyPress(int& KeyAscii) = 0;
  // Writes into the zoom box and presses Enter there.
  virtual void AplicaDias(const std::string& dias) = 0;
  virtual void txtDias_KeyPress(int& KeyAscii) = 0;
  // The crosshair box unticked as the user's click on it would untick it;
  // false when it was not ticked (nothing happens then).
  virtual bool DesligaCursor() = 0;
  // What the period list and the interval box show.
  virtual std::string PeriodoMostrado() const = 0;
  virtual std::string IntervaloMostrado() const = 0;
  // Refills the period list and the interval box without reloading.
  virtual void AplicaPeriodos(const PeriodosDoCabecalho& p) = 0;
  // The toolbar button whose data is `dado` ("news"...) enabled or not.
  virtual void HabilitaBotaoBarra(const std::string& dado, bool habilitado) = 0;
  // While a strategy run drives the chart its symbol, period, interval,
  // zoom and auxiliary-chart controls are off (true); false gives them
  // back. What the window shows meanwhile keeps them off.
  virtual void TravaCabecalho(bool travado) = 0;

  // ---- timers ----
  virtual bool TimerAtivo(TimerGrafico t) const = 0;
  virtual void ParaTimer(TimerGrafico t) = 0;
  // Starts again at its own interval.
  virtual void ReligaTimer(TimerGrafico t) = 0;
  // The header's idle second starts again: what it would close or open
  // waits while the pointer moves over a pane.
  virtual void AdiaEsperaCabecalho() = 0;
  // The Studies menu pops up at the pointer a moment from now, through the
  // header timer (after the menu that asked for it has closed).
  virtual void AdiaMenuEstudos() = 0;

  // ---- the panes ----
  // The price pane and auxiliary pane k (0 to 2), for the tools that lay
  // their overlays on them; null for a pane the window does not have.
  virtual QWidget* PainelPreco() const = 0;
  virtual QWidget* PainelAuxiliar(int k) const = 0;
  virtual void FocaPainelPreco() = 0;
  virtual void P_KeyDown(int& KeyCode, int& Shift) = 0;
  // The title strip, the chart area and the status line rendered at the
  // size asked for, without the header, toolbars, menu labels, crosshair and
  // pane buttons; the window is put back as it was before this returns.
  virtual QImage ImagemDosPaineis(int largura, int altura) = 0;

  // ---- commands of the menus and the toolbar ----
  // Header buttons: 9/13 minimise, 10/14 maximise or restore, 11/15 close.
  virtual void fm_Click(int Index) = 0;
  virtual void picTit_MouseMove() = 0;
  virtual void mnuAtivos_Click() = 0;
  virtual void mnuJanela2_Click() = 0;
  virtual void mnuAbrirSalvar_Click(int Index) = 0;
  virtual void mnuRemoverLG_Click() = 0;
  virtual void mnuGraf_Click(int Index, bool Vertical, int MeuMonitor = 0) = 0;
  virtual void mnuGrafEstend_Click(int Index, const std::string& legenda) = 0;
  virtual void mnuConfigJan_Click(int Index) = 0;
  virtual void mnuBarra1_Click() = 0;
  virtual void mnuBarra2_Click() = 0;
  virtual void CarregaFerr() = 0;
  virtual void MostraSugestoes(const std::vector<std::string>& linhas, int alturaTwips) = 0;
  virtual void CarregaEstudo(const std::string& legenda) = 0;
  virtual void ExecutaEstudo(ComandoEstudo comando, int Index = 0) = 0;
  virtual void EstPers_Click(const std::string& legenda, bool marcado) = 0;
  virtual void DesligaAutoAnalise() = 0;
  virtual void MarcarRetas() = 0;
};

// The chart window of slot i (1 to 10) by its commands, for the folders
// that hold no window of their own and see no Qt type; null while the slot
// is empty.
ComandosGrafico* GraficoDoSlot(int i);

}  // namespace qv
