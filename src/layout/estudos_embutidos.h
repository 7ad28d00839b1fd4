#pragma once
// Custom studies a layout carries: the name and the whole text of each
// study file in use, so that the layout works on another installation. A
// name becomes a file name in the program's `Arquivos/Layout` folder only
// when it is a plain name; a study is written there only after the user
// agrees.
#include "layout/texto_layout.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Dialogos;

struct EstudoEmbutido {
  std::string nome;
  std::string texto;  // the study file's whole text
  bool operator==(const EstudoEmbutido&) const = default;
};

// A name that can only name a file inside the studies' folder: not empty,
// no path separator, no "..", no control character, not hidden, at most 100
// characters.
bool NomeEstudoValido(std::string_view nome);

// The studies 1 to 4 of a layout that carries them ("V3.1.00" and later);
// nothing for older versions. Throws ValorLayoutInvalido on a name that is
// not valid.
std::vector<EstudoEmbutido> LeEstudosEmbutidos(const LeitorLayout& l);

// The keys of the studies in use, numbered from 1 in the order given; the
// text of each is its file (empty when it cannot be read).
ItensLayout EmbuteEstudos(const std::vector<std::string>& nomesEmUso);

// Writes the studies into the studies' folder: a study that is not there,
// or that differs from the local file, only after the user says yes. Gives
// the number of files written.
int ExtraiEstudosPers(const std::vector<EstudoEmbutido>& estudos, Dialogos& dialogos);

}  // namespace qv
