/*
 * Builds the manager window's controls in code and connects them to their handlers and to the
 * engine state e_. The constructor first makes the router presence, the engine context and the
 * monitor link, then runs the Monta methods, which append their rows from top to bottom to the
 * shared layout raiz_ and leave pointers to their controls in members. Later steps use what
 * earlier ones created, so the calls are ordered by need as well as by looks. Form_Load comes
 * last, because it fills and refreshes controls that must already exist, and it ends by starting
 * the two timers. Edits to several option fields are copied straight into e_ as text or flags,
 * without passing through a handler.
 */
#include "robos/janela/frm_vx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QPalette>

#include <algorithm>
#include <functional>

#include "common/enderecos.h"
#include "common/sessao.h"
#include "feeds/busca_sinais_gerente.h"
#include "data/pega_url.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/registro.h"
#include "platform/relogio.h"
#include "robos/comandos_vx.h"
#include "robos/janela/ligacoes_vx.h"
#include "robos/janela/rotulos_jan_vx.h"
#include "robos/janela/paineis_dinheiro_vx.h"
#include "robos/monitor_ligacao_vx.h"
#include "robos/motor_robos.h"
#include "strategy/robo/roteador_do_programa.h"

namespace qv {

namespace {

// The name is optional. Callers that build one with a number pass a temporary toLatin1() array,
// which is fine because setObjectName makes its own QString before the full expression ends.
QLabel* RotuloJan(const QString& texto, QWidget* pai, const char* nome = nullptr) {
  auto* l = new QLabel(texto, pai);
  if (nome) l->setObjectName(nome);
  return l;
}

// The signal product's page on the service site.
constexpr const char* kPaginaVX = "/borvel/?Page=Varelux";

// Cuts everything up to and including the three characters of the mark. With the mark at position
// 5 the result starts at position 8, and a text without it comes back whole.
std::string SemEsquema(const std::string& site) {
  const size_t p = site.find("://");
  return p == std::string::npos ? site : site.substr(p + 3);
}

QPushButton* BotaoJan(const QString& texto, QWidget* pai, const QString& nome) {
  auto* b = new QPushButton(texto, pai);
  b->setObjectName(nome);
  return b;
}

QLabel* TituloJan(const QString& texto, QWidget* pai) {
  auto* l = new QLabel(texto, pai);
  l->setStyleSheet("color: rgb(255,255,128); font-weight: bold;");
  return l;
}

// Headings take row 0 of the grid, one column per text, so the tables that call this put their
// data from row 1 on. The order of the texts must match the order in which the caller adds its
// cells, since nothing else ties a heading to its column.
void CabecalhosJan(QGridLayout* g, QWidget* pai, std::initializer_list<const char*> textos) {
  int c = 0;
  for (const char* t : textos) {
    auto* l = new QLabel(QString::fromUtf8(t), pai);
    l->setStyleSheet("color: rgb(192,192,192);");
    g->addWidget(l, 0, c++);
  }
}

}  // namespace

// s_ is a copy of the struct, but the struct holds references, so the services themselves must
// outlive the window.
frmVX::frmVX(const ServicosVX& s, QWidget* pai) : QWidget(pai), s_(s) {
  setObjectName("frmVX");
  setWindowTitle(QString::fromUtf8("Gerenciador Varelux"));
  // The window deletes itself once a close is accepted, so it has to be created with new, and a
  // pointer kept elsewhere dangles after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  QPalette fundo = palette();
  fundo.setColor(QPalette::Window, QColor(16, 16, 16));
  setPalette(fundo);
  // The dark design lives on the window's body, so the message boxes the
  // window opens keep their own colours.
  auto* corpo = new QWidget(this);
  corpo->setObjectName("corpoVX");
  corpo->setStyleSheet(
      "QWidget#corpoVX, QScrollArea, QScrollArea > QWidget > QWidget { background: rgb(16,16,16); }"
      "QLabel { color: white; } QCheckBox { color: white; } QRadioButton { color: white; }"
      "QPushButton { color: white; background: rgb(64,64,64); border: 1px solid rgb(96,96,96); padding: 1px 6px; }"
      "QPushButton:focus { border: 1px solid rgb(255,255,128); }");
  // The context keeps only a raw pointer to the router presence. That is why roteador_ is made
  // first and is declared before contexto_ in the class: members are destroyed in reverse order,
  // so the context goes before what it points to.
  roteador_ = CriaPresencaRoteadorVX(s_.registro, s_.dialogos);
  contexto_ = std::make_unique<ContextoRobosVX>(ContextoRobosVX{s_.relogio, config_, fluxo_});
  contexto_->grafico1 = s_.registro.Procura<Grafico1VX>();
  contexto_->roteador = roteador_.get();
  contexto_->dialogos = &s_.dialogos;
  contexto_->pastaPrograma = PastaPrograma();
  // The monitor's reply and failure leave their outputs for the next event
  // of the window (the quote tick within 350 ms) to carry out and show.
  Winsock1 = std::make_unique<LigacaoMonitorVX>(
      [this](const std::string& r) { MonitorRespondeuVX(e_, *contexto_, r, saidas_); },
      [this](const std::string& m) { MonitorFalhouVX(e_, *contexto_, m, saidas_); });

  // The outer layout has no margins, so the body covers the whole window and the 6 pixel border
  // belongs to the body's own layout.
  auto* fora = new QVBoxLayout(this);
  fora->setContentsMargins(0, 0, 0, 0);
  fora->addWidget(corpo);
  // Controls are mostly created with the window as parent, but Qt moves them under the body when
  // their layout joins raiz_. Only then does the body's style sheet reach them. A control that is
  // left out of this layout must be given the body as its parent explicitly.
  raiz_ = new QVBoxLayout(corpo);
  raiz_->setContentsMargins(6, 6, 6, 6);
  raiz_->setSpacing(4);
  // MontaTopo has to run before MontaOpcoes, which places chkEscudo and connects the entry timer's
  // fields created here. The calls also set the order of the rows on the screen, so moving one
  // moves its section.
  MontaTopo();
  MontaOpcoes();
  MontaResumos();
  MontaRobos();
  MontaLayoutArquivos();
  MontaGrupos();
  MontaPainelRobo();
  MontaDetalhes();
  // The layout buttons and the order details' "VER" of each robot.
  connect(cmdSalvar, &QPushButton::clicked, this, [this] { cmdSalvar_Click(); });
  connect(cmdAbrir, &QPushButton::clicked, this, [this] { cmdAbrir_Click(); });
  connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
  // The index is captured by value, so each button keeps its own row number after the loop ends.
  // On a mouse click Qt emits pressed, then released, then clicked, so ApertaDet(i, false) has
  // already run when lDet_Click(i) starts.
  for (int i = 0; i < kRobosVX; ++i) {
    connect(robos_[i].lDet, &QPushButton::clicked, this, [this, i] { lDet_Click(i); });
    connect(robos_[i].lDet, &QPushButton::pressed, this, [this, i] { ApertaDet(i, true); });
    connect(robos_[i].lDet, &QPushButton::released, this, [this, i] { ApertaDet(i, false); });
  }
  // Both timers get only their interval and slot here. They stay idle until Form_Load starts them,
  // after the state has been shown once.
  TimerCot = new QTimer(this);
  TimerCot->setInterval(350);
  connect(TimerCot, &QTimer::timeout, this, [this] { TimerCot_Timer(); });
  TimerEnt = new QTimer(this);
  TimerEnt->setInterval(60000);
  connect(TimerEnt, &QTimer::timeout, this, [this] { TimerEnt_Timer(); });
  Form_Load();
  resize(880, 760);
}

// Defined here and not in the header because the unique_ptr to LigacaoMonitorVX needs the complete
// type to delete it, and the header only declares that class.
frmVX::~frmVX() = default;

void frmVX::MontaTopo() {
  QVBoxLayout* raiz = raiz_;
  auto* topo = new QHBoxLayout;
  lblON = RotuloJan(kVXDesligado, this, "lblON");
  lblON->setStyleSheet("color: rgb(255,192,192); font-weight: bold;");
  cmdON = BotaoJan(kLigarVX, this, "cmdON");
  cmdNRobo = BotaoJan(QString::fromUtf8("+ Robô"), this, "cmdNRobo");
  cmdNStop = BotaoJan("+ Stop", this, "cmdNStop");
  cmdTimerEnt = BotaoJan("Timer Entrada", this, "cmdTimerEnt");
  VXcon = RotuloJan(QString::fromUtf8("●"), this, "VXcon");
  topo->addWidget(lblON);
  topo->addWidget(cmdON);
  topo->addWidget(cmdNRobo);
  topo->addWidget(cmdNStop);
  topo->addWidget(cmdTimerEnt);
  topo->addWidget(RotuloJan("Sinal:", this));
  topo->addWidget(VXcon);
  topo->addStretch();
  topo->addWidget(RotuloJan("Financeiro Global", this));
  lblFinGlobal = RotuloJan("R$ -", this, "lblFinGlobal");
  lblFinGlobal->setStyleSheet("font-weight: bold;");
  lblFinGlobal->setMinimumWidth(90);
  topo->addWidget(lblFinGlobal);
  raiz->addLayout(topo);
  // Called between the top row and the projection row so that the money row lands between them.
  MontaDinheiro(raiz);
  connect(cmdON, &QPushButton::clicked, this, [this] { cmdON_Click(); });
  connect(cmdNRobo, &QPushButton::clicked, this, [this] { cmdNRobo_Click(); });
  connect(cmdNStop, &QPushButton::clicked, this, [this] { cmdNStop_Click(); });
  connect(cmdTimerEnt, &QPushButton::clicked, this, [this] { cmdTimerEnt_Click(); });

  auto* proj = new QHBoxLayout;
  lblGMax = RotuloJan(QString::fromUtf8("GAIN Máx. Proj.:"), this, "lblGMax");
  lblEmpate = RotuloJan(QString::fromUtf8("EMPATE Máx. P.:"), this, "lblEmpate");
  lblLMax = RotuloJan(QString::fromUtf8("LOSS Máx. Proj.:"), this, "lblLMax");
  // The object name differs from the member name: a lookup by name has to ask for "lblGMax_Click",
  // not "cmdGMax".
  cmdGMax = BotaoJan(QString::fromUtf8("Projetar"), this, "lblGMax_Click");
  connect(cmdGMax, &QPushButton::clicked, this, [this] { lblGMax_Click(); });
  chkAbrir = new QCheckBox(QString::fromUtf8("Abrir junto com o gráfico"), this);
  chkAbrir->setObjectName("chkAbrir");
  // clicked is emitted for the user's clicks but not for setChecked, so the tick that Form_Load
  // sets from the stored setting does not run this handler.
  connect(chkAbrir, &QCheckBox::clicked, this, [this] { chkAbrir_Click(); });
  // Created here but not added to any row of this method. MontaOpcoes puts it at the head of the
  // shield's options.
  chkEscudo = new QCheckBox(QString::fromUtf8("Ativar STOP ESCUDO - GAIN em R$"), this);
  chkEscudo->setObjectName("chkEscudo");
  chkEscudo->setStyleSheet("color: rgb(255,0,0);");
  connect(chkEscudo, &QCheckBox::clicked, this, [this] { chkEscudo_Click(); });
  // The element type is spelled out because the list mixes labels and buttons, from which the
  // compiler cannot deduce a common pointer type.
  for (QWidget* w : std::initializer_list<QWidget*>{lblGMax, lblEmpate, lblLMax, cmdGMax}) proj->addWidget(w);
  proj->addStretch();
  proj->addWidget(chkAbrir);
  raiz->addLayout(proj);

  fraTimerEnt = new QFrame(this);
  fraTimerEnt->setObjectName("fraTimerEnt");
  fraTimerEnt->setFrameShape(QFrame::Box);
  auto* ft = new QGridLayout(fraTimerEnt);
  ft->addWidget(TituloJan(QString::fromUtf8("Timer de Entrada (Forçar Venda)"), fraTimerEnt), 0, 0, 1, 5);
  ft->addWidget(RotuloJan("Timer:", fraTimerEnt), 1, 0);
  cboTimerEnt = new QComboBox(fraTimerEnt);
  cboTimerEnt->setObjectName("cboTimerEnt");
  ft->addWidget(cboTimerEnt, 1, 1);
  ft->addWidget(RotuloJan("Ajuste Max:", fraTimerEnt), 1, 2);
  txtAjusteTimerEnt = new QLineEdit(fraTimerEnt);
  txtAjusteTimerEnt->setObjectName("txtAjusteTimerEnt");
  ft->addWidget(txtAjusteTimerEnt, 1, 3);
  cmdTimerEntOK = BotaoJan("OK", fraTimerEnt, "cmdTimerEntOK");
  ft->addWidget(cmdTimerEntOK, 1, 4);
  auto* aviso = RotuloJan(QString::fromUtf8("ATENÇÃO: Use esta função com responsabilidade. O Timer forçará todas as "
                                         "entradas quando ativo."),
                       fraTimerEnt, "Label15");
  aviso->setWordWrap(true);
  ft->addWidget(aviso, 2, 0, 1, 5);
  connect(cmdTimerEntOK, &QPushButton::clicked, this, [this] { cmdTimerEntOK_Click(); });
  // A hidden widget takes no room in its layout, so the rows below close up until the frame is
  // shown.
  fraTimerEnt->hide();
  raiz->addWidget(fraTimerEnt);
}

void frmVX::MontaDinheiro(QVBoxLayout* raiz) {
  // The day's best and worst global result at the ends of the money scale,
  // the share of the configured contracts sold, and the shield's level.
  auto* linha = new QHBoxLayout;
  linha->addWidget(RotuloJan("Min R$", this));
  lblMinRS = RotuloJan("0", this, "lblMinRS");
  lblMinRS->setStyleSheet("color: rgb(255,128,128);");
  linha->addWidget(lblMinRS);
  escalaDinheiro = new EscalaDinheiroVX(this);
  linha->addWidget(escalaDinheiro);
  lblMaxRS = RotuloJan("0", this, "lblMaxRS");
  lblMaxRS->setStyleSheet("color: rgb(128,255,128);");
  linha->addWidget(lblMaxRS);
  linha->addWidget(RotuloJan("Max R$", this));
  linha->addSpacing(16);
  picPos = new BarraPosicaoVX(this);
  linha->addWidget(picPos);
  lblPos = RotuloJan("0 %", this, "lblPos");
  // The minimum width keeps the controls to the right from shifting while the text changes within
  // 110 pixels.
  lblPos->setMinimumWidth(110);
  linha->addWidget(lblPos);
  linha->addSpacing(16);
  imgEscudo = new ImagemEscudoVX(this);
  imgEscudo->hide();
  linha->addWidget(imgEscudo);
  lblEscudo = RotuloJan("0", this, "lblEscudo");
  lblEscudo->setStyleSheet("color: rgb(255,255,128); font-weight: bold;");
  lblEscudo->hide();
  linha->addWidget(lblEscudo);
  linha->addStretch();
  raiz->addLayout(linha);
}

void frmVX::MontaReplays(QVBoxLayout* raiz) {
  // Apart from the daily reset, which puts "0" in replays 1 to 5, nothing
  // writes their money: the engine adds what they hold to the global result.
  auto* linha = new QHBoxLayout;
  chkReplay = new QCheckBox("VX Replay", this);
  chkReplay->setObjectName("chkReplay");
  linha->addWidget(chkReplay);
  linha->addSpacing(12);
  linha->addWidget(TituloJan("FINANCEIROS DE REPLAYS ENCERRADOS", this));
  // Index 0 is the live "PLAY" result and 1 to 5 are the replays. The list, the loop and the two
  // label arrays all have six places and must change together.
  const char* nomes[] = {"PLAY", "REPLAY 1", "REPLAY 2", "REPLAY 3", "REPLAY 4", "REPLAY 5"};
  for (int k = 0; k < 6; ++k) {
    const QString n = QString::number(k);
    lReplay[k] = RotuloJan(nomes[k], this, ("lReplay" + n).toLatin1());
    lReplay[k]->setStyleSheet("color: rgb(192,192,192);");
    // Takes the text e_ holds while the window is being built. A later change in e_ does not reach
    // the label by itself.
    rplFinanc[k] = RotuloJan(QString::fromStdString(e_.rplFinanc[k]), this, ("rplFinanc" + n).toLatin1());
    linha->addWidget(lReplay[k]);
    linha->addWidget(rplFinanc[k]);
  }
  linha->addStretch();
  raiz->addLayout(linha);
}

void frmVX::MontaOpcoes() {
  auto* linha = new QHBoxLayout;
  linha->addWidget(chkEscudo);
  lblAtivaEscudo = RotuloJan("Ativa em R$ +", this, "lblAtivaEscudo");
  txtEscudo = new QLineEdit("0", this);
  txtEscudo->setObjectName("txtEscudo");
  txtEscudo->setMaximumWidth(80);
  lblComEscudo = RotuloJan("com escudo de ", this, "lblComEscudo");
  cboEscudo = new QComboBox(this);
  cboEscudo->setObjectName("cboEscudo");
  // Gives 18 choices, "10%" to "95%". The percent sign is part of the text that the connection
  // below hands to the engine state.
  for (int p = 10; p <= 95; p += 5) cboEscudo->addItem(QString::number(p) + "%");
  chkEscudoM = new QCheckBox(QString::fromUtf8("Enviar ordens de compra a mercado (+30 pontos)"), this);
  chkEscudoM->setObjectName("chkEscudoM");
  chkEscudoM->setStyleSheet("color: rgb(128,128,128);");
  // The shield's details start hidden and only chkEscudo itself is visible in this group.
  for (QWidget* w : std::initializer_list<QWidget*>{lblAtivaEscudo, txtEscudo, lblComEscudo, cboEscudo, chkEscudoM}) {
    linha->addWidget(w);
    w->hide();
  }
  linha->addStretch();
  const char* ajudas[] = {"Ajuda Varelux", "Ajuda Controles Robôs", "Ajuda Stops Financeiros"};
  for (int n = 0; n < 3; ++n) {
    // The array counts from 0, while the object names and the handler's argument count from 1:
    // cmdAjuda[0] is named "cmdAjuda1" and calls cmdAjuda_Click(1).
    cmdAjuda[n] = BotaoJan(QString::fromUtf8(ajudas[n]), this, "cmdAjuda" + QString::number(n + 1));
    connect(cmdAjuda[n], &QPushButton::clicked, this, [this, n] { cmdAjuda_Click(n + 1); });
    linha->addWidget(cmdAjuda[n]);
  }
  raiz_->addLayout(linha);
  // The rule by which the robots sit out a day of a poor Stats reading.
  auto* stats = new QHBoxLayout;
  const char* regras[] = {"Não usar Stats", "Pular dia se Stats levemente negativa", "Pular dia se Stats MUITO negativa"};
  for (int n = 0; n < 3; ++n) {
    optStats[n] = new QRadioButton(QString::fromUtf8(regras[n]), this);
    optStats[n]->setObjectName("optStats" + QString::number(n));
    // The white text of the dark design would hide the dot on a white circle.
    QPalette cores = optStats[n]->palette();
    cores.setColor(QPalette::Base, QColor(64, 64, 64));
    optStats[n]->setPalette(cores);
    // A change of choice emits toggled twice, once for the button that goes off and once for the
    // one that comes on. Only the latter may write, or the rule being left could overwrite the new
    // one. The buttons exclude each other because they share a parent, so a separate set of radio
    // buttons needs a parent of its own.
    connect(optStats[n], &QRadioButton::toggled, this, [this, n](bool marcado) {
      if (marcado) e_.optStats = n;
    });
    stats->addWidget(optStats[n]);
  }
  // Comes after the connections on purpose: the tick emits toggled and so writes 0 to e_.optStats,
  // making state and screen agree from the start.
  optStats[0]->setChecked(true);
  stats->addStretch();
  // Two links to the service site: the manager's instructions and the
  // signal product's page, whose address the label shows.
  lblInt = RotuloJan(QString::fromUtf8("Instruções"), this, "lblInt");
  lblVX = RotuloJan(QString::fromStdString(SemEsquema(SitePrincipal()) + kPaginaVX), this, "lblVX");
  for (QLabel* l : {lblInt, lblVX}) {
    l->setStyleSheet("color: rgb(128,192,255); text-decoration: underline;");
    l->setCursor(Qt::PointingHandCursor);
    stats->addWidget(l);
  }
  new CliqueNoRotulo(lblInt, [this] { lblInt_Click(); });
  new CliqueNoRotulo(lblVX, [this] { lblVX_Click(); });
  raiz_->addLayout(stats);
  // The engine checks the activation level when the robots are switched on.
  connect(txtEscudo, &QLineEdit::textChanged, this, [this](const QString& t) { e_.txtEscudo = t.trimmed().toStdString(); });
  connect(chkEscudoM, &QCheckBox::clicked, this, [this] { chkEscudoM_Click(); });
  // The shield's share and market exits, and the entry timer's settings, as the engine reads them.
  connect(cboEscudo, &QComboBox::currentTextChanged, this, [this](const QString& t) { e_.cboEscudo = t.toStdString(); });
  // toggled also covers changes made by setChecked, unlike the clicked connection above. In a
  // user's click it is emitted before clicked, so e_.chkEscudoM already has the new value when
  // chkEscudoM_Click runs.
  connect(chkEscudoM, &QCheckBox::toggled, this, [this](bool m) { e_.chkEscudoM = m; });
  connect(cboTimerEnt, &QComboBox::currentTextChanged, this, [this](const QString& t) { e_.cboTimerEnt = t.toStdString(); });
  connect(txtAjusteTimerEnt, &QLineEdit::textChanged, this, [this](const QString& t) { e_.txtAjusteTimerEnt = t.trimmed().toStdString(); });
  // This is the button's second connection. Qt runs slots in the order they were connected, so
  // cmdTimerEntOK_Click, connected in MontaTopo, finishes first and the copy takes whatever it
  // left in tagTimerEnt_. Swapping the two would pass on the previous value.
  connect(cmdTimerEntOK, &QPushButton::clicked, this, [this] { e_.tagTimerEnt = tagTimerEnt_; });
}

void frmVX::MontaResumos() {
  QVBoxLayout* raiz = raiz_;
  auto* faixa = new QHBoxLayout;
  auto* caixaC = new QVBoxLayout;
  caixaC->addWidget(TituloJan("CONTROLES POR CONTRATO", this));
  auto* gc = new QGridLayout;
  CabecalhosJan(gc, this, {"Contrato", "Qtde", "Robôs", "Vendido", "Controle", "Financeiro", "Cotação", "Hora"});
  int linha = 1;
  // The pairs hold pointers to the members win_ and ind_, so the labels created in the loop are
  // stored in the window and not in copies. WIN fills row 1 and IND row 2.
  for (auto [c, nome] : {std::pair{&win_, "WIN"}, std::pair{&ind_, "IND"}}) {
    const QString p = QString::fromLatin1(nome == std::string("WIN") ? "lblWin" : "lblInd");
    gc->addWidget(RotuloJan(nome, this), linha, 0);
    c->Qtde = RotuloJan("0", this, (p + "Qtde").toLatin1());
    c->Robos = RotuloJan("0", this, (p + "Robos").toLatin1());
    c->Vend = RotuloJan("0", this, (p + "Vend").toLatin1());
    c->Cyborg = RotuloJan("...", this, (p + "Cyborg").toLatin1());
    // A plain bool is made for the lambda because a structured binding such as nome cannot be
    // captured in C++17.
    const bool ehInd = p == "lblInd";
    new CliqueNoRotulo(c->Cyborg, [this, ehInd] { ehInd ? lblIndCyborg_Click() : lblWinCyborg_Click(); });
    c->Financ = RotuloJan("R$ -", this, (p + "Financ").toLatin1());
    // Going through std::string compares the text, where two char pointers would compare
    // addresses. The quote labels are named "lblWIN" and "lblIND", which differ only in case from
    // the "lblWin" and "lblInd" prefixes of the others, and lookups by object name are
    // case-sensitive.
    c->cotacao = RotuloJan("0", this, nome == std::string("WIN") ? "lblWIN" : "lblIND");
    c->hora = RotuloJan("00:00:00", this, nome == std::string("WIN") ? "lblHoraW" : "lblHoraI");
    // Column 0 already holds the contract's name, so the seven labels go to columns 1 to 7.
    int col = 1;
    for (QLabel* l : {c->Qtde, c->Robos, c->Vend, c->Cyborg, c->Financ, c->cotacao, c->hora}) gc->addWidget(l, linha, col++);
    ++linha;
  }
  caixaC->addLayout(gc);
  caixaC->addStretch();
  faixa->addLayout(caixaC);
  auto* caixaV = new QVBoxLayout;
  caixaV->addWidget(TituloJan("CONTROLES POR VARELUX", this));
  auto* gv = new QGridLayout;
  CabecalhosJan(gv, this, {"VX", "Qtde", "Robôs", "Vendido", "Controle", "Financeiro", "Venda", "Compra", "Máxima", "Mínima"});
  // Variants are numbered from 1, so place 0 is a filler, and vx_[0] likewise keeps null pointers
  // that must not be used. The list ends at index 6: raising kVariantesVX beyond that needs a new
  // name here, or the loop reads past the end.
  static constexpr const char* kVX[] = {"", "VX 1", "VX 2", "VX 3", "VX 4", "VX X", "VX Light"};
  for (int k = 1; k <= kVariantesVX; ++k) {
    VarianteQt& v = vx_[k];
    const QString n = QString::number(k);
    v.lVX = RotuloJan(kVX[k], this, ("lVX" + n).toLatin1());
    v.lvxQt = RotuloJan("0", this, ("lvxQt" + n).toLatin1());
    v.lvxRobos = RotuloJan("0", this, ("lvxRobos" + n).toLatin1());
    v.lvxVend = RotuloJan("0", this, ("lvxVend" + n).toLatin1());
    v.lvxCyborg = RotuloJan("...", this, ("lvxCyborg" + n).toLatin1());
    new CliqueNoRotulo(v.lvxCyborg, [this, k] { lvxCyborg_Click(k); });
    v.lvxFinanc = RotuloJan("0", this, ("lvxFinanc" + n).toLatin1());
    v.lblSinalVenda = RotuloJan("-", this, ("lblSinalVenda" + n).toLatin1());
    v.lblSinalCompra = RotuloJan("-", this, ("lblSinalCompra" + n).toLatin1());
    v.lblSinalMax = RotuloJan("-", this, ("lblSinalMax" + n).toLatin1());
    v.lblSinalMin = RotuloJan("-", this, ("lblSinalMin" + n).toLatin1());
    int col = 0;
    for (QLabel* l : {v.lVX, v.lvxQt, v.lvxRobos, v.lvxVend, v.lvxCyborg, v.lvxFinanc, v.lblSinalVenda,
                      v.lblSinalCompra, v.lblSinalMax, v.lblSinalMin})
      gv->addWidget(l, k, col++);
  }
  caixaV->addLayout(gv);
  faixa->addLayout(caixaV);
  raiz->addLayout(faixa);
  MontaReplays(raiz);
}

void frmVX::MontaRobos() {
  QVBoxLayout* raiz = raiz_;
  lblControlRobos = TituloJan(QString::fromUtf8("CONTROLES DE ROBÔS"), this);
  lblControlRobos->setObjectName("lblControlRobos");
  raiz->addWidget(lblControlRobos);
  auto* area = new QScrollArea(this);
  area->setObjectName("picN1");
  area->setWidgetResizable(true);
  // Has no parent until setWidget below hands it to the scroll area, which then owns it. The grid
  // is filled before that call.
  auto* fra = new QWidget;
  fra->setObjectName("fraN1");
  auto* g = new QGridLayout(fra);
  g->setVerticalSpacing(1);
  CabecalhosJan(g, fra, {"At.Qt", "Nome", "Stop", "Status", "Detalhes", "Controle", "Config", "Financeiro"});
  // Every possible row is created once and hidden. Robots come and go by showing and hiding rows,
  // so the pointers in robos_ stay valid for the window's life and the connections are made a
  // single time.
  for (int i = 0; i < kRobosVX; ++i) {
    LinhaRoboQt& r = robos_[i];
    const QString n = QString::number(i);
    r.lAtQt = RotuloJan("", fra, ("lAtQt" + n).toLatin1());
    r.lNome = RotuloJan("", fra, ("lNome" + n).toLatin1());
    r.l2N = RotuloJan("", fra, ("l2N" + n).toLatin1());
    r.lStatus = RotuloJan("OFF", fra, ("lStatus" + n).toLatin1());
    r.lDet = BotaoJan("VER", fra, "lDet" + n);
    r.lCyborg = BotaoJan("...", fra, "lCyborg" + n);
    r.lConfig = BotaoJan("Abrir", fra, "lConfig" + n);
    r.lFinanc = RotuloJan("R$ -", fra, ("lFinanc" + n).toLatin1());
    r.lNome->setMinimumWidth(150);
    int col = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{r.lAtQt, r.lNome, r.l2N, r.lStatus, r.lDet, r.lCyborg, r.lConfig,
                                                      r.lFinanc}) {
      // Row 0 holds the headings, so robot 0 is in grid row 1 and robot i in row i + 1.
      g->addWidget(w, i + 1, col++);
      w->hide();
    }
    connect(r.lConfig, &QPushButton::clicked, this, [this, i] { lConfig_Click(i); });
    connect(r.lCyborg, &QPushButton::clicked, this, [this, i] { lCyborg_Click(i); });
  }
  // The empty row after the last robot takes all the spare height, which keeps the visible rows
  // packed at the top instead of spread over the area.
  g->setRowStretch(kRobosVX + 1, 1);
  area->setWidget(fra);
  area->setMinimumHeight(220);
  // Has to come before the row below is put together, since that row takes VScroll1.
  MontaBarraRobos(area);
  auto* lista = new QHBoxLayout;
  lista->setSpacing(0);
  lista->addWidget(area, 1);
  lista->addWidget(VScroll1);
  // The list is added with stretch 1, so the extra height of a taller window goes to it and not to
  // the rows added without a stretch.
  raiz->addLayout(lista, 1);
}

