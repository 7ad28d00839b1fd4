// The manager window's handlers: the table buttons, the robot panel, the
// switch, the entry timer frame, the options, the timers and the closing.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "chart/janela/comandos_grafico.h"
#include "chart/janela/graficos_do_processo.h"
#include "chart/pintura/definicao_estrategia.h"
#include "common/arquivo_texto.h"
#include "common/enderecos.h"
#include "common/shell.h"
#include "common/sessao.h"
#include "feeds/busca_sinais_gerente.h"
#include "platform/armazem_config.h"
#include "platform/dialogos.h"
#include "platform/registro.h"
#include "platform/relogio.h"
#include "robos/monitor_ligacao_vx.h"
#include "robos/fluxo_sinais_vx.h"
#include "robos/janela/frm_vx.h"
#include "robos/janela/tabelas_vx.h"
#include "robos/motor_robos.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

std::string TextoJan(const QLineEdit* t) { return t->text().trimmed().toStdString(); }

}  // namespace

void frmVX::cmdNRobo_Click() {
  if (AdicionaRoboVX(e_) >= 0) Mostra();
}

void frmVX::cmdNStop_Click() {
  if (AdicionaGrupoVX(e_) < 0) return;
  // An open robot panel's list of groups takes the new letter, and the
  // robot's stored group when it is in the list.
  const int i = TagDoPainelVX(fraConfig1);
  if (fraConfig1->isVisible() && i >= 0 && i < kRobosVX) EscolhasGrupo(e_.robos[i].rSF);
  Mostra();
}

void frmVX::cmdON_Click() {
  fraConfig1->hide();
  RecuperaDiaRobosVX(e_, config_, DataCurtaVX(s_.relogio.Agora()));
  ClicaLigarVX(e_, *contexto_, saidas_);
  Executa();
  if (e_.lblON == kVXLigado) lblGMax_Click();
  Mostra();
}

void frmVX::lblGMax_Click() {
  const ProjecaoVX p = ProjetaVX(e_);
  lblGMax->setText(QString::fromStdString(p.gain));
  lblEmpate->setText(QString::fromStdString(p.empate));
  lblLMax->setText(QString::fromStdString(p.loss));
}

void frmVX::cmdTimerEnt_Click() {
  if (e_.lblON == kVXLigado) return;
  if (fraTimerEnt->isVisible()) {
    fraTimerEnt->hide();
    return;
  }
  if (cboTimerEnt->currentIndex() < 0) cboTimerEnt->setCurrentIndex(0);
  fraTimerEnt->show();
  cboTimerEnt->setFocus();
}

