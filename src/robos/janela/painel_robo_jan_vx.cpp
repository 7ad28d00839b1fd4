// The manager window's robot panel "Config Robô": its fields, the "Abrir"
// label of a robot row that opens it filled from the row, and its buttons
// "Incluir", "Apagar" and "Cancelar". The panel's Tag holds the row it
// edits.
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/dialogos.h"
#include "platform/relogio.h"
#include "robos/janela/frm_vx.h"
#include "robos/janela/rotulos_jan_vx.h"
#include "robos/janela/tabelas_vx.h"
#include "robos/motor_robos.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

QLabel* RotuloPainel(const char* texto, QWidget* pai) { return new QLabel(QString::fromUtf8(texto), pai); }

// Items go in before the caller can connect a signal, so filling a list runs no handler. With
// NoInsert, a text typed into an editable list is used as it is but does not join the items.
QComboBox* ListaPainel(QWidget* pai, const char* nome, const std::vector<std::string>& itens, bool editavel) {
  auto* c = new QComboBox(pai);
  c->setObjectName(nome);
  c->setEditable(editavel);
  for (const std::string& t : itens) c->addItem(QString::fromStdString(t));
  if (editavel) c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

QLineEdit* CaixaPainel(QWidget* pai, const char* nome, const char* texto = "") {
  auto* t = new QLineEdit(QString::fromUtf8(texto), pai);
  t->setObjectName(nome);
  return t;
}

// A fixed list with nothing chosen reads as empty text; an editable one gives what stands in its
// box, whether or not an item holds it.
std::string TextoPainel(const QComboBox* c) {
  return c->currentIndex() < 0 && !c->isEditable() ? std::string() : c->currentText().trimmed().toStdString();
}

// A list takes the text when it holds it; an editable one takes any text.
void EscolhePainel(QComboBox* c, const std::string& t) {
  const QString q = QString::fromStdString(t);
  if (c->isEditable()) {
    const int k = c->findText(q);
    if (k >= 0) c->setCurrentIndex(k);
    // After the index, because choosing an item rewrites the box. When no item matches, the index
    // keeps its old value and only the text changes, so an editable list must be read by its text,
    // not by its index.
    c->setEditText(q);
    return;
  }
  // A text the list does not hold gives -1, which leaves nothing chosen and reads back as empty
  // text.
  c->setCurrentIndex(c->findText(q));
}

}  // namespace

// The Tag is kept as text. A panel that has none yet, or one that is no number, gives -1, which is
// no row.
int TagDoPainelVX(const QWidget* painel) {
  bool ok = false;
  const int i = painel->property("Tag").toString().toInt(&ok);
  return ok ? i : -1;
}

void frmVX::ColocaJuntoDaLinha(QWidget* quadro, const QWidget* rotulo, bool abaixo, LarguraQuadroVX largura) {
  // Sized to what it shows now (its texts changed while it was hidden).
  if (QLayout* l = quadro->layout()) {
    // Drops the cached size and lays out at once, so the sizeHint read below fits the present
    // texts even while the panel is hidden.
    l->invalidate();
    l->activate();
  }
  QWidget* corpo = quadro->parentWidget();
  // The panel is moved in its parent's coordinates, so the label's corner is translated into them.
  // The label must lie somewhere inside that same parent, as mapTo requires.
  const QPoint canto = rotulo->mapTo(corpo, QPoint(0, 0));
  int x = 6;
  if (largura == LarguraQuadroVX::Corpo) {
    quadro->resize(corpo->width() - 12, quadro->sizeHint().height());
  } else {
    // Right of the label, so the rows' own labels stay in reach to close it.
    quadro->resize(quadro->sizeHint());
    // The inner max keeps the upper bound from falling below 0 when the panel is wider than its
    // parent; std::clamp needs its bounds in order.
    x = std::clamp(canto.x() + rotulo->width() + 4, 0, std::max(0, corpo->width() - quadro->width()));
  }
  // Below the label's row when the window has room there (and `abaixo`
  // asks for it), else above it.
  const int embaixo = canto.y() + rotulo->height() + 2;
  const bool cabe = embaixo + quadro->height() <= corpo->height();
  // With a parent 400 high, a label at y 300 and 20 high, and a panel 100 high, the foot below
  // would be 322 + 100 = 422. That does not fit, so the panel goes to 300 - 100 - 2 = 198. The max
  // keeps its top edge inside the parent when there is too little room above as well.
  quadro->move(x, abaixo && cabe ? embaixo : std::max(0, canto.y() - quadro->height() - 2));
  quadro->raise();
  quadro->show();
}

