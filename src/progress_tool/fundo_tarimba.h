#pragma once
// The two background pictures of the progress window (600 x 454 pixels):
// one warm orange design with the headings to the left of the labels that
// show the values, the painted abort button and the empty progress bar. The
// set run's picture also carries the symbols' heading.
#include <QPixmap>

namespace qv {

inline constexpr int kLarguraFundo = 600;
inline constexpr int kAlturaFundo = 454;

// Drawn once per picture; `conjunto` is the set run's.
QPixmap PintaFundoTarimba(bool conjunto);

}  // namespace qv
