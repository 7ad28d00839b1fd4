/*
 * Runs a small buy and sell panel tied to one chart window. Carrega picks the window's pair of
 * lines, checks that the two outside programs are running, links the lines and starts a 250 ms
 * timer. Each tick reads the stored quote into cotacao_ and horaCotacao_, fires armed STARTs
 * through the same click handlers the buttons use, and decides whether the covers hide the
 * buttons. The handlers take the order's price from txtPreco_, so code that fires one must fill
 * that field first.
 */
#include "trading/manual/frm_zove.h"

#include "chart/janela/graficos_do_processo.h"
#include "common/chaves_config.h"
#include "common/conversoes.h"
#include "common/envia_mensagem.h"
#include "common/guarda_ordem.h"
#include "common/procura_processo.h"
#include "common/sessao.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/fontes.h"
#include "platform/mensagens.h"
#include "platform/numeros.h"
#include "platform/texto_qt.h"
#include "strategy/robo/config_robo.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <cmath>

namespace qv {

namespace {

// Converts twips at 15 to the pixel, dropping the remainder: 4695 gives 313 and 250 gives 16.
int Px(int twips) { return twips / 15; }

QFont FonteZove(const char* nome, double pontos, bool negrito = true) {
  QFont f(QString::fromStdString(FamiliaFonte(nome)));
  f.setPointSizeF(pontos);
  f.setBold(negrito);
  return f;
}

// Replaces the widget's whole style sheet, so a later call drops whatever an earlier one set. The
// arguments "color", 0, 128, 0 give "color: rgb(0,128,0);".
void CorZove(QWidget* w, const char* propriedade, int r, int g, int b) {
  w->setStyleSheet(QString("%1: rgb(%2,%3,%4);").arg(propriedade).arg(r).arg(g).arg(b));
}

QLabel* Rotulo(QWidget* pai, const char* nome, const char* texto, int x, int y, int w, int h) {
  auto* l = new QLabel(QString::fromUtf8(texto), pai);
  l->setObjectName(nome);
  l->setGeometry(Px(x), Px(y), Px(w), Px(h));
  return l;
}

// The font shrinks until the text fits the control: the families that
// stand in for the Windows ones are wider.
void Cabe(QWidget* w, const QString& texto) {
  // Shrinks by half a point at a time, keeping 4 pixels of the width free, and stops at 5 points
  // even if the text is still too wide.
  QFont f = w->font();
  while (f.pointSizeF() > 5 && QFontMetrics(f).horizontalAdvance(texto) > w->width() - 4) f.setPointSizeF(f.pointSizeF() - 0.5);
  w->setFont(f);
}

QPushButton* Botao(QWidget* pai, const char* nome, const char* texto, int x, int y, int w, int h, int r, int g,
                   int b, const QFont& fonte) {
  auto* c = new QPushButton(QString::fromUtf8(texto), pai);
  c->setObjectName(nome);
  c->setGeometry(Px(x), Px(y), Px(w), Px(h));
  c->setFont(fonte);
  c->setStyleSheet(QString("background: rgb(%1,%2,%3); color: black;").arg(r).arg(g).arg(b));
  return c;
}

std::string ResultadoZQOP(const char* secao, int linha) { return LeConfig("ZQOP", secao, std::to_string(linha)); }

}  // namespace

// Builds both sides in all their states, one over the other, and the handlers then show and hide
// the pieces. The timer is created but not started, so nothing is read or sent before Carrega
// succeeds.
frmZove::frmZove(ComandosGrafico& janela, Dialogos& dialogos) : QWidget(janela.JanelaQt(), Qt::Window), j_(janela), d_(dialogos) {
  setObjectName("frmZove");
  // Closing the window deletes the object, so a pointer kept by the opener is dead from then on.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("C I B O R G U E");
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setFixedSize(Px(4695), Px(4185));
  setStyleSheet("frmZove { background: white; }");
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);

