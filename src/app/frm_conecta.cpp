/*
 * Runs the access check behind a small progress window and decides what the user sees next. A
 * timer starts VerificaAcesso, which hands the request to ww_; its result comes back through
 * Fechou or Falhou, and both lead to ProcessaAcesso. An empty reply ends in the launcher and its
 * self-test, a refused one in FimRecusado, and a granted one goes through the auxiliary programs
 * to chart window 1. The session's AcessoVerificado and the JanGrafCarregada flags, shared with
 * the launcher, keep the steps from running twice.
 */
#include "app/frm_conecta.h"

#include "app/atualiza_auxiliares.h"
#include "app/carga_login.h"
#include "app/controle_inet.h"
#include "app/estudos_comunidade.h"
#include "app/frm_cadastro.h"
#include "app/janelas_grafico.h"
#include "app/programas_auxiliares.h"
#include "app/resposta_acesso.h"
#include "app/servico_login.h"
#include "common/arquivo_texto.h"
#include "common/chaves_config.h"
#include "common/monitores_qt.h"
#include "common/procura_processo.h"
#include "common/shell.h"
#include "common/sessao.h"
#include "data/con_db.h"
#include "data/pega_url.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <sys/stat.h>

#include <cmath>

namespace qv {
namespace {

QPointer<frmConecta>& ConectaAberto() {
  static QPointer<frmConecta> atual;
  return atual;
}

// The progress value that stands for 100 %. The bar counts in hundredths of it, so its range of 0
// to 300 has to change along with this.
constexpr double kMaximo = 3;

}  // namespace

frmConecta::frmConecta(const ServicosLancador& servicos, QWidget* pai)
    : QWidget(pai, Qt::FramelessWindowHint), servicos_(servicos), ww_(*this) {
  setObjectName("frmConecta");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Aguarde - Verificando o Acesso");
  setFixedSize(PixelsDeTwips(8220), PixelsDeTwips(2385));
  auto* layout = new QVBoxLayout(this);
  auto* texto = new QLabel("Aguarde - Verificando o Acesso", this);
  texto->setAlignment(Qt::AlignCenter);
  layout->addWidget(texto);
  lPerc = new QLabel("0 %", this);
  lPerc->setObjectName("lPerc");
  lPerc->setAlignment(Qt::AlignRight);
  lPerc->setStyleSheet("color: green; font-weight: bold;");
  layout->addWidget(lPerc);
  pgrStatus = new QProgressBar(this);
  pgrStatus->setObjectName("pgrStatus");
  pgrStatus->setRange(0, 300);
  pgrStatus->setTextVisible(false);
  layout->addWidget(pgrStatus);
  auto* pisca = new QTimer(this);
  connect(pisca, &QTimer::timeout, this, [this] {
    pgrStatus->setProperty("borda", !pgrStatus->property("borda").toBool());
    pgrStatus->setStyleSheet(pgrStatus->property("borda").toBool() ? "border: 1px solid gray;" : "");
  });
  pisca->start(1000);
  ConDB(servicos_.banco, "");
  // Delayed so that the constructor returns first: MostraConecta has then stored and shown the
  // window before VerificaAcesso, which may close it at once, runs.
  QTimer::singleShot(100, this, [this] { VerificaAcesso(); });
}

frmConecta::~frmConecta() = default;

// A positive step adds to the progress, a negative one sets it outright. From zero, 0.3 puts the
// bar at 30 and the label at 10 %; a further 0.2 gives 50 and 17 %; -2.9 then jumps to 290 and 97
// %.
void frmConecta::Progresso(double passo) {
  progresso_ = passo < 0 ? -passo : progresso_ + passo;
  pgrStatus->setValue(static_cast<int>(std::lround(progresso_ * 100)));
  lPerc->setText(QString("%1 %").arg(static_cast<int>(std::nearbyint(progresso_ * 100 / kMaximo))));
}

// UnMe2 must be set before close(), or closeEvent refuses it. Qt deletes the closed window later,
// from the event loop, so callers may still use servicos_ after this returns.
void frmConecta::Fecha() {
  ww_.Fecha();
  UnMe2 = true;
  close();
}

void frmConecta::VerificaAcesso() {
  if (verificado_) return;
  verificado_ = true;
  if (JanGrafCarregada()[1]) return Fecha();
  // The access runs once per process. A login after it (the File menu's
  // Conectar once the session went off-line) keeps the access values it
  // gave and goes on to chart window 1, instead of leaving this window up
  // with nothing behind it.
  if (SessaoAtual().AcessoVerificado) return AbreJanela1(false);
  // Kept from before the request is prepared and put back on either way out, here without a
  // request or in ProcessaAcesso, so a change made in between does not last.
  modoInternet_ = SessaoAtual().ModoInternet[0];
  const PedidoAcesso pedido = servicos_.login.PreparaAcesso();
  carimbo_ = pedido.carimbo;
  relatorio_ = pedido.relatorio;
  url_ = pedido.url;
  Progresso(0.3);
  if (url_.empty()) {
    // No request: the launcher and its self-test, as for an empty reply.
    SessaoAtual().ModoInternet[0] = modoInternet_;
    Fecha();
    MostraCadastro(servicos_);
    if (frmCadastro* lancador = CadastroAtual()) lancador->FazTeste();
    return;
  }
  ww_.Inicia(url_);
}

void frmConecta::Fechou(const std::string& recebido) { ProcessaAcesso(recebido); }

// The error text is dropped and the same address is asked once more, this time through PegaURL.
// Whatever that returns is handled like a first reply, so an empty text ends in the self-test.
void frmConecta::Falhou(const std::string&) { ProcessaAcesso(PegaURL(servicos_.busca, url_, "1")); }

void frmConecta::ProcessaAcesso(const std::string& recebido) {
  Sessao& s = SessaoAtual();
  if (s.AcessoVerificado) return;
  s.AcessoVerificado = true;
  const RespostaAcesso r = LeRespostaAcesso(recebido);
  Progresso(0.2);
  s.ModoInternet[0] = modoInternet_;
  if (r.fim == FimRespostaAcesso::Vazia) {
    Fecha();
    MostraCadastro(servicos_);
    if (frmCadastro* lancador = CadastroAtual()) lancador->FazTeste();
    return;
  }
  // Not a complete reply: nothing of it is applied or stored.
  if (r.fim == FimRespostaAcesso::Recusada) return FimRecusado(r.corpo);
  // The error records are discarded whenever the service answers.
  GravaConfig(kAplicacao, kSecaoError, kChaveError, "");
  AplicaAcesso(r, s);
  GravaConfig(kAplicacao, kSecaoPref, kChaveHVerao, s.Log_HVerao);
  Progresso(0.8);
  AtualizaListaIndices();
  if (s.AutoAc != "S") return FimRecusado(r.corpo);
  const ResultadoAuxiliares auxiliares =
      AtualizaAuxiliares(servicos_.escolha, servicos_.inet, this, [this](double passo) { Progresso(passo); });
  ZQBookInstalado = auxiliares.zqBookInstalado;
  UsaRobo = auxiliares.usaRobo;
  CriaAtalhos();
  // In this mode the community's studies, the feeder and the order-book program are all passed
  // over.
  if (s.CloudZQ) return AbreJanela1(false);
  BaixaEstudosComunidade();
  // Sets the bar to a fixed point, however many steps the auxiliary programs reported; AbreJanela1
  // then fills it.
  Progresso(-2.9);
  if (ZQBookInstalado && !s.SoMLP) IniciaFeeder();
  if (!s.URLCot[1]) s.NewCot = true;
  AbreJanela1(ZQBookInstalado);
}

void frmConecta::AbreJanela1(bool iniciaLivro) {
  Progresso(-kMaximo);
  // Marked before the window is made: a launcher loaded from here on finds the flag set and
  // unloads itself at once.
  JanGrafCarregada()[1] = true;
  Janela1JaCriada() = true;
  servicos_.janelas.CriaJanela1();
  servicos_.janelas.MarcaFerramentasJanela1("1");
  if (iniciaLivro) ExecutaShell(CaminhoPrograma(kZQBook.nome), "Open", "0", 1);
  Fecha();
}

void frmConecta::AtualizaListaIndices() {
  // Replaced only from a complete reply; the writer goes through a
  // temporary file and a rename.
  const EsperaInetComEventos espera;  // the user cannot close this window
  ControleInet inet;
  PreparaProxyInet(inet);
  const std::string lista = inet.OpenURLBytes(SessaoAtual().SiteServico + "/cotacoes/borvelind.asp");
  Progresso(0.2);
  // A failed fetch leaves the earlier list in place and the access goes on; the progress advances
  // by the same amount either way.
  if (inet.UltimaOk()) GravaArquivoBytes(CaminhoPrograma("borvel.ind"), lista);
  Progresso(0.2);
}

void frmConecta::BaixaEstudosComunidade() {
  const Sessao& s = SessaoAtual();
  const std::string consulta = "?A=" + EscapaConsulta(s.Log_Codigo) + "&B=" + EscapaConsulta(s.Log_CPF) + "&C=";
  const EsperaInetComEventos espera;
  ControleInet inet;
  PreparaProxyInet(inet);
  // Tells a failed fetch (nullopt, the stored section stays) from a page that came back empty,
  // which clears it. UltimaOk is read before the next page reuses inet.
  const auto pagina = [&](const char* nome) -> std::optional<std::string> {
    std::string texto = inet.OpenURL(s.SiteServico + "/comunidade/" + nome + consulta);
    if (!inet.UltimaOk()) return std::nullopt;
    return texto;
  };
  const std::optional<std::string> estudos = pagina("download2.asp");
  const std::optional<std::string> classificacao = pagina("download3.asp");
  GuardaComunidade(servicos_.comunidade, estudos, classificacao);
}

void frmConecta::FimRecusado(const std::string& corpo) {
  Sessao& s = SessaoAtual();
  FechaFeeder();
  const std::string registro = "Erro:\r\n\r\n" + carimbo_ + "\r\n" + s.Log_CPF + "\r\n" + s.SiteServico + "\r\n\r\n" +
                               relatorio_ + "\r\n\r\n" + corpo;
  const std::string caminho = CaminhoPrograma("erro.txt");
  // The record holds Log_CPF and the reply's body, so the file is limited to its owner's reading
  // and writing.
  if (GravaTexto(caminho, registro)) ::chmod(caminho.c_str(), 0600);
  servicos_.dialogos.Mensagem("Por favor, tente efetuar o login novamente.", "Informação", BotoesMsg::Ok,
                              IconeMsg::Informacao);
  Fecha();
  if (!JanGrafCarregada()[1]) MostraCadastro(servicos_);
}

// Refuses a close by the user while the access is under way, since its steps still write to this
// window's controls; Fecha is the way out.
void frmConecta::closeEvent(QCloseEvent* evento) {
  if (!UnMe2) {
    evento->ignore();
    return;
  }
  evento->accept();
}

// The QPointer turns null when the closed window is deleted, so a later call builds a new one,
// while a window still there is only shown again. The window deletes itself: callers must not
// delete the pointer.
frmConecta* MostraConecta(const ServicosLancador& servicos) {
  if (!ConectaAberto()) ConectaAberto() = new frmConecta(servicos);
  ConectaAberto()->show();
  return ConectaAberto().data();
}

}  // namespace qv
