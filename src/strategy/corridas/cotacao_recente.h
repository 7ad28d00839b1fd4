#pragma once
// The newest-quote request an on-line list search makes for each symbol
// before its jobs, so that the chart's load completes the symbol's last
// bar: the quote template with the symbol, the user's tax number and the
// session token, the reply's text before its first "@" stored as the
// symbol's newest quote. A reply without "@" (or none) stores nothing.
#include <optional>
#include <string>

namespace qv {

struct Sessao;

// The request's URL; no value for a text that is not a symbol (letters and
// digits only) or without the session's quote template.
std::optional<std::string> UrlCotacaoRecente(const Sessao& s, const std::string& simbolo);

// Stores the reply under Quorvex\Cotacoes\<symbol>; false, with nothing
// stored, for a reply without "@".
bool GuardaCotacaoRecente(const std::string& simbolo, const std::string& resposta);

}  // namespace qv
