#pragma once
// The raw HTTP/1.0 exchange of the service's sockets: the one request text
// they send and the reply they gather until the server closes. The request
// line carries the absolute URL and no "Host" line; the reply is whatever
// arrived, status line and headers included.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// "GET " + url + " HTTP/1.0", then the two Accept lines and a blank line.
std::string PedidoBruto(std::string_view url);

// Where a socket connects for `url`: the host lower-cased, without the
// scheme; the port written after the host, or 443 for "https://" and 80
// otherwise; TLS for "https://". Nothing for a URL without a host or with a
// port that is not a number from 1 to 65535.
struct DestinoBruto {
  std::string host;
  int porta = 80;
  bool tls = false;
};
std::optional<DestinoBruto> DestinoDaUrl(std::string_view url);

// A reply split at its first blank line.
struct RespostaBruta {
  int status = 0;           // the status line's code
  std::string cabecalhos;   // the header lines, status line left out, each ending in CR LF
  std::string corpo;
};

// The reply, or the first spot (a byte offset) where the received text stops
// being a complete one: no "HTTP/1.x nnn" status line, no blank line after
// the headers, a Content-Length that is not a number, or a body shorter than
// it says (bytes after it are cut off).
struct LeituraBruta {
  std::optional<RespostaBruta> resposta;
  size_t erro = 0;
  std::string motivo;
};
LeituraBruta LeRespostaBruta(std::string_view recebido);

// The reply as a server writes it: "HTTP/1.0 <status> OK", the header lines
// as they are, a blank line and the body; LeRespostaBruta gives it back.
std::string EscreveRespostaBruta(const RespostaBruta& resposta);

}  // namespace qv
