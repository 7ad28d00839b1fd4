/*
 * Brings the robot's order on a bar up to date from the router's settings and prints its state
 * beside the order's arrow. DesenhaOrdemRobo drives the rest: it draws the arrow, refreshes the
 * bar's slot, hands a rejected current order to the alert, and prints the state text last. An
 * executed order also moves the robot's arrow to the gain target and may send the exit ahead. The
 * slots and the current order's number live in OrdemRoboBarra and outlast a paint, so the refresh
 * has to come before any test of the status.
 */
#include "strategy/robo/ordens_robo_marcas.h"
#include "strategy/estado_acoes_janela.h"
#include "chart/pintura/parametros_estrategia.h"

#include "ordens/ordem_robo_texto.h"
#include "ordens/log_robo.h"

#include "chart/pintura/estado_sinais_grafico.h"
#include "common/arquivo_texto.h"
#include "common/conversoes.h"
#include "common/sessao.h"
#include "platform/numeros.h"
#include "platform/relogio.h"
#include "strategy/acoes_sinal.h"
#include "strategy/registro_sinais.h"
#include "strategy/execucao_nova_barra.h"
#include "strategy/definicao_janela.h"

#include <cstdio>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace qv {

namespace {

// The price arrives as text in hundredths: "2550" is shown as 25.5 with two decimals. Text that
// does not read as a number gives an empty string, so the label simply ends without a price.
std::string TextoPreco(const std::string& centesimos) {
  const auto v = LeNumero(centesimos);
  return v ? FormataNumero(*v / 100, 2) : std::string();
}

bool Entre(const std::string& s, std::initializer_list<const char*> codigos) {
  for (const char* c : codigos)
    if (s == c) return true;
  return false;
}

// The top of a label printed at x with its top at y, moved on in its
// stack's direction (up for a sale, down for a buy) past every executed
// signal's caption it would cover: a neighbouring bar's marker may stand
// higher (a sale) or lower (a buy) than the order's own.
double ForaDasLegendas(ContextoPintura& ctx, double x, double largura, double y, double altura, bool venda) {
  const auto& legendas = SinaisDaPintura(ctx.j.partes).legendasExecucao;
  // The text height can be negative in an upward scale, and a width can run either way, so both
  // are brought to plain extents before boxes are compared.
  const double a = std::fabs(altura), x0 = std::min(x, x + largura), x1 = std::max(x, x + largura);
  // A move past one caption can land on another, so the search starts again after each move. The
  // bound of one pass per caption plus one ends the loop in any case.
  for (size_t volta = 0; volta <= legendas.size(); ++volta) {
    const CaixaLegendaExecucao* cobre = nullptr;
    for (const CaixaLegendaExecucao& l : legendas)
      if (l.x0 < x1 && x0 < l.x1 && l.y0 < y && y - a < l.y1) {
        cobre = &l;
        break;
      }
    if (!cobre) break;
    // With a label 3 high whose top is at 50 and a caption from 48 to 51, a sale moves to 54 and
    // fills 51 to 54, while a buy moves to 48 and fills 45 to 48.
    y = venda ? cobre->y1 + a : cobre->y0;
  }
  return y;
}

}  // namespace

std::string TextoEstadoOrdem(const OrdemBarra& o, bool preEnvio) {
  if (o.IdOrdem == kRoboDesativado || o.IdOrdem == kOrdemDesativada) return o.IdOrdem;
  if (o.IdOrdem.empty()) return {};
  const std::string& st = o.StatusOrdem;
  const std::string pe = preEnvio ? "-PE" : "";
  if (Entre(st, {"0", "1", "7"})) return "Aberto" + pe;
  // With 3 of 10 executed the text starts "Parc(3/10)-", or "Parc-PE(3/10)-" while an exit sent
  // ahead is pending.
  if (Entre(st, {"3", "6", "8"}))
    return "Parc" + pe + "(" + o.QtdeExec + "/" + o.QtdeOrdem + ")-" + TextoPreco(o.PrecoExec);
  if (st == "4") return o.HoraExec + "-Exec-" + TextoPreco(o.PrecoExec);
  if (st == "5") return "Cancelada" + pe;
  if (st == "9") return "Rejeitada" + pe;
  return {};
}

// An entry of 2000 is 20.00. With Stop0 at 5 in percent, a buy (CV 0) aims at 21.00 and a sale at
// 19.00; with Stop0 at 0.5 in price units they aim at 20.50 and 19.50. The 0 result means "no
// target", and the caller tests for a value above 0 before it sends an exit.
double AlvoGanhoOrdem(const RegrasStop& r, int CV, double precoEntradaCentavos) {
  if (!r.booStop || r.opStop != 0 || !r.booStopG) return 0;
  const double e = precoEntradaCentavos * 0.01;
  const double lado = CV == 0 ? 1 : -1;
  const double alvo = r.booStopPR ? e + lado * r.Stop0 : e * (1 + lado * r.Stop0 / 100);
  return std::nearbyint(alvo * 100) / 100;
}

