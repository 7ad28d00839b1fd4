#pragma once
// The book painters of the order-book panel (subsystem 28, a folder above):
// they receive every book message of the stream and repaint the last one.
// Registered as extension kPintorLivro; without one the messages are
// dropped.
#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "platform/relogio.h"

namespace qv {

inline constexpr const char* kPintorLivro = "frmBookAba";

struct PedidoOrdemClick;

// What a painter reaches of chart window 1's order-book panel: the picture
// picBOOK (drawn on a copy of what it shows; Mostra puts the drawing on the
// screen, so a paint that ends early leaves the panel as it was), the
// chart's symbol, the menu check marks, the broker list and the clock.
class PainelLivro {
 public:
  virtual ~PainelLivro() = default;
  virtual Canvas& Tela() = 0;
  virtual void Mostra() = 0;
  virtual std::string Simbolo() const = 0;  // txtTicker's tag
  virtual bool Marca(const char* item, int indice) const = 0;
  virtual void DefineMarca(const char* item, int indice, bool marca) = 0;
  virtual std::string Corretoras() const = 0;  // ListaCorretoras
  virtual DataHora Agora() const = 0;
  virtual uint64_t Tique() const = 0;
  // The chart's newest bar: its date (yyyymmdd) and close.
  virtual std::string DataUltimaBarra() const = 0;
  virtual double UltimoFechamento() const = 0;
  // A click order to the router, at once, through the order-router link's
  // one click-order sender: its identifier, or "" when it was refused
  // before it went out (the user is told why, as of a missing router).
  virtual std::string EnviaOrdemClick(const PedidoOrdemClick& pedido, int janela) = 0;
  // A robot command to the router, sent after the current event.
  virtual void EnviaComando(const std::string& texto) = 0;
  // The pressure marker on the price pane, at the height of the chart's last
  // price: 1 buying (green, above it), 2 selling (red, below it); 0 none and
  // -1 (the paint did not complete) hide it.
  virtual void PoeSetaPressao(int estado) = 0;
  // One repaint of the price pane, after the current event (the open orders changed).
  virtual void RepintaGrafico() = 0;
  // A notice to the user.
  virtual void Avisa(const std::string& texto) = 0;
  // The click ladder's preview under the pointer: two lines around the row
  // from y1 to y2 (the picture's scale) and the order's text at yTexto on its colour;
  // hidden when `visivel` is false.
  virtual void MostraPrevia(bool visivel, double y1, double y2, double yTexto, const std::string& texto,
                            Cor fundo) = 0;
};

class PintorLivro {
 public:
  virtual ~PintorLivro() = default;
  // A message of the book view ("BOOK...", "TTB...", "TTRX...") / of the
  // click-order ticket view, painted on the panel.
  virtual void DesenhaLivro(PainelLivro& painel, std::string& mensagem) = 0;
  virtual void EmPe(PainelLivro& painel, std::string& mensagem) = 0;
  // The mouse over the click ladder, at (x, y) in the picture's 12 by 12
  // scale: a button release sends the order under it, a move previews it.
  virtual void moClick(PainelLivro& painel, double x, double y) = 0;
  virtual void moMove(PainelLivro& painel, double x, double y) = 0;
  // The order-book menu's commands: the next trades message is painted
  // whatever its time / the next book message counts as new.
  virtual void LimpaCache() = 0;
  virtual void LimpaSequencia() = 0;
};

}  // namespace qv
