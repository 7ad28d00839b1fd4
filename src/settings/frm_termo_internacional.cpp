/*
 * Asks the service whether the user has accepted a set of terms, shows them in a modal dialog if
 * not, and sends the acceptance. Carrega has to run before the dialog is shown, since it decides
 * whether to show it and also fills the label. Both Carrega and the SIM button set the session's
 * Log_Google to "True", which OfertaTermoQt checks before it offers the terms again.
 */
#include "settings/frm_termo_internacional.h"

#include <QLabel>
#include <QPushButton>

#include "common/enderecos.h"
#include "common/monitores_qt.h"
#include "common/sessao.h"
#include "data/codifica_url.h"
#include "platform/dialogos.h"
#include "platform/texto_qt.h"

namespace qv {
namespace {

QFont FonteBotao() {
  QFont f("Verdana");
  f.setPointSizeF(12);
  f.setBold(true);
  return f;
}

// The page name is appended straight to the site, so it has to bring its own leading slash. The
// session token is URL-encoded because it travels as a query value.
std::string PaginaTermo(const char* pagina) {
  return SiteServicoPadrao() + pagina + "?T=" + CodificaURL(SessaoAtual().TokenSessao, true);
}

}  // namespace

std::string TextoTermoInternacional(const std::string& siteProvedor) {
  const std::string p = "\r\n\r\n";
  std::string t =
      "O Quorvex é distribuidor oficial de cotações de Bovespa e BM&F no Brasil. Todas as cotações de Bovespa e "
      "BM&F, em tempo real ou diferido, são providas diretamente pelo Quorvex." + p +
      "O Quorvex não provem cotações de outras bolsas, mas funciona como um navegador web \"ZQ Browser\" para fazer "
      "o download de dados que estejam disponíveis via internet." + p +
      "Atualmente o Quorvex está preparado para fazer download das cotações dos seguintes provedores "
      "internacionais:" + p + "* Google Finance, solução gratuita\r\n" + "Disclaimer: " + siteProvedor +
      "/googlefinance/disclaimer/" + p +
      "Ao usar qualquer cotação que não seja provida pela Bovespa ou BM&F um dos provedores internacionais acima "
      "poderá ser utlizado." + p +
      "Quando o Quorvex fizer download das cotações de um dos provedores acima, o logotipo do provedor aparecerá "
      "dentro do Gráfico no canto inferior esquerdo." + p + "Você entendeu e concorda com estes termos?";
  std::string dobrado;
  // The doubling runs over the finished text, so ampersands in siteProvedor are covered too: "a&b"
  // becomes "a&&b". Carrega folds the pairs back before it fills the label.
  for (char c : t) {
    dobrado += c;
    if (c == '&') dobrado += '&';
  }
  return dobrado;
}

// The dialog keeps its own copy of busca but only a reference to dialogos, which has to outlive
// it.
frmTermoInternacional::frmTermoInternacional(Dialogos& dialogos, const ServicosBusca& busca, QWidget* pai)
    : QDialog(pai), dialogos_(dialogos), busca_(busca) {
  setObjectName("frmTermoInternacional");
  setWindowTitle("Termo de Adesão ao ZQ Browser");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(PixelsDeTwips(7200), PixelsDeTwips(6600));
  lblInt = new QLabel(this);
  lblInt->setObjectName("lblInt");
  QFont f("Verdana");
  f.setPointSizeF(9.75);
  lblInt->setFont(f);
  lblInt->setWordWrap(true);
  lblInt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The label takes "&&" for one ampersand, as the caption it stands for.
  lblInt->setTextFormat(Qt::PlainText);
  // The positions are in twips of a 6600-high window: the label ends at 5700 and the buttons run
  // from 5880 to 6380, which leaves a gap of 180 between them. A change to one of these offsets
  // needs the others checked.
  lblInt->setGeometry(PixelsDeTwips(240), PixelsDeTwips(180), width() - 2 * PixelsDeTwips(240),
                      height() - PixelsDeTwips(180) - PixelsDeTwips(900));
  cmdSim = new QPushButton("SIM", this);
  cmdSim->setObjectName("cmdSim");
  // As the default button, SIM also answers the Enter key.
  cmdSim->setDefault(true);
  cmdSim->setFont(FonteBotao());
  cmdSim->setStyleSheet("background: rgb(0,192,0); color: white;");
  cmdNao = new QPushButton("NÃO", this);
  cmdNao->setObjectName("cmdNao");
  cmdNao->setFont(FonteBotao());
  cmdNao->setStyleSheet("background: rgb(208,0,0); color: white;");
  const int largura = PixelsDeTwips(1500), altura = PixelsDeTwips(500), topo = height() - PixelsDeTwips(720);
  cmdSim->setGeometry(width() / 2 - largura - PixelsDeTwips(120), topo, largura, altura);
  cmdNao->setGeometry(width() / 2 + PixelsDeTwips(120), topo, largura, altura);
  connect(cmdSim, &QPushButton::clicked, this, [this] { cmdSim_Click(); });
  connect(cmdNao, &QPushButton::clicked, this, [this] { cmdNao_Click(); });
}

// A "1" anywhere in the reply counts as accepted; any other reply, an empty one included, fills
// the label and returns true.
bool frmTermoInternacional::Carrega() {
  const std::string resposta = PegaURL(busca_, PaginaTermo("/zqbrowser2.asp"), "1", false);
  if (resposta.find('1') != std::string::npos) {
    SessaoAtual().Log_Google = "True";
    return false;
  }
  // The label shows "&&" as the one ampersand the caption meant.
  std::string texto = TextoTermoInternacional(SiteInternacional());
  std::string mostrado;
  // Folds each pair into one ampersand by skipping its second character: "a&&b" gives "a&b", and
  // four in a row give two. A single one stays, and the bound check covers one at the very end.
  for (size_t i = 0; i < texto.size(); ++i) {
    mostrado += texto[i];
    if (texto[i] == '&' && i + 1 < texto.size() && texto[i + 1] == '&') ++i;
  }
  lblInt->setText(Q(mostrado));
  return true;
}

// Nothing is sent unless the user confirms with Sim.
void frmTermoInternacional::cmdSim_Click() {
  if (dialogos_.Mensagem("Ao aceitar este termo uma cópia deste texto será enviado ao seu e-mail.\r\n\r\nContinuar?",
                         "Termo ZQ Browser", BotoesMsg::SimNao, IconeMsg::Pergunta) != RespostaMsg::Sim)
    return;
  // Only the exact reply "OK" sets the flag and closes the dialog. After any other reply the error
  // is told and the dialog stays open, so the user can try again.
  if (PegaURL(busca_, PaginaTermo("/zqbrowser.asp"), "1", false) == "OK") {
    SessaoAtual().Log_Google = "True";
    dialogos_.Mensagem("ZQ Browser liberado com sucesso.", "Termo Aceito", BotoesMsg::Ok, IconeMsg::Informacao);
    accept();
    return;
  }
  dialogos_.Mensagem("Um error ocorreu, tente novamente mais tarde.", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
}

void frmTermoInternacional::cmdNao_Click() { reject(); }

void OfereceTermoInternacional(Dialogos& dialogos, const ServicosBusca& busca, QWidget* pai) {
  frmTermoInternacional janela(dialogos, busca, pai);
  if (!janela.Carrega()) return;
  janela.exec();
}

void OfertaTermoQt::Oferece() {
  // A refusal while the window is up does not open a second one.
  if (aberta_ || SessaoAtual().Log_Google == "True") return;
  // The modal dialog runs its own event loop, in which Oferece can be called again, so the flag is
  // set before it opens and cleared after it closes. After a refusal Log_Google is still unset,
  // and the next call offers the terms again.
  aberta_ = true;
  // Centred on the screen, owned by no window that could close under it.
  OfereceTermoInternacional(dialogos_, busca_, nullptr);
  aberta_ = false;
}

}  // namespace qv