void frmVX::MontaGrupos() {
  // The financial-stop section, which its two arrow buttons raise over the
  // foot of the robot list and lower back.
  fraSF = new QFrame(this);
  fraSF->setObjectName("fraSF");
  auto* v = new QVBoxLayout(fraSF);
  v->setContentsMargins(0, 0, 0, 0);
  auto* titulo = new QHBoxLayout;
  titulo->addWidget(TituloJan("CONTROLES DE STOPS FINANCEIROS", fraSF));
  titulo->addStretch();
  cmdVX[0] = BotaoJan(QString::fromUtf8("▲"), fraSF, "cmdVX0");
  cmdVX[1] = BotaoJan(QString::fromUtf8("▼"), fraSF, "cmdVX1");
  for (int n = 0; n < 2; ++n) {
    titulo->addWidget(cmdVX[n]);
    connect(cmdVX[n], &QPushButton::clicked, this, [this, n] { cmdVX_Click(n); });
  }
  // The section starts lowered, so at first only the arrow that raises it is offered.
  cmdVX[1]->hide();
  v->addLayout(titulo);
  auto* g = new QGridLayout;
  v->addLayout(g);
  QWidget* pai = fraSF;
  CabecalhosJan(g, pai, {"Nome", "Nº", "Loss", "Gain", "Controle", "Config", "Financeiro"});
  for (int j = 0; j < kGruposVX; ++j) {
    GrupoQt& q = grupos_[j];
    const QString n = QString::number(j);
    // Groups are lettered by position: j = 0 gives "A" and j = 2 gives "C". The letters run out
    // after 26 groups.
    q.l2Nome = RotuloJan(QString(QChar('A' + j)), pai, ("l2Nome" + n).toLatin1());
    q.l2Nro = RotuloJan("0", pai, ("l2Nro" + n).toLatin1());
    q.l2Loss = RotuloJan("", pai, ("l2Loss" + n).toLatin1());
    q.l2Gain = RotuloJan("", pai, ("l2Gain" + n).toLatin1());
    q.l2Cyborg = BotaoJan("...", pai, "l2Cyborg" + n);
    q.l2Config = BotaoJan("Abrir", pai, "l2Config" + n);
    connect(q.l2Config, &QPushButton::clicked, this, [this, j] { l2Config_Click(j); });
    connect(q.l2Cyborg, &QPushButton::clicked, this, [this, j] { l2Cyborg_Click(j); });
    q.l2Financ = RotuloJan("R$ -", pai, ("l2Financ" + n).toLatin1());
    int col = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{q.l2Nome, q.l2Nro, q.l2Loss, q.l2Gain, q.l2Cyborg, q.l2Config,
                                                      q.l2Financ}) {
      // As in the robot table, all rows exist from the start and are hidden, and group j sits in
      // grid row j + 1.
      g->addWidget(w, j + 1, col++);
      w->hide();
    }
  }
  raiz_->addWidget(fraSF);
}

