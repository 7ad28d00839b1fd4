// The chart window's commands for other windows, the menus and the root
// (ComandosGrafico): each goes through the control it stands for, as the
// user's action on it would, so the control's own rule runs.
#include "chart/janela/frm_graphic1.h"
#include "chart/janela/pintura_retida_qt.h"
#include "chart/escala/escala_preco.h"
#include "chart/legendas/planilha_link.h"

#include "chart/visao/controles_cabecalho.h"
#include "chart/visao/controles_datas.h"
#include "chart/visao/visao_zoom.h"
#include "platform/texto_qt.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace qv {

// Lets callers read and change the chart window without a user event. Opening a symbol or setting
// the days writes the box and then runs its key handler with Enter, so the load follows the same
// path as typing. The header calls share the cabecalhoTravado_ flag, which must hold whichever of
// them runs last. The picture is drawn from the live widgets, resized for the moment and put back
// by a scope object before the image is returned. Changes that alter the chart's look end in
// MaxMin or the resize handler.
std::string frmGraphic1::TextoTicker() const { return txtTicker->currentText().toStdString(); }

void frmGraphic1::DefineTextoTicker(const std::string& texto) { txtTicker->setEditText(Q(texto)); }

void frmGraphic1::AbreNoTicker(const std::string& texto) {
  DefineTextoTicker(texto);
  int enter = kTeclaEnter;
  txtTicker_KeyPress(enter);
}

// The daily choice must be in place before AbreNoTicker runs the Enter handler, which would
// otherwise start from the period shown before.
void frmGraphic1::AbreDiarioNoTicker(const std::string& texto) {
  {
    // With its signals blocked the combo cannot run its own handlers, so the period in estado_ is
    // set by hand below.
    const QSignalBlocker quieto(cboPeriodo);
    cboPeriodo->setCurrentIndex(0);
  }
  estado_.valores.periodo = Periodo::Diario;
  AbreNoTicker(texto);
}

void frmGraphic1::AplicaDias(const std::string& dias) {
  txtDias->setText(Q(dias));
  int enter = kTeclaEnter;
  txtDias_KeyPress(enter);
}

// The result tells whether mouse zoom is on, not whether anything changed: a press in that mode
// returns true even when PressaoZoomMouse asks for no repaint. The dates flag is cleared in both
// cases.
bool frmGraphic1::PressaoNoPreco(int barra) {
  estado_.datasVisivel = false;
  if (!estado_.ZoomMouse) return false;
  if (PressaoZoomMouse(estado_, barra)) MaxMin(0, 0);
  return true;
}

// Returns true only if the crosshair was on, which ImagemDosPaineis uses to know whether to turn
// it on again. setChecked does not emit clicked, so the click handler is called by hand.
bool frmGraphic1::DesligaCursor() {
  if (!chkCursor || !chkCursor->isChecked()) return false;
  chkCursor->setChecked(false);
  chkCursor_Click();
  return true;
}

std::string frmGraphic1::PeriodoMostrado() const { return cboPeriodo->currentText().toStdString(); }

std::string frmGraphic1::IntervaloMostrado() const { return cboIntra->currentText().toStdString(); }

void frmGraphic1::AplicaPeriodos(const PeriodosDoCabecalho& p) {
  // The lists change without the handlers that reload the chart.
  const QSignalBlocker b1(cboPeriodo), b2(cboIntra);
  // Intraday is the fourth item, index 3. Testing the count first lets repeated calls neither add
  // it twice nor remove another period.
  if (!p.intraday && cboPeriodo->count() > 3) cboPeriodo->removeItem(3);
  if (p.intraday && cboPeriodo->count() == 3) cboPeriodo->addItem("Intraday");
  optPeriodo[3]->setEnabled(p.intraday && !cabecalhoTravado_);
  cboIntra->clear();
  for (const std::string& i : p.intervalos) cboIntra->addItem(Q(i));
  // The kept interval is written last because clearing the list and adding its first item both
  // change the box's text; it need not be one of the listed intervals.
  if (p.intervaloMantido) cboIntra->setEditText(Q(*p.intervaloMantido));
}

bool frmGraphic1::TickerHabilitado() const { return txtTicker && txtTicker->isEnabled(); }

// The lock is remembered so that a later AplicaPeriodos does not enable the intraday button while
// the header is locked. Unlocking does not enable everything: the intraday button and interval box
// have further conditions.
void frmGraphic1::TravaCabecalho(bool travado) {
  cabecalhoTravado_ = travado;
  for (QWidget* w : {static_cast<QWidget*>(txtTicker), static_cast<QWidget*>(cboPeriodo),
                     static_cast<QWidget*>(txtDias), static_cast<QWidget*>(cboGraf2z)})
    if (w) w->setEnabled(!travado);
  for (int i = 0; i < 3; ++i)
    if (optPeriodo[i]) optPeriodo[i]->setEnabled(!travado);
  // The intraday button and interval box follow what the data offers.
  if (optPeriodo[3]) optPeriodo[3]->setEnabled(!travado && cboPeriodo && cboPeriodo->count() > 3);
  if (cboIntra)
    cboIntra->setEnabled(!travado && estado_.intraHabilitado && estado_.valores.periodo == Periodo::Intraday);
}

