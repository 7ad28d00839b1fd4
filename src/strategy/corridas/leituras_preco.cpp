#include "strategy/corridas/leituras_preco.h"

#include "indicadores/estudo_didi.h"
#include "indicadores/estudo_hilo.h"
#include "indicadores/estudo_medias.h"
#include "indicadores/estudo_sar.h"
#include "indicadores/valores_estudo.h"
#include "studies/auto_topos_fundos.h"

#include <algorithm>

namespace qv {

void PontosSar::Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                         std::vector<LeituraBarra>& saida) const {
  const int n = serie.n();
  saida.assign(static_cast<size_t>(n) + 1, LeituraBarra{});
  if (n < 1) return;
  // As the painter takes a tuned set: the factor's step and maximum in
  // hundredths; a smoothing other than 1 or 2 is 2.
  ParametrosSar p;
  p.AFs = parametros[0] / 100.0;
  p.AFm = parametros[1] / 100.0;
  p.SarSuave = parametros[2] == 1 || parametros[2] == 2 ? parametros[2] : 2;
  const size_t tam = static_cast<size_t>(n) + 1;
  thread_local std::vector<double> marca, reversao;
  thread_local std::vector<DirecaoSar> direcao;
  marca.assign(tam, 0);
  reversao.assign(tam, 0);
  direcao.assign(tam, DirecaoSar::Nenhuma);
  if (!TemValor(CalculaSar(serie.Maximos(), serie.Minimos(), n, p, {marca, direcao, reversao}))) return;
  // The painter keeps one price across bars, the last reversal level set,
  // which the pass may change at a mark: a bar that sets none hands the
  // price in force.
  for (int i = InicioSar(); i <= n; ++i) {
    const size_t b = static_cast<size_t>(i);
    LeituraBarra& l = saida[b];
    l.marca = true;
    l.tipo = direcao[b] == DirecaoSar::Alta ? TipoSinalBarra::Compra : TipoSinalBarra::Venda;
    l.herdaPreco = !TemValor(reversao[b]);
    if (!l.herdaPreco) l.preco = reversao[b];
  }
}

void AtivadorHiLo::Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                            std::vector<LeituraBarra>& saida) const {
  const int n = serie.n();
  saida.assign(static_cast<size_t>(n) + 1, LeituraBarra{});
  if (n < 1) return;
  // The breakout mode outside 1..3 is 1, as on the chart.
  const int romp = parametros[1] >= 1 && parametros[1] <= 3 ? parametros[1] : 1;
  const ParametrosHiLo p{parametros[0], romp, CV_};
  const size_t tam = static_cast<size_t>(n) + 1;
  thread_local std::vector<double> alta, baixa, precos;
  thread_local std::vector<EstadoHiLo> estado;
  thread_local std::vector<SinalHiLo> sinal;
  alta.assign(tam, 0);
  baixa.assign(tam, 0);
  precos.assign(tam, 0);
  estado.assign(tam, EstadoHiLo::Nenhum);
  sinal.assign(tam, SinalHiLo::Nenhum);
  // With the strategy on, the signals cover the whole history.
  constexpr int kInicio = 1;
  if (!CalculaHiLo(serie.Aberts(), serie.Maximos(), serie.Minimos(), serie.Fechs(), kInicio, p, true,
                   {alta, baixa, estado, precos, sinal}))
    return;
  // As the SAR's: one price kept across bars, set by the bars that set
  // one (with or without a signal), else the one in force after the pass.
  bool novo = false;
  double preco = 0;
  for (int i = InicioHiLo(kInicio, p); i <= n; ++i) {
    const size_t b = static_cast<size_t>(i);
    if (TemValor(precos[b])) preco = precos[b], novo = true;
    if (sinal[b] == SinalHiLo::Nenhum) continue;
    LeituraBarra& l = saida[b];
    l.marca = true;
    l.tipo = sinal[b] == SinalHiLo::Compra ? TipoSinalBarra::Compra : TipoSinalBarra::Venda;
    l.herdaPreco = !novo;
    l.preco = preco;
    novo = false;
  }
}

