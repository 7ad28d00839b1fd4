// The manager window's field checks as the user meets them: when an
// adjustment or the escudo's level loses the focus, and again in the robot
// panel's "Incluir"; the hover help of the robot panel and the exit
// timer's explanation; and the blink of the state label while the robots
// are off.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "platform/dialogos.h"
#include "robos/janela/frm_vx.h"
#include "robos/janela/rotulos_jan_vx.h"

namespace qv {

namespace {

// Runs `acao` when the field loses the focus, and `mouse` when the mouse
// comes over it.
class EventosCampo : public QObject {
 public:
  // The filter is a child of the widget it watches, so it is deleted with it and nobody has to
  // keep the pointer. Either action may be empty; the event is then passed over.
  EventosCampo(QWidget* w, std::function<void()> foco, std::function<void()> mouse)
      : QObject(w), foco_(std::move(foco)), mouse_(std::move(mouse)) {
    w->installEventFilter(this);
    // Without tracking, Qt reports mouse moves only while a button is held down.
    if (mouse_) w->setMouseTracking(true);
  }
  bool eventFilter(QObject*, QEvent* ev) override {
    if (ev->type() == QEvent::FocusOut && foco_) foco_();
    if ((ev->type() == QEvent::Enter || ev->type() == QEvent::MouseMove) && mouse_) mouse_();
    // False lets the widget handle the event itself as well; true would swallow its focus and
    // mouse events.
    return false;
  }

