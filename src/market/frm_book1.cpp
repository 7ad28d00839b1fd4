/*
 * Shows a web page for the symbol of a chart slot and loads a new one when that symbol changes,
 * driven by three timers. Timer3_ waits for a slot in tag_, starts Timer2_, shows the window and
 * stops. Timer2_ compares the followed symbol with tagTimer1_; on a change it loads a waiting page
 * and starts Timer1_, which loads the book page once. The status line and the export ask
 * SimboloSeguido again, so they use the symbol of that moment.
 */
#include "market/frm_book1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/servicos_janela.h"
#include "common/arquivo_texto.h"
#include "common/monitores_qt.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "data/pega_url.h"
#include "market/janela_noticia.h"
#include "market/livro_web.h"
#include "platform/caminhos.h"
#include "platform/numeros.h"
#include "platform/texto_qt.h"

namespace qv {
namespace {

frmBook1* livroAberto = nullptr;

// Seconds since midnight with the milliseconds as fraction: half a second past ten in the morning
// gives 36000.5.
double SegundosDoDia() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

}  // namespace

frmBook1* frmBook1::Mostra(const GraficosDoProcesso& graficos, QWidget* dono) {
  if (livroAberto) {
    livroAberto->close();
    // With WA_DeleteOnClose, close only schedules the deletion, so the pointer is still valid
    // here. Deleting now runs the old destructor before the new constructor registers itself, and
    // Qt drops the pending deletion with the object.
    delete livroAberto;
  }
  auto* janela = new frmBook1(graficos, dono);
  janela->setAttribute(Qt::WA_DeleteOnClose);
  // Returned still hidden; Timer3_Timer shows it.
  return janela;
}

frmBook1::frmBook1(const GraficosDoProcesso& graficos, QWidget* dono)
    : QWidget(dono, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint), graficos_(graficos) {
  livroAberto = this;
  setObjectName("frmBook1");
  setWindowTitle("Livro de Ofertas");
  setStyleSheet("frmBook1 { background-color: black; }");
  auto* caixa = new QVBoxLayout(this);
  caixa->setContentsMargins(0, 0, 0, 0);
  caixa->setSpacing(0);
  cmdExcel_ = new QToolButton(this);
  cmdExcel_->setObjectName("cmdExcel");
  cmdExcel_->setText("XLS");
  cmdExcel_->setToolTip("Exportar o Livro de Ofertas para o Excel");
  WEB_ = new frmNoticia1(this);
  // Plain widget flags keep the page view embedded in this layout instead of being a window of its
  // own.
  WEB_->setWindowFlags(Qt::Widget);
  WEB_->setObjectName("WEB");
  Status_ = new QStatusBar(this);
  Status_->setObjectName("Status");
  caixa->addWidget(cmdExcel_, 0, Qt::AlignLeft);
  caixa->addWidget(WEB_, 1);
  caixa->addWidget(Status_);
  Timer1_ = new QTimer(this);
  Timer1_->setObjectName("Timer1");
  Timer1_->setInterval(1500);
  Timer1_->setSingleShot(true);
  Timer2_ = new QTimer(this);
  Timer2_->setObjectName("Timer2");
  Timer2_->setInterval(3000);
  Timer3_ = new QTimer(this);
  Timer3_->setObjectName("Timer3");
  Timer3_->setInterval(10);
  connect(Timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  connect(Timer2_, &QTimer::timeout, this, [this] { Timer2_Timer(); });
  connect(Timer3_, &QTimer::timeout, this, [this] { Timer3_Timer(); });
  connect(cmdExcel_, &QToolButton::clicked, this, [this] { cmdExcel_Click(); });
  connect(WEB_, &frmNoticia1::PaginaMostrada, this, [this](bool ok) {
    // A page that would not load closes the window.
    if (!ok) {
      close();
      return;
    }
    Status({}, WEB_->Endereco());
  });
  resize(PixelsDeTwips(6015), PixelsDeTwips(6405));
  // Load: hidden until the first show; the book page counts from now.
  Timer1_->start();
  // tag_ starts as "1", so the first tick already passes the test in Timer3_Timer.
  Timer3_->start();
}

frmBook1::~frmBook1() {
  if (livroAberto == this) livroAberto = nullptr;
}

std::string frmBook1::SimboloSeguido() const {
  const std::optional<long long> slot = LeInteiro(tag_);
  // A tag that is no number, or lies outside 0 to 10, gives an empty symbol: "12" never reaches
  // Janela.
  ComandosGrafico* j = slot && *slot >= 0 && *slot <= 10 ? graficos_.Janela(static_cast<int>(*slot)) : nullptr;
  return j ? j->SimboloCarregado() : std::string();
}

void frmBook1::Timer3_Timer() {
  if (tag_.empty()) return;
  Timer2_->start();
  // Called directly so that the first check does not wait the three seconds of the interval.
  Timer2_Timer();
  Timer3_->stop();
  show();
  move(0, 0);
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    resize(PixelsDeTwips(6015), static_cast<int>(tela->availableGeometry().height() * 0.9));
}

void frmBook1::Timer2_Timer() {
  const std::string simbolo = SimboloSeguido();
  // With no symbol at the start both sides are empty and nothing loads here; Timer1_, running
  // since the constructor, then fetches the page.
  if (simbolo == tagTimer1_) return;
  // Stored before loading, so the next tick sees no change and does not load the waiting page
  // again. Starting Timer1_ restarts its count, giving that page a full 1.5 seconds.
  tagTimer1_ = simbolo;
  Timer1_->start();
  WEB_->Navega(SessaoAtual().SiteServico + "/now.asp");
  Status("http", WEB_->Endereco());
  setWindowTitle(Q(simbolo + " - Livro de Ofertas"));
}

void frmBook1::Timer1_Timer() {
  Timer1_->stop();
  const std::optional<long long> slot = LeInteiro(tag_);
  // Unlike SimboloSeguido, which answers with an empty symbol, an unusable slot here closes the
  // window.
  if (!slot || *slot < 0 || *slot > 10) {
    close();
    return;
  }
  const Sessao& s = SessaoAtual();
  WEB_->Navega(UrlLivro(s.SiteServico, SimboloSeguido(), CodigoLivro(SegundosDoDia(), s.TokenSessao)));
  Status("http", WEB_->Endereco());
}

void frmBook1::Status(const std::string& texto, const std::string& local) {
  Status_->showMessage(Q(StatusLivro(texto, local, SessaoAtual().HostServidor, SimboloSeguido())));
}

void frmBook1::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int largura = PixelsDeTwips(6015), minimo = PixelsDeTwips(6405);
  // Width is fixed and height has a minimum. The resize triggers this handler again, but by then
  // both conditions are false and the recursion ends.
  if (width() != largura || height() < minimo) resize(largura, std::max(height(), minimo));
}

void frmBook1::cmdExcel_Click() {
  ComandosGrafico* j = graficos_.Janela(1);
  if (!j) return;
  // Read once before the dialog, so the suggested file name and the page fetched afterwards agree
  // even if the chart changes symbol meanwhile.
  const std::string simbolo = SimboloSeguido();
  const std::string arquivo = j->Servicos().Servico<Dialogos>().SalvaArquivo(
      "Salvar", "Planilha do Excel (*.xls)|*.xls", CaminhoPrograma("Arquivos/Planilhas"),
      "Livro de Ofertas - " + simbolo);
  if (arquivo.empty()) return;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  const Sessao& s = SessaoAtual();
  // The code is computed after the dialog closes, from the time of the request and not of the
  // click.
  const std::string pagina = PegaURL(ServicosBusca::Do(j->Servicos()),
                                     UrlLivro(s.SiteServico, simbolo, CodigoLivro(SegundosDoDia(), s.TokenSessao)));
  // The export stops at a failed fetch or write, without a message.
  const bool ok = !pagina.empty() && GravaTexto(arquivo, PaginaLivroExportada(pagina, true));
  QApplication::restoreOverrideCursor();
  if (ok) ExecutaShell(arquivo, "Open", "0", 1);
}

}  // namespace qv
