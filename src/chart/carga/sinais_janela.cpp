/*
 * Queues a sound by name; the player is captured by reference and must outlive the queued action.
 */
#include "chart/carga/sinais_janela.h"

namespace qv {

void EnfileiraSom(const std::string& nome, ServicoAcoes& acoes, TocadorSom& tocador) {
  if (nome.empty()) return;
  acoes.Enfileira("som", nome, [nome, &tocador] { return tocador.TocaSom(nome); });
}

}  // namespace qv
