// What the commands that lead out of the chart open and fetch: the
// Portfolio menu's actions by caption, the pages of the product's site, the
// headline links as the news bar repairs them and the analysis comment's
// address and reply.
#include "menus/comandos_web.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ComandosWeb, PortfolioMenuActsByCaption) {
  const std::pair<const char*, AcaoCarteira> casos[] = {
      {"Acompanhar &Carteira", AcaoCarteira::Carteira},
      {"C&omprar / Vender", AcaoCarteira::Roteador},
      {"Verificar &Ordens", AcaoCarteira::VerificaOrdens},
      {"Aplicar &Black-Scholes (Opções)", AcaoCarteira::BlackScholes},
      {"Cadastro de Opções (Call e Put)", AcaoCarteira::CadastroOpcoes},
      {"-", AcaoCarteira::Nenhuma},
      {"", AcaoCarteira::Nenhuma},
      {"Acompanhar Carteira", AcaoCarteira::Nenhuma},
  };
  for (const auto& [legenda, acao] : casos) EXPECT_EQ(AcaoMenuCarteira(legenda), acao) << legenda;
}

TEST(ComandosWeb, ProductSitePages) {
  EXPECT_EQ(PaginaCadastroOpcoes("https://www.q.com.br"),
            (PaginaWeb{ViaPagina::JanelaPrograma, "Cadastro de Opções (Call e Put)", "https://www.q.com.br/opcoes/?ZQ=1"}));
  const std::vector<PaginaWeb> rede = PaginasRedeSocial("https://www.q.com.br", "https://social.example/q");
  ASSERT_EQ(rede.size(), 2u);
  EXPECT_EQ(rede[0].url, "https://www.q.com.br/YouTube/?O=Tweetar");
  EXPECT_EQ(rede[1].url, "https://social.example/q");
  EXPECT_EQ(rede[0].via, ViaPagina::Navegador);
}

// The click's height picks the line; each line has its own key.
TEST(ComandosWeb, HeadlineLineAndKey) {
  const std::pair<int, int> linhas[] = {{0, 1}, {210, 1}, {211, 2}, {435, 2}, {436, 3}, {2000, 3}};
  for (auto [y, linha] : linhas) EXPECT_EQ(LinhaDaManchete(y), linha) << y;
  EXPECT_EQ(ChaveManchete(1, 3), "101.0003");
  EXPECT_EQ(ChaveManchete(12, 1), "112.0001");
}

TEST(ComandosWeb, HeadlineLinksRepaired) {
  const char* p1 = "www.portal1.com.br";
  const char* p2 = "www.portal2.com.br";
  const std::pair<const char*, std::optional<std::string>> casos[] = {
      // The escaped "=" and "&" come back (lower-case forms only).
      {"Alta|https://x.com/a?b%3d1%26c%3D2", "https://x.com/a?b=1&c%3D2"},
      // First portal: the page name in upper case, its extension not.
      {"Manchete|http://www.portal1.com.br/mercado/noticia-alta.html",
       "http://www.portal1.com.br/mercado/NOTICIA-ALTA.html"},
      {"M|http://www.portal1.com.br/mercado/pagina.asp", "http://www.portal1.com.br/mercado/pagina.asp"},
      // Second portal: parameter names in camel case.
      {"M|https://www.portal2.com.br/n?groupid=3&articleid=9", "https://www.portal2.com.br/n?groupId=3&articleId=9"},
      // Everything after the first "|" is the link.
      {"A|b|https://x.com", std::nullopt},
      {"Título|HTTPS://X.COM/a", "HTTPS://X.COM/a"},
      {"Título|javascript:alert(1)", std::nullopt},
      {"Título|file:///etc/passwd", std::nullopt},
      {"Título|", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [registro, link] : casos) EXPECT_EQ(LinkDaManchete(registro, p1, p2), link) << registro;
}

// The symbol and the CPF cannot add parameters; the CPF never goes over
// plain http.
TEST(ComandosWeb, CommentAddressEncodesItsValues) {
  const std::tuple<const char*, const char*, const char*, std::string> casos[] = {
      {"https://www.q.com.br", "PETR4", "12345678900",
       "https://www.q.com.br/analises/download.asp?P=PETR4&C=12345678900"},
      {"https://www.q.com.br", "A&C=1", "9", "https://www.q.com.br/analises/download.asp?P=A%26C%3D1&C=9"},
      {"http://www.q.com.br", "VALE3", "12345678900", "http://www.q.com.br/analises/download.asp?P=VALE3&C="},
  };
  for (const auto& [site, simbolo, cpf, url] : casos) EXPECT_EQ(UrlComentarioAnalise(site, simbolo, cpf), url);
}

TEST(ComandosWeb, CommentReplyFields) {
  struct Caso {
    const char* resposta;
    const char* hora;
    const char* aviso;
    const char* texto;
  };
  const Caso casos[] = {
      {"17/12/2026 18:00@Não é recomendação.@Alta|@|Suporte em 30@31", "Comentário feito em 17/12/2026 18:00",
       "Não é recomendação.", "Alta\r\nSuporte em 30@31"},
      {"", "Comentário feito em ", "", ""},
      {"só a data", "Comentário feito em só a data", "", ""},
      {"d@aviso", "Comentário feito em d", "aviso", ""},
  };
  for (const Caso& c : casos) {
    const ComentarioAnalise r = LeComentarioAnalise(c.resposta);
    EXPECT_EQ(r.hora, c.hora);
    EXPECT_EQ(r.aviso, c.aviso);
    EXPECT_EQ(r.texto, c.texto);
  }
}

}  // namespace
}  // namespace qv
