// The login page's answer: the eight forms in their order, the success
// fields and their splits, the session token's rotation, what is no login
// (an incomplete or non-200 reply, an empty token or host) and the writer's
// round trip.
#include "app/resposta_login.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qv {
namespace {

using T = TipoRespostaLogin;

TEST(RespostaLogin, FormasNaOrdem) {
  const std::string cab = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n";
  struct Caso {
    std::string texto;
    T tipo;
  };
  for (const Caso& c : {
           Caso{"1", T::TrocaSenha}, Caso{"0", T::PedeSenha}, Caso{"0#joao#abc123", T::LoginESenha},
           Caso{"CPF invalido", T::CpfInvalido}, Caso{"Acesso invalido", T::AcessoInvalido}, Caso{"Erro", T::Erro},
           Caso{"tok#host#80#x", T::Sucesso}, Caso{"", T::Falha}, Caso{"qualquer", T::Falha},
           // Exact comparisons: a line break makes another text.
           Caso{"1\r\n", T::Falha}, Caso{"CPF invalido\r\n", T::Falha}, Caso{"0#joao", T::Defeituosa},
           // "0#" wins over the success form.
           Caso{"0#a#b#c", T::LoginESenha},
           // The socket's reply: the body after the headers.
           Caso{cab + "0", T::PedeSenha}, Caso{cab + "1", T::TrocaSenha},
           Caso{"HTTP/1.0 200 OK\r\nServer: x\r\n\r\ntok#h", T::Sucesso},
           // No login: an error page holding "#", a reply cut short, headers
           // without their end.
           Caso{"HTTP/1.1 500 Internal Server Error\r\nConnection: close\r\n\r\n<p>#erro</p>", T::Falha},
           Caso{"HTTP/1.1 200 OK\r\nContent-Length: 40\r\nConnection: close\r\n\r\ntok#host#80#x", T::Falha},
           Caso{"HTTP/1.1 200 OK\r\nConnection: close\r\n", T::Falha},
           Caso{"#host#80#x", T::Falha}, Caso{"tok##80#x", T::Falha}, Caso{"tok#_rota#80", T::Falha},
       })
    EXPECT_EQ(LeRespostaLogin(c.texto).tipo, c.tipo) << c.texto;
}

TEST(RespostaLogin, CamposDoSucesso) {
  struct Caso {
    std::string texto;
    SucessoLogin campos;
  };
  using O = std::optional<std::string>;
  for (const Caso& c : {
           Caso{"abcdefTOK#host_rota#8080#ex#tra*joao", {"abcdefTOK", "host", O("rota"), O("8080"), O("ex#tra"), O("joao")}},
           // Two "#": the third field is the extra one; the port stays.
           Caso{"tok#host#porta", {"tok", "host", {}, {}, O("porta"), {}}},
           Caso{"tok#host", {"tok", "host", {}, {}, {}, {}}},
           Caso{"tok#h_r_s#1#", {"tok", "h", O("r_s"), O("1"), O(""), {}}},
           Caso{"tok#h#1#x*", {"tok", "h", {}, O("1"), O("x"), O("")}},
       }) {
    const RespostaLogin r = LeRespostaLogin(c.texto);
    ASSERT_EQ(r.tipo, T::Sucesso) << c.texto;
    const SucessoLogin& s = r.sucesso;
    EXPECT_EQ(s.token, c.campos.token) << c.texto;
    EXPECT_EQ(s.host, c.campos.host) << c.texto;
    EXPECT_EQ(s.rota, c.campos.rota) << c.texto;
    EXPECT_EQ(s.porta, c.campos.porta) << c.texto;
    EXPECT_EQ(s.extra, c.campos.extra) << c.texto;
    EXPECT_EQ(s.login, c.campos.login) << c.texto;
  }
  const RespostaLogin l = LeRespostaLogin("0#joao#se#nha");
  EXPECT_EQ(l.login, "joao");
  EXPECT_EQ(l.senha, "se#nha");
}

TEST(RespostaLogin, TokenDaSessao) {
  const std::string quarenta = "0123456789abcdefghijklmnopqrstuvwxyzABCD";
  struct Caso {
    std::string token, sessao;
  };
  for (const Caso& c : {Caso{"abcdef", "defabc"}, Caso{"abc", "abc"}, Caso{"ab", "ab"}, Caso{"", ""},
                        Caso{"abcd", "dabc"},
                        Caso{quarenta, quarenta.substr(3, 29) + quarenta.substr(0, 3)}})
    EXPECT_EQ(TokenDaSessao(c.token), c.sessao) << c.token;
}

TEST(RespostaLogin, IdaEVolta) {
  using O = std::optional<std::string>;
  std::vector<RespostaLogin> casos;
  for (T t : {T::TrocaSenha, T::PedeSenha, T::CpfInvalido, T::AcessoInvalido, T::Erro}) {
    RespostaLogin r;
    r.tipo = t;
    casos.push_back(r);
  }
  RespostaLogin ls;
  ls.tipo = T::LoginESenha;
  ls.login = "joao";
  ls.senha = "a#b1cd";
  casos.push_back(ls);
  for (const SucessoLogin& s : {SucessoLogin{"tok", "h", {}, {}, {}, {}}, SucessoLogin{"t", "h", O("r_1"), O("80"), O("a#b"), O("j")},
                                SucessoLogin{"t", "h", {}, {}, O("x"), {}}, SucessoLogin{"t", "h", {}, O("1"), O(""), O("")}}) {
    RespostaLogin r;
    r.tipo = T::Sucesso;
    r.sucesso = s;
    casos.push_back(r);
  }
  for (const RespostaLogin& r : casos) {
    const std::string texto = EscreveRespostaLogin(r);
    const RespostaLogin lida = LeRespostaLogin(texto);
    ASSERT_EQ(lida.tipo, r.tipo) << texto;
    EXPECT_EQ(lida.login, r.login) << texto;
    EXPECT_EQ(lida.senha, r.senha) << texto;
    EXPECT_EQ(lida.sucesso.token, r.sucesso.token) << texto;
    EXPECT_EQ(lida.sucesso.host, r.sucesso.host) << texto;
    EXPECT_EQ(lida.sucesso.rota, r.sucesso.rota) << texto;
    EXPECT_EQ(lida.sucesso.porta, r.sucesso.porta) << texto;
    EXPECT_EQ(lida.sucesso.extra, r.sucesso.extra) << texto;
    EXPECT_EQ(lida.sucesso.login, r.sucesso.login) << texto;
  }
}

}  // namespace
}  // namespace qv
