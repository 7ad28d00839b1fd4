// The chart window's frame: the title strip with its menu-bar labels and
// frame buttons, the date-range frame, the minimise, idle and tape timers,
// the window rectangle in the settings and the linked symbol.
#include "app/texto_sessao.h"
#include "chart/visao/controles_datas.h"
#include "chart/visao/controles_janela.h"
#include "chart/janela/frm_graphic1.h"
#include "chart/janela/fita_noticias.h"
#include "chart/janela/ids_comandos_janela.h"
#include "chart/janela/janelas_monitores.h"
#include "chart/janela/lampada_conexao_qt.h"
#include "chart/janela/servicos_janela.h"
#include "chart/janela/servico_menus_janela.h"
#include "common/moldura_janela_qt.h"
#include "common/monitores_qt.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/comando_registrado.h"
#include "platform/dialogos.h"
#include "platform/numeros.h"
#include "platform/texto_qt.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// Runs a function on one kind of event of one widget.
class FiltroEvento : public QObject {
 public:
  FiltroEvento(QObject* alvo, QEvent::Type tipo, std::function<void()> acao)
      : FiltroEvento(alvo, tipo, [acao = std::move(acao)](QEvent*) { acao(); }) {}
  FiltroEvento(QObject* alvo, QEvent::Type tipo, std::function<void(QEvent*)> acao)
      : QObject(alvo), tipo_(tipo), acao_(std::move(acao)) {
    alvo->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == tipo_) acao_(evento);
    return false;
  }

 private:
  QEvent::Type tipo_;
  std::function<void(QEvent*)> acao_;
};

int32_t DiaDe(const QDateEdit* d) {
  const QDate x = d->date();
  return x.year() * 10000 + x.month() * 100 + x.day();
}

// A speech balloon: the social-network image of the header.
QPixmap FiguraRedeSocial(int lado) {
  lado = std::max(lado, 10);
  QPixmap p(lado, lado);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(29, 155, 240));
  const qreal m = lado * 0.08;
  const QRectF balao(m, m, lado - 2 * m, lado * 0.68);
  g.drawRoundedRect(balao, lado * 0.2, lado * 0.2);
  const QPointF cauda[] = {{lado * 0.3, balao.bottom() - 1}, {lado * 0.22, lado - m}, {lado * 0.52, balao.bottom() - 1}};
  g.drawPolygon(cauda, 3);
  g.setBrush(Qt::white);
  const qreal r = lado * 0.07;
  for (int i = -1; i <= 1; ++i) g.drawEllipse(QPointF(lado / 2.0 + i * lado * 0.22, balao.center().y()), r, r);
  return p;
}

QDate DataDoDia(int32_t dia) { return QDate(dia / 10000, dia / 100 % 100, dia % 100); }

}  // namespace

