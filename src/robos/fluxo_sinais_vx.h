#pragma once
// The reader of the signal stream's messages (FazVX of the communications
// window): the contract suffix before the first "#", then items separated
// by "#", each "T<k>@V@<price>@<yyyymmddhhmmss>" (sell) or
// "T<k>@C@<price>@<yyyymmddhhmmss>" (buy) for the series k = 1 to 4, e.g.
//   Z26#T1@V@125437@20261215093000#T1@C@125100@20261215110500
// The record kept is "<price>@<stamp>"; element 5 of each side takes the
// record with the lowest stamp. Items of any other form are passed over.
// A message without "#" leaves the series as they were and empties the
// suffix.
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
