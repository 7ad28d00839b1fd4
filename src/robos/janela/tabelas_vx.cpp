/*
 * Fills the lowest free robot and group slots of the shared state, and derives counts and money
 * projections from the rows in use. The counters live as caption text, so each sum parses the
 * text, adds to it and formats it again. RecontaResumosVX resets its counters before adding, so
 * calling it repeatedly does not count a robot twice. Adding a slot or storing group limits is
 * refused while the robots run.
 */
#include "robos/janela/tabelas_vx.h"

#include <algorithm>
#include <cmath>

#include "platform/relogio.h"
#include "robos/motor_robos.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

bool LigadoJan(const EstadoGerenciadorVX& e) { return e.lblON == kVXLigado; }

double Num0Jan(std::string_view t) { return NumVX(t).value_or(0); }

void SomaJan(std::string& rotulo, double x) { rotulo = TextoVX(Num0Jan(rotulo) + x); }

// Gives the index into e.variantes, which is used from 1: a name starting with "VX3" gives 3 and
// one starting with "VXL" gives 6. Zero means no match, as for the blank name of a newly added
// robot.
int VarianteDoNomeJan(std::string_view nome) {
  static constexpr const char* kNomes[] = {"VX1", "VX2", "VX3", "VX4", "VXX", "VXL"};
  for (int k = 0; k < 6; ++k)
    if (nome.substr(0, 3) == kNomes[k]) return k + 1;
  return 0;
}

}  // namespace

int AdicionaRoboVX(EstadoGerenciadorVX& e) {
  if (LigadoJan(e)) return -1;
  for (int i = 0; i < kRobosVX; ++i) {
    LinhaRoboVX& r = e.robos[i];
    if (r.emUso) continue;
    // The hidden values stay: the robot added here inherits them, with a
    // blank name and group until its panel is confirmed.
    NovoRoboVX(e, i);
    r.lAtQt = std::to_string(i + 1);
    r.lNome.clear();
    r.l2N.clear();
    r.lStatus = "OFF";
    r.lFinanc = "R$ -";
    return i;
  }
  return -1;
}

int AdicionaGrupoVX(EstadoGerenciadorVX& e) {
  if (LigadoJan(e)) return -1;
  for (int j = 0; j < kGruposVX; ++j) {
    GrupoStopVX& g = e.grupos[j];
    if (g.configurado) continue;
    g.configurado = true;
    // The letter follows from the slot, so index 2 is "C"; RecontaResumosVX relies on this to get
    // from a letter back to its slot.
    g.l2Nome = std::string(1, static_cast<char>('A' + j));
    g.l2Loss.clear();
    g.l2Gain.clear();
    g.l2Financ = "R$ -";
    g.l2Cyborg = "...";
    return j;
  }
  return -1;
}

void RecontaResumosVX(EstadoGerenciadorVX& e) {
  e.win.Qtde = e.ind.Qtde = e.win.Robos = e.ind.Robos = "0";
  for (int k = 1; k <= kVariantesVX; ++k) {
    VarianteVX& v = e.variantes[k];
    v.lvxQt = v.lvxVend = v.lvxRobos = v.lvxFinanc = "0";
  }
  for (GrupoStopVX& g : e.grupos) g.l2Nro = "0";
  for (const LinhaRoboVX& r : e.robos) {
    if (!r.emUso) continue;
    const int k = VarianteDoNomeJan(r.lNome);
    const double q = Num0Jan(r.rQtde);
    // The first letter decides the contract; a row with neither letter adds to no contract but can
    // still count for its signal and group.
    ContratoVX* c = r.rPapel.starts_with("W") ? &e.win : r.rPapel.starts_with("I") ? &e.ind : nullptr;
    if (c) {
      SomaJan(c->Qtde, q);
      SomaJan(c->Robos, 1);
    }
    e.win.lQtde = TextoVX(-Num0Jan(e.win.Vend));
    e.ind.lQtde = TextoVX(-Num0Jan(e.ind.Vend));
    if (k > 0) {
      VarianteVX& v = e.variantes[k];
      SomaJan(v.lvxQt, q);
      SomaJan(v.lvxVend, Num0Jan(r.venda.exec) - Num0Jan(r.compra.exec));
      SomaJan(v.lvxRobos, 1);
    }
    // Only a single letter from A to J is turned into an index, 'C' giving 2; the range test keeps
    // a blank or "-" caption from indexing outside the groups.
    if (r.l2N.size() == 1 && r.l2N[0] >= 'A' && r.l2N[0] <= 'J') SomaJan(e.grupos[r.l2N[0] - 'A'].l2Nro, 1);
  }
}

