#pragma once
// Work a window leaves for after its first paint on the screen: nothing the
// user sees on opening it waits for it.
#include <functional>

class QWidget;

namespace qv {

// Runs `fn` once, when the event loop is back after `janela`'s first paint
// while shown (a paint of the hidden window into a picture does not count),
// and after what that paint itself left for the loop; never when the window
// is gone first.
void AposPrimeiraPintura(QWidget* janela, std::function<void()> fn);

}  // namespace qv
