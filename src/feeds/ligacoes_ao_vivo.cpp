/*
 * Connects a chart window's live-data calls to the free functions that do the work, supplying
 * settings, session and the hidden window's intraday link.
 */
#include "feeds/ligacoes_ao_vivo.h"

#include "feeds/faz_qm.h"
#include "feeds/janela_w.h"
#include "feeds/via_intraday_w.h"
#include "feeds/texto3.h"
#include "feeds/timer_qm.h"
#include "common/chaves_config.h"
#include "common/sessao.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

namespace qv {

// The first call also builds the hidden window.
ViaIntraday& LigacoesAoVivo::Intraday() { return janela_.W().Intraday(); }

void LigacoesAoVivo::FazQM(JanelaAoVivo& j, const std::string& registro, bool intraday) {
  // Without the qv:: the name would find this member again and recurse without end.
  qv::FazQM(j, registro, intraday);
}

std::string LigacoesAoVivo::Texto3(JanelaAoVivo& j) {
  return qv::Texto3(
      ListaConfig(kAplicacao, kSecaoGrafAbertPapel), SessaoAtual().NumJanela,
      [](const std::string& simbolo) { return LeConfig(kAplicacao, kSecaoFeeder, simbolo); },
      FormulaDoTitulo(j.Titulo()), [&j](const std::string& texto) { return j.AvaliaFormula(texto); });
}

TiqueQM LigacoesAoVivo::TiqueTimerQM(const EntradaTiqueQM& e) { return DecideTiqueQM(e); }

}  // namespace qv
