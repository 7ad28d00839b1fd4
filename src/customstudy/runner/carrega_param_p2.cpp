#include "customstudy/runner/carrega_param_p2.h"

#include "customstudy/textos_formula.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/textos.h"
#include "studies/texto_estudo_painel.h"

#include <cmath>
#include <optional>

namespace qv {

void CarregaParamP2(std::string_view textoPainel, int painel, ParametrosEstudoJanela& p) {
  const bool auxiliar = painel >= 0 && painel < 3;
  const size_t k = static_cast<size_t>(auxiliar ? painel : 0);
  const size_t abre = textoPainel.find("{[");
  std::string_view resto = abre == std::string_view::npos ? std::string_view() : textoPainel.substr(abre + 2);
  // The text before the next "_", which is then dropped with it; none when
  // no "_" is left (the text then stays for the items after it).
  auto item = [&resto]() -> std::optional<std::string_view> {
    const size_t q = resto.find('_');
    if (q == std::string_view::npos) return std::nullopt;
    const std::string_view v = resto.substr(0, q);
    resto.remove_prefix(q + 1);
    return v;
  };

  for (double& v : p.fVar) {
    v = 0;
    if (const auto t = item())
      if (const auto x = LeValor(*t); x && std::isfinite(*x)) v = *x;
  }
  for (std::array<int, 3>* nivel : {&p.SVPainel, &p.SCPainel}) {
    const auto t = item();
    if (!auxiliar) continue;  // the price pane has no levels
    (*nivel)[k] = 0;
    if (t)
      if (const auto x = LeInteiro16(*t)) (*nivel)[k] = *x;
  }
  p.LZEstudo = Substitui(resto, "]}", "");
}

void CarregaParamP2(int painel, int numJanela, ParametrosEstudoJanela& p) {
  CarregaParamP2(LeConfig(kAplicacao, SecaoEstudoPainel(painel), ChaveEstudoPainel(numJanela)), painel, p);
}

}  // namespace qv
