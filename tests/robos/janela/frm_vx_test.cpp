// The manager window driven as a user drives it: keys on the focused
// buttons and boxes, the questions answered, the tables and files read
// back; and its projection worked by hand from the robots' stops.
#include "robos/janela/frm_vx.h"
#include "janela_vx_teste.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "platform/mensagens.h"
#include "platform/registro.h"
#include "platform/relogio.h"
#include "robos/janela/tabelas_vx.h"
#include "common/abridor_falso.h"
#include "feeds/busca_sinais_gerente.h"
#include "support/espera_eventos.h"
#include "support/janela_modal.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

using teste_vx::JanelaVX;

TEST_F(JanelaVX, AdicionaConfiguraEContaOsRobos) {
  EXPECT_EQ(Rotulo("lblON"), "VX DESLIGADO");
  EXPECT_FALSE(Controle<QLabel>("lAtQt0")->isVisible());
  Aperta("cmdNRobo");
  Aperta("cmdNRobo");
  Aperta("cmdNRobo");
  for (int i = 0; i < 3; ++i) {
    const QString n = QString::number(i);
    EXPECT_TRUE(Controle<QLabel>("lAtQt" + n)->isVisible());
    EXPECT_EQ(Rotulo("lAtQt" + n), std::to_string(i + 1));
    EXPECT_EQ(Rotulo("lStatus" + n), "OFF");
    EXPECT_EQ(Rotulo("lFinanc" + n), "R$ -");
    EXPECT_EQ(Rotulo("lNome" + n), "");
  }
  EXPECT_FALSE(Controle<QLabel>("lAtQt3")->isVisible());
  Configura(0, "VX 1", "WIN", "5", "5", "350", "1000");
  EXPECT_FALSE(Controle<QFrame>("fraConfig1")->isVisible());
  EXPECT_EQ(Rotulo("lNome0"), "VX1N16A5G350");
  EXPECT_EQ(Rotulo("lAtQt0"), "W5");
  EXPECT_EQ(Rotulo("l2N0"), "-");
  Configura(2, "VX X", "IND", "10", "0", "Nenhum", "705");
  EXPECT_EQ(Rotulo("lNome2"), "VXXN16A0G-");
  EXPECT_EQ(Rotulo("lAtQt2"), "I10");
  // The summaries count the two set-up robots; the third has no contract.
  EXPECT_EQ(Rotulo("lblWinQtde"), "5");
  EXPECT_EQ(Rotulo("lblWinRobos"), "1");
  EXPECT_EQ(Rotulo("lblIndQtde"), "10");
  EXPECT_EQ(Rotulo("lblIndRobos"), "1");
  EXPECT_EQ(Rotulo("lvxQt1"), "5");
  EXPECT_EQ(Rotulo("lvxRobos5"), "1");
  EXPECT_EQ(Rotulo("lvxRobos2"), "0");
  EXPECT_TRUE(caixas_.Mostrados().empty());
}