ProjecaoVX ProjetaVX(const EstadoGerenciadorVX& e) {
  double G = 0, E = 0, L = 0;
  bool comGrupo = false;
  for (const GrupoStopVX& g : e.grupos) comGrupo = comGrupo || g.configurado;
  // One configured group is enough to leave all totals at zero, and the captions then read "Não
  // Disp.".
  if (!comGrupo) {
    for (const LinhaRoboVX& r : e.robos) {
      if (!r.emUso) continue;
      // A WIN point is worth a fifth of an IND point.
      const double f = r.rPapel.starts_with("W") ? 5 : 1;
      const auto q = NumVX(r.rQtde);
      const double aS = NumVX(r.rAjusteS).value_or(0), aE = NumVX(r.rAjusteE).value_or(0);
      const auto SL = NumVX(r.rSL), SG = NumVX(r.rSG), SGf = NumVX(r.rSGf);
      // A stop loss that is not a number counts as 1000 points. With a stop of 705, adjustments of
      // 10 and 5 and 2 WIN contracts, the loss is 720 * 2 / 5 = 288.
      if (q) L += ((SL ? *SL : 1000) + aE + aS) * *q / f;
      if (q && r.rZerar == 0) E += -aE * *q / f;
      // A robot with no gain limit leaves the whole set without a maximum, so the totals gathered
      // so far are dropped and the loop ends.
      if (!SG && !SGf) {
        G = E = L = 0;
        break;
      }
      if (!q) continue;
      // With both limits the smaller result counts. For a gain of 350, an adjusted gain of 135, an
      // entry adjustment of 10 and no exit adjustment, 350 is not below 145, so 135 points are
      // used rather than 340.
      if (SG && SGf)
        G += (*SG < *SGf + aE ? *SG - aE - aS : *SGf - aS) * *q / f;
      else if (SG)
        G += (*SG - aE - aS) * *q / f;
      else
        G += (*SGf - aS) * *q / f;
    }
  }
  // Zero loss stands for no projection, whether from a configured group, a robot without a gain
  // limit or no robot with a quantity.
  if (L == 0)
    return {"GAIN Máx. Proj.: Não Disp.", "EMPATE Máx. P.: Não Disp.", "LOSS Máx. Proj.: Não Disp."};
  return {"GAIN Máx. Proj.: R$ " + InteiroAgrupadoVX(G), "EMPATE Máx. P.: R$ " + InteiroAgrupadoVX(E),
          "LOSS Máx. Proj.: R$ " + InteiroAgrupadoVX(L)};
}

std::string NomeLogFechamentoVX(const DataHora& agora) {
  return "Robô Varelux Fechado " + CarimboLogVX(agora) + ".txt";
}

std::string TextoLogFechamentoVX(const DataHora& agora) {
  return "Robô Varelux Fechado\r\nHora: " + DataGeralVX(agora);
}

std::vector<std::string> EscolhasGrupoVX(const EstadoGerenciadorVX& e) {
  std::vector<std::string> v{"Nenhum"};
  for (const GrupoStopVX& g : e.grupos)
    if (g.configurado) v.push_back(g.l2Nome);
  return v;
}

bool GuardaGrupoVX(EstadoGerenciadorVX& e, int j, double stopLoss, double stopGain) {
  // The range test comes before the slot is read, so a bad index is refused without touching the
  // array.
  if (j < 0 || j >= kGruposVX || !e.grupos[j].configurado || LigadoJan(e)) return false;
  GrupoStopVX& g = e.grupos[j];
  g.fLoss = g.l2Loss = TextoVX(ArredondaParVX(stopLoss));
  g.fGain = g.l2Gain = TextoVX(ArredondaParVX(stopGain));
  return true;
}

}  // namespace qv
