#pragma once
// The code a formula line becomes before it reaches the window's script
// module: the function frame around it, the error line, and the Brazilian
// separators turned into the language's ("1,5" -> "1.5", "F(a; b)" ->
// "F(a, b)"). The formula gate of the chart window adds this code to the
// window's ContextoScript, runs the kind's name and evaluates it. Texts
// between quotes are left as written.
#include <string>
#include <string_view>

namespace qv {

// The function a kind declares and evaluates: "GLOB1".."GLOB6" (kinds 1-6),
// "Flecha" (7), "PastaIntegra" (10), "Func" (any other).
std::string NomeFormulaScript(int tipo);

// The whole generated text, separators already converted.
std::string MontaCodigoFormulaScript(std::string_view formula, int tipo);

}  // namespace qv
