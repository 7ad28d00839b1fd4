#include "trading/frm_book_aba.h"

#include "common/sessao.h"

namespace qv {

void frmBookAba::DesenhaLivro(int janela, std::string& mensagem) {
  // A trade-filter-only session shows no book.
  if (SessaoAtual().SoMLP) return;
  bookDados_[janela] = mensagem;
}

void frmBookAba::EmPe(int janela, std::string& mensagem) { emPeDados_[janela] = mensagem; }

}  // namespace qv