// The frame and its grid come first, since MontaCamposRobo makes the fields as the frame's
// children. The tables' rows must exist already: their "Abrir" buttons get their press look there.
void frmVX::MontaPainelRobo() {
  // The panel lies over the window's tables, beside the row it edits
  // (ColocaJuntoDaLinha), so opening it moves no other control.
  fraConfig1 = new QFrame(raiz_->parentWidget());
  fraConfig1->setObjectName("fraConfig1");
  fraConfig1->setFrameShape(QFrame::Box);
  fraConfig1->setStyleSheet("QFrame#fraConfig1 { background: rgb(24,24,24); border: 1px solid rgb(160,160,160); }");
  auto* g = new QGridLayout(fraConfig1);
  lblConfig1 = new QLabel(QString::fromUtf8("Config Robô"), fraConfig1);
  lblConfig1->setObjectName("lblConfig1");
  lblConfig1->setStyleSheet("color: rgb(255,255,128); font-weight: bold;");
  g->addWidget(lblConfig1, 0, 0, 1, 10);
  MontaCamposRobo(g);
  fraConfig1->hide();
  MontaAjudaRobo();
  LigaPerdaDeFoco();
  MontaPainelGrupo();
  PressaoComandos();
}

void frmVX::MontaCamposRobo(QGridLayout* g) {
  QWidget* f = fraConfig1;
  cboEstudo = ListaPainel(f, "cboEstudo", EstudosVX(), false);
  // Starts with no study chosen, which cmdOK1_Click refuses to save.
  cboEstudo->setCurrentIndex(-1);
  txtNome = CaixaPainel(f, "txtNome");
  // The name is shown, not typed: it comes from the robot's row and is read back from the state
  // after a successful save.
  txtNome->setReadOnly(true);
  txtNome->setFocusPolicy(Qt::NoFocus);
  txtNome->setStyleSheet("color: rgb(128,128,128); background: rgb(224,224,224);");
  txtQtde = CaixaPainel(f, "txtQtde", "0");
  cboContrato = ListaPainel(f, "cboContrato", ContratosVX(), false);
  cboContrato->setCurrentIndex(-1);
  const char* modos[] = {"Nativo", "Personalizado"};
  for (int n = 0; n < 2; ++n) {
    optConfig[n] = new QRadioButton(modos[n], f);
    optConfig[n]->setObjectName("optConfig" + QString::number(n));
    // The dot shows on a dark circle, as the Stats rule's options.
    QPalette cores = optConfig[n]->palette();
    cores.setColor(QPalette::Base, QColor(64, 64, 64));
    optConfig[n]->setPalette(cores);
    // A change of mode toggles both buttons, one off and one on; only the one going on switches
    // the lists.
    connect(optConfig[n], &QRadioButton::toggled, this, [this, n](bool marcado) {
      if (marcado) optConfig_Click(n);
    });
    // Mode 0 offers fixed lists, mode 1 editable ones. The names cboSG0 to cboSL1 follow the
    // mode's index.
    cboSG[n] = ListaPainel(f, n ? "cboSG1" : "cboSG0", StopsGainVX(), n == 1);
    cboSL[n] = ListaPainel(f, n ? "cboSL1" : "cboSL0", StopsLossVX(), n == 1);
  }
  cboSG[1]->setEditText("1100");
  cboSGf = ListaPainel(f, "cboSGf", StopsGainAjVX(), true);
  // Only a first filling: EscolhasGrupo rebuilds this list each time the panel is filled from a
  // robot.
  cboSF = ListaPainel(f, "cboSF", {"Nenhum"}, false);
  txtPontos = CaixaPainel(f, "txtPontos");
  txtPontosSaida = ListaPainel(f, "txtPontosSaida", {"Pré-Envio"}, true);
  txtPontosSaida->setEditText("");
  cboTimer = ListaPainel(f, "cboTimer", TimersSaidaVX(), false);
  // Connected after the items are in: the first item added changes the index, and the handler
  // would then use txtPontosTimer, which is made on the next line.
  connect(cboTimer, &QComboBox::currentIndexChanged, this, [this] { cboTimer_Click(); });
  txtPontosTimer = CaixaPainel(f, "txtPontosTimer");
  txtLimiteMax = CaixaPainel(f, "txtLimiteMax");
  txtLimiteMax->setToolTip(QString::fromUtf8("Limite Máximo para execução do Timer de Saída"));
  picT = RotuloPainel("(?)", f);
  picT->setObjectName("picT");
  picT->setStyleSheet("color: rgb(128,192,255);");
  cbo16h = ListaPainel(f, "cbo16h", Opcoes16hVX(), false);
  chkZerar = new QCheckBox(QString::fromUtf8("Zerar empate no preço de execução"), f);
  chkZerar->setObjectName("chkZerar");
  chkZerar->setToolTip(QString::fromUtf8("Só tem efetividade quando o VX zerar após o meio-dia"));
  chkIgnoraEnt = new QCheckBox("Ignorar Timer Entrada", f);
  chkIgnoraEnt->setObjectName("chkIgnoraEnt");
  cmdOK1 = new QPushButton("Incluir", f);
  cmdOK1->setObjectName("cmdOK1");
  cmdApaga1 = new QPushButton("Apagar", f);
  cmdApaga1->setObjectName("cmdApaga1");
  cmdCancel1 = new QPushButton("Cancelar", f);
  cmdCancel1->setObjectName("cmdCancel1");

  g->addWidget(RotuloPainel("Estudo", f), 1, 0);
  g->addWidget(cboEstudo, 1, 1);
  g->addWidget(RotuloPainel("Nome", f), 1, 2);
  g->addWidget(txtNome, 1, 3, 1, 3);
  g->addWidget(RotuloPainel("Qtde", f), 1, 6);
  g->addWidget(txtQtde, 1, 7);
  g->addWidget(RotuloPainel("Contrato", f), 1, 8);
  g->addWidget(cboContrato, 1, 9);
  g->addWidget(optConfig[0], 2, 0);
  g->addWidget(optConfig[1], 2, 1);
  g->addWidget(RotuloPainel("Stop Gain", f), 2, 2);
  g->addWidget(RotuloPainel("Stop Loss", f), 2, 4);
  for (int n = 0; n < 2; ++n) {
    // Both modes' lists share the same cells, so just one pair may be visible at a time;
    // optConfig_Click sees to that.
    g->addWidget(cboSG[n], 2, 3);
    g->addWidget(cboSL[n], 2, 5);
  }
  g->addWidget(RotuloPainel("S.Gain Ajust.", f), 2, 6);
  g->addWidget(cboSGf, 2, 7);
  g->addWidget(RotuloPainel("Stop $", f), 2, 8);
  g->addWidget(cboSF, 2, 9);
  g->addWidget(RotuloPainel("Ajustes de Entrada e Saída", f), 3, 0);
  g->addWidget(RotuloPainel("E:", f), 3, 1, Qt::AlignRight);
  g->addWidget(txtPontos, 3, 2);
  g->addWidget(RotuloPainel("S:", f), 3, 3, Qt::AlignRight);
  g->addWidget(txtPontosSaida, 3, 4);
  g->addWidget(RotuloPainel("Timer:", f), 3, 5, Qt::AlignRight);
  g->addWidget(cboTimer, 3, 6);
  auto* timer = new QHBoxLayout;
  timer->addWidget(txtPontosTimer);
  timer->addWidget(picT);
  g->addLayout(timer, 3, 7);
  g->addWidget(RotuloPainel("Limite Max:", f), 3, 8);
  g->addWidget(txtLimiteMax, 3, 9);
  g->addWidget(RotuloPainel("16h42", f), 4, 0);
  g->addWidget(cbo16h, 4, 1);
  g->addWidget(chkZerar, 4, 2, 1, 3);
  g->addWidget(chkIgnoraEnt, 4, 5, 1, 2);
  g->addWidget(cmdOK1, 4, 7);
  g->addWidget(cmdApaga1, 4, 8);
  g->addWidget(cmdCancel1, 4, 9);
  // Run once by hand when all fields exist, so that the visible pair of lists and the timer's
  // adjustment box match the initial choices before any signal has come.
  optConfig_Click(0);
  cboTimer_Click();
  connect(cmdOK1, &QPushButton::clicked, this, [this] { cmdOK1_Click(); });
  connect(cmdApaga1, &QPushButton::clicked, this, [this] { cmdApaga1_Click(); });
  connect(cmdCancel1, &QPushButton::clicked, this, [this] { cmdCancel1_Click(); });
  // The "Abrir" labels' press look; with the robots on the panel does not
  // open, and the pressed label says so.
  for (int i = 0; i < kRobosVX; ++i) {
    // The lambdas take the button and the index by value, because they run long after the loop has
    // ended.
    QPushButton* b = robos_[i].lConfig;
    new AparenciaAperto(
        b,
        [this, b] {
          // Read at the moment of the press, so the label answers to the robots' state then, not
          // to the one at construction.
          const bool ligado = e_.lblON == kVXLigado;
          if (ligado) b->setText(QString::fromUtf8("Não"));
          b->setStyleSheet(ligado ? "background: rgb(255,0,0); color: rgb(0,255,255);"
                                  : "background: rgb(64,0,0); color: rgb(0,255,255);");
        },
        [b, i] {
          b->setText("Abrir");
          // Rows alternate their colours by index: row 0 is white, row 1 yellow. The release must
          // restore the same colour the row had.
          b->setStyleSheet(i % 2 ? "background: black; color: rgb(255,255,0);" : "background: black; color: white;");
        });
  }
  for (int j = 0; j < kGruposVX; ++j) {
    QPushButton* b = grupos_[j].l2Config;
    new AparenciaAperto(
        b, [b] { b->setStyleSheet("background: rgb(64,0,0); color: rgb(0,255,255);"); },
        [b, j] {
          b->setStyleSheet(j % 2 ? "background: black; color: rgb(255,255,0);" : "background: black; color: white;");
        });
  }
}

