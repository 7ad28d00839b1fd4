#include "chart/pintura/medias_guardadas.h"

#include "chart/pintura/series_guardadas.h"

#include <bit>
#include <cstdint>

namespace qv {
namespace {

// A chart shows ten simple and ten exponential averages with two envelope
// bands each at most; beyond that the keys change from paint to paint.
constexpr size_t kMediasGuardadas = 32;

bool MesmaChave(const MediasGuardadas::Chave& a, const MediasGuardadas::Chave& b) {
  return a.simples == b.simples && a.periodo == b.periodo && a.inicio == b.inicio && a.ultima == b.ultima &&
         std::bit_cast<uint64_t>(a.fator) == std::bit_cast<uint64_t>(b.fator);
}

}  // namespace

void MediasGuardadas::Confere(std::span<const double> fech) {
  selo_ = 0;
  if (MesmosBits(fech, fech_)) return;
  fech_.assign(fech.begin(), fech.end());
  medias_.clear();
}

void MediasGuardadas::Confere(uint64_t selo, std::span<const double> fech) {
  if (selo != 0 && selo == selo_) return;
  Confere(fech);
  selo_ = selo;
}

const std::vector<double>* MediasGuardadas::Procura(const Chave& chave) const {
  for (const Media& m : medias_)
    if (MesmaChave(m.chave, chave)) return m.valores.get();
  return nullptr;
}

std::shared_ptr<const std::vector<double>> MediasGuardadas::Empresta(const Chave& chave) const {
  for (const Media& m : medias_)
    if (MesmaChave(m.chave, chave)) return m.valores;
  return nullptr;
}

std::vector<double>& MediasGuardadas::Guarda(const Chave& chave, size_t tamanho) {
  if (medias_.size() >= kMediasGuardadas) medias_.clear();
  Media& m = medias_.emplace_back();
  m.chave = chave;
  m.valores = std::make_shared<std::vector<double>>(tamanho);
  return *m.valores;
}

}  // namespace qv
