/*
 * Collects the sheet name for the spreadsheet link and switches the link on in the chart windows.
 * The constructor wires each button to a handler that can also be called directly; only the two
 * start buttons lead to AtivaLinkPlanilha, after the name has been checked, while the others help
 * find, open or download a workbook. MostraFrmDDE keeps one dialog per process, which deletes
 * itself on closing, so the referenced dialogs object and chart list must outlive it.
 */
#include "menus/frm_dde.h"

#include "chart/legendas/planilha_link.h"
#include "common/enderecos.h"
#include "common/shell.h"
#include "data/pega_url.h"
#include "menus/link_planilha.h"
#include "platform/caminhos.h"
#include "platform/cliente_http.h"
#include "platform/dialogos.h"
#include "platform/texto_qt.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace qv {

namespace {

std::string PastaPlanilhas() { return CaminhoPrograma("Arquivos\\Planilhas"); }

const char* const kComo =
    "Como utilizar este link DDE:\r\n\r\n"
    "1) O campo \"Planilha\" é opcional, apenas auxilia a abrir um arquivo já existente.\r\n\r\n"
    "2) O campo \"Plan\" é obrigatório, ao lado há uma foto de onde encontrá-lo no Excel (neste exemplo o "
    "nome é \"Plan1\").\r\n\r\n"
    "3) Antes de iniciar, a planilha Excel que receberá o link deve estar aberta.\r\n\r\n"
    "4) Para iniciar o link clique em \"Iniciar DDE\".\r\n\r\n"
    "5) As primeiras 11 linhas de dados são fixas, a partir daí, as linhas variam de acordo com a "
    "configuração de cada gráfico.\r\n\r\n";

// Fetches the sample workbook once; a failed fetch leaves no file.
void BaixaExemplo(const std::string& arquivo) {
  // The request goes out through the proxy that ProxyIE reports. A failed or empty answer ends
  // here, before any folder or file is made.
  OpcoesHttp opcoes;
  opcoes.proxy = ProxyIE();
  const RespostaHttp r = BuscaUrlComEventos(SitePrincipal() + "/cotacoes/DDE_GRAF.xls", opcoes);
  if (!r.ok || r.corpo.empty()) return;
  std::error_code e;
  // An error here is not examined: without the folder the open below fails and the function
  // returns.
  std::filesystem::create_directories(std::filesystem::path(arquivo).parent_path(), e);
  // QSaveFile writes to a temporary file and puts it in place only on commit, so a broken write
  // never leaves half a workbook, which cmdExemplo_Click would take for the finished sample and
  // not fetch again.
  QSaveFile f(QString::fromStdString(arquivo));
  if (!f.open(QIODevice::WriteOnly)) return;
  if (f.write(r.corpo.data(), static_cast<qint64>(r.corpo.size())) != static_cast<qint64>(r.corpo.size())) {
    f.cancelWriting();
    return;
  }
  f.commit();
}

}  // namespace

frmDDE::frmDDE(Dialogos& dialogos, const GraficosDoProcesso& graficos, QWidget* pai)
    : QDialog(pai), dialogos_(dialogos), graficos_(graficos) {
  setObjectName("frmDDE");
  setWindowTitle("Ativar Link DDE com Excel");
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(224, 224, 224));
  setPalette(p);

  auto* grade = new QGridLayout(this);
  grade->addWidget(new QLabel("Planilha", this), 0, 0);
  txtArquivo = new QLineEdit(this);
  txtArquivo->setObjectName("txtArquivo");
  txtArquivo->setReadOnly(true);
  grade->addWidget(txtArquivo, 0, 1);
  cmdXLS = new QPushButton("Procurar...", this);
  cmdXLS->setObjectName("cmdXLS");
  grade->addWidget(cmdXLS, 0, 2);
  cmdAbrir = new QPushButton("Abrir Arquivo", this);
  cmdAbrir->setObjectName("cmdAbrir");
  grade->addWidget(cmdAbrir, 0, 3);

  auto* rotuloPlan = new QLabel("Plan", this);
  grade->addWidget(rotuloPlan, 1, 0);
  txtPlan = new QLineEdit("Plan1", this);
  txtPlan->setObjectName("txtPlan");
  txtPlan->setMaxLength(31);
  txtPlan->setToolTip("Exemplo: Plan1 ou Sheet1");
  rotuloPlan->setBuddy(txtPlan);
  grade->addWidget(txtPlan, 1, 1);
  cmdExemplo = new QPushButton("Ver Exemplo", this);
  cmdExemplo->setObjectName("cmdExemplo");
  grade->addWidget(cmdExemplo, 1, 2, 1, 2);

  // The array index is the argument of cmdSalvar_Click, so 1 must stay the Portuguese button
  // although it is placed first.
  cmdSalvar[1] = new QPushButton("Iniciar DDE Excel Português", this);
  cmdSalvar[1]->setObjectName("cmdSalvar1");
  cmdSalvar[0] = new QPushButton("Iniciar DDE Excel Inglês", this);
  cmdSalvar[0]->setObjectName("cmdSalvar0");
  grade->addWidget(cmdSalvar[1], 2, 1);
  grade->addWidget(cmdSalvar[0], 2, 2, 1, 2);
  // Buttons in a dialog are auto-default unless told otherwise, and Return would press whichever
  // has the focus. With that off, Return in the sheet name box starts the Portuguese link.
  for (QPushButton* b : {cmdXLS, cmdAbrir, cmdExemplo, cmdSalvar[0]}) b->setAutoDefault(false);
  cmdSalvar[1]->setDefault(true);

  lblComo = new QLabel(Q(kComo).replace("\r\n", "\n"), this);
  lblComo->setObjectName("lblComo");
  lblComo->setWordWrap(true);
  grade->addWidget(lblComo, 3, 0, 1, 4);
  // 9735 by 4545 twips at the least; the usage text may need more.
  setMinimumSize(9735 / 15, 4545 / 15);

  connect(cmdXLS, &QPushButton::clicked, this, [this] { cmdXLS_Click(); });
  connect(cmdAbrir, &QPushButton::clicked, this, [this] { cmdAbrir_Click(); });
  connect(cmdExemplo, &QPushButton::clicked, this, [this] { cmdExemplo_Click(); });
  connect(cmdSalvar[0], &QPushButton::clicked, this, [this] { cmdSalvar_Click(0); });
  connect(cmdSalvar[1], &QPushButton::clicked, this, [this] { cmdSalvar_Click(1); });
  txtPlan->setFocus();
}

