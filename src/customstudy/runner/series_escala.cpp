/*
 * Turns the texts and optional numbers of an evaluated study into series holding a value and a
 * state per element, then derives what a pane needs from them. Where numbers come with the texts,
 * one that is not NaN wins; otherwise the text decides between empty, number and text. The readers
 * differ in how they treat their inputs: copying them, taking over the number array, or rereading
 * only changed texts. The remaining functions read the lines' look from the settings, measure a
 * pane's values and close the arrow series at one bar.
 */
#include "customstudy/runner/series_escala.h"

#include "common/paleta_cores.h"
#include "customstudy/runner/bytes_dos_bits.h"
#include "customstudy/textos_formula.h"
#include "platform/numeros.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {

namespace {

// The value is set to 0 before the text is judged, so an empty or non-numeric element leaves no
// NaN or stale number in v. The caller must already have sized v and e beyond b.
void LeTexto(const std::string& t, SerieEstudo& s, size_t b) {
  s.v[b] = 0.0;
  s.e[b] = EstadoValor::Vazio;
  if (t.empty()) return;
  if (const auto v = LeValor(t)) {
    s.v[b] = *v;
    s.e[b] = EstadoValor::Numero;
  } else {
    s.e[b] = EstadoValor::Texto;
  }
}

}  // namespace

SerieEstudo SerieDeTextos(const std::vector<std::string>& textos) {
  SerieEstudo s;
  s.Redimensiona(static_cast<int>(textos.size()));
  for (size_t b = 0; b < textos.size(); ++b) LeTexto(textos[b], s, b);
  return s;
}

SerieEstudo SerieDeTextos(const std::vector<std::string>& textos, const std::vector<double>& numeros) {
  SerieEstudo s;
  LeTextos(textos, numeros, s);
  return s;
}

namespace {

// Every element is rewritten, so whatever s held does not matter. `depois` runs only for elements
// whose text was read, after the reading, so it may clear that text. With 3 numbers for 5 texts,
// elements 3 and 4 go straight to their texts; surplus numbers are ignored.
template <class Depois>
void LeTextosE(const std::vector<std::string>& textos, const std::vector<double>& numeros, SerieEstudo& s,
               Depois&& depois) {
  s.v.resize(textos.size());
  s.e.resize(textos.size());
  const size_t comNumero = std::min(numeros.size(), textos.size());
  // Plain pointers: the series' fields are not read again at every element.
  const double* n = numeros.data();
  double* v = s.v.data();
  EstadoValor* e = s.e.data();
  for (size_t b = 0; b < comNumero; ++b) {
    if (!std::isnan(n[b])) {
      v[b] = n[b];
      e[b] = EstadoValor::Numero;
    } else {
      LeTexto(textos[b], s, b);
      depois(b);
    }
  }
  for (size_t b = comNumero; b < textos.size(); ++b) {
    LeTexto(textos[b], s, b);
    depois(b);
  }
}

}  // namespace

void LeTextos(const std::vector<std::string>& textos, const std::vector<double>& numeros, SerieEstudo& s) {
  LeTextosE(textos, numeros, s, [](size_t) {});
}

void TomaTextos(std::vector<std::string>& textos, std::vector<double>& numeros, SerieEstudo& s) {
  // The swap below makes `numeros` the series' value array, which needs exactly one place per
  // text; any other size is copied element by element.
  if (numeros.size() != textos.size()) {
    LeTextosE(textos, numeros, s, [&textos](size_t b) {
      if (!textos[b].empty()) textos[b].clear();
    });
    return;
  }
  // The numbers are the series' values already: only the elements without
  // one read their texts.
  s.v.swap(numeros);
  const size_t n = textos.size();
  s.e.resize(n);
  // Taken after the swap and the resize. LeTexto writes through s without resizing, so both
  // pointers hold through the loops.
  const double* v = s.v.data();
  EstadoValor* e = s.e.data();
  const auto semNumero = [&](size_t b) {
    LeTexto(textos[b], s, b);
    if (!textos[b].empty()) textos[b].clear();
  };
  size_t b = 0;
#if defined(__SSE2__)
  // Eight elements a step, their states written as one word: a number
  // where the value is no NaN. The rare others read their texts after.
  static_assert(static_cast<uint8_t>(EstadoValor::Numero) == 1 && static_cast<uint8_t>(EstadoValor::Vazio) == 0);
  for (; b + 8 <= n; b += 8) {
    const __m128d x0 = _mm_loadu_pd(v + b), x1 = _mm_loadu_pd(v + b + 2);
    const __m128d x2 = _mm_loadu_pd(v + b + 4), x3 = _mm_loadu_pd(v + b + 6);
    // A value compares as ordered with itself unless it is NaN, so bit k tells whether element b +
    // k has a number. With NaN only at b + 1 and b + 4 the mask is 0xED, and just those two go to
    // semNumero.
    const unsigned numeros8 = static_cast<unsigned>(
        _mm_movemask_pd(_mm_cmpord_pd(x0, x0)) | _mm_movemask_pd(_mm_cmpord_pd(x1, x1)) << 2 |
        _mm_movemask_pd(_mm_cmpord_pd(x2, x2)) << 4 | _mm_movemask_pd(_mm_cmpord_pd(x3, x3)) << 6);
    const uint64_t estados = kBytesDosBits[numeros8];
    // Written before semNumero runs, which then replaces the states of the elements without a
    // number.
    std::memcpy(e + b, &estados, sizeof estados);
    if (numeros8 == 0xFF) continue;
    for (size_t k = 0; k < 8; ++k)
      if ((numeros8 >> k & 1) == 0) semNumero(b + k);
  }
#endif
  // Handles the last elements, fewer than eight, or the whole series without SSE2.
  for (; b < n; ++b) {
    if (!std::isnan(v[b])) {
      e[b] = EstadoValor::Numero;
      continue;
    }
    semNumero(b);
  }
}

