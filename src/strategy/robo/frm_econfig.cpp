/*
 * Builds a modal settings window around one set of plain values, c_, and keeps its widgets in step
 * with it. The constructor creates the widgets, connects them, fills c_ from the robot it is given
 * and paints the result. A user action then runs in a loop: the texts are read into c_, a rule
 * changes c_, and c_ is written back to the widgets. The two buttons hand c_ to the apply
 * functions, which change robo_ only when their checks pass. The flag mostrando_ marks a repaint
 * in progress, so that changes made by the code are not taken for the user's.
 */
#include "strategy/robo/frm_econfig.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "common/enderecos.h"
#include "platform/caminhos.h"
#include "platform/texto_qt.h"

namespace qv {

namespace {

// A QLabel has no clicked signal, so these marks react to the mouse through eventFilter, where
// each one is recognised by its pointer.
QLabel* Ajuda(QWidget* pai, const char* nome) {
  auto* l = new QLabel(QStringLiteral("?"), pai);
  l->setObjectName(QString::fromLatin1(nome));
  l->setToolTip(QStringLiteral("Clique para ajuda desta função"));
  l->setCursor(Qt::WhatsThisCursor);
  l->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
  return l;
}

// The box starts hidden and joins no layout: it floats above the other controls, and the code that
// shows it must also place and size it.
QLabel* Quadro(QWidget* pai, const char* nome, const char* texto) {
  auto* l = new QLabel(QString::fromUtf8(texto), pai);
  l->setObjectName(QString::fromLatin1(nome));
  l->setStyleSheet(QStringLiteral("background: rgb(255, 255, 225); border: 1px solid black; padding: 2px;"));
  l->setWordWrap(true);
  l->hide();
  return l;
}

QLineEdit* TextoEConfig(QWidget* pai, const char* nome) {
  auto* t = new QLineEdit(pai);
  t->setObjectName(QString::fromLatin1(nome));
  return t;
}

// The option pairs in area_ share one parent, and Qt's auto-exclusion would treat them all as a
// single group, leaving one choice for the whole window. With it off, a click only toggles the
// button itself, and Mostra sets both halves of the pair again from c_.
QRadioButton* OpcaoEConfig(QWidget* pai, const char* nome, const char* legenda) {
  auto* r = new QRadioButton(QString::fromUtf8(legenda), pai);
  r->setObjectName(QString::fromLatin1(nome));
  r->setAutoExclusive(false);
  return r;
}

QCheckBox* CaixaEConfig(QWidget* pai, const char* nome, const char* legenda) {
  auto* c = new QCheckBox(QString::fromUtf8(legenda), pai);
  c->setObjectName(QString::fromLatin1(nome));
  return c;
}

QLabel* RotuloEConfig(QWidget* pai, const char* t) { return new QLabel(QString::fromUtf8(t), pai); }

// Only text fields and combo boxes get the grey background when disabled. The empty style sheet on
// enabling removes it and gives back the normal look, so any other style set on such a field would
// be lost here.
void Pinta(QWidget* w, bool habilitado) {
  w->setEnabled(habilitado);
  if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
    w->setStyleSheet(habilitado ? QString() : QStringLiteral("background: rgb(192, 192, 192);"));
}

}  // namespace

// robo_ is the window's own copy, because the buttons change it while the parameter is const: the
// caller's object stays as it was. The router is kept by reference and must outlive the window.
FrmEConfig::FrmEConfig(const RoboConfigJanela& robo, const ContextoEConfig& contexto, Dialogos& dialogos,
                       RoteadorRobo& roteador, QWidget* pai)
    : QDialog(pai), robo_(robo), x_(contexto), d_(dialogos), rot_(roteador) {
  setObjectName(QStringLiteral("frmEConfig"));
  setWindowTitle(QStringLiteral("Robô Config - Estratégia Automática"));
  setModal(true);
  auto* raiz = new QVBoxLayout(this);
  area_ = new QWidget(this);
  raiz->addWidget(area_);
  auto* g = new QGridLayout(area_);
  int linha = 0;
  MontaCamposOrdem(g, linha);
  MontaCamposTimer(g, linha);
  MontaQuadrosAjuda();
  MontaZQOP();
  LigaAcoes();
  // Comes after all the Monta calls, since Mostra writes to nearly every widget they create.
  // Loading may also put messages to the user through d_ before the window is visible.
  c_ = CarregaEConfig(robo_, x_.produtoSinal, d_);
  // The exact price help can already be open after loading, so its countdown has to start here as
  // well as on a click.
  if (c_.ajudaPrecoExato) Timer012_->start();
  Mostra();
}

// The order's name, quantity, symbol and price adjustments, from the grid's
// first row down.
void FrmEConfig::MontaCamposOrdem(QGridLayout* g, int& linha) {
  txtNome_ = TextoEConfig(area_, "txtNome");
  txtNome_->setToolTip(QStringLiteral("Não utilize caracteres especiais, apenas letras, números, hífen e underline."));
  lblInt_ = Ajuda(area_, "lblInt");
  g->addWidget(RotuloEConfig(area_, "Nome da Estratégia:"), linha, 0);
  g->addWidget(txtNome_, linha, 1, 1, 3);
  // The row counter moves on with the last widget of a row. A widget added after this one lands in
  // the next row, and the counter is passed by reference so that MontaCamposTimer goes on from
  // where this method ends.
  g->addWidget(lblInt_, linha++, 4);
  txtQtde_ = TextoEConfig(area_, "txtQtde");
  g->addWidget(RotuloEConfig(area_, "Quantidade da ordem:"), linha, 0);
  g->addWidget(txtQtde_, linha++, 1);

  g->addWidget(RotuloEConfig(area_, "Enviar ordem para o mesmo Ativo do gráfico?"), linha++, 0, 1, 5);
  optAtivo0_ = OpcaoEConfig(area_, "optAtivo0", "SIM");
  optAtivo1_ = OpcaoEConfig(area_, "optAtivo1", "Não, Trocar ativo do gráfico por este:");
  txtAtivo_ = TextoEConfig(area_, "txtAtivo");
  g->addWidget(optAtivo0_, linha, 0, 1, 1, Qt::AlignLeft);
  g->addWidget(optAtivo1_, linha, 1, 1, 2, Qt::AlignLeft);
  g->addWidget(txtAtivo_, linha++, 3);

  optPreco1_ = OpcaoEConfig(area_, "optPreco1", "Preço Exato");
  lblInt3_ = Ajuda(area_, "lblInt3");
  g->addWidget(optPreco1_, linha, 0, 1, 1, Qt::AlignLeft);
  g->addWidget(lblInt3_, linha++, 1);
  g->addWidget(RotuloEConfig(area_, "AJUSTE de preço para simular mercado e anti-slippage"), linha++, 0, 1, 5);
  optPreco0_ = OpcaoEConfig(area_, "optPreco0", "Preço Ajustado de Entrada:");
  txtPontos_ = TextoEConfig(area_, "txtPontos");
  lblInt2_ = Ajuda(area_, "lblInt2");
  g->addWidget(optPreco0_, linha, 0, 1, 1, Qt::AlignLeft);
  g->addWidget(txtPontos_, linha, 1);
  g->addWidget(RotuloEConfig(area_, "$"), linha, 2);
  g->addWidget(lblInt2_, linha++, 3);
  chkAjusteSaida_ =
      CaixaEConfig(area_, "chkAjusteSaida", "Preço Ajustado de Saída - Robô gerenciará as quantidades parciais/não executadas");
  g->addWidget(chkAjusteSaida_, linha++, 0, 1, 5, Qt::AlignLeft);
  txtPontosSaida_ = new QComboBox(area_);
  // It carries a text field's name although it is a combo box. Foca finds controls by object name,
  // so names used as a focus target must match these strings exactly.
  txtPontosSaida_->setObjectName(QStringLiteral("txtPontosSaida"));
  // Editable, so the user can either type an amount or pick the one fixed entry; Le takes both as
  // text.
  txtPontosSaida_->setEditable(true);
  txtPontosSaida_->addItem(QStringLiteral("Pré-Envio"));
  txtPontosSaida_->setToolTip(QStringLiteral("O Pré-Envio só funciona com o Stop Gain"));
  g->addWidget(txtPontosSaida_, linha, 1);
  g->addWidget(RotuloEConfig(area_, "$"), linha++, 2);
}

// The entry and exit timers, the intraday rule, the closing hour, the robot
// switch and the buttons.
void FrmEConfig::MontaCamposTimer(QGridLayout* g, int& linha) {
  cboTimerE_ = new QComboBox(area_);
  cboTimerE_->setObjectName(QStringLiteral("cboTimerE"));
  cboTimer_ = new QComboBox(area_);
  cboTimer_->setObjectName(QStringLiteral("cboTimer"));
  // The index in the list is also the number of minutes: 0 is "Nenhum", 3 is "3 Min" and 120 is
  // the last of 121 entries. The handlers store the index directly in c_, so no entry may be
  // added, removed or moved without changing that rule.
  for (int k = 0; k <= 120; ++k) {
    cboTimerE_->addItem(Q(ItemTimer(k)));
    cboTimer_->addItem(Q(ItemTimer(k)));
  }
  txtPontosTimerE_ = TextoEConfig(area_, "txtPontosTimerE");
  txtLimiteTimerE_ = TextoEConfig(area_, "txtLimiteTimerE");
  txtPontosTimer_ = TextoEConfig(area_, "txtPontosTimer");
  txtLimiteTimer_ = TextoEConfig(area_, "txtLimiteTimer");
  picTE_ = new QLabel(area_);
  picTE_->setObjectName(QStringLiteral("picTE"));
  picT_ = new QLabel(area_);
  picT_->setObjectName(QStringLiteral("picT"));
  for (QLabel* pic : {picTE_, picT_})
    pic->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
  // Both timer rows have the same shape and are built from one tuple each. The adjustment and the
  // limit are both QLineEdit pointers, so the compiler would not notice if their order were
  // swapped.
  for (auto [rot, cbo, aj, lim, pic] :
       {std::tuple{"Timer de entrada:", cboTimerE_, txtPontosTimerE_, txtLimiteTimerE_, picTE_},
        std::tuple{"Timer de saída:", cboTimer_, txtPontosTimer_, txtLimiteTimer_, picT_}}) {
    auto* r = new QHBoxLayout;
    r->addWidget(pic);
    r->addWidget(RotuloEConfig(area_, rot));
    r->addStretch(1);
    g->addLayout(r, linha, 0);
    g->addWidget(cbo, linha, 1);
    auto* h = new QHBoxLayout;
    h->addWidget(RotuloEConfig(area_, "Ajuste:"));
    h->addWidget(aj);
    h->addWidget(RotuloEConfig(area_, "$"));
    h->addWidget(RotuloEConfig(area_, "Limite Máx:"));
    h->addWidget(lim);
    // The adjustment and the limit share one inner layout over columns 2 to 4, which keeps their
    // labels from widening the grid's own columns.
    g->addLayout(h, linha++, 2, 1, 3);
  }
  chkUsarFlecha_ = CaixaEConfig(area_, "chkUsarFlecha", "Usar preço das Flechas de Compra/Venda nas ordens");
  g->addWidget(chkUsarFlecha_, linha++, 0, 1, 5, Qt::AlignLeft);
  g->addWidget(RotuloEConfig(area_, "Tipo de Estratégia no Intraday"), linha++, 0, 1, 5);
  optVira0_ = OpcaoEConfig(area_, "optVira0", "Manter quantidade padrão de negociação sempre.");
  optVira1_ = OpcaoEConfig(area_, "optVira1", "Inverter posição (virar a mão) a partir da segunda ordem do dia (dobra quantidades).");
  g->addWidget(optVira0_, linha++, 0, 1, 5, Qt::AlignLeft);
  g->addWidget(optVira1_, linha++, 0, 1, 5, Qt::AlignLeft);
  txtHoraFim_ = TextoEConfig(area_, "txtHoraFim");
  g->addWidget(RotuloEConfig(area_, "Não abrir posição nova após:"), linha, 0);
  g->addWidget(txtHoraFim_, linha, 1);
  g->addWidget(RotuloEConfig(area_, "h"), linha++, 2);
  chkDesativa_ = CaixaEConfig(area_, "chkDesativa",
                       "Desativar Robô e mandar e-mail de aviso caso uma ordem não seja corretamente enviada à "
                       "corretora OU seja rejeitada por esta.");
  g->addWidget(chkDesativa_, linha++, 0, 1, 5, Qt::AlignLeft);
  g->addWidget(RotuloEConfig(area_, "Enviar ordem AUTOMÁTICA (Robô) para o pregão?"), linha++, 0, 1, 5);
  optRobot0_ = OpcaoEConfig(area_, "optRobot0", "SIM");
  optRobot1_ = OpcaoEConfig(area_, "optRobot1", "NÃO");
  g->addWidget(optRobot0_, linha, 0, 1, 1, Qt::AlignLeft);
  g->addWidget(optRobot1_, linha++, 1, 1, 1, Qt::AlignLeft);
  cmdOK_ = new QPushButton(QStringLiteral("OK"), area_);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  // A dialog normally lets Enter press an auto-default button. With this off here and on
  // "Aceitar", Enter in a text field does not apply the settings.
  cmdOK_->setAutoDefault(false);
  lblLog_ = new QLabel(QStringLiteral("Abrir pasta de Log"), area_);
  lblLog_->setObjectName(QStringLiteral("lblLog"));
  lblLog_->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
  lblLog_->setCursor(Qt::PointingHandCursor);
  lblZQOP_ = new QLabel(QStringLiteral("ZQOP"), area_);
  lblZQOP_->setObjectName(QStringLiteral("lblZQOP"));
  lblZQOP_->setCursor(Qt::PointingHandCursor);
  g->addWidget(lblLog_, linha, 0);
  g->addWidget(lblZQOP_, linha, 1);
  g->addWidget(cmdOK_, linha++, 3);
}

// The help boxes and the timers that show and hide them.
void FrmEConfig::MontaQuadrosAjuda() {
  // The help boxes are children of the dialog, not of area_, because their positions are computed
  // in the dialog's coordinates.
  fraAjuste0_ = Quadro(this, "fraAjuste0", "Envia a ordem na última cotação do ativo selecionado.");
  fraAjuste1_ = Quadro(this, "fraAjuste1", "Preencha aqui um ajuste para o preço de entrada.");
  fraAjuste2_ = Quadro(this, "fraAjuste2", "Preencha aqui um ajuste para o preço de saída.");
  lblTimer_ = Quadro(this, "fraTimer", "");
  // Replaces the object name that Quadro has just set.
  lblTimer_->setObjectName(QStringLiteral("lblTimer"));
  TimerT_ = new QTimer(this);
  TimerT_->setInterval(500);
  // The help stays only while the pointer moves over the picture.
  connect(TimerT_, &QTimer::timeout, lblTimer_, &QLabel::hide);
  for (QLabel* pic : {picTE_, picT_}) {
    // Without tracking, Qt sends move events only while a mouse button is held down, and the help
    // would not follow a plain hover.
    pic->setMouseTracking(true);
    pic->installEventFilter(this);
  }
  Timer012_ = new QTimer(this);
  Timer012_->setSingleShot(true);
  // One countdown of ten seconds serves the exact price help and the two adjustment helps, and
  // starting it again restarts it. If one is opened at second 0 and the other at second 6, both
  // close at second 16.
  Timer012_->setInterval(10000);
  connect(Timer012_, &QTimer::timeout, this, [this] {
    c_.ajudaPrecoExato = false;
    ajudaAjustes_ = false;
    Mostra();
  });
}

// The ZQOP choice: simple or advanced operation.
void FrmEConfig::MontaZQOP() {
  fraZQOP_ = new QFrame(this);
  fraZQOP_->setObjectName(QStringLiteral("fraZQOP"));
  fraZQOP_->setFrameShape(QFrame::Box);
  // The frame lies over the settings, so it needs a filled background or the controls below would
  // show through. It belongs to no layout of the dialog; Mostra gives it its size.
  fraZQOP_->setAutoFillBackground(true);
  auto* z = new QVBoxLayout(fraZQOP_);
  z->addWidget(new QLabel(QString(114, QChar('-')), fraZQOP_));
  optZQOP1_ = new QRadioButton(QStringLiteral("Operação Simples (Gráf)"), fraZQOP_);
  optZQOP1_->setObjectName(QStringLiteral("optZQOP1"));
  optZQOP0_ = new QRadioButton(QStringLiteral("Operação Avançada (ZQOP)"), fraZQOP_);
  optZQOP0_->setObjectName(QStringLiteral("optZQOP0"));
  for (QRadioButton* r : {optZQOP1_, optZQOP0_}) {
    r->setAutoExclusive(false);
    z->addWidget(r, 0, Qt::AlignLeft);
  }
  cmdZQOP_ = new QPushButton(QStringLiteral("Aceitar"), fraZQOP_);
  cmdZQOP_->setObjectName(QStringLiteral("cmdZQOP"));
  cmdZQOP_->setAutoDefault(false);
  z->addWidget(cmdZQOP_);
  z->addStretch(1);
}

// The connections use clicked and activated, which Qt emits for user actions only. Mostra can
// therefore call setChecked and setCurrentIndex without setting off the rules again; toggled or
// currentIndexChanged would not allow that.
void FrmEConfig::LigaAcoes() {
  // Every user action: the texts read, the rule run, the controls shown.
  connect(optAtivo0_, &QRadioButton::clicked, this, [this] { Reage([this] { optAtivo_Click(c_, false); }); });
  connect(optAtivo1_, &QRadioButton::clicked, this, [this] { Reage([this] { optAtivo_Click(c_, true); }); });
  connect(optPreco0_, &QRadioButton::clicked, this, [this] { Reage([this] { optPreco_Click(c_, false); }); });
  // The countdown starts inside the action, after the rule, because only the rule decides whether
  // the help is to be shown.
  connect(optPreco1_, &QRadioButton::clicked, this, [this] {
    Reage([this] {
      optPreco_Click(c_, true);
      if (c_.ajudaPrecoExato) Timer012_->start();
    });
  });
  // The value is set to true whatever the click did, so a tick the user removes comes back with
  // the repaint.
  connect(chkAjusteSaida_, &QCheckBox::clicked, this, [this] { Reage([this] { c_.chkAjusteSaida = true; }); });
  connect(chkUsarFlecha_, &QCheckBox::clicked, this,
          [this](bool v) { Reage([this, v] { c_.chkUsarFlecha = v; }); });
  // The new state goes into c_ before the reaction runs, because the reaction looks at c_ and may
  // tick the box again after its question.
  connect(chkDesativa_, &QCheckBox::clicked, this, [this](bool v) {
    Reage([this, v] {
      c_.chkDesativa = v;
      chkDesativa_Click(c_, d_);
    });
  });
  connect(optVira0_, &QRadioButton::clicked, this, [this] { Reage([this] { c_.virar = false; }); });
  connect(optVira1_, &QRadioButton::clicked, this, [this] { Reage([this] { c_.virar = true; }); });
  // The rule may refuse the choice after its confirmations. The button already looks chosen by
  // then, and it is the repaint from c_ that moves the mark back to "NÃO".
  connect(optRobot0_, &QRadioButton::clicked, this, [this] {
    Reage([this] {
      if (optRobotSim_Click(c_, d_)) AbreAjuda();
    });
  });
  connect(optRobot1_, &QRadioButton::clicked, this, [this] { Reage([this] { optRobotNao_Click(c_, d_); }); });
  connect(optZQOP0_, &QRadioButton::clicked, this, [this] { Reage([this] { c_.simples = false; }); });
  connect(optZQOP1_, &QRadioButton::clicked, this, [this] { Reage([this] { c_.simples = true; }); });
  // activated also comes when the user picks the entry that is already current, so the reaction
  // runs then too.
  connect(cboTimerE_, &QComboBox::activated, this, [this](int k) {
    Reage([this, k] {
      c_.cboTimerE = k;
      cboTimerE_Click(c_);
    });
  });
  connect(cboTimer_, &QComboBox::activated, this, [this](int k) {
    Reage([this, k] {
      c_.cboTimer = k;
      cboTimer_Click(c_);
    });
  });
  // Does not go through Reage, because success closes the window and needs no repaint. On a stop
  // the window stays open, shows what the checks left in c_ and moves the focus to the control
  // they named.
  connect(cmdOK_, &QPushButton::clicked, this, [this] {
    Le();
    if (AplicaOK(c_, robo_, x_, d_, rot_)) {
      // Must be set before close(), which asks PodeFechar. With a name and a quantity filled in
      // and this flag still false, the window would refuse to close.
      aplicado_ = true;
      close();
      return;
    }
    Mostra();
    Foca();
  });
  // Takes the same path as OK; only the function that checks and applies differs.
  connect(cmdZQOP_, &QPushButton::clicked, this, [this] {
    Le();
    if (AplicaAceitar(c_, robo_, x_, d_, rot_)) {
      aplicado_ = true;
      close();
      return;
    }
    Mostra();
    Foca();
  });
  // The fields listed here have a rule that runs when the focus leaves them, and the labels act as
  // buttons. The two timer pictures are not in the list because MontaQuadrosAjuda has already
  // installed the filter on them.
  for (QObject* o : {static_cast<QObject*>(txtNome_), static_cast<QObject*>(txtPontosSaida_->lineEdit()),
                     static_cast<QObject*>(txtLimiteTimer_), static_cast<QObject*>(txtLimiteTimerE_),
                     static_cast<QObject*>(lblInt_), static_cast<QObject*>(lblInt2_),
                     static_cast<QObject*>(lblInt3_), static_cast<QObject*>(lblLog_),
                     static_cast<QObject*>(lblZQOP_)})
    o->installEventFilter(this);
}

// Repaints on showing because the floating frames are placed from the window's width and height,
// which the layout has not yet settled when the constructor paints.
void FrmEConfig::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Mostra();
}

