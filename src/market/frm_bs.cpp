/*
 * Prices an option by Black-Scholes, works out the implied volatility and the Greeks, and runs the
 * form around them. The constructor places the controls, connects the signals and calls Carrega,
 * which fills the fields from the session and the settings and starts a short timer for the
 * remembered option. A date change passes through ContaDiasUteis, which writes the business days
 * into txtVencimento; cmdCalc_Click reads them back from there like the other inputs. The price
 * and the implied volatility use business days over 252, the Greeks calendar days over 365.
 * AbreBlackScholes keeps a single window and brings it forward when called again.
 */
#include "market/frm_bs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

#include "chart/janela/graficos_do_processo.h"
#include "common/monitores_qt.h"
#include "common/sessao.h"
#include "data/con_db.h"
#include "market/black_scholes.h"
#include "platform/armazem_config.h"
#include "platform/banco_dados.h"
#include "platform/fontes.h"
#include "platform/numeros.h"
#include "platform/relogio.h"
#include "platform/texto_qt.h"

namespace qv {

namespace {

constexpr int kLargura = 8000, kAltura = 4410;  // twips; the window keeps this size

// A QPointer turns null by itself when the window is deleted on closing, so no destructor has to
// clear it. The function-local static is created on first use.
QPointer<frmBS>& Aberto() {
  static QPointer<frmBS> aberto;
  return aberto;
}

// Text that does not read as a number gives no value, and cmdCalc_Click skips the results that
// depend on it.
std::optional<double> Numero(const QLineEdit* caixa) { return LeNumero(S(caixa->text())); }

void Estilo(QWidget* w, const char* estilo) { w->setStyleSheet(estilo); }

// The caption beside a box, as wide as its text and ending just before the
// box, so that it never covers the box of the column on its left.
QLabel* Rotulo(QWidget* pai, const char* texto, int xCaixa, int y, const char* cor = nullptr) {
  auto* l = new QLabel(QString::fromUtf8(texto), pai);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (cor) l->setStyleSheet(QString("color: %1;").arg(cor));
  const int largura = l->sizeHint().width();
  // A box at pixel 128 with a text 110 wide puts the caption at 14, ending 4 pixels before the
  // box. A text 130 wide would start at -6 and is held at 2.
  l->setGeometry(std::max(2, PixelsDeTwips(xCaixa) - largura - 4), PixelsDeTwips(y), largura, PixelsDeTwips(315));
  return l;
}

// The first column's boxes stand a little right of the design's 1800 twips
// and a little narrower, so that "Dividendos Contínuos:" fits beside them.
constexpr int kColuna1 = 1920, kLarguraColuna1 = 960;

QLineEdit* Caixa(QWidget* pai, const char* nome, int x, int y, int largura = kLarguraColuna1) {
  auto* c = new QLineEdit(pai);
  c->setObjectName(nome);
  c->setGeometry(PixelsDeTwips(x), PixelsDeTwips(y), PixelsDeTwips(largura), PixelsDeTwips(315));
  return c;
}

QDate QData(const Data& d) { return QDate(d.ano, d.mes, d.dia); }
Data DeQData(const QDate& d) { return {d.year(), d.month(), d.day()}; }

}  // namespace

frmBS::frmBS(ContextoBS contexto, QWidget* dono)
    : QWidget(dono, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      c_(std::move(contexto)) {
  setObjectName("frmBS");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8("Aplicar Black-Scholes (Opções)"));
  setFixedSize(PixelsDeTwips(kLargura), PixelsDeTwips(kAltura));
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, QColor(224, 224, 224));
  setPalette(paleta);
  // The design's small dialog font: the captions fit beside their boxes.
  QFont fonte = font();
  fonte.setPointSizeF(8);
  // Must precede the captions: Rotulo measures its text with the font inherited from this window.
  setFont(fonte);

