#pragma once
// The look of the chart's moving averages and Fibonacci levels as their
// style dialogs show and save it: a palette colour name, a line style "0"
// (solid) to "4" and a width "1" to "4" pixels, kept in the settings store
// under the line's caption.
//   averages:  Quorvex\CorMMs, EstiloMMs, EspessuraMMs (one set for both
//              backgrounds)
//   Fibonacci: Quorvex\CorFibos-<b>, EstiloFibos-<b>, EspessuraFibos-<b>,
//              PercFibos-<b> (b "0" white background, "1" black); a colour
//              "INV" hides the level, the percentage is in tenths.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qv {

struct EstiloLinhaGravado {
  std::string cor;         // as stored; may be empty or a name outside the list
  int estilo = 0;          // 0 solid, 1 dashes, 2 dots, 3 dash-dot, 4 dash-dot-dot
  int espessura = 1;       // pixels
  bool invisivel = false;  // Fibonacci levels only
};

// A broken line is only ever drawn (and stored) one pixel wide.
int EspessuraPelaRegra(int estilo, int espessura);

// --- moving averages -------------------------------------------------------
inline constexpr int kNumMedias = 21;
// Positions 0-9 "Média Móvel Exponencial 1".."10", 10-19 "Média Móvel
// Simples 1".."10", 20 "Média Móvel Simples para Volume".
std::string LegendaMedia(int posicao);
// The palette without white and black: an average is never drawn in them.
std::span<const std::string_view> CoresDasMedias();
EstiloLinhaGravado LeEstiloMedia(int posicao);
void GravaEstiloMedia(int posicao, const EstiloLinhaGravado& e);

// --- Fibonacci levels ------------------------------------------------------
inline constexpr int kNumNiveisFibo = 16;
std::string_view LegendaNivelFibo(int nivel);  // 0-based, in the list's order

struct NivelFiboMostrado {
  EstiloLinhaGravado linha;
  std::string percentual;  // as shown: "38,2"
  bool fixo = false;       // 100 % or 200 %: neither moved nor hidden
};
// fundo 0 white, 1 black.
NivelFiboMostrado LeNivelFibo(int nivel, int fundo);
// Writes colour ("INV" when invisible), style and width; the percentage
// only when `textoPercentual` is a number. True when the percentage was
// stored.
bool GravaNivelFibo(int nivel, int fundo, const EstiloLinhaGravado& e, std::string_view textoPercentual);
// Both backgrounds back to the default table.
void RestauraFibos();

// "38,26" -> "383" (tenths, halves to even); nothing for what is not a
// number or is out of any sensible range.
std::optional<std::string> PercentualEmDecimos(std::string_view texto);
// The percentage shown for a stored value: the value / 10, or, when it is
// missing or not a number, the one written at the end of the caption.
std::string PercentualMostrado(std::string_view armazenado, std::string_view legenda);

}  // namespace qv
