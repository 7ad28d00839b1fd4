#pragma once
// The signal product's day table (Varelux): the reply of "/sinais/?T=<token>"
// after its marker "@VXCD@", the one-second cache the chart-window processes
// share in Quorvex\DCXV, and the table parser MontaTabSinaisVX.
//
// Decoded signal text: 8 characters of trading date (yyyymmdd), then
// records, each ending in "$":
//   <tag of 4><separator><contract>_<x>:<price 1>;<time 1>_<y>:<price 2>;<time 2>
// Tags "#C_1".."#C_4" and "#CN1", "#CN2" are index-future variants, "#D_1"
// and "#D_6" dollar-future ones. A price or time "@" means no signal.
#include <array>
#include <string>
#include <string_view>

#include "platform/relogio.h"

namespace qv {

// Rows 0 to 10, columns: contract code, price 1 (hundredths), time 1
// (yyyymmddhhmm), price 2, time 2.
using LinhaSinaisVX = std::array<std::string, 5>;
using TabelaSinaisVX = std::array<LinhaSinaisVX, 11>;

// The module values the signal study reads.
struct SinaisVX {
  std::string TextoSinaisVX;  // the decoded text of the last download or cache read
  std::string CabSinaisVX;    // its first 8 characters
  TabelaSinaisVX TabSinaisVX{};
};

// Parses s.TextoSinaisVX into s.TabSinaisVX. A new header clears the table
// first; rows of variants missing from the text keep their values; rows 0, 5
// and 8 (the earliest levels over rows 1-4 and 6-7, over 1-4, over 6-7) are
// recomputed from this text's records. Ends at a remainder without "$".
void MontaTabSinaisVX(SinaisVX& s);

// The signal text of a reply: everything after the first "@VXCD@". False,
// with `texto` untouched, without the marker (the reply changes nothing).
bool TextoDaRespostaVXCD(std::string_view resposta, std::string& texto);

// The request of the table: http://<host>/sinais/?T=<token>.
std::string UrlSinaisVX(std::string_view host, std::string_view token);

// Quorvex\DCXV\H for a download made at `agora`: yyyymmdd and the rounded
// seconds since midnight plus one, without leading zeros.
std::string CarimboCacheVX(const DataHora& agora);
// True while the cache stamp `h` is not older than `agora` (both read as
// yyyymmdd and six digits of seconds); false for an empty stamp.
bool CacheVXFresco(std::string_view h, const DataHora& agora);

// One tick's count of a download still connected (the timer's tag): "" ->
// "A" -> "B" -> "C" end the tick; "C" empties the tag and the tick goes on.
// Returns whether the tick goes on.
bool ContaEsperaVXCD(std::string& tag);

}  // namespace qv