TEST_F(JanelaVX, GrupoDeStopsGuardaSeusLimitesEOsRobosOEscolhem) {
  Aperta("cmdNStop");
  Aperta("cmdNRobo");
  EXPECT_TRUE(Controle<QLabel>("l2Nome0")->isVisible());
  // The limits in reais, each rounded to whole reais with an exact half
  // to the even one: 1500,5 to 1500 and -300,5 to -300; 1501,5 to 1502.
  struct Caso {
    const char *perda, *ganho;
    std::vector<RespostaMsg> respostas;
    std::vector<std::string> titulos;
    const char *l2Loss, *l2Gain;
    bool aberto;  // the panel still open for a correction
  };
  const Caso casos[] = {
      {"-300,5", "1500,5", {}, {}, "-300", "1500", false},
      {"-300", "abc", {RespostaMsg::Ok}, {"Erro"}, "-300", "1500", true},
      // A gain of 0 and a loss of 0 are asked about; "Não" keeps the panel.
      {"-300", "0", {RespostaMsg::Nao}, {"Confirmação de Stop GAIN"}, "-300", "1500", true},
      {"0", "1501,5", {RespostaMsg::Sim}, {"Confirmação de Stop LOSS"}, "0", "1502", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.perda) + " " + c.ganho);
    caixas_.Limpa();
    for (RespostaMsg r : c.respostas) caixas_.RespondeMensagem(r);
    if (!Controle<QFrame>("fraConfig2")->isVisible()) Aperta("l2Config0");
    ASSERT_TRUE(Controle<QFrame>("fraConfig2")->isVisible());
    EXPECT_EQ(Rotulo("lblConfig2"), "Config Stop Financeiro - A");
    Digita("txtSL", c.perda);
    Digita("txtSG", c.ganho);
    Aperta("cmdOK2");
    std::vector<std::string> titulos;
    for (const auto& m : caixas_.Mostrados()) titulos.push_back(m.titulo);
    EXPECT_EQ(titulos, c.titulos);
    EXPECT_EQ(Controle<QFrame>("fraConfig2")->isVisible(), c.aberto);
    EXPECT_EQ(Rotulo("l2Loss0"), c.l2Loss);
    EXPECT_EQ(Rotulo("l2Gain0"), c.l2Gain);
  }
  if (Controle<QFrame>("fraConfig2")->isVisible()) Aperta("cmdCancel2");
  // The robot panel offers the group; the robot bound to it is counted.
  Aperta("lConfig0");
  auto* lista = Controle<QComboBox>("cboSF");
  ASSERT_EQ(lista->count(), 2);
  EXPECT_EQ(lista->itemText(1), "A");
  Escolhe("cboEstudo", "VX 1");
  Escolhe("cboContrato", "WIN");
  Escolhe("cboSF", "A");
  Digita("txtQtde", "2");
  Digita("txtPontos", "0");
  DigitaLista("txtPontosSaida", "0");
  Aperta("cmdOK1");
  EXPECT_EQ(Rotulo("l2N0"), "A");
  EXPECT_EQ(Rotulo("l2Nro0"), "1");
  EXPECT_EQ(janela_->Estado().robos[0].rSF, "A");
}

TEST_F(JanelaVX, ProjecaoAposIncluirETimerDeEntrada) {
  EXPECT_EQ(Rotulo("lblGMax"), "GAIN Máx. Proj.: Não Disp.");
  Aperta("cmdNRobo");
  Configura(0, "VX 1", "WIN", "5", "5", "350", "1000");
  // (1000 + 5 + 0) × 5 / 5, −5 × 5 / 5, (350 − 5 − 0) × 5 / 5.
  EXPECT_EQ(Rotulo("lblLMax"), "LOSS Máx. Proj.: R$ 1.005");
  EXPECT_EQ(Rotulo("lblEmpate"), "EMPATE Máx. P.: R$ -5");
  EXPECT_EQ(Rotulo("lblGMax"), "GAIN Máx. Proj.: R$ 345");
  // A stop group puts the projection out of reach.
  Aperta("cmdNStop");
  EXPECT_TRUE(Controle<QLabel>("l2Nome0")->isVisible());
  Aperta("lblGMax_Click");
  EXPECT_EQ(Rotulo("lblLMax"), "LOSS Máx. Proj.: Não Disp.");

  Aperta("cmdTimerEnt");
  ASSERT_TRUE(Controle<QFrame>("fraTimerEnt")->isVisible());
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Aperta("cmdTimerEntOK");
  ASSERT_EQ(caixas_.Mostrados().size(), 1u);
  EXPECT_EQ(caixas_.Mostrados()[0].texto, "Timer de Entrada desabilitado.");
  EXPECT_FALSE(Controle<QFrame>("fraTimerEnt")->isVisible());
  Aperta("cmdTimerEnt");
  Escolhe("cboTimerEnt", "3 Min");
  Digita("txtAjusteTimerEnt", "12");
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Aperta("cmdTimerEntOK");
  EXPECT_TRUE(Controle<QFrame>("fraTimerEnt")->isVisible());
  EXPECT_EQ(Controle<QLineEdit>("txtAjusteTimerEnt")->text(), "");
  Digita("txtAjusteTimerEnt", "15");
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Aperta("cmdTimerEntOK");
  EXPECT_EQ(caixas_.Mostrados().back().texto, "Timer de Entrada configurado com sucesso.");
  EXPECT_FALSE(Controle<QFrame>("fraTimerEnt")->isVisible());
}

