/*
 * Turns four automatic studies into paint steps and registers them as one window part. At each
 * paint a step tests its menu item and the window's study values, then calls its study through a
 * function pointer of one shared signature. The part owns the four steps, and they share by
 * reference one FigurasAnaliseAuto, which the analysis alone passes on to its study.
 */
#include "studies/passos_estudos_auto.h"

#include "chart/janela/parte_janela.h"
#include "chart/pintura/contexto_pintura.h"
#include "platform/registro.h"
#include "studies/auto_analise.h"
#include "studies/auto_canais.h"
#include "studies/auto_linhas_tendencia.h"
#include "studies/auto_topos_fundos.h"

#include <vector>

namespace qv {

namespace {

// These adapters give the studies a common signature; the three that make no figures leave that
// argument unnamed.
void AnaliseDoPasso(ContextoPintura& c, DadosLegendasEstudos& d, FigurasAnaliseAuto& f) { AutoAnalise(c, d, f); }
void TopoFundoDoPasso(ContextoPintura& c, DadosLegendasEstudos& d, FigurasAnaliseAuto&) { MarcaTopoFundo(c, d); }
void CanaisDoPasso(ContextoPintura& c, DadosLegendasEstudos& d, FigurasAnaliseAuto&) { TracaCanais(c, d); }
void LinhasDoPasso(ContextoPintura& c, DadosLegendasEstudos& d, FigurasAnaliseAuto&) { TracaLinhasTendencia(c, d); }

// One automatic study as a step of the road.
class PassoEstudoAuto : public PassoPintura {
 public:
  using Estudo = void (*)(ContextoPintura& c, DadosLegendasEstudos& d, FigurasAnaliseAuto& f);
  PassoEstudoAuto(MomentoPintura momento, int ordem, size_t itemEstudos, Estudo estudo, FigurasAnaliseAuto& figuras)
      : momento_(momento), ordem_(ordem), item_(itemEstudos), estudo_(estudo), figuras_(figuras) {}
  MomentoPintura Momento() const override { return momento_; }
  int Ordem() const override { return ordem_; }
  void Executa(ContextoPintura& c) const override {
    // Both tests run at paint time, so ticking the item takes effect at the next paint; the
    // pointer is tested before it is dereferenced.
    if (c.j.menus.mnuEstudos[item_] && c.j.legendasEstudos) estudo_(c, *c.j.legendasEstudos, figuras_);
  }

 private:
  MomentoPintura momento_;
  int ordem_;
  size_t item_;  // its mnuEstudos item
  Estudo estudo_;
  FigurasAnaliseAuto& figuras_;
};

// The analysis and the tops and bottoms come last before the bars, over
// what the earlier steps of that moment drew (the robot panel, 20); the
// channels come before the trend lines.
class ParteEstudosAuto : public ParteJanela {
 public:
  // Arguments are moment, order and menu item: the channels (item 4, order 0) precede the trend
  // lines (item 3, order 10).
  explicit ParteEstudosAuto(FigurasAnaliseAuto& figuras)
      : analise_(MomentoPintura::AntesBarras, 50, 0, AnaliseDoPasso, figuras),
        topoFundo_(MomentoPintura::AntesBarras, 60, 7, TopoFundoDoPasso, figuras),
        canais_(MomentoPintura::AposVolume, 0, 4, CanaisDoPasso, figuras),
        linhas_(MomentoPintura::AposVolume, 10, 3, LinhasDoPasso, figuras) {}
  // These point into the part itself, so they are valid while it lives.
  std::vector<const PassoPintura*> Passos() const override { return {&analise_, &topoFundo_, &canais_, &linhas_}; }

 private:
  PassoEstudoAuto analise_, topoFundo_, canais_, linhas_;
};

}  // namespace

void LigaPassosEstudosAuto(Registro& r) {
  r.CriaExtensao<ParteJanela, ParteEstudosAuto>(kParteEstudosAuto, 0, r.Servico<FigurasAnaliseAuto>());
}

}  // namespace qv
