/*
 * Reads and writes one run's section, addressed by the application name and the id. Le fetches the
 * list afresh on each call and ValoresDaLista sorts it into fields, so nothing is cached between
 * reads.
 */
#include "progress_tool/secao_tarimba.h"

#include "platform/armazem_config.h"
#include "platform/textos.h"

namespace qv {

ValoresSecao ValoresDaLista(const std::vector<std::pair<std::string, std::string>>& pares) {
  ValoresSecao v;
  // Each key name is paired with a pointer into v, so a match writes straight into the result.
  const std::pair<std::string_view, std::string*> chaves[] = {
      {"Left", &v.Left},     {"Top", &v.Top},     {"Inicio", &v.Inicio}, {"sAPN", &v.sAPN},
      {"Tarimba", &v.Tarimba}, {"Conj", &v.Conj}, {"NiT", &v.NiT},       {"Ni", &v.Ni},
      {"NroPap", &v.NroPap}, {"NiPap", &v.NiPap}, {"TiT", &v.TiT},       {"Ti", &v.Ti},
      {"Fecha", &v.Fecha}};
  for (const auto& [chave, valor] : pares)
    for (const auto& [nome, destino] : chaves)
      if (IguaisSemCaixa(chave, nome)) {
        *destino = valor;
        // Leaves only the inner loop; if a key occurs twice, the later value wins.
        break;
      }
  return v;
}

ValoresSecao SecaoTarimbaConfig::Le() { return ValoresDaLista(ListaConfig(kAplicacaoTarimba, id_)); }

bool SecaoTarimbaConfig::PedeParada() {
  // A store that accepted the write but reads back otherwise has not
  // carried the request to the run.
  return GravaConfig(kAplicacaoTarimba, id_, "STOP", "S") &&
         LeConfig(kAplicacaoTarimba, id_, "STOP") == "S";
}

}  // namespace qv
