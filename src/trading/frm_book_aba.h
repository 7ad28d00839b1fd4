#pragma once
// The book panel's companion form frmBookAba: the last message of the book
// view (BookDados) and of the click-order ticket view (EmPeDados), and the
// painters' state of the process (the sequence guard, the trades cache, the
// quantity colour carried from paint to paint).
#include <map>
#include <string>

#include "feeds/pintor_livro.h"
#include "trading/book/contexto_livro.h"

namespace qv {

class frmBookAba : public PintorLivro {
 public:
  void DesenhaLivro(PainelLivro& painel, std::string& mensagem) override;
  void EmPe(PainelLivro& painel, std::string& mensagem) override;

  const std::string& BookDados(int janela) { return bookDados_[janela]; }
  const std::string& EmPeDados(int janela) { return emPeDados_[janela]; }
  EstadoLivro& Estado() { return estado_; }

 private:
  std::map<int, std::string> bookDados_, emPeDados_;
  EstadoLivro estado_;
};

}  // namespace qv
