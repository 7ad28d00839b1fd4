/*
 * Lets the user pick one moving-average or price alarm, shows what is stored for it and switches
 * it on or off. Choosing a kind, an alarm or a symbol ends in MostraAlarmeMM or MostraAlarmePreco,
 * which hand the stored state to Indicador and PreencheOperadorESom. Alterna goes the other way:
 * it takes the texts on screen and switches the alarm as ligado_ says. So ligado_ has to belong to
 * the alarm on screen before the button runs, and a new selection must set it anew.
 */
#include "settings/frm_alarme.h"

#include "common/formularios.h"
#include "common/som.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "platform/texto_qt.h"
#include "settings/alarmes_config.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {

constexpr const char* kLigadoMM =
    "Alarme ligado com sucesso.\r\n\r\nATENÇÃO:\r\n\r\nEste alarme só funcionará se a Média Móvel\r\nestiver ativa "
    "no gráfico.";
constexpr const char* kLigadoPreco =
    "Alarme ligado com sucesso.\r\n\r\nATENÇÃO:\r\n\r\nEste alarme só funcionará se o papel escolhido\r\nestiver "
    "escolhido no gráfico.";

}  // namespace

frmAlarme::frmAlarme(Dialogos& dialogos, GraficoConsultado& janela1, QWidget* dono)
    : QDialog(dono, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint),
      dialogos_(dialogos),
      janela1_(janela1) {
  setObjectName("frmAlarme");
  setWindowTitle("Alarme de Médias Móveis e Preço");
  // Closing deletes the object, so it has to be created with new, and a holder needs a pointer
  // that notices, such as the QPointer in RecursosEstudosComOpcoes.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* v = new QVBoxLayout(this);

  auto* frase = new QHBoxLayout;
  frase->addWidget(new QLabel("Disparar quando o preço for ", this));
  cboOperador_ = new QComboBox(this);
  cboOperador_->setObjectName("cboOperador");
  for (std::string_view o : kOperadoresAlarme) cboOperador_->addItem(Q(o));
  frase->addWidget(cboOperador_);
  frase->addWidget(new QLabel("a", this));
  cboTipo_ = new QComboBox(this);
  cboTipo_->setObjectName("cboTipo");
  // The order counts: Preco() takes index 1 as the price kind.
  cboTipo_->addItems({"MM", "Preço"});
  frase->addWidget(cboTipo_);
  v->addLayout(frase);

  auto* g = new QGridLayout;
  lblAlarme_ = new QLabel("Alarme:", this);
  cboAlarme_ = new QComboBox(this);
  cboAlarme_->setObjectName("cboAlarme");
  for (std::string_view a : kAlarmesMM) cboAlarme_->addItem(Q(a));
  lblPapel_ = new QLabel("Papel:", this);
  cboPapel_ = new QComboBox(this);
  cboPapel_->setObjectName("cboPapel");
  cboPapel_->setEditable(true);
  // Pressing Enter on a typed symbol does not add it to the list; only PreenchePapeis fills it.
  cboPapel_->setInsertPolicy(QComboBox::NoInsert);
  lblPreco_ = new QLabel("Preço:", this);
  txtPreco_ = new QLineEdit(this);
  txtPreco_->setObjectName("txtPreco");
  g->addWidget(lblAlarme_, 0, 0);
  g->addWidget(cboAlarme_, 0, 1, 1, 3);
  g->addWidget(lblPapel_, 1, 0);
  g->addWidget(cboPapel_, 1, 1);
  g->addWidget(lblPreco_, 1, 2);
  g->addWidget(txtPreco_, 1, 3);
  v->addLayout(g);
  auto* linhaSom = new QHBoxLayout;
  linhaSom->addWidget(new QLabel("Som:", this));
  txtSom_ = new QLineEdit(this);
  txtSom_->setObjectName("txtSom");
  txtSom_->setReadOnly(true);
  linhaSom->addWidget(txtSom_, 1);
  auto* cmdProc = new QPushButton("...", this);
  cmdProc->setObjectName("cmdProc");
  cmdProc->setFixedWidth(32);
  linhaSom->addWidget(cmdProc);
  v->addLayout(linhaSom);

  auto* baixo = new QHBoxLayout;
  shpStatus_ = new QLabel(this);
  shpStatus_->setObjectName("shpStatus");
  shpStatus_->setFixedSize(16, 16);
  lblStatus_ = new QLabel(this);
  lblStatus_->setObjectName("lblStatus");
  baixo->addWidget(shpStatus_);
  baixo->addWidget(lblStatus_, 1);
  auto* cmdTeste = new QPushButton("&Testar", this);
  cmdTeste->setObjectName("cmdTeste");
  auto* cmdAtiva = new QPushButton("&Ligar / Desligar", this);
  cmdAtiva->setObjectName("cmdAtiva");
  cmdAtiva->setDefault(true);
  baixo->addWidget(cmdTeste);
  baixo->addWidget(cmdAtiva);
  v->addLayout(baixo);

  // activated comes from the user's choice only, not from setCurrentIndex, so code that changes a
  // box must call the matching method itself, as the end of this constructor does.
  connect(cboTipo_, &QComboBox::activated, this, [this] { EscolheTipo(); });
  connect(cboAlarme_, &QComboBox::activated, this, [this] { MostraAlarmeMM(); });
  connect(cboPapel_, &QComboBox::activated, this, [this] { MostraAlarmePreco(); });
  // A typed symbol is looked up on Enter or when the field loses focus, so its stored state
  // replaces operator, sound and price.
  connect(cboPapel_->lineEdit(), &QLineEdit::editingFinished, this, [this] { MostraAlarmePreco(); });
  connect(txtPreco_, &QLineEdit::editingFinished, this, [this] { NormalizaPreco(); });
  connect(cmdAtiva, &QPushButton::clicked, this, [this] { Alterna(); });
  connect(cmdProc, &QPushButton::clicked, this, [this] { ProcuraSom(); });
  connect(cmdTeste, &QPushButton::clicked, this, [this] { TestaSom(); });

  // Opening: kind "MM", the symbols, then an alarm that is on.
  cboTipo_->setCurrentIndex(0);
  EscolheTipo();
  PreenchePapeis();
  Indicador(false);
  cboOperador_->setCurrentIndex(0);
  // If the text is not in the list, findText gives -1, the box shows no alarm and MostraAlarmeMM
  // returns without loading, leaving the indicator off.
  cboAlarme_->setCurrentIndex(cboAlarme_->findText(Q(AlarmeMMInicial())));
  MostraAlarmeMM();
  // The size is taken while the moving-average row is visible. The two kinds swap rows and never
  // show both, so one fixed height serves them. A natural width of 380 would become 460.
  adjustSize();
  setFixedSize(std::max(width(), 460), height());
  CentraSobre(*this, dono);
}

