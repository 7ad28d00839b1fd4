#pragma once
// Placing a top-level window by its outer rectangle (frame included), the
// rectangle the settings keep for a window (JN_Janela, window sets, tiling).
//
// On X11 the window manager adds its frame only after the window is mapped,
// and only then does Qt know how wide it is: a window placed before that
// would get the outer size as its client size and grow by the frame at every
// start. Until the frame is known the rectangle is kept with the window and
// applied again the moment it is. The rectangle always ends inside the work
// area of the screen that holds its centre.
#include <QRect>

class QWidget;

namespace qv {

void ColocaMoldura(QWidget* janela, const QRect& moldura);

// True while a rectangle given to ColocaMoldura waits for the window
// manager's frame: the window's own geometry is not final yet.
bool ColocacaoPendente(const QWidget* janela);

}  // namespace qv
