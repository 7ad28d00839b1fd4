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
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QImage;
class QWidget;

namespace qv {

class CanvasQt;
struct DefinicaoEstrategia;
class Dialogos;
class EstrategiaParaCorrida;
struct GraficoDaEstrategia;
struct PedidoCorrida;
struct PedidoRelatorio;
struct RelatorioDaJanela;
struct SessaoPregao;
class EstadosDasPartes;
class FerramentasDoGrafico;
struct OrdensDoClique;
class SerieBarras;
class Registro;
struct ValoresGrafico;
struct MenusPintura;
struct VistaDosPaineis;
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

  // ---- the window ----
  // The window itself: the parent of the boxes and windows that open over
  // it, and what is shown, raised or closed.
  virtual QWidget* JanelaQt() = 0;
  // The window's tag ("1" once the entry routine showed it) and its
  // toolbar's.
  virtual void DefineTag(const std::string& tag) = 0;
  virtual void DefineTagFerramentas(const std::string& tag) = 0;
  // What the folders above the chart keep of their own for this window.
  virtual EstadosDasPartes& Partes() = 0;
  // What the window received when it was built.
  virtual const Registro& Servicos() const = 0;
  // The mouse tools and drawn objects of the window (the drawing folder's).
  virtual FerramentasDoGrafico& Ferramentas() const = 0;
  // The symbol of the loaded chart (empty before the first load).
  virtual const std::string& SimboloCarregado() const = 0;

  // ---- the chart's state and its paint ----
  virtual const SerieBarras& Serie() const = 0;
  // The loaded chart's values: window number, period, interval, ticker
  // text, title.
  virtual const ValoresGrafico& Valores() const = 0;
  // The newest bar the view shows (Cf).
  virtual int UltimaVisivel() const = 0;
  // The zoom box's text (the days shown).
  virtual const std::string& ZoomMostrado() const = 0;
  // The price at the top and at the bottom of the price pane's view; 0
  // before the first scale.
  virtual double PrecoTopo() const = 0;
  virtual double PrecoBase() const = 0;
  // The maximum-history switch the loads read. Setting it to a new value
  // does what a click on the chart's box does: the box follows and the
  // history is loaded again (the whole of it when on).
  virtual bool MegaHist() const = 0;
  virtual void DefineMegaHist(bool ligado) = 0;
  // The portfolio marks on daily charts.
  virtual bool MarcasCarteira() const = 0;
  virtual void DefineMarcasCarteira(bool ligadas) = 0;
  // The check marks and tags of the menu items the paint reads (the Studies
  // menu's, the pane studies'...), as the last command or paint left them.
  virtual const MenusPintura& Menus() const = 0;
  // What the panes show as the last paint left them: the view, the panes'
  // scales and parameter slots, the variation text (the pointer's reading).
  virtual VistaDosPaineis VistaPaineis() const = 0;
  // A press on the price pane at bar `barra`, before its tools see it: the
  // date-range frame goes at the next show. With the mouse zoom armed the
  // press is the zoom's (true): the first marks where the range starts,
  // the second shows the range, disarms the zoom and repaints.
  virtual bool PressaoNoPreco(int barra) = 0;
  // The strategy applied to the chart: its record with what the chart's
  // readers hold laid over it, and the record set whole with every reader's
  // copy (EstrategiaDaJanela); nothing is repainted.
  virtual DefinicaoEstrategia LeEstrategia() const = 0;
  virtual void DefineEstrategia(const DefinicaoEstrategia& d) = 0;
  // What the strategy service makes of the chart's paint state for the
  // strategy window (EstrategiaDaJanela): the strategy in words (curta:
  // the reports' short form), what the window reads of the chart when it
  // opens, the loaded chart's session, and the strategy a run hands its
  // jobs.
  virtual std::string DescreveEstrategia(bool curta) const = 0;
  virtual GraficoDaEstrategia LeGraficoDaEstrategia() const = 0;
  virtual SessaoPregao SessaoDoPregao() const = 0;
  virtual std::unique_ptr<EstrategiaParaCorrida> LeEstrategiaDaCorrida(const PedidoCorrida& p) const = 0;
  // The strategy window's report over the loaded bars, its boxes owned by
  // this window; with signals the back-test leaves the tested period's
  // start and the consumed signal list on the chart.
  virtual RelatorioDaJanela MostraRelatorioDaEstrategia(Dialogos& dialogos, const DefinicaoEstrategia& d,
                                                        const PedidoRelatorio& p) = 0;
  // The spreadsheet link on towards sheet `planilha`, its formulas in the
  // English style or the local one; a sheet the feed had given up on is
  // tried again. Nothing is repainted.
  virtual void LigaPlanilha(const std::string& planilha, bool ingles) = 0;
  // The evolution summary that the legends draw, on or off; no repaint.
  virtual void DefineResumo(bool ligado) = 0;
  // The automatic analysis' options as its dialog left them.
  virtual const std::string& ConfigAnal() const = 0;
  // The rescale and repaint; Cima / Baixo non-zero take one scale step.
  virtual void MaxMin(int Cima, int Baixo) = 0;
  // The price pane's units at a pixel of it, and back, in the scale of its
  // last paint; false before the first paint.
  virtual bool PontoDoPixel(double px, double py, double& x, double& y) const = 0;
  virtual bool PixelDoPonto(double x, double y, double& px, double& py) const = 0;
  // The price pane's surface as its last paint left it (its scale), or null.
  virtual const CanvasQt* CanvasPreco() const = 0;
  // The price pane's y unit of `preco` on the scale its log box sets.
  virtual double YDoPreco(double preco) const = 0;
  // A strategy search drives the window: its timers keep quiet meanwhile.
  virtual bool BuscaEmCurso() const = 0;
  // The order-book panel is on; FechaLivro turns it off and lays the panes
  // out again without it.
  virtual bool LivroMostrado() const = 0;
  virtual void FechaLivro() = 0;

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
  // A period button clicked (3: intraday bars).
  virtual void optPeriodo_Click(int Index) = 0;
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
  // The ticker box takes input (false while the strategy screen holds it).
  virtual bool TickerHabilitado() const = 0;
  // The window stops following the symbol of a linked window.
  virtual void DesligaLinka() = 0;
  // The auxiliary-chart box set to `escolha` and applied as the user's
  // pick would apply it ("Invisível" removes the auxiliary chart).
  virtual void EscolheGraficoAuxiliar(const std::string& escolha) = 0;

