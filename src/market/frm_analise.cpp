/*
 * Reads the comment published for the symbol of chart window 1, lets the user edit it and sends it
 * back with the chart's layout. Mostra builds the window on the stack and blocks in exec; the
 * constructor ends in Carrega, so the read request runs before anything is displayed.
 * cmdEnviar_Click wraps connecting, saving, uploading and publishing as callbacks and hands them
 * to EnviaAnalise. The flag enviando_ spans that call, and reject and closeEvent refuse to close
 * the window while it is set.
 */
#include "market/frm_analise.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QLabel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>

#include <thread>

#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/servicos_janela.h"
#include "common/monitores_qt.h"
#include "common/sessao.h"
#include "data/pega_url.h"
#include "feeds/fila_pedidos.h"
#include "market/envio_analise.h"
#include "market/resposta_analise.h"
#include "menus/despacho_menus.h"
#include "platform/cliente_http.h"
#include "platform/codec_ansi.h"
#include "platform/dialogos.h"
#include "platform/espera_local_qt.h"
#include "platform/relogio.h"
#include "platform/texto_qt.h"

namespace qv {

namespace {

constexpr int kTempoFtpMs = 30000;

// An exchange with the file server runs on a worker thread while the
// window thread keeps painting in a local loop; the window is modal and its
// button is off, so nothing else of it runs meanwhile.
ResultadoFtp EmSegundoPlano(const std::function<ResultadoFtp()>& f) {
  // Where a local loop cannot be used, f simply blocks the calling thread and no worker is
  // created.
  if (!PodeEsperarComEventos()) return f();
  QEventLoop laco;
  ResultadoFtp r;
  // The worker uses f, laco and r by reference, so this function must not return before the join.
  // The quit is posted to the window thread's queue: if f finishes before the loop starts, the
  // request waits there and still ends it.
  std::thread trabalho([&] {
    r = f();
    QMetaObject::invokeMethod(&laco, [&laco] { laco.quit(); }, Qt::QueuedConnection);
  });
  RodaLacoLocal(laco);
  // The loop can end while the worker is still returning. Joining makes r safe to read here, and
  // destroying a joinable std::thread would terminate the program.
  trabalho.join();
  return r;
}

QLabel* RotuloAnalise(QWidget* pai, const char* nome, int xTwips, int yTwips) {
  auto* l = new QLabel(pai);
  l->setObjectName(nome);
  l->setStyleSheet("color: rgb(0, 0, 192); background: transparent;");
  l->move(PixelsDeTwips(xTwips), PixelsDeTwips(yTwips));
  return l;
}

}  // namespace

frmAnalise::frmAnalise(ComandosGrafico& janela1, Dialogos& dialogos)
    : QDialog(janela1.JanelaQt(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      janela1_(janela1),
      dialogos_(dialogos) {
  setObjectName("frmAnalise");
  setWindowTitle("Análise Gráfica");
  setModal(true);
  setFixedSize(PixelsDeTwips(6525), PixelsDeTwips(3270));
  lblHora = RotuloAnalise(this, "lblHora", 120, 120);
  lblAtivo = RotuloAnalise(this, "lblAtivo", 5160, 120);
  txtAnalise = new QPlainTextEdit(this);
  txtAnalise->setObjectName("txtAnalise");
  txtAnalise->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtAnalise->setGeometry(PixelsDeTwips(120), PixelsDeTwips(480), PixelsDeTwips(6255), PixelsDeTwips(2055));
  cmdEnviar = new QPushButton("&Enviar", this);
  cmdEnviar->setObjectName("cmdEnviar");
  cmdEnviar->setStyleSheet("background: rgb(192, 255, 192);");
  cmdEnviar->setGeometry(PixelsDeTwips(2640), PixelsDeTwips(2640), PixelsDeTwips(1215), PixelsDeTwips(495));
  cmdEnviar->setAutoDefault(false);
  connect(cmdEnviar, &QPushButton::clicked, this, [this] { cmdEnviar_Click(); });
  // Comes last because it writes into the labels and the editor created above.
  Carrega();
}

frmAnalise::~frmAnalise() {
  // The layout save goes back to its dialog once the window is gone.
  DefineMarcado("mnuArquivo", 15, false);
}

void frmAnalise::Carrega() {
  DefineMarcado("mnuArquivo", 15, true);
  // The local clock is the default; a time found in the reply replaces it below.
  lblHora->setText(Q(DataHoraTexto(janela1_.Servicos().Servico<Relogio>().Agora())));
  // The symbol the chart shows, the one its layout is saved under.
  simbolo_ = janela1_.SimboloCarregado();
  lblAtivo->setText(Q(simbolo_));
  const Sessao& s = SessaoAtual();
  std::string resposta;
  if (!simbolo_.empty()) {
    const RespostaHttp r = BuscaUrlComEventos(UrlLeituraAnalise(s.SiteServico, simbolo_, s.Log_CPF), OpcoesPegaURL());
    // A failed request reads as an empty reply: nothing published yet.
    if (r.ok) resposta = AnsiParaTexto(r.corpo);
  }
  // Also parsed with empty text when there is no symbol, so the same code fills the fields in both
  // cases.
  const AnalisePublicada a = LeRespostaAnalise(resposta);
  if (a.hora) lblHora->setText(Q(*a.hora));
  lblHora->adjustSize();
  lblAtivo->adjustSize();
  QString texto = Q(a.comentario);
  // The editor gets bare line feeds, the form toPlainText gives back when the comment is sent.
  texto.replace("\r\n", "\n");
  txtAnalise->setPlainText(texto);
}

void frmAnalise::cmdEnviar_Click() {
  if (enviando_) return;
  if (dialogos_.Mensagem("Esta ação enviará o texto e o gráfico, tem certeza que deseja continuar?\r\n\r\n"
                         "Obs.: O texto e gráfico que estão atualmente no servidor serão sobrescritos.",
                         "Pergunta", BotoesMsg::SimNao, IconeMsg::Pergunta) != RespostaMsg::Sim)
    return;
  enviando_ = true;
  cmdEnviar->setEnabled(false);
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  // The callbacks hold this local by reference; they are used inside EnviaAnalise, which returns
  // before ftp goes out of scope.
  SessaoFtp ftp(ConfigFtpAnalises(), kTempoFtpMs);
  PassosEnvioAnalise passos;
  passos.conecta = [&ftp] { return EmSegundoPlano([&ftp] { return ftp.Conecta(); }); };
  // Not sent to the worker, since it drives the chart window. It relies on the menu mark that
  // Carrega set being still on.
  passos.salvaLayout = [this] { janela1_.mnuAbrirSalvar_Click(1); };
  passos.envia = [&ftp](const std::string& remoto, const std::string& bytes) {
    return EmSegundoPlano([&] { return ftp.Envia(remoto, bytes); });
  };
  passos.publica = [](const std::string& url) { return BuscaUrlComEventos(url, OpcoesPegaURL()).ok; };
  passos.fecha = [&ftp] { ftp.Fecha(); };
  const std::string comentario = txtAnalise->toPlainText().toStdString();
  const ResultadoEnvioAnalise r = EnviaAnalise(passos, SessaoAtual(), simbolo_, comentario);
  // Tested before the failure checks, so the marker can appear even when the message that follows
  // reports a problem.
  if (r.listaAlterada) {
    // The chart shows the symbol's analysis marker from now on.
    janela1_.MostraMarcaAnalise();
  }
  QApplication::restoreOverrideCursor();
  cmdEnviar->setEnabled(true);
  // Cleared before the messages and accept, so the window can close again. After a failure it
  // stays open with the text kept for another try.
  enviando_ = false;
  if (!r.conectou) {
    dialogos_.Mensagem("Não foi possível conectar-se ao servidor.", "Problema", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  const std::string falha = MensagemFalhaEnvio(r, simbolo_);
  if (!falha.empty()) {
    dialogos_.Mensagem(falha, "Problema", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  dialogos_.Mensagem("Análise enviada com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
  accept();
}

// Escape arrives here and the title bar button in closeEvent, hence the same test in both.
void frmAnalise::reject() {
  if (!enviando_) QDialog::reject();
}

void frmAnalise::closeEvent(QCloseEvent* evento) {
  if (enviando_) {
    evento->ignore();
    return;
  }
  QDialog::closeEvent(evento);
}

void frmAnalise::Mostra(const GraficosDoProcesso& graficos) {
  // One at a time: the menus still answer while the window's read request
  // waits, before it is shown.
  static bool aberta = false;
  if (aberta) return;
  ComandosGrafico* janela1 = graficos.Janela(1);
  // Returns before the flag is set, so a later call can still open the window.
  if (!janela1) return;
  aberta = true;
  {
    // The inner block destroys the window before the flag falls. Otherwise a new window could set
    // the menu mark and then lose it to the old one's destructor.
    frmAnalise janela(*janela1, janela1->Servicos().Servico<Dialogos>());
    janela.exec();
  }
  aberta = false;
}

}  // namespace qv
