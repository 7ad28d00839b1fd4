#pragma once
// HiLo Activator of the price pane: the market is sold while the closes stay
// at or under the average of the last highs, bought while they stay over the
// average of the last lows. Series are indexed by bar number (entry k is bar
// k, entry 0 the empty bar before the series).
#include <cstdint>
#include <span>

namespace qv {

struct ParametrosHiLo {
  int HiLo = 3;      // period: bars averaged
  int HiLoRomp = 1;  // 1 no breakout; 2 breakout on entries only; 3 on entries and exits
  int CV = 0;        // strategy side: 0 trades bought, 1 trades sold
};

enum class EstadoHiLo : int8_t { Nenhum = 0, Comprado = 1, Vendido = -1 };
enum class SinalHiLo : int8_t { Nenhum = 0, Compra = 1, Venda = -1 };

// Per-bar outputs, each with at least as many entries as the series; bars
// outside the walk get no value (NaN, Nenhum).
struct SaidaHiLo {
  std::span<double> mediaAlta;    // average of the highs, 2 decimals
  std::span<double> mediaBaixa;   // average of the lows, 2 decimals
  std::span<EstadoHiLo> estado;   // line state the bar is drawn in (the turn counts from the next bar)
  // Strategy signals (filled only when asked for): the price the bar sets
  // for the signal routine (NaN where it keeps the one in force) and the
  // routine called at the bar.
  std::span<double> preco;
  std::span<SinalHiLo> sinal;
};

// First bar of the walk for a study whose drawing or signals begin at bar
// `inicio`: the period's bars before it, not below 1.
int InicioHiLo(int inicio, const ParametrosHiLo& p);

// Walks bars InicioHiLo(inicio)..n. The averages are rounded to 2 decimals,
// halves to even; a bar whose window reaches before bar 1 averages the bars
// that exist. The line starts bought; a close at or under the average in
// force turns it sold, a close above it turns it bought. With `sinais`, the
// signal logic of the breakout mode runs too (a mode outside 1..3 counts as
// 1). False, with every output empty, for a period below 1, series of
// different sizes or outputs too short.
bool CalculaHiLo(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
                 std::span<const double> fech, int inicio, const ParametrosHiLo& p, bool sinais,
                 const SaidaHiLo& saida);

// The same walk with the line state and the signal as numbers, as the table
// of studies gives them: +1 bought (a buy), -1 sold (a sell), NaN outside
// the walk and where no signal is in force.
struct SaidaHiLoNumerica {
  std::span<double> mediaAlta, mediaBaixa, estado, preco, sinal;
};
bool CalculaHiLo(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
                 std::span<const double> fech, int inicio, const ParametrosHiLo& p, bool sinais,
                 const SaidaHiLoNumerica& saida);

}  // namespace qv
