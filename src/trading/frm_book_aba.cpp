#include "trading/frm_book_aba.h"

#include "common/sessao.h"
#include "trading/book/desenha_livro.h"

namespace qv {

namespace {

ContextoLivro Contexto(PainelLivro& p) {
  ContextoLivro c{p.Tela()};
  c.simbolo = p.Simbolo();
  c.janela = SessaoAtual().NumJanela;
  c.resumo = p.Marca("mnuLOi", 8);
  c.codigos = p.Marca("mnuLOi", 9);
  c.nomeCompleto = p.Marca("mnuLOi", 10);
  c.corretoras = p.Corretoras();
  c.agora = p.Agora();
  c.tique = p.Tique();
  return c;
}

}  // namespace

void frmBookAba::DesenhaLivro(PainelLivro& painel, std::string& mensagem) {
  // A trade-filter-only session shows no book.
  if (SessaoAtual().SoMLP) return;
  bookDados_[SessaoAtual().NumJanela] = mensagem;
  ContextoLivro c = Contexto(painel);
  qv::DesenhaLivro(c, estado_, mensagem);
  if (c.marcaIBOV) painel.DefineMarca("mnuIBOV", -1, true);
  if (c.mostra) painel.Mostra();
}

void frmBookAba::EmPe(PainelLivro& /*painel*/, std::string& mensagem) {
  emPeDados_[SessaoAtual().NumJanela] = mensagem;
}

}  // namespace qv