TEST_F(JanelaVX, FecharPerguntaEGravaOLog) {
  namespace fs = std::filesystem;
  const std::string dia = pasta_.PastaPrograma() + "/Ordens/Robo/20261215";
  // The open manager holds the signal download on; a refused closing keeps
  // the hold, the closing releases it.
  EXPECT_EQ(sinais_.segurando, 1);
  caixas_.RespondeMensagem(RespostaMsg::Nao);
  janela_->close();
  ASSERT_EQ(caixas_.Mostrados().size(), 1u);
  EXPECT_EQ(caixas_.Mostrados()[0].titulo, "Desligar Varelux?");
  EXPECT_EQ(caixas_.Mostrados()[0].botaoPadrao, 2);  // "Não"
  EXPECT_TRUE(janela_->isVisible());
  EXPECT_EQ(sinais_.segurando, 1);
  EXPECT_FALSE(fs::exists(dia));
  caixas_.RespondeMensagem(RespostaMsg::Sim);
  QPointer<frmVX> j(janela_);
  janela_->close();
  janela_ = nullptr;
  ASSERT_TRUE(teste::AguardaEventos([&] { return j.isNull(); }));
  EXPECT_EQ(sinais_.segurando, 0);
  std::vector<std::string> nomes;
  for (const auto& f : fs::directory_iterator(dia)) nomes.push_back(f.path().filename().string());
  ASSERT_EQ(nomes.size(), 1u);
  EXPECT_EQ(nomes[0], "Robô Varelux Fechado 15-12-2026 10.31.07 37867.txt");
  // Written in the system's code page, as every robot log.
  EXPECT_EQ(teste::LeArquivo(dia + "/" + nomes[0]), "Rob\xF4 Varelux Fechado\r\nHora: 15/12/2026 10:31:07");
}

TEST_F(JanelaVX, AbrirJuntoComOGraficoFicaGuardado) {
  auto* chk = janela_->findChild<QCheckBox*>("chkAbrir");
  ASSERT_TRUE(chk);
  EXPECT_TRUE(chk->isChecked());  // nothing stored: ticked
  chk->setFocus();
  teste::TeclaNoFoco(Qt::Key_Space, " ");
  EXPECT_EQ(LeConfig("Quorvex", "AbreVX", "AbreVX"), "N");
  teste::TeclaNoFoco(Qt::Key_Space, " ");
  EXPECT_EQ(LeConfig("Quorvex", "AbreVX", "AbreVX"), "");
}

