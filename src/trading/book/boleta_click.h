#pragma once
// The click ladder ("Boleta Click"): the book painted as ten sell levels
// above and ten buy levels below the last trade, with order cells, the
// user's open click orders and a footer; the rows as painted are kept, so
// that a click or a move over the picture finds the order under the pointer.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "trading/book/contexto_livro.h"

namespace qv {

// One painted row of the ladder: its band on the picture and its slot in
// PrecoLinha (0 to 9 sell levels from the top, 10 the last trade, 11 to 20
// buy levels from the best).
struct LinhaPintada {
  double y1 = 0, y2 = 0;
  int posicao = 0;
};

struct EstadoBoleta {
  std::array<double, 21> PrecoLinha{};
  double TopoLinhas = 0;
  double CarimboOrdens = -1;
  std::vector<std::string> ColOrdens;   // "C|25,34|100|<id>", sells first
  std::vector<LinhaPintada> linhas;     // of the last complete paint
  std::vector<LinhaPintada> vazias;     // rows of that paint left without a level
  double h = 0;                         // the text height the paint left
  bool claro = false;                   // CorFundoBco
  uint64_t tiquePintura = 0;            // when the last complete paint ran
  // A paint asked for the router's robot command (a user order at a price
  // of the book, or a closed order): sent after the paint, at most once a second.
  bool pedeComando = false;
};

// What the ladder reads of the chart besides the panel's context.
struct DadosBoleta {
  std::string dataBarra;   // the newest bar's date, yyyymmdd
  double ultimoFech = 0;   // the newest bar's close
  double lote = 0;         // LoteAtivo
  std::string logCodigo;   // whose code may see the paint time
};

// Rebuilds ColOrdens from the router's click-order records of the chart's
// day (at most once a second; CarimboOrdens 0 forces it), deleting the
// records of orders that ended (status "4", "5" or "9"); true when one did.
bool CarregaOrdens(EstadoBoleta& b, std::string_view simbolo, int janela, std::string_view dataBarra,
                   double segundoDoDia);

// The cell painter: a white-framed box with a chevron up or down, and an "S".
void DesenhaBotaoSeta(Canvas& t, const EstadoBoleta& b, double x1, double y1, double x2, double y2, Cor fundo,
                      std::string_view marca);

void EmPe(ContextoLivro& c, EstadoLivro& e, EstadoBoleta& b, const DadosBoleta& d, std::string_view mensagem);

// The order a click at (x, y) would send, or why none.
struct AlvoClick {
  bool ordem = false;
  int lado = 0;     // 0 buy, 1 sell
  int stop = 0;     // 1 stop order
  double preco = 0;
  std::string previa;  // "VENDA  32,50", "STOP COMPRA  32,50", "COMPRA A MERCADO"...
  std::string motivo;  // why a click there sends nothing (empty: nothing to say)
  int posicao = -1;    // the row's slot, -1 outside the ladder and on a row without a level
  double y1 = 0, y2 = 0;
};
AlvoClick AlvoDoClique(const EstadoBoleta& b, double x, double y);

}  // namespace qv
