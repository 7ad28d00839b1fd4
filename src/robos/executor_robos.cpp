/*
 * Turns what an engine event queued into calls on SaidasProgramaVX, in a fixed order: router
 * commands, the "VX.TemOrdem" notice, files, e-mails, then error records. A refused command or a
 * failed file write becomes an error record and does not hold up the rest. The e-mail helpers
 * build the sender's line and pass it on through a one-time key.
 */
#include "robos/executor_robos.h"

#include "common/arquivo_texto.h"
#include "common/entrega_sessao.h"
#include "platform/caminhos.h"
#include "platform/execucao.h"
#include "common/guarda_ordem.h"
#include "common/trata_erro.h"

namespace qv {

std::string LinhaEmailVX(std::string_view token, std::string_view email, const EmailVX& m) {
  std::string l(token);
  for (std::string_view campo : {email, std::string_view(m.tipo), std::string_view(m.papel),
                                 std::string_view(m.precoCentavos), std::string_view(m.mensagem)}) {
    l += ",";
    l += campo;
  }
  return l;
}

bool IniciaEnviadorEmailVX(const std::string& linha) {
  const std::string chave = GravaEntrega(linha);
  if (chave.empty()) return false;
  // A result other than 0 counts as started. On 0 the line is taken back out, so the session token
  // does not stay behind in the store.
  if (IniciaPrograma(PastaPrograma() + "/zqaviso.exe", {chave}) != 0) return true;
  TomaEntrega(chave);
  return false;
}

void RegistraErroVX(const std::string& texto) {
  ValoresErro& erro = ErroAtual();
  // RegistraErro takes no arguments, so the record's fields must be filled in first.
  erro.ErroLocal = "frmVX";
  erro.ErroIndice = 1;
  erro.ErroNumero = "0";
  erro.ErroDescricao = texto;
  RegistraErro();
}

void ExecutaSaidasVX(SaidasRobosVX& s, SaidasProgramaVX& x, const SessaoVX& sessao) {
  for (const ComandoRoteadorVX& c : s.comandos) {
    // The last look before the router: a command of any other form (an
    // order change with a price off the band included) is not sent.
    const ConferenciaOrdem conf = c.texto.starts_with("A ")
                                      ? ConfereOrdem(c.texto, {c.simbolo, c.cotacaoCentavos})
                                      : ConfereComandoRoteador(c.texto);
    // A refusal drops this command alone; the ones after it are still checked and sent.
    if (!conf.aceita) {
      x.RegistraErro("Varelux: comando não enviado ao roteador: " + conf.motivo);
      continue;
    }
    x.Envia(c.texto, c.comoOrdem);
  }
  if (s.avisaTemOrdem && ConfereComandoRoteador("VX.TemOrdem").aceita) x.Envia("VX.TemOrdem", true);
  for (const ArquivoVX& a : s.arquivos) {
    const bool gravado = GravaArquivoTexto(a.texto, a.caminho);
    if (!gravado) x.RegistraErro("Varelux: log não gravado: " + a.caminho);
    if (a.abrirParaUsuario) x.Abre(a.caminho);
  }
  for (const EmailVX& m : s.emails) {
    x.VerificaEnviador();
    x.EnviaEmail(LinhaEmailVX(sessao.TokenSessao, sessao.Log_Email, m));
  }
  for (const std::string& e : s.erros) x.RegistraErro(e);
  // Emptied last, so that a further call does not send the same orders again.
  s.Limpa();
}

}  // namespace qv
