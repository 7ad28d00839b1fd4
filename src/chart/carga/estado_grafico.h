#pragma once
// Everything of a chart window that loading a symbol reads or leaves behind:
// the series, the values of its controls and menus that the load consults,
// and the texts, colours and timer states it sets. The chart window owns one
// of these, shows what it holds and hands it to CarregaPapel; nothing here
// is a control, so the load runs the same in a test as in the window.
//
// What belongs to other parts of the program (the history download window,
// drawn objects on screen, the custom-study files, the rescale and repaint,
// the robot state) is reached through ServicosCarga, which the window
// implements (tests put fakes).
#include "chart/carga/serie_barras.h"
#include "chart/carga/valores_grafico.h"
#include "chart/carga/visao_grafico.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qv {

class MarcasCarteiraCarga;
class ProgramaDoBanco;
class Relogio;
struct RegistroSugestao;

// The four drawn-object lists of the window and its creation-order count.
// Item 0 of each list is "_" (the lists keep the stored form).
struct ListasObjetos {
  std::vector<std::string> retas, fibo, texto, ult;
  int ultN = 0;
};

// Background colours the load gives the last-quote label and box.
enum class CorCotacao : uint8_t {
  Amarelo,      // a newer quote arrived / the load is starting
  CinzaClaro,   // RGB(224, 224, 224): refreshed without change
  Branco,       // the last-price box without news
  VermelhoClaro,  // RGB(255, 192, 192): the newest bar is older than today
};

struct EstadoJanelaGrafico {
  // Window number, period, interval, ticker text, title; chkLogTag and the
  // base of the newest grouped bar left for the view and the live update.
  ValoresGrafico valores;
  SerieBarras serie;

  // Controls the load reads.
  std::string tagTicker;       // txtTicker.Tag: symbol of the last load that found bars
  std::string zoom = "200";    // txtDias text
  bool megaHist = false;       // chkMegaHist, "Buscar Histórico Máximo"
  bool pronta = false;         // set by the window's initialisation before its first load
  bool stratX = false;         // combined-strategy mode: the series cache is neither read nor written
  bool abre = false;           // a layout file is being opened: the zoom timer is left to it

  // Menu items of the menu container.
  bool mnuCotad = true;        // automatic price corrections
  bool mnuDolarUlt = false;    // dollar charts at the newest rate (prices in reais)
  bool mnuComprVend = false;   // portfolio marks on daily charts
  // The portfolio that marks them (the program's; null: no marks).
  const MarcasCarteiraCarga* marcasCarteira = nullptr;

  // The view: visible bars, scale and step counters (the load resets some).
  VisaoGrafico visao;
  std::string d0;              // first day of the series, yyyymmdd
  int32_t dataCalendario = 0;  // dtpData: the newest bar's day, yyyymmdd
  std::string tagLblDias;      // lets the zoom box load deeper history again when empty
  std::string pivotData;       // "0" after a load: the pivot points are computed again
  bool setaVisivel = false;    // iSeta

  // Signal guards the load clears.
  int alDispC = 0, alDispV = 0, emailDispC = 0, emailDispV = 0;

  // Header and title.
  std::string descricao;       // the symbol's description as the title shows it
  std::string legendaBarra;    // the window's short caption: symbol, description, window number
  std::string legendaQM = " "; // lblQM: " " (newest bar stored) or "Últ Cot: " + stamp (live bar)
  CorCotacao corQM = CorCotacao::Amarelo;
  CorCotacao corUlt = CorCotacao::Amarelo;
  bool shpONVerde = false;     // element 0 of shpON turned green by a new quote
  bool picAnalise = false;     // analysis badge (and its blink timer)
  bool intraHabilitado = true; // cboIntra and cboIntra15 enabled (white and disabled when false)

  ListasObjetos objetos;
  // The automatic analysis' own objects (its Fibonacci, mirror and fans):
  // rebuilt at every paint while it runs, never stored, never mixed with
  // the user's drawings above.
  ListasObjetos objetosAnalise;

  // Timers.
  bool timer1 = false;         // deferred zoom
  bool timerQM = false;        // live-quote timer
  int intervaloTimerQM = 1000;
  int reiniciosTimerQM = 0;    // times the load restarted it (first tick 1 s later)

