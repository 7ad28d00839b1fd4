#pragma once
// What the launcher's starts need besides its own window: the session the
// outside quote feeder leaves in the settings store, the service hosts of
// the starts, and the services that other parts of the program provide
// (the auxiliary programs, the connectivity self-test, the end of the
// program), which they plug in here and tests replace.
#include "platform/processos.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

class ControleInet;
class Dialogos;
class ProgramaDosAuxiliares;
class JanelasDoPrograma;

// The off-line start: the session off-line on the primary service host and
// chart window 1 created for it.
void AbreOffline(JanelasDoPrograma& janelas);

// The six session fields of the feeder's text (`Quorvex\Argv\0`): the fields
// joined by ",", with four filler characters after the fifth character.
// Characters 6 to 9 are dropped, then five times the text before the first
// "," is the next field and the rest goes on; what remains is ExtraServidor.
// A field without a following "," is not taken: it keeps its value in
// SessaoAtual(), the text is left as it was, and what remains still becomes
// ExtraServidor. Sets the fields
// of SessaoAtual().
void LeSessaoFeeder(std::string_view texto);

// The service host of an on-line start (the mirror) and of the off-line
// start (the primary): settings Quorvex\Servidores\SiteServicoEspelho and
// the service host of the request routine (SiteServicoPadrao), an empty
// setting counting as absent.
std::string SiteServicoEspelho();
std::string SiteServicoPrimario();

// True when another process runs under this process's own name, in
// `processos` (a look at the process list) or in the list read now.
bool OutraInstanciaRodando(const std::vector<InfoProcesso>& processos);
bool OutraInstanciaRodando();

// What the launcher asks of the program around it. Each method's own body
// is what the program does; tests hand over their own.
class ProgramaDoLancador {
 public:
  static constexpr const char* kNomeServico = "programa do lançador";
  // `dialogos`: where a fetch that went wrong is told; `inet`: the transfer
  // control that fetches a missing program; `auxiliares`: what the update
  // hands the program's end to.
  ProgramaDoLancador(Dialogos& dialogos, ControleInet& inet, ProgramaDosAuxiliares& auxiliares)
      : dialogos_(dialogos), inet_(inet), auxiliares_(auxiliares) {}
  virtual ~ProgramaDoLancador() = default;
  // Makes sure an outside program is in the program folder (P, its archive
  // Z, the replacement copy P2); true when P is there afterwards.
  virtual bool GarantePrograma(const std::string& programa, const std::string& arquivo, const std::string& copia);
  // AtualizaPrograma: true when a waiting program build was handed to the
  // update mover and the process must end.
  virtual bool AtualizaPrograma();
  // CriaPastas: the program folder's sub-folders.
  virtual void CriaPastas();
  // Ends the program: the application's event loop quits.
  virtual void EncerraPrograma();
  // Another process of this program file runs (the process list, this
  // process left out).
  virtual bool OutraInstancia();

 protected:
  Dialogos& dialogos_;
  ControleInet& inet_;
  ProgramaDosAuxiliares& auxiliares_;
};

}  // namespace qv
