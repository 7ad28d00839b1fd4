#pragma once
// The entry routine: the first code of every process of the program, of
// window 1 (the program file itself) and of every further chart-window
// process ("borvel_<n>"). It prepares the program folder and the settings
// store, sets the process-wide values of SessaoAtual(), decides the window
// number, clears what the previous run left behind and then shows the
// launcher, or, for a process handed a session or the off-line mode by its
// starter, opens the main database and chart window 1 at once.
//
// Every step is skipped on failure and the next one runs; nothing is
// reported. Databases are deleted only when no connection of ours holds
// them (ApagaBanco), so another process's open file is never pulled from
// under it.
#include "platform/processos.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace qv {

class JanelasDoPrograma;
class ProgramaDoBanco;
class Registro;
class Relogio;
class Dialogos;

// What the routine asks of the process around it. The program's own is
// AmbienteEntradaDoProcesso, which the composition root owns and `main`
// hands over; tests give a fake.
class AmbienteEntrada {
 public:
  static constexpr const char* kNomeServico = "processo da entrada";
  virtual ~AmbienteEntrada() = default;
  // Another process runs under this program's name.
  virtual bool InstanciaAnterior() = 0;
  virtual int LeMaiorInstancia() = 0;
  virtual pid_t AbreInstancia(const std::string& argumento, int n) = 0;
  // The pause after a version change.
  virtual void Espera(int milissegundos) = 0;
  // Shows the launcher frmCadastro.
  virtual void MostraLancador() = 0;
  // During that pause the launcher is already shown, busy: greyed, under a
  // wait cursor, taking no input; false makes it usable.
  virtual void LancadorOcupado(bool ocupado) = 0;
  // The boxes the routine shows (a settings store it will not use).
  virtual Dialogos& Caixas() = 0;
  // The program's clock: the window number claims, the heartbeat and the
  // opening progress are stamped with it.
  virtual const Relogio& RelogioDoProcesso() const = 0;
  // What the databases the start opens ask of the program.
  virtual ProgramaDoBanco& BancoDoProcesso() = 0;
  // A file chore of the start that nothing needs before the launcher is
  // used (app/passos_apos_pintura.h); the routine hands it over only when
  // the launcher leads on. Here it runs at once.
  virtual void AposPintura(std::function<void()> passo) { passo(); }
};

// The process list (this process left out), LeMaiorInstancia,
// AbreInstancia, the local wait and MostraCadastro, the launcher built with
// the services of `registro` (complete once the root has checked it).
class AmbienteEntradaDoProcesso : public AmbienteEntrada {
 public:
  // The database and lost-session programs are registered by folders above
  // this one: they are taken from `registro` when the start needs them.
  AmbienteEntradaDoProcesso(const Relogio& relogio, const Registro& registro)
      : relogio_(relogio), registro_(registro) {}
  bool InstanciaAnterior() override;
  int LeMaiorInstancia() override;
  pid_t AbreInstancia(const std::string& argumento, int n) override;
  void Espera(int milissegundos) override;
  void MostraLancador() override;
  void LancadorOcupado(bool ocupado) override;
  Dialogos& Caixas() override;
  const Relogio& RelogioDoProcesso() const override { return relogio_; }
  ProgramaDoBanco& BancoDoProcesso() override;
  void AposPintura(std::function<void()> passo) override;

 private:
  const Relogio& relogio_;
  const Registro& registro_;
  // The process list LeMaiorInstancia read, for the InstanciaAnterior after it.
  std::optional<std::vector<InfoProcesso>> processos_;
};

enum class DestinoEntrada {
  Lancador,  // the launcher leads on
  Grafico,   // chart window 1 was opened on a session handed over
  Encerra,   // a second start handed over to the next window's process: end now
};

struct ResultadoEntrada {
  DestinoEntrada destino = DestinoEntrada::Lancador;
  int numJanela = 1;
};

// Runs the routine for a process started with `argumentos` (the program's
// name first, as main receives them); `janelas` loads the menu container
// and opens chart window 1.
ResultadoEntrada ExecutaEntrada(const std::vector<std::string>& argumentos, AmbienteEntrada& ambiente,
                                JanelasDoPrograma& janelas);

// The program file's name without folder and extension, as the routine
// compares it with "borvel".
std::string NomeArquivoPrograma(std::string_view argv0);

// The browser's cache folder whose stale pages of the service would be
// deleted at start-up. This platform's browsers keep no cache the program
// may clear, so the text is always empty and nothing is deleted.
std::string LePastaCacheIE();

// The default colours of the moving-average lines: "Média Móvel <kind>
// <line>" for the kinds "Simples" and "Exponencial" and lines 1 to 10.
std::string CorPadraoMedia(std::string_view tipo, int linha);

}  // namespace qv
