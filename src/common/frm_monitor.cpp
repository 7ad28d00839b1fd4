/*
 * Builds and runs a modal dialog that draws the monitors to scale as buttons and returns the one
 * picked. The constructor creates the fixed controls, MontaDialogo sizes them from the monitor
 * list and adds buttons as needed, and ShowDialog then blocks. A click on a monitor only records
 * the choice; cmdAction_Click turns it into the result and closes. The monitor list, caption,
 * prompt and owner have to be set before ShowDialog.
 */
#include "common/frm_monitor.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <string>

#include "common/monitores_qt.h"

namespace qv {

frmMonitor::frmMonitor(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle("Caption");
  picDesktop = new QFrame(this);
  picDesktop->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  lblPrompt = new QLabel("Prompt", this);
  cmdAction[0] = new QPushButton("OK", this);
  // OK stays disabled until cmdMonitor_Click records a choice, so OK cannot be clicked while
  // escolha_ is still 0.
  cmdAction[0]->setEnabled(false);
  cmdAction[1] = new QPushButton("Cancel", this);
  for (int i = 0; i < 2; ++i)
    connect(cmdAction[i], &QPushButton::clicked, this, [this, i] { cmdAction_Click(i); });
  // The first monitor button is part of the design; the others are added.
  auto* primeiro = new QPushButton("Monitor", picDesktop);
  connect(primeiro, &QPushButton::clicked, this, [this] { cmdMonitor_Click(0); });
  cmdMonitor.push_back(primeiro);
}

frmMonitor::~frmMonitor() = default;

void frmMonitor::Owner(QWidget* owner) {
  owner_ = owner;
  // The present flags are passed along because setParent without them resets the window flags, and
  // the dialog would become a plain child inside its owner.
  if (owner && parentWidget() != owner) setParent(owner, windowFlags());
}

void frmMonitor::DialogCaption(std::string_view CaptionString) {
  setWindowTitle(QString::fromUtf8(CaptionString.data(), static_cast<qsizetype>(CaptionString.size())));
}

void frmMonitor::Prompt(std::string_view PromptString) {
  lblPrompt->setText(QString::fromUtf8(PromptString.data(), static_cast<qsizetype>(PromptString.size())));
}

void frmMonitor::MontaDialogo() {
  if (!cMonitorClass) {
    // proprio_ owns the list made here, while cMonitorClass only points at it. A list given by the
    // caller stays the caller's and must outlive the dialog's use of it.
    proprio_ = std::make_unique<clsMonitors>();
    cMonitorClass = proprio_.get();
  }
  const clsMonitors& monitores = *cMonitorClass;
  const int desktopLeft = monitores.DesktopLeft(), desktopTop = monitores.DesktopTop();
  const int desktopWidth = monitores.DesktopWidth(), desktopHeight = monitores.DesktopHeight();

  JanelaQt eu(this);
  Hmonitor meu = monitores.GetMonitorFromWindow(eu, MONITOR_DEFAULTTOPRIMARY);
  // Monitors are looked up by their handle written in decimal. When none matches, the width of the
  // whole desktop stands in for the monitor's.
  const clsMonitor* monitor = monitores.Monitors().Item(std::to_string(meu));
  const int larguraMonitor = monitor ? monitor->Width : desktopWidth;

  // A quarter of the monitor's width; the height keeps the desktop's
  // proportions, so every monitor shows in its true shape.
  const int larguraMapa = std::max(1, static_cast<int>(std::lround(larguraMonitor * 0.25)));
  // A 1920 wide monitor gives a map of 480; on a 3840 x 1080 desktop its height is 480 * 1080 /
  // 3840 = 135. Without a desktop width the map falls back to 4:3, which also avoids dividing by
  // zero.
  const int alturaMapa =
      desktopWidth > 0 ? std::max(1, static_cast<int>(std::lround(double(larguraMapa) * desktopHeight /
                                                                    desktopWidth)))
                       : larguraMapa * 3 / 4;
  picDesktop->setGeometry(8, 8, larguraMapa, alturaMapa);

  // The client area; the window manager adds the frame and the title bar.
  const QSize botao = cmdAction[0]->sizeHint().expandedTo(cmdAction[1]->sizeHint());
  for (auto* b : cmdAction) b->resize(botao);
  // The 16 is a margin of 8 on both sides; the 24 is 8 above the map, 8 between map and buttons
  // and 8 below them.
  setFixedSize(larguraMapa + 16, botao.height() + 24 + alturaMapa);
  // Called directly because a hidden widget gets its resize event only when shown, and the
  // controls must be in place already.
  Form_Resize();

  JanelaQt dono(owner_);
  if (owner_)
    monitores.CenterFormOnMonitor(eu, &dono);
  else
    monitores.CenterFormOnMonitor(eu);

  // One button per monitor, in the map's desktop coordinates.
  const QRect area = picDesktop->contentsRect();
  // Subtracting desktopLeft keeps monitors left of the primary inside the map. With desktopLeft
  // -1920, desktopWidth 3840 and an area 480 wide at x 1, a monitor at 0 lands on 1 + 1920 * 480 /
  // 3840 = 241.
  auto mapaX = [&](double x) {
    return area.x() + (desktopWidth > 0 ? (x - desktopLeft) * area.width() / desktopWidth : 0.0);
  };
  auto mapaY = [&](double y) {
    return area.y() + (desktopHeight > 0 ? (y - desktopTop) * area.height() / desktopHeight : 0.0);
  };
  int indice = 0;
  for (const auto& item : monitores.Monitors()) {
    if (indice >= static_cast<int>(cmdMonitor.size())) {
      auto* b = new QPushButton(picDesktop);
      // indice is captured by value, so the button keeps its own position while the loop counts
      // on. Buttons from an earlier layout are reused and not connected twice.
      connect(b, &QPushButton::clicked, this, [this, indice] { cmdMonitor_Click(indice); });
      cmdMonitor.push_back(b);
    }
    QPushButton* b = cmdMonitor[static_cast<std::size_t>(indice)];
    const clsMonitor& m = item.monitor;
    const int x0 = static_cast<int>(std::lround(mapaX(m.Left)));
    const int y0 = static_cast<int>(std::lround(mapaY(m.Top)));
    const int x1 = static_cast<int>(std::lround(mapaX(m.Left + m.Width)));
    const int y1 = static_cast<int>(std::lround(mapaY(m.Top + m.Height)));
    // Both edges are rounded and the size is their difference, so neighbouring monitors share an
    // edge; rounding the widths instead could leave gaps or overlaps.
    b->setGeometry(x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0));
    b->setText(QString("Monitor %1").arg(indice + 1));
    b->setVisible(true);
    ++indice;
  }
}

