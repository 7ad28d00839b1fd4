#pragma once
// The market pages of the stand-in service:
// - "/cotacoes/f9.asp?D=yyyymmdd&W=kind": the day's closing quotes of five
//   symbols as "#"-ended records; a Saturday or a Sunday names the Friday
//   before instead (a replacement date).
// - "/cotacoes/noticias2.asp": one news article page (Windows-1252).
// - "/analises/download.asp?P=symbol&C=cpf": the symbol's published analysis,
//   "date and time@notice@comment" (line breaks "|@|"), empty when none;
//   IBOV starts with one.
// - "/analises/upload.asp?P=symbol&C=cpf&A=comment": publishes the comment
//   (percent-decoded) at the present time; "OK".
// - "/cadtickfatorlote/?P=symbol": "symbol#tick x 100000#factor x 100000#lot":
//   the index and dollar futures (WIN, IND, WDO, DOL) a tick of 5 points or
//   half a point, their factor and a lot of 1; any other symbol a tick of
//   0,01, factor 1 and a lot of 100.
#include "servidor_web/servidor_web_teste.h"

namespace qv::teste {

class PaginasMercado {
 public:
  void Instala(ServidorWebTeste& servidor);
};

}  // namespace qv::teste
