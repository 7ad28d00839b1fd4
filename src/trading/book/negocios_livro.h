#pragma once
// Times and trades: the latest trades of the chart's symbol on the book
// panel, read whole before anything is drawn; the newest trade of today
// brings the symbol's live quote record up to date, trades newer than the
// last painted are framed, and an older message never replaces a newer one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "trading/book/contexto_livro.h"

namespace qv {

struct NegocioLido {
  std::string hora;        // dd/mm/yy hh:mm:ss
  std::string quantidade;  // as received
  double qtde = 0;
  double preco = 0;        // hundredths
  std::string precoTexto;  // as received
  std::string comprador, vendedor;
  std::string numero;
};
struct LeituraNegocios {
  std::string simbolo;
  std::string chave;  // yyyymmddhhmmss of the newest trade, or "0"
  std::vector<NegocioLido> negocios;  // at most 40
};
// A trades text: prefix (5 characters), symbol, "@#@", records each ended
// by "_". No value when it does not read whole (no "@#@", fewer than six
// characters after it, a short record, a quantity or price not a number).
std::optional<LeituraNegocios> LeNegocios(std::string_view texto);

// Paints the trades text; false when nothing was painted (another symbol, a
// text that does not read). With `comLivro` (a trades-and-book message) the
// list ends above the separator the book is drawn under; alone it ends at
// the picture's bottom: a trade that would not show whole is not drawn.
bool DesenhaNegocios(ContextoLivro& c, EstadoLivro& e, std::string_view texto, bool comLivro = false);

}  // namespace qv
