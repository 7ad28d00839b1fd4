#pragma once
// The strategy and robot window of a chart-window process ("Aplicar
// Estratégia / Robô"), serving chart window 1. It shows the model's
// controls and hands the user's input to the model's rules; the apply,
// clear and report buttons give the staged definition back to the chart.
#include "platform/dialogos.h"
#include "strategy/window/modelo_estrategia.h"

#include <QWidget>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

namespace qv {

class ComandosGrafico;
class GraficosDoProcesso;
class frmRel1;
class CorridaJanela;

class frmEstrategia1 : public QWidget {
  Q_OBJECT

 public:
  // conjunto: opened for a search over a set of assets (its Tag "Abre").
  frmEstrategia1(ComandosGrafico& grafico, bool conjunto, Dialogos& dialogos);
  ~frmEstrategia1() override;

  ModeloEstrategia& Modelo() { return *modelo_; }
  // Shows the model's state in the controls.
  void Sincroniza();

  void cmdGraf_Click();
  void cmdLimpar_Click();
  void cmdRel_Click();
  // The runs' application: the strategy put on the chart with the window
  // kept open; false when the user cancelled.
  bool AplicaParaCorrida() { return Aplica(); }
  // The program closes the window itself: never refused.
  void FechaPorCodigo();
  // The program's dialogs, which outlive the window (the windows a run
  // shares between its openings show theirs there).
  Dialogos& DialogosDoPrograma();
  // The chart requests a rule left, then the controls.
  void DepoisDaRegraPublica() { DepoisDaRegra(); }

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  friend void LargaEstrategiaNaTroca(ComandosGrafico& grafico);
  struct Ligacoes;
  void MontaPaginas();
  QWidget* PaginaEstudos();
  QWidget* PaginaParametros();
  QWidget* PaginaAlarmes();
  QWidget* PaginaListas();
  QWidget* PaginaRelatorios();
  void ColunaRelatorios(QGridLayout* esquerda);
  QGroupBox* QuadroMLP();
  void FiltrosRelatorios(QVBoxLayout* colunaBotoes, QVBoxLayout* direita);
  // After a rule: the chart requests it left, then the controls.
  void DepoisDaRegra();
  bool Aplica();
  void Posiciona();
  void Centra();
  // Placed over the chart window (the monitor step only past window 1),
  // inside the screen's available area.
  void Coloca(int numJanela);
  void EmailTeste(bool compra);
  void cmdBusca_Click();
  // "Salvar &Como": the list box saved as text or rich text, then opened.
  void SalvaListaComo();

  class DialogosDaJanela;
  ComandosGrafico& grafico_;
  // The window's message boxes: the ones in use, marking that one was shown
  // (the activation it gives back on closing is not the user's return).
  std::unique_ptr<DialogosDaJanela> dialogosJanela_;
  Dialogos& dialogos_;
  bool depoisDeDialogo_ = false;
  std::unique_ptr<ModeloEstrategia> modelo_;
  std::unique_ptr<Ligacoes> ligacoes_;
  class AbaAluguel* aluguel_ = nullptr;  // the "Alugar Robô" page, a child of the pages
  std::vector<QLabel*> lblForm_;
  QStackedWidget* paginas_ = nullptr;
  QTimer* TimerPeriodo = nullptr;
  bool sincronizando_ = false;
  bool fechando_ = false;
  bool fechandoPorCodigo_ = false;
  CorridaJanela* corrida_ = nullptr;
  void AbreConfigRobo();
  std::vector<QPushButton*> botoesCorrida_;  // off while a run goes on
};

// Opens the window of this process over chart window 1, as the chart's
// strategy commands do: an earlier window is closed first (unless a robot
// on the advanced screen keeps it, then it is only shown again).
void AbreJanelaEstrategia(const GraficosDoProcesso& graficos, bool conjunto, Dialogos& dialogos);
// The process's window, null when none is open.
frmEstrategia1* JanelaEstrategiaAberta();
// The chart changed its symbol under an applied strategy: the window over
// it goes and the strategy is cleared from the chart.
void LargaEstrategiaNaTroca(ComandosGrafico& grafico);
// Another symbol is about to be loaded: the chart's robot goes off first.
void DesligaRoboNaTroca(ComandosGrafico& grafico);

}  // namespace qv
