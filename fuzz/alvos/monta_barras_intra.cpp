// The intraday bar builder over any records text: it ends (the windows move
// a bounded number of times), and what it gives back is bar records, each
// of nine "|"-separated fields ending in "@"; a refusal leaves the text.
#include "feeds/monta_barras_intra.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {
    "20160315-1001-100-102-99-101-10-2-1010@20160315-1003-101-103-100-102-5-1-510@20160315-1007-102-104-101-103-7-3-721",
    "20160315-1727-1-1-1-1-1-1-1@20160315-1732-1-1-1-1-1-1-1@20160316-1001-2-2-2-2-5-2-10",
    "20160315-1001-1-1-1-1-1-0-1@20160314-0959-1-1-1-1-1-1-1@@-",
    // Sums past a whole number's range: written in the exponent form.
    "20160315-1001-1-1-1-1-9000000000000000000-1-1400000000000000000@"
    "20160315-1002-1-1-1-1-9000000000000000000-1-1400000000000000000",
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  if (tamanho < 2) return 0;
  // The first byte picks the interval and the cut, the rest is the text.
  const int intervalo = 1 + dados[0] % 120;
  qv::EntradaMontaIntra e;
  e.intervalo = std::to_string(intervalo);
  e.ultimaBarra = dados[1] & 1 ? "15/03/16 10:00" : "";
  e.corta = dados[1] & 2;
  const std::string entrada(reinterpret_cast<const char*>(dados + 2), tamanho - 2);
  std::string texto = entrada;
  qv::TabelaHostsIntra hosts;
  if (!qv::MontaBarrasIntra(e, hosts, texto)) {
    if (texto != entrada) std::abort();
    return 0;
  }
  if (!texto.empty() && texto.back() != '@') std::abort();
  size_t inicio = 0;
  for (size_t fim; (fim = texto.find('@', inicio)) != std::string::npos; inicio = fim + 1) {
    size_t barras = 0;
    for (size_t i = inicio; i < fim; ++i) barras += texto[i] == '|';
    // A field taken from the input may itself hold "|" or "@" only when the
    // input did; the well-formed input gives exactly eight.
    if (barras < 8 && entrada.find_first_of("|@") == std::string::npos) std::abort();
  }
  return 0;
}
