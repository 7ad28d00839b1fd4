#pragma once
// The small text routines every folder needs, in one place so that each has
// one behaviour. The three trims are different jobs, not variants:
// - AparaEspacos removes spaces only, like the old program's Trim: texts the
//   stored data, the settings and the peers carry keep their tabs and line ends.
// - AparaBrancos removes spaces and tabs: a field inside a line (a number in a
//   database column, a value of a dialog script, a script literal).
// - AparaTodosBrancos removes every ASCII white space, line ends included: a
//   whole text typed by the user or received from a server.
// Each returns a view into its argument, so a temporary string cannot be
// passed (it would be gone before the view is read).
#include <string>
#include <string_view>

namespace qv {

std::string_view AparaEspacos(std::string_view texto);
std::string_view AparaBrancos(std::string_view texto);
std::string_view AparaTodosBrancos(std::string_view texto);
std::string_view AparaEspacos(std::string&&) = delete;
std::string_view AparaBrancos(std::string&&) = delete;
std::string_view AparaTodosBrancos(std::string&&) = delete;

// Every occurrence of `de` replaced by `para`, left to right, the replaced
// text never searched again. An empty `de` leaves the text as it is.
std::string Substitui(std::string_view texto, std::string_view de, std::string_view para);

inline bool Contem(std::string_view texto, std::string_view parte) {
  return texto.find(parte) != std::string_view::npos;
}

// Equal but for the case of the ASCII letters (names of settings, columns,
// headers, keywords); other bytes compare as they are.
bool IguaisSemCaixa(std::string_view a, std::string_view b);

std::string MaiusculasAscii(std::string_view texto);
std::string MinusculasAscii(std::string_view texto);

}  // namespace qv
