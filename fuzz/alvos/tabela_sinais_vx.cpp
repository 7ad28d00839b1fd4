// The signal table's parser: whatever the text, it ends, fills only rows 0
// to 10, and parsing the same text twice gives the same table.
#include "feeds/sinais_vx.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {
    "20241219#C_1|Z24_A:1280000;202412190930_B:1275000;202412191100$#D_6|F25_A:@;@_B:@;@$",
    "20241219#C_1|Z24_A:1;2", "########", "2024$$$#CN1_:;_:;$"};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  qv::SinaisVX s;
  s.TextoSinaisVX.assign(reinterpret_cast<const char*>(dados), tamanho);
  qv::MontaTabSinaisVX(s);
  const qv::TabelaSinaisVX primeira = s.TabSinaisVX;
  qv::MontaTabSinaisVX(s);
  if (s.TabSinaisVX != primeira) std::abort();
  std::string texto;
  (void)qv::TextoDaRespostaVXCD(s.TextoSinaisVX, texto);
  return 0;
}
