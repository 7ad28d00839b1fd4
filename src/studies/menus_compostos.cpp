#include "studies/menus_compostos.h"

#include <cstddef>

#include "indicadores/tabela_estudos.h"

namespace qv {

namespace {

// An item of a composite study menu: a composite row of the table of
// studies by its id, whose name is the caption, or a caption of the menu's
// own (a category, a separator, the contracts' sub-menu, the futures
// study's signals, which come from the signal feed and not from a row).
struct ItemComposto {
  std::string_view id, legenda;
};
constexpr ItemComposto Estudo(std::string_view id) { return {id, {}}; }
constexpr ItemComposto Legenda(std::string_view legenda) { return {{}, legenda}; }
constexpr ItemComposto kSeparador = Legenda("-");

constexpr ItemComposto kItensSS[34] = {
    Legenda("Categoria: ZUZ"),
    kSeparador,
    Estudo("SuperTrade"),
    Estudo("SuperViraMao"),
    Estudo("SuperSwingTrade"),
    Estudo("SuperDayTrade"),
    Estudo("SuperDayTradeOpcoes"),
    Legenda(". Categoria: Contratos"),
    kSeparador,
    Legenda("Categoria: Diário e Semanal"),
    kSeparador,
    Estudo("AcumulacaoEstatistica"),
    Estudo("SuperAE"),
    Estudo("SuperMMSSemanal"),
    Estudo("SuperMMSDiario"),
    Estudo("SuperMMSEstendida"),
    Estudo("SuperAgulhadas"),
    Estudo("SuperContagem"),
    Estudo("SuperSinal"),
    kSeparador,
    Legenda("Categoria: Candlestick"),
    kSeparador,
    Estudo("Candle3em1"),
    Estudo("BebeAbandonado"),
    Estudo("Envolvente"),
    Estudo("Piercing"),
    Estudo("IlhaReversao"),
    Estudo("Acumulacao3Candles"),
    Estudo("AcumulacaoBebe"),
    Estudo("CandlesMMS"),
    kSeparador,
    Legenda("Categoria: Intraday"),
    kSeparador,
    Estudo("SuperMMSIntraday"),
};

constexpr ItemComposto kItensSSFut[21] = {
    Estudo("DirezAvara"),
    kSeparador,
    Legenda(". Varelux 1"),
    Legenda(". Varelux 2"),
    Legenda(". Varelux 3"),
    Legenda(". Varelux 4"),
    Legenda(". Varelux X"),
    Legenda(". Varelux Light"),
    kSeparador,
    Legenda(". Varelux Compra 1"),
    Legenda(". Varelux Compra 2"),
    Legenda(". Varelux Compra 3"),
    Legenda(". Varelux Compra 4"),
    Legenda(". Varelux Compra X"),
    Legenda(". Varelux Compra N1"),
    Legenda(". Varelux Compra N2"),
    Legenda(". Varelux Compra NX"),
    Legenda(". Varelux Compra XX"),
    kSeparador,
    Legenda(". Varelux Dólar"),
    Legenda(". Varelux Dólar Sexta"),
};

// The captions, item for item. An id the table does not hold gives an
// empty caption, which the menu tests catch.
template <size_t N>
std::array<std::string_view, N> Legendas(const ItemComposto (&itens)[N]) {
  std::array<std::string_view, N> legendas{};
  for (size_t i = 0; i < N; ++i) {
    if (itens[i].id.empty()) legendas[i] = itens[i].legenda;
    else if (const DescricaoEstudo* e = EstudoDoId(itens[i].id)) legendas[i] = e->nome;
  }
  return legendas;
}

}  // namespace

const std::array<std::string_view, 34>& LegendasSS() {
  static const std::array<std::string_view, 34> legendas = Legendas(kItensSS);
  return legendas;
}

const std::array<std::string_view, 21>& LegendasSSFut() {
  static const std::array<std::string_view, 21> legendas = Legendas(kItensSSFut);
  return legendas;
}

}  // namespace qv
