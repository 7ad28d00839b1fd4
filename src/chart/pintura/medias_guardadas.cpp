/*
 * Keeps computed averages keyed by their parameters and hands them out again while the closes are
 * unchanged. Confere runs first and marks averages outdated or forgets them; the caller then tries
 * Procura or Empresta, next PorRenovar, and last Guarda, which does not look for an existing key.
 */
#include "chart/pintura/medias_guardadas.h"

#include "chart/pintura/series_guardadas.h"

#include <bit>
#include <cstdint>

namespace qv {
namespace {

// A chart shows ten simple and ten exponential averages with two envelope
// bands each at most; beyond that the keys change from paint to paint.
constexpr size_t kMediasGuardadas = 32;

// The factor is compared by its bits, so a NaN factor still matches itself.
bool MesmaChave(const MediasGuardadas::Chave& a, const MediasGuardadas::Chave& b) {
  return a.simples == b.simples && a.periodo == b.periodo && a.inicio == b.inicio && a.ultima == b.ultima &&
         std::bit_cast<uint64_t>(a.fator) == std::bit_cast<uint64_t>(b.fator);
}

}  // namespace

void MediasGuardadas::Confere(std::span<const double> fech) {
  selo_ = 0;
  if (MesmosBits(fech, fech_)) return;
  if (fech.size() == fech_.size()) {
    const size_t desde = PrimeiraDiferenca(fech, fech_);
    // The earliest outdated bar wins: with 80 pending, a change at 95 leaves 80 and one at 50
    // lowers it to 50.
    for (Media& m : medias_)
      if (m.renovaDe < 0 || static_cast<size_t>(m.renovaDe) > desde) m.renovaDe = static_cast<int>(desde);
  } else {
    Esquece();
  }
  fech_.assign(fech.begin(), fech.end());
}

void MediasGuardadas::Esquece() {
  // Only rooms with no other holder are recycled; a lent one would be overwritten under its
  // reader.
  for (Media& m : medias_)
    if (m.valores.use_count() == 1) livres_.push_back(std::move(m.valores));
  medias_.clear();
}

void MediasGuardadas::Confere(uint64_t selo, std::span<const double> fech) {
  if (selo != 0 && selo == selo_) return;
  Confere(fech);
  selo_ = selo;
}

const std::vector<double>* MediasGuardadas::Procura(const Chave& chave) const {
  for (const Media& m : medias_)
    if (m.renovaDe < 0 && MesmaChave(m.chave, chave)) return m.valores.get();
  return nullptr;
}

std::shared_ptr<const std::vector<double>> MediasGuardadas::Empresta(const Chave& chave) const {
  for (const Media& m : medias_)
    if (m.renovaDe < 0 && MesmaChave(m.chave, chave)) return m.valores;
  return nullptr;
}

std::vector<double>* MediasGuardadas::PorRenovar(const Chave& chave, int& desde) {
  for (Media& m : medias_) {
    if (m.renovaDe < 0 || !MesmaChave(m.chave, chave)) continue;
    // A lent average is copied first, so its holder keeps the old values.
    if (m.valores.use_count() > 1) m.valores = std::make_shared<std::vector<double>>(*m.valores);
    desde = m.renovaDe;
    m.renovaDe = -1;
    return m.valores.get();
  }
  return nullptr;
}

std::vector<double>& MediasGuardadas::Guarda(const Chave& chave, size_t tamanho) {
  // A full table is emptied whole, so pointers from earlier Procura or Guarda calls may then see
  // their room reused.
  if (medias_.size() >= kMediasGuardadas) Esquece();
  Media& m = medias_.emplace_back();
  m.chave = chave;
  if (livres_.empty()) {
    m.valores = std::make_shared<std::vector<double>>(tamanho);
  } else {
    // A forgotten average's room, whatever it holds: the caller fills it.
    m.valores = std::move(livres_.back());
    livres_.pop_back();
    m.valores->resize(tamanho);
  }
  return *m.valores;
}

}  // namespace qv
