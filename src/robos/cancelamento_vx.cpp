// The exit offers of a pass and the sell orders waiting for their
// cancellation: a "Gain.C" robot may always be taken out; a sell order the
// router holds for cancellation is logged once a day; one it filled instead,
// after the robot had prepared its exit, is followed as the position it is.
#include "robos/comandos_vx.h"
#include "robos/motor_robos.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

// The seconds since midnight as the logs' stamp ends with them.
std::string SegundosDoCarimbo(const DataHora& a) {
  const std::string carimbo = CarimboLogVX(a);
  return carimbo.substr(carimbo.rfind(' ') + 1);
}

}  // namespace

void PreEtapaComandosVX(PassoVX& p, int i) {
  EstadoGerenciadorVX& e = p.e;
  LinhaRoboVX& r = e.robos[i];
  if (r.lStatus.starts_with("Envio")) return;
  if (r.lStatus == "Gain.C") {
    r.lCyborg = "SAIR";
    return;
  }
  if (EhNumeroVX(r.compra.num) || !EhNumeroVX(r.venda.num)) return;
  const std::string& st = r.venda.status;
  if (st == "7" || st == "8") {
    if (r.DataCancV != e.DataHoje) {
      const std::string nome = "Ordem de Venda " + r.venda.num + " aguardando cancelamento";
      GravaLogVX(p, nome + " " + SegundosDoCarimbo(p.agora) + ".log", nome + ".\r\n\r\n" + DataGeralVX(p.agora), false);
    }
    r.DataCancV = e.DataHoje;
    return;
  }
  if (r.DataCancV != e.DataHoje || r.DataSaida != e.DataHoje || (st != "3" && st != "4")) return;
  // A buy record the router has not numbered yet is still the robot's
  // exit: a second one would buy twice.
  if (r.lStatus == "Wait.C" || r.lStatus == "Book.C" || r.lStatus == "Parc.C" || r.lStatus == "Mico.V") return;
  // Once a day: a new exit the router never numbers would otherwise bring
  // the robot back here, and a buy record out, at every pass.
  if (r.DataReinstaura == e.DataHoje) return;
  r.DataReinstaura = e.DataHoje;
  if (st == "4") {
    r.lStatus = "Ativo";
    if (r.HoraExecEntrada.empty()) r.HoraExecEntrada = TrocaVX(EsquerdaVX(e.win.hora, 5), ":", "");
  } else {
    r.lStatus = "Parc.V";
  }
  r.lCyborg = "SAIR";
  r.DataSaida.clear();
  r.compra.num.clear();
  GuardaDiaRoboVX(p.c.config, i, r);
}

void CaudaComandosVX(PassoVX& p, int i) {
  EstadoGerenciadorVX& e = p.e;
  const LinhaRoboVX& r = e.robos[i];
  if (!r.emUso || r.lCyborg != "SAIR") return;
  if (r.l2N.size() == 1 && r.l2N[0] >= 'A' && r.l2N[0] < 'A' + kGruposVX) e.grupos[r.l2N[0] - 'A'].l2Cyborg = "SAIR";
  if (r.lAtQt.starts_with("W"))
    e.win.Cyborg = "SAIR";
  else if (r.lAtQt.starts_with("I"))
    e.ind.Cyborg = "SAIR";
  if (p.IdxSinal >= 1 && p.IdxSinal <= kVariantesVX) e.variantes[p.IdxSinal].lvxCyborg = "SAIR";
}

}  // namespace qv
