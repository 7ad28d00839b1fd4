#pragma once
// Closing a chart window (the form's unload). Each chart window is its own
// process, so closing one ends its process. A further window asks, saves
// its temporary layout and leaves the coordination sections. Window 1 ends
// the session: it asks, keeps the set of open windows for the next start,
// collects the temporary layouts of every live window through the save
// request their support timers answer, saves its own layout and the window
// set, asks the other windows of the session to close, ends those that do
// not within a few seconds (by process id) and ends.
//
// Window-facing effects go through GanchosDescarga; an empty hook does
// nothing (a question without a hook is answered Yes).
#include <functional>
#include <string>
#include <vector>

#include "app/consulta_janela.h"
#include "chart/arquivo_jan.h"

namespace qv {

struct GanchosDescarga {
  std::function<bool()> marcaReconexao;  // the Tag of mnuArquivo(0) is "1"
  std::function<RetanguloTwips()> retangulo;
  std::function<void()> limpaTagEnvioAnalise;  // empties the Tag of mnuArquivo(15)
  // Yes/No question with the question icon; true for Yes.
  std::function<bool(const std::string& titulo, const std::string& texto)> pergunta;
  std::function<void()> salvaLayoutTemp;       // mnuAbrirSalvar_Click(2)
  // Window 1 answered No: reopen the index and news windows that closed
  // with their owner (IBOVAberto, NoticiasAberto).
  std::function<void()> reabreJanelasAuxiliares;
  std::function<void()> paraTimersEOculta;     // TimerTi, TimerTi15 and TimerQM off; hide
  std::function<void()> gravaPosicoesAuxiliares;  // index and news window positions to Pref
  // The closing screen: lets this process's events (its own support timer
  // among them) run for up to `ms`, and shows one line per window asked.
  std::function<void(int ms)> processaEventos;
  std::function<void(const std::vector<std::string>& linhas, int pronto, int total)> mostraFechamento;
  std::function<void()> encerraProcesso;       // ends at once
};

enum class FimDescarga {
  Reconexao,   // unloaded by the reconnect command: nothing written
  Cancelada,   // the user said No: the window stays
  Encerrada,   // the process was ended (or encerraProcesso returned)
};

// The unload of window `numJanela`. `atualizando`: a program update runs
// (window 1 then skips its question, the window set and the file clean-up).
FimDescarga DescarregaJanela(int numJanela, bool atualizando, const GanchosDescarga& ganchos);

// A further window closing because the session ends: no question; its
// temporary layout is saved, it leaves the coordination sections and ends.
void EncerraJanelaDaSessao(int numJanela, const GanchosDescarga& ganchos);

// How long window 1 waits at the session's end: for the windows' temporary
// layouts, and for the windows asked to close before they are ended. The
// settings "Pref" "MsColetaLayouts" and "MsEncerraJanelas" replace them (the
// tests use short ones); a value that is not a positive whole number keeps
// the default.
struct TemposDescarga {
  int msColeta = 10000;
  int msEncerra = 3000;
};
TemposDescarga LeTemposDescarga();

// The closing screen's collection: asks every live window whose heartbeat
// is younger than kSegundosBatimentoVivo to save its temporary layout and
// waits until all have answered "OK" or the collection time has passed.
// Returns the windows asked, ascending, with whether each answered.
struct RespostaColeta {
  int janela = 0;
  bool pronta = false;
  bool operator==(const RespostaColeta&) const = default;
};
inline constexpr double kSegundosBatimentoVivo = 10;
std::vector<RespostaColeta> ColetaLayoutsTemporarios(const GanchosDescarga& ganchos);

// The windows of the session that run (window 1 always), ascending: what
// the window set and `GrafAbertConfig` are made of.
std::vector<int> JanelasDaSessao();

// SalvarConfigJan(2): the window set into `TempJanLayout\Janelas`, each
// window with its rectangle `JN_Janela\<k>`.
std::string SalvarConfigJan(const std::vector<int>& janelas);

// Asks windows 2 and up of the session to close (their support tick obeys)
// and ends, by process id, those still running after `msEspera`.
// Returns the windows that had to be ended.
std::vector<int> EncerraJanelasDaSessao(int msEspera, const std::function<void(int ms)>& processaEventos);

}  // namespace qv