  // ---- timers ----
  virtual bool TimerAtivo(TimerGrafico t) const = 0;
  // The live quotes' timer started at `ms`.
  virtual void LigaTimerQM(int ms) = 0;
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
  virtual void P_KeyPress(int& KeyAscii) = 0;
  // The symbol's analysis marker shown from now on (its analysis was just
  // published).
  virtual void MostraMarcaAnalise() = 0;
  // The day's support and resistance commentary of the symbol shown, with
  // the price pane's picture, under the Arquivos folder; the files' base
  // name, empty when nothing was written.
  virtual std::string AnaliseIA() = 0;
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
  // Opens a layout: the autosave ("@@@"), a file path, or one the user
  // picks (""); `Arquivo` comes back as the file opened.
  virtual void Abrir(std::string& Arquivo) = 0;
  virtual void mnuRemoverLG_Click() = 0;
  virtual void mnuGraf_Click(int Index, bool Vertical, int MeuMonitor = 0) = 0;
  virtual void mnuGrafEstend_Click(int Index, const std::string& legenda) = 0;
  virtual void mnuConfigJan_Click(int Index) = 0;
  virtual void mnuBarra1_Click() = 0;
  virtual void mnuBarra2_Click() = 0;
  virtual void CarregaFerr() = 0;
  // Pops up the container's menu of that name at the pointer once the
  // event that asked for it has returned; "a3" offers the click orders
  // given, or none. `depois` runs once the menu has closed.
  virtual void MostraMenu(const std::string& nome, const OrdensDoClique* ordens = nullptr,
                          std::function<void()> depois = {}) = 0;
  // The ticker tape and the news bar shown or hidden as their menu items
  // ask; the tape rebuilt from a list the service gave.
  virtual void mnuTicker_Click() = 0;
  virtual void mnuNoticias_Click() = 0;
  virtual void MontaTi(std::string& Retorno) = 0;
  // The news bar's background and text colours.
  virtual void AplicaCoresNoticias(uint32_t fundo, uint32_t texto) = 0;
  virtual void MostraSugestoes(const std::vector<std::string>& linhas, int alturaTwips) = 0;
  // The suggestion lists' sources as the service look-ups left them: the
  // index and futures symbols, and the recent ones.
  virtual const std::string& SimbolosIndices() const = 0;
  virtual const std::string& SimbolosRecentes() const = 0;
  // The custom studies' index that the Studies menu was built from.
  virtual void GuardaIndiceEstudos(const std::string& indice) = 0;
  virtual void CarregaEstudo(const std::string& legenda) = 0;
  virtual void ExecutaEstudo(ComandoEstudo comando, int Index = 0) = 0;
  virtual void EstPers_Click(const std::string& legenda, bool marcado) = 0;
  virtual void DesligaAutoAnalise() = 0;
  virtual void MarcarRetas() = 0;
};

}  // namespace qv
