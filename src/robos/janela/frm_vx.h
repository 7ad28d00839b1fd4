#pragma once
// The signal-robot manager window "Gerenciador Varelux": the robot and
// stop-group tables, the contract and signal summaries, the switch, the
// entry timer and the projections. It shows the engine's state and feeds
// its inputs (the clock, the signal stream, the user's clicks); the engine
// (robos/motor_robos.h) moves the robots in the 350 ms quote tick and the
// 60 s entry timer, and what it leaves to send goes out through the
// executor. One instance per chart-window process.
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "robos/config_robos_vx.h"
#include "robos/entradas_robos.h"
#include "robos/estado_robos.h"
#include "robos/executor_robos.h"
#include "robos/janela/campos_vx.h"
#include "robos/janela/painel_robo_vx.h"
#include "robos/saidas_robos.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;
class QTimer;
class QVBoxLayout;

namespace qv {

class BuscaSinaisGerente;
class Dialogos;
class Relogio;
class Registro;
class GraficosDoProcesso;
class BarraPosicaoVX;
class EscalaDinheiroVX;
class ImagemEscudoVX;
class LigacaoMonitorVX;

// One robot row's controls.
struct LinhaRoboQt {
  QLabel *lAtQt = nullptr, *lNome = nullptr, *l2N = nullptr, *lStatus = nullptr, *lFinanc = nullptr;
  QPushButton *lDet = nullptr, *lCyborg = nullptr, *lConfig = nullptr;
  QFrame* Linha = nullptr;
};
struct GrupoQt {
  QLabel *l2Nome = nullptr, *l2Nro = nullptr, *l2Loss = nullptr, *l2Gain = nullptr, *l2Financ = nullptr;
  QPushButton *l2Cyborg = nullptr, *l2Config = nullptr;
};
struct VarianteQt {
  QLabel *lVX = nullptr, *lvxQt = nullptr, *lvxRobos = nullptr, *lvxVend = nullptr, *lvxCyborg = nullptr,
         *lvxFinanc = nullptr;
  QLabel *lblSinalVenda = nullptr, *lblSinalCompra = nullptr, *lblSinalMax = nullptr, *lblSinalMin = nullptr;
};
struct ContratoQt {
  QLabel *Qtde = nullptr, *Robos = nullptr, *Vend = nullptr, *Cyborg = nullptr, *Financ = nullptr, *cotacao = nullptr,
         *hora = nullptr;
};

// What the window is handed when it is built: besides the boxes, the clock
// and the registry, the outside reach of what the engine sends and the
// communications window's signal download, which the window holds on while
// it is open.
struct ServicosVX {
  Dialogos& dialogos;
  const Relogio& relogio;
  const Registro& registro;
  SaidasProgramaVX& saidas;
  BuscaSinaisGerente& sinais;
};

// The row or group a panel edits, as its Tag holds it; -1 when none.
int TagDoPainelVX(const QWidget* painel);

class frmVX : public QWidget {
 public:
  explicit frmVX(const ServicosVX& s, QWidget* pai = nullptr);
  ~frmVX() override;

  // The state the window shows (for the window's tests).
  const EstadoGerenciadorVX& Estado() const { return e_; }

  // The handlers, named after their controls' events.
  void cmdNRobo_Click();
  void cmdNStop_Click();
  void cmdON_Click();
  void lCyborg_Click(int i);
  void l2Cyborg_Click(int g);
  void lblWinCyborg_Click();
  void lblIndCyborg_Click();
  void lvxCyborg_Click(int k);
  void lConfig_Click(int i);
  void cmdOK1_Click();
  void cmdApaga1_Click();
  void cmdCancel1_Click();
  void optConfig_Click(int n);
  void cboTimer_Click();
  void txtPontos_LostFocus();
  void txtPontosSaida_LostFocus();
  void txtPontosTimer_LostFocus();
  void txtAjusteTimerEnt_LostFocus();
  void txtEscudo_LostFocus();
  void txtLimiteMax_LostFocus();
  void l2Config_Click(int j);
  void cmdOK2_Click();
  void cmdApaga2_Click();
  void cmdCancel2_Click();
  void cmdTimerEnt_Click();
  void cmdTimerEntOK_Click();
  void lblGMax_Click();
  void chkAbrir_Click();
  void chkEscudo_Click();
  void chkEscudoM_Click();
  void cmdAjuda_Click(int n);
  void lblInt_Click();
  void lblVX_Click();
  void cmdVX_Click(int n);
  void TimerCot_Timer();
  void TimerEnt_Timer();
  void Timer1_Timer();
  void Timer2_Timer();
  // The robot list's bar (lista_robos_jan_vx.cpp): its range from the rows
  // shown, and the list moved by its value.
  void Form_Resize();
  void VScroll1_Change();
  // The layout files and the order details (layout_jan_vx.cpp, detalhes_vx.cpp).
  void cmdSalvar_Click();
  void cmdAbrir_Click();
  void cmdReset_Click();
  void lDet_Click(int i);