  // What the last load left.
  double menorMinimo = 0;      // lowest low of the stored bars
  bool barraViva = false;      // bar n is the live bar of a stored quote head
  std::string avisoCarga;      // why the last load failed or what it could not apply; "" when none
  bool cargaFalhou = false;    // the last load stopped on a failure (avisoCarga says why)

  // Header controls the handlers read and set, beside the period, interval
  // and ticker text in `valores`, the zoom text above and the log scale and
  // volume choice in `visao`.
  std::string tagLblInt;       // lblInt.Tag: non-empty makes the ticker box ignore its next text change
  std::string tagPeriodo;      // cboPeriodo.Tag: "A" keeps a period click from reloading
  std::string tagOptPeriodo0;  // optPeriodo(0).Tag: "1" keeps a period button click from resetting the pivots
  int optPeriodo = 0;          // the selected period button, 0..3 ("D", "S", "M", "I")
  int optGraf = 0;             // chart type: 0 "&Barra", 1 "&Candle", 2 "&Linha"
  bool mnuCandlestick = false; // mnuEstudos(5) "&Candlestick" of the menu container
  std::string corAlta = "Verde", corBaixa = "Vermelho";  // cboAlta / cboBaixa: palette names
  bool pt = false;             // a volume choice made from code is not stored
  bool cursor = false;         // chkCursor "C&ursor": crosshair and readout boxes
  bool datasVisivel = false;   // fraDatas, the date-range frame
  bool chkZoom = false;        // chkZoom "Usar Mouse" in the date-range frame
  bool ZoomMouse = false;      // the next drag on the price pane picks the bars to show
  int ZoomCo = 0;              // first bar of that drag; 0 before it starts
  std::string rotuloPeriodo = "D";  // RotuloPeriodo: the period code of the title
  bool buscaEmCurso = false;   // a strategy search or the trade-filter simulator holds the chart
  std::string aviso;           // what the last header action could not do (status line); "" when none
  // What the last paint's custom studies could not compute (status line);
  // emptied before each paint, which lists each failure again.
  std::string avisoEstudos;

  // Pane layout (cboGraf2 and its displayed twin cboGraf2z) and the order book.
  int cboGraf2 = 0;            // layout index, 0 "Invisível" .. 10 "Livro de Ofertas"
  std::string graf2zTexto = "Invisível";  // text shown in cboGraf2z
  std::string graf2zDica = "Invisível";   // its ToolTipText: the layout chosen before
  std::string graf2zTag;       // "I": the next click only clears the tag
  bool MostraBook = false;     // the order-book panel is shown (VerLivro, LivroVisivel)
  std::array<bool, 3> paineisReduzidos{};  // fm(k).Tag = "1": auxiliary pane k reduced
};

// The services of other parts of the program that a load calls.
class ServicosCarga {
 public:
  virtual ~ServicosCarga() = default;
  virtual void cargaIniciada() const = 0;        // what the window's parts kept of the series shown goes
  virtual void apagaObjetos() const = 0;         // mnuApagaTudo_Click(True, 0): drawn objects of the window
  virtual void desmarcaComparativo() const = 0;  // unticks mnuEstudos(2)
  virtual void descarregaInet() const = 0;
  // The history download window, shown modally: it takes the request text
  // (symbol-period@zoom£interval) and fetches the history into the databases.
  virtual void baixaHistorico(const std::string& pedido) const = 0;
  virtual void ponteiroMouse(int ponteiro) const = 0;  // 13 hourglass, 0 default
  virtual void maxMin() const = 0;               // MaxMin(0, 0): rescale and repaint
  // The rescale that ends a load, after it armed the deferred zoom: the
  // window may show the view that zoom will give at once.
  virtual void maxMinDaCarga() const { maxMin(); }
  virtual const Relogio& relogio() const = 0;    // the window's clock: today, the slow-database measure
  // The database program the window was built with: where its queries obtain
  // the files and tell a full disk.
  virtual ProgramaDoBanco& banco() const = 0;
  // The load's count in the recent-symbols table, written at once; a window
  // not yet on the screen may write it after its first frame instead, never
  // dropping it.
  virtual void gravaSugestao(const RegistroSugestao& registro) const;
};

}  // namespace qv
