#pragma once
// Small conversions that every part of the program calls: typed dates to the
// sortable stamps of the databases and back, weekdays, rounding, padding and
// cleaning of numbers and texts. Their results are keys (database dates,
// sort keys, numeric comparisons), so their rules are kept exactly,
// including the odd ones.
//
// Date texts: stamps "yyyymmdd" and "yyyymmddhhmm", display forms
// "dd/mm/yyyy" and "dd/mm/yy", and the typed form "d/m/y" (one or two digits
// for day and month, two or four for the year) optionally followed by a
// blank and "hh:mm".
//
// Where the old routines failed and left the caller's target untouched, the
// result here is an empty optional: keep your earlier value.
#include "platform/relogio.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace qv {

// x rounded to two decimals, then up (down) to a whole number:
// 2.001 -> 2, 2.3 -> 3, -2.3 -> -2 (up); 2.996 -> 3, 2.6 -> 2 (down).
// No value for NaN, infinity or a result beyond 32 bits.
std::optional<int32_t> ArredondaParaCima(double x);
std::optional<int32_t> ArredondaParaBaixo(double x);

// Weekday 0 Saturday, 1 Sunday, 2 Monday ... 6 Friday, by the old table
// method, right from March 1900 to the end of 2099 (four-digit year).
int DiaSemana(int dia, int mes, int ano);
// The same from a stamp yyyymmdd; no value when a part is not a number.
std::optional<int> DiaSemanaAMD(std::string_view amd);

// -x when x < 0, else x, in x's own type; the most negative integer, which
// has no positive counterpart, gives the largest one.
template <typename T>
  requires std::is_arithmetic_v<T>
constexpr T Absoluto(T x) {
  if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    if (x == std::numeric_limits<T>::min()) return std::numeric_limits<T>::max();
  }
  return x < T{} ? static_cast<T>(-x) : x;
}

// Replaces the accented letters of Portuguese (and a few more: ä, ë, ï, ö,
// ü, ñ, è, ì, ò, ù) with their plain letter; î, û and every other character
// stay.
std::string TiraAcentos(std::string_view texto);

// Upper / lower case of the Windows-1252 letters (ASCII, the Latin-1
// letters, Š Œ Ž Ÿ); every other character stays. "ß" and "ÿ"'s partner
// follow the code page.
std::string Maiusculas(std::string_view texto);
std::string Minusculas(std::string_view texto);

// Blanks trimmed at both ends, every "'" deleted, each word (after a blank)
// with its first letter upper-case and the rest lower-case; inner blanks,
// repeated ones included, stay.
std::string PrimeiraMaiuscula(std::string_view texto);

// yyyymmdd as a number. Year: above 1900 as is; 94 to 1900 gets "19" in
// front; below 10 gets "200"; 10 to 93 gets "20". No value when the joined
// text is not a 32-bit number.
std::optional<int32_t> MontaDataAMD(int dia, int mes, int ano);

// "d/m/y[ hh:mm]" -> "yyyymmdd"; a text without "/" is returned unchanged.
// A two-character year up to 80 is 20yy, above 80 is 19yy. No value for a
// single "/" or a two-character year that is not a number.
std::optional<std::string> DataParaAMD(std::string_view texto);

// "d/m/y hh:mm" -> "yyyymmddhhmm" ("0000" for the time when there is no
// ":"); "000000000000" for anything that cannot be read.
std::string DataHoraParaAMDHM(std::string_view texto);

// As DataHoraParaAMDHM, but the time is the hour followed by the minutes in
// tenths of an hour (minutes / 6, halves to even, no leading zero):
// 14:05 -> "141", 14:57 -> "1410".
std::string DataHoraParaAMDHD(std::string_view texto);

// "yyyymmdd" -> "dd/mm/yyyy" and "dd/mm/yy"; empty for a text too short.
std::string AMDParaData(std::string_view amd);
std::string AMDParaDataCurta(std::string_view amd);

// The span a - b between two stamps yyyymmddhhmm in minutes, divided by the
// intraday interval in minutes (the text of chart window 1's interval box),
// as the text of a number ("204", "204,2"). Empty when the interval is not a
// number or is zero; a stamp that is not a valid date-time counts as
// 30/12/1899 00:00.
std::string MinutosEntre(std::string_view a, std::string_view b, std::string_view intervalo);

// x < 10 gets "000" in front, 9 < x < 100 "00", 99 < x < 1000 "0"; any
// other x is its plain text.
std::string ZerosEsquerda(double x);

// Every "." and "," removed and the rest zero-padded to 12 characters
// ("1.234,56" -> "000000123456"); x unchanged when nothing remains.
std::string ZerosValor(std::string_view x);

// Population standard deviation from a count, a sum and a sum of squares;
// 0 when it cannot be computed (n = 0, a negative value under the root).
double DesvioPadrao(int n, double soma, double somaQuadrados);

// 01/01/1970 00:00:00 plus t seconds, no time-zone correction. The zero
// date-time 30/12/1899 00:00:00 when the result is outside the years 100
// to 9999.
DataHora DataUnix(int64_t segundos);

// The zero date-time of the old date type.
inline constexpr DataHora kDataHoraZero{1899, 12, 30, 0, 0, 0, 0};

}  // namespace qv