bool frmAlarme::Preco() const { return cboTipo_->currentIndex() == 1; }

// Sets the flag, the text and the lamp together so they cannot disagree. It stores nothing, but it
// changes what the next press of the button does in Alterna.
void frmAlarme::Indicador(bool ligado) {
  ligado_ = ligado;
  lblStatus_->setText(ligado ? "Status Atual: Ligado" : "Status Atual: Desligado");
  shpStatus_->setStyleSheet(QString("background-color: %1; border-radius: 8px; border: 1px solid black;")
                                .arg(ligado ? "#00FF00" : "#FF0000"));
}

// Resets first, then lays the stored values over the reset. An alarm that is off but has a stored
// operator and no sound ends with that operator and an empty sound field.
void frmAlarme::PreencheOperadorESom(bool ligado, const std::string& operador, const std::string& som) {
  if (!ligado) {
    cboOperador_->setCurrentIndex(0);
    txtSom_->clear();
  }
  // A stored operator that is none of the five leaves the box as it is.
  if (const int i = cboOperador_->findText(QString::fromStdString(operador)); i >= 0) cboOperador_->setCurrentIndex(i);
  // The case left out, off with no sound, was already cleared above, so the field ends equal to
  // som either way.
  if (ligado || !som.empty()) txtSom_->setText(QString::fromStdString(som));
}

// Clearing the list also wipes the typed text, and the first item added becomes the current one.
// The text is therefore saved before and put back after.
void frmAlarme::PreenchePapeis() {
  const QString texto = cboPapel_->currentText();
  cboPapel_->clear();
  for (const std::string& s : SimbolosComAlarme()) cboPapel_->addItem(QString::fromStdString(s));
  cboPapel_->setEditText(texto);
}

void frmAlarme::EscolheTipo() {
  // The price branch loads nothing, so the indicator must be off here and stays off until a symbol
  // is entered.
  Indicador(false);
  txtSom_->clear();
  const bool preco = Preco();
  // The casts give the list one element type; the loop could not deduce it from label, combo box
  // and line edit pointers.
  for (QWidget* w : {static_cast<QWidget*>(lblPapel_), static_cast<QWidget*>(cboPapel_),
                     static_cast<QWidget*>(lblPreco_), static_cast<QWidget*>(txtPreco_)})
    w->setVisible(preco);
  lblAlarme_->setVisible(!preco);
  cboAlarme_->setVisible(!preco);
  if (!preco) {
    cboAlarme_->setCurrentIndex(0);
    MostraAlarmeMM();
  } else {
    cboPapel_->setEditText("");
    txtPreco_->clear();
  }
}

