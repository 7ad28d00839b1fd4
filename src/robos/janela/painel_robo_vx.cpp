/*
 * Turns a robot row into the panel's plain values and back, refusing a save whose choices do not
 * fit together. PainelDoRoboVX reads a row and swaps values its lists do not offer for presets.
 * IncluiRoboVX stops at the first check that fails and touches the row only after all of them
 * pass. It then stores the values, rebuilds the name and sets the captions before RecontaResumosVX
 * counts from them. Saving and hiding a row do nothing while the robots run.
 */
#include "robos/janela/painel_robo_vx.h"

#include <algorithm>
#include <cmath>

#include "robos/janela/campos_vx.h"
#include "robos/janela/tabelas_vx.h"
#include "robos/motor_robos.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

bool TemJan(const std::vector<std::string>& itens, std::string_view t) {
  return std::find(itens.begin(), itens.end(), t) != itens.end();
}

std::string OuJan(const std::vector<std::string>& itens, const std::string& t, const std::string& preset) {
  return TemJan(itens, t) ? t : preset;
}

InclusaoRoboVX Recusa(std::string mensagem, std::string titulo, std::string foco, bool qtdeZero = false) {
  return {false, std::move(mensagem), std::move(titulo), std::move(foco), qtdeZero};
}

}  // namespace

const std::vector<std::string>& EstudosVX() {
  static const std::vector<std::string> v{"VX 1", "VX 2", "VX 3", "VX 4", "VX X", "VX Light"};
  return v;
}
const std::vector<std::string>& StopsGainVX() {
  static const std::vector<std::string> v{"Nenhum", "195", "350", "700", "1100"};
  return v;
}
const std::vector<std::string>& StopsLossVX() {
  static const std::vector<std::string> v{"705", "850", "875", "1000"};
  return v;
}
const std::vector<std::string>& StopsGainAjVX() {
  static const std::vector<std::string> v{"Nenhum", "135", "165", "235", "255"};
  return v;
}
const std::vector<std::string>& TimersSaidaVX() {
  static const std::vector<std::string> v = [] {
    std::vector<std::string> t{"Nenhum"};
    for (int n = 1; n <= 10; ++n) t.push_back(std::to_string(n) + " min");
    for (const char* n : {"15 min", "30 min", "60 min"}) t.push_back(n);
    return t;
  }();
  return v;
}
const std::vector<std::string>& ContratosVX() {
  static const std::vector<std::string> v{"WIN", "IND"};
  return v;
}
const std::vector<std::string>& Opcoes16hVX() {
  static const std::vector<std::string> v{"Sim", "Não"};
  return v;
}

// Two characters are enough to tell the items apart: "5 min" is cut to "5 " and loses its space,
// "15 min" is cut to "15", and "Nenhum" is cut to "Ne", which the outer replacement empties.
std::string TimerDoItemVX(std::string_view item) {
  return TrocaVX(TrocaVX(EsquerdaVX(item, 2), " ", ""), "Ne", "");
}

PainelRoboVX PainelDoRoboVX(const EstadoGerenciadorVX& e, int i) {
  PainelRoboVX p;
  if (i < 0 || i >= kRobosVX) return p;
  const LinhaRoboVX& r = e.robos[i];
  p.cboEstudo = OuJan(EstudosVX(), r.rEstudo, "");
  p.txtNome = r.rNome;
  // The mode is not stored on its own: a 'P' as the fourth character of the code name marks a
  // custom robot. The length test comes first so that a short or blank name is not read past its
  // end.
  p.personalizado = r.rNome.size() >= 4 && r.rNome[3] == 'P';
  if (p.personalizado) {
    // The editable lists take any text.
    p.cboSG = r.rSG;
    p.cboSL = r.rSL;
  } else {
    p.cboSG = OuJan(StopsGainVX(), r.rSG, StopsGainVX().front());
    p.cboSL = OuJan(StopsLossVX(), r.rSL, StopsLossVX().front());
  }
  p.cboSGf = r.rSGf;
  p.txtPontos = r.rAjusteE;
  p.chkZerar = r.rZerar != 0;
  p.chkIgnoraEnt = r.rIgnoraE != 0;
  p.txtPontosSaida = r.rAjusteS;
  p.txtPontosTimer = r.rAjusteT;
  // Reverses TimerDoItemVX: a stored "5" becomes "5 min" again, and a number the list lacks, such
  // as "12", falls back to "Nenhum".
  p.cboTimer = r.rTimer.empty() ? "Nenhum" : OuJan(TimersSaidaVX(), r.rTimer + " min", "Nenhum");
  // Without a timer its adjustment is emptied (the timer list's own rule).
  if (p.cboTimer == "Nenhum") p.txtPontosTimer.clear();
  p.txtLimiteMax = r.rLimiteTimerS;
  // The row keeps contract and series joined, so only the first three letters are matched against
  // the list.
  p.cboContrato = OuJan(ContratosVX(), EsquerdaVX(r.rPapel, 3), "");
  p.txtQtde = r.rQtde;
  // The choices come from the groups configured now, so a stored letter whose group is not
  // configured shows as "Nenhum".
  p.cboSF = OuJan(EscolhasGrupoVX(e), r.rSF, "Nenhum");
  p.cbo16h = OuJan(Opcoes16hVX(), r.r16h, "Sim");
  return p;
}

