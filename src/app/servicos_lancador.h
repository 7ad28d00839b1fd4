#pragma once
// What the launcher's windows (frmCadastro, frmLogin, frmConecta) are built
// with: the service login, the program around the launcher, the chart
// windows of the process, the store of the community's studies, and what
// their databases and fetches ask of the program. Each window hands its own
// to the next one it opens; the composition root's registry holds them,
// tests build fakes.
#include "data/pega_url.h"
#include "platform/registro.h"

namespace qv {

class ServicoLogin;
class ProgramaDoLancador;
class JanelasDoPrograma;
class Dialogos;
class GuardaEstudosComunidade;
class ProgramaDoBanco;
class EscolhaOperacao;
class ControleInet;

struct ServicosLancador {
  ServicoLogin& login;
  ProgramaDoLancador& programa;
  JanelasDoPrograma& janelas;
  Dialogos& dialogos;  // the boxes of the launcher's windows
  // Where the access stores the community's custom studies (src/customstudy).
  GuardaEstudosComunidade& comunidade;
  // What the launcher's databases (ConDB) ask of the program.
  ProgramaDoBanco& banco;
  // What its fetches (PegaURL) are handed; its clock is the launcher's.
  ServicosBusca busca;
  // The chooser the refresh of the auxiliary programs asks after the first
  // installation of the order-book program (the trading windows).
  EscolhaOperacao& escolha;
  // The transfer control that refresh fetches the programs through.
  ControleInet& inet;

  // Throws ServicoAusente when one is not registered.
  static ServicosLancador Do(const Registro& r);
};

}  // namespace qv
