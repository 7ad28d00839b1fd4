#pragma once
// What folders above the chart do when the user's request changes a chart
// window's symbol (the ticker box, a list menu, a linked window): each
// registered TrocaDeSimbolo is told before the load of another symbol
// starts (the load may still be refused) and once the load has brought it.
// A layout's load is not such a change: what the layout sets stays.
namespace qv {

class frmGraphic1;

class TrocaDeSimbolo {
 public:
  virtual ~TrocaDeSimbolo() = default;
  virtual void AntesDaTroca(frmGraphic1& janela) const {}
  virtual void SimboloTrocado(frmGraphic1& janela) const = 0;
};

}  // namespace qv