// The button is found by the key MontaBotoes stored as its action's data; an unknown key changes
// nothing.
void frmGraphic1::HabilitaBotaoBarra(const std::string& dado, bool habilitado) {
  if (!tbrBotoes) return;
  for (QAction* a : tbrBotoes->actions())
    if (a->data().toString() == Q(dado)) {
      a->setEnabled(habilitado);
      return;
    }
}

QTimer* frmGraphic1::TimerDe(TimerGrafico t) const {
  switch (t) {
    case TimerGrafico::Analise: return TimerAT;
    case TimerGrafico::Fita: return TimerTi;
    case TimerGrafico::Cotacoes: return TimerQM;
    case TimerGrafico::Zoom: return Timer1;
    case TimerGrafico::Cabecalho: return TimerPeriodo;
  }
  return nullptr;
}

bool frmGraphic1::TimerAtivo(TimerGrafico t) const {
  const QTimer* timer = TimerDe(t);
  return timer && timer->isActive();
}

void frmGraphic1::ParaTimer(TimerGrafico t) {
  if (QTimer* timer = TimerDe(t)) timer->stop();
}

// Starting a timer that is already running begins its interval again from zero.
void frmGraphic1::ReligaTimer(TimerGrafico t) {
  if (QTimer* timer = TimerDe(t)) timer->start();
}

void frmGraphic1::AdiaEsperaCabecalho() {
  if (TimerPeriodo) TimerPeriodo->start();
}

// Uses the same timer as AdiaEsperaCabecalho, so the 100 ms stays as its interval for later starts
// until something sets another. The tag is written before the start, to be there when the timer
// fires.
void frmGraphic1::AdiaMenuEstudos() {
  TimerPeriodo->setInterval(100);
  TimerPeriodo->setProperty("Tag", "4");
  TimerPeriodo->start();
}

QWidget* frmGraphic1::PainelPreco() const { return P; }

QWidget* frmGraphic1::PainelAuxiliar(int k) const {
  return k >= 0 && k < static_cast<int>(P2.size()) ? P2[static_cast<size_t>(k)] : nullptr;
}

void frmGraphic1::FocaPainelPreco() {
  if (P) P->setFocus();
}

namespace {

// Everything the rendering changes, put back when it ends, whatever happens.
class EstadoDaImagem {
 public:
  explicit EstadoDaImagem(std::function<void()> restaura) : restaura_(std::move(restaura)) {}
  ~EstadoDaImagem() { Restaura(); }
  EstadoDaImagem(const EstadoDaImagem&) = delete;
  EstadoDaImagem& operator=(const EstadoDaImagem&) = delete;

  void Esconde(QWidget* w) {
    // isHidden tells the widget's own setting; isVisible would also be false under a hidden
    // parent, and the widget would then come back hidden.
    visiveis_.emplace_back(w, !w->isHidden());
    w->hide();
  }
  void Mostra(QWidget* w) {
    visiveis_.emplace_back(w, !w->isHidden());
    w->show();
  }
  void Redimensiona(QWidget* w, const QRect& r) {
    geometrias_.emplace_back(w, w->geometry());
    w->setGeometry(r);
  }

 private:
  // Both lists are undone backwards, so a widget recorded twice ends with its first, original
  // state. This runs from the destructor, so nothing in it may let an exception out.
  void Restaura() {
    // The chart area first: its resize lays the panes out and paints them
    // again at the window's own size.
    for (auto it = geometrias_.rbegin(); it != geometrias_.rend(); ++it)
      if (it->first) it->first->setGeometry(it->second);
    for (auto it = visiveis_.rbegin(); it != visiveis_.rend(); ++it)
      if (it->first) it->first->setVisible(it->second);
    restaura_();
  }

  std::function<void()> restaura_;
  // QPointer turns null when its widget is destroyed, and Restaura skips such entries.
  std::vector<std::pair<QPointer<QWidget>, bool>> visiveis_;
  std::vector<std::pair<QPointer<QWidget>, QRect>> geometrias_;
};

}  // namespace