void frmGraphic1::CriaBarraTitulo() {
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  picTit = new QWidget(this);
  picTit->setObjectName("picTit");
  picTit->setMouseTracking(true);
  auto* linha = new QHBoxLayout(picTit);
  linha->setContentsMargins(0, 0, 0, 0);
  linha->setSpacing(0);
  // The window icon opens the window's own menu.
  imgICO = new QLabel(picTit);
  imgICO->setObjectName("imgICO");
  imgICO->setPixmap(style()->standardIcon(QStyle::SP_TitleBarMenuButton).pixmap(16, 16));
  imgICO->setContentsMargins(2, 0, 4, 0);
  linha->addWidget(imgICO);
  new FiltroEvento(imgICO, QEvent::MouseButtonRelease, [this] { imgICO_MouseUp(); });
  // The connection lamp beside the icon, where it is seen from any layout.
  shpON = new LampadaConexaoQt(this, picTit, std::max(8, lblTit->sizeHint().height() * 2 / 3));
  linha->addWidget(shpON);
  linha->addSpacing(4);
  layout->removeWidget(lblTit);
  lblTit->setParent(picTit);
  linha->addWidget(lblTit);
  for (int i = 0; i < 9; ++i) {
    lblMnu[i] = new QLabel(Q(kRotulosMenu[i]).replace("&&", "&"), picTit);
    lblMnu[i]->setObjectName(QString("lblMnu%1").arg(i));
    lblMnu[i]->hide();
    linha->addWidget(lblMnu[i]);
    new FiltroEvento(lblMnu[i], QEvent::MouseButtonRelease, [this, i] { lblMnu_Click(i); });
  }
  linha->addStretch(1);
  // The product's social-network image, at the strip's right end so the
  // title and the menu labels keep their places; its command goes by its key
  // as the toolbar's buttons do.
  auto* imgTweet = new QToolButton(picTit);
  imgTweet->setObjectName("imgTweet");
  imgTweet->setIcon(QIcon(FiguraRedeSocial(lblTit->sizeHint().height() - 2)));
  imgTweet->setToolTip("Quorvex nas redes sociais");
  imgTweet->setAutoRaise(true);
  imgTweet->setFixedSize(lblTit->sizeHint().height() + 4, lblTit->sizeHint().height());
  linha->addWidget(imgTweet);
  connect(imgTweet, &QToolButton::clicked, this, [this] { tbrFerr_ButtonClick("tweet"); });
  // fm(8) (maximised) or fm(12) (normal) stands in the strip; hovering it
  // pops out its three buttons: minimise, maximise/restore, close.
  const char* textos[] = {"\u25a1", "_", "\u25a1", "X"};
  for (int i = 8; i <= 15; ++i) {
    fm[i] = new QToolButton(picTit);
    fm[i]->setObjectName(QString("fm%1").arg(i));
    fm[i]->setText(textos[(i - 8) % 4]);
    fm[i]->setAutoRaise(true);
    // As tall as the title: the strip keeps the title's height.
    const int altura = lblTit->sizeHint().height();
    fm[i]->setFixedSize(altura + 4, altura);
    linha->addWidget(fm[i]);
    if (i == 8 || i == 12) {
      new FiltroEvento(fm[i], QEvent::Enter, [this, i] {
        for (int k = i + 1; k <= i + 3; ++k) fm[k]->show();
        TimerPeriodo->start();
      });
    } else {
      fm[i]->hide();
      connect(fm[i], &QToolButton::clicked, this, [this, i] { fm_Click(i); });
    }
  }
  fm[8]->hide();
  layout->insertWidget(0, picTit);
  new FiltroEvento(picTit, QEvent::MouseMove, [this] { picTit_MouseMove(); });
  new FiltroEvento(lblTit, QEvent::MouseMove, [this] { picTit_MouseMove(); });
  lblTit->setMouseTracking(true);

  // Leaving the ticker box without Enter leaves nothing unopened in it.
  // The box's own end of editing runs first (a text that names one of its
  // rows opens that row), so the text goes back once the focus has left.
  // Another window coming up (the history download's busy window among
  // them) takes no focus from inside this one: the text stays.
  new FiltroEvento(txtTicker, QEvent::FocusOut, [this](QEvent* e) {
    const Qt::FocusReason motivo = static_cast<QFocusEvent*>(e)->reason();
    if (motivo == Qt::PopupFocusReason || motivo == Qt::ActiveWindowFocusReason) return;
    QTimer::singleShot(0, this, [this] {
      if (txtTicker->hasFocus()) return;
      // A click on a suggestion row is still to come: the list stays.
      if (!txtSugest->underMouse()) txtSugest->hide();
      txtTicker_LostFocus();
    });
  });
  lblInt->setObjectName("lblInt");
  lblInt->setCursor(Qt::PointingHandCursor);
  new FiltroEvento(lblInt, QEvent::MouseButtonRelease, [this] { lblInt_Click(); });

  fraDatas = new QFrame(this);
  fraDatas->setObjectName("fraDatas");
  fraDatas->setFrameShape(QFrame::Panel);
  fraDatas->setFrameShadow(QFrame::Raised);
  fraDatas->setAutoFillBackground(true);
  auto* caixa = new QVBoxLayout(fraDatas);
  caixa->addWidget(new QLabel("Intervalo", fraDatas));
  auto* datas = new QHBoxLayout;
  dtpInicio = new QDateEdit(fraDatas);
  dtpInicio->setObjectName("dtpInicio");
  dtpFim = new QDateEdit(fraDatas);
  dtpFim->setObjectName("dtpFim");
  for (QDateEdit* d : {dtpInicio, dtpFim}) {
    d->setDisplayFormat("dd/MM/yyyy");
    d->setCalendarPopup(true);
    datas->addWidget(d);
  }
  caixa->addLayout(datas);
  auto* botoes = new QHBoxLayout;
  chkZoom = new QCheckBox("Usar Mouse", fraDatas);
  chkZoom->setObjectName("chkZoom");
  cmdInter = new QPushButton("&OK", fraDatas);
  cmdInter->setObjectName("cmdInter");
  botoes->addWidget(chkZoom);
  botoes->addWidget(cmdInter);
  caixa->addLayout(botoes);
  fraDatas->adjustSize();
  fraDatas->hide();
  connect(cmdInter, &QPushButton::clicked, this, [this] { cmdInter_Click(); });
  connect(chkZoom, &QCheckBox::clicked, this, [this] { chkZoom_Click(); });

  TimerTi = new QTimer(this);
  TimerTi->setObjectName("TimerTi");
  TimerTi->setInterval(100);
  connect(TimerTi, &QTimer::timeout, this, &frmGraphic1::TimerTi_Timer);
  // Its work is the ticker tape's and the news bar's: it runs from the
  // moment the tape is switched on, not before.
}

