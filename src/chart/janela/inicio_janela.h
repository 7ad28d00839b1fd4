#pragma once
// The start of a chart window in two stages, and its one-shot timers.
//
// InicializaGrafico (the form's load) publishes the opening progress 25 to
// 92 in a fixed order, holds loading and painting back with the window's
// flags while the preferences are restored, places the window, loads the
// first symbol and calls the second stage. The second stage (the Timer4
// handler) runs once per window: it switches on live quotes, opens the
// news bar and index window, checks for updates, places window 1 on the
// first monitor and reopens the saved window set, shows the window,
// releases the opener's placeholder and opens a layout. Timer3 and
// TimerAbrir switch themselves off on their first effective run.
#include <string>

#include "app/consulta_janela.h"
#include "chart/janela/janelas_monitores.h"

namespace qv {

class GraficosDoProcesso;
class Relogio;

struct EstadoInicio {
  int numJanela = 1;
  bool InicioEmCurso = false;  // until the first rescale
  bool CargaLiberada = false;  // CarregaPapel only reads the bars box while false
  bool JanelaPronta = false;   // DisplayGrap paints nothing while false
  bool Load = false;           // control handlers of the colour combos do nothing while true
  bool Maximizada = false;
  RetanguloTwips RetanguloNormal{300, 300, 8190, 13725};  // top, left, height, width
  double Atenue = 0;
  // One-shot timers.
  bool timer3 = false, timer4 = false, timerAbrir = false;
  bool segundaEtapaFeita = false;  // the second stage ran to its end (or its broker-only stop)
  bool InicioConcluido = false;
  std::string TmpB;                // "Max1OK" after reopening a set of window 1 alone
  bool PulaScript = false;
};

// What only the window can do at its start; the window's coordination
// implements it.
class ServicosInicio {
 public:
  virtual ~ServicosInicio() = default;
  // Progress, as published to the opener (ProgressoAbertura with ArgJanela).
  virtual void progresso(const std::string& passo) const = 0;
  virtual const Relogio& relogio() const = 0;  // the window's clock: the window numbers' claims
  // The chart windows of the window's registry: a reopened window without
  // a rectangle opens over their window 1.
  virtual const GraficosDoProcesso& graficos() const = 0;
  // The window's own work at a step of the initialisation: called right
  // after progress `passo` was published, for every value of kPassosInicio.
  virtual void passo(int passo) const = 0;
  virtual void minimiza() const = 0;
  virtual void coloca(const RetanguloTwips& r) const = 0;  // normal state, then placed
  virtual void mostra(bool visivel) const = 0;
  virtual void carregaPapel() const = 0;                   // CarregaPapel(True)

  // Second stage.
  virtual bool simuladorAberto() const = 0;
  virtual void ligaTimerQM(int ms) const = 0;
  virtual void preparaBotoesPaineis() const = 0;
  virtual bool carregaScript() const = 0;                  // false: script evaluation suspended
  virtual void mostraNoticias() const = 0;                 // mnuNoticias_Click
  virtual void desabilitaNoticias() const = 0;             // off-line: news items and button disabled
  virtual void abreIndice() const = 0;                     // mnuIBOV_Click
  virtual void buscaSiteQM() const = 0;
  virtual void tickQM() const = 0;                         // TimerQM handler once
  virtual void verificaAtualizacao() const = 0;            // frmAtualizar, modal
  virtual void mostraMensagem(const std::string& texto) const = 0;  // frmMsg with Carrega
  virtual void ocultaCapa() const = 0;                     // fraDesc
  virtual TabelaMonitores monitores() const = 0;           // measured (detected first when not yet)
  virtual void colocaJanela1(const RetanguloTwips& r) const = 0;
  virtual void timerPeriodo() const = 0;                   // TimerPeriodo handler once
  virtual void ajustaIntra() const = 0;                    // cboIntra size and drop-down height
  virtual void redimensiona() const = 0;                   // the form's Resize handler
  virtual void abreLayout(const std::string& caminho) const = 0;  // Abrir; "@@@": TempLayout\<n>
};

// The progress values of the initialisation, in order.
inline constexpr int kPassosInicio[] = {25, 30, 35, 40, 42, 45, 50, 55, 60, 65, 70, 71,
                                        72, 73, 74, 75, 76, 77, 78, 79, 80, 90, 92};

// The form's initialisation; returns after the second stage.
void InicializaGrafico(EstadoInicio& e, const ServicosInicio& g);

// Timer4: the second stage. Runs once per window, however often it is
// called (the direct call and a timer event delivered inside a modal window
// of the first load may both arrive).
void Timer4_Timer(EstadoInicio& e, const ServicosInicio& g);
void Timer3_Timer(EstadoInicio& e, const ServicosInicio& g);
void TimerAbrir_Timer(EstadoInicio& e, const ServicosInicio& g);

// Window 1 on the first monitor: 60 twips in from its left edge, 120
// narrower, its top and height.
RetanguloTwips LugarJanela1(const TabelaMonitores& tabela);

}  // namespace qv
