#pragma once
// What folders above the chart do when the user's request changes a chart
// window's symbol (the ticker box, a list menu, a linked window): each
// registered TrocaDeSimbolo runs once the load has brought the new symbol.
// A layout's load is not such a change: what the layout sets stays.
namespace qv {

class frmGraphic1;

class TrocaDeSimbolo {
 public:
  virtual ~TrocaDeSimbolo() = default;
  virtual void SimboloTrocado(frmGraphic1& janela) const = 0;
};

}  // namespace qv
