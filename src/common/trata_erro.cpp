/*
 * Builds one text record from the four shared values of ErroAtual(), keeps it in the session and
 * puts it ahead of the earlier ones in the settings, then picks a message by error number. The
 * overload taking values fills the shared ones first and goes on to the plain TrataErro, which
 * records before it shows anything. The steps run inside Tenta, so one that throws does not stop
 * the next.
 */
#include "common/trata_erro.h"

#include "common/base64.h"
#include "common/chaves_config.h"
#include "common/conversoes.h"
#include "common/enderecos.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "common/versao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos.h"
#include "platform/textos.h"

#include <QApplication>
#include <optional>

namespace qv {
namespace {

// The description without "A1 " markers, accents and apostrophes.
std::string DescricaoSemMarcas(std::string_view descricao) {
  // Drops "A1 " wherever it occurs, not just at the start: "A1 Conexão d'água" becomes "Conexao
  // dagua".
  return Substitui(TiraAcentos(Substitui(descricao, "A1 ", "")), "'", "");
}

std::string MontaRegistro(const ValoresErro& e) {
  const VersaoPrograma v = Versao();
  // Local "ConDB", index 3, number "3704" and description "A1 Sem conexão" give
  // "Erro&F=ConDB&I=3&E=3704&D=Sem_conexao&X=" and the version.
  return "Erro&F=" + e.ErroLocal + "&I=" + std::to_string(e.ErroIndice) + "&E=" + e.ErroNumero +
         "&D=" + Substitui(DescricaoSemMarcas(e.ErroDescricao), " ", "_") + "&X=" +
         std::to_string(v.maior) + "." + std::to_string(v.menor) + "." + std::to_string(v.revisao);
}

template <typename F>
void Tenta(F&& passo) {
  try {
    passo();
  } catch (...) {
    // Resume-next: the next step runs.
  }
}

void AbrePaginaAjuda() {
  ExecutaShell(SitePrincipal() + "/forum/display_topic_threads.asp?ForumID=1&TopicID=99&PagePosition=1",
               "Open", "0", 1);
}

void MostraMensagem(Dialogos& dialogos, const ValoresErro& e) {
  // A number text that does not read as an integer leaves this empty; it then equals none of the
  // numbers below, and only the "A1 " test can still show a message.
  const std::optional<long long> numero = LeInteiro(e.ErroNumero);
  const std::string& desc = e.ErroDescricao;
  const std::string nl = "\r\n";

  // Numbers are tested before the "A1 " prefix, so a 3704 stays silent even when its description
  // starts with it.
  if (numero == 429 || numero == 430) {
    const std::string texto = "A instalação do seu Quorvex está incompleta, por isso," + nl +
                              "o sistema está gerando o seguinte erro:" + nl + nl + "- " + desc + nl + nl +
                              "Para corrigir a sua instalação e voltar a usar o Quorvex" + nl +
                              "normalmente clique em \"OK\", para deixar o software clique em" + nl +
                              "\"Cancelar\".";
    const RespostaMsg resposta = dialogos.Mensagem(texto, "Instalação Incompleta - Erro Nº: " + e.ErroNumero,
                                                   BotoesMsg::OkCancelar, IconeMsg::Exclamacao);
    if (resposta == RespostaMsg::Ok) AbrePaginaAjuda();
  } else if (numero == 35761) {
    dialogos.Mensagem("Conexão com o servidor perdida." + nl + nl + "Por favor, tente novamente!", "Erro",
                      BotoesMsg::Ok, IconeMsg::Critico);
  } else if (numero == 3704) {
    // Recorded only.
  } else if (numero == -2147467259LL) {
    // Shown as the program wrote it, accents included: the record keeps the
    // plain form its readers expect.
    dialogos.Mensagem(Substitui(Substitui(desc, "A1 ", ""), "'", ""), "Erro", BotoesMsg::Ok, IconeMsg::Critico);
  } else if (desc.starts_with("A1 ")) {
    const std::string texto = "O Quorvex será fechado devido ao seguinte erro:" + nl + nl +
                              Substitui(desc, "A1 ", "") + nl + nl +
                              "Para mais informações entre em contato pelo e-mail" + nl + EmailSuporte() +
                              nl + nl + "ou do nosso fórum" + nl + SitePrincipal() + "/forum";
    dialogos.Mensagem(texto, "Erro Nº: " + e.ErroNumero, BotoesMsg::Ok, IconeMsg::Critico);
  }
}

}  // namespace

ValoresErro& ErroAtual() {
  static ValoresErro valores;
  return valores;
}

void RegistraErro() {
  // A caller may have left the busy pointer on.
  Tenta([] {
    // Null without an application or with one that has no GUI, where there is no pointer to
    // restore. Qt stacks override cursors and each restore removes one, hence the loop.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
      while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
  });

  const ValoresErro& e = ErroAtual();
  std::string registro;
  Tenta([&] {
    // Set before the session is touched: if that assignment throws, the next step still has a
    // record to store.
    registro = MontaRegistro(e);
    SessaoAtual().StatsErro = registro;
  });
  Tenta([&] {
    // Empty only when building the record failed; the stored ones are then left as they are.
    if (registro.empty()) return;
    const std::string anteriores = LeConfig(kAplicacao, kSecaoError, kChaveError);
    GravaConfig(kAplicacao, kSecaoError, kChaveError, CodificaBase64(registro) + "_" + anteriores);
  });
}

void TrataErro(Dialogos& d) {
  RegistraErro();
  Tenta([&] { MostraMensagem(d, ErroAtual()); });
}

void TrataErro(Dialogos& d, std::string_view local, int indice, std::string_view numero, std::string_view descricao) {
  Tenta([&] {
    ValoresErro& e = ErroAtual();
    e.ErroLocal = local;
    e.ErroIndice = indice;
    e.ErroNumero = numero;
    e.ErroDescricao = descricao;
  });
  // Outside Tenta, so the failure is still handled when copying the values threw.
  TrataErro(d);
}

}  // namespace qv