void frmVX::optConfig_Click(int n) {
  // The chosen mode's pair of stop lists, each on its first item.
  {
    // Blocked because toggled would call this method again from inside itself. The block covers
    // the chosen button alone; the other one's signal still comes, but its handler ignores a
    // button going off.
    const QSignalBlocker b(optConfig[n]);
    optConfig[n]->setChecked(true);
  }
  for (int m = 0; m < 2; ++m) {
    cboSG[m]->setVisible(m == n);
    cboSL[m]->setVisible(m == n);
  }
  cboSG[n]->setCurrentIndex(0);
  cboSL[n]->setCurrentIndex(0);
}

// The first item stands for no timer: its adjustment is emptied, not just greyed, so a leftover
// number is not read by LePainelRobo and saved with the robot.
void frmVX::cboTimer_Click() {
  const bool nenhum = cboTimer->currentIndex() == 0;
  if (nenhum) txtPontosTimer->clear();
  txtPontosTimer->setEnabled(!nenhum);
  txtPontosTimer->setStyleSheet(nenhum ? "background: rgb(192,192,192);" : "background: white; color: black;");
}

PainelRoboVX frmVX::LePainelRobo() const {
  PainelRoboVX p;
  p.cboEstudo = TextoPainel(cboEstudo);
  p.txtNome = txtNome->text().toStdString();
  p.personalizado = optConfig[1]->isChecked();
  // The bool serves as the index, false for 0 and true for 1, so the stops come from the visible
  // pair and whatever the hidden pair holds is left out.
  p.cboSG = TextoPainel(cboSG[p.personalizado]);
  p.cboSL = TextoPainel(cboSL[p.personalizado]);
  p.cboSGf = TextoPainel(cboSGf);
  p.txtPontos = txtPontos->text().trimmed().toStdString();
  p.txtPontosSaida = TextoPainel(txtPontosSaida);
  p.txtPontosTimer = txtPontosTimer->text().trimmed().toStdString();
  p.txtLimiteMax = txtLimiteMax->text().trimmed().toStdString();
  p.cboTimer = TextoPainel(cboTimer);
  p.cboContrato = TextoPainel(cboContrato);
  p.txtQtde = txtQtde->text().trimmed().toStdString();
  p.cboSF = TextoPainel(cboSF);
  p.cbo16h = TextoPainel(cbo16h);
  p.chkZerar = chkZerar->isChecked();
  p.chkIgnoraEnt = chkIgnoraEnt->isChecked();
  return p;
}