TEST_F(JanelaVX, EscudoMostraSeusControlesSoQuandoLigado) {
  auto* chk = Controle<QCheckBox>("chkEscudo");
  auto* merc = Controle<QCheckBox>("chkEscudoM");
  auto* cbo = Controle<QComboBox>("cboEscudo");
  ASSERT_TRUE(chk && merc && cbo);
  EXPECT_FALSE(merc->isVisible());
  EXPECT_FALSE(cbo->isVisible());
  EXPECT_EQ(cbo->count(), 18);
  EXPECT_EQ(cbo->currentText().toStdString(), "10%");
  EXPECT_EQ(cbo->itemText(17).toStdString(), "95%");
  chk->setFocus();
  ASSERT_TRUE(teste::AguardaEventos([&] { return QApplication::focusWidget() == chk; }));
  teste::TeclaNoFoco(Qt::Key_Space, " ");
  EXPECT_TRUE(janela_->Estado().chkEscudo);
  EXPECT_TRUE(chk->styleSheet().contains("0,255,0"));
  for (const char* nome : {"lblAtivaEscudo", "txtEscudo", "lblComEscudo", "cboEscudo", "chkEscudoM"})
    EXPECT_TRUE(Controle<QWidget>(nome)->isVisible()) << nome;
  Digita("txtEscudo", "300");
  EXPECT_EQ(janela_->Estado().txtEscudo, "300");
  merc->setFocus();
  ASSERT_TRUE(teste::AguardaEventos([&] { return QApplication::focusWidget() == merc; }));
  teste::TeclaNoFoco(Qt::Key_Space, " ");
  EXPECT_TRUE(merc->styleSheet().contains("0,255,0"));
  teste::TeclaNoFoco(Qt::Key_Space, " ");
  EXPECT_TRUE(merc->styleSheet().contains("128,128,128"));
  chk->setFocus();
  ASSERT_TRUE(teste::AguardaEventos([&] { return QApplication::focusWidget() == chk; }));
  teste::TeclaNoFoco(Qt::Key_Space, " ");
  EXPECT_TRUE(chk->styleSheet().contains("255,0,0"));
  EXPECT_FALSE(merc->isVisible());
  EXPECT_FALSE(Controle<QWidget>("txtEscudo")->isVisible());
}

TEST_F(JanelaVX, RegraDoStatsEscolhidaPelasSetas) {
  auto* nao = Controle<QRadioButton>("optStats0");
  ASSERT_TRUE(nao);
  EXPECT_TRUE(nao->isChecked());
  EXPECT_EQ(janela_->Estado().optStats, 0);
  nao->setFocus();
  ASSERT_TRUE(teste::AguardaEventos([&] { return QApplication::focusWidget() == nao; }));
  // Arrows move the choice along the group, as on any set of options.
  teste::TeclaNoFoco(Qt::Key_Right);
  EXPECT_TRUE(Controle<QRadioButton>("optStats1")->isChecked());
  EXPECT_EQ(janela_->Estado().optStats, 1);
  teste::TeclaNoFoco(Qt::Key_Right);
  EXPECT_EQ(janela_->Estado().optStats, 2);
  EXPECT_FALSE(nao->isChecked());
}

TEST_F(JanelaVX, SecaoDeStopsSobeEDesce) {
  auto* fra = Controle<QFrame>("fraSF");
  auto* lista = Controle<QWidget>("picN1");
  ASSERT_TRUE(fra && lista);
  const int alturaFra = fra->height(), alturaLista = lista->height();
  EXPECT_FALSE(Controle<QPushButton>("cmdVX1")->isVisible());
  Aperta("cmdVX0");
  // Raised by 1680 twips: 112 pixels taken from the robot list.
  ASSERT_TRUE(teste::AguardaEventos([&] { return fra->height() >= alturaFra + 112; }));
  EXPECT_LE(lista->height(), alturaLista - 112);
  EXPECT_FALSE(Controle<QPushButton>("cmdVX0")->isVisible());
  Aperta("cmdVX1");
  ASSERT_TRUE(teste::AguardaEventos([&] { return fra->height() == alturaFra; }));
  EXPECT_EQ(lista->height(), alturaLista);
  EXPECT_TRUE(Controle<QPushButton>("cmdVX0")->isVisible());
  EXPECT_FALSE(Controle<QPushButton>("cmdVX1")->isVisible());
}

TEST_F(JanelaVX, BotoesDeAjudaAbremAsPaginasDoSite) {
  teste::AbridorFalso abridor(pasta_);
  // Each opener is a process of its own: wait for one before the next click,
  // or their lines could land in any order.
  for (size_t n = 1; n <= 3; ++n) {
    Aperta(("cmdAjuda" + std::to_string(n)).c_str());
    ASSERT_TRUE(abridor.EsperaAbertos(n)) << n;
  }
  EXPECT_EQ(abridor.Abertos(), (std::vector<std::string>{"https://www.quorvex.com.br/ajuda/ajuda.asp?id=68",
                                                          "https://www.quorvex.com.br/ajuda/ajuda.asp?id=69",
                                                          "https://www.quorvex.com.br/ajuda/ajuda.asp?id=70"}));
}