void frmVX::cmdTimerEntOK_Click() {
  if (cboTimerEnt->currentIndex() <= 0) {
    tagTimerEnt_ = "0";
    cmdTimerEnt->setStyleSheet("background: rgb(64,64,64);");
    s_.dialogos.Mensagem("Timer de Entrada desabilitado.", "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    fraTimerEnt->hide();
    return;
  }
  // The forcing adjustment's check; a text it leaves that is no number
  // changes nothing more.
  AplicaChecagem(txtAjusteTimerEnt, ChecaAjusteTimerEntradaVX(TextoJan(txtAjusteTimerEnt)));
  if (!CampoNumericoVX(TextoJan(txtAjusteTimerEnt))) return;
  tagTimerEnt_ = "1";
  cmdTimerEnt->setStyleSheet("background: rgb(0,128,0);");
  s_.dialogos.Mensagem("Timer de Entrada configurado com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
  fraTimerEnt->hide();
}

void frmVX::chkAbrir_Click() { GravaConfig("Quorvex", "AbreVX", "AbreVX", chkAbrir->isChecked() ? "" : "N"); }

void frmVX::chkEscudo_Click() {
  e_.chkEscudo = chkEscudo->isChecked();
  chkEscudo->setStyleSheet(e_.chkEscudo ? "color: rgb(0,255,0);" : "color: rgb(255,0,0);");
  for (QWidget* w : std::initializer_list<QWidget*>{lblAtivaEscudo, txtEscudo, lblComEscudo, cboEscudo, chkEscudoM})
    w->setVisible(e_.chkEscudo);
}

void frmVX::chkEscudoM_Click() {
  chkEscudoM->setStyleSheet(chkEscudoM->isChecked() ? "color: rgb(0,255,0);" : "color: rgb(128,128,128);");
}

void frmVX::cmdVX_Click(int n) {
  // Raised, the section takes 1680 twips (112 pixels) more of the window
  // from the foot of the robot list; lowered, it keeps its own height.
  fraSF->setMinimumHeight(n == 0 ? fraSF->sizeHint().height() + 112 : 0);
  cmdVX[0]->setVisible(n == 1);
  cmdVX[1]->setVisible(n == 0);
  cmdVX[n == 0 ? 1 : 0]->setFocus();
}

void frmVX::cmdAjuda_Click(int n) {
  // The help pages of the service site: the manager, its robot controls and
  // its financial stops.
  ExecutaShell(SitePrincipal() + "/ajuda/ajuda.asp?id=" + std::to_string(67 + n), "Open", "0", 1);
}

void frmVX::lblInt_Click() { ExecutaShell(SitePrincipal() + "/ajuda/ajuda.asp?id=68", "Open", "0", 1); }

void frmVX::lblVX_Click() { ExecutaShell(SitePrincipal() + "/borvel/?Page=Varelux", "Open", "0", 1); }

void frmVX::LeFluxoSinais() {
  // The stream's stand-in (and the communications window) leave each
  // message with its number; a new number is a new message.
  const std::string seq = LeConfig("Quorvex", "SinalVX", "Seq");
  if (seq.empty() || seq == seqSinais_) return;
  seqSinais_ = seq;
  FazVX(LeConfig("Quorvex", "SinalVX", "Msg"), s_.relogio.Agora(), fluxo_);
}

void frmVX::Executa() {
  const Sessao& s = SessaoAtual();
  contexto_->sessao = SessaoVX{s.Log_Codigo, s.TokenSessao, s.Log_Email};
  const std::vector<AvisoVX> avisos = saidas_.avisos;
  ExecutaSaidasVX(saidas_, s_.saidas, contexto_->sessao);
  for (const AvisoVX& a : avisos) s_.dialogos.Mensagem(a.texto, a.titulo, BotoesMsg::Ok, IconeMsg::Exclamacao);
}

void frmVX::TimerCot_Timer() {
  LeFluxoSinais();
  const Sessao& s = SessaoAtual();
  contexto_->sessao = SessaoVX{s.Log_Codigo, s.TokenSessao, s.Log_Email};
  TiqueCotacaoVX(e_, *contexto_, saidas_);
  const bool monitor = saidas_.conectaMonitor;
  if (saidas_.escondeQuadros && fraConfig1) {
    fraConfig1->hide();
    fraConfig2->hide();
  }
  if (saidas_.escondeQuadros && fraDet) fraDet->hide();
  // The exits the tick's stops ran are the command labels' own, with the
  // same pause before a go command.
  ExecutaComando();
  if (monitor) Winsock1->Abre(MonitorConectadoVX(e_, *contexto_));
}

void frmVX::TimerEnt_Timer() {
  TimerEntradaVX(e_, *contexto_, saidas_);
  Executa();
  Mostra();
}

void frmVX::changeEvent(QEvent* ev) {
  QWidget::changeEvent(ev);
  // While the manager is the active window, chart window 1 stays minimised.
  if (ev->type() == QEvent::ActivationChange && isActiveWindow() && contexto_->grafico1)
    contexto_->grafico1->Minimiza();
}

void frmVX::closeEvent(QCloseEvent* ev) {
  const RespostaMsg r = s_.dialogos.Mensagem(
      "Fechando esta tela você DESLIGA todos os controles Varelux.\r\n\r\nTem certeza que desejar FECHAR TUDO agora?",
      "Desligar Varelux?", BotoesMsg::SimNao, IconeMsg::Pergunta, 2);
  if (r != RespostaMsg::Sim) {
    ev->ignore();
    return;
  }
  TimerCot->stop();
  TimerEnt->stop();
  const DataHora agora = s_.relogio.Agora();
  char dia[16];
  std::snprintf(dia, sizeof dia, "%04d%02d%02d", agora.ano, agora.mes, agora.dia);
  const std::string pasta = contexto_->pastaPrograma + "/Ordens/Robo/" + dia;
  std::error_code erro;
  std::filesystem::create_directories(pasta, erro);
  GravaArquivoTexto(TextoLogFechamentoVX(agora), pasta + "/" + NomeLogFechamentoVX(agora));
  DevolveGrafico();
  // Closed, the manager no longer keeps the signal table coming.
  s_.sinais.Solta();
  ev->accept();
}

void frmVX::DevolveGrafico() {
  GraficosDoProcesso* g = s_.registro.Procura<GraficosDoProcesso>();
  ComandosGrafico* j = g ? g->Janela(1) : nullptr;
  // The chart's own order robot and strategy stay off, and so does its
  // link to another window: the user turns them on again.
  if (j) {
    DefinicaoEstrategia d = j->LeEstrategia();
    d.RbtOK = false;
    d.Strat = false;
    j->DefineEstrategia(d);
  }
  if (contexto_->grafico1) contexto_->grafico1->Trava(false);
  if (!j) return;
  j->DesligaLinka();
  j->MaxMin(0, 0);
  if (QWidget* w = j->JanelaQt()) w->show();
}

}  // namespace qv
