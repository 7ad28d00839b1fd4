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
// releases the opener's placeholder and opens a layout. Timer3, TimerAbrir
// and TimerHide switch themselves off on their first effective run.
//
// What only the window can do goes through the hooks; an empty hook does
// nothing (a test on it gives false).
#include <functional>
#include <string>

#include "app/consulta_janela.h"
#include "chart/janelas_monitores.h"

namespace qv {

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
  bool timer3 = false, timer4 = false, timerAbrir = false, timerHide = false;
  bool segundaEtapaFeita = false;  // the second stage ran to its end (or its broker-only stop)
  bool InicioConcluido = false;
  std::string TmpB;                // "Max1OK" after reopening a set of window 1 alone
  bool PulaScript = false;
};

struct GanchosInicio {
  // Progress, as published to the opener (ProgressoAbertura with ArgJanela
  // unless replaced).
  std::function<void(const std::string& passo)> progresso;
  // The window's own work at a step of the initialisation: called right
  // after progress `passo` was published, for every value of kPassosInicio.
  std::function<void(int passo)> passo;
  std::function<void()> minimiza;
  std::function<void(const RetanguloTwips&)> coloca;  // normal state, then placed
  std::function<void(bool visivel)> mostra;
  std::function<void()> carregaPapel;                 // CarregaPapel(True)

  // Second stage.
  std::function<bool()> simuladorAberto;
  std::function<void(int ms)> ligaTimerQM;
  std::function<void()> preparaBotoesPaineis;
  std::function<bool()> carregaScript;                // false: script evaluation suspended
  std::function<void()> mostraNoticias;               // mnuNoticias_Click
  std::function<void()> desabilitaNoticias;           // off-line: news items and button disabled
  std::function<void()> abreIndice;                   // mnuIBOV_Click
  std::function<void()> buscaSiteQM;
  std::function<void()> tickQM;                       // TimerQM handler once
  std::function<void()> verificaAtualizacao;          // frmAtualizar, modal
  std::function<void(const std::string& texto)> mostraMensagem;  // frmMsg with Carrega
  std::function<void()> ocultaCapa;                   // fraDesc
  std::function<TabelaMonitores()> monitores;         // measured (detected first when not yet)
  std::function<void(const RetanguloTwips&)> colocaJanela1;
  std::function<void()> timerPeriodo;                 // TimerPeriodo handler once
  std::function<void()> ajustaIntra;                  // cboIntra size and drop-down height
  std::function<void()> redimensiona;                 // the form's Resize handler
  std::function<void(const std::string& caminho)> abreLayout;  // Abrir; "@@@": TempLayout\<n>
  std::function<void()> marcaBarraMinimizada;         // frmBarra.Tag = "M"
};

// The progress values of the initialisation, in order.
inline constexpr int kPassosInicio[] = {25, 30, 35, 40, 42, 45, 50, 55, 60, 65, 70, 71,
                                        72, 73, 74, 75, 76, 77, 78, 79, 80, 90, 92};

// The form's initialisation; returns after the second stage.
void InicializaGrafico(EstadoInicio& e, const GanchosInicio& g);

// Timer4: the second stage. Runs once per window, however often it is
// called (the direct call and a timer event delivered inside a modal window
// of the first load may both arrive).
void Timer4_Timer(EstadoInicio& e, const GanchosInicio& g);
void Timer3_Timer(EstadoInicio& e, const GanchosInicio& g);
void TimerAbrir_Timer(EstadoInicio& e, const GanchosInicio& g);
void TimerHide_Timer(EstadoInicio& e, const GanchosInicio& g);

// Window 1 on the first monitor: 60 twips in from its left edge, 120
// narrower, its top and height.
RetanguloTwips LugarJanela1(const TabelaMonitores& tabela);

}  // namespace qv
