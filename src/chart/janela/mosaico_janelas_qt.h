#pragma once
// Placing a top-level Qt window at a rectangle of the tiling, in twips of
// the Qt screens (15 per device-independent pixel). The rectangle is the
// window's outer one, frame included, as the settings and the monitor table
// keep it.
#include <QWidget>

#include "chart/janela/mosaico_janelas.h"

namespace qv {

class Relogio;

// Leaves any maximised, minimised or full-screen state, then puts the
// window's frame at the rectangle (the frame's own size taken off the
// client area once the window manager has decorated the window).
void ColocaJanela(QWidget* janela, const RetanguloJanela& retangulo);

// AbreGrafs for a Qt window: measures the monitors into the table, then lays
// out with the window as the calling one.
Mosaico AbreGrafsQt(const Relogio& relogio, const GraficosDoProcesso& graficos, QWidget* janela, TabelaMonitores& tabela, int& Num, bool Vertical, int numJanela,
                    const SistemaMonitores& monitores);

}  // namespace qv