void AtualizaOrdemDoRoteador(OrdemBarra& o, const ConfigPintura& cfg) {
  // The two marker texts stand in the order number's place, so they must not be used as a key to
  // the router's settings.
  if (o.IdOrdem.empty() || o.IdOrdem == kRoboDesativado || o.IdOrdem == kOrdemDesativada) return;
  o.HoraExec = cfg.Le("GetExecHr", o.IdOrdem, "Hora");
  o.StatusOrdem = cfg.Le("GetExecStatus", o.IdOrdem, "Status");
  // Partial executions are filed under their own status code, so the status just read is the key
  // for price and quantity. For any other status but "4" the price and quantity keep their earlier
  // values, and "4" renews the price alone.
  if (Entre(o.StatusOrdem, {"3", "6", "8"})) {
    o.PrecoExec = cfg.Le("GetExec", o.IdOrdem, o.StatusOrdem);
    o.QtdeExec = cfg.Le("GetExecQt", o.IdOrdem, o.StatusOrdem);
  } else if (o.StatusOrdem == "4") {
    o.PrecoExec = cfg.Le("GetExec", o.IdOrdem, "4");
  }
}

std::string SimboloOrdem(const std::string& RbtPapel, const std::string& simboloGrafico) {
  return Maiusculas(RoboNoSimboloDoGrafico(RbtPapel) ? SimboloSemDolar(simboloGrafico) : RbtPapel);
}

void AlertaOrdemRejeitada(ContextoPintura& ctx, int barra, OrdemBarra& o) {
  if (!ctx.enviaAcoes) return;
  const bool venda = GuardasDe(ctx.j.partes)->SentidoEnviado(barra) == 'V';
  DefinicaoDe(ctx.j).RbtOK = false;
  // From here on the slot holds a marker instead of an order number. DesenhaOrdemRobo then skips
  // the refresh and the rejection test for this bar and prints the marker itself as the label.
  o.IdOrdem = kRoboDesativado;
  const int janela = ctx.j.grafico.valores.janela;
  const std::string nome = DefinicaoDe(ctx.j).RbtNome;
  const std::string lado = venda ? "VENDA" : "COMPRA";
  const double fech = ctx.serie.Fech(ctx.n());
  const Relogio& relogio = *ctx.j.relogio;
  const std::string caminho = CaminhoLogRobo(relogio, "ERRO(G", janela, nome);
  const RegistroSinais* r = RegistroDaJanela(ctx);
  std::string texto = "ERRO NO ENVIO DE ORDEM - Gráfico: " + std::to_string(janela) + " - Desativado ";
  texto += "\r\n" + SimboloOrdem(r ? r->RbtPapel : std::string(), ctx.j.grafico.tagTicker);
  texto += "\r\nQtde: " + o.QtdeOrdem;
  texto += "\r\nPreço: " + TextoNumero(fech);
  const DataHora agora = relogio.Agora();
  char hora[32];
  std::snprintf(hora, sizeof hora, "%02d/%02d/%04d %02d:%02d:%02d", agora.dia, agora.mes, agora.ano, agora.hora,
                agora.minuto, agora.segundo);
  texto += "\r\nHora: " + std::string(hora);
  texto += "\r\n\r\nEstratégia: " + nome;
  texto += "\r\n\r\nMsg Resposta: Ordem de " + lado + " não chegou a ser enviada a corretora OU não foi aceita.";
  // Only the path quoted in the mail gets forward slashes; the file is written and shown under the
  // path as CaminhoLogRobo gave it.
  std::string arquivo = caminho;
  for (char& ch : arquivo)
    if (ch == '\\') ch = '/';
  const std::string mensagem = "Erro no grafico " + std::to_string(janela) + " - Desativado|Robo: " + TiraAcentos(nome) +
                               "|Resposta:  Ordem de " + lado +
                               " não chegou a ser enviada a corretora OU não foi aceita.|Detalhes no arquivo: " + arquivo;
  const Sessao& sessao = ctx.sessao;
  // The mail line carries the last close as whole hundredths, so 25.5 goes out as 2550, while the
  // log text above has the plain price.
  const std::string linha = LinhaComandoEmail(sessao.TokenSessao, sessao.Log_Email, "E", ctx.j.grafico.tagTicker,
                                              TextoNumero(std::nearbyint(fech * 100)), TrocaBrancos(mensagem));
  ServicoAcoes& acoes = ctx.acoes;
  ProgramaDoSinal& programa = *ProgramaDe(ctx.j.partes);
  // The action runs apart from this call, so the texts and the window number are captured by
  // value. The action service, the signal's program and the clock are captured by reference and
  // must outlive the queued action; neither the paint context nor the order slot may be captured
  // here.
  acoes.Enfileira("log", caminho, [texto, caminho, linha, janela, &acoes, &programa, &relogio] {
    const bool ok = GravaArquivoTexto(texto, caminho);
    if (ok) programa.MostraLogOrdem(caminho);
    // The mail goes out even when the log could not be written; the result reports the file alone.
    EnviaEmailAlerta(linha, acoes, programa, relogio, janela);
    return ResultadoAcao{ok, {}};
  });
}

