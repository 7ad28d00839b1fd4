#include "common/paleta_cores.h"

namespace qv {
namespace {

constexpr uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b) {
  return uint32_t{r} | (uint32_t{g} << 8) | (uint32_t{b} << 16);
}

constexpr CorPaleta CorDaPaleta(std::string_view nome, int figura, uint8_t r, uint8_t g, uint8_t b) {
  return CorPaleta{nome, figura, r, g, b, Rgb(r, g, b)};
}

// "Verde" is (0, 192, 0), brighter than the usual (0, 128, 0).
constexpr std::array<CorPaleta, 20> kPaleta = {
    CorDaPaleta("Amarelo", 12, 255, 255, 0),
    CorDaPaleta("Azul", 13, 0, 0, 255),
    CorDaPaleta("Branco", 16, 255, 255, 255),
    CorDaPaleta("Preto", 1, 0, 0, 0),
    CorDaPaleta("Verde", 3, 0, 192, 0),
    CorDaPaleta("Vermelho", 10, 255, 0, 0),
    CorDaPaleta("Bordô", 2, 128, 0, 0),
    CorDaPaleta("Verde-oliva", 4, 128, 128, 0),
    CorDaPaleta("Azul-marinho", 5, 0, 0, 128),
    CorDaPaleta("Roxo", 6, 128, 0, 128),
    CorDaPaleta("Azul-petróleo", 7, 0, 128, 128),
    CorDaPaleta("Cinza", 8, 128, 128, 128),
    CorDaPaleta("Prateado", 9, 192, 192, 192),
    CorDaPaleta("Verde-limão", 11, 0, 255, 0),
    CorDaPaleta("Fúcsia", 14, 255, 0, 255),
    CorDaPaleta("Azul-piscina", 15, 0, 255, 255),
    CorDaPaleta("Azul-esverdeado", 17, 0, 160, 128),
    CorDaPaleta("Dourado", 18, 170, 170, 112),
    CorDaPaleta("Laranja-claro", 19, 255, 192, 128),
    CorDaPaleta("Laranja-escuro", 20, 255, 128, 0),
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
