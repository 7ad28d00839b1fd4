#pragma once
// What the login window sends: the password rule, the cleaned login, the
// 48-character login payload and the login request's URL. Plain computation;
// the window (frm_login) calls it.
#include <string>
#include <string_view>

namespace qv {

// The request's marker: login without password (CPF mode), with password,
// or a password change.
inline constexpr char kMarcaSemSenha = '$';
inline constexpr char kMarcaComSenha = '#';
inline constexpr char kMarcaTrocaSenha = '@';

// The 25-character text whose digest stands for "no password" in a CPF-mode
// login; the service knows it too.
inline constexpr std::string_view kSentinelaSemSenha = "QVX-sem-senha-cpf-0000000";

// The sentinel passes; any other text passes with 6 to 12 characters, at
// least one a decimal digit and one not. Case counts.
bool RegraSenha(std::string_view senha);

// The login box's text trimmed, without ".", "-" and blanks.
std::string LimpaLogin(std::string_view texto);

// A whole decimal number, as the login box is read: optional blanks and
// sign, digits, an optional fraction and exponent ("1234e5" reads). Nothing
// for any other text.
bool LidoComoNumero(std::string_view texto, double* valor = nullptr);

// The payload's clock field: the seconds since midnight as a
// single-precision number in text (up to seven significant digits), "," and
// "." removed, its last three characters (fewer while the text is shorter).
std::string CampoRelogio(double segundos);

// The payload: the login's last 11 characters after "0000000", the marker,
// the clock field, the MD5 of `senhaEnviada` and the marker again; 48
// characters (46 or 47 in the first 100 seconds after midnight).
std::string CargaLogin(std::string_view login, char marca, double segundos, std::string_view senhaEnviada);

struct PedidoLoginDados {
  std::string prefixo;      // the service site + "/login/"
  std::string token;        // "" or "nnn=n&" for the trade-filter-only login
  std::string hashLogin;    // CodificaBase64 of the payload, as it came
  std::string versao;       // major.minor.revision
  std::string cpf;          // Log_CPF
  std::string fmx;          // the signal-robot manager's setting
};

// prefixo + "auti.asp?" + token + "a=" + hash + "&Versao=" + versao + "&c=" +
// cpf + "&e=" + fmx, every CR LF removed. The hash travels raw; the CPF and
// the setting are percent-encoded where they are not digits or letters, so
// no typed text can add a parameter.
std::string PedidoLogin(const PedidoLoginDados& d);

// Letters and digits as they are, every other byte as %XX: a typed text in
// a query.
std::string EscapaConsulta(std::string_view texto);

// The CPF typed into the confirmation box: trimmed, without ".", "-",
// blanks and ",".
std::string LimpaCpfDigitado(std::string_view texto);

// The payload read back (what the service does with it); nothing when the
// text is not one: for the stand-in service and the round-trip test.
struct CargaLida {
  std::string login;   // up to 11 characters
  char marca = 0;
  std::string relogio;
  std::string digest;  // 32 hexadecimal digits
};
bool LeCargaLogin(std::string_view carga, CargaLida& lida, size_t* erro = nullptr);

}  // namespace qv
