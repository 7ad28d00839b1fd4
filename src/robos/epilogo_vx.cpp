// The stop groups, the replays' money and the position display.
#include "robos/epilogo_vx.h"

#include "robos/comandos_vx.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

// A caption that does not read as a number once its "R$ " is gone counts as 0.
double NumeroOuZero(const std::string& caption) { return NumVX(TrocaVX(caption, "R$ ", "")).value_or(0); }

}  // namespace

void ChecaStopGrupoVX(PassoVX& p, int g) {
  if (g < 0 || g >= kGruposVX) return;
  const GrupoStopVX& grupo = p.e.grupos[g];
  const double dinheiro = NumeroOuZero(grupo.l2Financ);
  // Both limits are inclusive: with a gain of 500 and a loss of -300, the exit runs at exactly 500
  // and at exactly -300.
  if (dinheiro >= NumeroOuZero(grupo.l2Gain) || dinheiro <= NumeroOuZero(grupo.l2Loss)) SaidaGrupoVX(p, g);
}

void SomaReplaysVX(PassoVX& p) {
  for (int k = 1; k <= 5; ++k)
    if (const auto v = NumVX(TrocaVX(p.e.rplFinanc[k], "R$ ", ""))) p.e.TotalRobos += *v;
}

void MostraPosicaoVX(EstadoGerenciadorVX& e) {
  e.picPosFundo = {64, 64, 64};
  e.picPosLargura = 0;
  // With 1 of 2 IND and 3 of 10 WIN sold, this gives 8 of 20, a share of 40.
  const double vendidos = NumVX(e.ind.Vend).value_or(0) * 5 + NumVX(e.win.Vend).value_or(0);
  const double total = NumVX(e.ind.Qtde).value_or(0) * 5 + NumVX(e.win.Qtde).value_or(0);
  // Nothing configured: nothing can be sold either, and the display says so.
  const double share = total > 0 ? vendidos * 100 / total : 0;
  // The share is rounded to one decimal here: 99.96 becomes 100 and shows "ALL-IN", while 99.9
  // goes on and reads "100 % posicionado".
  if (ArredondaParVX(share * 10) / 10 == 100) {
    e.lblPos = "ALL-IN";
    e.picPosFundo = {0, 255, 0};
    return;
  }
  const double r = ArredondaParVX(share);
  if (r < 25)
    e.picPosCor = {255, 192, 128};
  else if (r < 50)
    e.picPosCor = {255, 255, 0};
  else if (r < 75)
    e.picPosCor = {90, 138, 190};
  else
    e.picPosCor = {0, 255, 255};
  // Only the bar's width is held within 0 to 100; the caption below shows the rounded share as it
  // is.
  e.picPosLargura = r < 0 ? 0 : r > 100 ? 100 : r;
  e.lblPos = TextoVX(r) + " %";
  if (e.lblPos != "0 %") e.lblPos += " posicionado";
}

}  // namespace qv
