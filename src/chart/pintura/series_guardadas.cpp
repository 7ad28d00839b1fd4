/*
 * Decides whether kept series still stand by comparing the inputs and parameters with copies of
 * those they came from. Valem is all or nothing, while Desde also finds the first changed bar and
 * falls back on Valem when it cannot. Both clear prontas_ on a change, so a fill cut short before
 * Prontas is not taken as complete next time.
 */
#include "chart/pintura/series_guardadas.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace qv {
bool MesmosBits(std::span<const double> a, std::span<const double> b) {
  // The empty case is settled apart because memcmp must not be given null pointers, even for 0
  // bytes.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

// b is read up to a's length, so the caller compares the sizes first.
size_t PrimeiraDiferenca(std::span<const double> a, std::span<const double> b) {
  size_t i = 0;
  while (i < a.size() && std::bit_cast<uint64_t>(a[i]) == std::bit_cast<uint64_t>(b[i])) ++i;
  return i;
}

int SeriesGuardadas::Desde(std::initializer_list<std::span<const double>> entradas,
                           std::initializer_list<double> parametros) {
  bool mesmas = prontas_ && entradas.size() == entradas_.size() &&
                MesmosBits(std::span<const double>(parametros.begin(), parametros.size()), parametros_);
  bool iguais = true;
  size_t desde = SIZE_MAX, k = 0;
  for (auto e = entradas.begin(); mesmas && e != entradas.end(); ++e, ++k) {
    mesmas = e->size() == entradas_[k].size();
    if (!mesmas) break;
    const size_t d = PrimeiraDiferenca(*e, entradas_[k]);
    // The earliest change over all inputs counts: differences at 118 and 120 give 118.
    if (d < e->size()) iguais = false, desde = std::min(desde, d);
  }
  if (mesmas && iguais) return 0;
  // A change at entry 0 cannot be returned as such, since 0 tells the caller that everything
  // holds; it becomes a full refill.
  if (!mesmas || desde == 0) return Valem(entradas, parametros) ? 0 : -1;
  k = 0;
  for (auto e = entradas.begin(); e != entradas.end(); ++e, ++k)
    if (desde < e->size())
      std::copy(e->begin() + static_cast<std::ptrdiff_t>(desde), e->end(),
                entradas_[k].begin() + static_cast<std::ptrdiff_t>(desde));
  prontas_ = false;
  return static_cast<int>(desde);
}

bool SeriesGuardadas::Valem(std::initializer_list<std::span<const double>> entradas,
                            std::initializer_list<double> parametros) {
  bool iguais = prontas_ && entradas.size() == entradas_.size() &&
                MesmosBits(std::span<const double>(parametros.begin(), parametros.size()), parametros_);
  size_t k = 0;
  for (auto e = entradas.begin(); iguais && e != entradas.end(); ++e, ++k) iguais = MesmosBits(*e, entradas_[k]);
  if (iguais) return true;
  prontas_ = false;
  entradas_.resize(entradas.size());
  k = 0;
  for (const std::span<const double>& e : entradas) entradas_[k++].assign(e.begin(), e.end());
  parametros_.assign(parametros.begin(), parametros.end());
  return false;
}

std::vector<double>& SeriesGuardadas::Serie(size_t k, size_t tamanho, double inicial) {
  // at() throws for a k above 2.
  std::vector<double>& s = Serie(k);
  s.assign(tamanho, inicial);
  return s;
}

}  // namespace qv
