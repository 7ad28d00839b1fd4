#pragma once
// The book panel's tab strip picBookAba as it paints: three tabs in the
// scale (0, 0)-(122, 10), each outlined with cut corners, the base line open
// under the active one; a caption under the pointer lit.
#include <QFont>
#include <QPainter>
#include <QSize>

namespace qv {

inline constexpr const char* kAbasLivro[] = {"Book", "Comp IBOV", "Boleta Click"};

// `ativa` the active tab, 1 to 3 (another value: none active, the base line
// open under the nearest); `sobre` the tab under the pointer (0: none). `base` gives the captions' family.
void PintaAbasLivro(QPainter& g, QSize tamanho, const QFont& base, bool claro, int ativa, int sobre);

}  // namespace qv
