/*
 * Splits a list's text into entries, sorts an entry into the form the chart receives, and does the
 * arithmetic of the rotation and of the remembered place. The functions share no state, so the
 * caller keeps the current index and hands it back.
 */
#include "market/painel_indices.h"

#include <algorithm>
#include <cctype>

#include "common/conversoes.h"
#include "platform/numeros.h"

namespace qv {

std::vector<std::string> ItensListaPessoal(std::string_view texto) {
  std::vector<std::string> itens;
  size_t inicio = 0;
  for (size_t p; (p = texto.find("\r\n", inicio)) != std::string_view::npos; inicio = p + 2)
    itens.emplace_back(texto.substr(inicio, p - inicio));
  itens.emplace_back(texto.substr(inicio));
  return itens;
}

EntradaPainel EntradaDoPainel(std::string_view texto) {
  EntradaPainel e;
  if (texto == "-----") return e;
  std::string s;
  for (char c : texto)
    if (c != ' ') s += c;
  s = Maiusculas(s);
  const size_t ponto = s.find('.');
  if (ponto == std::string::npos) {
    e.forma = EntradaPainel::Forma::Simples;
    e.simbolo = std::string(texto);  // the text as the list holds it
  } else if (s.find(".D") != std::string::npos) {
    // The test runs on the text without blanks and in capitals, so "abc4 .d" gives ABC4 and
    // Diario, while "abc4.15" gives ABC4 and the interval 15.
    e.forma = EntradaPainel::Forma::Diario;
    e.simbolo = s.substr(0, ponto);
  } else {
    e.forma = EntradaPainel::Forma::Intraday;
    e.simbolo = s.substr(0, ponto);
    e.intervalo = s.substr(ponto + 1);
  }
  return e;
}

int IntervaloRodizio(std::string_view entrada) {
  const std::optional<long long> n = LeInteiro(entrada.substr(0, std::min<size_t>(2, entrada.size())));
  // "30 seg" gives 30 and so 30000; characters that read as no positive number fall back to ten
  // seconds.
  return n && *n > 0 ? static_cast<int>(*n * 1000) : 10000;
}

int ProximaEntrada(int atual, int total) {
  if (total <= 0) return -1;
  return atual + 1 < total && atual >= -1 ? atual + 1 : 0;
}

std::optional<double> PosicaoSalva(std::string_view salvo, double limite) {
  const std::optional<double> v = LeNumero(salvo);
  if (!v || *v >= limite || *v < 0) return std::nullopt;
  return v;
}

}  // namespace qv
