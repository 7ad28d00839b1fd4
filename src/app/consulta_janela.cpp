#include "app/consulta_janela.h"

#include "platform/numeros.h"

#include <array>
#include <cstdint>
#include <limits>
#include <utility>

namespace qv {

std::string TextoRetangulo(const RetanguloTwips& r) {
  return std::to_string(r.topo) + "_" + std::to_string(r.esquerda) + "_" + std::to_string(r.altura) + "_" +
         std::to_string(r.largura);
}

std::optional<RetanguloTwips> LeTextoRetangulo(std::string_view texto) {
  std::array<int, 4> v{};
  for (size_t i = 0; i < v.size(); ++i) {
    const size_t fim = i + 1 < v.size() ? texto.find('_') : std::string_view::npos;
    if (i + 1 < v.size() && fim == std::string_view::npos) return std::nullopt;
    auto n = LeInteiro(texto.substr(0, fim));
    if (!n || *n < std::numeric_limits<int32_t>::min() || *n > std::numeric_limits<int32_t>::max())
      return std::nullopt;
    v[i] = static_cast<int>(*n);
    if (fim != std::string_view::npos) texto.remove_prefix(fim + 1);
  }
  return RetanguloTwips{v[0], v[1], v[2], v[3]};
}

}  // namespace qv
