#pragma once
// The book painters of the order-book panel (subsystem 28, a folder above):
// they receive every book message of the stream and repaint the last one.
// Registered as extension kPintorLivro; without one the messages are
// dropped.
#include <string>

namespace qv {

inline constexpr const char* kPintorLivro = "frmBookAba";

class PintorLivro {
 public:
  virtual ~PintorLivro() = default;
  // A message of the book view ("BOOK...", "TTB...", "TTRX...") of chart
  // window `janela` (its number) / of the click-order ticket view.
  virtual void DesenhaLivro(int janela, std::string& mensagem) = 0;
  virtual void EmPe(int janela, std::string& mensagem) = 0;
};

}  // namespace qv
