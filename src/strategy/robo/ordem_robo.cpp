/*
 * Turns a chart alarm into an order text, checks it against a reference quote, queues it for the
 * router and, when the hand-off ends, reads the answer from the settings store into the bar's
 * slot. EnviaOrdemRobo is the entry point: it applies the refusals, fills an Enviada, then either
 * builds a new order or confirms a pre-sent one. OrdemRoboBarra carries side, identifier and
 * pre-send from one alarm to the next. The queued closures hold copies of Enviada and MeiosDoRobo,
 * and test the weak guard before they use the record's raw pointer.
 */
#include "strategy/robo/ordem_robo.h"

#include "chart/carga/valores_grafico.h"
#include "common/arquivo_texto.h"
#include "common/conversoes.h"
#include "common/guarda_ordem.h"
#include "common/sessao.h"
#include "ordens/log_robo.h"
#include "ordens/roteador.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"
#include "platform/relogio.h"
#include "strategy/acoes_sinal.h"
#include "strategy/robo/regras_ordem_robo.h"
#include "strategy/execucao/hora_cotacao.h"
#include "strategy/robo/ordens_robo_marcas.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace qv {

namespace {

constexpr std::string_view kZQOP = "ZQOP-Robot";

std::string Agora(const Relogio& r) {
  const DataHora a = r.Agora();
  char b[32];
  std::snprintf(b, sizeof b, "%02d/%02d/%04d %02d:%02d:%02d", a.dia, a.mes, a.ano, a.hora, a.minuto, a.segundo);
  return b;
}

// A robot log written whole in today's folder; its path ("" when it could
// not be written).
std::string GravaLog(const Relogio& r, std::string_view prefixo, int janela, const std::string& nome,
                     const std::string& texto) {
  const std::string caminho = CaminhoLogRobo(r, prefixo, janela, nome);
  GravaArquivoTexto(texto, caminho);
  return caminho;
}

std::string Barras(std::string caminho) {
  for (char& c : caminho)
    if (c == '\\') c = '/';
  return caminho;
}

// The live record's last price (hundredths) of a symbol, when it holds it.
std::optional<double> CotacaoDoFeeder(const std::string& simbolo) {
  // The price is what stands between the first two dashes: "ABCD-1234-9" gives 1234. With a single
  // dash the rest of the text is taken, and a record that does not contain the symbol gives no
  // price.
  const std::string r = LeConfig(kAplicacao, "Feeder", simbolo);
  if (r.find(simbolo) == std::string::npos) return std::nullopt;
  const size_t a = r.find('-');
  if (a == std::string::npos) return std::nullopt;
  const size_t b = r.find('-', a + 1);
  return LeNumero(r.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1));
}

std::string Lado(bool compra) { return compra ? "COMPRA" : "VENDA"; }

// The advanced-operation screen's route: it is told the entry's and the
// exit's time and price, never sent an order.
void RotaZQOP(const RoboDaJanela& j, bool compra, int barraOrdem, const MeiosDoRobo& m) {
  const std::string secao = std::to_string(j.janela);
  // The route works only while the window's "Bloq" reads exactly "0"; any other value, an empty
  // one included, ends it before the side is marked.
  if (LeConfig(kZQOP, secao, "Bloq") != "0") return;
  const std::string lado = compra ? "C" : "V";
  OrdemRoboBarra& o = *m.ordens;
  // UltSentidoRobo is the same field the router orders use, so a repeated side is ignored here
  // too, but without a log.
  if (o.UltSentidoRobo == lado) return;
  o.UltSentidoRobo = lado;
  const LeituraHoraCotacao hora = LeHoraCotacao(LeConfig(kAplicacao, "Feeder", Maiusculas(SimboloSemDolar(j.simbolo))));
  const std::string horaCotacao = hora.ok ? hora.amdhm : DataHoraParaAMDHM(j.dataN);
  // Bar n names the trade by its date; while its close is still 0 the previous bar's date is used.
  const std::string chave = DataHoraParaAMDHM(j.fechN != 0 ? j.dataN : j.dataAnterior);
  const std::string preco = TextoNumero(j.RbtFlecha);
  // A buy with CV 0, or a sell with another CV, is the entry. Its key is kept in "HoraEntr" so
  // that the later exit can write its time and price under the same key; an exit that finds no
  // "HoraEntr" writes nothing there.
  if (compra == (j.CV == 0)) {
    GravaConfigLote(kZQOP, {{secao, "HoraEntr", chave}, {secao, "Hr-Entr-" + chave, horaCotacao},
                            {secao, "Prc-Entr-" + chave, preco}});
  } else if (const std::string entrada = LeConfig(kZQOP, secao, "HoraEntr"); !entrada.empty()) {
    GravaConfigLote(kZQOP, {{secao, "Hr-Sai-" + entrada, horaCotacao}, {secao, "Prc-Sai-" + entrada, preco}});
  }
  if (auto g = m.guardas.lock()) g->DefineSentidoEnviado(barraOrdem, compra ? 'C' : 'V');
}

