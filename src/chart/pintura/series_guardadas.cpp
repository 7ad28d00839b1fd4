#include "chart/pintura/series_guardadas.h"

#include <cstring>

namespace qv {
bool MesmosBits(std::span<const double> a, std::span<const double> b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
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
  std::vector<double>& s = Serie(k);
  s.assign(tamanho, inicial);
  return s;
}

}  // namespace qv