void PivosTopoFundo::Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                              std::vector<LeituraBarra>& saida) const {
  const int n = serie.n();
  saida.assign(static_cast<size_t>(n) + 1, LeituraBarra{});
  if (n < 1) return;
  const int T = std::max(0, static_cast<int>(parametros[0]));
  // With the strategy on, the scan covers the whole history.
  constexpr int kInicio = 1;
  const ResultadoTopoFundo r = CalculaTopoFundo(serie, T, kInicio, n);
  size_t proximo = 0;
  for (int i = std::max(kInicio + 1, kInicio - T); i <= n; ++i) {
    const TopoFundo* p = proximo < r.pivos.size() && r.pivos[proximo].confirmacao == i ? &r.pivos[proximo++] : nullptr;
    LeituraBarra& l = saida[static_cast<size_t>(i)];
    l.marca = true;
    if (p)
      l.tipo = p->fundo ? TipoSinalBarra::Compra : TipoSinalBarra::Venda;
    else
      l.segueLado = true;
  }
}

void AgulhadasDidiPreco::Leituras(const SerieBarras& serie, const std::array<int16_t, 4>&,
                                  std::vector<LeituraBarra>& saida) const {
  saida.assign(static_cast<size_t>(serie.n()) + 1, LeituraBarra{});
}

void AgulhadasDidiPreco::Percorre(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                                  PasseDoEstudo& passe) const {
  const int n = serie.n();
  if (n < 1) return;
  const size_t tam = static_cast<size_t>(n) + 1;
  thread_local std::array<std::vector<double>, 3> m;
  thread_local std::vector<double> valor;
  thread_local std::vector<Agulhada> tipo;
  thread_local std::vector<int> barra;
  valor.resize(tam);
  for (size_t k = 0; k < 3; ++k) {
    m[k].assign(tam, kSemValor);
    const int p = parametros[k];
    // As the averages' painter hands them to the needles: every value of
    // the simple one from bar 1, the exponential one's after its seed.
    const bool feita = exponencial_ ? MediaExponencial(serie.Fechs(), p, n, valor)
                                    : MediaSimples(serie.Fechs(), p, 1, n, 1.0, valor);
    if (!feita) continue;
    bool semente = exponencial_;
    for (int i = exponencial_ ? std::max(InicioMediaExponencial(p), 0) : 1; i <= n; ++i) {
      const double v = valor[static_cast<size_t>(i)];
      if (!TemValor(v)) continue;
      if (semente) {
        semente = false;
        continue;
      }
      if (i >= 1) m[k][static_cast<size_t>(i)] = v;
    }
  }
  tipo.assign(tam, Agulhada::Nenhuma);
  barra.assign(tam, 0);
  if (!AgulhadasDidi(serie.Aberts(), serie.Maximos(), serie.Minimos(), serie.Fechs(), m[0], m[1], m[2], n,
                     {tipo, barra}))
    return;
  for (int i = 1; i <= n; ++i) {
    switch (tipo[static_cast<size_t>(i)]) {
      case Agulhada::Compra: passe.Marca(TipoSinalBarra::Compra, i, 0); break;
      case Agulhada::Venda: passe.Marca(TipoSinalBarra::Venda, i, 0); break;
      case Agulhada::Nenhuma:
        if (passe.SlotsCompra() == 1 && passe.Comprado())
          passe.Marca(TipoSinalBarra::Compra, i, 0);
        else if (passe.SlotsVenda() == 1 && passe.Vendido())
          passe.Marca(TipoSinalBarra::Venda, i, 0);
        else
          passe.Marca(TipoSinalBarra::Zera, i, 0);
        break;
    }
  }
}

}  // namespace qv
