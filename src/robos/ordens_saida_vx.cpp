// The exit orders after they left: the router's acknowledgement, the
// resting and partly filled buy, the closed position, the router's exit
// alert and the exit failure, each with its log and e-mail.
#include "robos/regras_saida_vx.h"
#include "robos/roteador_vx.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

constexpr std::string_view kOrdemDesativadaVX = "Ordem Desativada";
constexpr std::string_view kRespostaFalhaVX = "Ordem de COMPRA não chegou a ser enviada a corretora OU não foi aceita.";

bool HaAlerta(std::string_view alerta) { return !alerta.empty() && alerta != "OK"; }

std::string Alerta(PassoVX& p, const LinhaRoboVX& r) {
  return p.c.config.Le("GetExecAlerta", r.venda.num, "AlertaSaida");
}

// The price and executed quantity of the buy order's report, held to what
// it ordered.
void LeExecucaoCompra(PassoVX& p, int i) {
  LinhaRoboVX& r = p.e.robos[i];
  DetalheOrdemVX& c = r.compra;
  const std::string preco = p.c.config.Le("GetExec", c.num, c.status);
  c.preco = EhNumeroVX(preco) ? PrecoDoRoteadorVX(preco) : "0";
  c.exec = p.c.config.Le("GetExecQt", c.num, c.status);
  const std::string ordenado = c.qtde.empty() ? r.venda.exec : c.qtde;
  const std::string lido = c.exec;
  if (LimitaExecutadoVX(c, ordenado))
    FalhaVX(p, "Robô " + std::to_string(i) + ": o roteador informou " + lido +
                   " contratos executados na saída de " + ordenado + " ordenados; considerados " + ordenado);
}

// The quantity the exit order asked for (the entry's fill), for its logs.
std::string QtdeSaida(const LinhaRoboVX& r) { return r.compra.qtde.empty() ? r.rQtde : r.compra.qtde; }

// The lines the alert and the error logs share after their first.
std::string LinhasOrdem(const PassoVX& p, const LinhaRoboVX& r, const std::string& nome) {
  return r.rPapel + p.c.fluxo.UltSinalVX + "\r\nQtde: " + QtdeSaida(r) + "\r\nPreço: " + r.PrecoSaida +
         "\r\nHora: " + DataGeralVX(p.agora) + "\r\n\r\nEstratégia: " + nome + "\r\n\r\n";
}

std::string CentavosSaida(const LinhaRoboVX& r) {
  const auto v = NumVX(r.PrecoSaida);
  return v ? CentavosVX(*v * 100) : "";
}

// The exit alert: the router manages the robot's exit itself.
void AvisoSaida(PassoVX& p, int i, const std::string& alerta) {
  LinhaRoboVX& r = p.e.robos[i];
  const std::string nome = MaiusculasVX(r.lNome);
  const std::string robo = std::to_string(i) + "_" + nome;
  const std::string arquivo = "ALERTA(C" + robo + ") Varelux . " + CarimboLogVX(p.agora) + ".txt";
  GravaLogVX(p, arquivo,
             "ALERTA NO ENVIO DE ORDEM DE SAIDA - Varelux: C" + robo + "\r\n" + LinhasOrdem(p, r, nome) +
                 "Msg Resposta: " + alerta,
             false);
  const std::string caminho = PastaLogDiaVX(p.c, p.agora, false) + "/" + arquivo;
  PedeEmailVX(p, "A", r.rPapel + p.c.fluxo.UltSinalVX, CentavosSaida(r),
              "Alerta de ordem de saida gerenciada no Varelux " + nome + "|Robo: " + nome + "|Resposta:  " + alerta +
                  "|Detalhes no arquivo: " + TrocaVX(caminho, "\\", "/"));
  r.lStatus = "Fora";
}

// A buy order not acknowledged, rejected or cancelled: with an alert of
// the router at hand the order is only marked, otherwise the exit failed.
void SaidaNaoConfirmada(PassoVX& p, int i, const std::string& alerta) {
  LinhaRoboVX& r = p.e.robos[i];
  if (HaAlerta(alerta)) {
    r.compra.num = std::string(kOrdemDesativadaVX);
    return;
  }
  FalhaSaidaVX(p, i, "");
}

void DinheiroParcial(PassoVX& p, int i) {
  LinhaRoboVX& r = p.e.robos[i];
  r.dinheiroSomadoNoPasso = true;
  // What the day's buys bought so far, earlier orders of this exit included.
  const CompradoVX c = CompradoHojeVX(r, p.e.DataHoje);
  const auto pv = NumVX(r.venda.preco), ev = NumVX(r.venda.exec), ultimo = NumVX(UltimoPrecoVX(p.e, r.rPapel));
  if (pv && ev && ultimo && NumVX(r.compra.exec) && *pv != 0 && c.preco != 0)
    MostraDinheiroVX(p, i, DinheiroParcialVX(*ev, *pv, c.qtde, c.preco, *ultimo, ValorPontoVX(r.rPapel)));
  SomaVarianteVX(p, i);
}