std::vector<QWidget*> frmGraphic1::BotoesForaDaImagem() const {
  std::vector<QWidget*> w = {cmdAuto};
  for (QLabel* l : lblMnu) w.push_back(l);
  for (size_t i = 8; i <= 15; ++i) w.push_back(fm[i]);
  for (QFrame* f : picFech) w.push_back(f);
  for (QToolButton* b : picReload) w.push_back(b);
  // Absent buttons are dropped here, so callers use the pointers unchecked.
  std::erase(w, nullptr);
  return w;
}

// Returns a null image when there is no pane area or a side is below 1.
QImage frmGraphic1::ImagemDosPaineis(int largura, int altura) {
  QWidget* area = areaPaineis_;
  if (!area || largura < 1 || altura < 1) return {};
  // The picture is of the chart as painted.
  if (pinturaRetida_) pinturaRetida_->Solta();
  QImage imagem(largura, altura, QImage::Format_RGB32);
  imagem.fill(palette().color(QPalette::Window));
  // Declared outside the block because the restoring callback reads it by reference when estado is
  // destroyed, after DesligaCursor has set it.
  bool cursor = false;
  {
    EstadoDaImagem estado([this, &cursor] {
      if (cursor) {
        chkCursor->setChecked(true);
        chkCursor_Click();
      }
      if (picTit && picTit->layout()) picTit->layout()->activate();
      MaxMin(0, 0);
    });
    for (QWidget* w : BotoesForaDaImagem()) estado.Esconde(w);
    if (lblTit) estado.Mostra(lblTit);
    cursor = DesligaCursor();
    QWidget* titulo = picTit && !picTit->isHidden() ? picTit : nullptr;
    QWidget* status = lblStatus && !lblStatus->isHidden() ? lblStatus : nullptr;
    const int hTitulo = titulo ? titulo->height() : 0;
    const int hStatus = status ? status->height() : 0;
    // The panes get what the strips leave: a height of 600 with a title of 30 and a status line of
    // 20 gives 550. The minimum of 1 covers strips taller than the picture.
    const int hArea = std::max(1, altura - hTitulo - hStatus);
    if (titulo) {
      estado.Redimensiona(titulo, QRect(titulo->pos(), QSize(largura, hTitulo)));
      // Lays the title's children out now; a pending layout request would be handled only after
      // the render.
      if (titulo->layout()) titulo->layout()->activate();
    }
    if (status) estado.Redimensiona(status, QRect(status->pos(), QSize(largura, hStatus)));
    // Compared before the resize, since afterwards the sizes would match in any case.
    const bool mesmoTamanho = area->size() == QSize(largura, hArea);
    // A new size lays the panes out and paints them (the area's resize
    // handling); the same size is painted again for the hidden buttons and
    // the crosshair.
    estado.Redimensiona(area, QRect(area->pos(), QSize(largura, hArea)));
    if (mesmoTamanho) MaxMin(0, 0);
    // The paint places and shows the analysis switch again.
    for (QWidget* w : BotoesForaDaImagem()) w->hide();
    // Declared after estado, so the painter finishes before the widgets are put back.
    QPainter g(&imagem);
    if (titulo) titulo->render(&g, QPoint(0, 0));
    area->render(&g, QPoint(0, hTitulo));
    if (status) status->render(&g, QPoint(0, hTitulo + hArea));
  }
  return imagem;
}

double frmGraphic1::YDoPreco(double preco) const {
  return PrecoParaY(preco, EscalaDaVisao(estado_.visao, pintura_.controles.chkLog2, estado_.valores.chkLogTag));
}

// The window's own size does not change, so no resize event would come; the handler is called
// directly to lay it out without the book.
void frmGraphic1::FechaLivro() {
  estado_.MostraBook = false;
  frmGraphic1_Resize();
}

// An empty name still turns the link on, but has no recorded failure to clear.
void frmGraphic1::LigaPlanilha(const std::string& planilha, bool ingles) {
  legendas_.ExcelPortIng.assign(1, ingles ? 'R' : 'L');
  legendas_.linkPlanilha = true;
  legendas_.PlanilhaDDE = planilha;
  if (!planilha.empty()) legendas_.planilhas->LimpaFalha(planilha);
}

namespace {

// A value of the view's scale as a price, 0 staying 0 (no scale yet).
double PrecoDaEscala(const EstadoJanelaGrafico& e, double valor) {
  if (valor == 0) return 0;
  return EscalaParaPreco(valor, EscalaDaVisao(e.visao, e.visao.escalaLog, e.valores.chkLogTag));
}

}  // namespace

// Maximo and Minimo are held in scale units, which are not prices on a log scale, hence the
// conversion.
double frmGraphic1::PrecoTopo() const { return PrecoDaEscala(estado_, estado_.visao.Maximo); }
double frmGraphic1::PrecoBase() const { return PrecoDaEscala(estado_, estado_.visao.Minimo); }

}  // namespace qv
