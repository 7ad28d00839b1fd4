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
};

class PintorLivro {
 public:
  virtual ~PintorLivro() = default;
  // A message of the book view ("BOOK...", "TTB...", "TTRX...") / of the
  // click-order ticket view, painted on the panel.
  virtual void DesenhaLivro(PainelLivro& painel, std::string& mensagem) = 0;
  virtual void EmPe(PainelLivro& painel, std::string& mensagem) = 0;
};

}  // namespace qv
