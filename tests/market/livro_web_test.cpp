// The order-book view's code, address, status line and export.
#include "market/livro_web.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(LivroWeb, CodigoEEndereco) {
  const std::string token(80, 'k');  // long enough for the code to break its lines
  // The plain text is the 8 characters of "45296,5#" plus the 80 of the token; those 88 bytes
  // become 120 base64 characters.
  const std::string codigo = CodigoLivro(45296.5, token);
  // Read back by Qt's own decoder, the line breaks dropped.
  std::string limpo;
  for (char c : codigo)
    if (c != '\r' && c != '\n') limpo += c;
  // The number is written with a decimal comma, so 45296.5 has to read back as "45296,5".
  EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(limpo)).toStdString(), "45296,5#" + token);
  EXPECT_NE(codigo.find("\r\n"), std::string::npos);
  const std::string url = UrlLivro("http://h", "PETR4", codigo);
  EXPECT_EQ(url.rfind("http://h/book/book.asp?Papel=PETR4&T=", 0), 0u);
  const std::string valor = url.substr(url.find("&T=") + 3);
  // Raw line breaks, "+", "/" and "=" would be misread in a query string, so none may appear; the
  // breaks still have to travel, as %0D%0A.
  EXPECT_EQ(valor.find_first_of("\r\n+=/ "), std::string::npos) << url;
  EXPECT_NE(url.find("%0D%0A"), std::string::npos);
}

TEST(LivroWeb, LinhaDeEstado) {
  EXPECT_EQ(StatusLivro("http://x", "", "srv", "PETR4"), "Aguarde - Carregando Livro de Ofertas de PETR4...");
  EXPECT_EQ(StatusLivro("", "http://h/now.asp", "srv", "PETR4"), "Aguarde - Carregando Livro de Ofertas de PETR4...");
  // Once the address is a book page the first text decides: with the server's name in it the view
  // is still connecting, empty it is done.
  EXPECT_EQ(StatusLivro("abrindo srv", "http://h/book", "srv", "PETR4"), "Conectando-se ao Livro de Ofertas...");
  EXPECT_EQ(StatusLivro("", "http://h/book", "srv", "PETR4"), "Concluído");
}

TEST(LivroWeb, PaginaExportada) {
  // With true, "." is the thousands mark and is dropped while 12,50 keeps its comma; with false
  // the two swap roles. Yellow and orange both turn Brown.
  EXPECT_EQ(PaginaLivroExportada("<body bgColor=#000000 Text=#FFFFFF>Atualizado a cada 30 seg - 1.234 12,50"
                                 "<font color=yellow><font color=orange><font color=lightgreen>",
                                 true),
            "<body bgColor=White Text=Black>Livro de Ofertas -  1234 12,50"
            "<font color=Brown><font color=Brown><font color=Green>");
  EXPECT_EQ(PaginaLivroExportada("1,234 12.50", false), "1234 12.50");
  EXPECT_EQ(PaginaLivroExportada("Preg&atilde;o Encerrado - x", true), "Livro de Ofertas -  x");
}

}  // namespace
}  // namespace qv