void frmVX::MostraPainelRobo(const PainelRoboVX& p) {
  EscolhePainel(cboEstudo, p.cboEstudo);
  txtNome->setText(QString::fromStdString(p.txtNome));
  // The mode first: its Click puts the pair of stop lists on their first
  // items, then the stored stops go in.
  optConfig_Click(p.personalizado ? 1 : 0);
  EscolhePainel(cboSG[p.personalizado], p.cboSG);
  EscolhePainel(cboSL[p.personalizado], p.cboSL);
  EscolhePainel(cboSGf, p.cboSGf);
  txtPontos->setText(QString::fromStdString(p.txtPontos));
  chkZerar->setChecked(p.chkZerar);
  chkIgnoraEnt->setChecked(p.chkIgnoraEnt);
  EscolhePainel(txtPontosSaida, p.txtPontosSaida);
  txtPontosTimer->setText(QString::fromStdString(p.txtPontosTimer));
  // The timer after its adjustment, whose Click may empty it.
  EscolhePainel(cboTimer, p.cboTimer);
  // Called directly as well, since the list signals only a change of index. Going from one robot
  // without a timer to another, the index stays at 0, and the adjustment just written would
  // otherwise remain.
  cboTimer_Click();
  txtLimiteMax->setText(QString::fromStdString(p.txtLimiteMax));
  EscolhePainel(cboContrato, p.cboContrato);
  txtQtde->setText(QString::fromStdString(p.txtQtde));
  // Rebuilt from the groups as they are now; a stored group the list no longer holds falls back to
  // the first item.
  EscolhasGrupo(p.cboSF);
  EscolhePainel(cbo16h, p.cbo16h);
}

