#include "strategy/robo/roteador_do_programa.h"

#include "app/programas_auxiliares.h"
#include "common/envia_mensagem.h"
#include "common/guarda_ordem.h"
#include "common/procura_processo.h"
#include "platform/mensagens.h"

namespace qv {

bool RoteadorDoPrograma::Rodando() { return ProcuraProcessoExato("rzq.exe") > 0; }

void RoteadorDoPrograma::Abre() { AbreRoteador(d_, inet_, janela1_); }

bool RoteadorDoPrograma::Envia(const std::string& texto) {
  // The settings window sends the link command only, never an order.
  if (const ConferenciaOrdem g = ConfereComandoRoteador(texto); !g.aceita) {
    d_.Mensagem(AvisoOrdemRecusada(g), "Ordem não enviada", BotoesMsg::Ok, IconeMsg::Critico);
    return false;
  }
  if (EnviaOrdemRoteador(d_, texto, kJanelaRoteador, janela1_)) return true;
  // A missing window was offered to open; one that took no notice is said.
  if (JanelaExiste(kJanelaRoteador))
    d_.Mensagem("O roteador de ordens não respondeu. Nenhuma configuração foi aplicada.", "Falha no Roteador",
                BotoesMsg::Ok, IconeMsg::Critico);
  return false;
}

std::string AjusteMaximoDoServidor(const ServicosBusca& servicos) {
  return AjusteMaximoDaResposta(PegaURL(servicos, SiteServicoPadrao() + "/vxa.asp", "1"));
}

}  // namespace qv
