// The manager window's layout buttons: "Salvar Layout", "Abrir Layout" and
// "Zerar Layout". The file itself is robos/layout_vx.h; here are the
// dialogs, the messages and the controls the set-up fills.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>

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
  cboEscudo->setCurrentText(QString::fromStdString(e_.cboEscudo));
  txtEscudo->setText(QString::fromStdString(e_.txtEscudo));
  chkEscudoM->setChecked(e_.chkEscudoM);
  chkEscudoM_Click();
  chkEscudo->setChecked(e_.chkEscudo);
  chkEscudo_Click();
  if (e_.optStats >= 0 && e_.optStats < 3) optStats[e_.optStats]->setChecked(true);
  tagTimerEnt_ = e_.tagTimerEnt;
  cmdTimerEnt->setStyleSheet(tagTimerEnt_ == "1" ? "background: rgb(0,128,0);" : "background: rgb(64,64,64);");
  cboTimerEnt->setCurrentIndex(IndiceTimerEntVX(e_.cboTimerEnt));
  txtAjusteTimerEnt->setText(QString::fromStdString(e_.txtAjusteTimerEnt));
  fraConfig1->hide();
  fraConfig2->hide();
  fraDet->hide();
  roboEditado_ = -1;
  grupoEditado_ = -1;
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
  const std::optional<std::string> bytes = LeArquivoBytes(caminho, kTamanhoMaximoArquivoLayoutVX);
  if (!bytes) {
    std::error_code erro;
    const auto tamanho = std::filesystem::file_size(caminho, erro);
    return recusa(!erro && tamanho > kTamanhoMaximoArquivoLayoutVX ? "o arquivo é grande demais para um layout Varelux"
                                                                   : "o arquivo não pôde ser lido");
  }
  // The whole file is checked before the set-up changes: a refused file
  // leaves the manager as it was.
  const LeituraLayoutVX lido = LeArquivoLayoutVX(*bytes, NumVX(e_.AjusteMax).value_or(50));
  if (!lido.layout) return recusa(lido.erro);
  AplicaLayoutVX(e_, *lido.layout);
  // A robot of today's set-up that entered before follows that entry.
  RecuperaDiaRobosVX(e_, config_, DataCurtaVX(s_.relogio.Agora()));
  MostraOpcoesDoLayout();
  lblGMax_Click();
  Mostra();
  s_.dialogos.Mensagem("O Layout Varelux foi carregado com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
}

void frmVX::cmdReset_Click() {
  if (!e_.layoutHabilitado || e_.lblON == kVXLigado) return;
  ZeraLayoutVX(e_);
  MostraOpcoesDoLayout();
  lblGMax_Click();
  Mostra();
}

}  // namespace qv