void FormaEspera(PassoVX& p, int i) {
  EstadoGerenciadorVX& e = p.e;
  LinhaRoboVX& r = e.robos[i];
  ConfigRobosVX& config = p.c.config;
  const std::string nome = MaiusculasVX(r.lNome);
  const std::string alerta = Alerta(p, r);
  if (HaAlerta(alerta)) AvisoSaida(p, i, alerta);
  DetalheOrdemVX& c = r.compra;
  if (config.Le("EnvioOrdemRbt", GrupoOrdemVX(i, false, nome), DiaOrdemVX(i, e.DataHoje)) != "OK") {
    SaidaNaoConfirmada(p, i, alerta);
    return PassoDinheiroVX(p, i);
  }
  c.num = config.Le(kAppRoboGraficoVX, ChaveOrdemVX(i, false, nome, e.DataHoje), "OK");
  c.hora = config.Le("GetExecHr", c.num, "Hora");
  if (c.qtde.empty()) c.qtde = r.venda.exec;
  c.status = config.Le("GetExecStatus", c.num, "Status");
  if (c.status == "9") {
    SaidaNaoConfirmada(p, i, alerta);
    return PassoDinheiroVX(p, i);
  }
  LeExecucaoCompra(p, i);
  if (c.status == "4") {
    r.lStatus = "Fora";
    r.lCyborg = "...";
  } else {
    r.lStatus = c.status == "3" ? "Parc.C" : "Book.C";
    r.lCyborg = "FORÇAR";
    ElevaCompraVX(p, i);
  }
  PassoDinheiroVX(p, i);
}

void FormaLivro(PassoVX& p, int i) {
  LinhaRoboVX& r = p.e.robos[i];
  DetalheOrdemVX& c = r.compra;
  c.status = p.c.config.Le("GetExecStatus", c.num, "Status");
  if (c.status == "9" || c.status == "5") {
    // The router's own exit alert, when it filed one, decides: the robot's
    // exit is then the router's, not a failure.
    SaidaNaoConfirmada(p, i, Alerta(p, r));
    return PassoDinheiroVX(p, i);
  }
  LeExecucaoCompra(p, i);
  // A full fill closes the position; the closed step of the pass shows it.
  if (c.status == "4") {
    r.lStatus = "Fora";
    return;
  }
  r.lStatus = c.status == "3" ? "Parc.C" : "Book.C";
  r.lCyborg = "FORÇAR";
  ElevaCompraVX(p, i);
  if (r.lStatus == "Parc.C") return DinheiroParcial(p, i);
  if (!c.num.empty()) return PassoDinheiroVX(p, i);
  // The router never numbered the buy order: nothing is known to follow,
  // and a record it has not taken is withdrawn, as a failed exit's is.
  p.c.config.Apaga(kAppTemOrdemVX, "Ordem", ChaveRegistroVX(i, false, MaiusculasVX(r.lNome)));
  r.lFinanc = "R$ -";
  r.lStatus = "Erro.C";
  r.lCyborg = "...";
  SomaVarianteVX(p, i);
}

}  // namespace

void AcompanhaSaidaVX(PassoVX& p, int i, bool aguardando) {
  if (aguardando)
    FormaEspera(p, i);
  else
    FormaLivro(p, i);
}

void FalhaSaidaVX(PassoVX& p, int i, std::string_view motivo) {
  LinhaRoboVX& r = p.e.robos[i];
  const std::string nome = MaiusculasVX(r.lNome);
  const std::string robo = std::to_string(i) + "_" + nome;
  const std::string arquivo = "ERRO(C" + robo + ") Varelux . " + CarimboLogVX(p.agora) + ".txt";
  std::string texto = "ERRO NO ENVIO DE ORDEM - Varelux: C" + robo + " - Desativado \r\n" + LinhasOrdem(p, r, nome) +
                      "Msg Resposta: " + std::string(kRespostaFalhaVX);
  // A record the order guard refused says why, after the usual lines.
  if (!motivo.empty()) texto += "\r\nMotivo: " + std::string(motivo);
  GravaLogVX(p, arquivo, texto, true);
  const std::string caminho = PastaLogDiaVX(p.c, p.agora, false) + "/" + arquivo;
  PedeEmailVX(p, "E", r.rPapel + p.c.fluxo.UltSinalVX, CentavosSaida(r),
              "Erro no Varelux C" + robo + " - Desativado|Robo: " + nome + "|Resposta:  " +
                  std::string(kRespostaFalhaVX) + "|Detalhes no arquivo: " + TrocaVX(caminho, "\\", "/"));
  // A record the router has not taken would still go out with a later
  // notice, for a robot that no longer follows it: it is withdrawn.
  p.c.config.Apaga(kAppTemOrdemVX, "Ordem", ChaveRegistroVX(i, false, nome));
  r.compra.num = std::string(kRoboDesativadoVX);
  r.lStatus = "Erro.C";
  r.lCyborg = "...";
}

}  // namespace qv
