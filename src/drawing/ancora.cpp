#include "drawing/ancora.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qv {

namespace {

// yyyymmddhhmm: the moment an intraday test compares (seconds left out).
long long Momento(const DataBarra& d) { return static_cast<long long>(d.dia) * 10000 + d.hora / 100; }

enum class Teste { Falhou, Achou, AchouAntes };

// The test of one bar: Achou at bar j, AchouAntes for the bar before it.
Teste TestaBarra(Periodo periodo, const DataBarra& barra, const DataBarra& ancora, bool mesmoDia) {
  switch (periodo) {
    case Periodo::Diario:
      return barra.dia == ancora.dia ? Teste::Achou : Teste::Falhou;
    case Periodo::Semanal:
    case Periodo::Mensal:
      if (barra.dia > ancora.dia) return Teste::AchouAntes;
      return barra.dia == ancora.dia ? Teste::Achou : Teste::Falhou;
    case Periodo::Intraday:
      if (mesmoDia && (barra.forma == FormaData::Dia) != (ancora.forma == FormaData::Dia))
        return barra.dia == ancora.dia ? Teste::Achou : Teste::Falhou;
      return Momento(barra) >= Momento(ancora) ? Teste::Achou : Teste::Falhou;
  }
  return Teste::Falhou;
}

std::optional<double> PosicaoAchada(Teste t, int j, double fracao) {
  if (t == Teste::Achou) return (j - 1) + fracao;
  if (t == Teste::AchouAntes) return (j - 2) + fracao;
  return std::nullopt;
}

}  // namespace

double LocalizaAncora(const PainelPreco& p, const PontoObjeto& ponto, bool mesmoDia) {
  const double pos = ponto.posBarra;
  if (ponto.data.empty()) return pos;
  const SerieBarras& s = p.serie;
  const int n = s.n();
  if (n < 1) return pos;
  const std::optional<DataBarra> d = LeDataBarra(ponto.data);
  // A date that is no date is found nowhere: the last bar.
  if (!d) return ponto.data.find('/') != std::string::npos ? n : pos;
  const double fracao = pos - std::floor(pos);
  if (d->dia > s.Dia(n)) {
    // After the last loaded bar: the projected slots, the last bar first.
    for (int j = n; j <= n + kSlotsAncora; ++j) {
      const std::optional<DataBarra> b = j == n ? std::optional<DataBarra>(s.DataDe(n)) : LeDataBarra(DataDaBarra(p, j));
      if (!b) break;
      if (auto r = PosicaoAchada(TestaBarra(p.periodo, *b, *d, mesmoDia), j, fracao)) return *r;
    }
    return n;
  }
  // The dates grow with the bars: no bar before the first one of the
  // anchor's day can meet any test, so the search starts there.
  const auto dias = s.Dias();
  const int inicio = static_cast<int>(std::lower_bound(dias.begin() + 1, dias.begin() + 1 + n, d->dia) - dias.begin());
  for (int j = std::max(1, inicio); j <= n; ++j) {
    if (auto r = PosicaoAchada(TestaBarra(p.periodo, s.DataDe(j), *d, mesmoDia), j, fracao)) return *r;
    // A daily anchor is on its own day or on none.
    if (p.periodo == Periodo::Diario && s.Dia(j) > d->dia) break;
  }
  return n;
}

}  // namespace qv
