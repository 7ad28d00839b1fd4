#pragma once
// The reader of the signal stream's messages (FazVX of the communications
// window): the contract suffix before the first "#", then items
// "T<k>@V@<price>@<yyyymmddhhmmss>" (sell) or "...@C@..." (buy) for the
// series k = 1 to 4; element 5 of each side takes the record with the
// lowest stamp. A message without "#" leaves the series as they were and
// empties the suffix.
#include <string>
#include <string_view>

#include "robos/entradas_robos.h"

namespace qv {

struct DataHora;

// The stream stamp CarimboSerie of a moment: yyyymmdd and the tenths of a
// second since midnight, rounded, read together as one number.
double CarimboSerieVX(const DataHora& agora);

// Parses one message into the stream's values and stamps HoraSerieVX.
void FazVX(std::string_view mensagem, const DataHora& agora, FluxoSinaisVX& fluxo);

}  // namespace qv
