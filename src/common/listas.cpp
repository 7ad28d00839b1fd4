/*
 * Sorts lists of texts through precomputed code-page keys, leaving the input untouched, and
 * completes symbol-list names.
 */
#include "common/listas.h"

#include "common/conversoes.h"
#include "platform/codec_ansi.h"

#include <algorithm>
#include <numeric>

namespace qv {

std::optional<std::vector<std::string>> OrdenaColecao(const std::vector<std::string>& lista,
                                                      bool ascendente, int modo) {
  if (lista.empty()) return std::nullopt;
  std::vector<std::string> chaves;
  chaves.reserve(lista.size());
  for (const auto& texto : lista) chaves.push_back(TextoParaAnsi(modo == 1 ? Minusculas(texto) : texto));

  // Positions are sorted instead of texts, so the keys stay aligned with the list and the result
  // receives the original spelling, not the folded one.
  std::vector<size_t> ordem(lista.size());
  std::iota(ordem.begin(), ordem.end(), size_t{0});
  std::stable_sort(ordem.begin(), ordem.end(), [&](size_t a, size_t b) {
    // Bytes compare unsigned, as the code page orders them.
    return std::lexicographical_compare(
        chaves[a].begin(), chaves[a].end(), chaves[b].begin(), chaves[b].end(),
        [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
  });
  // Reversing also turns equal texts around: {b, a, B} in mode 1 sorts to {a, b, B} and comes out
  // descending as {B, b, a}.
  if (!ascendente) std::reverse(ordem.begin(), ordem.end());

  std::vector<std::string> resultado;
  resultado.reserve(lista.size());
  for (size_t i : ordem) resultado.push_back(lista[i]);
  return resultado;
}

std::string ExtensaoLista(std::string_view nome) {
  std::string resultado(nome);
  if (nome.find(".stdat") == std::string_view::npos) resultado += ".stdat";
  return resultado;
}

}  // namespace qv
