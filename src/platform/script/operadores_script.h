#pragma once
// The operators of the script language over variants, with the language's
// coercions and result types. Each returns 0 or a run-time error number.
#include "platform/script/programa_script.h"
#include "platform/script/valor_script.h"

namespace qv {

int OperaUnarioScript(OpScript op, const ValorScript& a, ValorScript& r);

// `literalA`/`literalB`: the operand is a constant written in the code. A
// comparison of a number with a text converts the text when the number is
// a literal (and the number when the text is); two variables compare a
// number as less than any text.
int OperaBinarioScript(OpScript op, const ValorScript& a, const ValorScript& b, ValorScript& r,
                       bool literalA = false, bool literalB = false);

// Compares as "=" does: -1, 0 or 1 in `r`, or `nulo` when either side is
// Null. `textual`: texts compare without regard to case.
int ComparaScript(const ValorScript& a, const ValorScript& b, bool literalA, bool literalB,
                  bool textual, int& r, bool& nulo);

}  // namespace qv
