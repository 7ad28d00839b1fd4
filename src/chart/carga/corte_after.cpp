/*
 * Yields one keep-or-drop answer per record, from plain text comparisons: yyyymmdd days sort as
 * text in calendar order.
 */
#include "chart/carga/corte_after.h"

#include <algorithm>

namespace qv {

bool CortaAfterMarket(std::string_view dia, int hora, int minuto, const OpcoesCorteAfter& o) {
  if (!(dia > std::string_view(o.dataCorteIntra)) || !o.semAfterB.empty() ||
      o.titulo.find("(LOTE PADRAO)") == std::string::npos)
    return false;
  const std::string_view verao = o.logHVerao;
  if (verao.size() < 10) return false;
  const std::string_view modo = verao.substr(0, 2);
  const std::string_view troca = verao.substr(verao.size() - 8);
  if (!std::all_of(troca.begin(), troca.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;

  const bool aposCedo = hora >= 18 || (hora >= 17 && minuto >= 30);  // 17:30
  const bool aposTarde = hora >= 19 || (hora >= 18 && minuto >= 30);  // 18:30
  const bool desdeATroca = dia >= troca;
  // With "1020161016", a 17:45 record is dropped on 20161020, where the limit is 17:30, but kept
  // on 20161010, where it is 18:30; mode "11" swaps the sides.
  if (modo == "10") return desdeATroca ? aposCedo : aposTarde;
  if (modo == "11") return desdeATroca ? aposTarde : aposCedo;
  return false;
}

}  // namespace qv
