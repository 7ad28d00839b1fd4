#pragma once
// An icon drawn on its first use: the menu container holds a picture for
// hundreds of items, and most are never seen in a session. The icon shows
// exactly what the icon `faz` gives would show; `faz` runs once, when a
// size, a pixmap or a paint of it is first asked for.
#include <QIcon>

#include <functional>

namespace qv {

QIcon IconeAdiado(std::function<QIcon()> faz);

}  // namespace qv
