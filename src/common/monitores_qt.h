#pragma once
// The monitor services over the Qt screens.
//
// Monitors are QGuiApplication::screens() (primary first), their rectangles
// QScreen::geometry() and availableGeometry() in device-independent pixels of
// the virtual desktop. A screen's handle is its place, counted from 1, in the
// process's list of screen names met so far: it stays the same for the life
// of the process, also when other screens come and go, and is never 0.
// Twips are 15 per device-independent pixel (96 dpi). The sizing frame width
// (SM_CXFRAME) is not something X11 reports before a window is decorated: it
// is 4 pixels here.
#include <QPointer>
#include <QWidget>
#include <cmath>

#include "common/monitores.h"
#include "platform/unidades.h"

namespace qv {

inline int PixelsDeTwips(double twips) { return static_cast<int>(std::lround(twips / kTwipsPorPixel)); }
inline double TwipsDePixels(int pixels) { return pixels * kTwipsPorPixel; }

// A snapshot of the screens as they are now (one made-up screen of no size,
// without monitor functions, when there is no GUI application or no screen).
DisposicaoMonitores DisposicaoDasTelas();

class MonitoresQt : public SistemaMonitores {
 public:
  int GetSystemMetrics(int indice) const override;
  std::optional<Hmonitor> MonitorFromRect(const RetanguloPixels& r, int flags) const override;
  bool GetMonitorInfo(Hmonitor monitor, InfoMonitor& info) const override;
  double TwipsPerPixelX() const override { return kTwipsPorPixel; }
  double TwipsPerPixelY() const override { return kTwipsPorPixel; }
  double ScreenWidth() const override;
  double ScreenHeight() const override;
};

}  // namespace qv
