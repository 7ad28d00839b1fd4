/*
 * Turns the text of the book's entries into two lists of normalized rows in one pass from left to
 * right. Each entry is split by CamposDaLinha, gets a fixed-width price key and a broker label,
 * and then feeds its side's list, the first-row key and the signature. One unreadable entry
 * discards the whole result: the caller gets its offset and no lists.
 */
#include "trading/book/listas_livro.h"

#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"
#include "trading/book/mensagem_livro.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {


std::string Inteiro(double v) {
  // A whole number needs no format (the printed form is the same).
  if (v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char b[32];
  std::snprintf(b, sizeof b, "%.0f", v);
  return b;
}

}  // namespace

std::string NomeCorretoraUm() { return LeConfig(kAplicacao, kSecaoPref, "NomeCorretoraUm", "ZQ Corre"); }

std::string NomeCorretora(std::string_view codigo, bool mostraCodigos, std::string_view corretoras) {
  if (mostraCodigos) return std::string(codigo);
  if (codigo == "0") return "ZQco.in";
  if (codigo == "1") return NomeCorretoraUm();
  // The list's first entry has no "|" before it: it is found as well.
  size_t k = 0;
  for (;; ++k) {
    // A hit counts only as a whole code, with the start of the list or "|" before it and "-" after
    // it. Code "12" is therefore not taken from "312-"; the search moves on one character.
    k = corretoras.find(codigo, k);
    if (k == npos) return std::string(codigo);
    const size_t depois = k + codigo.size();
    if ((k == 0 || corretoras[k - 1] == '|') && depois < corretoras.size() && corretoras[depois] == '-') break;
  }
  const size_t inicio = k + codigo.size() + 1;
  const size_t fim = corretoras.find('|', inicio);
  return std::string(corretoras.substr(inicio, fim == npos ? npos : fim - inicio));
}

std::optional<CamposLinhaLivro> CamposDaLinha(std::string_view linha) {
  CamposLinhaLivro c;
  std::string* campos[4] = {&c.preco, &c.campo2, &c.campo3, &c.quantidade};
  size_t i = 0;
  for (auto* campo : campos) {
    const size_t k = linha.find('-', i);
    if (k == npos) return std::nullopt;
    *campo = std::string(linha.substr(i, k - i));
    i = k + 1;
  }
  const std::string_view resto = linha.substr(i);
  // The broker stops at a fifth "-", so a name holding one comes out short; MontaListasLivro takes
  // the full text from the entry instead.
  c.corretora = std::string(resto.substr(0, resto.find('-')));
  return c;
}

LeituraListasLivro MontaListasLivro(std::string_view resto, const OpcoesListasLivro& o) {
  LeituraListasLivro r;
  ListasLivro l;
  const std::string_view inicio = resto;
  int contador = 0;
  // `resto` advances only after an entry is accepted, so its distance from `inicio` is where the
  // failing entry starts.
  auto falha = [&]() {
    r.erro = static_cast<size_t>(resto.data() - inicio.data());
    return r;
  };
  while (resto.find('-') != npos) {
    if (o.limite40 && ++contador > 40) break;
    const size_t traco = resto.find('-');
    const std::string_view lado = resto.substr(0, traco);
    const std::string_view corpo = resto.substr(traco + 1);
    const std::string_view entrada = corpo.substr(0, corpo.find('|'));
    const auto campos = CamposDaLinha(entrada);
    if (!campos) return falha();
    const auto qtde = LeNumero(campos->quantidade);
    if (!qtde) return falha();
    l.maiorQtde = std::max(l.maiorQtde, *qtde);
    if (lado == "A" || lado == "V") {
      CamposLinhaLivro c = *campos;
      if (lado == "A") {
        const auto f3 = LeNumero(c.campo3);
        const auto f2 = LeNumero(c.campo2);
        if (!f3 || !f2) return falha();
        // Buy rows carry complements: field 3 of 5 becomes 999994. The first-row key and the
        // signature below use this converted value.
        c.campo3 = Inteiro(999999 - *f3);
        c.campo2 = Inteiro(99999999 - *f2);
      }
      // The broker is the entry's last field, whatever "-" its name holds.
      std::string_view depois = entrada;
      for (int k = 0; k < 4; ++k) depois = depois.substr(depois.find('-') + 1);
      std::string corretora(depois);
      if (!o.mostraCodigos) {
        // Only the text after the last "-" is looked up as a code; what precedes it is kept, so
        // "X-1" becomes "X-" plus the name for "1".
        const size_t ultimo = corretora.rfind('-');
        const std::string codigo = ultimo == npos ? corretora : corretora.substr(ultimo + 1);
        corretora = (ultimo == npos ? "" : corretora.substr(0, ultimo + 1)) +
                    NomeCorretora(codigo, false, o.corretoras);
      }
      std::string preco = c.preco;
      // Keys have exactly 8 characters: "1050" becomes "00001050". Longer ones keep their last 8,
      // without which the padding count would wrap around.
      if (preco.size() > 8) preco = preco.substr(preco.size() - 8);
      preco.insert(0, 8 - preco.size(), '0');
      const std::string linha = preco + "-" + c.campo2 + "-" + c.campo3 + "-" + c.quantidade + "-" + corretora;
      const bool compra = lado == "A";
      (compra ? l.compra : l.venda).push_back(linha);
      std::string& primo = compra ? l.primoC : l.primoV;
      if (primo.empty()) primo = preco + (o.resumo ? "-0" : "-" + c.campo3);
      // With price 1050 and quantity 300, a buy level adds "-00001050C-(300)" in the summary view.
      l.assinatura += "-" + (o.resumo ? preco + (compra ? "C" : "V") : c.campo3) + "-(" + c.quantidade + ")";
    }
    const size_t barra = corpo.find('|');
    if (barra == npos) break;
    resto = corpo.substr(barra + 1);
  }
  // The cap of 28 limits this count only; both lists keep their further rows.
  l.numLinhas = static_cast<int>(std::min<size_t>(28, std::max(l.compra.size(), l.venda.size())));
  r.listas = std::move(l);
  return r;
}

}  // namespace qv
