// The raw HTTP/1.0 exchange: the one request text, where a URL connects,
// the reply read back (or the first spot where it stops being a complete
// one) and its writer.
#include "platform/resposta_bruta.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

TEST(RespostaBruta, PedidoLevaAUrlAbsolutaSemHost) {
  EXPECT_EQ(PedidoBruto("HTTPS://Servico.Exemplo/login/auti.asp?a=X+/="),
            "GET HTTPS://Servico.Exemplo/login/auti.asp?a=X+/= HTTP/1.0\r\nAccept: */*\r\nAccept: text/html\r\n\r\n");
}

TEST(RespostaBruta, DestinoDaUrl) {
  struct Caso {
    const char* url;
    bool valido;
    const char* host;
    int porta;
    bool tls;
  };
  for (const Caso& c : {
           Caso{"http://Servico.Exemplo/login/auti.asp", true, "servico.exemplo", 80, false},
           Caso{"HTTPS://Servico.Exemplo/a", true, "servico.exemplo", 443, true},
           Caso{"http://127.0.0.1:34567/login/x?y=1", true, "127.0.0.1", 34567, false},
           Caso{"https://h:8443", true, "h", 8443, true},
           Caso{"servico.exemplo/a", true, "servico.exemplo", 80, false},
           Caso{"http://h:0/a", false, "", 0, false},
           Caso{"http://h:70000/a", false, "", 0, false},
           Caso{"http://h:8o/a", false, "", 0, false},
           Caso{"http:///a", false, "", 0, false},
           Caso{"", false, "", 0, false},
           Caso{"http://usuario@h/a", false, "", 0, false},
       }) {
    const auto d = DestinoDaUrl(c.url);
    ASSERT_EQ(d.has_value(), c.valido) << c.url;
    if (!d) continue;
    EXPECT_EQ(d->host, c.host) << c.url;
    EXPECT_EQ(d->porta, c.porta) << c.url;
    EXPECT_EQ(d->tls, c.tls) << c.url;
  }
}

TEST(RespostaBruta, LeRespostaOuOPrimeiroPontoRuim) {
  struct Caso {
    std::string texto;
    bool completa;
    int status;
    std::string corpo;
    size_t erro;
  };
  const std::string ok = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\n";
  for (const Caso& c : {
           Caso{ok + "abc", true, 200, "abc", 0},
           Caso{ok + "abcdef", true, 200, "abc", 0},  // what follows the length is not the body
           Caso{ok + "ab", false, 0, "", ok.size() + 2},
           Caso{"HTTP/1.0 500 Internal Server Error\r\n\r\n<html>#</html>", true, 500, "<html>#</html>", 0},
           Caso{"HTTP/1.0 200 OK\r\nServer: x\r\n\r\n1", true, 200, "1", 0},
           Caso{"HTTP/1.0 200\r\n\r\n", true, 200, "", 0},
           Caso{"", false, 0, "", 0},
           Caso{"1", false, 0, "", 1},
           Caso{"<html>\r\n</html>", false, 0, "", 0},
           Caso{"HTTP/1.0 2x0 OK\r\n\r\n", false, 0, "", 9},
           Caso{"HTTP/1.0 200 OK\r\nContent-Length: 3", false, 0, "", 34},
           Caso{"HTTP/1.0 200 OK\r\nContent-Length: -1\r\n\r\n", false, 0, "", 32},
           Caso{"HTTP/1.0 200 OK\r\ncontent-length:  z \r\n\r\nabc", false, 0, "", 32},
       }) {
    const LeituraBruta l = LeRespostaBruta(c.texto);
    ASSERT_EQ(l.resposta.has_value(), c.completa) << c.texto;
    if (l.resposta) {
      EXPECT_EQ(l.resposta->status, c.status) << c.texto;
      EXPECT_EQ(l.resposta->corpo, c.corpo) << c.texto;
    } else {
      EXPECT_EQ(l.erro, c.erro) << c.texto << ": " << l.motivo;
      EXPECT_FALSE(l.motivo.empty());
    }
  }
}

TEST(RespostaBruta, IdaEVolta) {
  for (const RespostaBruta& r : {
           RespostaBruta{200, "", ""},
           RespostaBruta{200, "Content-Length: 5\r\nConnection: close\r\n", "0#a#b"},
           RespostaBruta{404, "X: y\r\n", "nada\r\n\r\naqui"},
           RespostaBruta{200, "", std::string("\0\xff#", 3)},
       }) {
    const LeituraBruta l = LeRespostaBruta(EscreveRespostaBruta(r));
    ASSERT_TRUE(l.resposta) << l.motivo;
    EXPECT_EQ(l.resposta->status, r.status);
    EXPECT_EQ(l.resposta->cabecalhos, r.cabecalhos);
    EXPECT_EQ(l.resposta->corpo, r.corpo);
  }
}

}  // namespace
}  // namespace qv
