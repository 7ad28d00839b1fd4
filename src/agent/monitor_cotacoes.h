#pragma once
// The quote monitor: up to five tickers of the settings section
// Quorvex\DDE, each read once a minute from the service's quote page, and
// the spreadsheet feed that writes the values into the cells the user chose.
//
// The page is read by the fixed grammar the service's page follows: the
// ticker cell with its fixed prefix, the last price, "Lote:", the date-and-
// time cell, "M&aacute;ximo", "M&iacute;nimo" and "Abertura" each with its
// value cell. A value that does not read writes nothing to its cell.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr int kSlotsMonitor = 5;
inline constexpr size_t kMaxPaginaMonitor = 1u << 20;

struct CotacaoMonitor {
  std::optional<std::string> fech, dataHora, max, min, abert;
};

// Nothing when the page does not carry the ticker's cell (the pass ends there).
std::optional<CotacaoMonitor> LePaginaMonitor(std::string_view pagina, std::string_view ticker);

// The page's price: "," and "." taken out, the digits read as hundredths and
// written in the regional format, shortest form ("1.234,56" -> "1234,56",
// "37" -> "0,37", "37,10" -> "37,1"); nothing when no number is there.
std::optional<std::string> ValorMonitor(std::string_view texto);

// "CHK" + n: active when the text reads as a number whose whole part is 1.
bool SlotMonitorAtivo(std::string_view chk);

// Spreadsheet column letters to number: "A" 1 ... "IV" 256, exact capitals;
// anything else 0.
int ColunaExcel(std::string_view letras);

// The macro text the feed sends after its cells.
std::string MacroFeed();

struct CelulaFeed {
  int linha = 0, coluna = 0;
  std::string texto;
};

// The cells of one slot's quote, by the slot's settings ("B-5" each), in the
// order Abert, Fech, Max, Min, DataHora; fields without a cell or without a
// value are left out.
std::vector<CelulaFeed> CelulasDoSlot(int slot, const CotacaoMonitor& q);

}  // namespace qv
