// The remote monitor's exchange as the engine sees it: the request of each
// five-second slot, the reply's statistics level and the remote zeroing.
#include "robos/monitor_vx.h"

#include "data/codifica_url.h"
#include "platform/relogio.h"
#include "robos/comandos_vx.h"
#include "robos/motor_robos.h"
#include "robos/passo_vx.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

// The zeroing's buy in place of each open signal's missing one, at the WIN
// quote of the zeroing, as a buy of the stream would give it.
void CompraZerada(EstadoGerenciadorVX& e, ContextoRobosVX& c, const DataHora& agora) {
  // Without a WIN quote yet ("0") there is no price to put in place.
  const double preco = NumVX(e.PrecoZerado).value_or(0);
  const std::string hhmmss = TrocaVX(e.HoraZerado, ":", "");
  for (int k = 1; k <= kVariantesVX; ++k) {
    VarianteVX& v = e.variantes[k];
    if (v.PrecoSinalV.empty() || v.lblSinalCompra.texto != "-") continue;
    if (preco > 0) v.PrecoSinalC = TextoVX(preco);
    v.lblSinalCompra.vermelho = true;
    if (k == kVariantesVX || !(preco > 0)) continue;
    const std::string registro = v.PrecoSinalC + "@" + DiaAMD(agora) + hhmmss;
    c.fluxo.SeriesVX[k] = registro;
    v.lblSinalCompra.texto = InteiroAgrupadoVX(preco);
    v.lblSinalCompra.dica = HoraRegistroVX(registro) + " via Brenquil";
  }
}

void ZeraRemoto(PassoVX& p, std::string_view corpo) {
  EstadoGerenciadorVX& e = p.e;
  e.ZeradoRemoto = true;
  e.PrecoZerado = e.win.cotacao;
  e.HoraZerado = e.win.hora;
  e.DiaZerado = DiaAMD(p.agora);
  GravaLogVX(p, "Comando para Zerar Varelux recebido via Brenquil . " + CarimboLogVX(p.agora) + ".txt",
             "Zera Varelux via Brenquil\r\n\r\nPreço e Hora WIN: " + e.win.cotacao + " (" + e.win.hora +
                 ")\r\n\r\nPreço e Hora IND: " + e.ind.cotacao + " (" + e.ind.hora + ")\r\n\r\n" +
                 DataGeralVX(p.agora) + "\r\n\r\nResposta do monitor:\r\n" + std::string(corpo),
             false);
  // The window's contract exits, WIN then IND: each acts while its
  // caption offers "SAIR" and sends every robot of the contract that holds
  // or awaits a position into its exit.
  SaidaContratoVX(p, false);
  SaidaContratoVX(p, true);
  CompraZerada(e, p.c, p.agora);
}

}  // namespace

std::string MonitorConectadoVX(EstadoGerenciadorVX& e, ContextoRobosVX& c) {
  // The token comes from the login; encoded all the same, so no text of it
  // can move the request elsewhere.
  return "http://" + HostMonitorVX(c.config) + "/pingrzq/?VX=" + CodificaURL(c.sessao.TokenSessao, true) +
         "&N=" + CodificaURL(TabelaMonitorVX(e), true);
}

void MonitorRespondeuVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, std::string_view resposta,
                        SaidasRobosVX& saidas) {
  PassoVX p{e, c, saidas, c.relogio.Agora()};
  std::string motivo;
  const std::optional<RespostaMonitorVX> r = LeRespostaMonitorVX(resposta, motivo);
  if (!r) return FalhaVX(p, "monitor remoto: " + motivo + "; nada feito");
  // Once a day: a daily reset of the same day (the stream's sell records
  // changing date again) lifts the lock but does not let a second one in.
  if (r->zera && !e.ZeradoRemoto && e.DiaZerado != DiaAMD(p.agora)) return ZeraRemoto(p, r->corpo);
  if (!r->temStats) return;
  if (!r->statsLegivel) return FalhaVX(p, "monitor remoto: data de Stats inválida; nada feito");
  e.StatsNivel = r->nivel;
  e.StatsData = r->data;
}

void MonitorFalhouVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, std::string_view motivo, SaidasRobosVX& saidas) {
  PassoVX p{e, c, saidas, c.relogio.Agora()};
  FalhaVX(p, "monitor remoto: " + std::string(motivo) + "; nada feito");
}

}  // namespace qv
