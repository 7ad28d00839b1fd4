#pragma once
// The engine's texts and numbers: prices, quantities and money are kept as
// the texts the window shows (Brazilian form: decimal comma, "." grouping)
// and read back as numbers where a step computes with them. A text that is
// no number makes its statement fail, and the statement is skipped.
#include <optional>
#include <string>
#include <string_view>

#include "platform/relogio.h"

namespace qv {

// A number text of the window or of an outside record: the Brazilian form
// ("1.250", "105325,5"), or a point as the decimal sign ("120352.5", the
// signal records' form). None for anything else.
std::optional<double> NumVX(std::string_view texto);
bool EhNumeroVX(std::string_view texto);

// Rounded to the nearest whole number, an exact half to the even one.
double ArredondaParVX(double x);
// A price brought to the 5-point tick: x / 5 rounded half to even, times 5.
double R5VX(double pontos);

// The text a computed number is written back as (up to 15 significant
// digits, decimal comma, no grouping).
std::string TextoVX(double x);
// A whole number of hundredths as the plain text the router reads.
std::string CentavosVX(double centavos);
// A number as a whole number with the digit grouping ("125.437").
std::string InteiroAgrupadoVX(double x);
// A money caption: "R$ " and the amount rounded, grouped ("R$ -1.250").
std::string DinheiroVX(double reais);

// Dates and times in the system's forms.
std::string DataCurtaVX(const DataHora& a);   // "dd/mm/yyyy"
std::string DataGeralVX(const DataHora& a);   // "dd/mm/yyyy hh:mm:ss"
std::string HoraVX(const DataHora& a);        // "hh:mm:ss"
// The logs' stamp: the general date with "/" as "-" and ":" as ".", a
// blank, and the seconds since midnight in single precision.
std::string CarimboLogVX(const DataHora& a);
// "dd/mm/yyyy" (the short date) as "yyyymmdd"; other texts unchanged.
std::string DataParaAMDVX(std::string_view data);

// The pieces of a signal record "price@...yyyymmddhhmmss".
std::string PrecoRegistroVX(std::string_view r);   // before the first "@"
std::string DataRegistroVX(std::string_view r);    // yyyymmdd
std::string HhmmRegistroVX(std::string_view r);    // "hhmm"
std::string HoraRegistroVX(std::string_view r);    // "hh:mm"

// The first `n` characters, the last `n`, and every `de` replaced by `por`.
std::string EsquerdaVX(std::string_view s, size_t n);
std::string DireitaVX(std::string_view s, size_t n);
std::string TrocaVX(std::string s, std::string_view de, std::string_view por);
std::string MaiusculasVX(std::string_view s);

}  // namespace qv
