// The robot and stop-group panels driven from the keyboard: the field
// checks when the focus leaves a field, "Incluir" building the robot's
// code name and refusing what does not fit, "Apagar", "Cancelar", the
// "Abrir" openers, the hover help and the state label's blink.
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "janela_vx_teste.h"

namespace qv {
namespace {

using teste_vx::JanelaVX;

class PaineisVX : public JanelaVX {
 protected:
  // Row 0 added and its panel opened.
  void AbrePainel() {
    Aperta("cmdNRobo");
    Aperta("lConfig0");
    ASSERT_TRUE(Controle<QFrame>("fraConfig1")->isVisible());
  }
  void Pressiona(QWidget* w, QEvent::Type tipo) {
    const QPoint meio = w->rect().center();
    QMouseEvent e(tipo, QPointF(meio), QPointF(w->mapToGlobal(meio)), Qt::LeftButton,
                  tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
};

// Each field's check when a Tab takes the focus away (AjusteMax 50).
TEST_F(PaineisVX, ChecagemAoSairDoCampo) {
  AbrePainel();
  struct Caso {
    const char* campo;
    const char* digitado;
    const char* fica;
    const char* mensagem;  // "" when none
  };
  const char* entrada = "Valor para o Ajuste de Entrada inválido, digite um valor numérico limitado a, no máximo, +50.";
  const char* timer = "Valor para o Ajuste de Saída do Timer inválido, digite um valor numérico maior ou igual a +5.";
  const Caso casos[] = {
      {"txtPontos", "55", "50", "Valor máximo para o Ajuste de Entrada igual a +50 pontos. Valor modificado para +50."},
      {"txtPontos", "50", "50", ""},
      {"txtPontos", "12", "", entrada},
      {"txtPontos", "", "", entrada},
      {"txtPontos", "abc", "", entrada},
      {"txtPontosSaida", "105", "100",
       "Valor máximo para o Ajuste de Saída igual a +100 pontos. Valor modificado para +100."},
      {"txtPontosSaida", "100", "100", ""},
      {"txtPontosSaida", "Pré-Envio", "", "Selecione um Stop Gain válido para utilizar o Pré-Envio para Stop Gain."},
      {"txtPontosTimer", "3", "5", "Valor mínimo para o Ajuste de Saída do Timer igual a +5 pontos. Valor modificado para +5."},
      {"txtPontosTimer", "5", "5", ""},
      {"txtPontosTimer", "7", "", timer},
      {"txtPontosTimer", "x", "", timer},
      {"txtLimiteMax", "abc", "", "Valor para o Limite Máximo do Timer de Saída inválido, digite um valor numérico."},
  };
  Escolhe("cboTimer", "5 min");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " \"" + c.digitado + "\"");
    caixas_.Limpa();
    if (*c.mensagem) caixas_.RespondeMensagem(RespostaMsg::Ok);
    if (std::string(c.campo) == "txtPontosSaida")
      DigitaLista(c.campo, QString::fromUtf8(c.digitado));
    else
      Digita(c.campo, QString::fromUtf8(c.digitado));
    Sai();
    EXPECT_EQ(Texto(c.campo), c.fica);
    EXPECT_EQ(Mensagens(), *c.mensagem ? std::vector<std::string>{c.mensagem} : std::vector<std::string>{});
  }
  // Without a timer its adjustment takes nothing, and is not checked.
  Escolhe("cboTimer", "Nenhum");
  EXPECT_FALSE(Controle<QLineEdit>("txtPontosTimer")->isEnabled());
  EXPECT_EQ(Texto("txtPontosTimer"), "");
  // "Pré-Envio" with a stop gain of the mode stays.
  Escolhe("cboSG0", "350");
  caixas_.Limpa();
  DigitaLista("txtPontosSaida", QString::fromUtf8("Pré-Envio"));
  Sai();
  EXPECT_EQ(Texto("txtPontosSaida"), "Pré-Envio");
  EXPECT_TRUE(Mensagens().empty());
}

// A negative entry adjustment in "Nativo": "Sim" turns to custom stops
// on their first items and keeps it; "Não" empties it.
TEST_F(PaineisVX, AjusteNegativoNoNativoPergunta) {
  AbrePainel();
  EXPECT_TRUE(Controle<QRadioButton>("optConfig0")->isChecked());
  caixas_.RespondeMensagem(RespostaMsg::Nao);
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Digita("txtPontos", "-10");
  Sai();
  ASSERT_EQ(caixas_.Mostrados().size(), 2u);
  EXPECT_EQ(caixas_.Mostrados()[0].titulo, "Opção Inválida");
  EXPECT_EQ(Texto("txtPontos"), "");
  caixas_.Limpa();
  caixas_.RespondeMensagem(RespostaMsg::Sim);
  Digita("txtPontos", "-10");
  Sai();
  EXPECT_EQ(Texto("txtPontos"), "-10");
  EXPECT_TRUE(Controle<QRadioButton>("optConfig1")->isChecked());
  EXPECT_TRUE(Controle<QComboBox>("cboSG1")->isVisible());
  EXPECT_FALSE(Controle<QComboBox>("cboSG0")->isVisible());
  EXPECT_EQ(Texto("cboSG1"), "Nenhum");
  EXPECT_EQ(Texto("cboSL1"), "705");
}

TEST_F(PaineisVX, EscudoEAjusteDoTimerDeEntrada) {
  Marca("chkEscudo");
  const char* invalido = "Valor em R$ do disparo do Stop Escudo inválido.";
  for (auto [digitado, fica, erro] : {std::tuple{"abc", "0", true}, std::tuple{"0", "0", true},
                                      std::tuple{"-100", "0", true}, std::tuple{"2500", "2.500", false}}) {
    caixas_.Limpa();
    if (erro) caixas_.RespondeMensagem(RespostaMsg::Ok);
    Digita("txtEscudo", digitado);
    Sai();
    EXPECT_EQ(Texto("txtEscudo"), fica) << digitado;
    EXPECT_EQ(Mensagens(), erro ? std::vector<std::string>{invalido} : std::vector<std::string>{}) << digitado;
  }
  EXPECT_EQ(janela_->Estado().txtEscudo, "2.500");
  // The entry timer's adjustment is checked only once a waiting time is chosen.
  Aperta("cmdTimerEnt");
  caixas_.Limpa();
  Digita("txtAjusteTimerEnt", "3");
  Sai();
  EXPECT_EQ(Texto("txtAjusteTimerEnt"), "3");
  EXPECT_TRUE(Mensagens().empty());
  Escolhe("cboTimerEnt", "2 Min");
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Digita("txtAjusteTimerEnt", "3");
  Sai();
  EXPECT_EQ(Texto("txtAjusteTimerEnt"), "5");
  EXPECT_EQ(caixas_.Mostrados().back().texto,
            "Valor mínimo para o Ajuste de Entrada do Timer igual a +5 pontos. Valor modificado para +5.");
}

// "Incluir" builds the code name from the choices and colours it.
TEST_F(PaineisVX, IncluirMontaONomeDoRobo) {
  struct Caso {
    const char *estudo, *h16, *entrada;
    bool personalizado;
    const char *sg, *sgf;
    const char* nome;
    const char* cor;  // the name's colours
  };
  const char* verde = "color: rgb(255,255,255); background: rgb(0,128,0);";
  const char* amarelo = "color: rgb(0,0,0); background: rgb(255,255,0);";
  const char* magenta = "color: rgb(255,255,255); background: rgb(192,0,192);";
  const Caso casos[] = {
      {"VX 2", "Sim", "10", false, "350", "Nenhum", "VX2N16A10G350", verde},
      {"VX 2", "Sim", "10", true, "350", "165", "VX2P16A10F165", amarelo},
      {"VX 1", "Sim", "0", false, "Nenhum", "Nenhum", "VX1N16A0G-", verde},
      {"VX Light", "Não", "-5", true, "1100", "", "VXLP12A-5G1100", magenta},
      {"VX X", "Não", "5", true, "Nenhum", "Nenhum", "VXXP12A5G-", magenta},
  };
  Aperta("cmdNRobo");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    caixas_.Limpa();
    Aperta("lConfig0");
    ASSERT_TRUE(Controle<QFrame>("fraConfig1")->isVisible());
    Escolhe("cboEstudo", c.estudo);
    Escolhe("cboContrato", "WIN");
    Digita("txtQtde", "3");
    Marca(c.personalizado ? "optConfig1" : "optConfig0");
    Escolhe("cbo16h", QString::fromUtf8(c.h16));
    Digita("txtPontos", c.entrada);
    DigitaLista("txtPontosSaida", "0");
    if (c.personalizado)
      DigitaLista("cboSG1", c.sg);
    else
      Escolhe("cboSG0", c.sg);
    DigitaLista("cboSGf", c.sgf);
    Aperta("cmdOK1");
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_FALSE(Controle<QFrame>("fraConfig1")->isVisible());
    EXPECT_EQ(Rotulo("lNome0"), c.nome);
    EXPECT_EQ(janela_->Estado().robos[0].rNome, c.nome);
    EXPECT_EQ(Rotulo("lAtQt0"), "W3");
    EXPECT_TRUE(Controle<QLabel>("lNome0")->styleSheet().startsWith(c.cor));
  }
}

// What "Incluir" refuses, each with its message, the panel kept open and
// nothing stored.
TEST_F(PaineisVX, IncluirRecusaOQueNaoCabe) {
  struct Caso {
    const char *estudo, *contrato, *qtde, *sg, *sgf;
    const char *titulo, *qtdeDepois;
  };
  const Caso casos[] = {
      {nullptr, "WIN", "1", "350", "Nenhum", "Sinal Varelux", "1"},
      {"VX 1", "WIN", "1", "Nenhum", "135", "Stop Gain Ajustado", "1"},
      {"VX 1", nullptr, "1", "350", "Nenhum", "Escolher Contrato", "1"},
      {"VX 1", "WIN", "abc", "350", "Nenhum", "Digitar Quantidade", "0"},
      {"VX 1", "WIN", "0", "350", "Nenhum", "Quantidade Inválida", "0"},
      {"VX 1", "WIN", "-2", "350", "Nenhum", "Quantidade Inválida", "0"},
      {"VX 1", "IND", "7", "350", "Nenhum", "Lote/Quantidade Inválidos", "7"},
      {"VX 1", "WIN", "2,5", "350", "Nenhum", "Quantidade Inválida", "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    Aperta("cmdNRobo");
    const int i = static_cast<int>(&c - casos);
    Aperta("lConfig" + QString::number(i));
    ASSERT_TRUE(Controle<QFrame>("fraConfig1")->isVisible());
    if (c.estudo) Escolhe("cboEstudo", c.estudo);
    if (c.contrato) Escolhe("cboContrato", c.contrato);
    Digita("txtQtde", c.qtde);
    Digita("txtPontos", "0");
    DigitaLista("txtPontosSaida", "0");
    Escolhe("cboSG0", c.sg);
    DigitaLista("cboSGf", c.sgf);
    caixas_.Limpa();
    caixas_.RespondeMensagem(RespostaMsg::Ok);
    Aperta("cmdOK1");
    ASSERT_EQ(caixas_.Mostrados().size(), 1u);
    EXPECT_EQ(caixas_.Mostrados()[0].titulo, c.titulo);
    EXPECT_TRUE(Controle<QFrame>("fraConfig1")->isVisible());
    EXPECT_EQ(Texto("txtQtde"), c.qtdeDepois);
    EXPECT_EQ(Rotulo("lNome" + QString::number(i)), "");
    EXPECT_EQ(janela_->Estado().robos[i].rNome, "");
    Aperta("cmdCancel1");
  }
  EXPECT_EQ(caixas_.Mostrados().size(), 1u);
  // The contract message names the contracts with their series.
  EXPECT_EQ(Rotulo("lAtQt0"), "1");
}

TEST_F(PaineisVX, IncluirAplicaOsValoresDoRoboEApagarOEsconde) {
  Aperta("cmdNStop");
  Aperta("cmdNRobo");
  Configura(0, "VX 3", "IND", "10", "5", "700", "850");
  EXPECT_EQ(Rotulo("lAtQt0"), "I10");
  EXPECT_EQ(Rotulo("lblIndQtde"), "10");
  Aperta("lConfig0");
  Escolhe("cboTimer", "15 min");
  Digita("txtPontosTimer", "10");
  Digita("txtLimiteMax", "40");
  Escolhe("cboSF", "A");
  Marca("chkZerar");
  Marca("chkIgnoraEnt");
  DigitaLista("txtPontosSaida", QString::fromUtf8("Pré-Envio"));
  Aperta("cmdOK1");
  const LinhaRoboVX& r = janela_->Estado().robos[0];
  EXPECT_EQ(r.rEstudo, "VX 3");
  EXPECT_EQ(r.rTimer, "15");
  EXPECT_EQ(r.rAjusteT, "10");
  EXPECT_EQ(r.rLimiteTimerS, "40");
  EXPECT_EQ(r.rAjusteS, "Pré-Envio");
  EXPECT_EQ(r.rSG, "700");
  EXPECT_EQ(r.rSL, "850");
  EXPECT_EQ(r.rSF, "A");
  EXPECT_EQ(r.r16h, "Sim");
  EXPECT_EQ(r.rZerar, 1);
  EXPECT_EQ(r.rIgnoraE, 1);
  EXPECT_EQ(Rotulo("l2N0"), "A");
  EXPECT_EQ(Rotulo("l2Nro0"), "1");
  // Opened again, the panel shows what was stored.
  Aperta("lConfig0");
  EXPECT_EQ(Texto("cboEstudo"), "VX 3");
  EXPECT_EQ(Texto("cboContrato"), "IND");
  EXPECT_EQ(Texto("txtQtde"), "10");
  EXPECT_EQ(Texto("cboTimer"), "15 min");
  EXPECT_EQ(Texto("txtPontosTimer"), "10");
  EXPECT_EQ(Texto("cboSG0"), "700");
  EXPECT_EQ(Texto("cboSF"), "A");
  EXPECT_EQ(Texto("txtNome"), "VX3N16A5G700");
  EXPECT_TRUE(Controle<QCheckBox>("chkZerar")->isChecked());
  // "Cancelar" keeps the row as it was.
  Escolhe("cboContrato", "WIN");
  Aperta("cmdCancel1");
  EXPECT_FALSE(Controle<QFrame>("fraConfig1")->isVisible());
  EXPECT_EQ(janela_->Estado().robos[0].rPapel.substr(0, 3), "IND");
  // "Apagar" hides the row and recounts; its values stay for the next
  // robot added there.
  Aperta("lConfig0");
  Aperta("cmdApaga1");
  EXPECT_FALSE(Controle<QFrame>("fraConfig1")->isVisible());
  EXPECT_FALSE(Controle<QLabel>("lAtQt0")->isVisible());
  EXPECT_EQ(Rotulo("lblIndQtde"), "0");
  EXPECT_EQ(Rotulo("l2Nro0"), "0");
  Aperta("cmdNRobo");
  EXPECT_EQ(Rotulo("lAtQt0"), "1");
  EXPECT_EQ(Rotulo("lNome0"), "");
  Aperta("lConfig0");
  EXPECT_EQ(Texto("cboEstudo"), "VX 3");
  EXPECT_EQ(Texto("txtPontosTimer"), "10");
}

// A second "Abrir" closes the panel; while the robots run it opens nothing
// and its label says "Não" while pressed.
TEST_F(PaineisVX, AbrirAlternaENaoAbreComRobosLigados) {
  AbrePainel();
  EXPECT_TRUE(Controle<QLabel>("lblAjuda1")->isHidden());
  Aperta("lConfig0");
  EXPECT_FALSE(Controle<QFrame>("fraConfig1")->isVisible());
  auto* abrir = Controle<QPushButton>("lConfig0");
  Pressiona(abrir, QEvent::MouseButtonPress);
  EXPECT_EQ(abrir->text().toStdString(), "Abrir");
  EXPECT_TRUE(abrir->styleSheet().contains("64,0,0"));
  Pressiona(abrir, QEvent::MouseButtonRelease);
  EXPECT_TRUE(Controle<QFrame>("fraConfig1")->isVisible());
  EXPECT_TRUE(abrir->styleSheet().contains("black"));
}

TEST_F(PaineisVX, GrupoAbreComLimitesArredondados) {
  Aperta("cmdNStop");
  Aperta("l2Config0");
  Digita("txtSL", "-12,5");
  Digita("txtSG", "13,5");
  Aperta("cmdOK2");
  // Stored rounded to whole reais, an exact half to the even one.
  EXPECT_EQ(janela_->Estado().grupos[0].fLoss, "-12");
  EXPECT_EQ(janela_->Estado().grupos[0].fGain, "14");
  Aperta("l2Config0");
  EXPECT_EQ(Texto("txtSL"), "-12");
  EXPECT_EQ(Texto("txtSG"), "14");
  EXPECT_EQ(Rotulo("lblConfig2"), "Config Stop Financeiro - A");
  // The second group's labels in yellow, as odd robot rows.
  Aperta("cmdCancel2");
  Aperta("cmdNStop");
  EXPECT_TRUE(Controle<QLabel>("l2Nome1")->styleSheet().contains("255,255,0"));
  EXPECT_FALSE(Controle<QLabel>("l2Nome0")->styleSheet().contains("255,255,0"));
  Aperta("l2Config0");
  ASSERT_TRUE(Controle<QFrame>("fraConfig2")->isVisible());
  Aperta("cmdApaga2");
  EXPECT_FALSE(Controle<QLabel>("l2Nome0")->isVisible());
  EXPECT_FALSE(Controle<QFrame>("fraConfig2")->isVisible());
}

TEST_F(PaineisVX, AjudaAoPassarOMouseEPiscaDoEstado) {
  AbrePainel();
  auto* ajuda = Controle<QLabel>("lblAjuda1");
  QWidget* pontos = Controle<QWidget>("txtPontos");
  QEvent entra(QEvent::Enter);
  QApplication::sendEvent(pontos, &entra);
  EXPECT_TRUE(ajuda->isVisible());
  EXPECT_TRUE(ajuda->text().startsWith("Ajuste de Entrada\n\nDigite um valor"));
  janela_->Timer1_Timer();
  EXPECT_FALSE(ajuda->isVisible());
  QApplication::sendEvent(Controle<QWidget>("picT"), &entra);
  EXPECT_TRUE(Controle<QFrame>("fraTimer")->isVisible());
  EXPECT_TRUE(Rotulo("lblTimer").starts_with("- O Timer opera em LOOP até a ordem ser executada."));
  janela_->Timer1_Timer();
  EXPECT_FALSE(Controle<QFrame>("fraTimer")->isVisible());
  // Off, the state label alternates its two pinks every tick.
  auto* on = Controle<QLabel>("lblON");
  EXPECT_TRUE(on->styleSheet().contains("255,192,192"));
  janela_->Timer2_Timer();
  EXPECT_TRUE(on->styleSheet().contains("255,128,128"));
  janela_->Timer2_Timer();
  EXPECT_TRUE(on->styleSheet().contains("255,192,192"));
}

// Each frame opens over the tables by the label that opened it, never over
// that label's row: the panels as wide as the window's body, the order
// details right of the row's "Config"; groups F to J above their row.
TEST_F(PaineisVX, QuadrosAbremJuntoDaLinhaSemCobriLa) {
  Aperta("cmdNRobo");
  for (int n = 0; n < 6; ++n) Aperta("cmdNStop");
  const struct {
    const char* abridor;
    const char* quadro;
    const char* fecha;  // what closes it again
    bool largo;
    bool acima;  // must lie above the row, whatever room there is below
  } casos[] = {
      {"lConfig0", "fraConfig1", "cmdCancel1", true, false},
      {"l2Config0", "fraConfig2", "cmdCancel2", true, false},
      {"l2Config5", "fraConfig2", "cmdCancel2", true, true},
      {"lDet0", "fraDet", "lDet0", false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.abridor);
    Aperta(c.abridor);
    auto* quadro = Controle<QFrame>(c.quadro);
    ASSERT_TRUE(quadro && quadro->isVisible());
    const QWidget* abridor = Controle<QWidget>(c.abridor);
    const QWidget* corpo = quadro->parentWidget();
    const QRect linha(abridor->mapTo(corpo, QPoint(0, 0)), abridor->size());
    const QRect q = quadro->geometry();
    EXPECT_TRUE(q.top() > linha.bottom() || q.bottom() < linha.top()) << q.top() << " " << linha.top();
    if (c.acima) {
      EXPECT_LT(q.bottom(), linha.top());
    }
    EXPECT_GE(q.top(), 0);
    EXPECT_LE(q.right(), corpo->width());
    if (c.largo) {
      EXPECT_EQ(q.width(), corpo->width() - 12);
    } else {
      EXPECT_GT(q.left(), linha.right());
      EXPECT_EQ(q.size(), quadro->sizeHint());
    }
    Aperta(c.fecha);
    EXPECT_FALSE(quadro->isVisible());
  }
}

// The robot list's bar: no bar while every shown row fits; then from the
// first shown row that no longer fits to one past the last shown row, each
// step moving the list by one row, and a new height of the window putting
// the list back at the top.
TEST_F(PaineisVX, BarraDaListaAndaUmaLinha) {
  auto* barra = Controle<QScrollBar>("VScroll1");
  auto* area = Controle<QScrollArea>("picN1");
  auto* lista = Controle<QWidget>("fraN1");
  ASSERT_TRUE(barra && area && lista);
  Aperta("cmdNRobo");
  Aperta("cmdNRobo");
  ASSERT_TRUE(teste::AguardaEventos([&] { return Controle<QWidget>("lAtQt1")->isVisible(); }));
  EXPECT_FALSE(barra->isVisible());
  for (int n = 2; n < 40; ++n) Aperta("cmdNRobo");
  ASSERT_TRUE(teste::AguardaEventos([&] { return barra->isVisible(); }));
  auto fundo = [&](int i) {
    const QWidget* l = Controle<QWidget>("lAtQt" + QString::number(i));
    return l->y() + l->height();
  };
  // The minimum: the row before it fits in the view, it does not.
  const auto confereFaixa = [&] {
    const int visao = area->viewport()->height();
    ASSERT_GT(barra->minimum(), 0);
    EXPECT_LE(fundo(barra->minimum() - 1), visao);
    EXPECT_GT(fundo(barra->minimum()), visao);
    EXPECT_EQ(barra->maximum(), 40);  // rows 0 to 39 shown
    EXPECT_EQ(barra->value(), barra->minimum());
    EXPECT_EQ(lista->y(), 0);
  };
  confereFaixa();
  const int passo = Controle<QWidget>("lAtQt1")->y() - Controle<QWidget>("lAtQt0")->y();
  barra->setFocus();
  ASSERT_TRUE(teste::AguardaEventos([&] { return QApplication::focusWidget() == barra; }));
  const struct {
    Qt::Key tecla;
    int linhas;  // rows the list lies above its top afterwards
  } teclas[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Up, 2}, {Qt::Key_Home, 0}};
  for (const auto& t : teclas) {
    teste::TeclaNoFoco(t.tecla);
    EXPECT_EQ(barra->value(), barra->minimum() + t.linhas);
    EXPECT_EQ(lista->y(), -t.linhas * passo) << t.linhas;
  }
  // At the end the last row is in sight.
  teste::TeclaNoFoco(Qt::Key_End);
  EXPECT_EQ(barra->value(), 40);
  EXPECT_LE(lista->y() + fundo(39), area->viewport()->height());
  EXPECT_LT(lista->y(), 0);
  teste::TeclaNoFoco(Qt::Key_Home);
  teste::TeclaNoFoco(Qt::Key_Down);
  teste::TeclaNoFoco(Qt::Key_Down);
  ASSERT_EQ(lista->y(), -2 * passo);
  const int antes = area->viewport()->height();
  janela_->resize(janela_->width(), janela_->height() + 3 * passo);
  ASSERT_TRUE(teste::AguardaEventos([&] { return area->viewport()->height() != antes && lista->y() == 0; }));
  ASSERT_TRUE(teste::AguardaEventos([&] { return fundo(barra->minimum()) > area->viewport()->height(); }));
  confereFaixa();
}

}  // namespace
}  // namespace qv
