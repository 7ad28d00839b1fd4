#pragma once
// What the launcher's windows (frmCadastro, frmLogin, frmConecta) are built
// with: the service login, the program around the launcher and the chart
// windows of the process. Each window hands its own to the next one it
// opens; the composition root's registry holds them, tests build fakes.
#include "platform/registro.h"

namespace qv {

class ServicoLogin;
class ProgramaDoLancador;
class JanelasDoPrograma;
class Dialogos;

struct ServicosLancador {
  ServicoLogin& login;
  ProgramaDoLancador& programa;
  JanelasDoPrograma& janelas;
  Dialogos& dialogos;  // the boxes of the launcher's windows

  // Throws ServicoAusente when one is not registered.
  static ServicosLancador Do(const Registro& r);
};

}  // namespace qv
