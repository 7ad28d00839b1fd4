#include "studies/paineis_osciladores.h"

#include "chart/paint/contexto_pintura.h"
#include "chart/paint/paineis_auxiliares.h"
#include "platform/numeros.h"
#include "studies/niveis_paineis.h"
#include "studies/osciladores_pintores.h"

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

namespace {

void Titulo(ContextoPintura& c, int slot, std::string_view tag) {
  if (slot < 0 || slot > 2) return;
  const auto k = static_cast<size_t>(slot);
  const LeituraEstudoPainel lido = LeEstudoPainel(TextoPainel(c, slot));
  if (!lido.estudo) {
    c.j.controles.tagP2[k].clear();
    c.j.controles.tituloP2[k].clear();
    return;
  }
  // The levels of the pane follow its stored study at every paint.
  NiveisDaJanela().NivelSV[k] = lido.estudo->nivelSV;
  NiveisDaJanela().NivelSC[k] = lido.estudo->nivelSC;
  c.j.controles.tagP2[k] = std::string(tag);
  c.j.controles.tituloP2[k] = TituloComParametros(tag, *lido.estudo);
}

}  // namespace

void PaineisOsciladores::DesenhaIFR(ContextoPintura& c, double, int slot) const { Titulo(c, slot, "IFR"); }
void PaineisOsciladores::DesenhaMomento(ContextoPintura& c, double, int slot) const { Titulo(c, slot, "Momento"); }
void PaineisOsciladores::CalculaOBV(ContextoPintura& c, double, int slot) const { Titulo(c, slot, "OBV"); }
void PaineisOsciladores::DesenhaOscDidi(ContextoPintura& c, double W, int slot) const { PintaOscDidi(c, W, slot); }
void PaineisOsciladores::DesenhaIFElder(ContextoPintura& c, double, int slot) const { Titulo(c, slot, "IF Elder"); }
void PaineisOsciladores::CalculaCCI(ContextoPintura& c, double, int slot) const { Titulo(c, slot, "CCI"); }
void PaineisOsciladores::CalcDMI(ContextoPintura& c, double W, int slot) const { PintaDMI(c, W, slot); }
void PaineisOsciladores::DesenhaTrix(ContextoPintura& c, double W, int slot) const { PintaTrix(c, W, slot); }
void PaineisOsciladores::DesenhaMACD(ContextoPintura& c, double W, bool histograma, bool linhas, int slot) const {
  PintaMACD(c, W, histograma, linhas, slot);
}
void PaineisOsciladores::CalculaEstocastico(ContextoPintura& c, double, int modo, int slot) const {
  Titulo(c, slot, modo == 1 ? "Est. Lento" : "Est. Rápido");
}

}  // namespace qv
