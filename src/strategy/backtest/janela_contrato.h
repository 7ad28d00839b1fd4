#pragma once
// The life of a futures contract, read from the chart title: the back-test
// keeps only the trades that entered while the contract was the one traded.
#include <string>
#include <string_view>

namespace qv {

struct JanelaContrato {
  bool filtra = false;
  std::string inicio;  // yyyymmdd, first day of the window
  std::string fim;     // yyyymmdd, first day past the window
  // Whether an entry of that date (yyyymmdd) stands inside the window.
  bool Contem(std::string_view amd) const { return !filtra || (amd >= inicio && amd < fim); }
};

// A symbol "XXX:YYMM" spans its month; an index future ("WIN", "IND") runs
// from the first Wednesday from the 12th two months before its expiry up to
// the expiry; a dollar future ("WDO", "DOL") from the last weekday of the
// month before the month before its expiry up to the last weekday before the
// expiry month. The expiry is the dd/mm/yy that ends one blank before
// "(BMF)" in the title; a "...FUT" title (the continuous series) has none.
JanelaContrato JanelaDoContrato(std::string_view titulo);

}  // namespace qv