void frmMonitor::ShowDialog() {
  MontaDialogo();
  exec();
}

void frmMonitor::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  Form_Resize();
}

void frmMonitor::Form_Resize() {
  // QRect::bottom() is top + height - 1, hence the + 1 before the gap of 8: a map at 8 and 135
  // high puts the row at 151.
  const int abaixo = picDesktop->geometry().bottom() + 1 + 8;
  QPushButton* ok = cmdAction[0];
  QPushButton* cancel = cmdAction[1];
  cancel->move(width() - 8 - cancel->width(), abaixo);
  ok->move(cancel->x() - 8 - ok->width(), abaixo);
  lblPrompt->setGeometry(8, abaixo, std::max(0, ok->x() - 8), ok->height());
}

void frmMonitor::cmdMonitor_Click(int Index) {
  for (std::size_t i = 0; i < cmdMonitor.size(); ++i) {
    QFont fonte = cmdMonitor[i]->font();
    fonte.setBold(static_cast<int>(i) == Index);
    cmdMonitor[i]->setFont(fonte);
  }
  cmdAction[0]->setEnabled(true);
  // Held apart from dialogResult_, which changes only when the dialog is answered.
  escolha_ = Index + 1;
  cmdAction[0]->setFocus();
}

void frmMonitor::cmdAction_Click(int Index) {
  dialogResult_ = Index == 0 ? escolha_ : 0;
  // The base class's done is called by name; going through reject() would come back here without
  // end.
  QDialog::done(Index == 0 ? QDialog::Accepted : QDialog::Rejected);
}

void frmMonitor::reject() { cmdAction_Click(1); }

int ShowMonitorDialog(clsMonitors& monitores, std::string_view Prompt, std::string_view Caption,
                      QWidget* OwnerForm) {
  // Owned by the owner window while open; deleted here unless the owner
  // went first and took it along.
  QPointer<frmMonitor> dialogo = new frmMonitor(OwnerForm);
  dialogo->cMonitorClass = &monitores;
  if (OwnerForm) dialogo->Owner(OwnerForm);
  dialogo->DialogCaption(Caption);
  dialogo->Prompt(Prompt);
  dialogo->ShowDialog();
  int resultado = dialogo ? dialogo->DialogResult() : 0;
  delete dialogo.data();
  return resultado;
}

}  // namespace qv
