// The quote monitor's page: what reads belongs to the ticker's page, its
// prices are plain regional numbers, and the date stays within its cell.
#include "agent/monitor_cotacoes.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// Reads the same text as the page of PETR4 and of an empty ticker, holding each price found to
// NumeroRegional, then gives the start of the text straight to ValorMonitor.
extern const std::vector<std::string> kSementesFuzz = {
    "<td><b><font face=\"Arial\" size=\"2\">PETR4</font><td align=\"right\"><font size=\"2\"                >37,10<"
    "Lote:<td align=\"right\"><font size=\"2\"                            >22/05/2009 17:35:12<M&aacute;ximo"
    "<td align=\"right\"><font size=\"2\"                >1.234,56<",
    "<td><b><font face=\"Arial\" size=\"2\">PETR4", "PETR4<", "",
};

namespace {

// Accepts "0", "37" and "37,1"; refuses "007", "1.234,56" for its point, "37,10" for its closing
// zero and "1,234" for its three decimals.
bool NumeroRegional(const std::string& t) {
  const size_t v = t.find(',');
  if (t.empty() || t.find_first_not_of("0123456789,") != std::string::npos) return false;
  if (v == std::string::npos) return t == "0" || t[0] != '0';
  return v > 0 && t.size() - v - 1 >= 1 && t.size() - v - 1 <= 2 && t.back() != '0' && t.find(',', v + 1) == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  for (const std::string ticker : {"PETR4", ""}) {
    const auto q = qv::LePaginaMonitor(texto, ticker);
    if (!q) continue;
    // An empty ticker is found in any text, so this test only bites for PETR4.
    if (texto.find(ticker) == std::string::npos) std::abort();
    // A price that is absent passes; only one that was read must have the plain form.
    for (const auto* v : {&q->fech, &q->max, &q->min, &q->abert})
      if (*v && !NumeroRegional(**v)) std::abort();
    if (q->dataHora && (q->dataHora->size() > texto.size() || q->dataHora->find('<') != std::string::npos)) std::abort();
  }
  // Without page markup around it, a short changed text reaches the number reader directly; fewer
  // than 40 bytes are taken whole.
  const auto v = qv::ValorMonitor(texto.substr(0, 40));
  if (v && !NumeroRegional(*v)) std::abort();
  return 0;
}
