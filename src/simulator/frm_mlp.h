#pragma once
// frmMLP, the trade-filter simulator's window ("MLP"): the stop, adjustment
// and cost boxes, the outcome options and check boxes, the run button
// cmdMLP, the header label lblMLP with the strategy and the forecasts, the
// 23 statistics tables lvwMLP (a ticked row is a filter: its text goes
// between dots into the table's tag and the run leaves those trades out),
// the yearly quality table lvwSQN and the equity chart picEvo. Everything it
// shows comes from the simulator's core; the window keeps the controls and
// the tags, and closing it shows chart window 1 again.
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "platform/relogio.h"
#include "simulator/entrega_mlp.h"
#include "simulator/nucleo/modelo_mlp.h"
#include "simulator/nucleo/rodada_mlp.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace qv {

class Dialogos;
class GraficosDoProcesso;
class PicEvoMLP;

// Where the load's index history comes from: the reply to the quote host's
// page `caminho` ("/ibov/?Dt=..."), or the same text made from the local
// database when the host gives none.
class HistoricoIBOVMLP {
 public:
  virtual ~HistoricoIBOVMLP() = default;
  virtual std::string Resposta(const std::string& caminho) = 0;
};

class FrmMLP : public QWidget {
  Q_OBJECT

 public:
  // `graficos`: the chart windows of this process; chart window 1 is the
  // one whose strategy the trades came from.
  FrmMLP(Dialogos& dialogos, HistoricoIBOVMLP& historico, GraficosDoProcesso& graficos);

  // The window's load: the trades, the package and the history prepared,
  // then the first run. `grafico` is shown again when the window closes.
  void Carrega(UltimaEntregaMLP& entrega, QWidget* grafico, int NumJanela);
  // The run ("MLP").
  void cmdMLP_Click();
  // A row's tick changed by the user.
  void lvwMLP_ItemCheck(int tabela, QTreeWidgetItem* item);

  const EstadoMLP& Estado() const { return estado_; }
  const std::string& Tag(int tabela) const { return tags_[static_cast<size_t>(tabela)]; }
  const ResultadoRodadaMLP& UltimaRodada() const { return rodada_; }

 signals:
  void fechou();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  void Monta();
  void MontaCaixas(QWidget* f);
  void MontaOpcoes(QWidget* f);
  void MontaTabelas(QWidget* f);
  void Posiciona();
  OpcoesMLP LeOpcoes() const;
  void Mostra(const ResultadoRodadaMLP& r, const OpcoesMLP& o);
  void MostraTabela(QTreeWidget* lvw, const TabelaEstatMLP& t);
  void AlternaGrafico();
  void AvisaGrafico();

  Dialogos& dialogos_;
  HistoricoIBOVMLP& historico_;
  GraficosDoProcesso& graficos_;
  // Chart window 1 has had its Shift+Left from this window object.
  bool GraficoAvisado_ = false;
  EstadoMLP estado_;
  ResultadoRodadaMLP rodada_;
  std::array<std::string, kNumTabelasMLP> tags_;
  std::string DataFinal_;
  int CV_ = 0;
  std::string lblTit_;
  bool preenchendo_ = false;  // the run's own ticks are no user ticks
  bool posicionando_ = false;
  QPointer<QWidget> grafico_;

  QWidget* fraMLP_;
  QScrollArea* rolagem_;
  QLabel* lblMLP_;
  QLabel* lblChance_;
  QLineEdit *txtGain_, *txtLoss_, *txtAjuste_, *txtGainF_, *txtLossF_, *txtCorret_;
  QPushButton* cmdMLP_;
  std::array<QRadioButton*, 6> optLP_;
  QCheckBox *chkContra_, *chkFiltroResumo_, *chkPTab_, *chkOtimizar_;
  std::array<QTreeWidget*, kNumTabelasMLP> lvwMLP_;
  QGroupBox* fraSQN_;
  QTreeWidget* lvwSQN_;
  PicEvoMLP* picEvo_;

  // Auto-test of stops: the parameter buttons, the test frame, the full
  // test and its timers (frm_mlp_autoteste.cpp).
 public:
  // The clock of the test's channel and times (the machine's by default).
  void UsaRelogio(const Relogio& r) { relogio_ = &r; }
  void cmdParametro_Click(int parametro);
  void cmdINI_Click();
  void cmdBusca_Click();
  void Timer2_Timer();
  void Timer3_Timer();

 private:
  void MontaAutoTeste(QWidget* f);
  void PreencheFaixaTeste();
  void TestaParametroMLP(double passo, double inicio, double fim);
  void MostraTesteMLP(const class AutoTesteMLP& t);
  RelogioSistema relogioSistema_;
  const Relogio* relogio_ = &relogioSistema_;
  int NumJanela_ = 1;
  int ParametroTeste_ = 0;
  double MelhorSQNTeste_ = 0;
  std::array<QPushButton*, 6> cmdParametro_{};  // [1] GAIN to [5] LOSS  Aj.
  QPushButton *cmdBusca_ = nullptr, *cmdINI_ = nullptr;
  std::array<QRadioButton*, 6> optCompara_{};
  QGroupBox* fraAjustes_ = nullptr;
  QLineEdit *txtDe_ = nullptr, *txtAte_ = nullptr, *txtPasso_ = nullptr;
  QLabel* imgTG_ = nullptr;
  QTimer *Timer2_ = nullptr, *Timer3_ = nullptr;
};

}  // namespace qv