// The order as it was at the alarm, copied into the queued closures because the answers are read
// later, when the chart may have moved on. grupo and chave locate those answers in the settings
// store, precoOrdem is in hundredths, and an empty texto means there is nothing to hand to the
// router.
struct Enviada {
  RoboDaJanela j;
  bool compra = true, entrada = true;
  int barraOrdem = 0;
  std::string grupo, chave, texto, simbolo;
  double precoOrdem = 0;
  bool gerenciada = false;  // a managed exit: its entry's answer is checked after
};

// The price goes out in hundredths, while TextoLog divides it by 100. Callers pass tipo "E" for a
// failed order and "A" for an exit alert, and separate the lines of mensagem with "|".
void MandaEmail(const MeiosDoRobo& m, int janela, const std::string& simbolo, double precoCentavos,
                const std::string& tipo, const std::string& mensagem) {
  const Sessao& s = SessaoAtual();
  EnviaEmailAlerta(LinhaComandoEmail(s.TokenSessao, s.Log_Email, tipo, simbolo, TextoNumero(precoCentavos),
                                     TrocaBrancos(mensagem)),
                   *m.acoes, *m.programa, *m.relogio, janela);
}

std::string TextoLog(const std::string& titulo, const Enviada& e, const Relogio& r, const std::string& resposta) {
  return titulo + "\r\n" + Maiusculas(e.simbolo) + "\r\nQtde: " + e.j.robo.RbtQtde + "\r\nPreço: " +
         TextoNumero(e.precoOrdem / 100) + "\r\nHora: " + Agora(r) + "\r\n\r\nEstratégia: " + e.j.robo.RbtNome +
         "\r\n\r\n" + resposta;
}

