#pragma once
// Kernels of the signal product's futures study (Varelux): the product's
// signals are not computed here, they come from its feed; these map them
// onto the bars of an intraday chart of the index or dollar futures.
//
// Bar times are yyyymmddhhmm numbers (index = bar, entry 0 the empty bar;
// a daily bar's time is its day followed by 0000). A feed time is a text
// that begins with yyyymmddhhmm and is compared with the bar's time as text,
// as the feed writes it. A price that does not read as a number counts as
// absent. Outputs per bar: sinal +1 buy, -1 sell, 0 flat, and preco, the
// price the registration gets (0: none). One pass, no allocation; a bar's
// verdict reads only that bar and the ones before it.
#include "indicadores/compostos_kernels.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace qv {

// One row of the day's table: buy price and time, sell price and time; the
// prices in hundredths of the price unit.
struct PernasSinalVX {
  std::string_view precoCompra, horaCompra, precoVenda, horaVenda;
};

// The current family. `dia`: the signal day (yyyymmdd) of the table; bars of
// another day are flat at 0. Buy rows (`vendaPrimeiro` false): buy once the
// buy time is reached, flat at the sell price once the sell time is; sell
// rows the other way round. A leg counts as reached when its time is longer
// than 2 characters, its price reads, and the bar's time is not below the
// time's first 12 characters. A price outside its bar is clamped into the
// bar. False (every bar flat) when the inputs or outputs are short.
bool CalculaSinalContratos(const BarrasCandle& b, std::span<const int64_t> tempos, std::string_view dia,
                           const PernasSinalVX& linha, bool vendaPrimeiro, std::span<double> sinal,
                           std::span<double> preco);

// A leg of the older stream: the price in points, "@", the time.
struct PernaAntigaVX {
  double preco = 0;
  std::string_view hora;  // the first 12 characters after the "@"
};
// Nothing for an empty text or a price that does not read.
std::optional<PernaAntigaVX> LePernaAntigaVX(std::string_view texto);

// The older family: a short at the sell (`venda`), bought back at the buy
// (`compra`, absent: the short stays open); prices are clamped into the bar
// where they are first used. With `perdaMeioDia`, a buy-back at a loss from
// noon on keeps the short open until a bar touches the entry, the bar before
// went 1000 points against it, or 16:42 comes (flat at the open). estado:
// per bar 0 flat, -1 short.
bool CalculaSinalContratosAntigo(const BarrasCandle& b, std::span<const int64_t> tempos, const PernaAntigaVX& venda,
                                 const std::optional<PernaAntigaVX>& compra, bool perdaMeioDia,
                                 std::span<double> sinal, std::span<double> preco, std::span<double> estado);

}  // namespace qv
