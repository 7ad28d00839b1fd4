#pragma once
// The maker's auxiliary programs (alert e-mail sender, fallback page
// fetcher, order router, order-book window, RSS reader, update mover): making
// sure one is in the program folder, starting it, and the small services
// around them (data folders, the agent's start at logon, the order-book
// shortcuts, the RSS reader's results).
//
// The programs are not part of this system: they are looked for in the
// program folder under their own file names. A missing one is fetched as
// "<site>/cotacoes/<archive>" and used only when the archive matches the
// SHA-256 digest published beside it ("<archive>.sha256"); only the members
// that carry the program are unpacked. Our own programs (BorvelAgt,
// tarimba55) are installed with borvel and never fetched.
//
// No routine here returns an error to its caller: what went wrong is shown to
// the user (in the dialogs each routine is given) where the user has to know
// it, and otherwise the program simply stays missing.
#include "common/consulta_grafico.h"

#include <string>

#include "platform/dialogos.h"

namespace qv {

class ControleInet;

struct ProgramaAuxiliar {
  const char* nome;         // file in the program folder ("rzq.exe")
  const char* arquivo;      // archive under "/cotacoes/" ("rzqd.zip")
  const char* substituto;   // replacement copy the archive may carry instead, or ""
};

// The table of the programs that are fetched when missing.
extern const ProgramaAuxiliar kZQAviso, kZQSocket, kRoteador, kZQBook, kLeitorRSS;
// The others the access refreshes.
extern const ProgramaAuxiliar kZQInternet, kZQDDE, kZQOP, kZQFeeder, kFechamento;

enum class FimVerificacao {
  Presente,        // it was there already
  Instalado,       // fetched, verified and unpacked
  SemDownload,     // the archive could not be fetched (no connection, error page)
  DigestInvalido,  // the archive does not match its published digest: nothing unpacked
  SemPrograma,     // the verified archive does not carry the program
};

// Makes sure the program is in the program folder (an executable file of its
// name), fetching it through `inet` (the chart windows' transfer control)
// when it is missing. A digest that is missing or does not match is told to
// the user.
FimVerificacao VerificaPrograma(Dialogos& d, ControleInet& inet, const ProgramaAuxiliar& programa);

// Fetches, verifies and installs the program whether or not a copy is there.
// The verified program takes the place of the old one in one rename, so a
// failed install leaves the old copy as it was. `d` is told of a digest
// that does not match or an address without https; null installs silently.
FimVerificacao InstalaPrograma(Dialogos* d, ControleInet& inet, const ProgramaAuxiliar& programa);

// What these routines ask of the program above this layer: chart window 1's
// news label and timer, and the process's end. The caller hands it over.
class ProgramaDosAuxiliares {
 public:
  static constexpr const char* kNomeServico = "programa dos auxiliares";
  virtual ~ProgramaDosAuxiliares() = default;
  // The caption of chart window 1's news label; the label is made visible
  // when the caption is not empty.
  virtual void MostraNoticias(const std::string& legenda) = 0;
  // Sets the tag of chart window 1's news timer to "1" and enables it, so
  // LeResultadoRSS runs again on its next tick.
  virtual void ArmaTimerNoticias() = 0;
  // Ends the process at once after the update mover started.
  virtual void EncerraProcesso() = 0;
};
// The program as it runs so far: chart window 1's news label and timer
// wait for the news bar of the live data links; after the update mover
// started the process ends at once.
class AuxiliaresDoProcesso : public ProgramaDosAuxiliares {
 public:
  void MostraNoticias(const std::string&) override {}
  void ArmaTimerNoticias() override {}
  void EncerraProcesso() override;
};

void VerificaZQAviso(Dialogos& d, ControleInet& inet);
void VerificaSocketExe(Dialogos& d, ControleInet& inet);

// In an on-line session: ensure the router and start it with the one-time key
// of LinhaComandoRoteador (never the session fields themselves), the symbol
// being `janela1`'s. Off-line: the off-line message only.
void AbreRoteador(Dialogos& d, ControleInet& inet, GraficoConsultado& janela1);

// Starts the quote feeder of the program folder with a one-time key for the
// session's six fields (never the fields themselves); false when it is not
// there or the key could not be written.
bool IniciaFeeder();

// In an on-line session: ensure the order-book program and start it with
// "0"; when it is still missing, the error message and the contact page.
// Off-line: the off-line message only.
void AbreZQBook(Dialogos& d, ControleInet& inet);

// Clears the RSS results of key k, ends a running reader, ensures it and
// starts it with "0".
void AbreLeitorRSS(Dialogos& d, ControleInet& inet, int k);

struct ResultadoRSS {
  std::string legenda;   // the lines shown, each followed by CR LF
  int linhas = 0;
  bool rearmado = false;  // the news timer was armed to look again
};
// Shows up to three result lines of key k on the news label and re-arms the
// news timer while fewer than three are there, through `programa`.
ResultadoRSS LeResultadoRSS(int k, ProgramaDosAuxiliares& programa);

enum class FimAtualizaPrograma {
  Limpo,        // no new build waiting: the leftovers were deleted
  JaTentado,    // the same waiting build failed to hand over before
  Falhou,       // the mover could not be fetched, verified or started
  Entregue,     // the mover runs; the process ends (unless a test's program returns)
};
// The update hand-off at start-up: a new build waiting as "borvel2.exe" is
// handed to the update mover "zqupd.exe" (fetched and verified like any
// auxiliary program) and the process ends. A hand-off that cannot complete
// never ends the program and is not tried again at every start for the same
// waiting file. Without a waiting build, the files earlier downloads left in
// the program folder are deleted (by name: the mover and the auxiliary
// archives, never by a wildcard). `programa` ends the process.
FimAtualizaPrograma AtualizaPrograma(Dialogos& d, ProgramaDosAuxiliares& programa);

// Deletes, by name, the archives the auxiliary programs' downloads and the
// program update leave in the program folder; nothing else of the folder.
void ApagaArquivosBaixados();

// Creates the data folders under the program folder; existing ones stay.
void CriaPastas();

// The agent's start at logon: an XDG autostart entry
// ($XDG_CONFIG_HOME/autostart/BorvelAgt.desktop, default ~/.config)
// starting BorvelAgt from the folder of the running program.
void GravaAutoIniciarAgt();
void ApagaAutoIniciarAgt();
std::string ArquivoAutoIniciarAgt();

// The two launchers of the order-book program (desktop and applications
// menu), as XDG desktop entries.
void CriaAtalhos();

// Contact page of the maker's site.
std::string PaginaContato();

}  // namespace qv
