#pragma once
// "Corta Data" of the simulator: the cut date and time the user types
// (yyyymmddhhmm, kept as typed) after which the runs leave the trades out.
// The run itself reads it (OpcoesMLP::DataCorte); here are the input box's
// texts and its proposed value.
#include <string>
#include <vector>

#include "simulator/nucleo/modelo_mlp.h"

namespace qv {

inline constexpr const char* kTituloCorteMLP = "Corta Data";
inline constexpr const char* kPerguntaCorteMLP =
    "Insira uma Data de Corte. Assim você poderá para ver apenas os dados passados até esta Data e simular "
    "decisões.\r\n\r\nFormato: AAAAMMDDHHMM\r\nDeixe o campo vazio para apagar este filtro.";

// The last loaded trade's entry date and time as yyyymmddhhmm;
// "000000000000" without a trade or with a date that does not read.
std::string PropostaCorteMLP(const std::vector<LinhaTabOperMLP>& tabela);

}  // namespace qv
