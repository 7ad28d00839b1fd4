// The exit order sending: the pre-send of the stop gain, the exit sender
// with its price rules, the buy record for the router (through the order
// guard) and the order change of a resting buy order.
#include "common/guarda_ordem.h"
#include "robos/motor_robos.h"
#include "robos/regras_saida_vx.h"
#include "robos/roteador_vx.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

constexpr std::string_view kPreEnvioVX = "Pré-Envio";
constexpr std::string_view kLogPreEnvioVX = "PreEnv";
// The shield's exits buy this many points above their price, so they meet
// the offers at once.
constexpr double kAcimaMercadoVX = 30;

// The pre-send's stop-gain price: from the robot's own sell with an
// adjusted stop gain, else from the signal's sell.
void PrecoPreEnvio(PassoVX& p, int i) {
  LinhaRoboVX& r = p.e.robos[i];
  const auto tag = SinalDaTagVX(r);
  const std::optional<double> lido = tag ? NumVX(p.e.variantes[tag->s].PrecoSinalV) : std::nullopt;
  const bool temSinal = lido.has_value();
  const double sinal = lido.value_or(0);
  if (const auto ajustado = NumVX(r.rSGf)) {
    const auto venda = PrecoVendaTickVX(r);
    if (!venda) return;
    const double preco = *venda - *ajustado;
    r.PrecoSaida = TextoVX(preco);
    if (preco >= 0) return;
    // The execution price has not come yet: the price is taken from the
    // signal's sell and the entry adjustment instead.
    const auto ajusteE = NumVX(r.rAjusteE);
    const bool corrige = temSinal && ajusteE.has_value();
    const double corrigido = corrige ? sinal + ajusteE.value_or(0) - *ajustado : 0;
    const std::string corpo = r.rPapel + p.c.fluxo.UltSinalVX + "\r\nQtde: " + r.rQtde + "\r\nPreço: " +
                              r.PrecoSaida + " / " + (corrige ? TextoVX(corrigido) : "") +
                              "\r\nHora: " + DataGeralVX(p.agora);
    LogDisparoVX(p, i, "Arruma disparo negativo", kLogPreEnvioVX, corpo);
    if (corrige) r.PrecoSaida = TextoVX(corrigido);
    return;
  }
  const auto sg = NumVX(r.rSG);
  if (temSinal && sg) r.PrecoSaida = TextoVX(sinal - *sg);
}

bool Reportada(std::string_view status) {
  return status == "3" || status == "4" || status == "5" || status == "9";
}

// The buy record, or why none is written.
void GravaOrdemSaida(PassoVX& p, int i) {
  EstadoGerenciadorVX& e = p.e;
  LinhaRoboVX& r = e.robos[i];
  ConfigRobosVX& config = p.c.config;
  const std::string nome = MaiusculasVX(r.lNome);
  const std::string chave = ChaveOrdemVX(i, false, nome, e.DataHoje);
  // One exit a day, and only for today's entry.
  if (r.DataSaida == e.DataHoje || r.DataEntrada != e.DataHoje) {
    config.Grava(kAppRoboGraficoVX, chave, "OK", "");
    r.lStatus = "Wait.C";
    return;
  }
  // The exit buys back what was sold: while nothing of the sell is
  // executed there is nothing to buy, and the robot waits in "Envio.C"
  // for a fill (the resting sell stays with the router).
  const auto vendido = NumVX(r.venda.exec);
  if (!vendido || *vendido <= 0) return PassoDinheiroVX(p, i);
  config.Grava(kAppRoboGraficoVX, chave, "OK", "");
  r.DataSaida = e.DataHoje;
  r.compra.num.clear();
  // A new exit has bought nothing yet.
  r.CompradoAntes = r.PrecoCompradoAntes = 0;
  r.DiaCompradoAntes.clear();
  // Stored before the record it guards: a restart today sends no second exit.
  GuardaDiaRoboVX(config, i, r);
  const bool preEnvio = r.venda.status == "4" && r.rAjusteS == kPreEnvioVX;
  if (!GravaRegistroCompraVX(p, i, *vendido, preEnvio)) return;
  if (preEnvio) config.Grava(kAppRoboGraficoVX, kSecaoPreEnvioVX, chave, "P");
  r.lStatus = preEnvio ? "Gain.C" : "Wait.C";
  r.lCyborg = "...";
  PassoDinheiroVX(p, i);
}

}  // namespace

