#pragma once
// The time texts of an optimisation: the elapsed time of its end message and
// the estimate it asks about when the progress tool is missing.
#include <optional>
#include <string>

namespace qv {

// "45 s"; above 60 s the minutes with one decimal ("1,5 min"); above
// 3600 s the hours ("1 h"); halves to even, no trailing zeros.
std::string TextoTempoExecucao(double segundos);

// The question after the first two sets took `segundosDoisConjuntos`: the
// whole grid's time (times the symbols of a list run, `papeisLista` > 0)
// in minutes or hours with a margin of a fifth. No question at 60 s or
// less.
std::optional<std::string> PerguntaTempoCalibracao(double segundosDoisConjuntos, long NiT, int papeisLista);

}  // namespace qv