// What the controls show of the session and the stored settings, once the
// window starts.
void frmGraphic1::AplicaSessaoAosControles() {
  static_cast<LampadaConexaoQt*>(shpON)->AoMudar([this] { MostraStatus(); });
  static_cast<LampadaConexaoQt*>(shpON)->Atualiza();
  // The grid-line box shows the window's stored choice.
  pintura_.menus.mnuRemoverLG = GradeRemovida(estado_.valores.janela);
  chkLG->setChecked(!pintura_.menus.mnuRemoverLG);
  // The floating lists are windows of their own from here on.
  for (QListWidget* lista : {lstEstudos, txtSugest}) {
    lista->setWindowFlags(Qt::ToolTip);
    lista->hide();
  }
}

void frmGraphic1::MostraJanela() {
  const QSignalBlocker b(chkZoom);
  chkZoom->setChecked(estado_.chkZoom);
  if (estado_.datasVisivel && !fraDatas->isVisible()) {
    fraDatas->move(areaPaineis_->mapTo(this, QPoint(8, 8)));
    fraDatas->raise();
  }
  fraDatas->setVisible(estado_.datasVisivel);
}

void frmGraphic1::MostraFraDatas() {
  // The dates start as the bars in view.
  const SerieBarras& s = estado_.serie;
  const VisaoGrafico& v = estado_.visao;
  if (s.n() > 0) {
    const int primeira = std::max(v.Co + (v.ZZ ? 0 : 1), 1);
    const int ultima = v.Cf >= 1 && v.Cf <= s.n() ? v.Cf : s.n();
    dtpInicio->setDate(DataDoDia(s.Dia(std::min(primeira, s.n()))));
    dtpFim->setDate(DataDoDia(s.Dia(ultima)));
  }
  MostraDatas(estado_);
  MostraEstado();
}

void frmGraphic1::cmdInter_Click() {
  ClicaInter(estado_, DiaDe(dtpInicio), DiaDe(dtpFim), visao_);
  MostraEstado();
}

void frmGraphic1::chkZoom_Click() {
  ClicaZoomMouse(estado_, chkZoom->isChecked(), DiaDe(dtpInicio), DiaDe(dtpFim), visao_);
  MostraEstado();
}

void frmGraphic1::lblInt_Click() {
  ClicaLblInt(txtTicker->currentText().toStdString(), servicosLblInt_);
}

void frmGraphic1::mnuAtivos_Click() {
  show();
  ExecutaComando(registro_, kComandoLocalizadorAtivos, slot_);
}

void frmGraphic1::picTit_MouseMove() {
  lblTit->hide();
  for (QLabel* l : lblMnu) l->show();
}

void frmGraphic1::fm_Click(int Index) {
  switch (AcaoDoBotaoFm(Index)) {
    case AcaoFm::Minimiza:
      // The window is its own taskbar entry: it is minimised (not hidden),
      // so that the taskbar can always bring it back.
      showMinimized();
      break;
    case AcaoFm::Maximiza: {
      if (Maximizada) {
        Maximizada = false;
        if (retanguloNormal_.isValid()) setGeometry(retanguloNormal_);
        break;
      }
      const QScreen* tela = screen() ? screen() : QApplication::primaryScreen();
      if (!tela) break;
      retanguloNormal_ = geometry();
      const QRect m = tela->availableGeometry();
      const RetanguloPixels r = RetanguloMaximizado({m.left(), m.top(), m.left() + m.width(), m.top() + m.height()});
      // The rectangle is the outer one, so that the bottom of the window
      // stays on the screen.
      ColocaMoldura(this, {r.Left, r.Top, r.Largura(), r.Altura()});
      Maximizada = true;
      break;
    }
    case AcaoFm::Sai:
      close();
      break;
    case AcaoFm::FechaJanelas:  // the window-set frame is not built yet
    case AcaoFm::Nenhuma:
      break;
  }
  // The header goes back to rest.
  TimerPeriodo_Timer();
}

void frmGraphic1::lblMnu_Click(int Index) {
  // The analysis and studies menus act on the chart the strategy window
  // holds while it runs.
  if ((Index == 1 || Index == 4) && !txtTicker->isEnabled()) {
    registro_.Servico<Dialogos>().Mensagem("Menu travado pela tela de Estratégias (tecla F12).", "Advertência",
                                           BotoesMsg::Ok, IconeMsg::Exclamacao);
    return;
  }
  QMenu* m = MenuNomeado(std::string(kMenusDosRotulos[Index]));
  if (!m) return;
  // From the label the drawing menu offers no click orders.
  if (Index == 3) menus_.OcultaOrdensClick();
  AbreMenuNaJanela(m, lblMnu[Index]->mapToGlobal(QPoint(0, lblMnu[Index]->height())));
}

