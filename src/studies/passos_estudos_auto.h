#pragma once
// The automatic studies on the paint road of the chart windows: the
// automatic analysis and the tops and bottoms before the bar loop, the
// channels and the trend lines after the volume histogram. Each runs while
// its item of the Estudos menu is ticked, over the window's study values
// (nothing when the paint has none).
#include "chart/janela/parte_janela.h"
#include "chart/pintura/passos_pintura.h"

#include <vector>

namespace qv {

class FigurasAnaliseAuto;
class Registro;
struct DadosLegendasEstudos;

inline constexpr const char* kParteEstudosAuto = "estudos_automaticos";

// One automatic study as a step of the road.
class PassoEstudoAuto : public PassoPintura {
 public:
  using Estudo = void (*)(ContextoPintura& c, DadosLegendasEstudos& d, FigurasAnaliseAuto& f);
  PassoEstudoAuto(MomentoPintura momento, int ordem, int itemEstudos, Estudo estudo, FigurasAnaliseAuto& figuras)
      : momento_(momento), ordem_(ordem), item_(itemEstudos), estudo_(estudo), figuras_(figuras) {}
  MomentoPintura Momento() const override { return momento_; }
  int Ordem() const override { return ordem_; }
  void Executa(ContextoPintura& c) const override;

 private:
  MomentoPintura momento_;
  int ordem_;
  int item_;  // its mnuEstudos item
  Estudo estudo_;
  FigurasAnaliseAuto& figuras_;
};

// The studies' part of every chart window: its steps, no event.
class ParteEstudosAuto : public ParteJanela {
 public:
  // What the automatic analysis makes of its pivots goes to `figuras`.
  explicit ParteEstudosAuto(FigurasAnaliseAuto& figuras);
  std::vector<const PassoPintura*> Passos() const override;

 private:
  PassoEstudoAuto analise_, topoFundo_, canais_, linhas_;
};

// Registers the part; the figures must be registered already.
void LigaPassosEstudosAuto(Registro& r);

}  // namespace qv
