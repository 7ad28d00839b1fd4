#pragma once
// The error reporter: a routine that caught a failure fills the four values
// of ErroAtual() and calls TrataErro(dialogos), which records the failure
// and, for a few error numbers, tells the user.
//
//   auto& erro = ErroAtual();
//   erro.ErroLocal = "ConDB"; erro.ErroIndice = 3;
//   erro.ErroNumero = "3704"; erro.ErroDescricao = descricao;
//   TrataErro(dialogos);
//
// The record ("Erro&F=<local>&I=<index>&E=<number>&D=<description>&X=<version>")
// becomes SessaoAtual().StatsErro and is put, in Base64 followed by "_", in
// front of the earlier records in the setting Quorvex\Error\Error (newest
// first). The access check empties that setting; nothing else reads it.
#include <string>
#include <string_view>

#include "platform/dialogos.h"

namespace qv {

// Process-wide, like the session values: callers set them right before the
// call; they keep their values afterwards.
struct ValoresErro {
  std::string ErroLocal;      // window or routine where the failure happened
  int ErroIndice = 0;         // place inside that routine
  std::string ErroNumero;     // the error number in decimal
  std::string ErroDescricao;  // a leading "A1 " asks for the closing notice
};

ValoresErro& ErroAtual();

// Records the failure described by ErroAtual() and shows in `d` the message
// its number asks for:
//   429, 430     incomplete installation; OK opens the help page
//   35761        connection to the server lost
//   3704         nothing
//   -2147467259  the description itself
//   otherwise, a description beginning with "A1 ": the closing notice.
// Never throws; a step that fails is skipped and the next one still runs.
void TrataErro(Dialogos& d);
// Only the record (and the busy pointer put back): for a failure whose
// number asks for no message.
void RegistraErro();

// Sets the four values and calls TrataErro(d).
void TrataErro(Dialogos& d, std::string_view local, int indice, std::string_view numero, std::string_view descricao);

}  // namespace qv