void frmVX::lConfig_Click(int i) {
  if (e_.lblON == kVXLigado || i < 0 || i >= kRobosVX || !e_.robos[i].emUso) return;
  // A click while the panel is open only closes it, whichever row was clicked; opening another row
  // takes a second click. Unsaved edits are dropped, as the next opening fills the fields from the
  // state.
  if (fraConfig1->isVisible()) {
    fraConfig1->hide();
    return;
  }
  lblAjuda1->hide();
  fraTimer->hide();
  // "Incluir" and "Apagar" find their row through this Tag. The count starts at 0 here and at 1 in
  // the title: index 4 shows as "Config Robô - 5".
  fraConfig1->setProperty("Tag", QString::number(i));
  lblConfig1->setText(QString::fromUtf8("Config Robô - ") + QString::number(i + 1));
  // Filled before it is placed, because the placing sizes the panel by its contents.
  MostraPainelRobo(PainelDoRoboVX(e_, i));
  ColocaJuntoDaLinha(fraConfig1, robos_[i].lConfig, true, LarguraQuadroVX::Corpo);
  cboEstudo->setFocus();
}

// The checks run one after another and the first that fails ends the save with the panel still
// open, so the user can correct the field. IncluiRoboVX is reached only when all of them have
// passed.
void frmVX::cmdOK1_Click() {
  const int i = TagDoPainelVX(fraConfig1);
  if (cboEstudo->currentIndex() < 0) {
    s_.dialogos.Mensagem("Escolha qual sinal Varelux será usado neste Robô.", "Sinal Varelux", BotoesMsg::Ok,
                         IconeMsg::Exclamacao);
    cboEstudo->setFocus();
    return;
  }
  // The field checks again; each has spoken where it stops the saving.
  if (!ChecaEntrada() || !ChecaSaida()) return;
  // Skipped for the first item, whose adjustment box is empty and disabled.
  if (cboTimer->currentIndex() != 0 && !ChecaTimerSaida()) return;
  const ChecagemCampoVX limite = ChecaLimiteTimerVX(txtLimiteMax->text().trimmed().toStdString());
  if (!limite.mensagem.empty()) {
    AplicaChecagem(txtLimiteMax, limite);
    txtLimiteMax->setFocus();
    return;
  }
  if (!ChecaStopsPainel()) return;
  const PainelRoboVX p = LePainelRobo();
  const InclusaoRoboVX r = IncluiRoboVX(e_, i, p, fluxo_.UltSinalVX);
  if (!r.ok) {
    if (r.qtdeZero) txtQtde->setText("0");
    if (!r.mensagem.empty())
      s_.dialogos.Mensagem(r.mensagem, r.titulo, BotoesMsg::Ok, IconeMsg::Exclamacao);
    // The result names the field to correct by its object name, so the names given in
    // MontaCamposRobo must stay in step with those IncluiRoboVX reports. A name that finds no
    // widget leaves the focus where it is.
    if (QWidget* w = fraConfig1->findChild<QWidget*>(QString::fromStdString(r.foco))) w->setFocus();
    return;
  }
  // Taken from the state after the inclusion, not from the panel's own copy read before it.
  txtNome->setText(QString::fromStdString(e_.robos[i].rNome));
  // A robot set up again as it stood before a restart of the same day
  // follows that day's entry instead of making a second one.
  RecuperaDiaRobosVX(e_, config_, DataCurtaVX(s_.relogio.Agora()));
  fraConfig1->hide();
  lblGMax_Click();
  Mostra();
  cmdNRobo->setFocus();
}

// Deletes without asking. The row is read from the Tag, and the cancel path then closes the panel
// and moves the focus before the window is shown anew.
void frmVX::cmdApaga1_Click() {
  ApagaRoboVX(e_, TagDoPainelVX(fraConfig1));
  cmdCancel1_Click();
  lblGMax_Click();
  Mostra();
}

void frmVX::cmdCancel1_Click() {
  fraConfig1->hide();
  // Gives the keyboard a visible control, since the one that had it has just been hidden with the
  // panel.
  cmdNRobo->setFocus();
}

}  // namespace qv
