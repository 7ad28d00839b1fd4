// The simulator window's automatic test of stops: the parameter buttons and
// the test frame ("Testar") of the single test, "AutoTeste Gain/Loss/Aj"
// with its cost prompt and Timer2, the blink of Timer3 and the picture
// shown while a test holds the window. The sweeps themselves are the
// core's (nucleo/autoteste_mlp.h); the window reads its boxes in, asks its
// questions and shows what the test left.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QTreeWidget>

#include "platform/dialogos.h"
#include "platform/numeros.h"
#include "simulator/frm_mlp.h"
#include "simulator/nucleo/autoteste_mlp.h"
#include "simulator/nucleo/textos_mlp.h"
#include "simulator/tarimba_mlp.h"

namespace qv {

namespace {

// The channel with the window's question about the coarse-to-fine test.
class AmbienteJanelaMLP : public CanalTarimbaMLP {
 public:
  // Both references must stay valid for the whole test; the callers create this object on the
  // stack just before one and drop it afterwards.
  AmbienteJanelaMLP(int NumJanela, const Relogio& relogio, Dialogos& dialogos, QWidget& janela)
      : CanalTarimbaMLP(NumJanela, relogio), dialogos_(dialogos), janela_(janela) {}
  // Changes the caller's step in place. With a step of 4 and a minimum of 1, answering no brings
  // it down to 1, and yes leaves the coarse 4. A step already at the minimum leaves nothing to
  // choose, so the user only confirms the start.
  void PerguntaOtimizado(double& passo, double passoMinimo) override {
    if (passo > passoMinimo) {
      if (dialogos_.Mensagem("Deseja usar o teste Otimizado (mais rápido)?", "Pergunta", BotoesMsg::SimNao,
                             IconeMsg::Pergunta) == RespostaMsg::Nao)
        passo = passoMinimo;
    } else {
      dialogos_.Mensagem("Clique em OK para iniciar o teste.", "Informação", BotoesMsg::Ok, IconeMsg::Informacao);
    }
    // The test holds the thread from here on: the window is drawn once
    // more without the box, with the test's picture.
    janela_.repaint();
  }

 private:
  Dialogos& dialogos_;
  QWidget& janela_;
};

// The picture shown while a test holds the window: an hourglass and the
// words that say why nothing answers.
QPixmap FiguraTeste() {
  // The size has to agree with the one MontaAutoTeste gives imgTG_. The hourglass, two bars and
  // two crossed lines, ends at x 50, and the text starts to its right at 64.
  QPixmap p(260, 90);
  p.fill(QColor(64, 64, 64));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(192, 255, 255), 3));
  g.drawLine(20, 15, 50, 15);
  g.drawLine(20, 75, 50, 75);
  g.drawLine(22, 15, 48, 75);
  g.drawLine(48, 15, 22, 75);
  g.setPen(Qt::white);
  QFont f = g.font();
  f.setBold(true);
  f.setPointSize(12);
  g.setFont(f);
  g.drawText(QRect(64, 10, 190, 70), Qt::AlignVCenter | Qt::TextWordWrap, QStringLiteral("AutoTeste em andamento..."));
  return p;
}

// The array position is what identifies the criterion, so the order of the optCompara buttons must
// match what ComparaDasOpcoesMLP expects.
ComparaMLP Comparacao(const std::array<QRadioButton*, 6>& opcoes) {
  std::array<bool, 6> s{};
  for (size_t k = 0; k < 6; ++k) s[k] = opcoes[k]->isChecked();
  return ComparaDasOpcoesMLP(s);
}

std::string TextoCaixa(const QLineEdit* c) { return c->text().toStdString(); }

}  // namespace

