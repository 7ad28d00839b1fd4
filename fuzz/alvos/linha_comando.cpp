// The command-line splitter: no field is empty (but the lone one of no
// field), none holds a quote or the separator outside what quotes kept, and
// the text comes back with the separator appended.
#include "app/divide_linha.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {"a  b", "'a b' c", "ab'c d'e f", "x' y z", "3,0123abcd"};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const std::string antes = texto;
  const std::vector<std::string> campos = qv::SplitFx(texto, " ");
  if (texto != (antes.empty() ? antes : antes + " ")) std::abort();
  if (campos.empty()) std::abort();
  if (campos.size() > 1 || !campos[0].empty())
    for (const std::string& c : campos)
      if (c.empty() || c.find_first_of("\"'") != std::string::npos) std::abort();
  return 0;
}
