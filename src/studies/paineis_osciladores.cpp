/*
 * Builds a pane caption by appending the set parameters to the title as a comma-separated list in
 * parentheses.
 */
#include "studies/paineis_osciladores.h"

#include "chart/pintura/contexto_pintura.h"
#include "platform/numeros.h"
#include "studies/osc_pintores.h"
#include "studies/osciladores_pintores.h"
#include "studies/titulo_painel_estudo.h"

namespace qv {

std::string TituloComParametros(std::string_view titulo, const EstudoPainel& e) {
  std::string lista = " (";
  for (double v : e.var)
    if (v > 0) lista += TextoNumero(v) + ", ";
  if (e.nivelSV != 0) lista += std::to_string(e.nivelSV) + ", ";
  if (e.nivelSC != 0) lista += std::to_string(e.nivelSC) + ", ";
  // More than the two opening characters means something was added: " (14, 70, " loses its last
  // two and closes as " (14, 70)".
  if (lista.size() > 2) {
    lista.erase(lista.size() - 2);
    lista += ")";
  } else {
    lista.clear();
  }
  return std::string(titulo) + lista;
}

}  // namespace qv