  Rotulo(this, "Label1", "Ativo:", 120, 0, 405, 195)->adjustSize();
  txtAtivo_ = new QLineEdit(this);
  txtAtivo_->setObjectName("txtAtivo");
  txtAtivo_->setGeometry(Px(120), Px(240), Px(1215), Px(390));
  txtAtivo_->setReadOnly(true);
  txtAtivo_->setMaxLength(7);
  txtAtivo_->setFont(FonteZove("Verdana", 9.75));
  Rotulo(this, "Label2", "Cotação:", 1440, 0, 645, 195)->adjustSize();
  lblCot_ = Rotulo(this, "lblCot", "", 1560, 285, 3000, 300);
  lblCot_->setFont(FonteZove("Verdana", 9));
  CorZove(lblCot_, "color", 0, 128, 0);
  auto linha = [this](int y) {
    auto* l = new QFrame(this);
    l->setGeometry(0, Px(y), Px(4560), 1);
    CorZove(l, "background", 192, 192, 0);
  };
  linha(680);

  // Shares its place with cmdCP_, which is created later and so lies on top. The price in this
  // label is seen only once the button is hidden.
  lblCP_ = Rotulo(this, "lblCP", "", 120, 720, 1575, 495);
  lblCP_->setFont(FonteZove("Verdana", 15.75));
  CorZove(lblCP_, "color", 0, 128, 0);
  lblStartCP_ = Rotulo(this, "lblStartCP", "", 120, 720, 1700, 495);
  lblStartCP_->setFont(FonteZove("Verdana", 9.75));
  CorZove(lblStartCP_, "color", 0, 128, 0);
  lblStartCP_->hide();
  cmdCP_ = Botao(this, "cmdCP", "COMPRA", 120, 720, 1575, 495, 192, 255, 192, FonteZove("MS Sans Serif", 12));
  cmdZCompra_ = Botao(this, "cmdZCompra", "Zera Compra", 1920, 720, 1575, 375, 192, 255, 192, FonteZove("MS Sans Serif", 8.25));
  cmdZeraC_V_ = Botao(this, "cmdZeraC_V", "Zera Compra + Vira Venda", 720, 1200, 2775, 375, 255, 224, 192,
                      FonteZove("MS Sans Serif", 8.25));
  // Lies inside the area of cmdZeraC_V_. The two are never shown together: ArmaStart hides that
  // button before showing this one, and cmdCancelarC_Click swaps them back.
  cmdCancelarC_ = Botao(this, "cmdCancelarC", "Cancelar", 2760, 1320, 735, 195, 255, 128, 128, FonteZove("Arial", 6.75));
  cmdCancelarC_->hide();

  Rotulo(this, "Label3", "Preço do Sinal:", 480, 1680, 1080, 195)->adjustSize();
  cmdCopy_ = Botao(this, "cmdCopy", "$", 1680, 1560, 375, 315, 240, 240, 240, FonteZove("Arial", 8));
  cmdCopy_->setToolTip("Copiar Preço da Cotação");
  // Starts hidden because chkCopy_ starts ticked: the manual copy button is offered only while the
  // live copy is off.
  cmdCopy_->hide();
  lblFC_ = Rotulo(this, "lblFC", "R$ -", 2300, 1800, 1735, 250);
  lblFC_->setAlignment(Qt::AlignRight);
  lblFC_->setFont(FonteZove("Verdana", 9));
  CorZove(lblFC_, "color", 0, 128, 0);
  txtPreco_ = new QLineEdit("0", this);
  txtPreco_->setObjectName("txtPreco");
  txtPreco_->setGeometry(Px(240), Px(1920), Px(2055), Px(510));
  txtPreco_->setAlignment(Qt::AlignRight);
  txtPreco_->setMaxLength(9);
  txtPreco_->setFont(FonteZove("Verdana", 15.75));
  txtPreco_->installEventFilter(this);
  linha(2160);
  lblFV_ = Rotulo(this, "lblFV", "R$ -", 2300, 2280, 1735, 250);
  lblFV_->setAlignment(Qt::AlignRight);
  lblFV_->setFont(FonteZove("Verdana", 9));
  CorZove(lblFV_, "color", 0, 128, 0);
  chkCopy_ = new QCheckBox("Copiar cotação em tempo real", this);
  chkCopy_->setObjectName("chkCopy");
  chkCopy_->setGeometry(Px(240), Px(2400), Px(2055), Px(195));
  chkCopy_->setFont(FonteZove("Arial", 6, false));
  chkCopy_->setChecked(true);

