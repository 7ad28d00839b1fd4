/*
 * Switches the automatic agent on or off, taking the mark on mnuManuOutros(2) as the current
 * state. Each direction asks for confirmation first and then changes the mark, the automatic start
 * and the stored "Agente" setting together, so that they agree.
 */
#include "menus/comandos_agente.h"

#include "app/programas_auxiliares.h"
#include "common/chaves_config.h"
#include "common/envia_mensagem.h"
#include "common/sessao.h"
#include "menus/despacho_menus.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos.h"
#include "platform/execucao.h"

#include <QCoreApplication>

#include <unistd.h>

namespace qv {

std::string ProgramaAgente() { return QCoreApplication::applicationDirPath().toStdString() + "/BorvelAgt"; }

void mnuAgente_Click() {
  Dialogos& d = CaixasDosMenus();
  // Tested before either direction, so while the data state is "Bloq" the mark and the settings
  // stay as they are.
  if (SessaoAtual().EstadoDados == "Bloq") {
    d.Mensagem("O Quorvex está sendo atualizado, aguarde.", "Aguarde", BotoesMsg::Ok, IconeMsg::Informacao);
    return;
  }
  if (Marcado("mnuManuOutros", 2)) {
    // An answer other than Sim returns before anything has changed.
    if (d.Mensagem("Deseja realmente desabilitar o Agente automático e voltar\r\n"
                   "a fazer as atualizações das cotações manualmente?",
                   "Pergunta", BotoesMsg::SimNao, IconeMsg::Pergunta) != RespostaMsg::Sim)
      return;
    DefineMarcado("mnuManuOutros", 2, false);
    EnviaMensagem(d, "Sair", kJanelaAgente, kCodigoComando);
    ApagaAutoIniciarAgt();
    GravaConfig(kAplicacao, kSecaoPref, "Agente", "SemAgt");
    // The agent is installed with borvel and never fetched again, so its
    // program stays: switching it back on must find it.
    return;
  }
  if (d.Mensagem("Esta ação habilitará o Agente automático para\r\n"
                 "atualizações das cotações. Deseja continuar?",
                 "Pergunta", BotoesMsg::SimNao, IconeMsg::Pergunta) != RespostaMsg::Sim)
    return;
  DefineMarcado("mnuManuOutros", 2, true);
  GravaAutoIniciarAgt();
  GravaConfig("BorvelAgt", kSecaoPref, "StartUp", "False");
  GravaConfig(kAplicacao, kSecaoPref, "Agente", "OK");
  const std::string agente = ProgramaAgente();
  // The program is started only if the file exists and may be executed; the mark and the settings
  // written above stay either way.
  if (::access(agente.c_str(), X_OK) == 0) IniciaPrograma(agente, {}, {}, std::string(kJanelaAgente));
}

}  // namespace qv