void DesenhaOrdemRobo(ContextoPintura& ctx, int barra) {
  if (barra < 1 || barra > ctx.n()) return;
  const Cor cor = ctx.zqBlack() != 0 ? 0x00FFFF : 0x008080;
  const char lado = GuardasDe(ctx.j.partes)->SentidoEnviado(barra);
  if (lado != 'C' && lado != 'V') return;
  const bool venda = lado == 'V';
  const VisaoGrafico& v = ctx.visao;
  // Only the drawing depends on the view: the order's state, the arrow's
  // target and the rejection alert follow an order off screen too.
  const bool visivel = v.Dias > 0 && barra > v.Co && barra <= v.Cf;
  if (visivel) DesenhaSinal(ctx, 3, venda, cor, barra, true, {});
  // No record yet: the window's robot never sent an order.
  OrdemRoboBarra* registro = ctx.j.partes.Procura<OrdemRoboBarra>();
  if (!registro) return;
  OrdemRoboBarra& ordens = *registro;
  OrdemBarra* o = ordens.Altera(barra);
  if (!o || o->IdOrdem.empty()) return;
  if (o->IdOrdem != kRoboDesativado && o->IdOrdem != kOrdemDesativada) {
    AtualizaOrdemDoRoteador(*o, ctx.j.config);
    // Only the last order sent can switch the robot off; an older order that reads "9" just shows
    // "Rejeitada".
    if (o->IdOrdem == ordens.UltIdOrdem && o->StatusOrdem == "9" && DefinicaoDe(ctx.j).robo.RbtDesativa == 1)
      AlertaOrdemRejeitada(ctx, barra, *o);
  }
  // Taken after the alert, which may have replaced the order number, and before the send below,
  // which sets PreEnvio.
  const bool preEnvio = !ordens.PreEnvio.empty() && o->IdOrdem == ordens.UltIdOrdem;
  // An executed order moves the robot's arrow to its gain target, where
  // the exit is sent ahead once per entry order when the robot asks for it.
  if (o->StatusOrdem == "4") {
    const RegistroSinais* r = RegistroDaJanela(ctx);
    const double alvo = r ? AlvoGanhoOrdem(r->stops, ParametrosDe(ctx.j.partes).CV, ordens.PrecoEntrada) : 0;
    FlechaDoSinal& flecha = ctx.j.partes.De<FlechaDoSinal>();
    // The target is stored even when it is 0, which clears an earlier one, but the arrow's bar
    // moves only for a real target.
    flecha.RbtFlecha = alvo;
    if (alvo > 0) flecha.RbtFlechaN = barra;
    const RoboDaJanela robo = RoboDaPintura(ctx.j);
    if (ctx.enviaAcoes && robo.robo.RbtPontosSaida == "Pré-Envio" && ordens.PreEnvio.empty() &&
        o->IdOrdem == ordens.UltIdOrdem && alvo > 0 && ordens.NroPreEnvio != ordens.UltIdOrdem) {
      // Both marks are set before the send. NroPreEnvio ties the exit to this entry, so a later
      // paint does not send it again for the same order even if PreEnvio has been emptied
      // meanwhile.
      ordens.NroPreEnvio = ordens.UltIdOrdem;
      ordens.PreEnvio = "ENV";
      EnviaOrdemRoboDaJanela(ctx.j, ctx.acoes, venda, barra + 1);
      o = ordens.Altera(barra);  // the slots may have grown
    }
  }
  const std::string texto = TextoEstadoOrdem(*o, preEnvio);
  if (texto.empty() || !visivel) return;
  // The centre of the bar's slot on a pane 100 wide: with Dias 50, Co 100 and bar 110, the slot
  // runs from 18 to 20 and xc is 19.
  const double xc = (100.0 / v.Dias) * (barra - v.Co) - 100.0 / (2.0 * v.Dias);
  Canvas& c = ctx.P;
  // Centred on the marker, unless that runs it past the bars' area: the
  // label is wider than a slot, and on the newest bars it would go under
  // the price scale (at 100), on the oldest out of the pane.
  const double largura = c.LarguraTexto(texto);
  // std::clamp needs its upper bound not below the lower one; the inner max keeps that true for a
  // text wider than the whole pane, which then starts at 0.
  c.DefinePontoAtualX(std::clamp(xc - largura / 2, 0.0, std::max(0.0, 100 - largura)));
  const double h = c.AlturaTexto("S");
  // The height starts from where the pen stands after DesenhaSinal, so the arrow has to be drawn
  // first. As text height is negative in the upward scale, -4 * h lifts a sale's label and 2 * h
  // lowers a buy's.
  c.DefinePontoAtualY(ForaDasLegendas(ctx, c.PontoAtualX(), largura, c.PontoAtualY() + (venda ? -4 * h : 2 * h),
                                      c.AlturaTexto(texto), venda));
  c.Imprime(texto);
}

}  // namespace qv