// The chosen path only fills the read-only box; nothing is opened until cmdAbrir_Click.
void frmDDE::cmdXLS_Click() {
  const QString anterior = txtArquivo->text();
  const std::string escolhido =
      dialogos_.AbreArquivo("Procurar", "Planilha Excel (*.xls;*.csv)|*.xls;*.csv", PastaPlanilhas());
  // Cancel keeps the former path.
  txtArquivo->setText(escolhido.empty() ? anterior : QString::fromStdString(escolhido));
}

void frmDDE::cmdAbrir_Click() {
  const std::string caminho = txtArquivo->text().toStdString();
  if (!caminho.empty()) AbreArquivo(caminho, 1);
}

void frmDDE::cmdExemplo_Click() {
  const std::string arquivo = CaminhoPrograma("Arquivos\\Planilhas\\DDE_GRAF.xls");
  {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The download runs only while the sample is absent, so later clicks open the local copy. The
    // wait pointer is set and restored as a pair, because Qt stacks override cursors.
    if (!std::filesystem::exists(arquivo)) BaixaExemplo(arquivo);
    QApplication::restoreOverrideCursor();
  }
  txtPlan->setText("Plan1");
  // BaixaExemplo returns no result, so the file's presence is tested again before opening it.
  if (std::filesystem::exists(arquivo)) AbreArquivo(arquivo, 1);
  dialogos_.Mensagem("Exemplo carregado com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
}

void frmDDE::cmdSalvar_Click(int Index) {
  const std::string planilha = txtPlan->text().toStdString();
  // The name becomes a file name: one that would leave the spreadsheet
  // folder, or cannot be a file, is refused and the dialog stays.
  if (!planilha.empty() && !ArquivoDaPlanilha(PastaPlanilhas(), planilha)) {
    dialogos_.Mensagem(kNomePlanilhaInvalido, "Valor inválido", BotoesMsg::Ok, IconeMsg::Critico);
    txtPlan->setFocus();
    txtPlan->selectAll();
    return;
  }
  dialogos_.Mensagem(
      "ATENÇÃO!\r\n\r\nAo ativar o link DDE o programa terá uma perda de desempenho\r\ndevido ao vínculo com o "
      "Excel.\r\n\r\nPara desligar este link automaticamente basta fechar o Excel.",
      "Informação", BotoesMsg::Ok, IconeMsg::Informacao);
  // The last argument is true for English: Index 0 gives true, Index 1 false.
  AtivaLinkPlanilha(graficos_, planilha, Index == 0);
  // On a dialog made by MostraFrmDDE this also deletes it, though only once control is back in the
  // event loop, so the handler can still finish.
  close();
}

// The returned reference is good only until the dialog closes. While one is open, the arguments of
// a further call are ignored and the dialog keeps those it was made with.
frmDDE& MostraFrmDDE(Dialogos& dialogos, const GraficosDoProcesso& graficos) {
  // QPointer turns null by itself when the closed dialog is deleted, and the next call then builds
  // a new one.
  static QPointer<frmDDE> aberto;
  if (!aberto) {
    aberto = new frmDDE(dialogos, graficos, QApplication::activeWindow());
    aberto->setAttribute(Qt::WA_DeleteOnClose);
  }
  aberto->show();
  aberto->raise();
  aberto->activateWindow();
  aberto->txtPlan->setFocus();
  return *aberto;
}

}  // namespace qv
