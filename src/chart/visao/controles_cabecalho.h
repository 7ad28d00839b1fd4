#pragma once
// What the chart window's header controls do, as plain functions over the
// window's state: the window's Qt handlers (named as the events) call these
// and then show the state. Everything outside the view that a handler
// triggers (focus, layout, message boxes, the history download) goes
// through ServicosControles, which the window implements, so the same rules
// run in a test over a fake.
#include "chart/carga/estado_grafico.h"
#include "data/pega_url.h"

#include <string>
#include <string_view>

namespace qv {

// What the history download window answered.
enum class RespostaDownload {
  Obteve,        // the history is in the databases now
  SemDados,      // the service has nothing for the symbol: asking again will not help
  Falhou,        // it could not fetch now; another try may work
};

class ServicosControles {
 public:
  virtual ~ServicosControles() = default;
  virtual const ServicosCarga& carga() const = 0;  // the load's services; carga().maxMin() is MaxMin(0, 0)
  virtual ServicosBusca busca() const = 0;         // what the window's fetches are handed (PegaURL)
  virtual void focoP() const = 0;                  // focus to the price pane P
  virtual void organizaPaineis() const = 0;        // OrganizaPaineis, then repaint
  virtual void zoomEnter() const = 0;              // txtDias_KeyPress(13): apply the zoom count
  virtual void escondeCursor() const = 0;          // hides the crosshair lines and the readout boxes
  virtual void leituraBarra() const = 0;           // readout of bar Cf and its variation in the header
  virtual void removeGrade() const = 0;            // mnuRemoverLG_Click
  // Whether the symbol has local history in that period (the least answer:
  // the symbol's database has rows, TemHistoricoLocal).
  virtual bool temHistorico(const std::string& simbolo, Periodo periodo) const = 0;
  // The history download window, given the request text symbol-period@zoom£interval.
  virtual RespostaDownload baixaHistorico(const std::string& pedido) const = 0;
  virtual void esperaTentativa(int ms) const = 0;  // between two download tries
  virtual void publicaSimbolo(const std::string& simbolo) const = 0;   // linked windows follow
  virtual void filtraSugestoes(const std::string& prefixo) const = 0;  // FiltraSugestoes
  virtual void apagaObjetosTicker() const = 0;     // mnuApagaTudo_Click with Carrega and sKeyDown True
  // A Yes/No question box; true for Yes.
  virtual bool pergunta(const std::string& titulo, const std::string& texto) const = 0;
  virtual void avisa(const std::string& titulo, const std::string& texto) const = 0;  // message box
  virtual void cboGraf2_Click() const = 0;         // the auxiliary chart follows the layout box
};

// The chart types, the colour and volume choices, the cursor and grid boxes
// and the log scale box: each stores its choice under Quorvex\Pref and
// repaints as the window does.

// optGraf(indice) clicked: 0 bars, 1 candles, 2 line.
void ClicaTipoGrafico(EstadoJanelaGrafico& e, int indice, const ServicosControles& g);
// cboAlta (alta true) or cboBaixa clicked with the palette name chosen.
void ClicaCor(EstadoJanelaGrafico& e, bool alta, const std::string& cor, const ServicosControles& g);
// cboVolume clicked with that list index.
void ClicaVolume(EstadoJanelaGrafico& e, int indice, const ServicosControles& g);
// chkCursor clicked to that value.
void ClicaCursor(EstadoJanelaGrafico& e, bool marcado, const ServicosControles& g);
// chkLG "Linhas de Grade" clicked.
void ClicaGrade(EstadoJanelaGrafico& e, const ServicosControles& g);
// The window's grid-line switch: RemoverLG\RemoverLG<janela> goes from empty
// (lines shown) to "off" (lines removed) and back. True when the lines are
// removed now.
bool AlternaGrade(int janela);
// Whether window `janela` shows its grid lines removed.
bool GradeRemovida(int janela);
// chkLog2 clicked to that value.
void ClicaLog(EstadoJanelaGrafico& e, bool marcado, const ServicosControles& g);

// The title label's caption: SYMBOL (code) - description - Quorvex - site,
// with the period code of the window's period and interval.
std::string TituloCabecalho(const EstadoJanelaGrafico& e, std::string_view site);

// The volume list, in list-index order.
inline constexpr std::string_view kItensVolume[] = {"Negócios", "Qtde Papel", "R$", "Sem Volume!"};

}  // namespace qv