  Rotulo(this, "Opção:", 840, 120);
  txtOpcao = Caixa(this, "txtOpcao", 840, 120, 1000);
  cmdOK = new QPushButton("&OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setGeometry(PixelsDeTwips(1920), PixelsDeTwips(120), PixelsDeTwips(420), PixelsDeTwips(315));
  Estilo(cmdOK, "background: rgb(255, 255, 192);");
  lblDesc = new QLabel(this);
  lblDesc->setObjectName("lblDesc");
  lblDesc->setGeometry(PixelsDeTwips(2400), PixelsDeTwips(165), PixelsDeTwips(2950), PixelsDeTwips(255));

  Rotulo(this, "Ativo:", 840, 480);
  txtAtivo = Caixa(this, "txtAtivo", 840, 480, 1100);
  lblAtivo = new QLabel(this);
  lblAtivo->setObjectName("lblAtivo");
  lblAtivo->setGeometry(PixelsDeTwips(2040), PixelsDeTwips(525), PixelsDeTwips(3300), PixelsDeTwips(255));

  Rotulo(this, "Preço do Ativo:", kColuna1, 960);
  txtPAtivo = Caixa(this, "txtPAtivo", kColuna1, 960);
  Rotulo(this, "Preço da Opção:", 4320, 960, "blue");
  txtPMercado = Caixa(this, "txtPMercado", 4320, 960, 1000);
  Estilo(txtPMercado, "color: blue;");
  Rotulo(this, "Preço de Exercício:", kColuna1, 1320);
  txtPExercicio = Caixa(this, "txtPExercicio", kColuna1, 1320);
  Rotulo(this, "Vencimento:", 3960, 1320, "rgb(128, 0, 0)");
  dtpVenc = new QDateEdit(this);
  dtpVenc->setObjectName("dtpVenc");
  dtpVenc->setCalendarPopup(true);
  dtpVenc->setDisplayFormat("dd/MM/yyyy");
  dtpVenc->setGeometry(PixelsDeTwips(3960), PixelsDeTwips(1320), PixelsDeTwips(1380), PixelsDeTwips(315));
  Rotulo(this, "Venc em Dias Úteis:", kColuna1, 1680, "rgb(128, 0, 0)");
  txtVencimento = Caixa(this, "txtVencimento", kColuna1, 1680);
  // Filled by ContaDiasUteis and locked until chkVenc is ticked; being disabled does not stop
  // cmdCalc_Click from reading it.
  txtVencimento->setEnabled(false);
  Estilo(txtVencimento, "background: rgb(224, 224, 224);");
  chkVenc = new QCheckBox(QString::fromUtf8("&Alterar Dias Úteis"), this);
  chkVenc->setObjectName("chkVenc");
  chkVenc->setGeometry(PixelsDeTwips(3000), PixelsDeTwips(1725), PixelsDeTwips(2300), PixelsDeTwips(255));
  Estilo(chkVenc, "color: rgb(128, 0, 0);");

  Rotulo(this, "Volatilidade:", kColuna1, 2160);
  txtVolatilidade = Caixa(this, "txtVolatilidade", kColuna1, 2160);
  Rotulo(this, "Taxa de Juros:", 4320, 2160);
  txtJuros = Caixa(this, "txtJuros", 4320, 2160, 1000);
  Rotulo(this, "Dividendos Contínuos:", kColuna1, 2520);
  txtDividendos = Caixa(this, "txtDividendos", kColuna1, 2520);
  // An empty box would give no dividend rate, and cmdCalc_Click would then compute nothing; zero
  // lets it run without dividends.
  txtDividendos->setText("0");
  Rotulo(this, "Tipo:", 4320, 2520);
  cboTipo = new QComboBox(this);
  cboTipo->setObjectName("cboTipo");
  cboTipo->addItems({"call", "put"});
  cboTipo->setGeometry(PixelsDeTwips(4320), PixelsDeTwips(2520), PixelsDeTwips(1000), PixelsDeTwips(315));

  cmdCalc = new QPushButton("&Calcular", this);
  cmdCalc->setObjectName("cmdCalc");
  cmdCalc->setGeometry(PixelsDeTwips(360), PixelsDeTwips(3120), PixelsDeTwips(975), PixelsDeTwips(615));
  Estilo(cmdCalc, "background: rgb(192, 255, 192);");
  Rotulo(this, "Preço Black-Scholes:", 3480, 3120);
  txtPBS = Caixa(this, "txtPBS", 3480, 3120, 900);
  txtPBS->setReadOnly(true);
  Estilo(txtPBS, "background: rgb(255, 255, 192);");
  lblPP = new QLabel(this);
  lblPP->setObjectName("lblPP");
  QFont negrito = lblPP->font();
  negrito.setBold(true);
  lblPP->setFont(negrito);
  lblPP->setGeometry(PixelsDeTwips(4440), PixelsDeTwips(3165), PixelsDeTwips(950), PixelsDeTwips(255));
  Rotulo(this, "Volatilidade Implícita:", 3480, 3480, "blue");
  txtVolImplicita = Caixa(this, "txtVolImplicita", 3480, 3480, 900);
  txtVolImplicita->setReadOnly(true);
  Estilo(txtVolImplicita, "background: rgb(255, 255, 192); color: blue;");
  cmdGraf = new QPushButton(QString::fromUtf8("&Gráfico"), this);
  cmdGraf->setObjectName("cmdGraf");
  cmdGraf->setGeometry(PixelsDeTwips(4440), PixelsDeTwips(3480), PixelsDeTwips(900), PixelsDeTwips(315));
  Estilo(cmdGraf, "background: rgb(192, 255, 255);");

  auto* linha = new QFrame(this);
  linha->setFrameShape(QFrame::VLine);
  linha->setGeometry(PixelsDeTwips(5400), 0, 2, PixelsDeTwips(kAltura));
  lblGregas = new QLabel("Gregas:", this);
  lblGregas->setObjectName("lblGregas");
  lblGregas->setTextFormat(Qt::PlainText);
  lblGregas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont fixa(Q(FamiliaFonte("Courier New")));
  fixa.setStyleHint(QFont::Monospace);
  fixa.setFixedPitch(true);
  fixa.setPointSizeF(9.75);
  lblGregas->setFont(fixa);
  lblGregas->setGeometry(PixelsDeTwips(5520), PixelsDeTwips(120), PixelsDeTwips(2400), PixelsDeTwips(2000));

  Timer1 = new QTimer(this);
  // Fires once, after the constructor has returned and the event loop runs, so the look-up does
  // not delay the window's construction. The option box is tested when it fires, not when it is
  // started.
  Timer1->setSingleShot(true);
  Timer1->setInterval(50);
  connect(Timer1, &QTimer::timeout, this, [this] {
    if (!txtOpcao->text().isEmpty()) cmdOK_Click();
  });
  connect(cmdOK, &QPushButton::clicked, this, &frmBS::cmdOK_Click);
  connect(cmdCalc, &QPushButton::clicked, this, &frmBS::cmdCalc_Click);
  connect(cmdGraf, &QPushButton::clicked, this, &frmBS::cmdGraf_Click);
  // clicked reports the user's action and not a setChecked made by code.
  connect(chkVenc, &QCheckBox::clicked, this, &frmBS::chkVenc_Click);
  // dateChanged also fires for dates set by code, which is why the methods that set the date block
  // the signal first. The empty text means: count to the date already in the field.
  connect(dtpVenc, &QDateEdit::dateChanged, this, [this] { ContaDiasUteis(""); });
  // Connected before Carrega runs, so the rate that Carrega puts in the box is stored too, not
  // just what the user types.
  connect(txtJuros, &QLineEdit::textChanged, this,
          [](const QString& t) { GravaConfig("Quorvex", "Opcao", "Juros", S(t)); });
  // Both boxes are watched from here: Enter in the option box and loss of focus in the asset box
  // are handled in eventFilter.
  txtOpcao->installEventFilter(this);
  txtAtivo->installEventFilter(this);

  Carrega();
}

Data frmBS::Hoje() const {
  const DataHora a = c_.relogio.Agora();
  return {a.ano, a.mes, a.dia};
}

// The column is added on each opening; on a table that already has it the statement fails, hence
// the call that ignores errors. The timer starts last, when the fields are filled.
void frmBS::Carrega() {
  // The look-up stores a strike beside the expiry of the option's row.
  if (ConDB(c_.banco, "")) ConexaoDB().ExecutaIgnorandoErro("ALTER TABLE tblPapel ADD COLUMN Exerc TEXT(20)");
  FechaDB();
  txtOpcao->setText(Q(LeConfig("Quorvex", "Opcao", "Opcao")));
  cboTipo->setCurrentIndex(0);
  // The session's rate wins over the stored one. It is divided by 10000, so 1050 becomes 0.105,
  // the unscaled fraction cmdCalc_Click uses; the stored rate is already in that form and is not
  // divided.
  const auto selic = LeNumero(SessaoAtual().Selic);
  if (selic)
    txtJuros->setText(Q(FormataNumero(*selic / 10000, 4)));
  else if (const auto guardada = LeNumero(LeConfig("Quorvex", "Opcao", "Juros")))
    txtJuros->setText(Q(FormataNumero(*guardada, 4)));
  ProximoVencimento();
  Timer1->start();
}

// Takes the expiry as eight digits, year, month and day, or empty or all zeros to keep the field's
// date. A text of another length also keeps the date and goes straight to the count.
void frmBS::ContaDiasUteis(const std::string& vencimento) {
  if (vencimento.empty() || vencimento == "00000000") {
    // A past date in the field is replaced by the next expiry, and ProximoVencimento then calls
    // back here. The date it sets must not lie before today, or the two would call each other
    // without end.
    if (DiasDe(DeQData(dtpVenc->date())) < DiasDe(Hoje())) return ProximoVencimento();
  } else if (vencimento.size() == 8) {
    const auto ano = LeInteiro(vencimento.substr(0, 4)), mes = LeInteiro(vencimento.substr(4, 2)),
               dia = LeInteiro(vencimento.substr(6, 2));
    // A part that does not read as a number becomes 0, which makes the date invalid, so the field
    // keeps its value.
    const QDate d(ano.value_or(0), mes.value_or(0), dia.value_or(0));
    if (d.isValid()) {
      // Without the block, setDate would re-enter this method with empty text, and an expiry
      // already past would be swapped for the next one.
      const QSignalBlocker b(dtpVenc);
      dtpVenc->setDate(d);
    }
  }
  // Counts from dataInicial_ when it is set, otherwise from today.
  const Data inicio = dataInicial_.value_or(Hoje());
  // The qualifier is needed because the member of the same name hides the free function.
  txtVencimento->setText(QString::number(qv::ContaDiasUteis(inicio, DeQData(dtpVenc->date()))));
}

void frmBS::ProximoVencimento() {
  // Drops an earlier starting date, so the new count begins today.
  dataInicial_.reset();
  {
    const QSignalBlocker b(dtpVenc);
    dtpVenc->setDate(QData(qv::ProximoVencimento(Hoje())));
  }
  ContaDiasUteis("");
}

// Works in independent steps, each with its own required inputs: without a volatility the implied
// one can still be found. A step that is skipped leaves its earlier result on the form.
void frmBS::cmdCalc_Click() {
  setCursor(Qt::BusyCursor);
  const auto S_ = Numero(txtPAtivo), K = Numero(txtPExercicio), sigma = Numero(txtVolatilidade), r = Numero(txtJuros),
             q = Numero(txtDividendos), dias = Numero(txtVencimento);
  const TipoOpcao tipo = TipoDoTexto(S(cboTipo->currentText()));
  const bool entradas = S_ && K && r && q;
  if (entradas && sigma && dias) {
    // 63 business days make 63 / 252 = 0.25 of a year. When no price comes back, the box shows
    // zero.
    const auto preco = PrecoBlackScholes({*S_, *K, *sigma, *r, *dias / 252, *q, tipo});
    txtPBS->setText(Q(FormataNumero(preco.value_or(0), 2)));
  }
  if (entradas && dias) {
    // Volatility is the unknown here, so its place in the input is filled with 0.
    const VolatilidadeResultado v = VolatilidadeImplicita(Numero(txtPMercado), {*S_, *K, 0, *r, *dias / 252, *q, tipo});
    const QString mensagem =
        v.mensagem ? Q(kMsgMaximoIteracoes) : QString();
    // A value found takes precedence over the message; with neither, the box is emptied.
    txtVolImplicita->setText(v.valor ? Q(FormataNumero(*v.valor, 4)) : mensagem);
    // The box is narrower than the message: it shows the message's start,
    // and the whole of it under the pointer.
    txtVolImplicita->setCursorPosition(0);
    txtVolImplicita->setToolTip(v.valor ? QString() : mensagem);
  }
  // Compares the price as displayed, read back from the box after rounding to two decimals, with
  // the market price.
  if (const auto d = DiferencaDoModelo(Numero(txtPBS), Numero(txtPMercado))) {
    lblPP->setText(Q(d->texto));
    // The colour number is written as six hexadecimal digits padded with zeros: 255 gives #0000ff,
    // blue.
    lblPP->setStyleSheet(QString("color: #%1;").arg(d->cor, 6, 16, QChar('0')));
  }
  if (entradas && sigma) {
    // The Greeks run on calendar time to the expiry's start, today's
    // fraction included.
    const DataHora agora = c_.relogio.Agora();
    // At noon, ten days before the expiry date, this gives 10 - 43200 / 86400 = 9.5 days. It comes
    // from the date field, so a business-day count typed by hand does not affect the Greeks.
    const double diasCorridos = static_cast<double>(DiasDe(DeQData(dtpVenc->date())) - DiasDe(Hoje())) -
                                (agora.hora * 3600 + agora.minuto * 60 + agora.segundo) / 86400.0;
    const EntradaOpcao e{*S_, *K, *sigma, *r, diasCorridos / 365, *q, tipo};
    const AvaliacaoOpcao a = AvaliaOpcao(e);
    lblGregas->setText(Q(TextoGregas({a.delta, a.gama, a.vega, a.theta, a.rho})).replace("\r\n", "\n"));
  }
  unsetCursor();
}

void frmBS::cmdGraf_Click() {
  ComandosGrafico* j = c_.graficos.Janela(1);
  // Without chart window 1 nothing happens and this form stays open.
  if (!j) return;
  j->JanelaQt()->show();
  j->JanelaQt()->raise();
  j->AbreNoTicker(S(txtOpcao->text()));
  j->optPeriodo_Click(3);  // intraday bars
  // Comes last, since closing also schedules this form's deletion.
  close();
}

// Ticking unlocks the business-day box for a typed count; unticking recounts from the dates,
// replacing what was typed, and locks it again. A date change recounts even while the box is
// unlocked.
void frmBS::chkVenc_Click() {
  if (chkVenc->isChecked()) {
    txtVencimento->setEnabled(true);
    Estilo(txtVencimento, "background: white;");
    return;
  }
  ContaDiasUteis("");
  Estilo(txtVencimento, "background: rgb(224, 224, 224);");
  txtVencimento->setEnabled(false);
}

void frmBS::txtAtivo_LostFocus() {
  if (txtAtivo->text().isEmpty()) return;
  // Done before the query, so the code is looked up in capitals however it was typed.
  txtAtivo->setText(txtAtivo->text().toUpper());
  if (ConDB(c_.banco, "")) {
    const Valor d = ConexaoDB().ConsultaValor("SELECT Descricao FROM tblPapel WHERE Papel = ?", {S(txtAtivo->text())});
    // A null result leaves the description label as it was.
    if (!d.EhNulo()) lblAtivo->setText(Q(d.Texto()));
  }
  FechaDB();
}

bool frmBS::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == txtOpcao && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      cmdOK_Click();
      // Enter is consumed here and goes no further, while the loss of focus below is passed on, as
      // the line edit needs that event for its own state.
      return true;
    }
  }
  if (objeto == txtAtivo && evento->type() == QEvent::FocusOut) txtAtivo_LostFocus();
  return QWidget::eventFilter(objeto, evento);
}

frmBS* AbreBlackScholes(ContextoBS contexto, QWidget* dono) {
  QPointer<frmBS>& aberto = Aberto();
  // contexto and dono are used just when a window is created; one already open keeps the context
  // it was built with.
  if (!aberto) {
    aberto = new frmBS(std::move(contexto), dono);
    if (dono) {
      const QRect g = dono->frameGeometry();
      // Centres the form on the owner's frame, title bar included; an open form stays where the
      // user left it.
      aberto->move(g.center() - QPoint(aberto->width() / 2, aberto->height() / 2));
    }
  }
  aberto->show();
  aberto->raise();
  aberto->activateWindow();
  return aberto;
}

// Null when no form is open.
frmBS* BlackScholesAberto() { return Aberto(); }

}  // namespace qv
