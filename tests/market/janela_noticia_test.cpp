/*
 * Checks the news page window against a small web server run by the test: which addresses it
 * fetches, how it follows links, what it refuses to load, and how it decodes text. Pages arrive
 * asynchronously, so the tests call Navega and then run the event loop until PaginaMostrada or the
 * expected text appears. Windows opened through AbreNavegador are found again among the
 * application's top-level widgets, so a test that opens some must also get rid of them.
 */
#include "market/janela_noticia.h"

#include "common/navegador.h"
#include "platform/armazem_config.h"
#include "platform/codec_ansi.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/pasta_temporaria.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace qv {
namespace {

using teste::PastaTemporaria;
using teste::RespostaRoteiro;
using teste::ServidorWebTeste;

// Runs the event loop while it waits, since replies and deferred deletions are only handled there.
// The condition is tested first, so one that already holds returns at once without processing
// events. The steady clock keeps the limit right if the system time changes.
bool EsperaAte(const std::function<bool()>& condicao, int msMaximo = 10000) {
  const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(msMaximo);
  while (!condicao()) {
    if (std::chrono::steady_clock::now() > fim) return false;
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

std::vector<frmNoticia1*> JanelasNoticia() {
  std::vector<frmNoticia1*> janelas;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* j = qobject_cast<frmNoticia1*>(w)) janelas.push_back(j);
  return janelas;
}

// The service's pages come in Windows-1252 unless they say otherwise.
RespostaRoteiro Pagina(const std::string& texto, std::string tipo = "text/html") {
  RespostaRoteiro r;
  // The body is encoded to match the header it travels with. This has to come before the next
  // statement, which moves tipo away.
  r.corpo = tipo.find("utf-8") != std::string::npos ? texto : TextoParaAnsi(texto);
  r.cabecalhos = {{"Content-Type", std::move(tipo)}};
  return r;
}

// Waits for the window's next page and tells whether it was shown as loaded.
std::optional<bool> EsperaPagina(frmNoticia1& janela) {
  // Empty means that no signal came in time, which differs from false, a page reported as failed.
  // Call this right after Navega with no event processing in between, or the signal may pass
  // before the connection exists.
  std::optional<bool> resultado;
  auto conexao = QObject::connect(&janela, &frmNoticia1::PaginaMostrada, [&](bool ok) { resultado = ok; });
  EsperaAte([&] { return resultado.has_value(); });
  // The lambda writes to a local by reference; left connected, the window's next page would write
  // to a variable that is gone.
  QObject::disconnect(conexao);
  return resultado;
}

TEST(frmNoticia1, TresAberturasInternasSaoTresJanelas) {
  PastaTemporaria pasta;
  ServidorWebTeste servidor;
  servidor.Responde("/n1.asp", Pagina("<html><body><p>Primeira notícia</p></body></html>",
                                      "text/html; charset=utf-8"));
  servidor.Responde("/n2.asp", Pagina("<p>Ação em alta</p>"));
  servidor.Responde("/n3.asp", Pagina("linha simples", "text/plain"));
  NavegadorNoticias navegador;
  ASSERT_TRUE(JanelasNoticia().empty());

  AbreNavegador(navegador, "Notícia 1", servidor.Base() + "/n1.asp");
  AbreNavegador(navegador, "Notícia 2", servidor.Base() + "/n2.asp");
  AbreNavegador(navegador, "Notícia 3", servidor.Base() + "/n3.asp");

  auto janelas = JanelasNoticia();
  ASSERT_EQ(janelas.size(), 3u);
  // Qt gives top-level widgets in no promised order. Sorting by title lines them up with "Notícia
  // 1" to "Notícia 3" and the expected texts.
  std::sort(janelas.begin(), janelas.end(),
            [](auto* a, auto* b) { return a->windowTitle() < b->windowTitle(); });
  const char* textos[] = {"Primeira notícia", "Ação em alta", "linha simples"};
  for (size_t i = 0; i < 3; ++i) {
    frmNoticia1* j = janelas[i];
    EXPECT_EQ(j->windowTitle().toStdString(), "Notícia " + std::to_string(i + 1));
    EXPECT_EQ(j->objectName(), "frmNoticia1");
    EXPECT_TRUE(j->isVisible());
    EXPECT_TRUE(j->IE()->isReadOnly());
    ASSERT_TRUE(EsperaAte([&] { return j->IE()->toPlainText().contains(QString::fromUtf8(textos[i])); }))
        << j->IE()->toPlainText().toStdString();
  }

  // Closing deletes the window.
  QPointer<frmNoticia1> primeira = janelas[0];
  // Only the first window is closed; the other two are deleted directly, so that no window is left
  // for a later test to find.
  primeira->close();
  EXPECT_TRUE(EsperaAte([&] { return primeira.isNull(); }));
  for (size_t i = 1; i < 3; ++i) delete janelas[i];
}

TEST(frmNoticia1, SoEnderecosWebSaoBuscados) {
  ServidorWebTeste servidor;
  servidor.Responde("/segunda.asp", Pagina("<p>Segunda página</p>"));
  servidor.Responde("/nao_existe.asp", [] {
    RespostaRoteiro r = Pagina("<p>Not Found</p>");
    r.status = 404;
    return r;
  }());
  frmNoticia1 janela;

  // A refused address still ends in PaginaMostrada, with false and a message in the page, just as
  // the 404 below does, so callers need only one way to wait.
  for (const std::string url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://127.0.0.1/x"}) {
    janela.Navega(url);
    EXPECT_EQ(EsperaPagina(janela), false) << url;
    EXPECT_EQ(janela.IE()->toPlainText().toStdString(), "Não foi possível abrir a página.");
  }
  janela.Navega(servidor.Base() + "/nao_existe.asp");
  EXPECT_EQ(EsperaPagina(janela), false);
  EXPECT_EQ(janela.IE()->toPlainText().toStdString(), "Não foi possível abrir a página.");

  // A link of the page is followed inside the window, relative to its address.
  janela.Navega(servidor.Base() + "/pasta/primeira.asp");
  // The server has no such page, but the failed address still becomes the base for links:
  // "../segunda.asp" from /pasta/primeira.asp gives /segunda.asp.
  EXPECT_EQ(EsperaPagina(janela), false);
  emit janela.IE()->anchorClicked(QUrl("../segunda.asp"));
  EXPECT_EQ(EsperaPagina(janela), true);
  EXPECT_EQ(janela.Endereco(), servidor.Base() + "/segunda.asp");
  EXPECT_TRUE(janela.IE()->toPlainText().contains("Segunda página"));
  emit janela.IE()->anchorClicked(QUrl("mailto:suporte@quorvex.com.br"));
  // The mail link must not replace the address, or later relative links would be resolved against
  // it.
  EXPECT_EQ(janela.Endereco(), servidor.Base() + "/segunda.asp");

  // The server's own log confirms that nothing beyond the three expected paths was requested.
  for (const auto& r : servidor.Requisicoes())
    EXPECT_TRUE(r.caminho == "/nao_existe.asp" || r.caminho == "/pasta/primeira.asp" ||
                r.caminho == "/segunda.asp")
        << r.caminho;
}

// A resource as the document keeps it: file bytes or a decoded picture.
bool TemConteudo(const QVariant& recurso) {
  // A QVariant may carry a picture object even when the picture is null, so the image itself is
  // checked, not just the presence of a value.
  if (recurso.typeId() == QMetaType::QImage) return !recurso.value<QImage>().isNull();
  if (recurso.typeId() == QMetaType::QPixmap) return true;
  return !recurso.toByteArray().isEmpty();
}

TEST(frmNoticia1, PaginaNaoLeArquivosLocais) {
  PastaTemporaria pasta;
  QImage imagem(4, 4, QImage::Format_RGB32);
  imagem.fill(Qt::red);
  const std::string png = pasta.Arquivo("local.png");
  // The picture really exists and was written without error, so finding no content below means the
  // window refused it, not that the file was missing.
  ASSERT_TRUE(imagem.save(QString::fromStdString(png)));
  ServidorWebTeste servidor;
  servidor.Responde("/img.asp", Pagina("<p>x</p><img src=\"" + png + "\"><img src=\"file://" + png + "\">"));

  frmNoticia1 janela;
  janela.Navega(servidor.Base() + "/img.asp");
  ASSERT_EQ(EsperaPagina(janela), true);
  // Tries the plain path and the file URL, each in two places: loadResource is what the browser
  // would fetch now, and the document's resource is what it kept while laying out the page.
  for (const QUrl& url : {QUrl(QString::fromStdString(png)), QUrl::fromLocalFile(QString::fromStdString(png))}) {
    EXPECT_FALSE(TemConteudo(janela.IE()->loadResource(QTextDocument::ImageResource, url)));
    EXPECT_FALSE(TemConteudo(janela.IE()->document()->resource(QTextDocument::ImageResource, url)));
  }
}

TEST(frmNoticia1, NovoEnderecoOuFechamentoCancelaABuscaEmCurso) {
  ServidorWebTeste servidor;
  RespostaRoteiro lenta = Pagina("<p>Lenta</p>");
  lenta.atrasoMs = 3000;
  servidor.Responde("/lenta.asp", lenta);
  servidor.Responde("/rapida.asp", Pagina("<p>Rápida</p>"));

  auto janela = std::make_unique<frmNoticia1>();
  janela->Navega(servidor.Base() + "/lenta.asp");
  // Waits until the server has the slow request, so the second Navega interrupts a fetch that is
  // truly under way and not one still to be sent.
  ASSERT_TRUE(servidor.EsperaRequisicoes(1, 5000));
  janela->Navega(servidor.Base() + "/rapida.asp");
  EXPECT_EQ(EsperaPagina(*janela), true);
  EXPECT_TRUE(janela->IE()->toPlainText().contains("Rápida"));

  // Destroyed while a page is on its way: nothing arrives at a dead window.
  janela->Navega(servidor.Base() + "/lenta.asp");
  // The count runs over the whole test: slow, fast, and slow again make three.
  ASSERT_TRUE(servidor.EsperaRequisicoes(3, 5000));
  janela.reset();
  // The condition never holds, so this just runs the event loop for 200 ms, letting events left by
  // the cancelled fetch be delivered while the window is already gone.
  EsperaAte([] { return false; }, 200);
}

TEST(TextoDaPagina, Utf8SoQuandoAPaginaDiz) {
  const std::string utf8 = "<p>ação</p>";
  const std::string ansi = TextoParaAnsi(utf8);
  // The charset is sought in the header first, then in the page's meta tag, and Windows-1252 is
  // assumed if neither names one. In that set "ç" is the single byte E7, while UTF-8 uses C3 A7,
  // so a wrong choice garbles the text. The result is UTF-8 in each case, and the meta tag stays
  // in the text as it was.
  const struct {
    std::string tipo, corpo, esperado;
  } casos[] = {
      {"text/html; charset=utf-8", utf8, utf8},
      {"text/html; Charset=\"UTF-8\"", utf8, utf8},
      {"text/html", ansi, utf8},
      {"", ansi, utf8},
      {"text/html", "<meta charset=\"utf-8\">" + utf8, "<meta charset=\"utf-8\">" + utf8},
      {"", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">" + utf8,
       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">" + utf8},
      // The header decides over the page.
      {"text/html; charset=iso-8859-1", "<meta charset=\"utf-8\">" + ansi, "<meta charset=\"utf-8\">" + utf8},
  };
  for (const auto& c : casos) EXPECT_EQ(TextoDaPagina(c.tipo, c.corpo), c.esperado) << c.tipo << " " << c.corpo;
}

}  // namespace
}  // namespace qv
