// The exit price decision: the robot's signal, the branch on its "16h42"
// option, the signal's own exit, and what each branch leaves to be done.
#include <cmath>

#include "robos/regras_saida_vx.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

// What a branch left to do. The signal's exit and the stops decide in
// one step (Fim or Envia), so a hand-over goes at most one branch further.
void Conclui(PassoVX& p, int i, SinalRoboVX sinal, DesfechoSaidaVX d) {
  if (d == DesfechoSaidaVX::SaidaSinal)
    d = SaidaDoSinalVX(p, i, sinal);
  else if (d == DesfechoSaidaVX::Stops)
    d = StopsSinalVX(p, i, sinal);
  if (d == DesfechoSaidaVX::Envia) return EnviaSaidaVX(p, i);
  if (d == DesfechoSaidaVX::Altera) return AlteraOrdemSaidaVX(p, i);
}

}  // namespace

DesfechoSaidaVX SaidaDoSinalVX(PassoVX& p, int i, SinalRoboVX sinal) {
  LinhaRoboVX& r = p.e.robos[i];
  const auto compra = NumVX(p.e.variantes[sinal.s].PrecoSinalC);
  if (!compra || *compra <= 0) return DesfechoSaidaVX::Fim;
  DisparoVX(r);
  r.PrecoSaida = p.e.variantes[sinal.s].PrecoSinalC;
  LogDisparoVX(p, i, "Log disparo", "ID1", CorpoDisparoVX(p, i));
  return DesfechoSaidaVX::Envia;
}

std::optional<SinalRoboVX> SinalDaTagVX(const LinhaRoboVX& r) {
  const auto k = NumVX(r.tagStatus);
  if (!k || *k != std::floor(*k) || *k < 1 || *k > kVariantesVX) return std::nullopt;
  const int s = static_cast<int>(*k);
  return SinalRoboVX{s, s == 6 ? 5 : s};
}

void DecisaoSaidaVX(PassoVX& p, int i) {
  LinhaRoboVX& r = p.e.robos[i];
  const std::string nome = MaiusculasVX(r.lNome);
  if (r.tagStatus.empty()) {
    // The trade's variant from the code name: "VX1".."VX4", "VXX" (5), "VXL" (6).
    std::string k = nome.size() > 2 ? nome.substr(2, 1) : "";
    if (k == "X") k = "5";
    if (k == "L") k = "6";
    r.tagStatus = k;
    return;
  }
  const auto sinal = SinalDaTagVX(r);
  if (!sinal) {
    MensagemErroVX(p, i, "1", false, kErroTipoNumeroVX, kErroTipoTextoVX);
    return;
  }
  if (p.c.fluxo.SeriesVX[sinal->q].empty()) return Conclui(p, i, *sinal, StopsSinalVX(p, i, *sinal));
  const std::string opcao = nome.size() >= 6 ? nome.substr(4, 2) : "";
  if (opcao == "12") return Conclui(p, i, *sinal, SaidaDoSinalVX(p, i, *sinal));
  if (opcao == "16") return Conclui(p, i, *sinal, MeioDiaVX(p, i, *sinal));
}

}  // namespace qv
