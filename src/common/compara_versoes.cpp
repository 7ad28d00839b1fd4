#include "common/compara_versoes.h"
#include "platform/textos.h"

#include <vector>

namespace qv {
namespace {

// Digit runs of any length, without reading them into a number that could
// overflow: leading zeros off, then the longer is the larger.
int ComparaNumeros(std::string_view a, std::string_view b) {
  while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
  while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::vector<std::string_view> Partes(std::string_view t) {
  std::vector<std::string_view> partes;
  while (true) {
    const size_t ponto = t.find('.');
    partes.push_back(t.substr(0, ponto));
    if (ponto == std::string_view::npos) return partes;
    t.remove_prefix(ponto + 1);
  }
}

int Sinal(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }

}  // namespace

int ComparaVersoes(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return a.empty() == b.empty() ? 0 : (a.empty() ? -1 : 1);
  const std::vector<std::string_view> pa = Partes(a), pb = Partes(b);
  for (size_t i = 0; i < pa.size() && i < pb.size(); ++i) {
    const int c = SoDigitos(pa[i]) && SoDigitos(pb[i]) ? ComparaNumeros(pa[i], pb[i]) : Sinal(pa[i].compare(pb[i]));
    if (c != 0) return c;
  }
  return Sinal(static_cast<int>(pa.size()) - static_cast<int>(pb.size()));
}

}  // namespace qv