 protected:
  void closeEvent(QCloseEvent* ev) override;
  void changeEvent(QEvent* ev) override;

 private:
  void MontaTopo();
  void MontaDinheiro(QVBoxLayout* raiz);
  void MontaReplays(QVBoxLayout* raiz);
  void MontaOpcoes();
  void MontaResumos();
  void MontaRobos();
  void MontaBarraRobos(QScrollArea* area);
  void MontaGrupos();
  void MontaPainelRobo();
  // A frame over the window's tables placed by the label of the row it
  // belongs to (ColocaJuntoDaLinha), so opening it moves no other control:
  // a panel as wide as the body, the order details at their own size.
  enum class LarguraQuadroVX { Corpo, Propria };
  void ColocaJuntoDaLinha(QWidget* quadro, const QWidget* rotulo, bool abaixo, LarguraQuadroVX largura);
  void MontaCamposRobo(QGridLayout* g);
  void MontaAjudaRobo();
  void MontaPainelGrupo();
  void LigaPerdaDeFoco();
  void MostraAjuda(QWidget* campo);
  // The field checks' common end: the field's new text and the message.
  void AplicaChecagem(QWidget* campo, const ChecagemCampoVX& c);
  bool ChecaEntrada();
  bool ChecaSaida();
  bool ChecaTimerSaida();
  bool ChecaStopsPainel();
  PainelRoboVX LePainelRobo() const;
  void MostraPainelRobo(const PainelRoboVX& p);
  // Whether the command label `rotulo` still offers what the state offers.
  static bool MostraComando(const QWidget* rotulo, const std::string& comando);
  void PressaoComandos();
  // What a manual command left for the router, sent with the pause the
  // router needs between an order change and the go command after it.
  void ExecutaComando();
  void EnviaPendentes();
  std::vector<SaidasRobosVX> pendentes_;
  bool retomaTimers_ = false;
  void EscolhasGrupo(const std::string& atual);
  void Form_Load();
  void LeFluxoSinais();
  void Executa();
  void Mostra();
  void MostraRobo(int i);
  void MostraDinheiro();
  void DevolveGrafico();
  void MontaLayoutArquivos();
  void MontaDetalhes();
  void MostraOpcoesDoLayout();
  void MostraLayoutArquivos();
  void ApertaDet(int i, bool apertado);

  ServicosVX s_;
  QVBoxLayout* raiz_ = nullptr;
  EstadoGerenciadorVX e_;
  FluxoSinaisVX fluxo_;
  ConfigRobosArmazemVX config_;
  std::unique_ptr<PresencaRoteadorVX> roteador_;
  std::unique_ptr<ContextoRobosVX> contexto_;
  std::unique_ptr<LigacaoMonitorVX> Winsock1;  // the remote monitor's link
  SaidasRobosVX saidas_;
  std::string seqSinais_;
  bool fechando_ = false;

