#pragma once
// Texto3: the live record of a formula chart, composed from the live records
// of the formula's components (the keys "F<n>-<symbol>" of
// Quorvex\GrafAbertPapel that the chart's heartbeat writes).
//
//   FORMULA-<last>-0-<open>-<high>-<low>-<quantity>-<trades>-<money>-<time>
//
// each value the formula evaluated on the components' values of that kind
// (names replaced as whole words), rounded halves to even; a negative value
// is written with "m" for its minus, so that it does not split the record.
// The time is the newest of the components' quote times,
// "00/00/0000 00:00:00" when none reads. Only the first 101 components have
// their values kept; the newest time is taken over all of them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qv {

// The formula of a title "FORMULA (D) - <formula> - Quorvex - <site>".
std::string FormulaDoTitulo(const std::string& titulo);

// Empty when `assinaturas` (the section's pairs in stored order) is empty.
std::string Texto3(const std::vector<std::pair<std::string, std::string>>& assinaturas, int numJanela,
                   const std::function<std::string(const std::string&)>& registroDe, const std::string& formula,
                   const std::function<double(const std::string&)>& avalia);

}  // namespace qv