// The two links beside the Stats rule, clicked where the labels show.
TEST_F(JanelaVX, RotulosAbremAjudaEPaginaDoSinal) {
  teste::AbridorFalso abridor(pasta_);
  auto* vx = Controle<QLabel>("lblVX");
  ASSERT_TRUE(vx && Controle<QLabel>("lblInt"));
  EXPECT_EQ(vx->text().toStdString(), "www.quorvex.com.br/borvel/?Page=Varelux");
  // One opener process per click: each is waited for, so the lines keep the
  // clicks' order.
  size_t cliques = 0;
  for (const char* nome : {"lblInt", "lblVX"}) {
    QLabel* l = Controle<QLabel>(nome);
    ASSERT_TRUE(l->isVisible()) << nome;
    const QPoint meio = l->rect().center();
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(tipo, QPointF(meio), QPointF(l->mapToGlobal(meio)), Qt::LeftButton,
                    tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(l, &e);
    }
    ASSERT_TRUE(abridor.EsperaAbertos(++cliques)) << nome;
  }
  EXPECT_EQ(abridor.Abertos(), (std::vector<std::string>{"https://www.quorvex.com.br/ajuda/ajuda.asp?id=68",
                                                          "https://www.quorvex.com.br/borvel/?Page=Varelux"}));
}

// The projection of one robot, by hand: a WIN point is a fifth of an IND one.
TEST(ProjecaoVX, UmRoboPorVez) {
  struct Caso {
    const char *papel, *sg, *sgf, *ajusteE;
    int zerar;
    const char *gain, *empate, *loss;
  };
  for (const Caso& c : std::vector<Caso>{
           // 5 × (1000 + 5 + 10) / 5; 5 × −5 / 5; 5 × (350 − 5 − 10) / 5.
           {"WINZ26", "350", "Nenhum", "5", 0, "R$ 335", "R$ -5", "R$ 1.015"},
           {"INDZ26", "350", "Nenhum", "5", 0, "R$ 1.675", "R$ -25", "R$ 5.075"},
           // 350 is not below 165 + 10: the adjusted gain, 5 × (165 − 10).
           {"INDZ26", "350", "165", "10", 0, "R$ 775", "R$ -50", "R$ 5.100"},
           // 170 is below 175: the stop gain, 5 × (170 − 10 − 10).
           {"INDZ26", "170", "165", "10", 1, "R$ 750", "R$ 0", "R$ 5.100"},
       }) {
    EstadoGerenciadorVX e;
    LinhaRoboVX& r = e.robos[4];
    r.emUso = true;
    r.rPapel = c.papel;
    r.rQtde = "5";
    r.rSL = "1000";
    r.rAjusteE = c.ajusteE;
    r.rAjusteS = "10";
    r.rSG = c.sg;
    r.rSGf = c.sgf;
    r.rZerar = c.zerar;
    const ProjecaoVX p = ProjetaVX(e);
    EXPECT_EQ(p.gain, std::string("GAIN Máx. Proj.: ") + c.gain) << c.papel << c.sg << c.sgf;
    EXPECT_EQ(p.empate, std::string("EMPATE Máx. P.: ") + c.empate) << c.papel << c.sg << c.sgf;
    EXPECT_EQ(p.loss, std::string("LOSS Máx. Proj.: ") + c.loss) << c.papel << c.sg << c.sgf;
    // A second robot with neither stop gain makes it all unavailable.
    e.robos[9] = r;
    e.robos[9].rSG = e.robos[9].rSGf = "Nenhum";
    EXPECT_EQ(ProjetaVX(e).gain, "GAIN Máx. Proj.: Não Disp.");
  }
}

