#pragma once
// The one contract every study kernel keeps, as the table of studies calls
// them (tabela_estudos.h):
//   - inputs: the bar series, indexed by bar number (entry k is bar k, 1..n;
//     entry 0 the empty bar before the series);
//   - options: the study's parameters, in the order of its table row, as
//     doubles (a period is a whole number held in a double);
//   - outputs: one series per line the study gives, each with at least as
//     many entries as the inputs; NaN (kSemValor) where a bar has no value;
//   - the options are checked first: a missing, fractional or out-of-range
//     one gives false with every output NaN, never a crash;
//   - a start companion says from which bar the study has a value (0: none);
//   - one pass over the bars, no allocation, no I/O.
// Each kernel also has a typed form of its own (osc_ifr.h, ...), which the
// painters call with their own buffers; the table's form wraps it.
#include "indicadores/valores_estudo.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

namespace qv {

// The series of a symbol's bars a kernel may read: the prices, the volume,
// the number of trades, the date (yyyymmdd) and the time (hhmm, -1 on a bar
// without one).
struct SeriesEstudo {
  std::span<const double> abert, max, min, fech, vol;
  std::span<const double> neg;
  std::span<const int32_t> dias, horaMinuto;
};

// Which of them a study reads.
enum class SerieDoEstudo : uint8_t { Abertura, Maxima, Minima, Fechamento, Volume, Negocios, Data, Hora };

using OpcoesEstudo = std::span<const double>;
using SaidasEstudo = std::span<const std::span<double>>;

using KernelEstudo = bool (*)(const SeriesEstudo& series, OpcoesEstudo opcoes, SaidasEstudo saidas);
using InicioEstudo = int (*)(OpcoesEstudo opcoes);

// Option i as a whole number; none when it is missing, has a fraction, is
// not finite or lies outside the range of int.
std::optional<int> OpcaoInteira(OpcoesEstudo opcoes, size_t i);

// Every entry of every output to NaN: the kernels' answer to what they
// cannot compute.
void SaidasSemValor(SaidasEstudo saidas);

// At least `linhas` outputs, each with room for `entradas` bars.
bool SaidasCabem(SaidasEstudo saidas, size_t linhas, size_t entradas);

// The number of entries of one of the series.
size_t TamanhoDaSerie(const SeriesEstudo& s, SerieDoEstudo qual);

// The checks every kernel of the table makes before its typed form runs:
// the series the study reads, all of one size with at least the empty bar,
// and room for its lines. `calcula` gives the typed kernel's answer; any
// refusal leaves every output without value.
template <typename F>
bool RodaKernel(const SeriesEstudo& s, std::initializer_list<SerieDoEstudo> entradas, SaidasEstudo saidas,
                size_t linhas, F&& calcula) {
  const size_t tamanho = TamanhoDaSerie(s, *entradas.begin());
  bool valido = tamanho >= 1 && SaidasCabem(saidas, linhas, tamanho);
  for (SerieDoEstudo e : entradas) valido = valido && TamanhoDaSerie(s, e) == tamanho;
  if (valido && calcula()) return true;
  SaidasSemValor(saidas);
  return false;
}

}  // namespace qv
