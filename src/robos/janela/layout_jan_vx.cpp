// The manager window's layout buttons: "Salvar Layout", "Abrir Layout" and
// "Zerar Layout". The file itself is robos/layout_vx.h; here are the
// dialogs, the messages and the controls the set-up fills.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>
#include <vector>

#include "common/arquivo_texto.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "platform/relogio.h"
#include "robos/janela/frm_vx.h"
#include "robos/layout_vx.h"
#include "robos/motor_robos.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

constexpr std::string_view kFiltroLayoutVX = "Varelux Layout (*.vxl)|*.vxl";

// The dialogs start in the program's layout folder, made when missing.
std::string PastaLayoutJanVX() {
  const std::string pasta = PastaPrograma() + "/Arquivos/Layout";
  std::error_code erro;
  std::filesystem::create_directories(pasta, erro);
  return pasta;
}

bool TerminaComVxl(const std::string& caminho) {
  if (caminho.size() < 4) return false;
  std::string fim = caminho.substr(caminho.size() - 4);
  for (char& c : fim) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return fim == ".vxl";
}

// Every row shown or hidden would lay the window out again at once: while
// a set-up goes into the tables the layouts wait, and then ask for one
// layout pass, which Qt runs with the next paint.
class UmaDisposicaoJanVX {
 public:
  explicit UmaDisposicaoJanVX(std::initializer_list<QWidget*> quadros) {
    for (QWidget* w : quadros)
      if (QLayout* l = w ? w->layout() : nullptr; l && l->isEnabled()) {
        l->setEnabled(false);
        esperando_.push_back(l);
      }
  }
  ~UmaDisposicaoJanVX() {
    for (QLayout* l : esperando_) {
      l->setEnabled(true);
      l->update();
    }
  }
  UmaDisposicaoJanVX(const UmaDisposicaoJanVX&) = delete;
  UmaDisposicaoJanVX& operator=(const UmaDisposicaoJanVX&) = delete;

 private:
  std::vector<QLayout*> esperando_;
};

}  // namespace

void frmVX::MontaLayoutArquivos() {
  auto* linha = new QHBoxLayout;
  cmdSalvar = new QPushButton("Salvar Layout", this);
  cmdSalvar->setObjectName("cmdSalvar");
  cmdAbrir = new QPushButton("Abrir Layout", this);
  cmdAbrir->setObjectName("cmdAbrir");
  cmdReset = new QPushButton("Zerar Layout", this);
  cmdReset->setObjectName("cmdReset");
  for (QPushButton* b : {cmdSalvar, cmdAbrir, cmdReset}) linha->addWidget(b);
  linha->addStretch();
  raiz_->addLayout(linha);
}

void frmVX::MostraLayoutArquivos() {
  // The engine locks the three buttons while the robots run.
  const bool livre = e_.layoutHabilitado && e_.lblON != kVXLigado;
  for (QPushButton* b : {cmdSalvar, cmdAbrir, cmdReset})
    if (b && b->isEnabled() != livre) b->setEnabled(livre);
}

void frmVX::MostraOpcoesDoLayout() {
  // The options the set-up holds, into their controls (each control's own
  // handling runs, as a click would run it).
  // A box already as the set-up has it was handled when it got there.
  cboEscudo->setCurrentText(QString::fromStdString(e_.cboEscudo));
  txtEscudo->setText(QString::fromStdString(e_.txtEscudo));
  if (chkEscudoM->isChecked() != e_.chkEscudoM) {
    chkEscudoM->setChecked(e_.chkEscudoM);
    chkEscudoM_Click();
  }
  if (chkEscudo->isChecked() != e_.chkEscudo) {
    chkEscudo->setChecked(e_.chkEscudo);
    chkEscudo_Click();
  }
  if (e_.optStats >= 0 && e_.optStats < 3) optStats[e_.optStats]->setChecked(true);
  tagTimerEnt_ = e_.tagTimerEnt;
  const QString corTimer = tagTimerEnt_ == "1" ? "background: rgb(0,128,0);" : "background: rgb(64,64,64);";
  if (cmdTimerEnt->styleSheet() != corTimer) cmdTimerEnt->setStyleSheet(corTimer);
  cboTimerEnt->setCurrentIndex(IndiceTimerEntVX(e_.cboTimerEnt));
  txtAjusteTimerEnt->setText(QString::fromStdString(e_.txtAjusteTimerEnt));
  fraConfig1->hide();
  fraConfig2->hide();
  fraDet->hide();
}

void frmVX::cmdSalvar_Click() {
  if (!e_.layoutHabilitado || e_.lblON == kVXLigado) return;
  lblGMax_Click();
  const std::string arquivo = ArquivoLayoutVX(LayoutDoEstadoVX(e_));
  const std::string nome = "Varelux " + TrocaVX(TrocaVX(DataGeralVX(s_.relogio.Agora()), "/", "-"), ":", ".");
  std::string caminho = s_.dialogos.SalvaArquivo("Salvar Layout", kFiltroLayoutVX, PastaLayoutJanVX(), nome);
  if (caminho.empty()) {
    s_.dialogos.Mensagem("O Layout Varelux não foi salvo.", "Erro / Cancelar foi selecionado.", BotoesMsg::Ok,
                         IconeMsg::Critico);
    return;
  }
  // The proposed name holds dots, so a dialog would take its last part for
  // the extension: the file gets ".vxl", or the open dialog would not list it.
  if (!TerminaComVxl(caminho)) caminho += ".vxl";
  // Written whole under a temporary name and renamed: a crash leaves the
  // old file or the new one. A failed write is told, not passed for saved.
  if (!GravaArquivoBytes(caminho, arquivo)) {
    s_.dialogos.Mensagem("O Layout Varelux não foi salvo.", "Erro / Não foi possível gravar o arquivo.",
                         BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  s_.dialogos.Mensagem("Arquivo de Layout Varelux salvo com sucesso.", "Sucesso", BotoesMsg::Ok,
                       IconeMsg::Informacao);
}

void frmVX::cmdAbrir_Click() {
  if (!e_.layoutHabilitado || e_.lblON == kVXLigado) return;
  const std::string caminho = s_.dialogos.AbreArquivo("Abrir Layout", kFiltroLayoutVX, PastaLayoutJanVX());
  auto recusa = [this](const std::string& motivo) {
    s_.dialogos.Mensagem("O Layout Varelux não foi aberto." + (motivo.empty() ? "" : "\r\n\r\nO arquivo foi recusado: " + motivo + "."),
                         "Erro", BotoesMsg::Ok, IconeMsg::Critico);
  };
  if (caminho.empty()) return recusa("");
  // The whole file is checked before the set-up changes: a refused file
  // leaves the manager as it was.
  const LeituraLayoutVX lido = AbreArquivoLayoutVX(caminho, e_, config_, DataCurtaVX(s_.relogio.Agora()));
  if (!lido.layout) return recusa(lido.erro);
  {
    UmaDisposicaoJanVX uma({robos_[0].lAtQt->parentWidget(), fraSF, raiz_->parentWidget(), this});
    MostraOpcoesDoLayout();
    lblGMax_Click();
    Mostra();
  }
  s_.dialogos.Mensagem("O Layout Varelux foi carregado com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
}

void frmVX::cmdReset_Click() {
  if (!e_.layoutHabilitado || e_.lblON == kVXLigado) return;
  ZeraLayoutVX(e_);
  UmaDisposicaoJanVX uma({robos_[0].lAtQt->parentWidget(), fraSF, raiz_->parentWidget(), this});
  MostraOpcoesDoLayout();
  lblGMax_Click();
  Mostra();
}

}  // namespace qv
