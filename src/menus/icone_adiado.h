#pragma once
// An icon drawn on its first use: the menu container holds a picture for
// hundreds of items, and most are never seen in a session. The icon shows
// exactly what the icon `faz` gives would show; `faz` runs once, when a
// size, a pixmap or a paint of it is first asked for.
#include <QIcon>

#include <QPixmap>

#include <functional>
#include <map>
#include <vector>

namespace qv {

QIcon IconeAdiado(std::function<QIcon()> faz);

// An icon of square drawings at the sides `lados`, each drawn by `desenha`
// only when a size it serves is first asked for. It shows exactly what an
// icon with all of them added as pixmaps would: for a size, the smallest
// drawing at least as large, or the largest when none is.
QIcon IconeAdiadoPorLado(std::vector<int> lados, std::function<QPixmap(int)> desenha);

}  // namespace qv
