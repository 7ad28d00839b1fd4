/*
 * Writes the raw GET request, finds the host and port a URL leads to, and takes a raw reply apart
 * or puts one together. LeRespostaBruta works on the whole received text in order: status line,
 * header block, then the body cut to Content-Length. The first check that fails ends the reading
 * through Erro, with the byte offset of the spot.
 */
#include "platform/resposta_bruta.h"

#include <algorithm>
#include <charconv>
#include <cctype>

namespace qv {
namespace {

std::string Minusculas(std::string_view t) {
  std::string r(t);
  std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return r;
}

// The whole text must be a decimal number: "80a", "+80", an empty text and a value too large for
// long long are refused. A minus sign is accepted, so callers check the range themselves.
bool Numero(std::string_view t, long long& valor) {
  if (t.empty()) return false;
  const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), valor);
  return erro == std::errc() && fim == t.data() + t.size();
}

std::string_view Apara(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
  return t;
}

LeituraBruta Erro(size_t onde, std::string motivo) { return {std::nullopt, onde, std::move(motivo)}; }

}  // namespace

std::string PedidoBruto(std::string_view url) {
  std::string p = "GET ";
  p += url;
  p += " HTTP/1.0\r\nAccept: */*\r\nAccept: text/html\r\n\r\n";
  return p;
}

std::optional<DestinoBruto> DestinoDaUrl(std::string_view url) {
  std::string resto = Minusculas(url);
  DestinoBruto d;
  if (resto.starts_with("https://")) {
    d.tls = true;
    d.porta = 443;
    resto.erase(0, 8);
  } else if (resto.starts_with("http://")) {
    resto.erase(0, 7);
  }
  resto = resto.substr(0, resto.find_first_of("/?#"));
  if (const size_t dois = resto.rfind(':'); dois != std::string::npos) {
    long long porta = 0;
    if (!Numero(std::string_view(resto).substr(dois + 1), porta) || porta < 1 || porta > 65535) return std::nullopt;
    d.porta = static_cast<int>(porta);
    resto.erase(dois);
  }
  if (resto.empty() || resto.find_first_of(" \t\r\n@") != std::string::npos) return std::nullopt;
  d.host = resto;
  return d;
}

LeituraBruta LeRespostaBruta(std::string_view recebido) {
  const size_t fimLinha = recebido.find("\r\n");
  if (fimLinha == std::string_view::npos) return Erro(recebido.size(), "sem linha de status");
  const std::string_view linha = recebido.substr(0, fimLinha);
  // In "HTTP/1.0 200 OK" the space is at index 8 and the code at 9 to 11, hence the minimum of 12
  // characters.
  if (!linha.starts_with("HTTP/1.") || linha.size() < 12 || linha[8] != ' ') return Erro(0, "linha de status inválida");
  long long status = 0;
  if (!Numero(linha.substr(9, 3), status) || status < 100 || (linha.size() > 12 && linha[12] != ' '))
    return Erro(9, "código de status inválido");
  // The search starts at the status line's own CR LF, so a reply without headers is found too:
  // branca equals fimLinha and the header block comes out empty.
  const size_t branca = recebido.find("\r\n\r\n", fimLinha);
  if (branca == std::string_view::npos) return Erro(recebido.size(), "cabeçalhos sem linha em branco");
  RespostaBruta r;
  r.status = static_cast<int>(status);
  // The CR LF of the last header is kept; the loop below relies on it to find the end of each
  // line.
  r.cabecalhos = std::string(recebido.substr(fimLinha + 2, branca + 2 - (fimLinha + 2)));
  std::string_view corpo = recebido.substr(branca + 4);
  // Content-Length, when given, says where the body ends.
  for (size_t inicio = 0; inicio < r.cabecalhos.size();) {
    const size_t fim = r.cabecalhos.find("\r\n", inicio);
    const std::string_view cab = std::string_view(r.cabecalhos).substr(inicio, fim - inicio);
    const size_t ondeLinha = fimLinha + 2 + inicio;
    inicio = fim + 2;
    const size_t dois = cab.find(':');
    if (dois == std::string_view::npos || Minusculas(Apara(cab.substr(0, dois))) != "content-length") continue;
    long long tamanho = 0;
    if (!Numero(Apara(cab.substr(dois + 1)), tamanho) || tamanho < 0)
      return Erro(ondeLinha + dois + 1, "Content-Length inválido");
    if (corpo.size() < static_cast<unsigned long long>(tamanho)) return Erro(recebido.size(), "corpo incompleto");
    corpo = corpo.substr(0, static_cast<size_t>(tamanho));
    // The first Content-Length decides and later ones are not read. Without one, the body is
    // everything received after the blank line.
    break;
  }
  r.corpo = std::string(corpo);
  return {std::move(r), 0, {}};
}

std::string EscreveRespostaBruta(const RespostaBruta& resposta) {
  // The reason phrase is "OK" whatever the status; LeRespostaBruta does not look at it.
  std::string t = "HTTP/1.0 " + std::to_string(resposta.status) + " OK\r\n";
  t += resposta.cabecalhos;
  t += "\r\n";
  t += resposta.corpo;
  return t;
}

}  // namespace qv
