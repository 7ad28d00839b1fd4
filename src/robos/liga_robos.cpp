/*
 * One chart holder is created first and shared: the reference registered as Grafico1VX is the same
 * one handed to the window part.
 */
#include "robos/liga_robos.h"

#include "chart/janela/parte_janela.h"
#include "robos/janela/ligacoes_vx.h"
#include "robos/parte_grafico1_vx.h"
#include "robos/relogio_bolsa_vx.h"

namespace qv {

void LigaRobos(Registro& r) {
  Grafico1DaJanelaVX& grafico = r.Guarda<Grafico1DaJanelaVX>();
  r.Registra<Grafico1VX>(grafico);
  r.CriaExtensao<ParteJanela, ParteGrafico1VX>("robos_grafico1", 0, grafico);
  r.Cria<RelogioBolsaVX, RelogioBolsaVX>();
  RegistraSaidasVX(r);
  RegistraGerenteVX(r);
}

}  // namespace qv
