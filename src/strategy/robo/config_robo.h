#pragma once
// The robot order settings window ("Robô Config - Estratégia Automática")
// as plain values: its controls' state, what it shows of a chart's robot
// when it opens, its controls' reactions and checks, and its two buttons:
// OK (the simple operation) and Aceitar (the simple or the advanced
// operation). Both run every check, the router's answer included, before
// they write anything: a stop leaves the chart's robot as it was.
#include <optional>
#include <string>

#include "chart/pintura/definicao_estrategia.h"
#include "platform/dialogos.h"

namespace qv {

// The window's controls as the user sees them.
struct ControlesEConfig {
  std::string txtNome, txtQtde, txtAtivo, txtPontos = "0", txtPontosSaida = "0";
  std::string txtPontosTimerE, txtLimiteTimerE, txtPontosTimer, txtLimiteTimer, txtHoraFim = "16:30";
  bool outroAtivo = false;     // optAtivo(1) "Não, Trocar ativo do gráfico por este:"
  bool precoExato = false;     // optPreco(1) "Preço Exato"
  bool chkAjusteSaida = true;
  bool chkUsarFlecha = false, chkUsarFlechaHabilitado = true;
  bool virar = false;          // optVira(1)
  bool automatico = false;     // optRobot(0) "SIM"
  bool chkDesativa = true;
  int cboTimerE = 0, cboTimer = 3;  // 0 "Nenhum", k "k Min"
  bool simples = false;        // optZQOP(1) "Operação Simples (Gráf)" chosen
  bool fraZQOP = true;         // the operation frame over the settings
  // What the reactions enable.
  bool txtAtivoHabilitado = false, precosHabilitados = true, txtPontosHabilitado = true;
  bool txtPontosSaidaHabilitado = true, chkAjusteSaidaHabilitado = true;
  bool timerEHabilitado = false, timerHabilitado = true;
  bool ajudaPrecoExato = false;  // fraAjuste0 shown
  std::string foco;              // the control a stop sends the focus to
};

// The chart window's robot: its values and the three switches that live
// with its strategy.
struct RoboConfigJanela {
  ValoresRobo v;
  std::string RbtNome;
  bool RbtOK = false, RbtZQOP = false;
};

// What the checks read besides the window.
struct ContextoEConfig {
  int NumJanela = 1;
  std::string TokenSessao, Log_Codigo;
  std::string simbolo;  // the chart's current symbol
  int CV = 0;
  bool booStop = false, booStopG = false, booDayTrade = false;
  int opStop = 0;
  bool produtoSinal = false;      // a ". Varelux" study in the strategy
  std::string AjusteMaximo = "50";
};

// The order router as the buttons reach it.
class RoteadorRobo {
 public:
  virtual ~RoteadorRobo() = default;
  virtual bool Rodando() = 0;      // a process named "rzq.exe" runs
  virtual void Abre() = 0;         // AbreRoteador
  // The link command, framed and sent with code 3: true when the router
  // window received and acknowledged it (a missing window has told the user).
  virtual bool Envia(const std::string& texto) = 0;
};

// The name rule: accents removed, the first 20 characters, blanks trimmed,
// every other character than letters, digits, "-" and "_" made "-".
std::string RegraNome(const std::string& texto);
// The end-hour rule: the last five characters of "00000" and the text;
// none when it is not "dd:dd".
std::optional<std::string> RegraHoraFim(const std::string& texto);
// "Nenhum" and "1 Min" to "120 Min".
std::string ItemTimer(int indice);
// A number typed in the Portuguese form.
std::optional<double> NumeroDigitado(const std::string& texto);

// The robot link command: "X ", the robot's digest, " X".
std::string ComandoLigacao(const std::string& Log_Codigo, const std::string& TokenSessao);
// The advanced screen's key of window n.
std::string ChaveZQOP(int NumJanela, const std::string& TokenSessao);
// The maximum adjustment from the page's reply: a whole number, else "50".
std::string AjusteMaximoDaResposta(const std::string& resposta);

// Opening: the controls from the chart's robot (messages through d).
ControlesEConfig CarregaEConfig(const RoboConfigJanela& r, bool produtoSinal, Dialogos& d);

// The controls' reactions.
void cboTimerE_Click(ControlesEConfig& c);
void cboTimer_Click(ControlesEConfig& c);
void optAtivo_Click(ControlesEConfig& c, bool outro);
void optPreco_Click(ControlesEConfig& c, bool exato);
// Unticked by the user: the question; No ticks it again.
void chkDesativa_Click(ControlesEConfig& c, Dialogos& d);
// "SIM" chosen by hand: the confirmations; a refusal chooses "NÃO" again.
// True when the help page is to be opened.
bool optRobotSim_Click(ControlesEConfig& c, Dialogos& d);
void optRobotNao_Click(ControlesEConfig& c, Dialogos& d);
void txtNome_LostFocus(ControlesEConfig& c);
void txtPontosSaida_LostFocus(ControlesEConfig& c, const ContextoEConfig& x, Dialogos& d);
// saida: the exit timer's box (else the entry's).
void txtLimite_LostFocus(ControlesEConfig& c, bool saida, Dialogos& d);

// The buttons: true when applied (the window then closes). A stop leaves
// `r` as it was.
bool AplicaOK(ControlesEConfig& c, RoboConfigJanela& r, const ContextoEConfig& x, Dialogos& d, RoteadorRobo& rot);
bool AplicaAceitar(ControlesEConfig& c, RoboConfigJanela& r, const ContextoEConfig& x, Dialogos& d,
                   RoteadorRobo& rot);

// Closing without a button: with a name and a quantity it stays open
// (false, after its message) unless applied; otherwise the robot is
// dropped (RbtNome and RbtQtde emptied, `soltaRobo` set) and it closes.
bool PodeFechar(const ControlesEConfig& c, bool aplicado, RoboConfigJanela& r, bool& soltaRobo, Dialogos& d);

}  // namespace qv
