#pragma once
// The check marks of the Draw menu (" Desenhar ") and of its Fibonacci
// submenu: which drawing tool is armed and how drawn objects show. The
// menu container is one per process and its items act on chart window 1,
// so the marks are the process's; the tools and the painters read them.
#include <array>

namespace qv {

struct MarcasDesenho {
  // mnuDesenhar 0 to 18: 0 the evolution summary, 6 text tool, 7 trend line
  // tool, 8 horizontal line tool, 12 magnetic lines, 13 infinite lines on the
  // price pane, 14 on the auxiliary panes, 15 whole-object moving.
  std::array<bool, 19> mnuDesenhar = [] {
    std::array<bool, 19> a{};
    a[12] = a[13] = a[14] = true;
    return a;
  }();
  // mnuTracarFibo 0 to 13: 0 Fibonacci tool, 2 and 3 the mirror flags (the
  // last mirror command's, not an object's), 11 the extra levels.
  std::array<bool, 14> mnuTracarFibo{};
  bool mnuMVFibo = true;      // "Mostrar valores do &Fibonacci"
  bool mnuProlongDir = true;  // infinite lines prolonged to the right only
};

MarcasDesenho& MarcasDoProcesso();

}  // namespace qv
