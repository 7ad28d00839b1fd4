#pragma once
// The mark-to-market of the open operations: the price each one is valued
// at (a live price of the last quote refresh, else the newest daily close),
// and the exit leg and derived values of a row as if it were closed now,
// kept in the row's own mark columns so that nothing the user typed is
// overwritten.
#include "platform/banco_dados.h"
#include "portfolio/recalculo_operacao.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

inline constexpr const char* kSemCotacao = "sem cotação";

// The last price in hundredths from a live quote record as the feeder and
// the order book write it ("SYMBOL-price-change-...-dd/mm/yyyy hh:mm:ss");
// none when the record is not the symbol's, says "-err", or its price is
// not a number.
std::optional<int64_t> PrecoDoRegistroVivo(std::string_view registro, std::string_view simbolo);

// The price in hundredths of a CarteiraCot entry "<date> <time> <price>",
// only when it carries the stamp of the last refresh.
std::optional<int64_t> PrecoDaEntradaCarteiraCot(std::string_view entrada, std::string_view data,
                                                 std::string_view hora);

struct CotacaoMercado {
  int64_t centesimos = 0;
  std::string dataAMD;  // yyyymmdd
};

// The newest daily close of the symbol in borvel.mdb (tblCot, scrambled
// values), through a connection of its own; none when it has none.
std::optional<CotacaoMercado> FechamentoDiario(std::string_view simbolo);

// The mark columns of an open row (its stored entry, the quote, the refresh
// time, the broker and rates): every kColunasMercado column set; with no
// quote only MercOper says "sem cotação" and the others are empty.
Campos MarcaMercado(const Linha& linha, const std::optional<CotacaoMercado>& cotacao, const std::string& hora,
                    ClasseProduto classe, bool cotadoPorMil, int64_t corretReal, int64_t corretPerc,
                    const TaxasCarteira& taxas, int casas);

}  // namespace qv
