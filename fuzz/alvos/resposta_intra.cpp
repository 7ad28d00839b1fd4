// The intraday socket's reply reader: a redirect address taken from the
// reply, or records that are the reply's tail less the records with a zero
// price, or nothing.
#include "feeds/resposta_intra.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {
    "HTTP/1.0 200 OK\r\nConnection: close\r\n\r\n@20160315-1001-100-102-99-101-10-2-1010",
    "HTTP/1.0 200 OK\r\n\r\nintraday.asp\r\nhttp://h/intraday.asp?x=1",
    "@20160315-1002-0-0-0-0-10-2-1010@20160315-1003-1-1-1-1-1-1-1",
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string resposta(reinterpret_cast<const char*>(dados), tamanho);
  for (const char* simbolo : {"PETR4", "IBOV"}) {
    const qv::RespostaIntra r = qv::LeRespostaIntra(resposta, simbolo);
    using Forma = qv::RespostaIntra::Forma;
    switch (r.forma) {
      case Forma::Nada:
        if (!r.texto.empty()) std::abort();
        break;
      case Forma::Redireciona:
        if (r.texto.rfind("http://", 0) != 0 || resposta.find("intraday.asp") == std::string::npos) std::abort();
        break;
      case Forma::Registros:
        if (r.texto.empty() || r.texto[0] != '@' || r.texto.size() > resposta.size()) std::abort();
        if (std::string(simbolo) == "IBOV" && resposta.compare(resposta.size() - r.texto.size(), r.texto.size(), r.texto) != 0)
          std::abort();
        break;
    }
    if (qv::TemZeroEntreTracos(resposta) != (resposta.find("-0-") != std::string::npos)) std::abort();
  }
  return 0;
}
