#pragma once
// The option look-up's readers: the service's option pages (expiry,
// strike, underlying), the last price of a code in the quote page's reply,
// and the strike derived from the option code's series number when the
// service has none.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The underlying page: code "|" option description "@" underlying
// description. No value when there is no "|" or nothing before it (the
// option does not exist for the service).
struct AtivoDaOpcao {
  std::string ativo, descricaoOpcao, descricaoAtivo;
};
std::optional<AtivoDaOpcao> LeAtivoDaOpcao(std::string_view resposta);

// The strike page: a number in hundredths rounded to a whole number, halves
// to even; no value when the reply is no number (or beyond 64 bits).
std::optional<int64_t> LeExercicioServidor(std::string_view resposta);

// The price of `codigo` in the quote reply: after the code's first
// occurrence and one separator, the text up to the next blank, without "."
// and ",", read as hundredths. No value when the code is absent, the price
// is not followed by a blank or is not all digits.
std::optional<int64_t> PrecoNaCotacao(std::string_view resposta, std::string_view codigo);

// The strike from the series number that ends the code, scaled by the
// underlying's price S; no value when the code ends in no digit.
std::optional<double> ExercicioDaSerie(std::string_view codigo, double S);

// The volatility estimate over the implied volatilities found: their mean,
// or 0.4 when none was found.
double MediaVolatilidades(double soma, int achadas);

}  // namespace qv
