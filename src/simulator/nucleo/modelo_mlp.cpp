/*
 * Supplies the statistics tables' fixed names and starting headers, and the key lookup that tells
 * whether a row is already present.
 */
#include "simulator/nucleo/modelo_mlp.h"

#include <algorithm>

namespace qv {

const char* NomeTabelaMLP(int tabela) {
  // The order must follow the TabelaMLP indices, since the index alone picks the name.
  static const char* const nomes[kNumTabelasMLP] = {
      "Série",       "Ano",         "Ano Mês",         "Mês",     "Semana",        "Dia",
      "Hora",        "Hora Min",    "Minuto",          "Mes X NOperMes", "Nº Barras", "Pula Antes",
      "Pula Depois", "Nº Oper Mês", "Nº Oper Dia",     "Acu Nº Oper Dia", "Ajuste",  "Nº Oper Série",
      "Letra Série", "Sér.X NOperSérie", "Feriado",    "IBOV-A",  "IBOV-B"};
  return tabela >= 0 && tabela < kNumTabelasMLP ? nomes[tabela] : "";
}

// Equal counts mean the key set covers the rows and can answer alone. With 3 rows and 2 keys, some
// row was added without its key, so the rows themselves are scanned.
bool TabelaEstatMLP::Tem(const std::string& chave) const {
  if (chaves.size() == linhas.size()) return chaves.count(chave) != 0;
  return std::any_of(linhas.begin(), linhas.end(), [&](const LinhaTabelaMLP& l) { return l.chave == chave; });
}

TabelaEstatMLP TabelaDeDesenhoMLP(int tabela) {
  TabelaEstatMLP t;
  // The headers differ where the row's figures do: the "Ajuste" table has eight columns, the
  // others four.
  if (tabela == kTabSerie)
    t.cabecalhos = {"Filtro", "Pontos", "Trades", "Pts/Trade"};
  else if (tabela == kTabAjuste)
    t.cabecalhos = {"Filtro", "SQN", "Pontos", "R2", "% Lucros", "DrawDown", "Meses Neg Seq", "Ordena"};
  else if (tabela == kTabSerXNOperSerie)
    t.cabecalhos = {"Filtro", "Pontos", "#", "%"};
  else
    t.cabecalhos = {"Filtro", "Pontos", "#", "Pts/#"};
  return t;
}

TabelaEstatMLP TabelaSQNDeDesenho() {
  TabelaEstatMLP t;
  t.cabecalhos = {"Ano", "$1", "#1", "Média 1", "Desvio 1", "SQN 1", "$2", "#2", "Média 2", "Desvio 2", "SQN 2"};
  return t;
}

}  // namespace qv