void frmGraphic1::TimerPeriodo_Timer() {
  const TiqueTimerPeriodo t =
      AcaoTimerPeriodo(TimerPeriodo->property("Tag").toString().toStdString(), estado_.buscaEmCurso, Maximizada);
  if (!t.roda) return;
  TimerPeriodo->stop();
  if (!t.menu.empty()) {
    if (QMenu* m = MenuNomeado(t.menu)) AbreMenuNaJanela(m, QCursor::pos());
  }
  if (t.restauraPeriodo) lblPeriodo->setText("&Período:");
  fm[8]->setVisible(t.imagemFm == 8);
  fm[12]->setVisible(t.imagemFm == 12);
  for (int i : {9, 10, 11, 13, 14, 15}) fm[i]->hide();
  TimerPeriodo->setProperty("Tag", QString());
  TimerPeriodo->setInterval(1000);
}

void frmGraphic1::TimerTi_Timer() {
  if (estado_.buscaEmCurso || !isVisible()) return;
  // The clock the tape and the news bar share runs in the timer's tag.
  EntradaTimerTi entrada;
  entrada.contagem = TimerTi->property("Tag").toString().toStdString();
  if (fita_) {
    entrada.fitaVisivel = fita_->FitaMostrada();
    entrada.noticiasVisiveis = fita_->NoticiasMostradas();
    entrada.intervaloTi15 = fita_->IntervaloTi15();
  }
  const TiqueTimerTi t = AcaoTimerTi(entrada);
  TimerTi->setProperty("Tag", Q(t.contagem));
  if (fita_) fita_->TiqueTi(t);
  RecarregaPaineisPendentes();
}

void frmGraphic1::RecarregaPaineisPendentes() {
  // Panes whose custom study waits (reload mark) and still name a custom
  // study are run again by a paint of the chart; the paint runs each one.
  bool pendente = false;
  for (size_t k = 0; k < sinaisGrafico_.marcaRecarga.size(); ++k) {
    if (sinaisGrafico_.marcaRecarga[k].empty()) continue;
    const std::string texto = pintura_.config.Le(kAplicacao, "P2(" + std::to_string(k) + ")",
                                                 std::to_string(estado_.valores.janela) + "-1");
    if (texto.rfind(':', 0) == 0) pendente = true;
    else sinaisGrafico_.marcaRecarga[k].clear();
  }
  if (pendente) {
    double maximo = estado_.visao.Maximo;
    PintaP(maximo);
  }
}

void frmGraphic1::TNTimer(int /*Retorno: read back by the news reader*/) {
  if (fita_) {
    fita_->TNTimer();
    return;
  }
  GravaConfig(kAplicacao, "LeitorRSS", std::to_string(estado_.valores.janela + 100), PalavraNoticia(TagTicker));
}

void frmGraphic1::GuardaRetangulo() {
  // Only the process's own window keeps its number's rectangle.
  if (slot_ != 1 || !isVisible() || isMinimized()) return;
  const QRect r = frameGeometry();
  GravaRetanguloJanela(estado_.valores.janela,
                       {int(TwipsDePixels(r.top())), int(TwipsDePixels(r.left())), int(TwipsDePixels(r.height())),
                        int(TwipsDePixels(r.width()))});
}

void frmGraphic1::PublicaSimbolo(const std::string& simbolo) {
  TabelaMonitores monitores;
  ContMonitores(monitores, registro_.Servico<SistemaMonitores>());
  const QRect r = frameGeometry();
  const int monitor = MonitMy(monitores, TwipsDePixels(r.left()), TwipsDePixels(r.top()), TwipsDePixels(r.width()),
                              TwipsDePixels(r.height()));
  PublicaVinculo(simbolo, monitor);
}

void frmGraphic1::txtTicker_LostFocus() {
  if (TagTicker.empty() || txtTicker->currentText() == Q(TagTicker)) return;
  estado_.valores.ticker = TagTicker;
  const QSignalBlocker b(txtTicker);
  txtTicker->setEditText(Q(TagTicker));
}

void frmGraphic1::AjustaNaTela() {
  // A placement still waiting for the window manager's frame brings the
  // window inside the screen itself once the frame is known.
  if (!isVisible() || isMaximized() || isMinimized() || isFullScreen() || ColocacaoPendente(this)) return;
  ColocaMoldura(this, frameGeometry());
}

}  // namespace qv