 private:
  std::function<void()> foco_, mouse_;
};

// Reads a line edit or a combo box without the blanks at either end; a widget of another kind
// gives an empty text.
std::string TextoCampo(const QWidget* w) {
  if (const auto* t = qobject_cast<const QLineEdit*>(w)) return t->text().trimmed().toStdString();
  if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText().trimmed().toStdString();
  return {};
}

}  // namespace

void frmVX::MontaAjudaRobo() {
  // The hover help just under the robot panel, and the exit timer's
  // explanation; Timer1 hides both after 5 s, a click at once. Both lie
  // over the window's other controls, so showing them moves none.
  lblAjuda1 = new QLabel(this);
  lblAjuda1->setObjectName("lblAjuda1");
  lblAjuda1->setWordWrap(true);
  lblAjuda1->setStyleSheet("color: black; background: rgb(255,255,192); border: 1px solid rgb(128,128,128);");
  lblAjuda1->hide();
  fraTimer = new QFrame(this);
  fraTimer->setObjectName("fraTimer");
  fraTimer->setFrameShape(QFrame::Box);
  auto* v = new QVBoxLayout(fraTimer);
  lblTimer = new QLabel(
      QString::fromUtf8("- O Timer opera em LOOP até a ordem ser executada.\r\n\r\n"
                        "- A cada X minutos ele altera a ordem para o último preço do mercado.\r\n\r\n"
                        "- Se o preço de mercado estiver próximo ao preço de entrada, ele altera a ordem ao preço de "
                        "mercado + ajuste (o ajuste próprio dele).\r\n\r\n"
                        "- Logs de todas as alterações são gravados em HTML na pasta Log (com link nesta tela)."),
      fraTimer);
  lblTimer->setObjectName("lblTimer");
  lblTimer->setWordWrap(true);
  lblTimer->setStyleSheet("color: black; background: rgb(255,255,192);");
  v->addWidget(lblTimer);
  fraTimer->hide();
  new CliqueNoRotulo(lblAjuda1, [this] { lblAjuda1->hide(); });
  new CliqueNoRotulo(lblTimer, [this] { fraTimer->hide(); });
  Timer1 = new QTimer(this);
  Timer1->setInterval(5000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  Timer2 = new QTimer(this);
  Timer2->setInterval(2000);
  connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
  // This timer runs from here on without being stopped, and its handler decides whether there is
  // anything to blink. Timer1 starts only when help is shown.
  Timer2->start();
}

// The fields must already exist when this runs, since each filter installs itself on its widget at
// once. The name and picT have hover help only, and four of the others have only the check on
// leaving.
void frmVX::LigaPerdaDeFoco() {
  new EventosCampo(txtPontos, [this] { txtPontos_LostFocus(); }, [this] { MostraAjuda(txtPontos); });
  new EventosCampo(txtPontosSaida, [this] { txtPontosSaida_LostFocus(); }, nullptr);
  new EventosCampo(txtPontosTimer, [this] { txtPontosTimer_LostFocus(); }, [this] { MostraAjuda(txtPontosTimer); });
  new EventosCampo(txtLimiteMax, [this] { txtLimiteMax_LostFocus(); }, nullptr);
  new EventosCampo(txtAjusteTimerEnt, [this] { txtAjusteTimerEnt_LostFocus(); }, nullptr);
  new EventosCampo(txtEscudo, [this] { txtEscudo_LostFocus(); }, nullptr);
  new EventosCampo(txtNome, nullptr, [this] { MostraAjuda(txtNome); });
  new EventosCampo(picT, nullptr, [this] { MostraAjuda(picT); });
}

void frmVX::MostraAjuda(QWidget* campo) {
  // The panel's geometry is relative to its own parent, but the help widgets are children of the
  // window, so the rectangle is moved into window coordinates first.
  const QRect painel = fraConfig1->geometry().translated(fraConfig1->parentWidget()->mapTo(this, QPoint(0, 0)));
  if (campo == picT) {
    // 720 twips under the panel's top.
    const int largura = std::min(420, painel.width());
    // The width is fixed before adjustSize so that the height comes out right for the wrapped
    // text.
    fraTimer->setFixedWidth(largura);
    fraTimer->adjustSize();
    fraTimer->move(painel.right() - largura, painel.top() + 48);
    fraTimer->raise();
    fraTimer->show();
  } else {
    const char* texto =
        campo == txtNome     ? "O Nome deste robô é um identificador automático, não é passível de edição"
        : campo == txtPontos ? "Ajuste de Entrada\n\nDigite um valor para ajustar o preço de entrada da ordem, valor "
                               "positivo simula ordens a mercado e negativo cria preços médios"
                             : "Ajuste de Saída do Timer\n\nDigite um valor POSITIVO para ajustar o preço de saída da "
                               "ordem, só será usado se o preço de mercado estiver próximo ao de entrada";
    const QString t = QString::fromUtf8(texto);
    // Mouse moves call this again and again, so the text is set only when another field's help is
    // due.
    if (lblAjuda1->text() != t) lblAjuda1->setText(t);
    lblAjuda1->setFixedWidth(painel.width());
    lblAjuda1->adjustSize();
    // Under the panel, or over its top edge when the window ends below it.
    const int h = lblAjuda1->height();
    // In a window 700 high with the panel's bottom at 600, a label 80 high fits and goes to 601;
    // one 120 high would reach 720, so it goes 120 above the panel's top.
    lblAjuda1->move(painel.left(), painel.bottom() + h < height() ? painel.bottom() + 1 : painel.top() - h);
    lblAjuda1->raise();
    lblAjuda1->show();
  }
  // Starting a running timer begins its count again, so the 5 s run from the last mouse movement
  // over the field.
  Timer1->start();
}

void frmVX::Timer1_Timer() {
  // The timer repeats by itself, so it is stopped here until help is shown again.
  Timer1->stop();
  lblAjuda1->hide();
  fraTimer->hide();
}

void frmVX::Timer2_Timer() {
  // Only the off colours alternate: the switched-on label stays as it is.
  if (e_.lblON == kVXLigado) return;
  // The flag remembers the shade between ticks; at one change every 2 s, a full cycle takes 4 s.
  lblONClaro_ = !lblONClaro_;
  lblON->setStyleSheet(lblONClaro_ ? "color: rgb(255,192,192); font-weight: bold;"
                                   : "color: rgb(255,128,128); font-weight: bold;");
}

// The checked text is written back even when there is no message, so a check can correct the field
// silently. With a message, the corrected text is already in the field when the box opens.
void frmVX::AplicaChecagem(QWidget* campo, const ChecagemCampoVX& c) {
  const QString t = QString::fromStdString(c.texto);
  if (auto* l = qobject_cast<QLineEdit*>(campo)) l->setText(t);
  if (auto* b = qobject_cast<QComboBox*>(campo)) b->setEditText(t);
  if (c.mensagem.empty()) return;
  // The message box takes the focus from the field: that is no second
  // leaving of it to check.
  checando_ = true;
  s_.dialogos.Mensagem(c.mensagem, c.titulo, BotoesMsg::Ok, c.erro ? IconeMsg::Critico : IconeMsg::Exclamacao);
  checando_ = false;
}

bool frmVX::ChecaEntrada() {
  // The first argument is the text as typed, the last tells whether "Nativo" is chosen; a negative
  // adjustment there comes back as a question instead of a finished result.
  ChecagemCampoVX c = ChecaAjusteEntradaVX(TextoCampo(txtPontos), e_.AjusteMax, optConfig[0]->isChecked());
  if (c.perguntaNativo) {
    checando_ = true;
    const RespostaMsg r = s_.dialogos.Mensagem(
        "Não é possível escolher Ajustes de Entrada negativos na opção \"Nativo\".\r\nDeseja mudar para a opção "
        "\"Personalizado\" agora?",
        "Opção Inválida", BotoesMsg::SimNao, IconeMsg::Pergunta);
    checando_ = false;
    // After a yes the option changes and the first check's result is applied; after any other
    // answer the refusal's text and message take its place.
    if (r == RespostaMsg::Sim)
      optConfig_Click(1);
    else
      c = RecusaNegativoNativoVX(e_.AjusteMax);
  }
  AplicaChecagem(txtPontos, c);
  // The field is read again because the check may have replaced its text: the result tells whether
  // what stands there now is a number.
  return CampoNumericoVX(TextoCampo(txtPontos));
}

bool frmVX::ChecaSaida() {
  const bool personalizado = optConfig[1]->isChecked();
  const ChecagemCampoVX c =
      ChecaAjusteSaidaVX(TextoCampo(txtPontosSaida), e_.AjusteMax, TextoCampo(cboSG[personalizado]));
  // The bool picks the stop gain box of the chosen option: 0 for "Nativo", 1 for "Personalizado".
  if (c.focoStopGain) cboSG[personalizado]->setFocus();
  AplicaChecagem(txtPontosSaida, c);
  const std::string t = TextoCampo(txtPontosSaida);
  // Besides a number, the fixed text kPreEnvioJanVX is a valid exit adjustment.
  return CampoNumericoVX(t) || t == kPreEnvioJanVX;
}

bool frmVX::ChecaTimerSaida() {
  AplicaChecagem(txtPontosTimer, ChecaAjusteTimerSaidaVX(TextoCampo(txtPontosTimer)));
  return CampoNumericoVX(TextoCampo(txtPontosTimer));
}

// Checks the stops in order and ends at the first one that stays unusable, so the user deals with
// one field at a time.
bool frmVX::ChecaStopsPainel() {
  // The editable stops go into the code name and the exit prices.
  std::vector<std::pair<QComboBox*, const char*>> campos{{cboSGf, "Stop Gain Ajustado"}};
  // With "Personalizado" the list becomes gain, loss, adjusted gain; otherwise only the adjusted
  // gain is checked.
  if (optConfig[1]->isChecked()) campos.insert(campos.begin(), {{cboSG[1], "Stop Gain"}, {cboSL[1], "Stop Loss"}});
  for (auto& [campo, nome] : campos) {
    const ChecagemCampoVX c = ChecaStopVX(TextoCampo(campo), nome);
    if (c.mensagem.empty()) {
      AplicaChecagem(campo, c);
      continue;
    }
    // The focus moves to the field at fault before the message opens, so the user sees which one
    // is meant.
    campo->setFocus();
    AplicaChecagem(campo, c);
    const std::string t = TextoCampo(campo);
    // A message alone does not end the loop: if the corrected text is a number, "Nenhum" or empty,
    // the next stop is checked.
    if (!CampoNumericoVX(t) && t != "Nenhum" && !t.empty()) return false;
  }
  return true;
}

// A hidden field is not checked, nor is one left because a check's own message box opened. The
// result is not needed here, since the check has already corrected the field and told the user.
void frmVX::txtPontos_LostFocus() {
  if (!checando_ && txtPontos->isVisible()) ChecaEntrada();
}

void frmVX::txtPontosSaida_LostFocus() {
  if (!checando_ && txtPontosSaida->isVisible()) ChecaSaida();
}

void frmVX::txtPontosTimer_LostFocus() {
  // With the first entry of cboTimer chosen, the adjustment is left unchecked.
  if (!checando_ && txtPontosTimer->isVisible() && cboTimer->currentIndex() != 0) ChecaTimerSaida();
}

void frmVX::txtLimiteMax_LostFocus() {
  if (!checando_ && txtLimiteMax->isVisible())
    AplicaChecagem(txtLimiteMax, ChecaLimiteTimerVX(TextoCampo(txtLimiteMax)));
}

void frmVX::txtAjusteTimerEnt_LostFocus() {
  // The entry timer follows the same rule with its own list: at index 0 its adjustment is not
  // checked.
  if (!checando_ && txtAjusteTimerEnt->isVisible() && cboTimerEnt->currentIndex() != 0)
    AplicaChecagem(txtAjusteTimerEnt, ChecaAjusteTimerEntradaVX(TextoCampo(txtAjusteTimerEnt)));
}

void frmVX::txtEscudo_LostFocus() {
  if (!checando_ && txtEscudo->isVisible()) AplicaChecagem(txtEscudo, ChecaEscudoVX(TextoCampo(txtEscudo)));
}

}  // namespace qv
