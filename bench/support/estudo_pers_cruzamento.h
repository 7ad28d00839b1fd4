#pragma once
// The custom study the optimisation benchmarks cross two averages with: two
// lines, MMS of the close of periods Var1 and Var2, bought while line 1 is
// above line 2, sold while below.
#include "customstudy/runner/sinais_sem_tela.h"

namespace qv::bench {

inline EstudoPersSemTela EstudoPersCruzamentoMedias() {
  EstudoPersSemTela e;
  e.Estudo = "Cruza";
  e.Index = 0;
  e.linhas = {":Linha:Linha 1:Tipo:0_14_0:Func:MMS[Fe_A; Var1]:Cor:Roxo:Estilo:0:Espessura:1",
              ":Linha:Linha 2:Tipo:0_14_0:Func:MMS[Fe_A; Var2]:Cor:Azul:Estilo:0:Espessura:1", "", ""};
  e.aparencia[0].cor = 0x800080;
  e.aparencia[1].cor = 0xFF0000;
  ClausulaRegra& c = e.regras.clausulas[0];
  c.cboLinhas = "Linha 1", c.cboOperador = "> (Maior)", c.cboLinhasSCV = "Linha 2", c.presente = true;
  ClausulaRegra& v = e.regras.clausulas[2];
  v = c;
  v.cboOperador = "< (Menor)";
  return e;
}

}  // namespace qv::bench