bool GravaRegistroCompraVX(PassoVX& p, int i, double qtdeCompra, bool preEnvio) {
  EstadoGerenciadorVX& e = p.e;
  LinhaRoboVX& r = e.robos[i];
  const std::string nome = MaiusculasVX(r.lNome);
  const std::string chave = ChaveOrdemVX(i, false, nome, e.DataHoje);
  const std::string contrato = r.rPapel.starts_with("W") ? "WIN" : r.rPapel.starts_with("I") ? "IND" : "";
  if (contrato.empty()) return false;
  const std::string simbolo = contrato + p.c.fluxo.UltSinalVX;
  const auto preco = NumVX(r.PrecoSaida);
  if (!preco) {
    FalhaVX(p, "Robô " + std::to_string(i) + ": preço de saída não numérico (" + r.PrecoSaida + ")");
    FalhaSaidaVX(p, i, "preço de saída inválido");
    return false;
  }
  const double P = R5VX(*preco);
  // The pre-sent stop gain rests at its own price; under the shield the
  // exit goes to the market; otherwise the exit adjustment, on the tick.
  double pontos = P;
  if (!preEnvio) {
    if (e.EscudoMercado == 1)
      pontos = P + kAcimaMercadoVX;
    else if (const auto ajuste = NumVX(r.rAjusteS))
      pontos = P + R5VX(*ajuste);
  }
  const std::string qtde = TextoVX(qtdeCompra);
  std::string registro = "COMPRA " + p.ChaveRobo + " " + simbolo + "\r\n";
  if (EhNumeroVX(r.rTimer)) registro += "Timer: " + r.rAjusteT + "_" + r.rTimer + "$" + r.rLimiteTimerS + "\r\n";
  registro += "Preço: " + CentavosVX(pontos * 100) + "\r\nQtde: " + qtde + "\r\nAuto: " + chave + "Nome: " + nome +
              "@AjusteSaida: " + r.venda.num;
  const auto ultimo = NumVX(UltimoPrecoVX(e, r.rPapel));
  const ConferenciaOrdem conf = ConfereOrdem(registro, {simbolo, ultimo ? *ultimo * 100 : 0});
  if (!conf.aceita) {
    FalhaSaidaVX(p, i, conf.motivo);
    return false;
  }
  if (!p.c.config.Grava(kAppTemOrdemVX, "Ordem", ChaveRegistroVX(i, false, nome), registro)) {
    FalhaVX(p, "Robô " + std::to_string(i) + ": o registro da ordem de compra não foi gravado");
    FalhaSaidaVX(p, i, "o registro da ordem não foi gravado");
    return false;
  }
  p.OrdemGravada = true;
  r.compra.qtde = qtde;
  return true;
}

void PosicaoAtivaVX(PassoVX& p, int i) {
  LinhaRoboVX& r = p.e.robos[i];
  // A pre-sent buy that the router reports filled, cancelled or rejected
  // no longer rests as a stop gain: the book form follows it to its end.
  if (r.lStatus == "Gain.C" && Reportada(r.compra.status)) {
    LiberaPreEnvioVX(p, i);
    return AcompanhaSaidaVX(p, i, false);
  }
  PassoDinheiroVX(p, i);
  if (r.lStatus == "Ativo" && r.rAjusteS == kPreEnvioVX && EhNumeroVX(r.rSG)) {
    r.lStatus = "Envio.C";
    PrecoPreEnvio(p, i);
    LogDisparoVX(p, i, "Log disparo", kLogPreEnvioVX, CorpoDisparoVX(p, i));
    return EnviaSaidaVX(p, i);
  }
  if (r.lStatus == "Gain.C" &&
      p.c.config.Le(kAppRoboGraficoVX, kSecaoPreEnvioVX, ChavePreEnvioVX(p, i)) != "P") {
    r.lStatus = "Book.C";
    return;
  }
  DecisaoSaidaVX(p, i);
}

void EnviaSaidaVX(PassoVX& p, int i) {
  LinhaRoboVX& r = p.e.robos[i];
  if (const auto preco = NumVX(r.PrecoSaida); !preco || *preco <= 0) r.PrecoSaida = UltimoPrecoVX(p.e, r.rPapel);
  if (const auto preco = NumVX(r.PrecoSaida)) r.PrecoSaida = TextoVX(R5VX(*preco));
  if (r.lStatus == "Gain.C") {
    LogDisparoVX(p, i, "Libera Timer Pré-Envio", "ID7", CorpoDisparoVX(p, i));
    LiberaPreEnvioVX(p, i);
    r.lCyborg = "...";
    return AlteraOrdemSaidaVX(p, i);
  }
  GravaOrdemSaida(p, i);
}

void AlteraOrdemSaidaVX(PassoVX& p, int i) {
  EstadoGerenciadorVX& e = p.e;
  LinhaRoboVX& r = e.robos[i];
  const auto preco = NumVX(r.PrecoSaida);
  if (preco) r.PrecoSaida = TextoVX(R5VX(*preco));
  DetalheOrdemVX& c = r.compra;
  if (c.num.empty()) {
    r.lStatus = "Mico.V";
    return;
  }
  ConfigRobosVX& config = p.c.config;
  c.status = config.Le("GetExecStatus", c.num, "Status");
  c.preco = PrecoDoRoteadorVX(config.Le("GetExec", c.num, c.status));
  c.exec = config.Le("GetExecQt", c.num, c.status);
  // Without a price there is nothing to move the order to: nothing is sent.
  if (!preco) {
    FalhaVX(p, "Robô " + std::to_string(i) + ": alteração da ordem de saída sem preço numérico (" + r.PrecoSaida + ")");
    return;
  }
  const double pontos = R5VX(*preco) + (e.EscudoMercado == 1 ? kAcimaMercadoVX : 0);
  const std::string status = EhNumeroVX(c.status) ? c.status + "  " : "1  ";
  const std::string simbolo =
      (r.rPapel.starts_with("I") ? std::string("IND") : std::string("WIN")) + p.c.fluxo.UltSinalVX;
  const auto ultimo = NumVX(UltimoPrecoVX(e, r.rPapel));
  p.s.comandos.push_back({"A " + p.ChaveRobo + " A\r\nNro: " + c.num + "\r\nPreço: " + CentavosVX(pontos * 100) +
                              "\r\nQtde: " + TextoVX(QtdeACompraVX(r, e.DataHoje)) + "\r\nStatus: " + status,
                          false, simbolo, ultimo ? *ultimo * 100 : 0});
}

}  // namespace qv
