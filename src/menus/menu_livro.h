#pragma once
// The order-book panel's pop-up menus "LO" and "LOclick": their check marks
// are the panel's only record of its view (order book, click trading, index
// composition), its layout and its extras. Plain rules over those marks; the
// menu container copies them to and from its items.
#include <array>
#include <string_view>

namespace qv {

struct EstadoMenuLivro {
  bool bolClick = false;  // mnuBolClick "Ver Boleta Click": click-trading view
  bool ibov = false;      // mnuIBOV "Ver Composição do IBOV": index-composition view
  std::array<bool, 11> marcado{};     // mnuLOi(0..10)
  std::array<bool, 11> habilitado{};  // mnuLOi(0..10)
  // At start: book plus last trades (5), the summary (8) as stored.
  static EstadoMenuLivro Inicial(bool resumo);
};

// What a command asks of the panel besides the marks.
struct EfeitoMenuLivro {
  bool limpaCache = false;        // redraw from the next book message
  bool limpaSequencia = false;    // the next record counts as new
  bool gravaResumo = false;       // store mnuLOi(8) for this window
  bool rolaAoTopo = false;        // the book picture back to the top, scroll bar at 0
  bool ajustaRolagem = false;     // scroll bar maximum from the picture's height, picture focused
  int janelaMercado = -1;         // mnuRankClick index: 0 ranking, 1 times and trades, 2 full book
  bool enviaBoletaClick = false;  // "bclick" to the order router
};

// mnuLOi_Click: the item by its caption for the two window commands, by its
// index for the rest.
EfeitoMenuLivro ClicaItemLivro(EstadoMenuLivro& e, int indice, std::string_view legenda);
// mnuBolClick_Click, mnuIBOV_Click, and the two "LOclick" items.
EfeitoMenuLivro ClicaBoletaClick(EstadoMenuLivro& e);
EfeitoMenuLivro ClicaComposicaoIbov(EstadoMenuLivro& e);
void ClicaIbov2(EstadoMenuLivro& e);
void ClicaBook2(EstadoMenuLivro& e);

}  // namespace qv
