#include "strategy/corridas/leituras_macd.h"

#include <algorithm>
#include <cmath>

#include "chart/pintura/escala_painel_osc.h"
#include "indicadores/osciladores_kernels.h"
#include "strategy/corridas/leituras_osciladores.h"
#include "studies/osciladores_divergencia.h"

namespace qv {

namespace {

// The two lines of bars 1..n and the pane's scale of them handed to
// `poe(macd, sinal, fator)`; false (nothing handed) when the lines cannot
// be computed.
template <class Poe>
bool LeiturasDasLinhas(const SerieBarras& serie, const std::array<int16_t, 4>& parametros, Poe&& poe) {
  const int n = serie.n();
  if (n < 1) return false;
  const size_t tamanho = serie.Fechs().size();
  thread_local std::vector<double> M, S, H;
  // The kernel writes every element of a computation it makes: the room is
  // only sized, not zeroed, per set.
  M.resize(tamanho);
  S.resize(tamanho);
  H.resize(tamanho);
  if (!CalculaMACD(serie.Fechs(), parametros[0], parametros[1], parametros[2], M, S, H)) return false;
  // The pane decides on its positions: the values through the scale of a
  // view of every bar (a run shows them all), widened by the painter's
  // margin. The scale only matters where the lines lie a residue apart.
  double max, min;
  ExtremosMACD(M.data(), S.data(), n, max, min);
  double fator = 100;
  if (std::isfinite(max) && std::isfinite(min)) {
    const double m = (max - min) * 0.08 / 2;
    fator = FatorDaFaixa(max + m, std::min(min - m, -m));
  }
  poe(M.data(), S.data(), fator);
  return true;
}

}  // namespace

void LinhasMACD::Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                          std::vector<LeituraBarra>& saida) const {
  saida.assign(static_cast<size_t>(std::max(serie.n(), 0)) + 1, LeituraBarra{});
  LeiturasDasLinhas(serie, parametros, [&saida, n = serie.n()](const double* macd, const double* sinal, double fator) {
    for (int i = 1; i <= n; ++i) {
      LeituraBarra& l = saida[static_cast<size_t>(i)];
      l.marca = true;
      l.tipo = TipoDaDecisaoOsc(DecideMACD(macd[i] * fator, sinal[i] * fator));
    }
  });
}

bool LinhasMACD::LeiturasSemPreco(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                                  std::vector<uint8_t>& saida, SeriesPartilhadas&) const {
  saida.resize(static_cast<size_t>(std::max(serie.n(), 0)) + 1);
  uint8_t* l = saida.data();
  l[0] = kSemLeitura;
  // A decision's number is its kind's.
  static_assert(static_cast<int>(TipoSinalBarra::Compra) == static_cast<int>(DecisaoOsc::Compra) &&
                static_cast<int>(TipoSinalBarra::Venda) == static_cast<int>(DecisaoOsc::Venda) &&
                static_cast<int>(TipoSinalBarra::Zera) == static_cast<int>(DecisaoOsc::Zera));
  const int n = serie.n();
  if (!LeiturasDasLinhas(serie, parametros, [l, n](const double* macd, const double* sinal, double fator) {
        DecideMACDEm(macd, sinal, fator, n, l);
      }))
    std::fill(saida.begin(), saida.end(), kSemLeitura);
  return true;
}

namespace {

// The histogram strategy's hands on a job's pass, as the pane's are on the
// painted one (the wide pen of its own entries is the painter's only).
class AcoesDoPasse final : public AcoesDivergencia {
 public:
  explicit AcoesDoPasse(PasseDoEstudo& p) : p_(p) {}
  void Compra(int i) override { p_.Marca(TipoSinalBarra::Compra, i, 0); }
  void Venda(int i) override { p_.Marca(TipoSinalBarra::Venda, i, 0); }
  void Zera(int i) override { p_.Marca(TipoSinalBarra::Zera, i, 0); }
  void CompraDestacada(int i) override { Compra(i); }
  void VendaDestacada(int i) override { Venda(i); }
  void RegistraEntrada(double preco) override { p_.RegistraEntrada(preco); }
  bool Comprado() const override { return p_.Comprado(); }
  bool Vendido() const override { return p_.Vendido(); }
  bool Estopa() const override { return p_.SaidaStop(); }
  void LimpaEstopa() override { p_.SaidaStop() = false; }

 private:
  PasseDoEstudo& p_;
};

}  // namespace

void DivergenciaHistograma::Leituras(const SerieBarras& serie, const std::array<int16_t, 4>&,
                                     std::vector<LeituraBarra>& saida) const {
  saida.assign(static_cast<size_t>(serie.n()) + 1, LeituraBarra{});
}

void DivergenciaHistograma::Percorre(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                                     PasseDoEstudo& passe) const {
  const int n = serie.n();
  if (n < 1) return;
  // As the pane starts its paint: no stop exit of an earlier study carries in.
  passe.SaidaStop() = false;
  const size_t tamanho = serie.Fechs().size();
  thread_local std::vector<double> M, S, H;
  M.assign(tamanho, 0);
  S.assign(tamanho, 0);
  H.assign(tamanho, 0);
  // A failed calculation leaves the histogram at 0, as the pane reads it.
  CalculaMACD(serie.Fechs(), parametros[0], parametros[1], parametros[2], M, S, H);
  DivergenciaMACD divergencia(passe.CV() != 0, atenue_, n);
  AcoesDoPasse acoes(passe);
  const SeriesDivergencia series{H, serie.Minimos(), serie.Maximos(), serie.Fechs()};
  for (int i = 1; i <= n; ++i) {
    if (comLinhas_) passe.Marca(TipoSinalBarra::Zera, i, 0);
    // The strategy looks at a bar inside its date window, or after it while
    // its position is still open.
    const bool aberta = passe.CV() == 0 ? passe.Comprado() : passe.Vendido();
    const int dia = serie.Dia(i);
    if (passe.booData() && !((dia >= passe.DataEst() && dia <= passe.DataEstF()) || (dia > passe.DataEstF() && aberta)))
      continue;
    // No entry from an intraday bar at 17 h or later.
    const bool podeEntrar = !serie.TemHora(i) || serie.Hora(i) / 10000 < 17;
    divergencia.Passo(i, series, podeEntrar, acoes);
  }
}

}  // namespace qv
