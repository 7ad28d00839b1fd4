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
  if (lista.size() > 2) {
    lista.erase(lista.size() - 2);
    lista += ")";
  } else {
    lista.clear();
  }
  return std::string(titulo) + lista;
}

void PaineisOsciladores::DesenhaIFR(ContextoPintura& c, double W, int slot) const { PintaIFR(c, W, slot); }
void PaineisOsciladores::DesenhaMomento(ContextoPintura& c, double W, int slot) const { PintaMomento(c, W, slot); }
void PaineisOsciladores::CalculaOBV(ContextoPintura& c, double W, int slot) const { PintaOBV(c, W, slot); }
void PaineisOsciladores::DesenhaOscDidi(ContextoPintura& c, double W, int slot) const { PintaOscDidi(c, W, slot); }
void PaineisOsciladores::DesenhaIFElder(ContextoPintura& c, double W, int slot) const { PintaForcaElder(c, W, slot); }
void PaineisOsciladores::CalculaCCI(ContextoPintura& c, double W, int slot) const { PintaCCI(c, W, slot); }
void PaineisOsciladores::CalcDMI(ContextoPintura& c, double W, int slot) const { PintaDMI(c, W, slot); }
void PaineisOsciladores::DesenhaTrix(ContextoPintura& c, double W, int slot) const { PintaTrix(c, W, slot); }
void PaineisOsciladores::DesenhaMACD(ContextoPintura& c, double W, bool histograma, bool linhas, int slot) const {
  PintaMACD(c, W, histograma, linhas, slot);
}
void PaineisOsciladores::DesenhaSuperIndex(ContextoPintura& c, double W, const std::string& legenda, int slot) const {
  PreambuloComposto(c, W, legenda, slot);
}
void PaineisOsciladores::DesenhaSinalContratos(ContextoPintura& c, double W, const std::string& legenda,
                                               int slot) const {
  PreambuloComposto(c, W, legenda, slot);
}
void PaineisOsciladores::CalculaEstocastico(ContextoPintura& c, double W, int modo, int slot) const {
  PintaEstocastico(c, W, modo, slot);
}

}  // namespace qv
