/*
 * Connects the tiling to Qt: the monitors are measured, the layout is computed, and the calling
 * window is placed through a callback that converts twips to pixels.
 */
#include "chart/janela/mosaico_janelas_qt.h"

#include "common/moldura_janela_qt.h"
#include "common/monitores_qt.h"

#include <cmath>

namespace qv {

void ColocaJanela(QWidget* janela, const RetanguloJanela& r) {
  if (!janela) return;
  // Clears just these three state bits and keeps others, such as the active one.
  janela->setWindowState(janela->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized |
                                                    Qt::WindowFullScreen));
  ColocaMoldura(janela, {PixelsDeTwips(r.Left), PixelsDeTwips(r.Top), PixelsDeTwips(r.Width), PixelsDeTwips(r.Height)});
}

Mosaico AbreGrafsQt(const Relogio& relogio, const GraficosDoProcesso& graficos, QWidget* janela, TabelaMonitores& tabela, int& Num, bool Vertical, int numJanela,
                    const SistemaMonitores& monitores) {
  // Must come first, since AbreGrafs takes its cell sizes from this table.
  ContMonitores(tabela, monitores);
  return AbreGrafs(relogio, graficos, tabela, Num, Vertical, numJanela,
                   [janela](const RetanguloJanela& r) { ColocaJanela(janela, r); });
}

}  // namespace qv