// The router's answers for the order, into its bar's slot; a failure
// switches the robot off when it asks for that.
void RegistraRespostas(const Enviada& e, const MeiosDoRobo& m, const std::string& alerta) {
  // The lock comes first because m.ordens is a raw pointer: once the guard has expired, the record
  // must not be touched.
  auto g = m.guardas.lock();
  if (!g) return;
  OrdemRoboBarra& ordens = *m.ordens;
  g->DefineSentidoEnviado(e.barraOrdem, e.compra ? 'C' : 'V');
  // Null below bar 1, hence the tests on slot further down. It points into the record's vector, so
  // nothing called before its last use may make that vector grow.
  OrdemBarra* slot = ordens.Altera(e.barraOrdem);
  const std::string v = LeConfig("EnvioOrdemRbt", e.grupo, e.chave);
  const ConfigRoboOrdem& r = e.j.robo;
  // Switching off needs both RbtDesativa at 1 and automatic sending; a semi-automatic robot is
  // never switched off by a failed order.
  const bool desativa = r.RbtDesativa == 1 && r.RbtAuto;
  std::string status;
  // Without desativa the answers are simply recorded, whatever v says. With it, v must be "OK", or
  // the code goes straight to the failure steps with the slot still unfilled.
  if (v == "OK" || !desativa) {
    const std::string numero = LeConfig("RoboGrafico", e.grupo + "-" + e.chave, "OK");
    ordens.UltIdOrdem = numero;
    if (slot) {
      slot->IdOrdem = numero;
      slot->QtdeOrdem = r.RbtQtde;
      slot->HoraExec = LeConfig("GetExecHr", numero, "Hora");
      slot->StatusOrdem = LeConfig("GetExecStatus", numero, "Status");
      status = slot->StatusOrdem;
      // Status "9" counts as a failure only when desativa holds: it then falls through to the
      // steps below. With any other status the execution price and quantity are read under that
      // status and the work ends.
      if (status != "9" || !desativa) {
        slot->PrecoExec = LeConfig("GetExec", numero, status);
        slot->QtdeExec = LeConfig("GetExecQt", numero, status);
        return;
      }
    } else {
      return;
    }
  }
  // DepoisDaEntrega has already logged and mailed this alert, so the bar is only marked, the robot
  // stays on and no second mail goes out.
  if (!alerta.empty() && alerta != "OK") {
    if (slot) slot->IdOrdem = kOrdemDesativada;
    return;
  }
  if (m.desligaRobo) m.desligaRobo();
  const std::string caminho =
      GravaLog(*m.relogio, "ERRO(G", e.j.janela, r.RbtNome,
               TextoLog("ERRO NO ENVIO DE ORDEM - Gráfico: " + std::to_string(e.j.janela) + " - Desativado ", e,
                        *m.relogio,
                        "Msg Resposta: Ordem de " + Lado(e.compra) +
                            " não chegou a ser enviada a corretora OU não foi aceita.\r\n\r\nErro: " + v));
  ProgramaDoSinal& programa = *m.programa;
  // The action runs later: the path is copied into it, but programa is held by reference and has
  // to outlive the queue.
  m.acoes->Enfileira("mostra", caminho, [caminho, &programa] { return ResultadoAcao{programa.MostraLogOrdem(caminho), {}}; });
  MandaEmail(m, e.j.janela, e.j.simbolo, e.precoOrdem, "E",
             "Erro no grafico " + std::to_string(e.j.janela) + " - Desativado|Robo: " + TiraAcentos(r.RbtNome) +
                 "|Resposta:  Ordem de " + Lado(e.compra) +
                 " não chegou a ser enviada a corretora OU não foi aceita.|Erro: " + v +
                 "|Detalhes no arquivo: " + Barras(caminho));
  if (slot) slot->IdOrdem = kRoboDesativado;
}

// After the hand-off: a managed exit's alert, then the answers.
void DepoisDaEntrega(const Enviada& e, const MeiosDoRobo& m) {
  std::string alerta;
  if (e.gerenciada) {
    // Must be read before RegistraRespostas, which replaces UltIdOrdem with this order's own
    // number; the alert is looked up under the number held until then. Both an empty text and "OK"
    // mean no alert.
    alerta = LeConfig("GetExecAlerta", m.ordens->UltIdOrdem, "AlertaSaida");
    if (!alerta.empty() && alerta != "OK") {
      const std::string caminho = GravaLog(
          *m.relogio, "ALERTA(G", e.j.janela, e.j.robo.RbtNome,
          TextoLog("ALERTA NO ENVIO DE ORDEM DE SAIDA - Gráfico: " + std::to_string(e.j.janela), e, *m.relogio,
                   "Msg Resposta: " + alerta));
      MandaEmail(m, e.j.janela, e.j.simbolo, e.precoOrdem, "A",
                 "Alerta de ordem de saida gerenciada no grafico " + std::to_string(e.j.janela) +
                     "|Robo: " + TiraAcentos(e.j.robo.RbtNome) + "|Resposta:  " + alerta +
                     "|Detalhes no arquivo: " + Barras(caminho));
    }
  }
  RegistraRespostas(e, m, alerta);
}

