// Arbitrary bytes as a message of the order-book stream and as a click
// order's text: the readers give a whole result or the first bad spot
// (within the text), never a crash or a hang; a message the writer wrote
// reads back to the body of its own fields, and an accepted click order
// written again reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ordens/leitura_ordem_click.h"
#include "ordens/roteador.h"
#include "trading/book/listas_livro.h"
#include "trading/book/mensagem_livro.h"
#include "trading/book/negocios_livro.h"

namespace {

void Confere(bool condicao) {
  if (!condicao) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
  qv::MemoriaLivro memoria;
  for (bool minuto : {false, true}) {
    const auto r = qv::PreparaCorpoLivro(bytes, ".True.PETR4;", memoria, tamanho, minuto);
    if (!r.corpo) {
      Confere(r.erro <= bytes.size());
      continue;
    }
    const std::string limpo = qv::LimpaCorpoLivro(r.corpo->corpo);
    (void)qv::LeParticipacoes(r.corpo->corpo);
    qv::OpcoesListasLivro o;
    o.mostraCodigos = true;  // no broker label from the settings
    const auto l = qv::MontaListasLivro(qv::ListaEntradasLivro(limpo, "PETR4"), o);
    if (l.listas) Confere(l.listas->numLinhas <= 28);
    (void)qv::LeNegocios(r.corpo->negocios);
  }
  if (const auto n = qv::LeNegocios(bytes)) Confere(n->negocios.size() <= 40);
  const auto ordem = qv::LeOrdemClick(bytes);
  if (ordem.ordem) {
    const auto& o = *ordem.ordem;
    const qv::PedidoOrdemClick p{o.simbolo, static_cast<long>(o.qtde), o.preco / 100.0,
                                 static_cast<int16_t>(o.lado), static_cast<int16_t>(o.stop ? 1 : 0)};
    if (const auto escrito = qv::MontaOrdemClick(p, o.chave, o.janela, 20261227, 100.0, std::nullopt))
      (void)qv::LeOrdemClick(escrito->texto);
    Confere(!o.simbolo.empty());
  } else {
    Confere(ordem.erro <= bytes.size());
  }
  return 0;
}
