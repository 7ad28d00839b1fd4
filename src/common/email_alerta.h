#pragma once
// The alert e-mails of the signal execution: the mail server as the user
// set it (settings Quorvex\EmailAlerta: Servidor, Porta, Usuario,
// Remetente and Senha, the password kept only there, 0600), and the mail an
// alert line (LinhaComandoEmail) stands for.
#include "platform/cliente_smtp.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv {

inline constexpr std::string_view kSecaoEmailAlerta = "EmailAlerta";

ConfigSmtp LeConfigEmailAlerta();
// Server, port, user and sender; the password only when novaSenha is set
// (an empty one erases it). True when all was stored.
bool GravaConfigEmailAlerta(const ConfigSmtp& config, const std::optional<std::string>& novaSenha);
bool SenhaEmailGuardada();

// The settings as typed in the dialog: empty when they can be kept, else
// what is wrong, in the user's words.
std::string ProblemaConfigEmail(const std::string& servidor, const std::string& porta, const std::string& remetente);

// The alert line's six fields: token, recipient, kind ("C", "V", "E", or
// "TC"/"TV" for a test), symbol, price in hundredths and the message, which
// runs to the end. The mail: to the recipient, a subject from the kind, the
// symbol and the price, the message as its text (no-break spaces back to
// blanks, "|" as line breaks, the description's tags dropped, "<br>" a line
// break). The token never goes into the mail. None for a line without six
// fields.
std::optional<MensagemEmail> MensagemDaLinha(std::string_view linha);

}  // namespace qv