void FrmMLP::MontaAutoTeste(QWidget* f) {
  const struct {
    const char* nome;
    const char* legenda;
    int esquerda;
  } botoes[] = {{"cmdGain", "GAIN", 80},          {"cmdLoss", "LOSS", 240},         {"cmdAjuste", "Ajuste Neg.", 400},
                {"cmdGainF", "GAIN  Aj.", 560},   {"cmdLossF", "LOSS  Aj.", 720}};
  // Parameters are numbered from 1, so slot 0 of cmdParametro_ stays null and must not be used.
  // Each button ends at the right edge of the box it tests: GAIN spans 80 to 156 and its box 104
  // to 156.
  for (int p = 1; p <= 5; ++p) {
    auto* b = new QPushButton(QString::fromUtf8(botoes[p - 1].legenda), f);
    b->setObjectName(QString::fromLatin1(botoes[p - 1].nome));
    b->setGeometry(botoes[p - 1].esquerda, 36, 76, 24);
    connect(b, &QPushButton::clicked, this, [this, p] { cmdParametro_Click(p); });
    cmdParametro_[static_cast<size_t>(p)] = b;
  }
  cmdBusca_ = new QPushButton(QStringLiteral("AutoTeste Gain/Loss/Aj"), f);
  cmdBusca_->setObjectName(QStringLiteral("cmdBusca"));
  cmdBusca_->setGeometry(808, 36, 232, 24);
  connect(cmdBusca_, &QPushButton::clicked, this, [this] { cmdBusca_Click(); });

  const char* comparacoes[] = {"Compara R2+SQN", "Compara R2", "Compara SQN",
                               "Compara >%Lucro", "Compara <DrawD.", "Compara <MêsNeg"};
  const char* dicas[] = {"", "", "", "Compara o maior percentual de lucro", "Compara menor desvio padrão anual",
                         "Compara menor sequência de meses negativos"};
  // A group of their own: beside the outcome options on the same frame,
  // they choose apart from them.
  auto* grupo = new QButtonGroup(this);
  for (int k = 0; k < 6; ++k) {
    auto* o = new QRadioButton(QString::fromUtf8(comparacoes[k]), f);
    o->setObjectName(QStringLiteral("optCompara%1").arg(k));
    // Fills two columns of three, downwards: option 4 lands in the second column, second row, at x
    // 208 and y 218.
    o->setGeometry(4 + 204 * (k / 3), 196 + 22 * (k % 3), 200, 22);
    if (*dicas[k]) o->setToolTip(QString::fromUtf8(dicas[k]));
    grupo->addButton(o, k);
    optCompara_[static_cast<size_t>(k)] = o;
  }
  optCompara_[0]->setChecked(true);

  fraAjustes_ = new QGroupBox(QStringLiteral("Testar"), f);
  fraAjustes_->setObjectName(QStringLiteral("fraAjustes"));
  fraAjustes_->setAutoFillBackground(true);
  fraAjustes_->resize(168, 124);
  const auto caixa = [&](const char* nome, const char* legenda, int topo) {
    auto* l = new QLabel(QString::fromUtf8(legenda), fraAjustes_);
    l->setGeometry(8, topo, 60, 22);
    auto* c = new QLineEdit(fraAjustes_);
    c->setObjectName(QString::fromLatin1(nome));
    c->setGeometry(72, topo, 88, 22);
    c->setAlignment(Qt::AlignRight);
    return c;
  };
  txtDe_ = caixa("txtDe", "De:", 20);
  txtAte_ = caixa("txtAte", "Até:", 46);
  txtPasso_ = caixa("txtPasso", "Passo:", 72);
  cmdINI_ = new QPushButton(QStringLiteral("INICIAR"), fraAjustes_);
  cmdINI_->setObjectName(QStringLiteral("cmdINI"));
  cmdINI_->setGeometry(72, 98, 88, 22);
  connect(cmdINI_, &QPushButton::clicked, this, [this] { cmdINI_Click(); });
  fraAjustes_->hide();

  // A child of the window and not of fraMLP_: the tests hide that frame, and the picture would
  // vanish with it.
  imgTG_ = new QLabel(this);
  imgTG_->setObjectName(QStringLiteral("imgTG"));
  imgTG_->setPixmap(FiguraTeste());
  imgTG_->resize(260, 90);
  imgTG_->hide();

  // Only cmdBusca_Click starts this timer. The wait lets control go back to the event loop, so the
  // picture can be drawn before the full test takes the thread.
  Timer2_ = new QTimer(this);
  Timer2_->setInterval(100);
  connect(Timer2_, &QTimer::timeout, this, [this] { Timer2_Timer(); });
  Timer3_ = new QTimer(this);
  Timer3_->setInterval(1000);
  connect(Timer3_, &QTimer::timeout, this, [this] { Timer3_Timer(); });
  Timer3_->start();
}

// Opens the test frame for one parameter, numbered 1 to 5. A disabled gain or loss box means the
// strategy fixes that stop, so the user is told its value and no test is offered.
void FrmMLP::cmdParametro_Click(int p) {
  ParametroTeste_ = p;
  if (p == kTestaGain && !txtGain_->isEnabled()) {
    dialogos_.Mensagem("O Stop Gain está travado via estratégia em " + TextoCaixa(txtGain_) + ".", "Advertência",
                       BotoesMsg::Ok, IconeMsg::Exclamacao);
    return;
  }
  if (p == kTestaLoss && !txtLoss_->isEnabled()) {
    dialogos_.Mensagem("O Stop Loss está travado via estratégia em " + TextoCaixa(txtLoss_) + ".", "Advertência",
                       BotoesMsg::Ok, IconeMsg::Exclamacao);
    return;
  }
  // Any button closes an open frame.
  if (fraAjustes_->isVisible()) {
    // With the frame open, pressing another parameter's button only closes it; a second press
    // opens it for the new parameter.
    fraAjustes_->hide();
    ParametroTeste_ = 0;
    return;
  }
  QPushButton* b = cmdParametro_[static_cast<size_t>(p)];
  fraAjustes_->move(b->x(), b->y() + b->height());
  // Must come before PreencheFaixaTeste, which picks the range by this title.
  fraAjustes_->setTitle(b->text());
  // Carries the parameter over to cmdINI_Click, which reads it back when the user starts the test.
  cmdINI_->setProperty("Tag", QString::number(p));
  PreencheFaixaTeste();
  fraAjustes_->show();
  fraAjustes_->raise();
  txtDe_->setFocus();
}

