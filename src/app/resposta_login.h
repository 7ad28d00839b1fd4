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
  Falha,           // anything else: a failed login
  Defeituosa,      // "0#" without the second "#": recorded, not counted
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
  TipoRespostaLogin tipo = TipoRespostaLogin::Falha;
  std::string login, senha;  // LoginESenha
  SucessoLogin sucesso;      // Sucesso
  // Falha and Defeituosa: the first bad spot of the text received (a byte
  // offset) and why, for the error record.
  size_t erro = 0;
  std::string motivo;
};

// Reads what the login socket received (status line, headers and body) or
// the body alone that the fallback fetch returned. A text that starts as an
// HTTP reply must be a complete one with status 200; its body is what
// follows the first blank line. A success answer with an empty token or
// host is no login. Every comparison is exact: "1\r\n" is not "1".
RespostaLogin LeRespostaLogin(std::string_view recebido);

// The body the service sends for `r` (the stand-in's writer); LeRespostaLogin
// gives `r` back. The fields must hold no "#" or "*" (a route may hold "_",
// the host may not; an extra field may hold "#"), and the token must not
// begin with "HTTP/", which the reader takes for a socket's reply.
std::string EscreveRespostaLogin(const RespostaLogin& r);

// The session token of a success answer: the token cut to 32 characters,
// then its first three characters moved to its end.
std::string TokenDaSessao(std::string_view token);

}  // namespace qv
