#pragma once
// The access page's reply ("/cotacoes/acc17.asp"): CR LF lines of
// key=value, read as the access window acts on them, and written as the
// service sends them. Plain computation; the access window applies the
// values to the session (AplicaAcesso) and goes on to the end of the access.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

struct Sessao;

// How the reply ends the access.
enum class FimRespostaAcesso {
  Lida,     // a body with its keys (a missing key reads empty)
  Vazia,    // a complete reply with an empty body: back to the launcher's self-test
  Recusada, // not a complete HTTP 200 reply: the refused end, nothing applied
};

struct RespostaAcesso {
  FimRespostaAcesso fim = FimRespostaAcesso::Recusada;
  // The body with its HTML entities replaced and a CR LF appended (what the
  // failure record keeps).
  std::string corpo;
  // Every key the access reads, by its name with "=" ("Nome=", "CPF=").
  std::map<std::string, std::string> valores;
  // Recusada: the first bad spot of the text received, and why.
  size_t erro = 0;
  std::string motivo;

  const std::string& Valor(const std::string& chave) const;
};

// The keys the access reads, in the order it reads them.
const std::vector<std::string>& ChavesAcesso();

// Reads what the access socket received, or the body alone that the
// fallback fetch returned (an empty text is a reply without keys). A key's
// value is the text after its first occurrence up to the next CR LF;
// "CPF=" is read after every "PegaCPF" became "0".
RespostaAcesso LeRespostaAcesso(std::string_view recebido);

// The body the service sends: "key=value" lines joined by CR LF; read back
// by LeRespostaAcesso when no value holds a CR LF and no key is the tail of
// an earlier one.
std::string EscreveRespostaAcesso(const std::vector<std::pair<std::string, std::string>>& valores);

// The session values of a read reply. Statements and lists the service
// sends (SQL=, Satad=, Cotad=) are only carried, never run.
void AplicaAcesso(const RespostaAcesso& r, Sessao& s);

}  // namespace qv
