// The index movers page's reader: without the table marker nothing is read;
// otherwise each list gives at most ten member rows, each with at most four
// cells before its last column.
#include "feeds/ibov_relatorio.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {
    "Gerado em 1<table border=1>>Descendente<table border=1><tr><td>Papel</td><td bgcolor=black>x</td></tr>"
    "<tr><td>IBOV</td><td bgcolor=black>-</td><td bgcolor=black>+1</td></tr><table border=1>Ascendente"
    "<table border=1><tr><td>PETR4</td><td bgcolor=red align=center>-2</td></tr><!-- -->",
    "<table border=1>", "<!<table border=1>|||"};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const auto r = qv::LeRelatorioIBOV(texto);
  if (!r) {
    if (texto.find("<table border=1>") != std::string::npos) std::abort();
    return 0;
  }
  int membros = 0;
  for (const qv::LinhaIBOV& l : qv::LinhasRelatorioIBOV(*r)) {
    if (l.celulas.size() > 4) std::abort();
    if (l.tipo == qv::LinhaIBOV::Tipo::Linha && l.preenchimento != 0xFFFFFF && l.preenchimento != 0xFF0000) ++membros;
  }
  if (membros > 20) std::abort();
  return 0;
}
