#pragma once
// The intraday bar builder (module FazIntra): the trade records of an
// intraday reply grouped into bars of the chart's interval.
//
// Trade records, run together (the caller has dropped the "@" in front of
// the first one):
//   yyyymmdd-hhmm-open-high-low-close-quantity-trades-money@yyyymmdd-...
// prices and money in hundredths, counts whole; trades 0 counts as one.
// Bar records, each ending in "@":
//   yyyymmddhhmm|open|close|high|low|quantity|trades|money|steps@
// the stamp the window's start; open, close, high and low as received;
// steps the window moves since the bar was last reset.
//
// The builder refuses a reply older than one already taken from the same
// or another intraday host (the host table the intraday socket keeps) or
// older than the chart's last bar, and cuts the after-market of cash-market
// stocks. Every result is merged into the day file of the symbol and
// interval.
#include <array>
#include <string>
#include <string_view>

namespace qv {

// TabHostIntra: the hosts the intraday data of one symbol came from.
struct TabelaHostsIntra {
  std::string simbolo;                  // as it follows "papel=" in the request, lower case
  int slot = 0;                         // 0 until a host other than the quote hosts is recorded
  std::array<std::string, 6> prefixo;   // 1 to 5: first 10 characters of the URL without scheme
  std::array<std::string, 6> recente;   // 0 to 5: newest record stamp yyyymmddhhmm of the slot
};

// The host table's bookkeeping when a request is connected (the socket's
// Connect event); nothing for a request to a quote host.
void AnotaHostIntra(TabelaHostsIntra& tabela, std::string_view url, bool hostDeCotacao);

// The first minute (hhmm) of the after-market for the login's daylight-saving
// text: "1730" for "10…", "1830" for "11…"; empty (nothing is cut) otherwise.
std::string InicioAfterMarket(std::string_view logHVerao);

struct EntradaMontaIntra {
  std::string intervalo;     // the interval box's text, minutes
  std::string ultimaBarra;   // Data(n): dd/mm/yy hh:mm, empty without bars
  // The after-market cut: Quorvex\Pref\SemAfterB empty and "(LOTE PADRAO)"
  // in the chart's title; it applies to days later than dataCorteIntra.
  bool corta = false;
  std::string inicioAfter = "1730";  // InicioAfterMarket of the session
  std::string dataCorteIntra = "20160311";
};

// Replaces `texto` (the trade records) with the bar records; false, with
// `texto` unchanged, when the reply is refused or the interval is not a
// whole number of minutes from 1 to 120. A record whose field is missing or
// not a number ends the reading there: the bars built until then are kept.
bool MontaBarrasIntra(const EntradaMontaIntra& e, TabelaHostsIntra& tabela, std::string& texto);

// Merges bar records into the day file (written whole): the file keeps its
// records before the first one the bars start with and ends with the bars.
bool GravaDiaIntra(const std::string& arquivo, std::string_view barras);

}  // namespace qv