// The price line of an order text, for its log.
std::string PrecoDoTexto(const std::string& texto) {
  // The label takes 8 bytes, not 7, because "ç" is two bytes in UTF-8; that is the 8 added and
  // subtracted below. "Preço: 12" followed by a line end gives "12", and a text without the label
  // gives an empty string.
  const size_t a = texto.find("Preço: ");
  if (a == std::string::npos) return {};
  const size_t b = texto.find("\r\n", a);
  return texto.substr(a + 8, b == std::string::npos ? std::string::npos : b - a - 8);
}

// An order the order guard refused: nothing goes to the router; its log is
// written and shown, and a robot that asks to be switched off on a failed
// order is switched off.
void RecusaPelaGuarda(const RoboDaJanela& j, const MeiosDoRobo& m, const std::string& simbolo,
                      const std::string& texto, const ConferenciaOrdem& guarda) {
  const ConfigRoboOrdem& r = j.robo;
  const bool desativa = r.RbtDesativa == 1 && r.RbtAuto;
  if (desativa && m.desligaRobo) m.desligaRobo();
  const std::string caminho = GravaLogOrdemRecusada(*m.relogio, j.janela, r.RbtNome, simbolo, r.RbtQtde,
                                                    PrecoDoTexto(texto),
                                                    guarda.motivo + (desativa ? " - Robô Desativado" : ""));
  // Without a log file there is nothing to show; the robot has been switched off by then all the
  // same.
  if (caminho.empty()) return;
  ProgramaDoSinal& programa = *m.programa;
  m.acoes->Enfileira("mostra", caminho, [caminho, &programa] { return ResultadoAcao{programa.MostraLogOrdem(caminho), {}}; });
}

// The exit sent ahead is confirmed: a price alteration when its price
// moved, never a new order; the guard's refusal leaves it at its price.
void ConfirmaPreEnvio(const RoboDaJanela& j, const MeiosDoRobo& m, const std::string& simbolo,
                      const std::string& chaveRobo, const ReferenciaOrdem& referencia, Enviada& e) {
  OrdemRoboBarra& o = *m.ordens;
  const ConfigRoboOrdem& r = j.robo;
  const Relogio& relogio = *m.relogio;
  const double precoOrdem = e.precoOrdem;
  const std::string preEnvio = o.PreEnvio;
  // PreEnvio reads as group-key#price: "123-456#1050" gives the id "123-456", the group "123", the
  // key "456" and the price 1050 in hundredths.
  const size_t cerquilha = preEnvio.find('#');
  const std::string id = preEnvio.substr(0, cerquilha);
  const std::string precoPre = cerquilha == std::string::npos ? std::string() : preEnvio.substr(cerquilha + 1);
  const bool comTimer = r.RbtTimer > 0 && r.RbtAuto;
  const std::string titulo = std::string(comTimer ? "Libera Timer Pré-Envio (" : "Libera Pré-Envio (") + r.RbtNome + ") ZUZ ";
  std::string nomeHora = Agora(relogio);
  // Slashes and colons cannot stand in a Windows file name, so dd/mm/yyyy hh:mm:ss becomes
  // dd-mm-yyyy hh.mm.ss.
  for (char& c : nomeHora) c = c == '/' ? '-' : c == ':' ? '.' : c;
  // Only the folder of this path is used, up to the last slash; the file name is put together
  // below.
  const std::string pasta = CaminhoLogRobo(relogio, "", j.janela, "");
  std::string nome = titulo.substr(0, titulo.size() - 1);
  // The title contains the robot's name, where a slash would otherwise be taken for a folder.
  for (char& c : nome) c = c == '/' || c == '\\' ? '-' : c;
  GravaArquivoTexto(titulo + "\r\n" + r.RbtPapel + "\r\nQtde: " + r.RbtQtde + "\r\nPreço: " + precoPre + "\r\nHora: " +
                        Agora(relogio),
                    pasta.substr(0, pasta.rfind('/') + 1) + nome + " - " + nomeHora +
                        " " + TextoNumero(relogio.SegundosDesdeMeiaNoite()) + ".txt");
  // "TimerBloq" is where EnviaOrdemRobo writes "P" for a pre-sent order; the entry is removed
  // whether or not the price moved.
  ApagaConfig("RoboGrafico", "TimerBloq", id);
  const size_t traco = id.find('-');
  e.grupo = id.substr(0, traco);
  e.chave = traco == std::string::npos ? std::string() : id.substr(traco + 1);
  // A stored price that cannot be read counts as moved, so the alteration is sent. 1050 against
  // 1050.0000001 rounds to the same value and sends nothing; 1050 against 1055 does.
  const auto anterior = LeNumero(precoPre);
  // Prices in whole hundredths: a close times 100 is not always whole.
  if (!anterior || std::nearbyint(*anterior) != std::nearbyint(precoOrdem)) {
    const std::string numero = LeConfig("RoboGrafico", id, "OK");
    e.texto = AlteracaoPreEnvio(chaveRobo, numero, PrecoNoTick(precoOrdem, referencia.simbolo), r.RbtQtde,
                                LeConfig("GetExecStatus", numero, "Status"));
    // A refused alteration leaves the pre-sent order at its price.
    if (const ConferenciaOrdem g = ConfereOrdem(e.texto, referencia); !g.aceita) {
      RecusaPelaGuarda(j, m, simbolo, e.texto, g);
      e.texto.clear();
    }
  }
  // Cleared on every path, refusal included, so the next alarm is treated as a new order and not
  // as another confirmation.
  o.PreEnvio.clear();
}

