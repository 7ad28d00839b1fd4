// The robot's money: the amounts of its position, their captions, the
// contract and variant totals, and the money stage (colour, the robots'
// total and the stop groups').
#include "robos/passo_vx.h"
#include "robos/texto_vx.h"

namespace qv {

double ValorPontoVX(std::string_view papel) { return papel.starts_with("I") ? 1.0 : 0.2; }

double DinheiroAbertoVX(double execV, double precoV, double ultimo, double ponto) {
  return execV * (precoV - ultimo) * ponto;
}

double DinheiroParcialVX(double execV, double precoV, double execC, double precoC, double ultimo, double ponto) {
  return execC * (precoV - precoC) * ponto + (execV - execC) * (precoV - ultimo) * ponto;
}

double DinheiroFechadoVX(double execV, double precoV, double precoC, double ponto) {
  return execV * (precoV - precoC) * ponto;
}

std::string UltimoPrecoVX(const EstadoGerenciadorVX& e, std::string_view papel) {
  return papel.starts_with("I") ? e.ind.cotacao : e.win.cotacao;
}

void MostraDinheiroVX(PassoVX& p, int i, double reais) {
  LinhaRoboVX& r = p.e.robos[i];
  r.lFinanc = DinheiroVX(reais);
  (r.rPapel.starts_with("I") ? p.ind : p.win).financ += reais;
  p.contratoSomado = true;
}

void SomaVarianteVX(PassoVX& p, int i) {
  p.varianteSomada = true;
  if (p.IdxSinal < 1 || p.IdxSinal > kVariantesVX) return;
  if (const auto v = NumVX(TrocaVX(p.e.robos[i].lFinanc, "R$ ", ""))) p.variantes[p.IdxSinal].financ += *v;
}

void PassoDinheiroVX(PassoVX& p, int i) {
  LinhaRoboVX& r = p.e.robos[i];
  // One amount per robot and pass: the buy record written right after the
  // position's step must not count the same money again.
  if (r.dinheiroSomadoNoPasso) return;
  r.dinheiroSomadoNoPasso = true;
  const auto pv = NumVX(r.venda.preco), ev = NumVX(r.venda.exec), ultimo = NumVX(UltimoPrecoVX(p.e, r.rPapel));
  // Contracts an earlier buy of today's exit bought back are closed money.
  const double antes = r.DiaCompradoAntes == p.e.DataHoje ? r.CompradoAntes : 0;
  if (pv && *pv != 0 && ev && ultimo && antes > 0) {
    if (r.PrecoCompradoAntes != 0)
      MostraDinheiroVX(p, i,
                       DinheiroParcialVX(*ev, *pv, antes, r.PrecoCompradoAntes, *ultimo, ValorPontoVX(r.rPapel)));
  } else if (pv && *pv != 0 && ev && ultimo) {
    MostraDinheiroVX(p, i, DinheiroAbertoVX(*ev, *pv, *ultimo, ValorPontoVX(r.rPapel)));
  }
  SomaVarianteVX(p, i);
}

void SomaDinheiroMostradoVX(PassoVX& p, int i) {
  const LinhaRoboVX& r = p.e.robos[i];
  const auto mostrado = NumVX(TrocaVX(r.lFinanc, "R$ ", ""));
  if (!p.contratoSomado && mostrado) (r.rPapel.starts_with("I") ? p.ind : p.win).financ += *mostrado;
  if (!p.varianteSomada) SomaVarianteVX(p, i);
}

void SomaFinanceiroVX(PassoVX& p, int i) {
  LinhaRoboVX& r = p.e.robos[i];
  r.corFinanc = (r.lFinanc.find('-') != std::string::npos && r.lFinanc != "R$ -") ? kVermelhoVX : kBrancoVX;
  const auto v = NumVX(TrocaVX(r.lFinanc, "R$ ", ""));
  if (!v) return;
  p.e.TotalRobos += *v;
  for (int g = 0; g < kGruposVX; ++g) {
    if (r.l2N != std::string(1, static_cast<char>('A' + g))) continue;
    p.e.TotalGrupo[g] += *v;
    GrupoStopVX& grupo = p.e.grupos[g];
    grupo.l2Financ = "R$ " + TextoVX(p.e.TotalGrupo[g]);
    grupo.corFinanc = grupo.l2Financ.find('-') != std::string::npos ? kVermelhoVX : kBrancoVX;
  }
}

}  // namespace qv
