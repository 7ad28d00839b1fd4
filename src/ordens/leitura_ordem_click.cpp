/*
 * Parses a click order strictly from top to bottom: side, key and symbol, then price, quantity, an
 * optional trigger pair and the closing Auto line. The small lambdas share `pos`, so the steps
 * must run in this order. A mismatch ends the reading with no order and the offset of the line, or
 * of the trigger pair, that did not fit.
 */
#include "ordens/leitura_ordem_click.h"

#include "common/conversoes.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"

#include <cmath>

namespace qv {

LeituraOrdemClick LeOrdemClick(std::string_view texto) {
  LeituraOrdemClick r;
  constexpr std::string_view kFim = "@.;.;.;.;.;@";
  if (texto.ends_with(kFim)) texto.remove_suffix(kFim.size());
  size_t pos = 0;
  auto linha = [&]() -> std::optional<std::string_view> {
    if (pos > texto.size()) return std::nullopt;
    const size_t fim = texto.find("\r\n", pos);
    const std::string_view l = texto.substr(pos, fim == std::string_view::npos ? std::string_view::npos : fim - pos);
    // With no further line break `pos` goes one past the end, which marks the text as used up. A
    // break at the very end leaves `pos` at the size, and one more, empty line is read.
    pos = fim == std::string_view::npos ? texto.size() + 1 : fim + 2;
    return l;
  };
  auto falha = [&](size_t onde) {
    r.erro = std::min(onde, texto.size());
    return r;
  };
  auto inteiro = [](std::string_view t) -> std::optional<int64_t> {
    // Fifteen digits at most keep v * 10 from overflowing the 64-bit value; signs, blanks and
    // decimals are refused.
    if (t.empty() || t.size() > 15) return std::nullopt;
    int64_t v = 0;
    for (char c : t) {
      if (c < '0' || c > '9') return std::nullopt;
      v = v * 10 + (c - '0');
    }
    return v;
  };
  OrdemClickLida o;
  auto l = linha();
  if (!l) return falha(0);
  std::string_view cab = *l;
  if (cab.starts_with("COMPRA ")) {
    cab.remove_prefix(7);
  } else if (cab.starts_with("VENDA ")) {
    o.lado = 1;
    cab.remove_prefix(6);
  } else {
    return falha(0);
  }
  const size_t branco = cab.find(' ');
  if (branco == std::string_view::npos || branco == 0 || branco + 1 >= cab.size()) return falha(0);
  o.chave = std::string(cab.substr(0, branco));
  o.simbolo = std::string(cab.substr(branco + 1));
  auto campo = [&](std::string_view nome) -> std::optional<int64_t> {
    const size_t inicio = pos;
    const auto x = linha();
    if (!x || !x->starts_with(nome)) {
      pos = inicio;
      return std::nullopt;
    }
    return inteiro(x->substr(nome.size()));
  };
  const size_t antesPreco = pos;
  const auto preco = campo("Preço: ");
  if (!preco) return falha(antesPreco);
  o.preco = *preco;
  const size_t antesQtde = pos;
  const auto qtde = campo("Qtde: ");
  if (!qtde) return falha(antesQtde);
  o.qtde = *qtde;
  const size_t antesDisparo = pos;
  if (texto.substr(pos).starts_with("Disparo: ")) {
    const auto disparo = campo("Disparo: ");
    const auto tipo = linha();
    // The trigger must repeat the order's price: Preço 1050 with Disparo 1049 is refused.
    if (!disparo || *disparo != o.preco || !tipo || *tipo != "Tipo: LOSS") return falha(antesDisparo);
    o.stop = true;
  }
  const size_t antesAuto = pos;
  const auto ultima = linha();
  // `pos` beyond the size proves that this was the last line, so an order with more text after it
  // is refused.
  if (!ultima || !ultima->starts_with("Auto: ") || pos <= texto.size()) return falha(antesAuto);
  const std::string_view resto = ultima->substr(6);
  const size_t nome = resto.find("Nome: BClick-Graf-");
  if (nome == std::string_view::npos || nome == 0) return falha(antesAuto);
  o.id = std::string(resto.substr(0, nome));
  // 18 is the length of the mark searched for above: "7.1-5Nome: BClick-Graf-7" gives id "7.1-5"
  // and window 7.
  const auto janela = inteiro(resto.substr(nome + 18));
  if (!janela || *janela < 1 || *janela > 99) return falha(antesAuto);
  o.janela = static_cast<int>(*janela);
  r.ordem = std::move(o);
  return r;
}

}  // namespace qv