// Into the router link's queue: tried again while the router is not there,
// dropped when the robot is switched off before it goes.
void EntregaAoRoteador(const Enviada& e, const MeiosDoRobo& m, bool alteracao) {
  ProgramaDoSinal& programa = *m.programa;
  PedidoRoteador pedido;
  pedido.texto = e.texto;
  pedido.ordem = !alteracao;
  pedido.descricao = Lado(e.compra) + " " + e.simbolo;
  pedido.valido = [m] { return !m.guardas.expired() && (!m.roboLigado || m.roboLigado()); };
  // e and m are captured by value because EnviaOrdemRobo has returned by the time this runs.
  pedido.conclusao = [e, m, alteracao, &programa](DesfechoRoteador d) {
    // A dropped order leaves the slot as it was: no answer is read and nothing is painted.
    if (m.guardas.expired() || d == DesfechoRoteador::Descartada) return;
    // A price alteration that finds no router is lost, as it always was.
    if (d == DesfechoRoteador::Ausente && !alteracao) programa.RoteadorAusente();
    // The user is told, yet the answers are still read below, since the router may have written
    // them without acknowledging the order.
    if (d == DesfechoRoteador::NaoConfirmada) programa.RoteadorNaoConfirmou();
    DepoisDaEntrega(e, m);
    // The guard is tested again because DepoisDaEntrega may have called desligaRobo and other
    // outside code in the meantime.
    if (m.repinta && !m.guardas.expired()) m.repinta();
  };
  programa.Roteador().Envia(*m.acoes, std::move(pedido));
}

}  // namespace

