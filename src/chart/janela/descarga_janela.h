#pragma once
// Closing a chart window (the form's unload). Each chart window is its own
// process, so closing one ends its process. A further window asks, saves
// its temporary layout and leaves the coordination sections. Window 1 ends
// the session: it asks, keeps the set of open windows for the next start,
// collects the temporary layouts of every live window through the save
// request their support timers answer, saves its own layout and the window
// set, asks the other windows of the session to close, ends those that do
// not within a few seconds (by process id) and ends.
#include <string>
#include <vector>

#include "app/consulta_janela.h"
#include "chart/janela/arquivo_jan.h"

namespace qv {

class Dialogos;
class Relogio;

// What the unload asks of the window; the window's coordination implements
// it.
class ServicosDescarga {
 public:
  virtual ~ServicosDescarga() = default;
  virtual bool marcaReconexao() const = 0;  // the Tag of mnuArquivo(0) is "1"
  virtual RetanguloTwips retangulo() const = 0;
  virtual void limpaTagEnvioAnalise() const = 0;  // empties the Tag of mnuArquivo(15)
  // Yes/No question with the question icon; true for Yes.
  virtual bool pergunta(const std::string& titulo, const std::string& texto) const = 0;
  virtual void salvaLayoutTemp() const = 0;       // mnuAbrirSalvar_Click(2)
  // Window 1 answered No: reopen the index and news windows that closed
  // with their owner (IBOVAberto, NoticiasAberto).
  virtual void reabreJanelasAuxiliares() const = 0;
  virtual void paraTimersEOculta() const = 0;     // TimerTi, TimerTi15 and TimerQM off; hide
  virtual void gravaPosicoesAuxiliares() const = 0;  // index and news window positions to Pref
  // The closing screen: lets this process's events (its own support timer
  // among them) run for up to `ms`; shows the latest answer (`desc`, empty
  // to keep the one shown) and how many of the windows asked are done;
  // closes when the collection ends.
  virtual void processaEventos(int ms) const = 0;
  virtual void mostraFechamento(const std::string& desc, int pronto, int total) const = 0;
  virtual void fechaFechamento() const {}
  virtual void encerraProcesso() const = 0;       // ends at once
  virtual void fechaFeeder() const = 0;           // FechaFeeder: every zqfeeder.exe is ended
  // The window's boxes (the agent's answer while it installs quote files).
  virtual Dialogos& caixas() const = 0;
  virtual const Relogio& relogio() const = 0;     // the window's clock: stamps and waits
};

enum class FimDescarga {
  Reconexao,   // unloaded by the reconnect command: nothing written
  Cancelada,   // the user said No: the window stays
  Encerrada,   // the process was ended (or encerraProcesso returned)
};

// The unload of window `numJanela`. `atualizando`: a program update runs
// (window 1 then skips its question, the window set and the file clean-up).
FimDescarga DescarregaJanela(int numJanela, bool atualizando, const ServicosDescarga& servicos);

// A further window closing because the session ends: no question; its
// temporary layout is saved, it leaves the coordination sections and ends.
void EncerraJanelaDaSessao(int numJanela, const ServicosDescarga& servicos);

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
std::vector<RespostaColeta> ColetaLayoutsTemporarios(const ServicosDescarga& servicos);

// The windows of the session that run (window 1 always), ascending: what
// the window set and `GrafAbertConfig` are made of.
std::vector<int> JanelasDaSessao();

// SalvarConfigJan(2): the window set into `TempJanLayout\Janelas`, each
// window with its rectangle `JN_Janela\<k>`.
std::string SalvarConfigJan(const std::vector<int>& janelas);

// Asks windows 2 and up of the session to close (their support tick obeys)
// and ends, by process id, those still running after `msEspera`, this
// window's events running meanwhile. Returns the windows that had to be
// ended.
std::vector<int> EncerraJanelasDaSessao(int msEspera, const ServicosDescarga& servicos);

}  // namespace qv