  lblVD_ = Rotulo(this, "lblVD", "", 120, 2760, 1575, 495);
  lblVD_->setFont(FonteZove("Verdana", 15.75));
  CorZove(lblVD_, "color", 128, 0, 0);
  lblStartVD_ = Rotulo(this, "lblStartVD", "", 120, 2760, 1700, 495);
  lblStartVD_->setFont(FonteZove("Verdana", 9.75));
  CorZove(lblStartVD_, "color", 128, 0, 0);
  lblStartVD_->hide();
  cmdVD_ = Botao(this, "cmdVD", "VENDA", 120, 2760, 1575, 495, 255, 192, 192, FonteZove("MS Sans Serif", 12));
  cmdZVenda_ = Botao(this, "cmdZVenda", "Zera Venda", 1920, 2760, 1575, 375, 255, 192, 192, FonteZove("MS Sans Serif", 8.25));
  cmdZeraV_C_ = Botao(this, "cmdZeraV_C", "Zera Venda + Vira Compra", 720, 3240, 2775, 375, 192, 255, 255,
                      FonteZove("MS Sans Serif", 8.25));
  cmdCancelarV_ = Botao(this, "cmdCancelarV", "Cancelar", 2760, 3360, 735, 195, 255, 128, 128, FonteZove("Arial", 6.75));
  cmdCancelarV_->hide();

  // A cover hides one side's controls and takes their clicks. It has to be created after them to
  // lie on top. Its 855 twips reach from 720 to 1575, where the last buy button ends, and from
  // 2760 to 3615 on the sell side. Both covers are up when the panel opens, until a tick finds the
  // line ready.
  auto cobertura = [this](const char* nome, const char* rotulo, int y, QLabel*& texto) {
    auto* f = new QFrame(this);
    f->setObjectName(nome);
    f->setGeometry(0, Px(y), Px(4575), Px(855));
    CorZove(f, "background", 255, 192, 192);
    texto = new QLabel("Ative a linha XXX na Tela ZQOP", f);
    texto->setObjectName(rotulo);
    texto->setGeometry(Px(450), Px(240), Px(3720), Px(300));
    texto->setAlignment(Qt::AlignCenter);
    texto->setFont(FonteZove("Verdana", 12));
    texto->setStyleSheet("color: rgb(255,0,0);");
    return f;
  };
  fraC_ = cobertura("fraC", "lblFraC", 720, lblFraC_);
  fraV_ = cobertura("fraV", "lblFraV", 2760, lblFraV_);

