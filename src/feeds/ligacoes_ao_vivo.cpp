#include "feeds/ligacoes_ao_vivo.h"

#include "chart/carga/chaves_grafico.h"
#include "common/chaves_config.h"
#include "common/sessao.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "feeds/timer_qm.h"

namespace qv {

bool ConstrutorBarrasIntra::MontaBarrasIntra(const Pedido& p, std::string& texto) {
  EntradaMontaIntra e;
  e.intervalo = p.intervalo;
  e.ultimaBarra = p.ultimaBarra;
  e.corta = LeConfig(kAplicacao, kSecaoPref, kChaveSemAfterB).empty() &&
            p.titulo.find("(LOTE PADRAO)") != std::string::npos;
  e.inicioAfter = InicioAfterMarket(SessaoAtual().Log_HVerao);
  std::string barras = texto;
  if (!qv::MontaBarrasIntra(e, hosts_, barras)) return false;
  texto = barras;
  // Only bar records go to the day file (twelve digits, "20" first).
  if (texto.size() >= 12 && texto.compare(0, 2, "20") == 0 &&
      texto.find_first_not_of("0123456789") >= 12)
    GravaDiaIntra(ArquivoDiaIntraday(p.simbolo, p.intervalo), texto);
  return true;
}

void LigacoesAoVivo::DesenhaUltimoPreco(ContextoPintura&) {}

TiqueQM LigacoesAoVivo::TiqueTimerQM(const EntradaTiqueQM& e) { return DecideTiqueQM(e); }

}  // namespace qv
