#pragma once
// The minimum-risk split of money over two to ten stocks: the risk
// statistics page's reply (risk of each stock, correlation of each pair),
// the exhaustive search over a grid of weights and the report of the
// suggested portfolio. Plain code; the window runs the search off its
// thread and may cancel it.
#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr int kAtivosRisco = 10;

struct EstatisticasRisco {
  std::array<double, kAtivosRisco> dp{};                           // daily risk of asset k, percent
  std::array<std::array<double, kAtivosRisco>, kAtivosRisco> c{};  // correlation of i and j (i < j)
};

// The reply: the 55 fields "_DP1=" ... "_DP10=", "_C12=" ... "_C910=" run
// together in that order, values with a decimal comma. The statistics, or
// the offset of the first bad spot (a missing key, a value that is not a
// number); a reply longer than 64 KiB is refused at its end.
struct LeituraRisco {
  std::optional<EstatisticasRisco> valor;
  size_t erroEm = 0;
};
LeituraRisco LeRespostaRisco(std::string_view resposta);
// The reply as the page writes it (for the stand-in page and round trips).
std::string EscreveRespostaRisco(const EstatisticasRisco& e);

// The page's request: SiteServico + "/cotacoes/tc.asp?C=" + CPF + "&P=" +
// each symbol followed by "_", every value percent-encoded. The CPF goes
// only to an https site; otherwise C is empty.
std::string UrlRisco(std::string_view site, std::string_view cpf, const std::vector<std::string>& simbolos);

struct ParametrosBuscaRisco {
  int n = 2;                    // assets in use
  int passo = 10;               // 1, 5 or 10 (percent)
  bool vendaDescoberto = false;
};

// How many candidates the search evaluates: K^(N-1); none beyond 2^64.
std::optional<uint64_t> CandidatosBusca(const ParametrosBuscaRisco& p);

struct ResultadoBuscaRisco {
  bool aceito = false;            // a candidate was accepted
  bool varianciaNegativa = false;  // the statistics are not a valid correlation matrix
  bool cancelada = false;
  double risco = 100;             // R*, percent
  std::array<double, kAtivosRisco> pesos{};
  uint64_t avaliados = 0;
};

// The exhaustive walk: N - 1 nested loops of weights (the last weight what
// remains), every candidate's risk sqrt(w' S w), the lowest strictly lower
// one kept when its last weight passes the test. `cancela` is read between
// passes of the outer loops.
ResultadoBuscaRisco BuscaMenorRisco(const EstatisticasRisco& e, const ParametrosBuscaRisco& p,
                                    const std::atomic<bool>* cancela = nullptr);

// The report of a completed run (lblResult): `simbolos` sorted, asset k is
// simbolos[k-1]; `segundos` the run's elapsed time. Empty when a symbol or a
// risk column does not fit its 10-character column.
std::string RelatorioMenorRisco(const std::vector<std::string>& simbolos, const EstatisticasRisco& e,
                                const ResultadoBuscaRisco& r, std::string_view precisao, double segundos);

}  // namespace qv