  Timer1_ = new QTimer(this);
  Timer1_->setInterval(250);
  connect(Timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  connect(cmdCP_, &QPushButton::clicked, this, [this] { cmdCP_Click(); });
  connect(cmdVD_, &QPushButton::clicked, this, [this] { cmdVD_Click(); });
  connect(cmdZCompra_, &QPushButton::clicked, this, [this] { cmdZCompra_Click(); });
  connect(cmdZVenda_, &QPushButton::clicked, this, [this] { cmdZVenda_Click(); });
  connect(cmdZeraC_V_, &QPushButton::clicked, this, [this] { cmdZeraC_V_Click(); });
  connect(cmdZeraV_C_, &QPushButton::clicked, this, [this] { cmdZeraV_C_Click(); });
  connect(cmdCancelarC_, &QPushButton::clicked, this, [this] { cmdCancelarC_Click(); });
  connect(cmdCancelarV_, &QPushButton::clicked, this, [this] { cmdCancelarV_Click(); });
  connect(cmdCopy_, &QPushButton::clicked, this, [this] { cmdCopy_Click(); });
  connect(chkCopy_, &QCheckBox::clicked, this, [this] { cmdCopy_->setVisible(!chkCopy_->isChecked()); });
}

std::string frmZove::Simbolo() const { return j_.SimboloCarregado(); }

// Prepares the panel for the current window and returns false when it cannot be used: no lines for
// this window number, a needed program not running, or the user's denial that the router is
// connected. The timer starts only after all of these have passed.
bool frmZove::Carrega() {
  const int n = SessaoAtual().NumJanela;
  setWindowTitle(Q("[" + std::to_string(n) + "] Diraradu"));
  const auto linhas = LinhasDaJanela(n);
  if (!linhas) {
    d_.Mensagem("O DIRARADU só funciona nos gráficos de 1 a 5.", "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    return false;
  }
  linhas_ = *linhas;
  lblFraC_->setText(Q("Ative a linha " + linhas_.rotuloC + " na Tela ZQOP"));
  lblFraV_->setText(Q("Ative a linha " + linhas_.rotuloV + " na Tela ZQOP"));
  for (QLabel* l : {lblFraC_, lblFraV_}) Cabe(l, l->text());
  for (QPushButton* b : {cmdZeraC_V_, cmdZeraV_C_, cmdZCompra_, cmdZVenda_, cmdCancelarC_, cmdCancelarV_}) Cabe(b, b->text());
  // Cabe measures text alone, so the extra spaces reserve room for the tick box drawn beside it.
  Cabe(chkCopy_, chkCopy_->text() + "          ");
  if (!VerificaRoteadorZQOP()) return false;
  if (!VinculaLinhasZQOP()) return false;
  const QRect g = j_.JanelaQt()->frameGeometry();
  // Aligns the panel with the chart's lower left corner. A chart at top 100 with height 800 puts a
  // panel 279 high at 621.
  move(g.left(), g.top() + g.height() - height());
  txtAtivo_->setText(Q(Simbolo()));
  cmdCopy_Click();
  Timer1_->start();
  // The first tick runs at once, so the quote and the covers need not wait for the first interval.
  Timer1_Timer();
  return true;
}

bool frmZove::VerificaRoteadorZQOP() {
  if (ContaProcessos("rzq.exe") == 0) {
    d_.Mensagem("O roteador de ordens, DA Duzuve, precisa estar aberto, logado\r\ne com a Assinatura Digital para usar "
                "o Viruduze.\r\n\r\nAbra-o agora. O Diraradu será fechado.",
                "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    return false;
  }
  if (ContaProcessos("ZQOP.exe") == 0) {
    d_.Mensagem("A Tela ZQOP precisa estar aberta e logada para usar o Viruduze.\r\n\r\nAbra-a agora. O Diraradu será "
                "fechado.",
                "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    return false;
  }
  return true;
}

// Sends the link command to the router, has the user confirm the connection, then clears and
// records the pair of lines. False means the user did not confirm; a missing router window still
// returns true.
bool frmZove::VinculaLinhasZQOP() {
  GraficoConsultado& janela1 = j_.Servicos().Servico<GraficoConsultado>();
  const Sessao& s = SessaoAtual();
  const std::string comando = ComandoLigacao(s.Log_Codigo, s.TokenSessao);
  // The command goes out only if the guard accepts it. A refusal is shown to the user and the
  // method goes on to the window check.
  if (const ConferenciaOrdem g = ConfereComandoRoteador(comando); g.aceita)
    EnviaOrdemRoteador(d_, comando, kJanelaRoteador, janela1);
  else
    d_.Mensagem(AvisoOrdemRecusada(g), "Ordem não enviada", BotoesMsg::Ok, IconeMsg::Critico);
  // Without the router's window the panel stays open, unlinked and covered.
  if (!JanelaExiste(kJanelaRoteador)) return true;
  // Any answer but Sim ends here, before the lines are touched, and makes Carrega fail.
  if (d_.Mensagem("O roteador de ordens ficou VERMELHO?\r\n\r\nSe ele ficar preto não receberá as\r\nordens do "
                  "Quorvex.",
                  "Pergunta Importante", BotoesMsg::SimNao, IconeMsg::Pergunta) != RespostaMsg::Sim) {
    d_.Mensagem("Faça o login corretamente na sua corretora pelo roteador de\r\nordens DA Duzuve, ou esta função ficará "
                "inativa.",
                "Falta Login Corretora", BotoesMsg::Ok, IconeMsg::Critico);
    return false;
  }
  // The tick compares this with the chart's current symbol. When the chart changes to another one,
  // both covers come back, because the lines were recorded for this symbol.
  vinculado_ = Simbolo();
  ZeraZQOPRobot(linhas_, d_);
  GravaVinculoZQOP(linhas_, SessaoAtual().NumJanela, Simbolo());
  d_.Mensagem("Agora é necessário carregar o layout na tela de Operação Avançada - ZQOP", "IMPORTANTE", BotoesMsg::Ok,
              IconeMsg::Informacao);
  return true;
}

// isVisibleTo(this) asks whether the button would show if the panel did, so the answer holds even
// while the panel itself is hidden. The cancel button's visibility is what marks a START as armed
// here.
bool frmZove::StartCompraArmado() const { return cmdCancelarC_->isVisibleTo(this); }
bool frmZove::StartVendaArmado() const { return cmdCancelarV_->isVisibleTo(this); }
// An armed START hides the entry button too. Requiring cmdZCompra_ to be visible tells a displayed
// entry from an armed one.
bool frmZove::CompraMostrada() const { return !cmdCP_->isVisibleTo(this) && cmdZCompra_->isVisibleTo(this); }
bool frmZove::VendaMostrada() const { return !cmdVD_->isVisibleTo(this) && cmdZVenda_->isVisibleTo(this); }

void frmZove::DefinePreco(const std::string& texto) { txtPreco_->setText(Q(texto)); }

// Rewrites the price in the symbol's tick format. Text that is not a number stays as typed.
void frmZove::txtPreco_LostFocus() {
  if (const auto v = LeNumero(S(txtPreco_->text()))) txtPreco_->setText(Q(TextoPrecoTick(*v, S(txtAtivo_->text()))));
}

// Swaps the entry button for the price label, but only for a new entry or a position already open.
// A new entry shows the price in the field, an open position the price it came with. Any other
// result leaves the button available.
void frmZove::MostraResultado(bool compra, const Operacao& o) {
  if (o.resultado != ResultadoOperacao::Entrada && o.resultado != ResultadoOperacao::PosicaoAberta) return;
  QLabel* rotulo = compra ? lblCP_ : lblVD_;
  (compra ? cmdCP_ : cmdVD_)->hide();
  rotulo->setText(o.resultado == ResultadoOperacao::Entrada ? txtPreco_->text() : Q(o.preco));
  rotulo->show();
}

// Keeps the price and the time of the current quote, then replaces the side's buttons with the
// START label and the cancel button. An unreadable price arms nothing.
void frmZove::ArmaStart(bool compra) {
  // The price is put in tick format before it is read, so the level stored is the one the label
  // shows.
  txtPreco_LostFocus();
  const auto preco = LeNumero(S(txtPreco_->text()));
  if (!preco) return;
  (compra ? startC_ : startV_) = *preco;
  (compra ? horaStartC_ : horaStartV_) = horaCotacao_;
  QLabel* rotulo = compra ? lblStartCP_ : lblStartVD_;
  rotulo->setText("Start em " + txtPreco_->text() + (compra ? "\nCOMPRA" : "\nVENDA"));
  QFont f = rotulo->font();
  f.setPointSizeF(16);
  rotulo->setFont(f);
  rotulo->adjustSize();
  const std::array<QWidget*, 4> some = compra ? std::array<QWidget*, 4>{cmdCP_, cmdZCompra_, cmdZeraC_V_, lblCP_}
                                              : std::array<QWidget*, 4>{cmdVD_, cmdZVenda_, cmdZeraV_C_, lblVD_};
  for (QWidget* w : some) w->hide();
  rotulo->show();
  (compra ? cmdCancelarC_ : cmdCancelarV_)->show();
}

// cotacao_ is in hundredths. With 12850000 the quote is 128500: a buy at 128600 lies above it and
// is armed to wait for the rise, while one at 128400 or at the quote itself is registered now.
void frmZove::cmdCP_Click() {
  const auto preco = LeNumero(S(txtPreco_->text()));
  if (preco && cotacao_ / 100 < *preco) return ArmaStart(true);
  // Clears any armed START and shows the buttons again. It must come before MostraResultado, which
  // hides cmdCP_ after an entry; the other way round, the button would reappear.
  cmdCancelarC_Click();
  MostraResultado(true, RegistraOperacaoLinha(linhas_, true, false, false, S(txtPreco_->text()), Simbolo(), d_));
}

// Mirror of the buy: a price below the quote is armed to wait for the fall, any other is
// registered now.
void frmZove::cmdVD_Click() {
  const auto preco = LeNumero(S(txtPreco_->text()));
  if (preco && cotacao_ / 100 > *preco) return ArmaStart(false);
  cmdCancelarV_Click();
  MostraResultado(false, RegistraOperacaoLinha(linhas_, false, false, false, S(txtPreco_->text()), Simbolo(), d_));
}

// Also called with nothing armed, where it merely restores the normal buttons.
void frmZove::cmdCancelarC_Click() {
  startC_.reset();
  for (QWidget* w : {cmdCP_, cmdZCompra_, cmdZeraC_V_}) w->show();
  lblStartCP_->hide();
  cmdCancelarC_->hide();
}

void frmZove::cmdCancelarV_Click() {
  startV_.reset();
  for (QWidget* w : {cmdVD_, cmdZVenda_, cmdZeraV_C_}) w->show();
  lblStartVD_->hide();
  cmdCancelarV_->hide();
}

// Closing a purchase is registered as a sale: the first flag, the side, is false and the second
// marks a closing. The third is true only in the two handlers that also turn the position around.
void frmZove::cmdZCompra_Click() {
  cmdCP_->show();
  RegistraOperacaoLinha(linhas_, false, true, false, S(txtPreco_->text()), Simbolo(), d_);
}

void frmZove::cmdZVenda_Click() {
  cmdVD_->show();
  RegistraOperacaoLinha(linhas_, true, true, false, S(txtPreco_->text()), Simbolo(), d_);
}

// The turn ends in a sale, so the buy button comes back, a waiting sell START is dropped and the
// result appears on the sell side.
void frmZove::cmdZeraC_V_Click() {
  cmdCP_->show();
  cmdCancelarV_Click();
  MostraResultado(false, RegistraOperacaoLinha(linhas_, false, true, true, S(txtPreco_->text()), Simbolo(), d_));
}

// The same turn towards a purchase, which drops a waiting buy START.
void frmZove::cmdZeraV_C_Click() {
  cmdVD_->show();
  cmdCancelarC_Click();
  MostraResultado(true, RegistraOperacaoLinha(linhas_, true, true, true, S(txtPreco_->text()), Simbolo(), d_));
}

// Before the first quote the field keeps its text and is only put in tick format.
void frmZove::cmdCopy_Click() {
  if (cotacao_ > 0) txtPreco_->setText(Q(FormataNumero(cotacao_ / 100, 2)));
  txtPreco_LostFocus();
}

bool frmZove::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == txtPreco_ && evento->type() == QEvent::FocusOut) txtPreco_LostFocus();
  return QWidget::eventFilter(objeto, evento);
}

// Reads the quote, fires STARTs and refreshes the display, in that order. With no usable quote it
// returns early, leaving the covers and results as they were.
void frmZove::Timer1_Timer() {
  if (emTique_) return;
  emTique_ = true;
  // Clears the flag on every way out, including the early returns. Left set, it would make all
  // later ticks return at once.
  struct Fim {
    bool& f;
    ~Fim() { f = false; }
  } fim{emTique_};
  const std::string simbolo = Simbolo();
  if (S(txtAtivo_->text()) != simbolo) {
    txtAtivo_->setText(Q(simbolo));
    // The flag is lowered so that the nested tick can run. That tick loads the new symbol's quote,
    // which the copy below then puts in the price field.
    emTique_ = false;
    Timer1_Timer();
    cmdCopy_Click();
    return;
  }
  const std::string caixa = Maiusculas(S(txtAtivo_->text()));
  const std::string registro = LeConfig(kAplicacao, kSecaoFeeder, caixa);
  // The empty test is needed because find on an empty string succeeds at position 0.
  if (caixa.empty() || registro.find(caixa) == std::string::npos) return;
  // Splits the record at each '-'. Field 1 is the quote, field 2 the variation and the last one
  // the date and time.
  std::vector<std::string> campos;
  for (size_t i = 0;;) {
    const size_t k = registro.find('-', i);
    campos.push_back(registro.substr(i, k == std::string::npos ? std::string::npos : k - i));
    if (k == std::string::npos) break;
    i = k + 1;
  }
  if (campos.size() < 4) return;
  const auto cot = LeNumero(campos[1]);
  // As '-' separates the fields, a negative variation is written with an 'm': "m35" is read as
  // -35.
  std::string variacao = campos[2];
  for (char& c : variacao)
    if (c == 'm') c = '-';
  const auto var = LeNumero(variacao);
  if (!cot || !var) return;
  // Shortens the year so the offsets below fit: "14/05/2024 10:15:30" becomes "14/05/24 10:15:30".
  // Its first 14 characters are the date, hour and minute, positions 15 and 16 the seconds, and
  // the last 8 the time shown.
  std::string hora = campos.back();
  for (size_t p; (p = hora.find("/20")) != std::string::npos;) hora.replace(p, 3, "/");
  const std::string hms = hora.size() >= 8 ? hora.substr(hora.size() - 8) : hora;
  cotacao_ = *cot;
  // The seconds are appended so that two quotes within one minute still compare as older and
  // newer; a time without them counts as second 00.
  horaCotacao_ = DataHoraParaAMDHM(hora.substr(0, 14)) + (hora.size() >= 17 ? hora.substr(15, 2) : "00");
  const double q = cotacao_ / 100;
  const bool futuro = caixa.size() == 6 && (caixa.starts_with("WIN") || caixa.starts_with("IND") ||
                                            caixa.starts_with("WDO") || caixa.starts_with("DOL"));
  const std::string texto = futuro ? TextoPrecoTick(std::round(q * 100) / 100, caixa) : FormataNumero(q, 2);
  // A START fires once, on a quote newer than the one it was armed on.
  if (startC_ && horaCotacao_ > horaStartC_ && q >= *startC_) {
    // The live copy may have changed the field since arming, so the armed price is put back for
    // cmdCP_Click to read. The quote has reached that price, so the click registers the operation
    // and clears the START instead of arming it again.
    txtPreco_->setText(Q(FormataNumero(*startC_, 2)));
    txtPreco_LostFocus();
    cmdCP_Click();
  }
  if (startV_ && horaCotacao_ > horaStartV_ && q <= *startV_) {
    // The sell side fires on a fall: armed at 128400, it goes off at 128400 or lower.
    txtPreco_->setText(Q(FormataNumero(*startV_, 2)));
    txtPreco_LostFocus();
    cmdVD_Click();
  }
  // The copy waits while the user types a price.
  if (chkCopy_->isChecked() && !txtPreco_->hasFocus()) txtPreco_->setText(Q(texto));
  // The variation is also in hundredths, so -35 stands for -0.35 per cent. The sign in the text
  // then picks red or green.
  const std::string textoVar = FormataNumero(*var / 100, 2) + "%";
  lblCot_->setText(Q(texto + " (" + textoVar + ") " + hms));
  CorZove(lblCot_, "color", textoVar.find('-') != std::string::npos ? 255 : 0, textoVar.find('-') != std::string::npos ? 0 : 128, 0);
  const std::string finC = ResultadoZQOP("FinLinha", linhas_.compra), finV = ResultadoZQOP("FinLinha", linhas_.venda);
  lblFC_->setText(Q("C(" + ResultadoZQOP("FinLinhaQ", linhas_.compra) + "): R$ " + finC));
  lblFV_->setText(Q("V(" + ResultadoZQOP("FinLinhaQ", linhas_.venda) + "): R$ " + finV));
  CorZove(lblFC_, "color", finC.find('-') != std::string::npos ? 255 : 0, finC.find('-') != std::string::npos ? 0 : 128, 0);
  CorZove(lblFV_, "color", finV.find('-') != std::string::npos ? 255 : 0, finV.find('-') != std::string::npos ? 0 : 128, 0);
  const auto a = LeNumero(finC), b = LeNumero(finV);
  // If either result is not a number, the title and the covers keep their last state.
  if (!a || !b) return;
  const std::string n = std::to_string(SessaoAtual().NumJanela);
  // The title shows the sum of both sides: 150 and -50 give 100. A sum of zero leaves just the
  // window number and the name.
  setWindowTitle(Q(*a + *b != 0 ? "[" + n + "] R$ " + FormataNumero(*a + *b, 0, true) + "    Diraradu"
                                : "[" + n + "] Diraradu"));
  const bool zqop = ContaProcessos("ZQOP.exe") > 0;
  const std::string papel = Maiusculas(ResultadoZQOP("FinLinhaP", linhas_.compra));
  // An empty paper does not count as a mismatch. Only the buy line's paper is read, and it decides
  // for both covers.
  const bool outroPapel = !papel.empty() && papel != caixa;
  const bool desvinculado = vinculado_ != simbolo;
  // A side is uncovered only when the symbol is the linked one, ZQOP.exe is running, its line
  // reads "Ligado" and the paper does not differ.
  fraC_->setVisible(desvinculado || !zqop || ResultadoZQOP("FinLinhaStatus", linhas_.compra) != "Ligado" || outroPapel);
  fraV_->setVisible(desvinculado || !zqop || ResultadoZQOP("FinLinhaStatus", linhas_.venda) != "Ligado" || outroPapel);
  txtAtivo_->setStyleSheet(outroPapel || desvinculado ? "background: rgb(255,0,0);" : "background: white;");
}

}  // namespace qv
