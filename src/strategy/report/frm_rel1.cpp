/*
 * Shows the report page in a window and keeps it in step with the window's size. Carrega stores
 * copies of a back-test's values, and Redesenha draws them and keeps the resulting page data and
 * point grids, which the buttons and the pointer reading then use. A resize redraws at once and
 * queues AjustaTamanho, which may resize the window again to the height the page asked for. The
 * picture can also be saved to a file, and messages and the file dialog go through the Dialogos
 * object received at construction, which must outlive the window.
 */
#include "strategy/report/frm_rel1.h"

#include "platform/texto_qt.h"
#include "strategy/report/textos_relatorio.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QSaveFile>
#include <QTimer>
#include <cmath>

#include "common/enderecos.h"
#include "common/salva_jpg.h"
#include "common/shell.h"
#include "platform/caixa_desenho.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "platform/fontes.h"
#include "platform/unidades.h"

namespace qv {

namespace {

// Rounds to the nearest pixel; negative twips are accepted, as the logo's position uses them.
int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPorPixel)); }

// All proportions follow the side: at 100 pixels the disc spans 12 to 88 and the letter's font is
// 33 points.
QPixmap FiguraLogo(int lado) {
  QPixmap p(lado, lado);
  p.fill(QColor(0xE0, 0xE0, 0xE0));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setBrush(QColor(0, 0, 160));
  g.setPen(Qt::NoPen);
  g.drawEllipse(QRectF(lado * 0.12, lado * 0.12, lado * 0.76, lado * 0.76));
  g.setPen(Qt::white);
  QFont f("DejaVu Sans", lado / 3, QFont::Bold);
  g.setFont(f);
  g.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, "Q");
  return p;
}

// The picture as bitmap data under exactly the chosen name, written whole.
bool GravaBitmapRelatorio(const QImage& imagem, const std::string& caminho) {
  // QSaveFile writes to a temporary file and replaces the target on commit, so a failed save
  // leaves an existing file of that name as it was.
  QSaveFile arquivo(Q(caminho));
  if (!arquivo.open(QIODevice::WriteOnly)) return false;
  if (!imagem.save(&arquivo, "BMP")) {
    arquivo.cancelWriting();
    return false;
  }
  return arquivo.commit();
}

// Compares the last three characters without regard to case; a shorter name is never a match. The
// cast to unsigned char matters because toupper is undefined for negative values, which accented
// bytes can be.
bool TerminaEmJpg(const std::string& caminho) {
  if (caminho.size() < 3) return false;
  std::string f = caminho.substr(caminho.size() - 3);
  for (char& c : f) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return f == "JPG";
}

}  // namespace

// The child widgets are owned through their Qt parents, so the destructor has nothing to release.
frmRel1::frmRel1(Dialogos& dialogos, QWidget* dono) : QWidget(dono, Qt::Window), dialogos_(dialogos) {
  setObjectName("frmRel1");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle("Relatório da Estratégia");
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  setPalette(pal);
  resize(Px(7830), Px(4245));
  QFont fonte(Q(FamiliaFonte("MS Sans Serif")));
  fonte.setPixelSize(PixelsDaFonte(8.25));
  setFont(fonte);

  PRel = new CaixaDesenho(this);
  PRel->setObjectName("PRel");
  PRel->Tela().DefineCorFundo(0xFFFFFF);
  // Without tracking, moves would arrive only while a button is held down.
  PRel->setMouseTracking(true);
  lblLP = new QLabel(PRel);
  lblLP->setObjectName("lblLP");
  // The reading sits next to the pointer; if it took mouse events, the picture box would stop
  // getting moves whenever the pointer crossed it.
  lblLP->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblLP->hide();
  picLogo = new QLabel(this);
  picLogo->setObjectName("picLogo");
  picLogo->setPixmap(FiguraLogo(Px(1095)));
  picLogo->resize(Px(1095), Px(1095));
  picLogo->setCursor(Qt::PointingHandCursor);
  // A QLabel has no clicked signal, so eventFilter picks up the mouse release.
  picLogo->installEventFilter(this);
  cmdSalvar = new QPushButton("&Salvar", this);
  cmdSalvar->setObjectName("cmdSalvar");
  cmdSalvar->setGeometry(0, 0, Px(615), Px(495));
  // The narrow buttons carry their captions on two lines.
  cmdHora = new QPushButton("Saldo por\n&Hora", this);
  cmdHora->setObjectName("cmdHora");
  cmdHora->setGeometry(Px(600), 0, Px(855), Px(495));
  cmdFiltros = new QPushButton("Ver\nFiltros", this);
  cmdFiltros->setObjectName("cmdFiltros");
  cmdFiltros->setGeometry(Px(1440), 0, Px(855), Px(495));
  cmdFiltros->hide();
  // PRel covers the window from its top left corner, so the buttons and the logo have to be
  // stacked above it.
  for (QPushButton* b : {cmdSalvar, cmdHora, cmdFiltros}) b->raise();
  picLogo->raise();

  connect(cmdSalvar, &QPushButton::clicked, this, [this] { cmdSalvar_Click(); });
  connect(cmdHora, &QPushButton::clicked, this, [this] { cmdHora_Click(); });
  connect(cmdFiltros, &QPushButton::clicked, this, [this] { cmdFiltros_Click(); });
  connect(PRel, &CaixaDesenho::MouseMovido, this, [this](int, int, double x, double y) { PRel_MouseMove(x, y); });
}

