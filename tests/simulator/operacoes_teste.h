#pragma once
// Small trade tables for the run's tests: one row per trade, entered and
// closed on the same date text, the prices as whole or decimal numbers.
#include <string>
#include <vector>

#include "platform/numeros.h"
#include "simulator/nucleo/modelo_mlp.h"

namespace qv::teste_mlp {

struct Op {
  const char* data;  // dd/mm/yy, or dd/mm/yy hh:mm
  double entrada, saida;
  const char* simbolo = "PETR4";
};

inline EstadoMLP Estado(const std::vector<Op>& ops, int classe = 2) {
  EstadoMLP e;
  e.DecimaisAtivo = classe;
  e.LogOperacoes = "Teste (D) - Op. Comprado\r\n";
  for (const Op& o : ops) {
    LinhaTabOperMLP l;
    l[0] = l[2] = o.data;
    l[1] = TextoNumero(o.entrada);
    l[3] = TextoNumero(o.saida);
    l[8] = o.simbolo;
    e.TabOperMLP.push_back(l);
  }
  return e;
}

inline const LinhaTabelaMLP* Linha(const TabelaEstatMLP& t, const std::string& texto) {
  for (const LinhaTabelaMLP& l : t.linhas)
    if (l.texto == texto) return &l;
  return nullptr;
}

inline std::vector<std::string> Textos(const TabelaEstatMLP& t) {
  std::vector<std::string> v;
  for (const LinhaTabelaMLP& l : t.linhas) v.push_back(l.texto);
  return v;
}

}  // namespace qv::teste_mlp
