#pragma once
// The reply of the intraday socket, read as its Close event reads it: a
// redirect to the page that holds the data, the trade records, or nothing.
#include <string>
#include <string_view>

namespace qv {

struct RespostaIntra {
  enum class Forma { Nada, Redireciona, Registros };
  Forma forma = Forma::Nada;
  // Redireciona: the address from the first "http://" to the end, line ends
  // removed. Registros: the text from the first "@" on, "@" included.
  std::string texto;
};

// `simbolo` is the symbol chart window 1 shows. For a symbol of five or more
// characters a record with a zero price is dropped (the service writes one
// when it has no trade); the other records stay.
RespostaIntra LeRespostaIntra(std::string_view resposta, std::string_view simbolo);

// Whether "-0-" occurs in the text.
bool TemZeroEntreTracos(std::string_view t);

}  // namespace qv
