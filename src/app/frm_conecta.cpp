#include "app/frm_conecta.h"

#include "app/frm_cadastro.h"
#include "app/servico_login.h"
#include "common/chaves_config.h"
#include "common/monitores_qt.h"
#include "common/sessao.h"
#include "data/codifica_url.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace qv {
namespace {

QPointer<frmConecta>& Atual() {
  static QPointer<frmConecta> atual;
  return atual;
}

}  // namespace

frmConecta::frmConecta(const ServicosDadosLancador& dados, QWidget* pai)
    : QWidget(pai, Qt::FramelessWindowHint), dados_(dados) {
  setObjectName("frmConecta");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Aguarde - Verificando o Acesso");
  setFixedSize(PixelsDeTwips(8220), PixelsDeTwips(2385));
  auto* layout = new QVBoxLayout(this);
  auto* texto = new QLabel("Aguarde - Verificando o Acesso", this);
  texto->setAlignment(Qt::AlignCenter);
  layout->addWidget(texto);
  modoInternet_ = SessaoAtual().ModoInternet[0];
  QTimer::singleShot(100, this, [this] { VerificaAcesso(); });
}

void frmConecta::VerificaAcesso() {
  if (verificado_) return;
  verificado_ = true;
  ServicoLogin* login = ServicoLoginAtual();
  std::string resposta = login ? login->PedeAcesso() : std::string();
  if (resposta.empty()) {
    SessaoAtual().ModoInternet[0] = modoInternet_;
    UnMe2 = true;
    close();
    MostraCadastro(dados_);
    if (frmCadastro* lancador = CadastroAtual()) lancador->FazTeste();
    return;
  }
  // The error records are discarded whenever the service answers.
  GravaConfig(kAplicacao, kSecaoError, kChaveError, "");
  DecodificaHTML(resposta);
  login->TrataAcesso(resposta);
}

void frmConecta::closeEvent(QCloseEvent* evento) {
  if (!UnMe2) {
    evento->ignore();
    return;
  }
  evento->accept();
}

frmConecta* MostraConecta(const ServicosDadosLancador& dados) {
  if (!Atual()) Atual() = new frmConecta(dados);
  Atual()->show();
  return Atual().data();
}

}  // namespace qv
