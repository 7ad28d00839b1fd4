#include "menus/imagem_janela.h"

#include "chart/janela/frm_graphic1.h"
#include "menus/comandos_manutencao.h"
#include "menus/despacho_menus.h"

#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace qv {

namespace {

// The buttons inside the title strip and the chart area that the picture
// leaves out (the header and toolbars lie outside what is rendered).
std::vector<QWidget*> BotoesEscondidos(frmGraphic1& j) {
  std::vector<QWidget*> w = {j.cmdAuto};
  for (QLabel* l : j.lblMnu) w.push_back(l);
  for (size_t i = 8; i <= 15; ++i) w.push_back(j.fm[i]);
  for (QFrame* f : j.picFech) w.push_back(f);
  for (QToolButton* b : j.picReload) w.push_back(b);
  std::erase(w, nullptr);
  return w;
}

// Everything the rendering changes, put back when it ends, whatever happens.
class EstadoDaJanela {
 public:
  explicit EstadoDaJanela(frmGraphic1& j) : j_(j) {}
  ~EstadoDaJanela() { Restaura(); }
  EstadoDaJanela(const EstadoDaJanela&) = delete;
  EstadoDaJanela& operator=(const EstadoDaJanela&) = delete;

  void Esconde(QWidget* w) {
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
  void DesligaCursor() {
    if (!j_.chkCursor || !j_.chkCursor->isChecked()) return;
    cursor_ = true;
    j_.chkCursor->setChecked(false);
    j_.chkCursor_Click();
  }
  void FundoNormal() {
    if (!Marcado("mnuFundoPreto")) return;
    fundoPreto_ = true;
    mnuFundoPreto_Click();
  }

 private:
  void Restaura() {
    if (fundoPreto_) mnuFundoPreto_Click();
    // The chart area first: its resize lays the panes out and paints them
    // again at the window's own size.
    for (auto it = geometrias_.rbegin(); it != geometrias_.rend(); ++it)
      if (it->first) it->first->setGeometry(it->second);
    for (auto it = visiveis_.rbegin(); it != visiveis_.rend(); ++it)
      if (it->first) it->first->setVisible(it->second);
    if (cursor_) {
      j_.chkCursor->setChecked(true);
      j_.chkCursor_Click();
    }
    if (j_.picTit && j_.picTit->layout()) j_.picTit->layout()->activate();
    j_.MaxMin(0, 0);
  }

  frmGraphic1& j_;
  std::vector<std::pair<QPointer<QWidget>, bool>> visiveis_;
  std::vector<std::pair<QPointer<QWidget>, QRect>> geometrias_;
  bool cursor_ = false;
  bool fundoPreto_ = false;
};

}  // namespace

QImage ImagemDaJanela(frmGraphic1& j, int largura, int altura, bool fundoNormal) {
  QWidget* area = j.AreaPaineis();
  if (!area || largura < 1 || altura < 1) return {};
  QImage imagem(largura, altura, QImage::Format_RGB32);
  imagem.fill(j.palette().color(QPalette::Window));
  {
    EstadoDaJanela estado(j);
    for (QWidget* w : BotoesEscondidos(j)) estado.Esconde(w);
    if (j.lblTit) estado.Mostra(j.lblTit);
    estado.DesligaCursor();
    if (fundoNormal) estado.FundoNormal();
    QWidget* titulo = j.picTit && !j.picTit->isHidden() ? j.picTit : nullptr;
    QWidget* status = j.lblStatus && !j.lblStatus->isHidden() ? j.lblStatus : nullptr;
    const int hTitulo = titulo ? titulo->height() : 0;
    const int hStatus = status ? status->height() : 0;
    const int hArea = std::max(1, altura - hTitulo - hStatus);
    if (titulo) {
      estado.Redimensiona(titulo, QRect(titulo->pos(), QSize(largura, hTitulo)));
      if (titulo->layout()) titulo->layout()->activate();
    }
    if (status) estado.Redimensiona(status, QRect(status->pos(), QSize(largura, hStatus)));
    const bool mesmoTamanho = area->size() == QSize(largura, hArea);
    // A new size lays the panes out and paints them (the area's resize
    // handling); the same size is painted again for the hidden buttons and
    // the crosshair.
    estado.Redimensiona(area, QRect(area->pos(), QSize(largura, hArea)));
    if (mesmoTamanho) j.MaxMin(0, 0);
    // The paint places and shows the analysis switch again.
    for (QWidget* w : BotoesEscondidos(j)) w->hide();
    QPainter g(&imagem);
    if (titulo) titulo->render(&g, QPoint(0, 0));
    area->render(&g, QPoint(0, hTitulo));
    if (status) status->render(&g, QPoint(0, hTitulo + hArea));
  }
  return imagem;
}

}  // namespace qv
