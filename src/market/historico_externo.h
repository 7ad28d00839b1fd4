#pragma once
// The history of a symbol the service does not know, from a public finance
// price service: its historical page gives the name and the newest trading
// date, its price series the bars, which become a reply in the service's
// own form (resposta_historico.h) with the name ending in "i".
//
// Price series: lines ended by a line feed; a header of seven lines (the
// fourth "INTERVAL=<seconds>", the seventh "TIMEZONE_OFFSET=<minutes>"),
// then "date,close,high,low,open,volume" per bar. A date "a<seconds>" is an
// absolute time since 01/01/1970; a plain n is n intervals after the last
// absolute time. A "TIMEZONE_OFFSET=" line among the bars changes the
// offset from there on. Prices become hundredths, halves to even; the
// volume goes to Vol, "V" to Neg and Reais (the service gives no trade
// count or money). A bar whose volume the reply cannot carry (more than 15
// digits) ends the conversion, as any bar that does not convert.
#include <optional>
#include <string>
#include <string_view>

#include "market/resposta_historico.h"

namespace qv {

// The name of the historical page's title: cut before its second ":",
// ": " made " (" and ")" added ("Acme Corp.: NYSE:ACM quotes" gives
// "Acme Corp. (NYSE)"); a title with fewer than two ":" whole; the symbol
// when the page has no title.
std::string NomeDaPaginaHistorica(std::string_view pagina, std::string_view simbolo);

// The newest trading date of the page (after its first <td class="lm">,
// "Mmm d, yyyy" up to the line feed) as yyyymmdd; no value when it cannot
// be read.
std::optional<std::string> DataMaisRecente(std::string_view pagina);

// The price-series query's tail. Daily with a newest local date `uc`
// (yyyymmdd, "0" for none): one day more than the days from it to
// `novaData`; no local rows: ten years with maximum history, else three.
// Intraday: ten days at `minutos` x 60 seconds.
std::string CaudaSerie(TipoHistorico tipo, std::string_view uc, std::string_view novaData, bool megaHist,
                       int minutos);

// The bars of a price series in reply order for the service's form: daily
// oldest first, intraday newest first. A line that cannot be converted ends
// the conversion; the bars before it stay.
std::vector<RegistroHistorico> ConverteSerie(std::string_view serie, TipoHistorico tipo);

// The reply: "<name>i|00000000?" and the records ("1" after an intraday
// record's eighth field); a "?" or "|" of the name, which would end the
// header or the name, becomes a blank.
std::string MontaRespostaExterna(const std::string& nome, const std::vector<RegistroHistorico>& registros,
                                 TipoHistorico tipo);

}  // namespace qv
