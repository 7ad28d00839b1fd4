// A sell that fills further after its robot's exit was sent (a partly
// executed entry leaves; the rest of the sell still rests with the
// router, which takes no cancellation from the engine). The exit follows
// the fill, so a robot never shows its position closed while the account
// is still short: while the buy rests its quantity is raised with an
// order change; once it is done, a further buy record buys the difference.
// The exit decision stays one a day: these only complete it.
#include "robos/motor_robos.h"
#include "robos/regras_saida_vx.h"
#include "robos/roteador_vx.h"
#include "robos/texto_vx.h"

namespace qv {

CompradoVX CompradoHojeVX(const LinhaRoboVX& r, std::string_view dataHoje) {
  const bool hoje = r.DiaCompradoAntes == dataHoje;
  const double antes = hoje ? r.CompradoAntes : 0, precoAntes = hoje ? r.PrecoCompradoAntes : 0;
  const double exec = NumVX(r.compra.exec).value_or(0), preco = NumVX(r.compra.preco).value_or(0);
  // One buy order so far: its own report, as it stands.
  if (antes <= 0) return {exec, preco};
  CompradoVX c{antes + exec, 0};
  // A part whose price is unknown leaves the average unknown (0), as a
  // single order's unread price is.
  if (precoAntes != 0 && (exec <= 0 || preco != 0))
    c.preco = (antes * precoAntes + exec * preco) / c.qtde;
  return c;
}

double QtdeACompraVX(const LinhaRoboVX& r, std::string_view dataHoje) {
  const double antes = r.DiaCompradoAntes == dataHoje ? r.CompradoAntes : 0;
  return NumVX(r.venda.exec).value_or(0) - antes;
}

void ElevaCompraVX(PassoVX& p, int i) {
  EstadoGerenciadorVX& e = p.e;
  LinhaRoboVX& r = e.robos[i];
  DetalheOrdemVX& c = r.compra;
  if (r.DataSaida != e.DataHoje || !EhNumeroVX(c.num)) return;
  if (r.lStatus != "Book.C" && r.lStatus != "Parc.C") return;
  const auto pedido = NumVX(c.qtde);
  const double falta = QtdeACompraVX(r, e.DataHoje);
  if (!pedido || falta <= *pedido) return;
  // The change names the new quantity; a change that could not be made
  // (no price to keep) leaves the order as asked, and the next pass tries
  // again.
  const size_t antes = p.s.comandos.size();
  AlteraOrdemSaidaVX(p, i);
  if (p.s.comandos.size() > antes) c.qtde = TextoVX(falta);
}

bool CompletaSaidaVX(PassoVX& p, int i) {
  EstadoGerenciadorVX& e = p.e;
  LinhaRoboVX& r = e.robos[i];
  if (r.DataEntrada != e.DataHoje || r.DataSaida != e.DataHoje) return false;
  // Only a buy the router reports done, with something bought: an answer
  // without a quantity never brings a further order.
  if (r.compra.status != "4") return false;
  const auto exec = NumVX(r.compra.exec);
  if (!exec || *exec <= 0) return false;
  const CompradoVX feito = CompradoHojeVX(r, e.DataHoje);
  const double falta = NumVX(r.venda.exec).value_or(0) - feito.qtde;
  if (falta <= 0) return false;
  if (!r.rPapel.starts_with("W") && !r.rPapel.starts_with("I")) return false;
  // An exit the router said it manages itself is the router's to finish.
  if (const std::string alerta = p.c.config.Le("GetExecAlerta", r.venda.num, "AlertaSaida");
      !alerta.empty() && alerta != "OK")
    return false;
  ConfigRobosVX& config = p.c.config;
  const std::string nome = MaiusculasVX(r.lNome);
  // The order key's answers will be the new order's: what the done order
  // bought is kept beside them, and its acknowledgement and number are
  // emptied so that the new order's own are read.
  r.CompradoAntes = feito.qtde;
  r.PrecoCompradoAntes = feito.preco;
  r.DiaCompradoAntes = e.DataHoje;
  config.Grava("EnvioOrdemRbt", GrupoOrdemVX(i, false, nome), DiaOrdemVX(i, e.DataHoje), "");
  config.Grava(kAppRoboGraficoVX, ChaveOrdemVX(i, false, nome, e.DataHoje), "OK", "");
  r.compra = DetalheOrdemVX{};
  // Stored before the record it guards: a restart today does not buy the
  // earlier order's contracts again.
  GuardaDiaRoboVX(config, i, r);
  // Priced as the exit sender prices: the exit's price, else the last one,
  // on the tick.
  if (const auto preco = NumVX(r.PrecoSaida); !preco || *preco <= 0) r.PrecoSaida = UltimoPrecoVX(e, r.rPapel);
  if (const auto preco = NumVX(r.PrecoSaida)) r.PrecoSaida = TextoVX(R5VX(*preco));
  if (GravaRegistroCompraVX(p, i, falta, false)) {
    r.lStatus = "Wait.C";
    r.lCyborg = "...";
  }
  PassoDinheiroVX(p, i);
  return true;
}

}  // namespace qv
