#pragma once
// The day's written analysis of a symbol: the levels the charts drew today
// (the pivot points, the drawn Fibonacci levels and the triangle targets,
// kept in settings application "DeZoz", section yyyymmdd, key the price,
// value "<symbol>:<window>-<label>") give the nearest support and resistance
// around the last close, and a Portuguese text says where the close stands
// between them and what the last two bars did at them.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// The last two bars of the chart: close, open, high and low of bar n, close,
// high and low of bar n - 1.
struct BarrasComentario {
  double F0 = 0, A0 = 0, H0 = 0, L0 = 0;
  double F1 = 0, H1 = 0, L1 = 0;
};

// A resistance not found among the day's levels (a support not found is 0).
inline constexpr double kSemResistencia = 999999;

// The nearest levels around the close, of any kind and by kind (pivot
// points, Fibonacci, triangle targets), with the labels of the latter.
struct NiveisComentario {
  double S = 0, SP = 0, SF = 0, ST = 0;
  double R = kSemResistencia, RP = kSemResistencia, RF = kSemResistencia, RT = kSemResistencia;
  double E = 0;  // a level exactly at the close
  std::string LSP, LSF, LST, LRP, LRF, LRT;
};

using EntradasNivel = std::vector<std::pair<std::string, std::string>>;

// The symbol's levels of a day's section as sortable items
// "<price in cents, 12 digits>_<label>", in ascending price (equal prices by
// label); the prefix "<symbol>:<janela>-" of this window is taken off the
// label, other windows keep theirs. Entries of other symbols and keys that
// are not numbers are left out.
std::vector<std::string> ItensNiveis(const EntradasNivel& secao, std::string_view simbolo, int janela);

// Supports and resistances from the sorted items.
NiveisComentario ClassificaNiveis(const std::vector<std::string>& itens, const BarrasComentario& b);

// The text of the analysis; empty when the symbol has fewer than two levels
// today (nothing to write about). A side with no level today is said to
// have none, never shown at its "not found" value.
std::string TextoComentario(const EntradasNivel& secao, std::string_view simbolo, int janela,
                            const BarrasComentario& b);

// The base name of the day's files, under the program folder:
// "Arquivos/Analise_<symbol>_<date of the last bar, "/" as "-">". Empty when
// the symbol or the date could step out of that folder.
std::string BaseArquivoComentario(std::string_view simbolo, std::string_view dataUltimaBarra);

}  // namespace qv

namespace qv {

class Relogio;
class SerieBarras;

// AnaliseIA: the text of today's levels (section `secao` of "DeZoz") for the
// chart's symbol, written to <program folder>/<base>.txt, and the price
// pane's picture to <base>.jpg through `salvaImagem` (given the full path,
// true when saved). Nothing is written when there is no text (fewer than
// two levels, fewer than two bars, an unsafe symbol). The base name, or
// empty when nothing was written.
std::string GravaComentario(const SerieBarras& serie, std::string_view simbolo, int janela, const EntradasNivel& secao,
                            const std::function<bool(const std::string& caminhoJpg)>& salvaImagem);

// The level store's section of today by `relogio`: yyyymmdd.
std::string SecaoNiveisHoje(const Relogio& relogio);

// AnaliseIA: GravaComentario over today's section of the level store.
std::string AnaliseIA(const Relogio& relogio, const SerieBarras& serie, std::string_view simbolo, int janela,
                      const std::function<bool(const std::string& caminhoJpg)>& salvaImagem);

}  // namespace qv
