// The login page's answer: the eight forms in their order, the success
// fields and their splits, the session token's rotation, what is no login
// (nothing received, an incomplete or non-200 reply, a page that merely
// holds a "#", fields not of their forms, random bytes) with its first bad
// spot, and the writer's round trip.
#include "app/resposta_login.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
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
           Caso{"tok#host#80#x", T::Sucesso}, Caso{"", T::Vazia}, Caso{"qualquer", T::Invalida},
           // Exact comparisons: a line break makes another text.
           Caso{"1\r\n", T::Invalida}, Caso{"CPF invalido\r\n", T::Invalida}, Caso{"0#joao", T::Defeituosa},
           // "0#" wins over the success form.
           Caso{"0#a#b#c", T::LoginESenha},
           // The socket's reply: the body after the headers.
           Caso{cab + "0", T::PedeSenha}, Caso{cab + "1", T::TrocaSenha},
           Caso{"HTTP/1.0 200 OK\r\nServer: x\r\n\r\ntok#h", T::Sucesso},
           // No login: an error page holding "#", a reply cut short, headers
           // without their end.
           Caso{"HTTP/1.1 500 Internal Server Error\r\nConnection: close\r\n\r\n<p>#erro</p>", T::Invalida},
           Caso{"HTTP/1.1 200 OK\r\nContent-Length: 40\r\nConnection: close\r\n\r\ntok#host#80#x", T::Invalida},
           Caso{"HTTP/1.1 200 OK\r\nConnection: close\r\n", T::Invalida},
           Caso{"#host#80#x", T::Invalida}, Caso{"tok##80#x", T::Invalida}, Caso{"tok#_rota#80", T::Invalida},
       })
    EXPECT_EQ(LeRespostaLogin(c.texto).tipo, c.tipo) << c.texto;
}

TEST(RespostaLogin, UmHashNaoFazLogin) {
  const std::string cab = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
  const std::string manutencao = "<html><body style=\"color:#333\">Servidor em manutenção</body></html>";
  const std::string rotulo(63, 'a');
  // Four labels, 254 characters: one past the longest host name.
  const std::string longo = rotulo + "." + rotulo + "." + rotulo + "." + std::string(62, 'a');
  struct Caso {
    std::string texto;
    size_t erro;
    std::string motivo;
  };
  for (const Caso& c : {
           Caso{manutencao, 0, "token com caractere inválido"},
           Caso{cab + manutencao, cab.size(), "token com caractere inválido"},
           Caso{"tok en#host", 3, "token com caractere inválido"},
           Caso{"tok,1#host", 3, "token com caractere inválido"},
           Caso{"#host", 0, "token vazio"},
           Caso{"tok#", 4, "servidor vazio"},
           Caso{"tok#ho st", 6, "servidor inválido"},
           Caso{"tok#-host", 4, "servidor inválido"},
           Caso{"tok#host-", 8, "servidor inválido"},
           Caso{"tok#a..b", 6, "servidor inválido"},
           Caso{"tok#a.", 6, "servidor inválido"},
           Caso{"tok#" + rotulo + "a", 4 + 63, "servidor inválido"},
           Caso{"tok#" + longo, 4 + 253, "servidor inválido"},
           Caso{"tok#host_ro,ta", 11, "rota com caractere inválido"},
           Caso{"tok#host#0#x", 9, "porta inválida"},
           Caso{"tok#host#65536#x", 9, "porta inválida"},
           Caso{"tok#host#8a#x", 9, "porta inválida"},
           Caso{"tok#host##x", 9, "porta inválida"},
           Caso{"tok#host#80#a,b", 13, "campo extra com caractere inválido"},
           Caso{"tok#host#x\r\n", 10, "campo extra com caractere inválido"},
           Caso{"tok#host#80#x*jo\x01", 16, "login com caractere inválido"},
           Caso{"tok*jo#ao", 3, "servidor ausente"},
           Caso{"HTTP/1.1 200 OK\r\n\r\n", 19, "resposta vazia"},
           Caso{"HTTP/1.1 503 Service Unavailable\r\n\r\n#", 9, "status 503"},
       }) {
    const RespostaLogin r = LeRespostaLogin(c.texto);
    EXPECT_EQ(r.tipo, T::Invalida) << c.texto;
    EXPECT_EQ(r.erro, c.erro) << c.texto;
    EXPECT_EQ(r.motivo, c.motivo) << c.texto;
  }
  // The limits themselves are of the form.
  for (const std::string& texto : {std::string("a-b.c_d~9#10.0.0.1#65535#"), std::string("tok#Host-1.exemplo.com.br"), "t#" + rotulo,
                                   "t#" + longo.substr(1), std::string("t#h#1#x y#z*Jo ao")})
    EXPECT_EQ(LeRespostaLogin(texto).tipo, T::Sucesso) << texto;
}

TEST(RespostaLogin, BytesAleatoriosNaoSaoLogin) {
  for (unsigned semente = 1; semente <= 20; ++semente) {
    std::mt19937 gerador(semente);
    std::string bytes(64 * 1024, '\0');
    for (char& b : bytes) b = static_cast<char>(gerador() & 0xFF);
    ASSERT_NE(bytes.find('#'), std::string::npos);
    for (const std::string& texto : {bytes, "HTTP/1.0 200 OK\r\n\r\n" + bytes}) {
      const RespostaLogin r = LeRespostaLogin(texto);
      EXPECT_EQ(r.tipo, T::Invalida) << semente;
      EXPECT_LE(r.erro, texto.size());
    }
  }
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
