#pragma once
// The small text and number rules every stage of a run shares.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// x with exactly `casas` decimals in the regional form with digit grouping,
// rounded half to even first; empty when x is not finite.
std::string Formatado(double x, int casas);
// x rounded to `casas` decimals (half to even), plain number text.
std::string Arredondado(double x, int casas);
// The same texts added at the end of a row's cells, built in place.
void AcrescentaFormatado(std::vector<std::string>& celulas, double x, int casas);
void AcrescentaArredondado(std::vector<std::string>& celulas, double x, int casas);
// x rounded half to even to `casas` decimals.
double ArredondaMLP(double x, int casas);
// The decimal text of a whole number n, zero-padded to `largura` or cut to
// its last `largura` characters (7 in 2 is "07", 100 in 2 is "00").
std::string Digitos(long long n, int largura);
// The series row text: a futures contract (root WIN, IND, DOL or WDO) as
// year, series letter and root joined by "." (WINJ21 gives 21.J.WIN); any
// other symbol as it stands.
std::string TextoSerieMLP(const std::string& simbolo);
// The population deviation from a weight count (rounded to a whole count),
// a sum and a sum of squares; 0 when the spread lies within the sums'
// rounding noise (n·Q − S² within 1e-12 of n·Q), so identical results never
// show a tiny deviation instead of none.
double DesvioMLP(double qtd, double soma, double quadrados);
// 1-based position of `agulha` in `palheiro`, 0 when absent.
int Posicao(std::string_view palheiro, std::string_view agulha);

}  // namespace qv
