#pragma once
// The picture a print or an export takes of a chart window, rendered into an
// image of its own: the title strip, the chart area and the status line at
// the size asked for, without the header, toolbars, menu labels, crosshair
// and pane buttons, and for paper on the normal background. The window is
// laid out at that size, painted, rendered and put back inside one call,
// with no event handled in between, so the screen never shows any of it:
// while a save or print dialog is open the window looks as it did.
class QImage;

namespace qv {

class ComandosGrafico;

QImage ImagemDaJanela(ComandosGrafico& janela, int largura, int altura, bool fundoNormal);

}  // namespace qv
