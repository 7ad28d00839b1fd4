/*
 * Prepares, checks and sends what goes to the order router: the robot command as a window message,
 * a click order as a request over LigacaoRoteador. Both carry the digest ChaveRobo makes from the
 * session, and both pass a check before anything leaves. A click order runs from MontaOrdemClick
 * through ConfereOrdem to Envia, its key being recorded between the last two. An order the check
 * refuses leaves a log and a message; the outcome of a sent one comes back through `conclusao`.
 */
#include "ordens/roteador.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "common/arquivo_texto.h"
#include "common/envia_mensagem.h"
#include "common/guarda_ordem.h"
#include "common/ligacao_roteador.h"
#include "common/md5.h"
#include "common/sessao.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"
#include "platform/relogio.h"
#include "ordens/log_robo.h"
#include "ordens/ordem_robo_texto.h"

namespace qv {

namespace {

constexpr std::string_view kPalavraPadrao = "QVXRZ";

// Trims blanks, raises to capitals and accepts only letters and digits: " abcd3 " becomes "ABCD3",
// while "AB-1" or an empty text gives none. A blank or line break inside the symbol would upset
// the order text, whose parts are split by them.
std::optional<std::string> SimboloLido(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s.empty()) return std::nullopt;
  std::string r;
  for (char c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return std::nullopt;
    r += c;
  }
  return r;
}

}  // namespace

std::string PalavraProvaRoteador() {
  const std::string p = LeConfig(kAplicacao, "Roteador", "PalavraProva");
  // A stored word of any length but five gives way to the default.
  return p.size() == 5 ? p : std::string(kPalavraPadrao);
}

std::string ChaveRobo(std::string_view Log_Codigo, std::string_view token) {
  return CalculaMD5(std::string(Log_Codigo) + PalavraProvaRoteador() + std::string(token));
}

std::string ComandoRobo(std::string_view chave) { return "G " + std::string(chave) + " G"; }

std::optional<OrdemClickMontada> MontaOrdemClick(const PedidoOrdemClick& p, std::string_view chaveRobo, int janela,
                                          int anoMesDia, double segundos, std::optional<long long> ultima) {
  const std::optional<std::string> simbolo = SimboloLido(p.simbolo);
  // The finite test has to come before the conversion to an integer further down, which has no
  // defined result for NaN or infinity.
  if (!simbolo || p.quantidade <= 0 || !std::isfinite(p.preco) || p.preco <= 0) return std::nullopt;
  // 10.5 becomes 1050 and 0.125 becomes 12; 0.004 rounds to 0 and is refused by the test below.
  const double centavos = std::nearbyint(p.preco * 100);  // halves to even
  // Past 2^53 hundredths a double no longer holds every whole number, and
  // far below the long long's limit: such a price has no text to go out in.
  if (!(centavos > 0) || centavos > 9007199254740992.0) return std::nullopt;
  OrdemClickMontada o;
  o.grupo = GrupoOrdem(janela, anoMesDia);
  o.chave = ChaveOrdem(segundos, ultima);
  const std::string preco = std::to_string(static_cast<long long>(centavos));
  std::string& t = o.texto;
  t = std::string(p.venda != 0 ? "VENDA " : "COMPRA ") + std::string(chaveRobo) + " " + *simbolo + "\r\n";
  t += "Preço: " + preco + "\r\n";
  t += "Qtde: " + std::to_string(p.quantidade) + "\r\n";
  // LeOrdemClick accepts a trigger only when it equals the price, so both lines use the same text.
  if (p.stop == 1) t += "Disparo: " + preco + "\r\nTipo: LOSS\r\n";
  t += "Auto: " + o.Id() + "Nome: BClick-Graf-" + std::to_string(janela);
  return o;
}

// Returns the path of the log, or an empty text when the file could not be written.
std::string GravaLogOrdemRecusada(const Relogio& relogio, int janela, const std::string& nome,
                                  const std::string& simbolo, const std::string& qtde, const std::string& preco,
                                  const std::string& motivo) {
  const std::string caminho = CaminhoLogRobo(relogio, "ORDEM RECUSADA(G", janela, nome);
  const DataHora a = relogio.Agora();
  char hora[32];
  std::snprintf(hora, sizeof hora, "%02d/%02d/%04d %02d:%02d:%02d", a.dia, a.mes, a.ano, a.hora, a.minuto, a.segundo);
  const std::string texto = "ORDEM RECUSADA - NÃO ENVIADA - Gráfico: " + std::to_string(janela) + "\r\n" + simbolo +
                            "\r\nQtde: " + qtde + "\r\nPreço: " + preco + "\r\nHora: " +
                            hora + "\r\n\r\nEstratégia: " + nome + "\r\n\r\nMotivo: " +
                            motivo;
  return GravaArquivoTexto(texto, caminho) ? caminho : std::string();
}

