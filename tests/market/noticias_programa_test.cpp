// The news item's request and the page written for it.
#include "market/noticias_programa.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(NoticiasPrograma, PedidoDoItemContaCaracteresECodifica) {
  const ItemNoticia item{"15/03/2009", "14:32", "Valor Online", "Ações sobem - Ibovespa & dólar"};
  // 30 characters (33 bytes): the accented letters count once.
  EXPECT_EQ(UrlItemNoticia("http://h", item),
            "http://h/cotacoes/noticias2.asp?D=15%2F03%2F2009&H=14%3A32&Ti=30&T=Valor%20Online");
}

TEST(NoticiasPrograma, PaginaEscapaOTitulo) {
  EXPECT_EQ(PaginaNoticia("Lucro <b>&</b> \"dividendos\"", "<p>x</p>"),
            "<head><title>Lucro &lt;b&gt;&amp;&lt;/b&gt; &quot;dividendos&quot;</title></head><p>x</p>");
}

}  // namespace
}  // namespace qv