// An unchanged text leaves its element untouched, so s must still be as it was read from `lidos`.
void LeTextosMudados(const std::vector<std::string>& textos, std::vector<std::string>& lidos, SerieEstudo& s) {
  if (lidos.size() != textos.size() || s.v.size() != textos.size() || s.e.size() != textos.size()) {
    s = SerieDeTextos(textos);
    lidos = textos;
    return;
  }
  for (size_t b = 0; b < textos.size(); ++b) {
    if (textos[b] == lidos[b]) continue;
    LeTexto(textos[b], s, b);
    lidos[b] = textos[b];
  }
}

SerieEstudo SerieDeFlechas(const std::vector<std::optional<double>>& valores) {
  SerieEstudo s;
  LeFlechas(valores, s);
  return s;
}

void LeFlechas(const std::vector<std::optional<double>>& valores, SerieEstudo& s) {
  // Only positions with a value are written below; the others rely on being emptied here.
  s.Redimensiona(static_cast<int>(valores.size()));
  for (size_t b = 0; b < valores.size(); ++b)
    if (valores[b]) s.Define(static_cast<int>(b), *valores[b]);
}

std::array<AparenciaLinha, 4> LeAparenciaLinhas(const LeituraConfig& le, std::string_view estudo, int painel) {
  std::array<AparenciaLinha, 4> a{};
  // Calling an empty std::function would throw, so without a reader all four lines keep their
  // defaults.
  if (!le) return a;
  const std::string chave = std::to_string(painel);
  for (int k = 0; k < 4; ++k) {
    // For study "Abc" on pane 2, the first line is read from section ":Abc:Linha1" under key "2".
    const std::string secao = ":" + std::string(estudo) + ":Linha" + std::to_string(k + 1);
    const std::string def = le(secao, chave);
    if (def.empty()) continue;
    AparenciaLinha& l = a[static_cast<size_t>(k)];
    if (const auto cor = CorRGB(LeDefLinha(def, 4))) l.cor = static_cast<Cor>(*cor);
    // Styles 0..4 and widths 1..4 are what the editor offers; anything
    // else in a hand-edited definition keeps the plain line.
    if (const auto estilo = LeInteiro16(LeDefLinha(def, 5)); estilo && *estilo >= 0 && *estilo <= 4) l.estilo = *estilo;
    if (const auto largura = LeInteiro16(LeDefLinha(def, 6)); largura && *largura >= 1 && *largura <= 4)
      l.espessura = *largura;
  }
  return a;
}

// Values 4 and 7 give {7, 0}; values -2 and 5 give {5, -2}.
std::pair<double, double> ExtremosPainel(const ExecucaoEstudoPers& e, int Co, int Cf) {
  double maximo = 0, minimo = 0;
  for (int i = std::max(Co, 0); i <= Cf; ++i)
    for (const SerieEstudo& s : e.L) {
      if (!s.Numero(i)) continue;
      maximo = std::max(maximo, s.v[static_cast<size_t>(i)]);
      minimo = std::min(minimo, s.v[static_cast<size_t>(i)]);
    }
  return {maximo, minimo};
}

bool PainelSemValores(const ExecucaoEstudoPers& e, int Co, int Cf) {
  for (const SerieEstudo& s : e.L) {
    const int ate = std::min(Cf, s.Tamanho() - 1);
    // Testing > 0 or < 0, rather than != 0, lets a NaN count as no value, just as the max and min
    // of ExtremosPainel pass over it.
    for (int i = std::max(Co, 0); i <= ate; ++i)
      if (s.e[static_cast<size_t>(i)] == EstadoValor::Numero && (s.v[static_cast<size_t>(i)] > 0 || s.v[static_cast<size_t>(i)] < 0))
        return false;
  }
  return true;
}

void FechaFlecha(SerieEstudo& flecha, int n) {
  // An arrow already given at n is kept, and the bounds are tested before the element is looked
  // at.
  if (n >= 0 && n < flecha.Tamanho() && !flecha.Numero(n)) flecha.Define(n, 0);
}

}  // namespace qv
