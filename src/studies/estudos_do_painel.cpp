#include "studies/estudos_do_painel.h"

#include "chart/pintura/estudo_do_painel.h"
#include "indicadores/tabela_estudos.h"
#include "studies/paineis_auxiliares.h"
#include "studies/osc_pintores.h"
#include "studies/osciladores_pintores.h"

#include <stdexcept>
#include <string>

namespace qv {

namespace {

using Pintor = void (*)(ContextoPintura& c, double W, std::string_view tag, int slot);

class Oscilador : public EstudoDoPainel {
 public:
  Oscilador(Pintor pintor, std::string_view tag) : pintor_(pintor), tag_(tag) {}
  void Pinta(ContextoPintura& c, double W, int slot) const override { pintor_(c, W, tag_, slot); }

 private:
  Pintor pintor_;
  std::string_view tag_;  // the pane's tag its row gives
};

struct PintorDoId {
  std::string_view id;
  Pintor pintor;
};

// The painter of each pane row; the MACD and the stochastic rows show
// variants of one painter (the stochastic's pane tag follows the variant it
// shows).
constexpr PintorDoId kPintoresDoPainel[] = {
    {"IFR", PintaIFR},
    {"HistogramaMACD",
     [](ContextoPintura& c, double W, std::string_view t, int k) { PintaMACD(c, W, true, false, t, k); }},
    {"MACD", [](ContextoPintura& c, double W, std::string_view t, int k) { PintaMACD(c, W, false, true, t, k); }},
    {"MACDeHistograma",
     [](ContextoPintura& c, double W, std::string_view t, int k) { PintaMACD(c, W, true, true, t, k); }},
    {"EstocasticoLento", [](ContextoPintura& c, double W, std::string_view, int k) { PintaEstocastico(c, W, 1, k); }},
    {"EstocasticoRapido", [](ContextoPintura& c, double W, std::string_view, int k) { PintaEstocastico(c, W, 0, k); }},
    {"Momento", PintaMomento},
    {"OBV", PintaOBV},
    {"OscDidi", PintaOscDidi},
    {"ForcaElder", PintaForcaElder},
    {"CCI", PintaCCI},
    {"DMI", PintaDMI},
    {"Trix", PintaTrix},
};

Pintor PintorDe(std::string_view id) {
  for (const PintorDoId& p : kPintoresDoPainel)
    if (p.id == id) return p.pintor;
  return nullptr;
}

}  // namespace

void LigaEstudosDoPainel(Registro& r) {
  LigaPaineisAuxiliares(r);
  int ordem = 0;
  for (const DescricaoEstudo& e : TabelaEstudos()) {
    ++ordem;
    if (!e.DoPainel()) continue;
    const Pintor pintor = PintorDe(e.id);
    // A pane row without its painter is a fault of this folder, found by
    // the first start.
    if (!pintor) throw std::logic_error("Estudo de painel sem pintor: " + std::string(e.id));
    r.CriaExtensao<EstudoDoPainel, Oscilador>(std::string(e.id), ordem, pintor, e.tag);
  }
}

}  // namespace qv