  QLabel *lblON = nullptr, *lblFinGlobal = nullptr, *lblControlRobos = nullptr, *VXcon = nullptr;
  QLabel *lblGMax = nullptr, *lblEmpate = nullptr, *lblLMax = nullptr;
  QPushButton *cmdON = nullptr, *cmdNRobo = nullptr, *cmdNStop = nullptr, *cmdTimerEnt = nullptr;
  QPushButton *cmdGMax = nullptr;
  QFrame* fraTimerEnt = nullptr;
  QComboBox* cboTimerEnt = nullptr;
  QLineEdit* txtAjusteTimerEnt = nullptr;
  QPushButton* cmdTimerEntOK = nullptr;
  QCheckBox *chkAbrir = nullptr, *chkEscudo = nullptr, *chkEscudoM = nullptr;
  QLabel *lblAtivaEscudo = nullptr, *lblComEscudo = nullptr;
  QLineEdit* txtEscudo = nullptr;
  QComboBox* cboEscudo = nullptr;
  QLabel *lblMaxRS = nullptr, *lblMinRS = nullptr;
  EscalaDinheiroVX* escalaDinheiro = nullptr;
  BarraPosicaoVX* picPos = nullptr;
  QLabel *lblPos = nullptr, *lblEscudo = nullptr;
  ImagemEscudoVX* imgEscudo = nullptr;
  std::array<QLabel*, 6> lReplay{}, rplFinanc{};
  QCheckBox* chkReplay = nullptr;
  QLabel *lblInt = nullptr, *lblVX = nullptr;
  std::array<QPushButton*, 3> cmdAjuda{};
  std::array<QRadioButton*, 3> optStats{};
  QFrame* fraSF = nullptr;
  std::array<QPushButton*, 2> cmdVX{};
  std::string tagTimerEnt_ = "0";
  ContratoQt win_, ind_;
  std::array<VarianteQt, kVariantesVX + 1> vx_{};
  std::array<LinhaRoboQt, kRobosVX> robos_{};
  std::array<GrupoQt, kGruposVX> grupos_{};
  // The robot panel "Config Robô"; its Tag the row it edits.
  QFrame* fraConfig1 = nullptr;
  QLabel* lblConfig1 = nullptr;
  QComboBox *cboEstudo = nullptr, *cboContrato = nullptr, *cboSF = nullptr, *cboSGf = nullptr;
  QComboBox *cboTimer = nullptr, *cbo16h = nullptr, *txtPontosSaida = nullptr;
  std::array<QComboBox*, 2> cboSG{}, cboSL{};
  std::array<QRadioButton*, 2> optConfig{};
  QLineEdit *txtNome = nullptr, *txtQtde = nullptr, *txtPontos = nullptr, *txtPontosTimer = nullptr;
  QLineEdit* txtLimiteMax = nullptr;
  QCheckBox *chkZerar = nullptr, *chkIgnoraEnt = nullptr;
  QPushButton *cmdOK1 = nullptr, *cmdApaga1 = nullptr, *cmdCancel1 = nullptr;
  QLabel *lblAjuda1 = nullptr, *picT = nullptr, *lblTimer = nullptr;
  QFrame* fraTimer = nullptr;
  QTimer *Timer1 = nullptr, *Timer2 = nullptr;
  // A field check's message box takes the focus: the check it runs in
  // does not start another.
  bool checando_ = false;
  bool lblONClaro_ = true;  // the blink's phase while the robots are off
  // The stop-group panel: the group's stop loss and stop gain in reais.
  QFrame* fraConfig2 = nullptr;
  QLabel* lblConfig2 = nullptr;
  QLineEdit *txtSL = nullptr, *txtSG = nullptr;
  QPushButton *cmdOK2 = nullptr, *cmdApaga2 = nullptr, *cmdCancel2 = nullptr;
  QTimer *TimerCot = nullptr, *TimerEnt = nullptr;
  QPushButton *cmdSalvar = nullptr, *cmdAbrir = nullptr, *cmdReset = nullptr;
  QFrame* fraDet = nullptr;
  QLabel *lblVenda = nullptr, *lblCompra = nullptr;
  int tagDet_ = -1;  // the row fraDet shows
  QScrollArea* picN1 = nullptr;  // the robot list's view
  QScrollBar* VScroll1 = nullptr;
  int passoLinha_ = 1;  // pixels from one robot row to the next
  bool movendoLista_ = false;  // VScroll1 is moving the list
};

}  // namespace qv
