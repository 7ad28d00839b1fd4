/*
 * Logs a socket's latest error in the settings store, under a key that ends in the window number,
 * so numbered windows keep separate entries.
 */
#include "feeds/ligacao_w.h"

#include "common/sessao.h"
#include "feeds/fila_pedidos.h"
#include "platform/armazem_config.h"
#include "platform/relogio.h"

namespace qv {

void RegistraErroSocket(const std::string& chave, int numero, const std::string& descricao, const Relogio& relogio) {
  GravaConfig("ApoioZQ-0", "Erro", chave + std::to_string(SessaoAtual().NumJanela),
              DataHoraTexto(relogio.Agora()) + " " + std::to_string(numero) + " " + descricao);
}

}  // namespace qv
