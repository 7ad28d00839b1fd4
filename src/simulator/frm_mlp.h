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
#include <optional>
#include <string>

#include "platform/relogio.h"
#include "simulator/entrega_mlp.h"
#include "simulator/nucleo/layout_mlp.h"
#include "simulator/nucleo/modelo_mlp.h"
#include "simulator/nucleo/rodada_mlp.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QAction;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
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

  // Applying to the chart, the cut date and the package
  void MontaPacote(QWidget* f);
  void cmdAplicar_Click();
  void cmdCortaData_Click();
  void cmdSalvar_Click();
  // Empty: no cut. The window object is the program's one, so the cut
  // outlives its closes and the trade lists it is shown for.
  std::string DataCorte_;
  // A window loaded from an opened package saves that package's layout:
  // the program folder's MLP_<window>.zbl is the last fresh search's.
  std::optional<std::string> layoutDoPacote_;
  QPushButton *cmdAplicar_ = nullptr, *cmdCortaData_ = nullptr, *cmdSalvar_ = nullptr;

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

  // The tables' tools and the window's layout: the popup with the marking
  // commands, the table export, the trades spreadsheet, the quality table's
  // toggle, the filters' reset, the activation's first run and the scroll
  // bars over a window smaller than the frame.
 public:
  void cmdSQN_Click();
  void cmdZerar_Click();
  void cmdExcel_Click();
  void mnuMT_Click(int Index);
  void mnuM_Click(int Index);
  // The trades the window holds (0 once it has closed).
  size_t NumOperMLP() const { return estado_.TabOperMLP.size(); }
  // The window's Tag: "A" once an activation after the load has run.
  const std::string& TagJanela() const { return tagJanela_; }

 protected:
  bool event(QEvent* e) override;

 private:
  void MontaFerramentasTabelas(QWidget* f);
  void MontaMenuTabelas();
  void lvwMLP_MouseUp(int tabela, Qt::MouseButton botao, const QPoint& global);
  void Form_Activate();
  void AjustaBarrasRolagem(const LayoutMLP& l);
  void MoveFrame();
  // Runs with these lists, for the marking commands that need fresh
  // figures.
  const std::array<TabelaEstatMLP, kNumTabelasMLP>& RodaComListas(
      const std::array<std::string, kNumTabelasMLP>& listas);
  void FiltraRecorrentes(int referencia, std::optional<double> corte);
  std::optional<double> PerguntaCorte();
  void ExportaTabela(int tabela);
  std::string tagJanela_;
  bool carregada_ = false;
  std::string guardaMenu_;   // "A" while a popup command runs: ticks start no run
  std::string corteGuardado_;  // the filter auto-test's cut value, between its passes
  int tabelaMenu_ = 0;       // the table the popup was last opened on
  QString textoMenosO_ = QStringLiteral("Marcar Todos menos o XXX");
  QMenu* menuTabelas_ = nullptr;
  std::array<QAction*, 7> mnuMT_{};
  std::array<QAction*, 10> mnuM_{};
  QPushButton *cmdExcel_ = nullptr, *cmdZerar_ = nullptr, *cmdSQN_ = nullptr;
  QScrollBar *scrH_ = nullptr, *scrV_ = nullptr;

  QWidget* fraMLP_;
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
