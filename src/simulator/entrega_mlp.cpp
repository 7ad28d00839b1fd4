/*
 * Copies a simulator delivery into a record of its own, then builds the load's input from that
 * record.
 */
#include "simulator/entrega_mlp.h"

namespace qv {

UltimaEntregaMLP CopiaEntrega(const EntregaSimuladorMLP& e) {
  UltimaEntregaMLP u;
  u.tabela = e.tabela;
  u.modoDisparo = e.modoDisparo;
  u.lblFator = e.lblFator;
  u.txtLote = e.txtLote;
  u.DataFinal = e.DataFinal;
  u.CV = e.CV;
  u.titulo = e.titulo;
  // The package is copied by value, so the record does not depend on the delivery's own.
  if (e.pacote) u.pacote = *e.pacote;
  return u;
}

EntradaCargaMLP EntradaDaCarga(const UltimaEntregaMLP& u, int NumJanela, const std::string& textoArquivo) {
  EntradaCargaMLP e;
  e.NumJanela = NumJanela;
  e.TabOperMLP = u.tabela.TabOperMLP;
  e.LogOperacoes = u.tabela.LogOperacoes;
  // A file text given by the caller wins over the stored list.
  e.textoArquivo = textoArquivo.empty() ? u.textoLista : textoArquivo;
  if (u.pacote) {
    e.ModoMLP = true;
    // Stops at the shorter of the two section lists.
    for (size_t k = 0; k < e.SecoesMLP.size() && k < u.pacote->secoes.size(); ++k) e.SecoesMLP[k] = u.pacote->secoes[k];
    e.FiltrosMLP = u.pacote->filtros;
    e.OrigMLP = u.pacote->orig;
  }
  e.lblFator = u.lblFator;
  e.txtLote = u.txtLote;
  e.optDisparo = u.modoDisparo;
  return e;
}

}  // namespace qv
