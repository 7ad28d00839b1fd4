#include "common/paleta_cores.h"

namespace qv {
namespace {

constexpr uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b) {
  return uint32_t{r} | (uint32_t{g} << 8) | (uint32_t{b} << 16);
}

constexpr CorPaleta Cor(std::string_view nome, int figura, uint8_t r, uint8_t g, uint8_t b) {
  return CorPaleta{nome, figura, r, g, b, Rgb(r, g, b)};
}

// "Verde" is (0, 192, 0), brighter than the usual (0, 128, 0).
constexpr std::array<CorPaleta, 20> kPaleta = {
    Cor("Amarelo", 12, 255, 255, 0),
    Cor("Azul", 13, 0, 0, 255),
    Cor("Branco", 16, 255, 255, 255),
    Cor("Preto", 1, 0, 0, 0),
    Cor("Verde", 3, 0, 192, 0),
    Cor("Vermelho", 10, 255, 0, 0),
    Cor("Bordô", 2, 128, 0, 0),
    Cor("Verde-oliva", 4, 128, 128, 0),
    Cor("Azul-marinho", 5, 0, 0, 128),
    Cor("Roxo", 6, 128, 0, 128),
    Cor("Azul-petróleo", 7, 0, 128, 128),
    Cor("Cinza", 8, 128, 128, 128),
    Cor("Prateado", 9, 192, 192, 192),
    Cor("Verde-limão", 11, 0, 255, 0),
    Cor("Fúcsia", 14, 255, 0, 255),
    Cor("Azul-piscina", 15, 0, 255, 255),
    Cor("Azul-esverdeado", 17, 0, 160, 128),
    Cor("Dourado", 18, 170, 170, 112),
    Cor("Laranja-claro", 19, 255, 192, 128),
    Cor("Laranja-escuro", 20, 255, 128, 0),
};

}  // namespace

const std::array<CorPaleta, 20>& PaletaCores() { return kPaleta; }

std::optional<uint32_t> CorRGB(std::string_view nome) {
  for (const auto& cor : kPaleta) {
    if (cor.Nome == nome) return cor.Valor;
  }
  return std::nullopt;
}

}  // namespace qv
