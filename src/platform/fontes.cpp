#include "platform/fontes.h"

#include "platform/textos.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

struct Mapa {
  const char* windows;  // lower case
  const char* familia;
};

constexpr const char* kSans = "DejaVu Sans";
constexpr const char* kMono = "DejaVu Sans Mono";
constexpr const char* kSerif = "DejaVu Serif";

constexpr Mapa kMapa[] = {
    {"ms sans serif", kSans},     {"microsoft sans serif", kSans}, {"arial", kSans},
    {"arial black", kSans},       {"tahoma", kSans},               {"verdana", kSans},
    {"segoe ui", kSans},          {"small fonts", kSans},          {"system", kSans},
    {"trebuchet ms", kSans},      {"calibri", kSans},              {"lucida sans", kSans},
    {"courier new", kMono},       {"courier", kMono},              {"lucida console", kMono},
    {"consolas", kMono},          {"fixedsys", kMono},             {"terminal", kMono},
    {"times new roman", kSerif},  {"times", kSerif},               {"ms serif", kSerif},
    {"georgia", kSerif},          {"garamond", kSerif},            {"book antiqua", kSerif},
};

std::string Normaliza(std::string_view nome) {
  return MinusculasAscii(AparaTodosBrancos(nome));
}

}  // namespace

std::string FamiliaFonte(std::string_view nomeWindows) {
  const std::string nome = Normaliza(nomeWindows);
  for (const auto& m : kMapa) {
    if (nome == m.windows) return m.familia;
  }
  return kSans;
}

int PixelsDaFonte(double pontos) {
  if (!std::isfinite(pontos) || pontos <= 0) return 1;
  const double px = std::floor(pontos * 96.0 / 72.0 + 0.5);
  return static_cast<int>(std::clamp(px, 1.0, 10000.0));
}

}  // namespace qv
