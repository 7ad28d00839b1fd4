// The frame the three built-in studies share: their names, their pane, the
// stored definition and pane variables as for any custom study, and fresh
// empty lines for the kernels to fill.
#include "customstudy/grafico_estudo_pers.h"
#include "customstudy/runner/z2_generico.h"

namespace qv {

bool ExecutaEstudoEspecial(ContextoPintura& c, ExecucaoEstudoPers& e, int& Index, EtapasEstudoPers& etapas,
                           JanelaEstudosPers& j) {
  const EstudoEspecial tipo = QualEstudoEspecial(e.Estudo);
  if (tipo == EstudoEspecial::Nenhum) return false;
  // Stop ATR and Keltner are drawn over the prices whatever pane was chosen.
  if (tipo != EstudoEspecial::Z3aV) Index = 3;
  e.Index = Index;
  etapas.Generico(c, e);
  j.motor.PulaScript = true;
  for (SerieEstudo& s : e.L) s.Redimensiona(kPosicoesEstudo);
  e.Flecha.Redimensiona(kPosicoesEstudo);
  VariaveisDoPainel(c, e, etapas);
  etapas.CalculaEspecial(c, tipo, e);
  j.motor.PulaScript = false;
  return true;
}

}  // namespace qv
