#pragma once
// Three numbers per symbol for click trading: the standard quantity of one
// order, the tick and the contract factor. The service publishes them on
// the quote host's page "/cadtickfatorlote/?P=<symbol>" ("symbol#tick x
// 100000#factor x 100000#quantity"); they are cached, as received, under
// Quorvex\Cad-Tick, Cad-Fator and Cad-Lote, and each chart window keeps the
// quantity it uses under DudodoDedor\Lote-Graf-<window>. The router's
// positions (FinancGlobal) become a money result at chart window 1's last
// price. Plain computation over the sources handed in.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

struct FontesLote {
  std::function<std::string(std::string_view app, std::string_view secao, std::string_view chave)> le;
  std::function<bool(std::string_view app, std::string_view secao, std::string_view chave, std::string_view valor)>
      grava;
  // Every key and value of a section, in stored order.
  std::function<std::vector<std::pair<std::string, std::string>>(std::string_view app, std::string_view secao)>
      lista;
  // The reply's text of an address; "" when there was none.
  std::function<std::string(const std::string& url)> pega;
  std::string hostCotacoes;  // scheme and host of the quote host
  int janela = 1;
};

// The settings store alone: what is not cached is not known (no service).
FontesLote FontesLoteDasConfiguracoes(int janela);

struct ServicosBusca;
// The program's sources: its settings store, PegaURL on behalf of window 1
// (not through the reply cache), the quote host SiteServicoPadrao.
FontesLote FontesLoteDoPrograma(const ServicosBusca& busca, int janela);

// The service's page of a symbol's three numbers on the quote host `host`.
std::string PaginaFatorLote(std::string_view host, std::string_view simbolo);

// "tick", "fator" or "lote" (any letter case): from the cache, else from the
// service (which refreshes all three); 0 when not known or another kind.
double BuscaFatorLote(const FontesLote& f, std::string_view simbolo, std::string_view tipo);

// The quantity chart window `janela` uses for the symbol: its own, else the
// service's. A quantity of 0 or less is neither stored nor taken: the next
// call asks again.
double LoteAtivo(const FontesLote& f, std::string_view simbolo);

struct ResultadoFinanceiro {
  std::optional<double> valor;  // none: no last price to value a position at
  double ValorBoleta = 0;       // the quantities taken into account
};

// The money result of the router's entries of FinancGlobal\<secao>: money
// entries (quantity 0) add their amount, positions (last price - price) x
// quantity x factor. With a symbol, the value is that symbol's entry under
// "PAPEL" (for that section) or "JJ", valued with `simboloGrafico`'s
// factor. ultimoFech: chart window 1's last close as text.
ResultadoFinanceiro FinanceiroGlobal(const FontesLote& f, std::string_view secao, std::string_view simbolo,
                                     std::string_view simboloGrafico, std::string_view ultimoFech);

// The factor of a symbol's positions: WIN 0.2, WDO 10, DOL 50, else the
// service's (a stored "0" counts as 1), else the router's, else 1.
double FatorContrato(const FontesLote& f, std::string_view simbolo);

}  // namespace qv
