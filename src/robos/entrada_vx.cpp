// New entries and the entry orders: the one-entry-a-day check, the sell
// record for the router (through the order guard), the router's
// acknowledgement and fills, and the failed entry.
#include <cmath>

#include "common/guarda_ordem.h"
#include "robos/motor_robos.h"
#include "robos/passo_vx.h"
#include "robos/roteador_vx.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

constexpr std::string_view kCodigosVX[] = {"VX1", "VX2", "VX3", "VX4", "VXX", "VXL"};

// The variant index of the status tag, 0 when it is not 1..6.
int VarianteDaTag(const LinhaRoboVX& r) {
  const auto k = NumVX(r.tagStatus);
  if (!k || *k != std::floor(*k) || *k < 1 || *k > kVariantesVX) return 0;
  return static_cast<int>(*k);
}

std::string Contrato(const LinhaRoboVX& r) {
  if (r.rPapel.starts_with("W")) return "WIN";
  if (r.rPapel.starts_with("I")) return "IND";
  return "";
}

void LimitaExecutado(PassoVX& p, int i, DetalheOrdemVX& d, std::string_view ordenado) {
  const std::string lido = d.exec;
  if (LimitaExecutadoVX(d, ordenado))
    FalhaVX(p, "Robô " + std::to_string(i) + ": o roteador informou " + lido + " contratos executados de " +
                   std::string(ordenado) + " ordenados; considerados " + std::string(ordenado));
}

}  // namespace

void ChecaNovaEntradaVX(PassoVX& p, int i) {
  EstadoGerenciadorVX& e = p.e;
  LinhaRoboVX& r = e.robos[i];
  if (r.DataSaida != e.DataHoje && r.DataEntrada == e.DataHoje) {
    r.lStatus = "Wait.V";
    r.lCyborg = "...";
    return;
  }
  if (r.DataSaida == e.DataHoje && r.DataEntrada == e.DataHoje) {
    r.lStatus = "Fora";
    r.lCyborg = "...";
    return;
  }
  const std::string var = EsquerdaVX(MaiusculasVX(r.lNome), 3);
  int k = 0;
  for (int j = 0; j < kVariantesVX && k == 0; ++j)
    if (var == kCodigosVX[j] && !e.variantes[j + 1].SinalEncerrado) k = j + 1;
  if (k == 0) {
    r.lCyborg = "...";
    return;
  }
  const VarianteVX& v = e.variantes[k];
  const auto venda = NumVX(v.PrecoSinalV);
  if (venda && *venda > 0 && !EhNumeroVX(v.PrecoSinalC)) {
    r.lStatus = "Envio.V";
    r.tagStatus = std::to_string(k);
    GravaOrdemEntradaVX(p, i);
    return;
  }
  r.lCyborg = "...";
}

void GravaOrdemEntradaVX(PassoVX& p, int i) {
  EstadoGerenciadorVX& e = p.e;
  LinhaRoboVX& r = e.robos[i];
  if (r.DataEntrada == e.DataHoje) {
    r.lStatus = "Wait.V";
    return;
  }
  // After a remote zeroing only exits go out: a new entry is refused by
  // design, not failed, so the robot stays ready and sends nothing (no
  // error log, no e-mail).
  if (e.ZeradoRemoto) {
    r.lStatus = "Pronto";
    r.lCyborg = "...";
    return;
  }
  const std::string nome = MaiusculasVX(r.lNome);
  r.DataEntrada = e.DataHoje;
  r.HoraEntrada = p.c.relogio.SegundosDesdeMeiaNoite();
  r.venda.num.clear();
  r.compra.num.clear();
  // Stored before the record it guards: after a restart the robot follows
  // today's entry instead of sending another.
  GuardaDiaRoboVX(p.c.config, i, r);
  const std::string chaveV = ChaveOrdemVX(i, true, nome, e.DataHoje);
  p.c.config.Grava("RoboGrafico", chaveV, "OK", "");
  p.c.config.Grava("RoboGrafico", ChaveOrdemVX(i, false, nome, e.DataHoje), "OK", "");
  const std::string contrato = Contrato(r);
  if (contrato.empty()) return;
  const int k = VarianteDaTag(r);
  const auto sinal = k ? NumVX(e.variantes[k].PrecoSinalV) : std::nullopt;
  const auto ajuste = NumVX(r.rAjusteE);
  const std::string simbolo = contrato + p.c.fluxo.UltSinalVX;
  // Without the price line the record cannot be made: nothing goes to the
  // router, and the robot fails its entry as one the router never took.
  if (!sinal || !ajuste) {
    FalhaVX(p, "Robô " + std::to_string(i) + ": preço de entrada sem sinal ou ajuste numérico");
    return FalhaEntradaVX(p, i, "preço de entrada inválido");
  }
  const double centavos = PrecoEntradaCentavosVX(*sinal, *ajuste);
  const std::string registro = RegistroVendaVX(p.ChaveRobo, simbolo, CentavosVX(centavos), r.rQtde, chaveV, nome);
  const auto ultimo = NumVX(UltimoPrecoVX(e, r.rPapel));
  const ConferenciaOrdem conf = ConfereOrdem(registro, {simbolo, ultimo ? *ultimo * 100 : 0});
  if (!conf.aceita) return FalhaEntradaVX(p, i, conf.motivo);
  if (!p.c.config.Grava(kAppTemOrdemVX, "Ordem", ChaveRegistroVX(i, true, nome), registro)) {
    FalhaVX(p, "Robô " + std::to_string(i) + ": o registro da ordem de venda não foi gravado");
    return FalhaEntradaVX(p, i, "o registro da ordem não foi gravado");
  }
  p.OrdemGravada = true;
  r.venda.qtde = r.rQtde;
  r.lStatus = "Wait.V";
  r.lCyborg = "...";
}