bool EnviaComandoRobo(Dialogos& d) {
  const Sessao& s = SessaoAtual();
  const std::string comando = ComandoRobo(ChaveRobo(s.Log_Codigo, s.TokenSessao));
  if (const ConferenciaOrdem g = ConfereComandoRoteador(comando); !g.aceita) {
    d.Mensagem(AvisoOrdemRecusada(g), "Ordem não enviada", BotoesMsg::Ok, IconeMsg::Critico);
    return false;
  }
  return EnviaMensagem(d, comando, kJanelaRoteador, kCodigoComando);
}

std::string EnviaOrdemClick(Dialogos& d, GraficoConsultado& janela1, const Relogio& relogio, const PedidoOrdemClick& p,
                            int janela, LigacaoRoteador& ligacao, ServicoAcoes& acoes) {
  // The last key given per group: an identifier is never given twice.
  static std::map<std::string, long long> ultimas;
  const Sessao& s = SessaoAtual();
  const DataHora agora = relogio.Agora();
  // Month and day take two digits each: month 3, day 7 end as 0307.
  const int amd = agora.ano * 10000 + agora.mes * 100 + agora.dia;
  // Milliseconds are kept because the key counts hundredths of a second: 10:00:00.250 is 36000.25
  // and gives key 3600025.
  const double segundos = agora.hora * 3600 + agora.minuto * 60 + agora.segundo + agora.milissegundo / 1000.0;
  const std::string grupo = GrupoOrdem(janela, amd);
  const auto it = ultimas.find(grupo);
  const std::optional<OrdemClickMontada> o =
      MontaOrdemClick(p, ChaveRobo(s.Log_Codigo, s.TokenSessao), janela, amd, segundos,
                      it == ultimas.end() ? std::nullopt : std::optional<long long>(it->second));
  if (!o) {
    d.Mensagem("Ordem inválida (ativo, quantidade ou preço) e NÃO SERÁ ENVIADA.", "Ordem não enviada", BotoesMsg::Ok,
               IconeMsg::Critico);
    return {};
  }
  const std::string simbolo = SimboloLido(p.simbolo).value_or(std::string());
  // The quote goes to the check in hundredths, the unit of the price in the order text.
  const ConferenciaOrdem guarda = ConfereOrdem(o->texto, {simbolo, p.cotacao * 100});
  if (!guarda.aceita) {
    GravaLogOrdemRecusada(relogio, janela, "BClick-Graf-" + std::to_string(janela), simbolo,
                          std::to_string(p.quantidade), TextoNumero(std::nearbyint(p.preco * 100)), guarda.motivo);
    d.Mensagem(AvisoOrdemRecusada(guarda), "Ordem não enviada", BotoesMsg::Ok, IconeMsg::Critico);
    return {};
  }
  // Recorded only after the check accepts, so a refused order uses up no key, and before sending,
  // so the next order in this group gets a higher one whatever the router answers.
  ultimas[grupo] = o->chave;
  GravaConfig("DadosOrdemRbt", o->grupo, std::to_string(o->chave), "M.ZQOP");
  PedidoRoteador pedido;
  pedido.texto = o->texto;
  pedido.descricao = "ordem click " + o->Id();
  // `d` and `janela1` are held by reference and must live until the request has ended. Outcomes
  // not named in the switch show nothing.
  pedido.conclusao = [&d, &janela1](DesfechoRoteador r) {
    switch (r) {
      case DesfechoRoteador::Ausente:
      case DesfechoRoteador::NaoEntregue: AvisaRoteadorAusente(d, janela1); break;
      case DesfechoRoteador::NaoConfirmada: AvisaOrdemNaoConfirmada(d); break;
      case DesfechoRoteador::Invalida:
        d.Mensagem("A ordem é longa demais e NÃO SERÁ ENVIADA.", "Ordem não enviada", BotoesMsg::Ok,
                   IconeMsg::Critico);
        break;
      default: break;
    }
  };
  ligacao.Envia(acoes, std::move(pedido));
  // An identifier means the order was handed over, not that the router confirmed it.
  return o->Id();
}

}  // namespace qv
