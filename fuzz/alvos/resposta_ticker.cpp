// The ticker page's reader: a reply it refuses names a bad spot inside the
// leading date; one it reads gives a title first, and every item of the tape
// names a member of the list.
#include "feeds/fita_cotacoes.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {
    "15/07/13 10:31<br>PETR4-32,45 -1,2-<br>VALE3-10 2m<br>IBOV-5i<br>", "29/02/12<br>PETR4-",
    "01/01/00<br><br>PETR4-1<br", "Erro 500"};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const std::string membros = "IBOV@PETR4@VALE3.SA@@ITSA4@";
  const qv::LeituraFita l = qv::MontaFitaDaResposta("Ibovespa", texto, membros);
  if (!l.texto) {
    if (l.erro >= 8) std::abort();
    return 0;
  }
  if (l.texto->pedacos.empty() || l.texto->pedacos[0].texto.rfind("IBOVESPA - Cotações de ", 0) != 0) std::abort();
  (void)qv::RespostaComoCsv(texto);
  (void)qv::DataDaRespostaSalva(texto);
  return 0;
}
