#include "studies/estudos_do_painel.h"

#include "chart/pintura/estudo_do_painel.h"
#include "indicadores/tabela_estudos.h"
#include "studies/paineis_auxiliares.h"
#include "studies/pintores_estudos.h"

#include <stdexcept>
#include <string>

namespace qv {

namespace {

class Oscilador : public EstudoDoPainel {
 public:
  Oscilador(PintorEstudo pintor, std::string_view tag) : pintor_(pintor), tag_(tag) {}
  void Pinta(ContextoPintura& c, double W, int slot) const override { pintor_(c, W, tag_, slot); }

 private:
  PintorEstudo pintor_;
  std::string_view tag_;  // the pane's tag its row gives
};

}  // namespace

void LigaEstudosDoPainel(Registro& r) {
  LigaPaineisAuxiliares(r);
  int ordem = 0;
  for (const DescricaoEstudo& e : TabelaEstudos()) {
    ++ordem;
    if (!e.DoPainel()) continue;
    const PintorEstudo pintor = PintorDoEstudo(e.id);
    // A pane row without its painter is a fault of this folder, found by
    // the first start.
    if (!pintor) throw std::logic_error("Estudo de painel sem pintor: " + std::string(e.id));
    r.CriaExtensao<EstudoDoPainel, Oscilador>(std::string(e.id), ordem, pintor, e.tag);
  }
}

}  // namespace qv
