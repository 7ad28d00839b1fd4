#include "strategy/execucao/lista_operacoes.h"

#include "platform/numeros.h"

#include <cstdio>

namespace qv {

EntradaListaOperacoes EntradaDaLista(const SerieBarras& serie, int barra, bool vendido, double preco,
                                     bool proximaBarra) {
  EntradaListaOperacoes e;
  e.vendido = vendido;
  e.preco = preco;
  if (proximaBarra) {
    // A signal of the newest bar fills on no bar: no trade, no records.
    e.barra = barra + 1;
    if (e.barra <= serie.n()) e.ma = serie.Max(e.barra), e.mi = serie.Min(e.barra);
    return e;
  }
  e.barra = barra;
  e.ma = vendido ? serie.Max(barra) : preco;
  e.mi = vendido ? preco : serie.Min(barra);
  return e;
}

std::vector<std::string> RegistrosDaOperacao(const SerieBarras& serie, const std::vector<int64_t>& amdhm,
                                             const EntradaListaOperacoes& e, int barraSaida, double precoSaida,
                                             bool saidaNaAbertura) {
  std::vector<std::string> r;
  const int n = serie.n();
  int fim = barraSaida;
  bool umPreco = true;  // the exit record carries its fill price as both values
  double precoFim = precoSaida;
  if (saidaNaAbertura) {
    if (barraSaida + 1 <= n) {
      fim = barraSaida + 1;
      precoFim = serie.Abert(fim);
    } else {
      umPreco = false;
    }
  }
  if (e.barra < 1 || e.barra > fim || fim > n) return r;
  const std::string entrada = std::to_string(e.barra);
  for (int k = e.barra; k <= fim; ++k) {
    const bool ehEntrada = k == e.barra, ehSaida = !ehEntrada && k == fim;
    double alta = serie.Max(k), baixa = serie.Min(k);
    if (ehEntrada) {
      alta = e.ma;
      baixa = e.mi;
      // Entered and left at the same open: the position lived on no price
      // of the bar but that one.
      if (k == fim && saidaNaAbertura && umPreco) alta = baixa = precoFim;
    } else if (ehSaida && umPreco) {
      alta = baixa = precoFim;
    }
    char data[16];
    const auto idx = static_cast<size_t>(k);
    std::snprintf(data, sizeof data, "%012lld", static_cast<long long>(idx < amdhm.size() ? amdhm[idx] : 0));
    std::string linha = ehEntrada ? "_E(" : ehSaida ? "_S(" : "_M(";
    linha += data;
    linha += ")[" + entrada + "]Ma" + TextoNumero(alta) + "Mi" + TextoNumero(baixa);
    if (ehSaida) linha += '#';
    r.push_back(std::move(linha));
  }
  return r;
}

}  // namespace qv
