#pragma once
// The drawn objects of the chart windows, for the drawing commands that run
// on a window outside its pointer's events (the Draw menu's items): each
// window hands its objects to the drawing tools when it is made
// (FerramentasDoGrafico::LigaPonteiro), and they are found here by the
// window for as long as it lives.
namespace qv {

class ComandosGrafico;
struct ListasObjetos;

class ObjetosDasJanelas {
 public:
  static constexpr const char* kNomeServico = "objetos desenhados das janelas";
  virtual ~ObjetosDasJanelas() = default;
  // Null for a window that handed none (or is gone).
  virtual ListasObjetos* De(const ComandosGrafico& j) const = 0;
};

}  // namespace qv