// Watches the events without consuming them: each one goes on to the base class, so the fields and
// labels keep their normal behaviour.
bool FrmEConfig::eventFilter(QObject* o, QEvent* e) {
  // Disabling a field that has the focus makes it lose it in the middle of Mostra. The flag keeps
  // that from running a leave rule on a half-painted window.
  if (e->type() == QEvent::FocusOut && !mostrando_) {
    if (o == txtNome_) Reage([this] { txtNome_LostFocus(c_); });
    else if (o == txtPontosSaida_->lineEdit()) Reage([this] { txtPontosSaida_LostFocus(c_, x_, d_); });
    else if (o == txtLimiteTimer_ && txtLimiteTimer_->isEnabled()) Reage([this] { txtLimite_LostFocus(c_, true, d_); });
    else if (o == txtLimiteTimerE_ && txtLimiteTimerE_->isEnabled())
      Reage([this] { txtLimite_LostFocus(c_, false, d_); });
  }
  // Enter is handled as well as MouseMove so that the help appears as soon as the pointer arrives,
  // even if it then stands still.
  if ((e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) && (o == picT_ || o == picTE_)) {
    static const char* const saida =
        "- O Timer opera em LOOP até a ordem ser executada.\r\n\r\n- A cada X minutos ele altera a ordem para o "
        "último preço do mercado.\r\n\r\n- Se o preço de mercado estiver próximo ao preço de entrada, ele altera a "
        "ordem ao preço de mercado + ajuste (o ajuste próprio dele).\r\n\r\n- Logs de todas as alterações são "
        "gravados em HTML na pasta Log (com link nesta tela).";
    static const char* const entrada =
        "- O Timer opera em LOOP até a ordem ser executada.\r\n\r\n- A cada X minutos ele altera a ordem para o "
        "preço de mercado + ajuste (o ajuste próprio dele).\r\n\r\n- Logs de todas as alterações são gravados em "
        "HTML na pasta Log (com link nesta tela).";
    auto* pic = static_cast<QLabel*>(o);
    lblTimer_->setText(QString::fromUtf8(o == picT_ ? saida : entrada).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lblTimer_->setFixedWidth(320);
    lblTimer_->adjustSize();
    // Puts the help's top left corner at the picture's top right corner, converted from the
    // picture's coordinates to the dialog's.
    lblTimer_->move(pic->mapTo(this, QPoint(pic->width(), 0)));
    lblTimer_->show();
    lblTimer_->raise();
    // Every move restarts the 500 ms, so the help disappears half a second after the last movement
    // over the picture.
    TimerT_->start();
  }
  if (e->type() == QEvent::MouseButtonRelease) {
    if (o == lblInt_) AbreAjuda();
    if (o == lblInt2_) {
      // A second click closes both adjustment helps before the countdown ends. This flag belongs
      // to the window alone, unlike the exact price help, whose flag sits in c_ because the rules
      // also set it.
      ajudaAjustes_ = !ajudaAjustes_;
      if (ajudaAjustes_) Timer012_->start();
      Mostra();
    }
    if (o == lblInt3_) {
      c_.ajudaPrecoExato = !c_.ajudaPrecoExato;
      if (c_.ajudaPrecoExato) Timer012_->start();
      Mostra();
    }
    // abre is an optional hook: when none is set, the click does nothing.
    if (o == lblLog_ && abre) abre(PastaPrograma() + "/Ordens/Robo");
    if (o == lblZQOP_) {
      // Brings the operation choice back over the settings; what the user chose in it before is
      // kept in c_.
      c_.fraZQOP = true;
      Mostra();
    }
  }
  return QDialog::eventFilter(o, e);
}

void FrmEConfig::AbreAjuda() {
  if (abre) abre(SitePrincipal() + "/ajuda/ajuda.asp?id=64");
}

// The order matters. Le comes first because the rule works on c_ and the repaint then overwrites
// the fields, so unread typing would be lost. The focus moves last, when the target has its final
// enabled state, since Qt does not give the focus to a disabled control. A call during a repaint
// is dropped.
void FrmEConfig::Reage(const std::function<void()>& f) {
  if (mostrando_) return;
  Le();
  f();
  Mostra();
  Foca();
}

// c_.foco holds an object name, such as "txtNome". It is cleared after use so that a later action
// does not pull the focus back, and a name that matches no control is simply dropped.
void FrmEConfig::Foca() {
  if (c_.foco.empty()) return;
  if (QWidget* w = findChild<QWidget*>(Q(c_.foco))) w->setFocus(Qt::OtherFocusReason);
  c_.foco.clear();
}

// Only the texts are read here. Options, check boxes and the timer lists reach c_ through their
// own handlers, so a new control of those kinds needs a handler, and a new text field needs a line
// here and one in Mostra.
void FrmEConfig::Le() {
  c_.txtNome = txtNome_->text().toStdString();
  c_.txtQtde = txtQtde_->text().toStdString();
  c_.txtAtivo = txtAtivo_->text().toStdString();
  c_.txtPontos = txtPontos_->text().toStdString();
  c_.txtPontosSaida = txtPontosSaida_->currentText().toStdString();
  c_.txtPontosTimerE = txtPontosTimerE_->text().toStdString();
  c_.txtLimiteTimerE = txtLimiteTimerE_->text().toStdString();
  c_.txtPontosTimer = txtPontosTimer_->text().toStdString();
  c_.txtLimiteTimer = txtLimiteTimer_->text().toStdString();
  c_.txtHoraFim = txtHoraFim_->text().toStdString();
}

void FrmEConfig::Mostra() {
  mostrando_ = true;
  // Writes only when the text differs, because setText moves the cursor to the end and clears the
  // undo history, which would disturb a field still being edited.
  auto t = [](QLineEdit* w, const std::string& s) {
    if (w->text() != Q(s)) w->setText(Q(s));
  };
  t(txtNome_, c_.txtNome);
  t(txtQtde_, c_.txtQtde);
  t(txtAtivo_, c_.txtAtivo);
  t(txtPontos_, c_.txtPontos);
  if (txtPontosSaida_->currentText() != Q(c_.txtPontosSaida)) txtPontosSaida_->setEditText(Q(c_.txtPontosSaida));
  t(txtPontosTimerE_, c_.txtPontosTimerE);
  t(txtLimiteTimerE_, c_.txtLimiteTimerE);
  t(txtPontosTimer_, c_.txtPontosTimer);
  t(txtLimiteTimer_, c_.txtLimiteTimer);
  t(txtHoraFim_, c_.txtHoraFim);
  // Both buttons of a pair are set from one bool, so after each repaint exactly one of them is
  // marked, even if a click had toggled the chosen one off.
  optAtivo0_->setChecked(!c_.outroAtivo);
  optAtivo1_->setChecked(c_.outroAtivo);
  optPreco0_->setChecked(!c_.precoExato);
  optPreco1_->setChecked(c_.precoExato);
  optPreco0_->setEnabled(c_.precosHabilitados);
  optPreco1_->setEnabled(c_.precosHabilitados);
  chkAjusteSaida_->setChecked(c_.chkAjusteSaida);
  chkAjusteSaida_->setEnabled(c_.chkAjusteSaidaHabilitado);
  chkUsarFlecha_->setChecked(c_.chkUsarFlecha);
  chkUsarFlecha_->setEnabled(c_.chkUsarFlechaHabilitado);
  chkDesativa_->setChecked(c_.chkDesativa);
  optVira0_->setChecked(!c_.virar);
  optVira1_->setChecked(c_.virar);
  optRobot0_->setChecked(c_.automatico);
  optRobot1_->setChecked(!c_.automatico);
  optZQOP0_->setChecked(!c_.simples);
  optZQOP1_->setChecked(c_.simples);
  optZQOP0_->setStyleSheet(!c_.simples ? QStringLiteral("background: rgb(0, 255, 0);") : QStringLiteral("background: white;"));
  optZQOP1_->setStyleSheet(c_.simples ? QStringLiteral("background: rgb(0, 255, 0);") : QStringLiteral("background: white;"));
  cboTimerE_->setCurrentIndex(c_.cboTimerE);
  cboTimer_->setCurrentIndex(c_.cboTimer);
  Pinta(txtAtivo_, c_.txtAtivoHabilitado);
  Pinta(txtPontos_, c_.txtPontosHabilitado);
  Pinta(txtPontosSaida_, c_.txtPontosSaidaHabilitado);
  Pinta(txtPontosTimerE_, c_.timerEHabilitado);
  Pinta(txtLimiteTimerE_, c_.timerEHabilitado);
  Pinta(txtPontosTimer_, c_.timerHabilitado);
  Pinta(txtLimiteTimer_, c_.timerHabilitado);
  // The help frames beside their fields.
  auto junto = [this](QLabel* quadro, QWidget* campo, bool ve) {
    quadro->setVisible(ve);
    if (!ve) return;
    quadro->setFixedWidth(220);
    quadro->adjustSize();
    const QPoint p = campo->mapTo(this, QPoint(campo->width() + 8, 0));
    // The box goes 8 pixels right of its field unless that would push it past the window's edge.
    // In a window 600 wide with the field ending at 480, the first position is 488 and the limit
    // is 600 - 220 - 4 = 376, so it is placed at 376.
    quadro->move(std::min(p.x(), width() - quadro->width() - 4), p.y());
    quadro->raise();
  };
  junto(fraAjuste0_, optPreco1_, c_.ajudaPrecoExato);
  junto(fraAjuste1_, txtPontos_, ajudaAjustes_);
  junto(fraAjuste2_, txtPontosSaida_, ajudaAjustes_);
  // Leaves 8 pixels at the left, right and bottom and 32 at the top: a window of 600 by 700 gives
  // a frame of 584 by 660. Neither side goes below 200.
  fraZQOP_->setGeometry(8, 32, std::max(200, width() - 16), std::max(200, height() - 40));
  fraZQOP_->setVisible(c_.fraZQOP);
  // Raised after the help boxes, so the operation choice covers them too when it is visible.
  fraZQOP_->raise();
  mostrando_ = false;
}

// Reads the fields first, so that the decision rests on the name and quantity now on screen. The
// call can do more than answer: when the robot is dropped, it empties values in robo_ and sets
// soltaRobo_.
bool FrmEConfig::PodeSair() {
  Le();
  return PodeFechar(c_, aplicado_, robo_, soltaRobo_, d_);
}

// For a visible dialog QDialog::closeEvent calls reject(), so the question can be asked twice in
// one closing. PodeSair must therefore give the same answer when repeated.
void FrmEConfig::closeEvent(QCloseEvent* e) {
  if (!PodeSair()) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

// Escape arrives here without passing through closeEvent, so the same check is needed or the key
// would get round it.
void FrmEConfig::reject() {
  if (PodeSair()) QDialog::reject();
}

}  // namespace qv
