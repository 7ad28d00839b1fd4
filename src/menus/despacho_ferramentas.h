#pragma once
// A click on a button of a chart window's toolbar: the button's key runs
// the same command as the menu item or key it stands for.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class ComandosGrafico;

// The ticker box text after the dollar switch: a trailing "$" takes every
// "$" out, otherwise "$" is appended.
std::string AlternaDolar(std::string_view ticker);

// Runs the command of the button `chave` for window `janela`; a key of no
// command does nothing.
void ClicaBotaoFerr(ComandosGrafico& janela, std::string_view chave);
// True when the key names a command of the bar.
bool BotaoFerrTemComando(std::string_view chave);

// The buttons that show a drawing tool's or study's state by being pressed:
// the keys whose menu items are checked now, and whether an item is one of
// those the buttons mirror.
std::vector<std::string> BotoesMarcadosAgora();
bool ItemEspelhadoNaBarra(std::string_view menu, int indice);

}  // namespace qv
