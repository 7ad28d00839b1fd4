#include "data/descompacta.h"

namespace qv {
namespace {

ResultadoZip& Ultimo() {
  static ResultadoZip ultimo;
  return ultimo;
}

}  // namespace

void IniciaZip() { Ultimo() = ResultadoZip{}; }

ResultadoZip Descompacta(const std::string& arquivo, const std::string& mascara,
                         const std::string& pasta, bool restauraEstrutura) {
  ResultadoZip r;
  if (restauraEstrutura) {
    r.erro = "extração com as pastas do arquivo não é oferecida";
  } else if (arquivo.empty() || pasta.empty()) {
    r.erro = "arquivo ou pasta não informados";
  } else {
    r = DescompactaZip(arquivo, mascara.empty() ? std::string("*.*") : mascara, pasta);
  }
  Ultimo() = r;
  return r;
}

const ResultadoZip& UltimoResultadoZip() { return Ultimo(); }

}  // namespace qv
