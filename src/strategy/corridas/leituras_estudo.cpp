/*
 * Compares two averages of the close bar by bar and hands the outcome either as full LeituraBarra
 * entries or as one byte a bar. Both forms go through Cruza, so they follow the same rule.
 * Leituras computes its averages in per-thread buffers, while the shared routes get them through
 * Medias from SeriesPartilhadas, keyed by source object and period, where PreparaPartilhadas may
 * have put them beforehand.
 */
#include "strategy/corridas/leituras_estudo.h"

#include <algorithm>
#include <cmath>

#include "indicadores/estudo_medias.h"

namespace qv {

namespace {

// Writes bars 0..n of a crossing's readings through escreve(bar, marca,
// tipo), every entry in one pass (a job's readings are rewritten in place,
// never cleared first). An average counts bars before the first as copies
// of the first close: a reading starts once both periods are filled with
// real bars.
template <class Escreve>
void Cruza(int n, int p1, int p2, const double* a, const double* b, Escreve&& escreve) {
  // Periods 9 and 21 leave bars 0 to 20 without a reading and start at 21. The cap at n + 1
  // matters for short series: with n = 10 the first loop stops after bar 10, the last entry.
  const int inicio = std::min(std::max(p1, p2), n + 1);
  for (int k = 0; k < inicio; ++k) escreve(k, false, TipoSinalBarra::Zera);
  for (int k = inicio; k <= n; ++k) {
    // A NaN compares false both ways and would otherwise pass for equal averages, handing Zera
    // where there is no value.
    if (std::isfinite(a[k]) && std::isfinite(b[k]))
      escreve(k, true, a[k] > b[k] ? TipoSinalBarra::Compra : a[k] < b[k] ? TipoSinalBarra::Venda : TipoSinalBarra::Zera);
    else
      escreve(k, false, TipoSinalBarra::Zera);
  }
}

void CruzaEm(int n, int p1, int p2, const double* a, const double* b, std::vector<LeituraBarra>& saida) {
  saida.resize(static_cast<size_t>(n) + 1);
  LeituraBarra* l = saida.data();
  Cruza(n, p1, p2, a, b, [l](int k, bool marca, TipoSinalBarra tipo) {
    // The whole entry is replaced, so no price or flag from an earlier use of the vector survives.
    LeituraBarra x{};
    if (marca) {
      x.marca = true;
      x.tipo = tipo;
    }
    l[k] = x;
  });
}

}  // namespace

void CruzamentoMedias::Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                                std::vector<LeituraBarra>& saida) const {
  const int n = serie.n();
  saida.assign(static_cast<size_t>(n) + 1, LeituraBarra{});
  const int p1 = parametros[0], p2 = parametros[1];
  if (p1 < 1 || p2 < 1 || n < 1) return;
  // Per thread, so that the jobs of a run allocate nothing here.
  thread_local std::vector<double> m1, m2;
  m1.resize(static_cast<size_t>(n) + 1);
  m2.resize(static_cast<size_t>(n) + 1);
  // If either average fails, saida stays as assigned above: n + 1 unmarked entries.
  if (!MediaSimples(serie.Fechs(), p1, 1, n, 1, m1) || !MediaSimples(serie.Fechs(), p2, 1, n, 1, m2)) return;
  CruzaEm(n, p1, p2, m1.data(), m2.data(), saida);
}

// The pointers lead into entries owned by partilhadas, which adding other periods does not move;
// they must not be used after it is gone.
bool CruzamentoMedias::Medias(const SerieBarras& serie, int p1, int p2, SeriesPartilhadas& partilhadas,
                              bool soPrepara, const std::vector<double>*& m1,
                              const std::vector<double>*& m2) const {
  const int n = serie.n();
  if (p1 < 1 || p2 < 1 || n < 1) return false;
  // An average that cannot be made is left empty: no reading from it.
  const auto faz = [&](int p) {
    return [&serie, n, p](std::vector<double>& m) {
      m.resize(static_cast<size_t>(n) + 1);
      if (!MediaSimples(serie.Fechs(), p, 1, n, 1, m)) m.clear();
    };
  };
  // False here does not tell of a failure, only that there are no series to read yet.
  if (soPrepara) {
    partilhadas.Prepara(this, p1, faz(p1));
    partilhadas.Prepara(this, p2, faz(p2));
    return false;
  }
  const auto media = [&](int p) -> const std::vector<double>& { return partilhadas.Serie(this, p, faz(p)); };
  // Equal periods share one key, so both pointers meet the same series and the bars that get a
  // reading read as flat.
  m1 = &media(p1);
  m2 = &media(p2);
  return !m1->empty() && !m2->empty();
}

void CruzamentoMedias::PreparaPartilhadas(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                                          SeriesPartilhadas& partilhadas) const {
  const std::vector<double>* m1 = nullptr;
  const std::vector<double>* m2 = nullptr;
  Medias(serie, parametros[0], parametros[1], partilhadas, true, m1, m2);
}

void CruzamentoMedias::LeiturasPartilhadas(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                                           std::vector<LeituraBarra>& saida, SeriesPartilhadas& partilhadas) const {
  const int n = serie.n();
  const int p1 = parametros[0], p2 = parametros[1];
  const std::vector<double>* m1 = nullptr;
  const std::vector<double>* m2 = nullptr;
  if (!Medias(serie, p1, p2, partilhadas, false, m1, m2)) {
    // Medias also refuses an n below 1, hence the clamp: saida always keeps at least entry 0.
    saida.assign(static_cast<size_t>(std::max(n, 0)) + 1, LeituraBarra{});
    return;
  }
  CruzaEm(n, p1, p2, m1->data(), m2->data(), saida);
}

bool CruzamentoMedias::LeiturasSemPreco(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                                        std::vector<uint8_t>& saida, SeriesPartilhadas& partilhadas) const {
  const int n = serie.n();
  const int p1 = parametros[0], p2 = parametros[1];
  const std::vector<double>* m1 = nullptr;
  const std::vector<double>* m2 = nullptr;
  if (!Medias(serie, p1, p2, partilhadas, false, m1, m2)) {
    saida.assign(static_cast<size_t>(std::max(n, 0)) + 1, kSemLeitura);
    // True even without averages: the byte form exists and says "no reading" at every bar, whereas
    // false would tell the caller that the source lacks this form.
    return true;
  }
  saida.resize(static_cast<size_t>(n) + 1);
  uint8_t* l = saida.data();
  Cruza(n, p1, p2, m1->data(), m2->data(), [l](int k, bool marca, TipoSinalBarra tipo) {
    l[k] = marca ? static_cast<uint8_t>(tipo) : kSemLeitura;
  });
  return true;
}

}  // namespace qv