// Unlike the sections, this panel is not added to raiz_. It floats over the body, so showing it
// moves no other control, but its position and size must be set by code. raiz_ must already exist,
// as it supplies the parent.
void frmVX::MontaPainelGrupo() {
  fraConfig2 = new QFrame(raiz_->parentWidget());
  fraConfig2->setObjectName("fraConfig2");
  fraConfig2->setFrameShape(QFrame::Box);
  // The selector names the frame because QLabel is itself a QFrame: a bare QFrame rule would draw
  // the border and background around each label inside too.
  fraConfig2->setStyleSheet("QFrame#fraConfig2 { background: rgb(24,24,24); border: 1px solid rgb(160,160,160); }");
  auto* g = new QGridLayout(fraConfig2);
  lblConfig2 = TituloJan("Config Stop Financeiro", fraConfig2);
  lblConfig2->setObjectName("lblConfig2");
  g->addWidget(lblConfig2, 0, 0, 1, 7);
  txtSL = new QLineEdit("0,00", fraConfig2);
  txtSL->setObjectName("txtSL");
  txtSG = new QLineEdit("0,00", fraConfig2);
  txtSG->setObjectName("txtSG");
  g->addWidget(RotuloJan("Stop Loss (R$)", fraConfig2), 1, 0);
  g->addWidget(txtSL, 1, 1);
  g->addWidget(RotuloJan("Stop Gain (R$)", fraConfig2), 1, 2);
  g->addWidget(txtSG, 1, 3);
  cmdOK2 = BotaoJan("Incluir", fraConfig2, "cmdOK2");
  cmdApaga2 = BotaoJan("Apagar", fraConfig2, "cmdApaga2");
  cmdCancel2 = BotaoJan("Cancelar", fraConfig2, "cmdCancel2");
  g->addWidget(cmdOK2, 1, 4);
  g->addWidget(cmdApaga2, 1, 5);
  g->addWidget(cmdCancel2, 1, 6);
  connect(cmdOK2, &QPushButton::clicked, this, [this] { cmdOK2_Click(); });
  connect(cmdApaga2, &QPushButton::clicked, this, [this] { cmdApaga2_Click(); });
  connect(cmdCancel2, &QPushButton::clicked, this, [this] { cmdCancel2_Click(); });
  // Hidden explicitly so that it does not appear together with the body when the window is first
  // shown.
  fraConfig2->hide();
}

