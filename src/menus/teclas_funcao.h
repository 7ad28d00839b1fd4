#pragma once
// The chart window's shortcut keys: which command a key with its exact set
// of Shift, Ctrl and Alt runs. The menu container only shows the shortcuts
// beside its items; this table gives them effect.
#include <span>
#include <string_view>

namespace qv {

// Modifier bits as the key events carry them.
inline constexpr int kModShift = 1, kModCtrl = 2, kModAlt = 4;

// What a key runs: the menu item `menu` at `indice` (kSemIndice for a
// single item), chosen as a click on it would choose it; without a menu,
// the title strip's hover (the header and the custom menu bar).
struct TeclaAtalho {
  std::string_view teclas;  // as the user reads it, "Ctrl+Shift+F9"
  int keyCode;              // Windows virtual key code
  int modificadores;        // exact set of kMod* bits
  std::string_view menu;
  int indice;
};

std::span<const TeclaAtalho> TabelaTeclasFuncao();
// The row that a key with these modifiers runs; null when none.
const TeclaAtalho* AchaTeclaFuncao(int keyCode, bool shift, bool alt, bool ctrl);

}  // namespace qv
