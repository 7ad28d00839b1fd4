#pragma once
// The run-time items of the chart-analysis menu (mnuAg): one item per symbol
// with a published technical analysis and the ready-robots submenu, built
// from the lists the service sends at access ("Analises=", "AnalisesZUZ=").
// Also the analysis file a chosen name is downloaded to.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The names of a service list: each name is followed by ";"; text after
// the last ";" is no name.
std::vector<std::string> NomesDaLista(std::string_view lista);

struct ItensAnalises {
  // Captions of mnuAgr from element 2 on: the separator "-" then the symbols.
  std::vector<std::string> analises;
  // Captions of mnuAgrR from element 0 on (the help item, a separator, the
  // robots with a separator before each group of names whose first four
  // characters differ from the previous name's); empty: no robots listed,
  // the submenu stays hidden.
  std::vector<std::string> robos;
};
ItensAnalises MontaItensAnalises(std::string_view analises, std::string_view robos);

// Whether a name from the service can name the analysis file "<name>.zbl"
// of the program folder: letters, digits, blank and "-_.$" only, no leading
// ".", at most 64 characters. Any other name leaves no file and opens nothing.
bool NomeAnaliseValido(std::string_view nome);
// The analysis layout of the public web site for the name.
std::string UrlAnalise(std::string_view nome);

}  // namespace qv