void frmVX::Form_Load() {
  // The setting is stored in the negative: an empty reading ticks the box, and a reading with any
  // text in it unticks it.
  chkAbrir->setChecked(LeConfig("Quorvex", "AbreVX", "AbreVX").empty());
  // While the manager is open the communications window keeps the day's
  // signal table coming.
  s_.sinais.Segura();
  cboEscudo->setCurrentIndex(0);
  // The first item added to an empty combo box becomes the current one. MontaOpcoes has already
  // connected this box, so "Nenhum" reaches e_.cboTimerEnt here without a separate assignment.
  cboTimerEnt->addItem("Nenhum");
  // With "Nenhum" at index 0, the index of an entry equals its minutes: index 45 is "45 Min".
  // Another item placed before these would break that match.
  for (int n = 1; n <= 120; ++n) cboTimerEnt->addItem(QString::number(n) + " Min");
  // Without the program's fetch (a window built apart) the reply is none.
  if (s_.registro.Procura<ProgramaDaBusca>() && s_.registro.Procura<Relogio>())
    e_.AjusteMax = AjusteMaximoDoServidor(ServicosBusca::Do(s_.registro));
  lblGMax_Click();
  Mostra();
  // Timeouts are delivered by the event loop, so no tick can run until the constructor has
  // returned. The first quote tick is due 350 ms after this and the first entry tick after a full
  // minute.
  TimerCot->start();
  TimerEnt->start();
}

}  // namespace qv
