#include "strategy/execucao/lista_operacoes.h"

#include "platform/numeros.h"

#include <cstdio>

namespace qv {

EntradaListaOperacoes EntradaDaLista(const SerieBarras& serie, int barra, bool vendido, double preco,
                                     bool AlarmeNewBar) {
  EntradaListaOperacoes e;
  e.barra = barra;
  e.vendido = vendido;
  e.preco = preco;
  if (vendido)
    e.ma = AlarmeNewBar ? preco : serie.Max(barra);
  else
    e.mi = AlarmeNewBar ? preco : serie.Min(barra);
  return e;
}

std::vector<std::string> RegistrosDaOperacao(const SerieBarras& serie, const std::vector<int64_t>& amdhm,
                                             const EntradaListaOperacoes& e, int barraSaida, double precoSaida,
                                             bool saidaImediata) {
  std::vector<std::string> r;
  if (e.barra < 1 || e.barra > barraSaida || barraSaida > serie.n()) return r;
  const std::string entrada = std::to_string(e.barra);
  for (int k = e.barra; k <= barraSaida; ++k) {
    const bool ehEntrada = k == e.barra, ehSaida = !ehEntrada && k == barraSaida;
    double alta = serie.Max(k), baixa = serie.Min(k);
    if (ehEntrada) {
      alta = e.vendido ? e.ma : e.preco;
      baixa = e.vendido ? e.preco : e.mi;
    } else if (ehSaida && saidaImediata) {
      alta = baixa = precoSaida;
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
