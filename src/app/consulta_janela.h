#pragma once
// A window's rectangle as the settings and the session hand-over keep it.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// A window's outer rectangle in twips, in the order the settings keep it.
struct RetanguloTwips {
  int topo = 0, esquerda = 0, altura = 0, largura = 0;
  bool operator==(const RetanguloTwips&) const = default;
};

// The text form every settings key and window-configuration item keeps a
// rectangle in: "top_left_height_width", whole twips.
std::string TextoRetangulo(const RetanguloTwips& r);
// Exactly four whole numbers (optional "-", digits, each within 32 bits)
// joined by "_"; nothing for any other text.
std::optional<RetanguloTwips> LeTextoRetangulo(std::string_view texto);

}  // namespace qv
