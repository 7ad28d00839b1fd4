#pragma once
// The time of the live quote record (Quorvex\Feeder\<symbol>): the text
// after the record's last "-", "dd/mm/yyyy hh:mm:ss" or with a two-digit
// year, as yyyymmddhhmm. The advanced-operation screen is told the entry
// and exit times from it.
#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

struct LeituraHoraCotacao {
  bool ok = false;
  std::string amdhm;  // yyyymmddhhmm
  size_t erro = 0;    // where in the record the first character that spoils it is
};

// A four-digit year 20yy loses its century ("/2024" reads "/24"); the first
// 14 characters then read as d/m/yy h:mm, day, month and hour one or two
// digits, a two-digit year up to 80 being 20yy. Any other four-digit year
// (05/06/1997) is read whole, in the first 16 characters: the quote time of
// a record stamped before 2000 reads as the date it names.
LeituraHoraCotacao LeHoraCotacao(std::string_view registro);

}  // namespace qv