// The range depends on the asset's decimals and on the frame's title, passed with the adjustment
// button's caption. Changing a button's caption therefore changes what FaixaDoQuadroMLP receives.
void FrmMLP::PreencheFaixaTeste() {
  txtDe_->setText(QStringLiteral("0"));
  const FaixaTesteMLP f = FaixaDoQuadroMLP(estado_.DecimaisAtivo, fraAjustes_->title().toStdString(),
                                           cmdParametro_[kTestaAjuste]->text().toStdString());
  txtDe_->setText(QString::fromStdString(TextoNumero(f.inicio)));
  txtPasso_->setText(QString::fromStdString(TextoNumero(f.passo)));
  txtAte_->setText(QString::fromStdString(TextoNumero(f.fim)));
}

void FrmMLP::cmdINI_Click() {
  ParametroTeste_ = cmdINI_->property("Tag").toString().toInt();
  const QuadroTesteMLP q = ValidaQuadroMLP(TextoCaixa(txtDe_), TextoCaixa(txtAte_), TextoCaixa(txtPasso_), estado_.DecimaisAtivo);
  // The boxes take the validated texts even when there is an error. The frame then stays open, so
  // the user can correct the values and start again.
  txtDe_->setText(QString::fromStdString(q.De));
  txtAte_->setText(QString::fromStdString(q.Ate));
  txtPasso_->setText(QString::fromStdString(q.Passo));
  if (!q.erro.empty()) {
    dialogos_.Mensagem(q.erro, "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  fraAjustes_->hide();
  // The step goes first, then start and end, unlike the order of the boxes on the frame.
  TestaParametroMLP(LeNumero(q.Passo).value_or(0), LeNumero(q.De).value_or(0), LeNumero(q.Ate).value_or(0));
}

// The window as a test leaves it: the boxes and tables of its last run,
// the test table filled (shown by a finished single test).
void FrmMLP::MostraTesteMLP(const AutoTesteMLP& t) {
  // Undoes the hiding done before a test, so it must run however the test ended. It only stores
  // the run; both callers follow it with Mostra, which puts the figures on screen.
  imgTG_->hide();
  fraMLP_->show();
  rodada_ = t.rodada;
  MostraTabela(lvwMLP_[kTabAjuste], t.tabela);
}

void FrmMLP::TestaParametroMLP(double passo, double inicio, double fim) {
  const int parametro = ParametroTeste_;
  ParametroTeste_ = 0;
  // "Lucros && Perdas" counts every trade; the test runs it first when
  // another outcome was chosen.
  OpcoesMLP o = LeOpcoes();
  // The options were read before this, so they still hold the outcome the user had chosen.
  // Checking the button by code starts no run here.
  optLP_[0]->setChecked(true);
  AmbienteJanelaMLP amb(NumJanela_, *relogio_, dialogos_, *this);
  AutoTesteMLP t(estado_, o, amb);
  t.compara = Comparacao(optCompara_);
  // The best value so far is handed to the new test, and it is taken back only if the sweep
  // finishes.
  t.MelhorSQNTeste = MelhorSQNTeste_;
  // The window holds the thread until the test ends: the picture says so.
  fraMLP_->hide();
  imgTG_->move(width() / 2 - imgTG_->width() / 2, height() / 2 - imgTG_->height() / 2);
  imgTG_->show();
  imgTG_->raise();
  // Paints at once instead of waiting for the event loop, which gets no turn while Testa runs.
  repaint();
  const AutoTesteMLP::Varredura v = t.Testa(parametro, {passo, inicio, fim});
  // Comes before the exits for error and abort, since the frame is hidden at this point and would
  // otherwise stay so.
  MostraTesteMLP(t);
  Mostra(rodada_, o);
  if (v.erro) {
    dialogos_.Mensagem("Erro, tente novamente.", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  if (v.abortada) return;
  MelhorSQNTeste_ = t.MelhorSQNTeste;
  // Only a finished sweep gets here. The table is raised because it shares its area with other
  // tables.
  lvwMLP_[kTabAjuste]->show();
  lvwMLP_[kTabAjuste]->raise();
  std::string m = MelhorTesteMLP(parametro) + v.melhor + "\r\n" + TextoNumero(v.melhorSQN) + "  " +
                  TextoNumero(v.trades);
  // The quotient is left out when there are no trades, which avoids a division by zero; 12 over 5
  // trades would add 2.4.
  if (v.trades != 0) m += "  " + FormataNumero(v.melhorSQN / v.trades, 1);
  dialogos_.Mensagem(m, "", BotoesMsg::Ok, IconeMsg::Nenhum);
}

// Prepares the full test and leaves its execution to Timer2_Timer. It first returns to the option
// that counts every trade, with an explicit run because setChecked does not trigger one.
void FrmMLP::cmdBusca_Click() {
  if (!optLP_[0]->isChecked()) {
    optLP_[0]->setChecked(true);
    cmdMLP_Click();
  }
  // Text that is not a number becomes 0, so the loop below treats it like a missing cost.
  if (!LeNumero(TextoCaixa(txtCorret_))) txtCorret_->setText(QStringLiteral("0"));
  // Asks until there is a cost other than zero or the user declines to give one. A cancelled
  // prompt or an entry such as "abc" writes 0 and leads to the question again, while "5" ends the
  // loop.
  while (LeNumero(TextoCaixa(txtCorret_)).value_or(0) == 0) {
    const RespostaMsg r = dialogos_.Mensagem(
        "Nenhum custo de corretagem e slippage foi fornecido, isso pode favorecer stops curtos (e irreais).\r\n\r\n"
        "Deseja fornecer este dado agora?",
        "Pergunta", BotoesMsg::SimNao, IconeMsg::Pergunta, 2);
    if (r != RespostaMsg::Sim) break;
    const std::optional<std::string> c = dialogos_.Entrada(
        "Digite um valor para a corretagem + slippage (informe a soma dos custos de compra+venda)",
        "Custos Operacionais", "0");
    txtCorret_->setText(QString::fromStdString(c && LeNumero(*c) ? *c : "0"));
  }
  imgTG_->move(width() / 2 - imgTG_->width() / 2, height() / 2 - imgTG_->height() / 2);
  fraMLP_->hide();
  imgTG_->show();
  imgTG_->raise();
  Timer2_->start();
}

void FrmMLP::Timer2_Timer() {
  // Makes the timer fire once per start. Left running, it could fire again while a message box of
  // the test is open and start a second test inside the first.
  Timer2_->stop();
  // A hidden frame is the sign that cmdBusca_Click has done its preparation. If it is visible,
  // that step runs first and starts the timer again.
  if (fraMLP_->isVisible()) {
    cmdBusca_Click();
    return;
  }
  // Read only now, after the cost prompt, so the test works with the cost just entered.
  OpcoesMLP o = LeOpcoes();
  AmbienteJanelaMLP amb(NumJanela_, *relogio_, dialogos_, *this);
  AutoTesteMLP t(estado_, o, amb);
  t.compara = Comparacao(optCompara_);
  t.MelhorSQNTeste = MelhorSQNTeste_;
  repaint();
  const AutoTesteMLP::Completo c = t.ExecutaCompleto();
  // Stored before the cancel check, so a cancelled full test also passes its best value on to the
  // next one, unlike an aborted single test.
  MelhorSQNTeste_ = t.MelhorSQNTeste;
  MostraTesteMLP(t);
  Mostra(rodada_, o);
  if (c.cancelado) {
    dialogos_.Mensagem("Processo cancelado.", "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    return;
  }
  // The four stops come from the same options object that was handed to the test, and the average
  // is shown with the sweep's own best value.
  dialogos_.Mensagem("A melhor config encontrada para os filtros atuais é:\r\n\r\nGain = " + o.txtGain +
                         "\r\nGain Aj. = " + o.txtGainF + "\r\nLoss = " + o.txtLoss + "\r\nAjuste = " + o.txtAjuste +
                         "\r\n\r\nSQN médio anual de " + FormataNumero(c.melhorSQN, 3),
                     "Resultado", BotoesMsg::Ok, IconeMsg::Informacao);
}

// Blinks the full test's button once a second while the frame is visible. The Tag property holds
// the phase: empty paints the pale colour and stores "A", and the next tick paints white and
// empties it again.
void FrmMLP::Timer3_Timer() {
  if (!fraMLP_->isVisible()) return;
  const bool claro = Timer3_->property("Tag").toString().isEmpty();
  cmdBusca_->setStyleSheet(claro ? QStringLiteral("background-color: rgb(192,255,255);")
                                 : QStringLiteral("background-color: white;"));
  Timer3_->setProperty("Tag", claro ? QStringLiteral("A") : QString());
}

}  // namespace qv
