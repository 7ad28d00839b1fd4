/*
 * Maps a key code and its exact modifier set to the menu item it runs, through one fixed table
 * searched from the top. TabelaTeclasFuncao gives out the whole table and AchaTeclaFuncao one row
 * of it; both point into static data, so the result stays valid and is not the caller's to free.
 * Neither runs a command: the caller acts on the row's menu and index.
 */
#include "menus/teclas_funcao.h"

#include "menus/arvore_menus.h"

#include <array>

namespace qv {

namespace {

constexpr int S = kModShift, C = kModCtrl, A = kModAlt, CS = kModCtrl | kModShift;
constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119, F9 = 120,
              F11 = 122, F12 = 123;
constexpr int kInsert = 45, kBackspace = 8, kAlt = 18;

// The size is spelled out and must follow the rows: one row too many does not compile, one too few
// leaves a zeroed row at the end that key code 0 without modifiers would match. Letters stand as
// capitals because a Windows letter key has its capital's ASCII code, 'N' being 78. No two rows
// share a key and modifier set, so the order of the rows decides nothing.
constexpr std::array<TeclaAtalho, 62> kTeclas{{
    {"Alt", kAlt, A, "", kSemIndice},
    {"Alt+Backspace", kBackspace, A, "mnuArquivo", 0},
    {"Ctrl+Shift+F9", F9, CS, "mnuConfigJan", 0},
    {"Ctrl+Shift+F11", F11, CS, "mnuConfigJan", 1},
    {"Ctrl+Shift+F12", F12, CS, "mnuArquivo", 12},
    {"Ctrl+Shift+F7", F7, CS, "mnuArquivo", 22},
    {"Ctrl+Shift+F8", F8, CS, "mnuArquivo", 24},
    {"Ctrl+Shift+F2", F2, CS, "mnuDesenhar", 11},
    {"Ctrl+Shift+F1", F1, CS, "mnuAFComp", kSemIndice},
    {"Ctrl+Shift+F5", F5, CS, "mnuMA", 3},
    {"Ctrl+Shift+F6", F6, CS, "mnuMA", 4},
    {"Ctrl+Shift+F3", F3, CS, "mnuME", 3},
    {"Ctrl+Shift+F4", F4, CS, "mnuME", 4},
    {"Ctrl+N", 'N', C, "mnuArquivo", 6},
    {"Ctrl+F7", F7, C, "mnuArquivo", 16},
    {"Ctrl+A", 'A', C, "mnuArquivo", 2},
    {"Ctrl+S", 'S', C, "mnuArquivo", 3},
    {"Ctrl+F8", F8, C, "mnuArquivo", 19},
    {"Ctrl+F9", F9, C, "mnuExport", 0},
    {"Ctrl+F11", F11, C, "mnuArquivo", 28},
    {"Ctrl+F3", F3, C, "mnuCart", 6},
    {"Ctrl+F1", F1, C, "mnuDesenhar", 0},
    {"Ctrl+F4", F4, C, "mnuDesenhar", 6},
    {"Ctrl+R", 'R', C, "mnuDesenhar", 7},
    {"Ctrl+H", 'H', C, "mnuDesenhar", 8},
    {"Ctrl+F", 'F', C, "mnuTracarFibo", 0},
    {"Ctrl+Insert", kInsert, C, "mnuTracarFibo", 3},
    {"Ctrl+Z", 'Z', C, "mnuDesenhar", 17},
    {"Ctrl+T", 'T', C, "mnuDesenhar", 18},
    {"Ctrl+P", 'P', C, "mnuEstudos", 4},
    {"Ctrl+G", 'G', C, "mnuEstudos", 6},
    {"Ctrl+L", 'L', C, "mnuOsc", 0},
    {"Ctrl+Q", 'Q', C, "mnuOsc", 1},
    {"Ctrl+I", 'I', C, "mnuOsc", 2},
    {"Ctrl+K", 'K', C, "mnuOsc", 3},
    {"Ctrl+O", 'O', C, "mnuOsc", 4},
    {"Ctrl+F12", F12, C, "mnuEstrategias", 1},
    {"Ctrl+D", 'D', C, "mnuMACD", kSemIndice},
    {"Ctrl+W", 'W', C, "mnuMA", 1},
    {"Ctrl+Y", 'Y', C, "mnuMA", 2},
    {"Ctrl+E", 'E', C, "mnuME", 1},
    {"Ctrl+B", 'B', C, "mnuME", 2},
    {"Shift+F3", F3, S, "mnuArquivo", 14},
    {"Shift+Insert", kInsert, S, "mnuTracarFibo", 2},
    {"Shift+F8", F8, S, "mnuDidi", 0},
    {"Shift+F1", F1, S, "mnuManuOutros", 2},
    {"Shift+F5", F5, S, "mnuBBand", kSemIndice},
    {"Shift+F12", F12, S, "mnuCotad", kSemIndice},
    {"Shift+F7", F7, S, "mnuDMI", kSemIndice},
    {"Shift+F6", F6, S, "mnuHisto", kSemIndice},
    {"Shift+F9", F9, S, "mnuTrix", kSemIndice},
    {"F6", F6, 0, "mnuArquivo", 5},
    {"F9", F9, 0, "mnuArquivo", 20},
    {"F3", F3, 0, "mnuExport", 1},
    {"F11", F11, 0, "mnuArquivo", 29},
    {"F4", F4, 0, "mnuArquivo", 32},
    {"F2", F2, 0, "mnuCart", 0},
    {"F7", F7, 0, "mnuCart", 3},
    {"F8", F8, 0, "mnuEstPers", 0},
    {"F12", F12, 0, "mnuEstrategias", 0},
    {"F1", F1, 0, "mnuAjuda", 0},
    {"F5", F5, 0, "mnuMeusDados", kSemIndice},
}};

}  // namespace

std::span<const TeclaAtalho> TabelaTeclasFuncao() { return kTeclas; }

// Builds one bit mask and compares it whole, so an extra modifier held down is a miss.
// Ctrl+Shift+F9 gives 2 | 1 = 3 with key 120 and finds mnuConfigJan 0, while F9 alone has mask 0
// and finds mnuArquivo 20.
const TeclaAtalho* AchaTeclaFuncao(int keyCode, bool shift, bool alt, bool ctrl) {
  const int mods = (shift ? kModShift : 0) | (ctrl ? kModCtrl : 0) | (alt ? kModAlt : 0);
  for (const TeclaAtalho& t : kTeclas)
    if (t.keyCode == keyCode && t.modificadores == mods) return &t;
  return nullptr;
}

}  // namespace qv