void AcompanhaEntradaVX(PassoVX& p, int i, bool aguardando) {
  EstadoGerenciadorVX& e = p.e;
  LinhaRoboVX& r = e.robos[i];
  ConfigRobosVX& config = p.c.config;
  const std::string nome = MaiusculasVX(r.lNome);
  DetalheOrdemVX& v = r.venda;
  if (aguardando) {
    const bool aceita = config.Le("EnvioOrdemRbt", GrupoOrdemVX(i, true, nome), DiaOrdemVX(i, e.DataHoje)) == "OK";
    if (!aceita && !r.vendaAceitaAntes) return FalhaEntradaVX(p, i, "");
    if (std::string num = config.Le("RoboGrafico", ChaveOrdemVX(i, true, nome, e.DataHoje), "OK");
        !num.empty() || !r.vendaAceitaAntes)
      v.num = std::move(num);
    // Kept so that a restart today follows this order instead of failing it.
    if (aceita) GuardaDiaRoboVX(config, i, r);
    v.hora = config.Le("GetExecHr", v.num, "Hora");
    v.qtde = r.rQtde;
    v.status = config.Le("GetExecStatus", v.num, "Status");
    if (v.status == "9") return FalhaEntradaVX(p, i, "");
  } else {
    v.status = config.Le("GetExecStatus", v.num, "Status");
    if (v.status == "9" || v.status == "5") return FalhaEntradaVX(p, i, "");
  }
  const std::string preco = config.Le("GetExec", v.num, v.status);
  v.preco = EhNumeroVX(preco) ? PrecoDoRoteadorVX(preco) : "0";
  v.exec = config.Le("GetExecQt", v.num, v.status);
  LimitaExecutado(p, i, v, r.rQtde);
  if (v.status == "4") {
    r.lStatus = "Ativo";
    if (r.HoraExecEntrada.empty()) r.HoraExecEntrada = TrocaVX(EsquerdaVX(e.win.hora, 5), ":", "");
    r.lCyborg = "SAIR";
  } else if (v.status == "3") {
    r.lStatus = "Parc.V";
    r.lCyborg = "SAIR";
  } else {
    r.lStatus = "Book.V";
    r.lCyborg = "FORÇAR";
  }
}

void FalhaEntradaVX(PassoVX& p, int i, std::string_view motivo) {
  EstadoGerenciadorVX& e = p.e;
  LinhaRoboVX& r = e.robos[i];
  const std::string nome = MaiusculasVX(r.lNome);
  const int k = VarianteDaTag(r);
  const std::string precoSinal = k ? e.variantes[k].PrecoSinalV : "";
  const std::string papel = r.rPapel + p.c.fluxo.UltSinalVX;
  const std::string arquivo =
      "ERRO(V" + std::to_string(i) + "_" + nome + ") Varelux . " + CarimboLogVX(p.agora) + ".txt";
  const std::string resposta = "Ordem de VENDA não chegou a ser enviada a corretora OU não foi aceita.";
  std::string texto = "ERRO NO ENVIO DE ORDEM - Varelux: V" + std::to_string(i) + "_" + nome + " - Desativado \r\n" +
                      papel + "\r\nQtde: " + r.rQtde + "\r\nPreço: " + precoSinal +
                      "\r\nHora: " + DataGeralVX(p.agora) + "\r\n\r\nEstratégia: " + nome + "\r\n\r\nMsg Resposta: " +
                      resposta;
  // A record the order guard refused says why, after the usual lines.
  if (!motivo.empty()) texto += "\r\nMotivo: " + std::string(motivo);
  GravaLogVX(p, arquivo, texto, true);
  const std::string caminho = PastaLogDiaVX(p.c, p.agora, false) + "/" + arquivo;
  const auto sinal = NumVX(precoSinal);
  PedeEmailVX(p, "E", papel, sinal ? CentavosVX(*sinal * 100) : "",
              "Erro no Varelux V" + std::to_string(i) + "_" + nome + " - Desativado|Robo: " + nome +
                  "|Resposta:  " + resposta + "|Detalhes no arquivo: " + TrocaVX(caminho, "\\", "/"));
  // A record the router has not taken yet would still go out with the next
  // notice, for a robot that no longer follows it: it is withdrawn.
  p.c.config.Apaga(kAppTemOrdemVX, "Ordem", ChaveRegistroVX(i, true, nome));
  r.venda.num = std::string(kRoboDesativadoVX);
  r.lStatus = "Erro.V";
  GuardaDiaRoboVX(p.c.config, i, r);
}

}  // namespace qv