TEST(TabelasVX, AdicionarPreencheOBuracoENaoPassaDoLimite) {
  EstadoGerenciadorVX e;
  e.robos[0].emUso = e.robos[2].emUso = true;
  e.robos[1].rQtde = "7";  // a value left by a deleted robot stays
  EXPECT_EQ(AdicionaRoboVX(e), 1);
  EXPECT_EQ(e.robos[1].lAtQt, "2");
  EXPECT_EQ(e.robos[1].rQtde, "7");
  for (LinhaRoboVX& r : e.robos) r.emUso = true;
  EXPECT_EQ(AdicionaRoboVX(e), -1);
  for (int j = 0; j < kGruposVX; ++j) EXPECT_EQ(AdicionaGrupoVX(e), j);
  EXPECT_EQ(AdicionaGrupoVX(e), -1);
  EXPECT_EQ(e.grupos[9].l2Nome, "J");
  EstadoGerenciadorVX ligado;
  ligado.lblON = kVXLigado;
  EXPECT_EQ(AdicionaRoboVX(ligado), -1);
  EXPECT_EQ(AdicionaGrupoVX(ligado), -1);
}

TEST(TabelasVX, RecontaPorContratoSinalEGrupo) {
  EstadoGerenciadorVX e;
  auto robo = [&e](int i, const char* nome, const char* papel, const char* qtde, const char* grupo) {
    LinhaRoboVX& r = e.robos[i];
    r.emUso = true;
    r.lNome = nome;
    r.rPapel = papel;
    r.rQtde = qtde;
    r.l2N = grupo;
  };
  robo(0, "VX2N16A0G-", "INDZ26", "5", "C");
  robo(3, "XYZ", "WINZ26", "2", "C");  // an unexpected name: its contract only
  robo(7, "VX2P12A5G300", "WINZ26", "3", "-");
  e.robos[7].venda.exec = "3";
  e.robos[7].compra.exec = "1";
  e.win.Vend = "5";
  RecontaResumosVX(e);
  EXPECT_EQ(e.ind.Qtde, "5");
  EXPECT_EQ(e.win.Qtde, "5");
  EXPECT_EQ(e.win.Robos, "2");
  EXPECT_EQ(e.variantes[2].lvxQt, "8");
  EXPECT_EQ(e.variantes[2].lvxRobos, "2");
  EXPECT_EQ(e.variantes[2].lvxVend, "2");
  EXPECT_EQ(e.grupos[2].l2Nro, "2");  // counted whether or not group C exists
  EXPECT_EQ(e.win.lQtde, "-5");
}

using teste_vx::RoteadorPresenteVX;

