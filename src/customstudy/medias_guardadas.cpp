#include "customstudy/medias_guardadas.h"

#include "customstudy/grafico_estudo_pers.h"
#include "customstudy/nomes_formula.h"

#include <cstring>

namespace qv {
namespace {

// Enough for every period of a usual grid over two or three fields; past it
// the oldest go, so the memory stays bounded.
constexpr size_t kMaxEntradas = 24;

}  // namespace

int CampoSimples(const std::string& expressao) {
  for (int c = 0; c < 4; ++c)
    if (expressao == kNomesA[c]) return c;
  return -1;
}

void MediasGuardadas::LeBarras(const GraficoEstudoPers& g, int campo) {
  const SerieBarras& s = *g.serie;
  barras_.resize(static_cast<size_t>(s.n()) + 1);
  barras_[0] = 0;
  for (int k = 1; k <= s.n(); ++k) {
    switch (campo) {
      case 0: barras_[static_cast<size_t>(k)] = s.Fech(k); break;
      case 1: barras_[static_cast<size_t>(k)] = s.Abert(k); break;
      case 2: barras_[static_cast<size_t>(k)] = s.Max(k); break;
      default: barras_[static_cast<size_t>(k)] = s.Min(k); break;
    }
  }
}

const SerieTextos* MediasGuardadas::Acha(const GraficoEstudoPers& g, int campo, int periodo) {
  if (!g.serie || campo < 0 || campo > 3) return nullptr;
  LeBarras(g, campo);
  for (const Entrada& e : entradas_) {
    // Bit for bit: a NaN or a signed zero that differs is another series.
    if (e.campo != campo || e.periodo != periodo || e.inicio != InicioFaixa(g, periodo) || e.cf != g.Cf ||
        e.barras.size() != barras_.size())
      continue;
    if (std::memcmp(e.barras.data(), barras_.data(), barras_.size() * sizeof(double)) == 0) return &e.media;
  }
  return nullptr;
}

void MediasGuardadas::Guarda(const GraficoEstudoPers& g, int campo, int periodo, const SerieTextos& media) {
  if (!g.serie || campo < 0 || campo > 3) return;
  LeBarras(g, campo);
  if (entradas_.size() >= kMaxEntradas) entradas_.erase(entradas_.begin());
  entradas_.push_back(Entrada{campo, periodo, InicioFaixa(g, periodo), g.Cf, barras_, media});
}

}  // namespace qv
