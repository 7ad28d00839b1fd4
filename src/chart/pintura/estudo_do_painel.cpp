/*
 * Looks up each table row's study by its id, with nullptr holding the other rows' places so that
 * positions match the table.
 */
#include "chart/pintura/estudo_do_painel.h"

#include "indicadores/tabela_estudos.h"
#include "platform/registro.h"

namespace qv {

std::vector<const EstudoDoPainel*> EstudosDoPainelDe(const Registro& r) {
  std::vector<const EstudoDoPainel*> estudos;
  for (const DescricaoEstudo& e : TabelaEstudos()) estudos.push_back(e.DoPainel() ? r.Extensao<EstudoDoPainel>(e.id) : nullptr);
  return estudos;
}

}  // namespace qv