void frmAlarme::MostraAlarmeMM() {
  // With no alarm selected there is no section name to read, and the fields stay as they are.
  if (cboAlarme_->currentIndex() < 0) return;
  const AlarmeGuardado a = LeAlarmeMM(cboAlarme_->currentText().toStdString());
  Indicador(a.ligado);
  PreencheOperadorESom(a.ligado, a.operador, a.som);
}

void frmAlarme::MostraAlarmePreco() {
  const QString maiusculas = cboPapel_->currentText().toUpper();
  // The text is rewritten only if its case differs, so "abc4" becomes "ABC4" while "ABC4" is left
  // untouched. The lookup uses the upper-case form in both cases.
  if (maiusculas != cboPapel_->currentText()) cboPapel_->setEditText(maiusculas);
  const std::optional<std::string> simbolo = SimboloDoAlarme(maiusculas.toStdString());
  // A symbol that could never be a key shows as never stored.
  const AlarmeGuardado a = simbolo ? LeAlarmePreco(*simbolo) : AlarmeGuardado{};
  Indicador(a.ligado);
  PreencheOperadorESom(a.ligado, a.operador, a.som);
  txtPreco_->setText(QString::fromStdString(a.preco));
}

void frmAlarme::NormalizaPreco() {
  txtPreco_->setText(QString::fromStdString(NormalizaPrecoAlarme(txtPreco_->text().toStdString())));
}

// Trusts ligado_, not a fresh read of the store. Since an alarm that is on can only be switched
// off here, new settings for a moving-average alarm take two presses: the first switches it off
// and leaves the fields alone, the second switches it on with what they show.
void frmAlarme::Alterna() {
  const std::string operador = cboOperador_->currentText().toStdString();
  const std::string som = txtSom_->text().toStdString();
  if (!Preco()) {
    const std::string secao = cboAlarme_->currentText().toStdString();
    if (!ligado_) {
      LigaAlarmeMM(secao, operador, som);
      // Set before the message, so the window already shows the new state while the message waits
      // for its answer.
      Indicador(true);
      dialogos_.Mensagem(kLigadoMM, "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
    } else {
      DesligaAlarmeMM(secao);
      Indicador(false);
      dialogos_.Mensagem("Alarme desligado com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
    }
    return;
  }
  cboPapel_->setEditText(cboPapel_->currentText().toUpper());
  // Normalized again because the button can be pressed from the keyboard while the price field
  // still has the focus and has not finished editing.
  NormalizaPreco();
  const std::optional<std::string> simbolo = SimboloDoAlarme(cboPapel_->currentText().toStdString());
  // An unusable symbol ends here, before anything is written and with the indicator unchanged.
  if (!simbolo) {
    dialogos_.Mensagem("Digite o código de um papel válido (letras, números e os sinais $ - @ ! _ .).", "Atenção",
                       BotoesMsg::Ok, IconeMsg::Exclamacao);
    return;
  }
  if (!ligado_) {
    LigaAlarmePreco(*simbolo, operador, som, txtPreco_->text().toStdString());
    Indicador(true);
    // Rebuilt so that the symbol just switched on can appear in the list; the typed text survives
    // the rebuild.
    PreenchePapeis();
    dialogos_.Mensagem(kLigadoPreco, "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
  } else {
    DesligaAlarmePreco(*simbolo);
    Indicador(false);
    dialogos_.Mensagem("Alarme desligado com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
  }
}

// The sound field is read-only, so this is how the user sets it. An empty result keeps the present
// sound, and a chosen one is stored only when Alterna next switches an alarm on.
void frmAlarme::ProcuraSom() {
  const std::string arquivo =
      dialogos_.AbreArquivo("Abrir", "Arquivos de Som (*.wav)|*.wav", CaminhoPrograma("Sons"));
  if (!arquivo.empty()) txtSom_->setText(QString::fromStdString(arquivo));
}

void frmAlarme::TestaSom() {
  // Plays the sound on screen, stored or not; an empty field does nothing.
  const std::string som = txtSom_->text().toStdString();
  if (!som.empty()) TocaSom(som, janela1_);
}

}  // namespace qv
