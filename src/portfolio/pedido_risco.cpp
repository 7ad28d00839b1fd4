/*
 * Fetches the risk page and sorts the outcome into three ends: a failed or empty reply keeps the
 * default SemResposta, while a parsed body is Lida, or Ilegivel with erroEm.
 */
#include "portfolio/pedido_risco.h"

#include "platform/cliente_http.h"

namespace qv {

ObtencaoRisco ObtemEstatisticasRisco(const std::string& url, int msTotal) {
  OpcoesHttp opcoes;
  opcoes.msConexao = 10000;
  opcoes.msTotal = msTotal;
  opcoes.limiteBytes = 64 * 1024;
  const RespostaHttp resposta = BuscaUrlComEventos(url, opcoes);
  ObtencaoRisco o;
  if (!resposta.ok || resposta.corpo.empty()) return o;
  const LeituraRisco l = LeRespostaRisco(resposta.corpo);
  o.fim = l.valor ? ObtencaoRisco::Fim::Lida : ObtencaoRisco::Fim::Ilegivel;
  o.valor = l.valor;
  o.erroEm = l.erroEm;
  return o;
}

}  // namespace qv
