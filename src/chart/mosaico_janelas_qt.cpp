/*
 * Runs the monitor table through ContMonitores, then lets AbreGrafs hand the chosen rectangle, in
 * twips, to ColocaJanela through a callback.
 */
#include "chart/mosaico_janelas_qt.h"

#include "common/monitores_qt.h"

#include <cmath>

namespace qv {

void ColocaJanela(QWidget* janela, const RetanguloJanela& r) {
  if (!janela) return;
  janela->setWindowState(janela->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized |
                                                    Qt::WindowFullScreen));
  const QRect moldura = janela->frameGeometry(), cliente = janela->geometry();
  // Qt's move places the frame but resize sets the client area, so the borders come off: a frame
  // of 816 over a client of 800 turns a requested 1000 into 984.
  const int extraLargura = std::max(0, moldura.width() - cliente.width());
  const int extraAltura = std::max(0, moldura.height() - cliente.height());
  janela->move(PixelsDeTwips(r.Left), PixelsDeTwips(r.Top));
  janela->resize(std::max(1, PixelsDeTwips(r.Width) - extraLargura),
                 std::max(1, PixelsDeTwips(r.Height) - extraAltura));
}

Mosaico AbreGrafsQt(QWidget* janela, TabelaMonitores& tabela, int& Num, bool Vertical, int numJanela) {
  ContMonitores(tabela);
  return AbreGrafs(tabela, Num, Vertical, numJanela,
                   [janela](const RetanguloJanela& r) { ColocaJanela(janela, r); });
}

}  // namespace qv
