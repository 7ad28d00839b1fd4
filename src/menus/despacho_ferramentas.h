#pragma once
// A click on a button of a chart window's toolbar: the button's key runs
// the same command as the menu item or key it stands for.
#include <string>
#include <string_view>

namespace qv {

class frmGraphic1;

// The ticker box text after the dollar switch: a trailing "$" takes every
// "$" out, otherwise "$" is appended.
std::string AlternaDolar(std::string_view ticker);

// Runs the command of the button `chave` for window `janela`; a key of no
// command does nothing.
void ClicaBotaoFerr(frmGraphic1& janela, std::string_view chave);
// True when the key names a command of the bar.
bool BotaoFerrTemComando(std::string_view chave);

}  // namespace qv
