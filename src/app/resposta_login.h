#pragma once
// The login page's answer, read as the login window acts on it, and written
// as the service (and its stand-in) sends it. Plain computation.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The forms of the answer, tested in this order; the first match wins.
enum class TipoRespostaLogin {
  TrocaSenha,      // "1": the password must be changed now
  PedeSenha,       // "0": the CPF is known, the password is needed
  LoginESenha,     // "0#<login>#<password>": the service returns both
  CpfInvalido,     // "CPF invalido"
  AcessoInvalido,  // "Acesso invalido": a failed login
  Erro,            // "Erro": a failed login
  Sucesso,         // <token>#<host>[_<route>][#<port>]#<extra>[*<login>]
  Invalida,        // anything else: the service's fault, not the user's
  Defeituosa,      // "0#" without the second "#": recorded, not counted
  Vazia,           // nothing at all received: the service did not answer
};

// The fields of a success answer as they travel. `token` is the text before
// the first "#" as sent; TokenDaSessao gives what the session keeps. A port
// comes with an extra field (empty or not); an extra field may come alone.
struct SucessoLogin {
  std::string token;
  std::string host;
  std::optional<std::string> rota;
  std::optional<std::string> porta;
  std::optional<std::string> extra;
  std::optional<std::string> login;
};

struct RespostaLogin {
  TipoRespostaLogin tipo = TipoRespostaLogin::Invalida;
  std::string login, senha;  // LoginESenha
  SucessoLogin sucesso;      // Sucesso
  // Invalida and Defeituosa: the first bad spot of the text received (a
  // byte offset) and why, in words the user may be shown.
  size_t erro = 0;
  std::string motivo;
};

// Reads what the login socket received (status line, headers and body) or
// the body alone that the fallback fetch returned. A text that starts as an
// HTTP reply must be a complete one with status 200; its body is what
// follows the first blank line. Every comparison is exact: "1\r\n" is not
// "1".
//
// A "#" alone makes no login: an error or maintenance page holds one too.
// The fields travel on into request URLs ("T=", "&Tk=") and into the
// comma-joined session hand-over, so a success answer is one only when
//   the token is letters, digits and "-", ".", "_", "~" (nothing a URL
//     query or the hand-over would split on);
//   the host is a host name or IPv4 address: dot-separated labels of
//     letters, digits and "-" (no label empty, none beginning or ending in
//     "-", at most 63 characters), 253 characters at most;
//   the port, when sent, is a number from 1 to 65535;
//   the route, the extra field and the login are printable ASCII without
//     ",".
// Anything else is Invalida at the first character that breaks the form.
RespostaLogin LeRespostaLogin(std::string_view recebido);

// The body the service sends for `r` (the stand-in's writer); LeRespostaLogin
// gives `r` back for fields of the forms above that hold no "#" or "*" (a
// route may hold "_", the host may not; an extra field may hold "#"), with
// a token other than "0", which would read as the "0#" form.
std::string EscreveRespostaLogin(const RespostaLogin& r);

// The session token of a success answer: the token cut to 32 characters,
// then its first three characters moved to its end.
std::string TokenDaSessao(std::string_view token);

}  // namespace qv