// Runs in a fixed order: refusals, marking the side, building the text, the order guard, recording
// the identifier, hand-off. Moving the recording ahead of the guard would leave traces of an order
// that was never sent.
void EnviaOrdemRobo(const RoboDaJanela& j, bool compra, int barraOrdem, const MeiosDoRobo& m) {
  if (!m.ordens || !m.acoes || !m.programa || !m.relogio) return;
  // Comes before the RbtOK test, so this route works with RbtOK off as well.
  if (j.RbtZQOP) return RotaZQOP(j, compra, barraOrdem, m);
  if (!j.RbtOK) return;
  OrdemRoboBarra& o = *m.ordens;
  const ConfigRoboOrdem& r = j.robo;
  const Relogio& relogio = *m.relogio;
  // With CV 0 a buy enters and a sell exits; with any other CV it is the reverse.
  const bool entrada = compra == (j.CV == 0);
  const std::string simbolo = SimboloOrdem(r.RbtPapel, j.simbolo);
  auto recusa = [&](RecusaOrdem motivo) {
    GravaLog(relogio, PrefixoLogRecusa(motivo), j.janela, r.RbtNome,
             TextoLogRecusa(motivo, j.janela, Maiusculas(SimboloSemDolar(j.simbolo)), r.RbtQtde, Agora(relogio),
                            r.RbtNome, o.PreEnvio));
  };
  // Past the robot's end hour no new position is opened; exits still go.
  if (entrada) {
    const DataHora agora = relogio.Agora();
    if (!EntradaNoHorario(r.RbtHoraFim, agora.hora, agora.minuto)) return;
  }
  // An entry while an exit waits to be sent ahead: that pre-send is dropped.
  if (entrada && !o.PreEnvio.empty()) {
    // Logged before the clear, because the log text takes PreEnvio. The entry itself is not sent
    // either, and as its side is not marked yet, a later alarm of the same side is not refused on
    // its account.
    recusa(RecusaOrdem::PreEnvioApagado);
    o.PreEnvio.clear();
    return;
  }
  const Sessao& sessao = SessaoAtual();
  const std::string chaveRobo = ChaveRobo(sessao.Log_Codigo, sessao.TokenSessao);
  // Tells a pre-sent order waiting for confirmation, such as "123-456#1050", from the bare request
  // "ENV", which has three characters and no dash.
  const bool esperando = o.PreEnvio.size() >= 4 && o.PreEnvio.find('-') != std::string::npos;
  const std::string lado = compra ? "C" : "V";
  // A waiting pre-send skips this test: its side was already marked when it was sent, so its own
  // confirmation would look like a duplicate.
  if (!esperando && SentidoLiberado(o.UltSentidoRobo, compra).empty()) {
    recusa(compra ? RecusaOrdem::CompraDuplicada : RecusaOrdem::VendaDuplicada);
    return;
  }
  // Kept so that a refusal by the order guard can put the side back; otherwise the next alarm of
  // this side would be refused as a duplicate of an order that never went.
  const std::string ladoAntes = o.UltSentidoRobo;
  o.UltSentidoRobo = lado;
  // Only a robot on another symbol needs the live quote; on the chart's own symbol the closes
  // passed below serve.
  const std::optional<double> cotacao =
      RoboNoSimboloDoGrafico(r.RbtPapel) ? std::nullopt : CotacaoDoFeeder(Maiusculas(r.RbtPapel));
  const double precoOrdem = PrecoBaseOrdem(r, j.simbolo, j.RbtFlecha, cotacao, j.fechN, j.fechAnterior);
  // What the order guard holds the text against: the symbol it names and
  // that symbol's last quote.
  const ReferenciaOrdem referencia{SimboloTextoOrdem(r, SimboloSemDolar(j.simbolo)),
                                   CotacaoReferenciaOrdem(r, j.simbolo, cotacao, j.fechN, j.fechAnterior)};

  Enviada e;
  e.j = j;
  e.compra = compra;
  e.entrada = entrada;
  e.barraOrdem = barraOrdem;
  e.simbolo = simbolo;
  e.precoOrdem = precoOrdem;

  if (esperando) {
    ConfirmaPreEnvio(j, m, simbolo, chaveRobo, referencia, e);
  } else {
    PedidoOrdemRobo p;
    p.compra = compra;
    p.CV = j.CV;
    p.simboloGrafico = SimboloSemDolar(j.simbolo);
    p.chaveRobo = chaveRobo;
    p.precoOrdem = precoOrdem;
    p.grupo = GrupoOrdem(j.janela, std::stoi(HojeAMD(relogio)));
    // The last stamp counts only within the same group. There a stamp of 36000 following 36000
    // becomes 36001, so two orders in the same second keep different identifiers.
    const std::optional<long long> ultima =
        o.UltGrupo == p.grupo ? std::optional<long long>(o.UltChave) : std::nullopt;
    p.chave = ChaveOrdem(relogio.SegundosDesdeMeiaNoite(), ultima);
    const std::string appVira = "VIRA-" + Maiusculas(r.RbtPapel);
    // True when today's reversal mark, written further down after an accepted order, is already
    // there for this robot and symbol.
    p.viraJaHoje = r.RbtVIRA && !LeConfig(appVira, Maiusculas(r.RbtNome), HojeAMD(relogio)).empty();
    p.pedePreEnvio = o.PreEnvio == "ENV";
    // Set for semi-automatic robots too, although the entry's number is required only from
    // automatic ones below: the alert is looked up after the hand-off in both cases.
    e.gerenciada = !entrada && r.RbtAjusteSaida;
    // A managed exit goes with its entry's router number; without one the
    // robot was switched on in the middle of a trade: an alert, no order.
    if (!entrada && r.RbtAuto && r.RbtAjusteSaida) {
      if (o.UltIdOrdem.empty()) {
        const std::string caminho =
            GravaLog(relogio, "ALERTA(G", j.janela, r.RbtNome,
                     TextoLog("ALERTA NO ENVIO DE ORDEM DE SAIDA - Gráfico: " + std::to_string(j.janela), e, relogio,
                              "Msg Resposta: Robô foi ligado no meio da operação ou teve instabilidade grave na internet."));
        MandaEmail(m, j.janela, j.simbolo, precoOrdem, "A",
                   "Alerta de ordem de saida gerenciada no grafico " + std::to_string(j.janela) + "|Robo: " +
                       TiraAcentos(r.RbtNome) +
                       "|Resposta:  Robo foi ligado no meio da operacao ou teve instabilidade grave na internet.|"
                       "Detalhes no arquivo: " + Barras(caminho));
        // Unlike a guard refusal, this leaves the side marked: a second exit alarm in a row is
        // logged as a duplicate instead of raising the alert and the mail again.
        return;
      }
      p.ajusteSaida = o.UltIdOrdem;
    }
    const OrdemRoboMontada montada = MontaOrdemRobo(r, p);
    // Refused by the order guard: nothing was sent, so the side, the
    // identifier, the reversal mark and the pre-send stay as they were.
    if (const ConferenciaOrdem g = ConfereOrdem(montada.texto, referencia); !g.aceita) {
      o.UltSentidoRobo = ladoAntes;
      RecusaPelaGuarda(j, m, simbolo, montada.texto, g);
      return;
    }
    o.UltGrupo = p.grupo;
    o.UltChave = p.chave;
    e.grupo = p.grupo;
    e.chave = std::to_string(p.chave);
    e.texto = montada.texto;
    if (montada.marcaVira) GravaConfig(appVira, Maiusculas(r.RbtNome), HojeAMD(relogio), "SIM");
    if (montada.precoEntrada) o.PrecoEntrada = *montada.precoEntrada;
    if (!montada.preEnvio.empty()) {
      // Kept for the next alarm, which will find it waiting and confirm it instead of building a
      // new order.
      o.PreEnvio = montada.preEnvio;
      GravaConfig("RoboGrafico", "TimerBloq", montada.IdOrdemRobo, "P");
    } else if (p.pedePreEnvio) {
      // "ENV" was set but the order built is not a pre-send; left in place, the request would
      // apply to the next order too.
      o.PreEnvio.clear();
    }
    // Written before the hand-off, under the same group and key from which the answers are read;
    // window 3 stores "3GS".
    GravaConfig("DadosOrdemRbt", e.grupo, e.chave, std::to_string(j.janela) + "GS");
  }

  // This is the case when a pre-sent exit keeps its price or its alteration was refused: nothing
  // goes to the router, and the answers to the order already sent are read at once.
  if (e.texto.empty()) {
    DepoisDaEntrega(e, m);
    return;
  }
  EntregaAoRoteador(e, m, esperando);
}

}  // namespace qv
