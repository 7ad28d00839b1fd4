/*
 * Displays broker ranking pages in an embedded view, picked by symbol, broker and day. The
 * constructor fills the controls and loads a first page from the session's values; after that the
 * three buttons and Enter in the symbol field go through cmdOK_Click, which builds a new address
 * from the controls. A file-level pointer keeps the window single, with Mostra replacing the one
 * already open.
 */
#include "market/frm_rank.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include "common/monitores_qt.h"
#include "common/sessao.h"
#include "market/janela_noticia.h"
#include "platform/armazem_config.h"
#include "platform/texto_qt.h"

namespace qv {
namespace {

frmRank* aberta = nullptr;

std::string Dia(const QDate& d) { return DataRanking(d.year(), d.month(), d.day()); }

}  // namespace

// Deletes the old window at once instead of waiting for the deferred delete, so its destructor has
// cleared the pointer before the new constructor sets it.
frmRank* frmRank::Mostra(QWidget* dono) {
  if (aberta) {
    aberta->close();
    delete aberta;
  }
  auto* janela = new frmRank(dono);
  janela->setAttribute(Qt::WA_DeleteOnClose);
  janela->show();
  return janela;
}

frmRank::frmRank(QWidget* dono) : QWidget(dono, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  aberta = this;
  setObjectName("frmRank");
  setWindowTitle("Ranking de Corretoras");
  auto* g = new QGridLayout(this);
  txtPapel_ = new QLineEdit(this);
  txtPapel_->setObjectName("txtPapel");
  txtPapel_->setMaxLength(10);
  cboCorr_ = new QComboBox(this);
  cboCorr_->setObjectName("cboCorr");
  cboCorr_->view()->setMinimumWidth(200);
  dtpData_ = new QDateEdit(this);
  dtpData_->setObjectName("dtpData");
  dtpData_->setDisplayFormat("dd/MM/yyyy");
  dtpData_->setCalendarPopup(true);
  dtpData2_ = new QDateEdit(this);
  dtpData2_->setObjectName("dtpData2");
  // Never shown: it follows dtpData_ through the dateChanged connection below and supplies the
  // second date of the request.
  dtpData2_->hide();
  g->addWidget(new QLabel("&Papel:", this), 0, 0);
  g->addWidget(txtPapel_, 0, 1);
  g->addWidget(new QLabel("&Corretora:", this), 0, 2);
  g->addWidget(cboCorr_, 0, 3);
  g->addWidget(new QLabel("&Data:", this), 0, 4);
  g->addWidget(dtpData_, 0, 5);
  const char* botoes[] = {"&Ranking", "&Times && Trades", "&Posição Líquida"};
  for (int i = 0; i < 3; ++i) {
    // The button's position is the Index given to cmdOK_Click: 0 ranking, 1 trades, 2 net
    // position.
    auto* b = new QPushButton(QString::fromUtf8(botoes[i]), this);
    b->setObjectName(QString("cmdOK%1").arg(i));
    if (i == 0) b->setDefault(true);
    g->addWidget(b, 0, 6 + i);
    connect(b, &QPushButton::clicked, this, [this, i] { cmdOK_Click(i); });
  }
  connect(txtPapel_, &QLineEdit::returnPressed, this, [this] { cmdOK_Click(0); });
  auto* label3 = new QLabel("Deixe o campo \"Papel\" em branco para ver o Ranking Geral de Corretoras.", this);
  label3->setObjectName("Label3");
  label3->setStyleSheet("color: rgb(0, 0, 255);");
  g->addWidget(label3, 1, 0, 1, 9);
  WEB_ = new frmNoticia1(this);
  // Plain widget flags make the view a part of this window rather than a top-level one of its own.
  WEB_->setWindowFlags(Qt::Widget);
  WEB_->setObjectName("WEB");
  g->addWidget(WEB_, 2, 0, 1, 9);
  g->setRowStretch(2, 1);

  // Load.
  corretoras_ = ListaCorretoras(LeConfig("Quorvex", "Corretoras", "Corretoras"));
  for (const EntradaCorretora& c : corretoras_) cboCorr_->addItem(Q(c.texto));
  cboCorr_->setCurrentIndex(0);
  // Weekends step back to Friday: a Sunday (7) takes two steps, a Saturday (6) one. Holidays are
  // not considered.
  QDate hoje = QDate::currentDate();
  while (hoje.dayOfWeek() >= 6) hoje = hoje.addDays(-1);
  dtpData_->setDate(hoje);
  dtpData2_->setDate(hoje);
  connect(dtpData_, &QDateEdit::dateChanged, dtpData2_, &QDateEdit::setDate);
  if (const QScreen* tela = QGuiApplication::primaryScreen())
    resize(width(), std::max(PixelsDeTwips(6405), tela->availableGeometry().height() - PixelsDeTwips(1000)));
  const Sessao& s = SessaoAtual();
  txtPapel_->setText(Q(s.RankTag));
  // Runs from the event loop, after Mostra has shown the window, and is dropped if the window is
  // deleted first. The width is 14775 twips where the screen allows it, otherwise the screen less
  // 120, but not under 6015.
  QTimer::singleShot(10, this, [this] {
    move(0, 0);
    const int largura = PixelsDeTwips(14775);
    const QScreen* tela = QGuiApplication::primaryScreen();
    const int disponivel = tela ? tela->availableGeometry().width() : largura;
    resize(disponivel >= largura ? largura : std::max(PixelsDeTwips(6015), disponivel - PixelsDeTwips(120)), height());
  });
  // The first page uses the session's tags with broker 0 and no second date, and RankTag2 takes
  // the place of a button's type.
  WEB_->Navega(UrlRanking(s.SiteServico, s.RankTag, 0, Dia(hoje), false, {}, s.TokenSessao, s.RankTag2));
}

frmRank::~frmRank() {
  if (aberta == this) aberta = nullptr;
}

void frmRank::cmdOK_Click(int Index) {
  static const char* kTipos[] = {"", "OK", "P"};
  const int i = cboCorr_->currentIndex();
  // The combo was filled in the order of corretoras_, so positions match and must stay so; no
  // valid choice gives code 0.
  const long long corretora = i >= 0 && static_cast<size_t>(i) < corretoras_.size() ? corretoras_[static_cast<size_t>(i)].codigo : 0;
  const Sessao& s = SessaoAtual();
  // The clamp keeps the table lookup in range: an Index of 5 is read as 2, giving "P".
  WEB_->Navega(UrlRanking(s.SiteServico, txtPapel_->text().toStdString(), corretora, Dia(dtpData_->date()), true,
                          Dia(dtpData2_->date()), s.TokenSessao, kTipos[std::clamp(Index, 0, 2)]));
}

// Grows a window that is too small back to the minimum; the resize it causes already fits and ends
// the chain.
void frmRank::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int minW = PixelsDeTwips(6015), minH = PixelsDeTwips(6405);
  if (width() < minW || height() < minH) resize(std::max(width(), minW), std::max(height(), minH));
}

}  // namespace qv