TEST_F(JanelaVX, RotulosDeComandoTiramOsRobosDaPosicao) {
  // The test moves the engine tick by tick: the window's own 350 ms timer
  // would slip an extra pass in between (a sell the router has not yet
  // acknowledged then fails).
  for (QTimer* t : janela_->findChildren<QTimer*>())
    if (t->interval() == 350) t->stop();
  RoteadorPresenteVX roteador;
  ASSERT_TRUE(roteador.Presente());
  for (int i = 0; i < 3; ++i) Aperta("cmdNRobo");
  Configura(0, "VX 2", "WIN", "2", "0", "Nenhum", "705");
  Configura(1, "VX 2", "WIN", "1", "0", "Nenhum", "705");
  Configura(2, "VX 2", "IND", "5", "0", "Nenhum", "705");
  // The stream with VX2's sell at 125400, the two contracts' live quotes.
  GravaConfig("Quorvex", "SinalVX", "Msg", "Z26#T2@V@125400@20261215103000");
  GravaConfig("Quorvex", "SinalVX", "Seq", "1");
  for (const char* c : {"WINZ26", "INDZ26"})
    GravaConfig("Quorvex", "Feeder", c, std::string(c) + "-12540000-0-0-15/12/2026 10:31:07");
  janela_->TimerCot_Timer();
  caixas_.RespondeMensagem(RespostaMsg::Sim);  // the router turned red
  Aperta("cmdON");
  ASSERT_EQ(Rotulo("lblON"), "VX LIGADO");
  janela_->TimerCot_Timer();
  // The router took the three sells and filled them.
  const char* nomes[] = {"VX2N16A0G-", "VX2N16A0G-", "VX2N16A0G-"};
  const char* qtdes[] = {"2", "1", "5"};
  for (int i = 0; i < 3; ++i) {
    const std::string s = std::to_string(i), num = std::to_string(1001 + i);
    ASSERT_EQ(janela_->Estado().robos[i].lStatus, "Wait.V") << i;
    GravaConfig("EnvioOrdemRbt", s + "V#" + nomes[i], s + "@15/12/2026", "OK");
    GravaConfig("RoboGrafico", s + "V#" + nomes[i] + "-" + s + "@15/12/2026", "OK", num);
    GravaConfig("GetExecStatus", num, "Status", "4");
    GravaConfig("GetExec", num, "4", "12540000");
    GravaConfig("GetExecQt", num, "4", qtdes[i]);
  }
  janela_->TimerCot_Timer();
  ASSERT_EQ(Controle<QPushButton>("lCyborg0")->text().toStdString(), "SAIR");
  for (const char* r : {"lblWinCyborg", "lblIndCyborg", "lvxCyborg2"}) EXPECT_EQ(Rotulo(r), "SAIR") << r;
  // The robot's own button, pressed with the keyboard.
  Aperta("lCyborg0");
  EXPECT_EQ(janela_->Estado().robos[0].lStatus, "Envio.C");
  EXPECT_EQ(janela_->Estado().robos[0].PrecoSaida, "125.400");
  EXPECT_EQ(Controle<QPushButton>("lCyborg0")->text().toStdString(), "...");
  EXPECT_EQ(Rotulo("lStatus0"), "Envio.C");
  // The IND contract's label, clicked: its robot leaves, the WIN one stays.
  ASSERT_EQ(Rotulo("lblIndCyborg"), "SAIR");
  auto clica = [&](const char* nome) {
    QLabel* l = Controle<QLabel>(nome);
    const QPoint meio = l->rect().center();
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(tipo, QPointF(meio), QPointF(l->mapToGlobal(meio)), Qt::LeftButton,
                    tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(l, &e);
    }
  };
  clica("lblIndCyborg");
  EXPECT_EQ(janela_->Estado().robos[2].lStatus, "Envio.C");
  EXPECT_EQ(janela_->Estado().robos[1].lStatus, "Ativo");
  // VX 2's label: the last of its robots in position leaves too.
  ASSERT_EQ(Rotulo("lvxCyborg2"), "SAIR");
  clica("lvxCyborg2");
  EXPECT_EQ(janela_->Estado().robos[1].lStatus, "Envio.C");
  EXPECT_EQ(Rotulo("lStatus1"), "Envio.C");
  namespace fs = std::filesystem;
  std::vector<std::string> logs;
  for (const auto& f : fs::directory_iterator(pasta_.PastaPrograma() + "/Ordens/Robo/20261215"))
    if (f.path().filename().string().starts_with("Executado") || f.path().filename().string().starts_with("Saída"))
      logs.push_back(f.path().filename().string());
  std::sort(logs.begin(), logs.end());
  ASSERT_EQ(logs.size(), 3u);
  EXPECT_TRUE(logs[0].starts_with("Executado botão SAIR no Robô 0 - VX2N16A0G- - Varelux . 15-12-2026 10.31.07"));
  EXPECT_TRUE(logs[1].starts_with("Saída de IND - Varelux . 15-12-2026 10.31.07"));
  EXPECT_TRUE(logs[2].starts_with("Saída de VX 2 - Varelux . 15-12-2026 10.31.07"));
}

}  // namespace
}  // namespace qv
