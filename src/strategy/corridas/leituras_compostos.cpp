/*
 * Adapts a composite study's verdict series to the readings the signal pass takes, one entry per
 * bar. FonteDoComposto builds a source only for captions that have such series.
 */
#include "strategy/corridas/leituras_compostos.h"

#include "studies/compostos_series.h"

namespace qv {

// soNoDiario_ reads the member, not the moved-from argument, so legenda_ must stay declared before
// it.
VeredictoComposto::VeredictoComposto(std::string legenda, int CV)
    : legenda_(std::move(legenda)), CV_(CV), soNoDiario_(CompostoSoNoDiario(legenda_)) {}

void VeredictoComposto::Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                                 std::vector<LeituraBarra>& saida) const {
  const int n = serie.n();
  saida.assign(static_cast<size_t>(n) + 1, LeituraBarra{});
  if (n < 1) return;
  // Kept per thread so that its vectors are allocated once; what says how
  // to read them starts afresh.
  thread_local SeriesComposto series;
  series.veredicto = 0;
  series.codigo = 0;
  const EntradaComposto e{serie, legenda_, {double(parametros[0]), double(parametros[1]), double(parametros[2]),
                                            double(parametros[3])}, CV_};
  // saida already holds n + 1 unmarked entries, so a failure here hands nothing.
  if (!SeriesDoComposto(e, series)) return;
  const std::vector<double>& v = series.s[series.veredicto];
  // Bars past the end of a shorter series stay unmarked.
  for (int i = 1; i <= n && static_cast<size_t>(i) < v.size(); ++i) {
    LeituraBarra& l = saida[static_cast<size_t>(i)];
    l.marca = true;
    const int d = SinalDoVeredicto(series, v[static_cast<size_t>(i)]);
    // A zero verdict still marks the bar, as Zera, unlike a bar without a reading.
    l.tipo = d > 0 ? TipoSinalBarra::Compra : d < 0 ? TipoSinalBarra::Venda : TipoSinalBarra::Zera;
  }
}

std::shared_ptr<const FonteLeituras> FonteDoComposto(const std::string& legenda, int CV) {
  if (!TemSeriesComposto(legenda)) return nullptr;
  return std::make_shared<VeredictoComposto>(legenda, CV);
}

}  // namespace qv
