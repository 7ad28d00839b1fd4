#pragma once
// What the chart window's header controls do, as plain functions over the
// window's state: the window's Qt handlers (named as the events) call these
// and then show the state. Everything outside the view that a handler
// triggers (focus, layout, message boxes, the history download) goes
// through GanchosControles; an empty hook does nothing, so the same rules run
// in a test.
#include "chart/estado_grafico.h"

#include <functional>
#include <string>
#include <string_view>

namespace qv {

// What the history download window answered.
enum class RespostaDownload {
  Obteve,        // the history is in the databases now
  SemDados,      // the service has nothing for the symbol: asking again will not help
  Falhou,        // it could not fetch now; another try may work
};

struct GanchosControles {
  GanchosCarga carga;                        // the load's services; carga.maxMin is MaxMin(0, 0)
  std::function<void()> focoP;               // focus to the price pane P
  std::function<void()> organizaPaineis;     // OrganizaPaineis, then repaint
  std::function<void()> zoomEnter;           // txtDias_KeyPress(13): apply the zoom count
  std::function<void()> escondeCursor;       // hides the crosshair lines and the readout boxes
  std::function<void()> leituraBarra;        // readout of bar Cf and its variation in the header
  std::function<void()> removeGrade;         // mnuRemoverLG_Click
  std::function<void()> carregaCART;         // portfolio texts typed in the ticker box
  // Whether the symbol has local history (default: the symbol's database has rows).
  std::function<bool(const std::string& simbolo)> temHistorico;
  // The history download window, given the request text symbol-period@zoom£interval.
  std::function<RespostaDownload(const std::string& pedido)> baixaHistorico;
  std::function<void(int ms)> esperaTentativa;  // between two download tries
  std::function<void(const std::string& simbolo)> publicaSimbolo;  // linked windows follow
  std::function<void(const std::string& prefixo)> filtraSugestoes;  // FiltraSugestoes
  std::function<void()> apagaObjetosTicker;  // mnuApagaTudo_Click with Carrega and sKeyDown True
  // A Yes/No question box; true for Yes. Empty: the answer is No.
  std::function<bool(const std::string& titulo, const std::string& texto)> pergunta;
  std::function<void(const std::string& titulo, const std::string& texto)> avisa;  // message box
  std::function<void()> cboGraf2_Click;      // the auxiliary chart follows the layout box
};

// The chart types, the colour and volume choices, the cursor and grid boxes
// and the log scale box: each stores its choice under Quorvex\Pref and
// repaints as the window does.

// optGraf(indice) clicked: 0 bars, 1 candles, 2 line.
void ClicaTipoGrafico(EstadoJanelaGrafico& e, int indice, const GanchosControles& g);
// cboAlta (alta true) or cboBaixa clicked with the palette name chosen.
void ClicaCor(EstadoJanelaGrafico& e, bool alta, const std::string& cor, const GanchosControles& g);
// cboVolume clicked with that list index.
void ClicaVolume(EstadoJanelaGrafico& e, int indice, const GanchosControles& g);
// chkCursor clicked to that value.
void ClicaCursor(EstadoJanelaGrafico& e, bool marcado, const GanchosControles& g);
// chkLG "Linhas de Grade" clicked.
void ClicaGrade(EstadoJanelaGrafico& e, const GanchosControles& g);
// The window's grid-line switch: RemoverLG\RemoverLG<janela> goes from empty
// (lines shown) to "off" (lines removed) and back. True when the lines are
// removed now.
bool AlternaGrade(int janela);
// Whether window `janela` shows its grid lines removed.
bool GradeRemovida(int janela);
// chkLog2 clicked to that value.
void ClicaLog(EstadoJanelaGrafico& e, bool marcado, const GanchosControles& g);

// The title label's caption: SYMBOL (code) - description - Quorvex - site,
// with the period code of the window's period and interval.
std::string TituloCabecalho(const EstadoJanelaGrafico& e, std::string_view site);

// The volume list, in list-index order.
inline constexpr std::string_view kItensVolume[] = {"Negócios", "Qtde Papel", "R$", "Sem Volume!"};

}  // namespace qv
