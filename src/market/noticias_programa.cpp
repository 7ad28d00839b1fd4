/*
 * Supplies the news window with its list, items and sounds, and keeps the one such window of the
 * process. The list, the items and the sound dialog go through chart window 1, and without it they
 * end early with nothing done. An item is fetched, wrapped by PaginaNoticia, written to not.html
 * and opened from there. The functions that open, place and close the window share one file-level
 * pointer.
 */
#include "market/noticias_programa.h"

#include <array>
#include <QString>

#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/servicos_janela.h"
#include "common/arquivo_texto.h"
#include "common/monitores_qt.h"
#include "common/navegador.h"
#include "common/sessao.h"
#include "common/som.h"
#include "data/codifica_url.h"
#include "data/pega_url.h"
#include "data/servicos.h"
#include "market/frm_news.h"
#include "platform/caminhos.h"
#include "platform/codec_ansi.h"
#include "platform/dialogos.h"

namespace qv {

std::optional<std::string> NoticiasDoPrograma::ListaNoticias(const std::string& fontes, const std::string& linhas,
                                                             const std::string& data, const std::string& filtro) {
  ComandosGrafico* j = graficos_.Janela(1);
  if (!j) return std::nullopt;
  std::array<std::string, 30> colunas;
  // Filled first, since the copy below covers entries 0 to 4 only and the other 25 keep "A".
  colunas.fill("A");
  const char* nomes[] = {"Data", "Hora", "Tipo", "Editorial", "Titulo"};
  std::copy(std::begin(nomes), std::end(nomes), colunas.begin());
  BuscaNoticias(ServicosBusca::Do(j->Servicos()), fontes, linhas, data, filtro, colunas);
  // The fetched list is read from TextoNoticias(), not from a result of the call; an empty text
  // counts as no answer.
  if (TextoNoticias().empty()) return std::nullopt;
  // The window reads the records in the service's own code page.
  return TextoParaAnsi(TextoNoticias());
}

void NoticiasDoPrograma::AbreNoticia(const ItemNoticia& item) {
  ComandosGrafico* j = graficos_.Janela(1);
  if (!j) return;
  const std::string arquivo = CaminhoPrograma("not.html");
  const std::string pagina =
      PegaURL(ServicosBusca::Do(j->Servicos()), UrlItemNoticia(SessaoAtual().SiteServico, item));
  // Fetch and write are one step: a failed fetch leaves the last item.
  if (!pagina.empty()) GravaTexto(arquivo, PaginaNoticia(item.titulo, pagina));
  AbreNavegador(j->Servicos().Servico<NavegadorInterno>(), item.titulo + " - " + item.dia + " - " + item.hora,
                arquivo);
}

// The qv:: is needed: inside the class the plain name finds this method and hides the free
// function.
void NoticiasDoPrograma::TocaSom(const std::string& arquivo) { qv::TocaSom(arquivo, janela1_); }

std::string NoticiasDoPrograma::EscolheSom(const std::string& pasta) {
  ComandosGrafico* j = graficos_.Janela(1);
  // No chart window 1 gives the same empty text as a cancelled dialog.
  return j ? j->Servicos().Servico<Dialogos>().AbreArquivo("Abrir", "Arquivos de Som (*.wav)|*.wav", pasta) : std::string();
}

namespace {

// Null while no window exists. The window deletes itself on close, and its destroyed signal resets
// this, so the functions below need only test it.
frmNews* janela = nullptr;

}  // namespace

std::string UrlItemNoticia(const std::string& site, const ItemNoticia& item) {
  // Ti is counted on the QString, in UTF-16 units, not UTF-8 bytes: "Ação" counts 4, where its
  // std::string has 6.
  return site + "/cotacoes/noticias2.asp?D=" + CodificaURL(item.dia, true) + "&H=" + CodificaURL(item.hora, true) +
         "&Ti=" + std::to_string(QString::fromStdString(item.titulo).size()) + "&T=" + CodificaURL(item.fonte, true);
}

std::string PaginaNoticia(const std::string& titulo, const std::string& pagina) {
  std::string escapado;
  // Going byte by byte is enough for UTF-8, as the four escaped signs never occur inside a
  // multi-byte character. Each byte is handled once, so the "&" of an inserted entity is not
  // escaped again.
  for (char c : titulo) {
    switch (c) {
      case '&': escapado += "&amp;"; break;
      case '<': escapado += "&lt;"; break;
      case '>': escapado += "&gt;"; break;
      case '"': escapado += "&quot;"; break;
      default: escapado += c;
    }
  }
  return "<head><title>" + escapado + "</title></head>" + pagina;
}

void AbreJanelaNoticiasPrograma(FonteNoticias& fonte) {
  // `fonte` is used only when the window is created; with one already open it is ignored, and the
  // list is not loaded again here.
  if (!janela) {
    janela = new frmNews(fonte, nullptr);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(janela, &QObject::destroyed, [] { janela = nullptr; });
    janela->resize(PixelsDeTwips(13500), janela->height());
    janela->Posiciona();  // the restored place; the window opens maximised
    janela->showMaximized();
    janela->CarregaNoticias();
  } else {
    janela->show();
  }
  janela->raise();
  janela->activateWindow();
}

void GravaPosicaoNoticiasPrograma() {
  if (janela) janela->GravaPosicao();
}

void FechaJanelaNoticiasPrograma() {
  // Qt defers the deletion after close, so the pointer is reset a little later, not by this call.
  if (janela) janela->close();
}

}  // namespace qv
