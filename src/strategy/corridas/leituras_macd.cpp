#include "strategy/corridas/leituras_macd.h"

#include <algorithm>
#include <cmath>

#include "chart/pintura/escala_painel_osc.h"
#include "indicadores/osciladores_kernels.h"
#include "strategy/corridas/leituras_osciladores.h"
#include "studies/osciladores_divergencia.h"

namespace qv {

namespace {

// The readings of bars 1..n handed to `poe(bar, kind)`; false (nothing
// handed) when the lines cannot be computed.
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
  // Plain pointers: the readings written through a byte pointer could
  // otherwise be any of the lines' room, reloaded at every bar.
  const double* macd = M.data();
  const double* sinal = S.data();
  // A value that is not finite takes no part: it stands in as the
  // starting extreme, which changes nothing (a select, not a branch). Each
  // line keeps its own extremes, so that the bars do not wait on one chain
  // of comparisons; which of two equal extremes is kept does not change
  // the scale.
  double maxM = -INFINITY, minM = INFINITY, maxS = -INFINITY, minS = INFINITY;
  for (int i = 1; i <= n; ++i) {
    const double a = macd[i], b = sinal[i];
    const bool finitoA = a - a == 0, finitoB = b - b == 0;
    maxM = std::max(maxM, finitoA ? a : -INFINITY);
    minM = std::min(minM, finitoA ? a : INFINITY);
    maxS = std::max(maxS, finitoB ? b : -INFINITY);
    minS = std::min(minS, finitoB ? b : INFINITY);
  }
  const double max = std::max(maxM, maxS), min = std::min(minM, minS);
  double fator = 100;
  if (std::isfinite(max) && std::isfinite(min)) {
    const double m = (max - min) * 0.08 / 2;
    fator = FatorDaFaixa(max + m, std::min(min - m, -m));
  }
  for (int i = 1; i <= n; ++i) poe(i, TipoDaDecisaoOsc(DecideMACD(macd[i] * fator, sinal[i] * fator)));
  return true;
}

}  // namespace

void LinhasMACD::Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                          std::vector<LeituraBarra>& saida) const {
  saida.assign(static_cast<size_t>(std::max(serie.n(), 0)) + 1, LeituraBarra{});
  LeiturasDasLinhas(serie, parametros, [&saida](int i, TipoSinalBarra tipo) {
    LeituraBarra& l = saida[static_cast<size_t>(i)];
    l.marca = true;
    l.tipo = tipo;
  });
}

bool LinhasMACD::LeiturasSemPreco(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                                  std::vector<uint8_t>& saida, SeriesPartilhadas&) const {
  saida.resize(static_cast<size_t>(std::max(serie.n(), 0)) + 1);
  uint8_t* l = saida.data();
  l[0] = kSemLeitura;
  if (!LeiturasDasLinhas(serie, parametros, [l](int i, TipoSinalBarra tipo) { l[i] = static_cast<uint8_t>(tipo); }))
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