frmRel1::~frmRel1() = default;

// Drawing changes the values it is given, so the window works on its own copies. Qt holds back the
// resize event of a hidden window until it is shown, hence the direct call to Redesenha; the 6000
// height is provisional until AjustaTamanho runs.
void frmRel1::Carrega(const ValoresRelatorio& valores, const GraficoRelatorio& grafico) {
  hide();
  resize(Px(kLarguraRelatorioTwips), Px(6000));
  valores_ = valores;
  grafico_ = grafico;
  Redesenha();
}

void frmRel1::Mostra() {
  // Calling show on a visible window does nothing, so hiding first makes sure the window goes
  // through showEvent and its redraw.
  hide();
  if (QWidget* dono = parentWidget()) {
    const QRect r = dono->window()->frameGeometry();
    // With the owner's centre at (800, 500) and a window of 560 x 700, the corner goes to (520,
    // 150). Without an owner the position is not touched.
    move(r.center() - QPoint(width() / 2, height() / 2));
  }
  show();
  raise();
  activateWindow();
}

void frmRel1::Redesenha() {
  setWindowTitle(Q("Quorvex Estratégia - " + SitePrincipal()));
  picLogo->move(width() - picLogo->width() - Px(100), Px(-60));
  // A very small window would give zero or negative sizes, so each side keeps at least one pixel.
  PRel->setGeometry(0, 0, std::max(1, width() - Px(100)), std::max(1, height() - Px(400)));
  // A reading left from the previous drawing would point at a place where its dot may no longer
  // be.
  lblLP->hide();
  const double larguraTwips = PRel->width() * kTwipsPorPixel;
  // The box is 100 twips narrower than the window, so at the standard 8500 width the page uses the
  // value column for narrow pages, 55. The call also adjusts valores_ and grafico_, and the text
  // rows below are built from them afterwards.
  pagina_ = DesenhaRelatorio(PRel->Tela(), valores_, grafico_, grades_, larguraTwips);
  // The page's rows for a reader that does not see the picture.
  QStringList linhas;
  for (const std::string& l : TextosDaPagina(valores_, grafico_, larguraTwips)) linhas << Q(l);
  PRel->setAccessibleDescription(linhas.join('\n'));
  cmdFiltros->setVisible(pagina_.mostraFiltros);
  PRel->update();
}

void frmRel1::AjustaTamanho() {
  // Cleared first, so that the resize made below can queue its own check. That check finds the
  // size already equal to the target and stops, because the row count does not depend on the
  // window's size.
  ajustePendente_ = false;
  // A maximized or full-screen window keeps the size the user gave it.
  if (isMaximized() || isFullScreen()) return;
  const QSize alvo(Px(kLarguraRelatorioTwips), Px(pagina_.alturaJanelaTwips));
  if (size() != alvo) resize(alvo);
}

