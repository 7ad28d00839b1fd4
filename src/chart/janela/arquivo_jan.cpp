/*
 * Reads window-configuration text in one left-to-right pass and writes it with the same
 * separators, so both directions agree. A refusal drops the items already read.
 */
#include "chart/janela/arquivo_jan.h"

#include "platform/numeros.h"

#include <algorithm>

namespace qv {
namespace {

constexpr std::string_view kFimItem = "|;|";
constexpr std::string_view kSeparadorValor = "=;=";
constexpr std::string_view kPrefixoItem = "GrafAbertConfig=";

// A window number written as the writer writes it: digits only, 1 to the
// highest window number (a leading zero is allowed, as padded keys have).
std::optional<int> LeNumeroJanela(std::string_view texto) {
  // "0007" passes as 7, while "00007" is too long; the digit test below keeps out signs and
  // spaces.
  if (texto.empty() || texto.size() > 4) return std::nullopt;
  if (!std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  auto n = LeInteiro(texto);
  if (!n || *n < 1 || *n > kMaiorJanelaConfig) return std::nullopt;
  return static_cast<int>(*n);
}

}  // namespace

ConfigJanelas LeTextoConfigJanelas(std::string_view texto) {
  ConfigJanelas config;
  size_t inicio = 0;
  while (true) {
    const size_t fim = texto.find(kFimItem, inicio);
    if (fim == std::string_view::npos) break;
    const std::string_view item = texto.substr(inicio, fim - inicio);
    const size_t posicao = inicio;
    inicio = fim + kFimItem.size();

    // In "GrafAbertConfig=2=;=300_300_8190_13725" the signs are at 15 and 17, so the number is "2"
    // and the value starts at 20. The text before the first sign is not compared with
    // kPrefixoItem.
    const size_t igual1 = item.find('=');
    const size_t igual2 = igual1 == std::string_view::npos ? igual1 : item.find('=', igual1 + 1);
    if (igual2 == std::string_view::npos) continue;
    auto recusa = [&](std::string motivo) {
      config.itens.clear();
      config.erro = ErroConfigJanelas{posicao, std::move(motivo)};
      return config;
    };
    const auto n = LeNumeroJanela(item.substr(igual1 + 1, igual2 - igual1 - 1));
    if (!n) return recusa("número de janela inválido");
    if (item.substr(igual2, kSeparadorValor.size()) != kSeparadorValor) return recusa("falta \"=;=\"");
    const std::string_view valor = item.substr(igual2 + kSeparadorValor.size());
    ItemConfigJanela lido{*n, std::nullopt};
    // Without "_" the item is kept with no rectangle, even if the value holds other text.
    if (valor.find('_') != std::string_view::npos) {
      lido.retangulo = LeTextoRetangulo(valor);
      if (!lido.retangulo) return recusa("retângulo inválido");
    }
    auto igual = std::find_if(config.itens.begin(), config.itens.end(),
                              [&](const ItemConfigJanela& i) { return i.janela == lido.janela; });
    // Erasing and appending moves a repeated window to its last position: 1, 2, 1 gives 2, 1.
    if (igual != config.itens.end()) config.itens.erase(igual);
    config.itens.push_back(lido);
  }
  return config;
}

// An empty list gives an empty text; window 3 without a rectangle gives "GrafAbertConfig=3=;=|;|".
std::string TextoConfigJanelas(const std::vector<ItemConfigJanela>& itens) {
  std::string texto;
  for (const ItemConfigJanela& item : itens) {
    texto += kPrefixoItem;
    texto += std::to_string(item.janela);
    texto += kSeparadorValor;
    if (item.retangulo) texto += TextoRetangulo(*item.retangulo);
    texto += kFimItem;
  }
  return texto;
}

}  // namespace qv
