#pragma once
// "Riv Uduvu": a copy of a saved custom study kept on the service under the
// user's code and CPF, which the access check of every installation where
// the user logs in brings back as a custom-study file.
//
// What goes out is the study's saved file, not the editor's state. The
// address carries only the six values the upload page reads, each encoded
// so that the page decodes back the same text; the address is never logged,
// and the reply is never kept in the reply cache.
#include <functional>
#include "platform/dialogos.h"
#include <string>
#include <string_view>

namespace qv {

// The answer of the description dialog (frmEstPersEnvia).
struct PedidoEnvio {
  bool Cancelar = true;  // send nothing
  std::string Desc;      // the description typed
  bool Anom = false;     // publish without the user's name
};

class DialogoEnvia {
 public:
  virtual ~DialogoEnvia() = default;
  // Shown modally; a dialog closed without "Enviar" answers Cancelar.
  virtual PedidoEnvio Mostra() = 0;
};

// The description without "&", "+" and "/", which the page cannot take.
std::string LimpaDescricao(std::string_view desc);

// A value as it travels in the address: letters and digits as they are,
// every other character (line breaks included) as "%XX" of its
// Windows-1252 code; a character without one travels as "?".
std::string CodificaValorEnvio(std::string_view valor);

// siteServico + "/comunidade/envia.asp?A=...&B=...&C=...&D=...&E=...&F=..."
// with the user code, the CPF, the study name, the cleaned description, the
// file's text and "True"/"False".
std::string EnderecoEnvio(std::string_view siteServico, std::string_view codigo, std::string_view cpf,
                          std::string_view nome, std::string_view desc, std::string_view arquivo, bool anom);

// Fetches the upload address and returns the reply body ("" on failure).
using BuscaEnvio = std::function<std::string(const std::string& endereco)>;

// The click of "Riv Uduvu" for the study named in the name box: off-line
// session, missing file, dialog, upload through `busca` and the outcome,
// each told to the user through `d`.
void CompartilhaEstudo(std::string_view nome, Dialogos& d, DialogoEnvia& dialogo, const BuscaEnvio& busca);

}  // namespace qv
