#pragma once
// The book panel's tab form frmBookAba as far as the book stream needs it
// now: the last message of the book view (BookDados) and of the click-order
// ticket view (EmPeDados), kept for the painters of the book, its trades and
// the ticket, which are not built yet; so they paint nothing.
#include <map>
#include <string>

#include "feeds/pintor_livro.h"

namespace qv {

class frmBookAba : public PintorLivro {
 public:
  void DesenhaLivro(int janela, std::string& mensagem) override;
  void EmPe(int janela, std::string& mensagem) override;

  const std::string& BookDados(int janela) { return bookDados_[janela]; }
  const std::string& EmPeDados(int janela) { return emPeDados_[janela]; }

 private:
  std::map<int, std::string> bookDados_, emPeDados_;
};

}  // namespace qv