void frmRel1::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  Redesenha();
  // The page's own size is applied once the redraw is done, never inside it.
  if (!ajustePendente_) {
    // However many resize events arrive before the timer fires, one adjustment is queued. Passing
    // this as context drops the call if the window is destroyed first.
    ajustePendente_ = true;
    QTimer::singleShot(0, this, [this] { AjustaTamanho(); });
  }
}

void frmRel1::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  Redesenha();
}

bool frmRel1::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == picLogo && evento->type() == QEvent::MouseButtonRelease) {
    picLogo_Click();
    // Any mouse button counts, and the release goes no further than this filter.
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}

void frmRel1::cmdFiltros_Click() {
  dialogos_.Mensagem(TextoDosFiltros(grafico_), "Filtros Aplicados", BotoesMsg::Ok, IconeMsg::Informacao);
}

void frmRel1::cmdHora_Click() {
  if (!pagina_.TextoHoras.empty())
    dialogos_.Mensagem(pagina_.TextoHoras, "Quorvex", BotoesMsg::Ok, IconeMsg::Nenhum);
  else
    dialogos_.Mensagem("Esta função funciona apenas em gráficos intraday.", "Advertência", BotoesMsg::Ok,
                              IconeMsg::Exclamacao);
}

void frmRel1::cmdSalvar_Click() {
  // The window as it stands on screen, left on the clipboard as well.
  const QImage imagem = grab().toImage();
  if (QClipboard* area = QGuiApplication::clipboard()) area->setImage(imagem);
  QString agora = QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm:ss");
  // Slashes and colons are not accepted in file names on every platform: 14:07:09 becomes
  // 14.07.09.
  agora.replace('/', '-').replace(':', '.');
  const std::string caminho = dialogos_.SalvaArquivo(
      "Salvar", "Imagem JPEG (*.jpg)|*.jpg|Imagem Bitmap (*.bmp)|*.bmp", CaminhoPrograma("Arquivos"),
      "Relatório de Estratégia " + agora.toStdString());
  // An empty path ends the saving without a message.
  if (caminho.empty()) return;
  if (TerminaEmJpg(caminho)) {
    // A return of 1 is treated as failure; the bitmap branch reports its own with a bool. Either
    // one returns early, so the success message and the opening of the file follow a completed
    // write.
    if (SalvaJPG(imagem, caminho, 100) == 1) {
      dialogos_.Mensagem("Não foi possível salvar a imagem, tente mais tarde.", "Erro", BotoesMsg::Ok,
                                IconeMsg::Critico);
      return;
    }
  } else if (!GravaBitmapRelatorio(imagem, caminho)) {
    dialogos_.Mensagem("Não foi possível gravar o arquivo " + caminho + ".", "Erro Nº75", BotoesMsg::Ok,
                              IconeMsg::Critico);
    return;
  }
  dialogos_.Mensagem("Tela de relatório salva com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
  ExecutaShell(caminho);
}

void frmRel1::picLogo_Click() { ExecutaShell(SitePrincipal()); }

void frmRel1::PRel_MouseMove(double X, double Y) {
  // X and Y are in the page's scale, the same units in which the charts stored their points.
  const LeituraPonteiro l = LeituraSobOPonteiro(grades_, X, Y);
  if (!l.visivel) {
    lblLP->hide();
    return;
  }
  lblLP->setText(Q(l.texto));
  QFont f(Q(FamiliaFonte("Verdana")));
  f.setPixelSize(PixelsDaFonte(9.75));
  f.setBold(true);
  lblLP->setFont(f);
  QPalette pal = lblLP->palette();
  pal.setColor(QPalette::WindowText, CorQt(l.cor));
  lblLP->setPalette(pal);
  // The size must be settled after the text and font and before the move, which uses the height to
  // put the label's lower left corner at the pointer: at pixel (200, 150) an 18-pixel label gets
  // its top at 132.
  lblLP->adjustSize();
  const Canvas& c = PRel->Tela();
  lblLP->move(static_cast<int>(std::lround(c.PixelX(X))),
              static_cast<int>(std::lround(c.PixelY(Y))) - lblLP->height());
  lblLP->show();
}

}  // namespace qv