std::string NomeDoPainelVX(const PainelRoboVX& p) {
  // Text that is not a number counts as no adjusted gain, so it never reaches the name.
  const bool ajustado = EhNumeroVX(p.cboSGf);
  return NomeCodigoRoboVX(p.cboEstudo, p.personalizado, p.cbo16h == "Sim", p.txtPontos, p.cboSG,
                          ajustado ? p.cboSGf : "Nenhum");
}

InclusaoRoboVX IncluiRoboVX(EstadoGerenciadorVX& e, int i, const PainelRoboVX& p, std::string_view serie) {
  // An empty result has ok false and no message, so the caller can tell this silent refusal from a
  // failed check.
  if (i < 0 || i >= kRobosVX || !e.robos[i].emUso || e.lblON == kVXLigado) return {};
  const std::string campoSG = p.personalizado ? "cboSG1" : "cboSG0";
  if (EhNumeroVX(p.cboSGf) && !EhNumeroVX(p.cboSG))
    return Recusa("Para usar o Stop Gain Ajustado é preciso escolher um Stop Gain Normal.", "Stop Gain Ajustado",
                  campoSG);
  if (!TemJan(ContratosVX(), p.cboContrato)) {
    const std::string s(serie);
    return Recusa("Escolha qual Contrato (WIN" + s + " ou IND" + s + ") será usado neste Robô.", "Escolher Contrato",
                  "cboContrato");
  }
  // An empty optional means the text is not a number, which is kept apart from a number that is
  // zero or negative because each has its own message.
  const auto q = NumVX(p.txtQtde);
  if (!q)
    return Recusa("Digite um valor numérico para a QTDE de contratos no Robô.", "Digitar Quantidade", "txtQtde", true);
  if (*q <= 0)
    return Recusa("Digite um valor POSITIVO para a QTDE de contratos no Robô.", "Quantidade Inválida", "txtQtde",
                  true);
  // Compares the number of lots rounded to two decimals with the same number rounded to a whole.
  // For 7 contracts 1.4 differs from 1 and is refused; for 10 both are 2. A quantity such as 10.01
  // gives 2.002 lots and passes here, so the whole-number check below is still needed for IND.
  if (p.cboContrato == "IND" && ArredondaParVX(*q / 5 * 100) / 100 != ArredondaParVX(*q / 5))
    return Recusa("A QTDE digitada é inválida, pois não respeita o lote padrão de 5 contratos.",
                  "Lote/Quantidade Inválidos", "txtQtde");
  // The router takes whole contracts, at most what the order guard lets
  // through.
  if (*q != std::floor(*q) || *q > kQtdeMaximaVX)
    return Recusa("Digite um número inteiro de até " + TextoVX(kQtdeMaximaVX) +
                      " para a QTDE de contratos no Robô.",
                  "Quantidade Inválida", "txtQtde", true);

  LinhaRoboVX& r = e.robos[i];
  // Formatted from the parsed number, so the stored quantity and the caption share one spelling
  // whatever was typed.
  const std::string qtde = TextoVX(*q);
  r.rEstudo = p.cboEstudo;
  // The name is derived from the choices; p.txtNome is not read, so text placed there has no
  // effect on the row.
  r.rNome = NomeDoPainelVX(p);
  r.rAjusteE = p.txtPontos;
  r.rZerar = p.chkZerar ? 1 : 0;
  r.rIgnoraE = p.chkIgnoraEnt ? 1 : 0;
  r.rAjusteS = p.txtPontosSaida;
  r.rAjusteT = p.txtPontosTimer;
  r.rTimer = TimerDoItemVX(p.cboTimer);
  r.rLimiteTimerS = p.txtLimiteMax;
  r.rPapel = p.cboContrato + std::string(serie);
  r.rQtde = qtde;
  r.rSG = p.cboSG;
  r.rSL = p.cboSL;
  r.rSGf = p.cboSGf;
  r.rSF = p.cboSF;
  r.r16h = p.cbo16h;
  NovoRoboVX(e, i);
  r.lNome = r.rNome;
  CoresNomeVX(r);
  r.lAtQt = p.cboContrato.substr(0, 1) + qtde;
  // The dash is not a group letter, so the recount adds this robot to no group.
  r.l2N = TrocaVX(p.cboSF, "Nenhum", "-");
  // Must come last: the recount reads the name, contract, quantity and group caption written
  // above.
  RecontaResumosVX(e);
  return {true};
}

void ApagaRoboVX(EstadoGerenciadorVX& e, int i) {
  if (i < 0 || i >= kRobosVX || e.lblON == kVXLigado) return;
  // Cleared before the recount, which skips rows not in use; the freed row can then be taken by
  // AdicionaRoboVX.
  e.robos[i].emUso = false;
  RecontaResumosVX(e);
}

}  // namespace qv
