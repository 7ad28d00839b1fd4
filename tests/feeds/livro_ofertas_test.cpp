/*
 * Checks the functions behind the order book: which symbols have one, how a view is requested over
 * HTTP, how a reply is sorted into a kind of load, what notice replaces the book and which tab a
 * point falls on. Each test sets inputs beside the result written out by hand. The tests share no
 * state, so their order does not matter.
 */
#include "feeds/livro_ofertas.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

// Index names match by exact upper-case text: WINFUT is an index without a book, while winfut
// misses that list and passes as an ordinary symbol with one. XPTOFUT shows that a FUT ending
// alone rules out the book without making an index.
TEST(LivroOfertas, SimbolosPedidosEIndices) {
  struct Caso {
    const char* simbolo;
    bool livro, indice;
  } casos[] = {{"PETR4", true, false},   {"TAEE11", true, false},  {"WIN", false, false},  {"VALE", false, false},
               {"WINFUT", false, true},  {"IBOV", false, true},    {"DOLARFUT", false, true}, {"WDOFUT", false, true},
               {"IBOVFUT", false, true}, {"XPTOFUT", false, false}, {"winfut", true, false}};
  for (const Caso& c : casos) {
    EXPECT_EQ(SimboloComLivro(c.simbolo), c.livro) << c.simbolo;
    EXPECT_EQ(SimboloDeIndiceLivro(c.simbolo), c.indice) << c.simbolo;
  }
}

// The first two marks outrank the last two. The second alone turns what would be RT into TT, and
// the first two together give RT even with the others off.
TEST(LivroOfertas, CodigoDaVisaoEPedido) {
  struct Caso {
    MarcasLivro m;
    const char* codigo;
  } casos[] = {{{false, false, true, true}, "RT"}, {{true, true, false, false}, "RT"}, {{false, true, true, true}, "TT"},
               {{false, false, true, false}, "R"}, {{false, false, false, true}, "CT"}, {{false, false, false, false}, "C"}};
  for (const Caso& c : casos) EXPECT_EQ(CodigoVisaoLivro(c.m), c.codigo);
  EXPECT_EQ(PedidoLivro("livro2.h", "petr4", "RT", "TK"),
            "GET http://livro2.h/b/?A=PETR4&B=RT&C=TK&D=G HTTP/1.0\r\nAccept: */*\r\nAccept: text/html\r\n\r\n");
}

// The message begins after the first @B@, and a later one stays as content, as in TTB@B@x. The
// no-book text must match to its last character. The reply that declares 40 bytes carries only 15,
// so its Desconectado is ignored.
TEST(LivroOfertas, CargaDaResposta) {
  struct Caso {
    std::string resposta;
    TipoCargaLivro tipo;
    std::string mensagem;
  } casos[] = {
      {"HTTP/1.0 200 OK\r\n\r\n@B@BOOK|1|2", TipoCargaLivro::Mensagem, "BOOK|1|2"},
      {"HTTP/1.0 200 OK\r\n\r\n@B@TTB@B@x", TipoCargaLivro::Mensagem, "TTB@B@x"},
      {"@B@0##0$", TipoCargaLivro::SemLivro, ""},
      {"@B@0##0$ ", TipoCargaLivro::Mensagem, "0##0$ "},
      {"HTTP/1.0 200 OK\r\n\r\n@B@Desconectado", TipoCargaLivro::Desconectado, ""},
      // Only a whole 200 reply ends the session.
      {"@B@Desconectado", TipoCargaLivro::Nada, ""},
      {"HTTP/1.0 500 Erro\r\n\r\n@B@Desconectado", TipoCargaLivro::Nada, ""},
      {"HTTP/1.0 200 OK\r\nContent-Length: 40\r\n\r\n@B@Desconectado", TipoCargaLivro::Nada, ""},
      {"@B@", TipoCargaLivro::Nada, ""},
      {"<html>proxy</html>", TipoCargaLivro::Nada, ""},
  };
  for (const Caso& c : casos) {
    const CargaLivro l = LeRespostaLivro(c.resposta);
    EXPECT_EQ(l.tipo, c.tipo) << c.resposta;
    EXPECT_EQ(l.mensagem, c.mensagem) << c.resposta;
  }
}

// The notice in place of the book when its host fails: with the host's
// setting empty it says so, names the setting and the built-in address that
// was asked; with the setting given it names only that host.
TEST(LivroOfertas, AvisoDoServidorQueNaoResponde) {
  struct Caso {
    const char* chave;
    bool configurado;
    const char* host;
    const char* aviso;
  } casos[] = {
      {"HostLivro2", false, "livro2.quorvex.com.br",
       "Livro de ofertas indisponível: o servidor do livro não está configurado (HostLivro2 em "
       "Quorvex\\Servidores) e o endereço padrão livro2.quorvex.com.br não responde."},
      {"HostLivro1", false, "livro1.quorvex.com.br",
       "Livro de ofertas indisponível: o servidor do livro não está configurado (HostLivro1 em "
       "Quorvex\\Servidores) e o endereço padrão livro1.quorvex.com.br não responde."},
      {"HostLivro1", true, "127.0.0.1:8080",
       "Livro de ofertas indisponível: o servidor do livro 127.0.0.1:8080 não responde."},
  };
  for (const Caso& c : casos) EXPECT_EQ(AvisoLivroSemResposta(c.chave, c.configurado, c.host), c.aviso) << c.chave;
}

TEST(LivroOfertas, AbasECarimbo) {
  struct Caso {
    double x, y;
    int aba;
  } casos[] = {{10, 5, 1}, {41, 5, 0}, {60, 5, 2}, {81, 9, 0}, {100, 5, 3}, {121, 5, 0}, {10, 2, 0}, {2, 5, 0}, {39.9, 2.1, 1}};
  for (const Caso& c : casos) EXPECT_EQ(AbaDoLivro(c.x, c.y), c.aba) << c.x << "," << c.y;
  // After the date comes the time of day in hundredths of a second, without padding: 10:00 is
  // 3600000, and 1 s 250 ms is 125.
  EXPECT_EQ(CarimboAbaLivro({2026, 12, 19, 10, 0, 0, 0}), "202612193600000");
  EXPECT_EQ(CarimboAbaLivro({2026, 1, 2, 0, 0, 1, 250}), "20260102125");
}

}  // namespace
}  // namespace qv
