#pragma once
// The broker ranking window's list and requests (frmRank) without the
// window. The stored broker list is a run of "code-name|" items; the
// requests go to the quote host's "/cr/rank3.asp".
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct EntradaCorretora {
  std::string texto;
  long long codigo = 0;
};

// " Todas" (0) and then the brokers, sorted by text: the walk skips the
// codes 999 and 100, stops at a code holding a "B" and at a remainder
// without "-" or "|"; a name beginning with "*" ends in " *" instead.
std::vector<EntradaCorretora> ListaCorretoras(std::string_view lista);

// d/m/yyyy without leading zeros.
std::string DataRanking(int ano, int mes, int dia);

// The request: Papel, Corret, Data, Data2 (only when `comData2`), Tk and
// TT, values percent-encoded.
std::string UrlRanking(const std::string& host, const std::string& papel, long long corretora,
                       const std::string& data, bool comData2, const std::string& data2, const std::string& token,
                       const std::string& tipo);

}  // namespace qv
