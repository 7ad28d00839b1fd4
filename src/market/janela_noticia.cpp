#include "market/janela_noticia.h"

#include "common/arquivo_texto.h"
#include "platform/cliente_http.h"
#include "platform/codec_ansi.h"
#include "platform/texto_qt.h"
#include "platform/textos.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>

namespace qv {
namespace {

bool EnderecoWeb(std::string_view url) {
  const std::string inicio = MinusculasAscii(url.substr(0, 8));
  return inicio.starts_with("http://") || inicio.starts_with("https://");
}

// True when a "charset=" in the text names UTF-8.
bool DeclaraUtf8(std::string_view texto) {
  const std::string minusculo = MinusculasAscii(texto);
  for (size_t pos = minusculo.find("charset"); pos != std::string::npos;
       pos = minusculo.find("charset", pos + 7)) {
    size_t i = pos + 7;
    while (i < minusculo.size() && (minusculo[i] == ' ' || minusculo[i] == '=' || minusculo[i] == '"' ||
                                    minusculo[i] == '\''))
      ++i;
    const std::string_view valor = std::string_view(minusculo).substr(i);
    if (valor.starts_with("utf-8") || valor.starts_with("utf8")) return true;
  }
  return false;
}

bool PareceHtml(const std::string& tipo, const std::string& texto) {
  if (MinusculasAscii(tipo).find("html") != std::string::npos) return true;
  const size_t primeiro = texto.find_first_not_of(" \t\r\n");
  return primeiro != std::string::npos && texto[primeiro] == '<';
}

// The page view loads nothing a page refers to: the browser and its document
// would read any local file an <img> or stylesheet names (even /dev/zero,
// forever). An empty value, not a null one, stops the document's own
// fallback to the file.
class VisaoPagina : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  QVariant loadResource(int, const QUrl&) override { return QVariant(QByteArray()); }
};

}  // namespace

std::string TextoDaPagina(const std::string& tipoConteudo, const std::string& corpo) {
  // The page's own declaration sits in its head, near the start.
  const bool utf8 = DeclaraUtf8(tipoConteudo) ||
                    (tipoConteudo.find("charset") == std::string::npos &&
                     DeclaraUtf8(std::string_view(corpo).substr(0, 4096)));
  return utf8 ? corpo : AnsiParaTexto(corpo);
}

frmNoticia1::frmNoticia1(QWidget* pai) : QWidget(pai) {
  setObjectName("frmNoticia1");
  IE_ = new VisaoPagina(this);
  IE_->setObjectName("IE");
  IE_->setReadOnly(true);
  IE_->setOpenLinks(false);
  IE_->setOpenExternalLinks(false);
  auto* disposicao = new QVBoxLayout(this);
  disposicao->setContentsMargins(0, 0, 0, 0);
  disposicao->addWidget(IE_);
  resize(800, 600);
  connect(IE_, &QTextBrowser::anchorClicked, this, &frmNoticia1::IE_AnchorClicked);
}

frmNoticia1::~frmNoticia1() { ParaBusca(); }

void frmNoticia1::ParaBusca() {
  cancelar_ = true;
  if (busca_.joinable()) busca_.join();
  cancelar_ = false;
}

void frmNoticia1::Navega(const std::string& url) {
  ParaBusca();
  const uint64_t geracao = ++geracao_;
  endereco_ = url;
  if (!url.empty() && url[0] == '/') {
    // A page the program wrote itself (the news item), read whole.
    const std::optional<std::string> corpo = LeArquivoBytes(url, 16u << 20);
    MostraDepois(geracao, corpo.has_value(), "text/html", corpo.value_or(std::string()));
    return;
  }
  if (!EnderecoWeb(url)) {
    MostraDepois(geracao, false, {}, {});
    return;
  }
  IE_->setPlainText("Carregando...");
  try {
    busca_ = std::thread([this, url, geracao] {
      OpcoesHttp opcoes;
      opcoes.limiteBytes = 16LL << 20;
      opcoes.progresso = [this](int64_t, int64_t) { return !cancelar_.load(); };
      RespostaHttp resposta = BuscaUrl(url, opcoes);
      if (cancelar_) return;
      // The window outlives this thread (its destructor joins it), and a
      // queued call to a deleted window is dropped by Qt.
      MostraDepois(geracao, resposta.ok, resposta.Cabecalho("Content-Type"), std::move(resposta.corpo));
    });
  } catch (...) {
    MostraDepois(geracao, false, {}, {});
  }
}

void frmNoticia1::MostraDepois(uint64_t geracao, bool ok, std::string tipo, std::string corpo) {
  QMetaObject::invokeMethod(
      this,
      [this, geracao, ok, tipo = std::move(tipo), corpo = std::move(corpo)] { Mostra(geracao, ok, tipo, corpo); },
      Qt::QueuedConnection);
}

void frmNoticia1::Mostra(uint64_t geracao, bool ok, const std::string& tipo, const std::string& corpo) {
  if (geracao != geracao_) return;  // an answer to an address replaced since
  if (!ok) {
    IE_->setPlainText("Não foi possível abrir a página.");
  } else {
    const std::string texto = TextoDaPagina(tipo, corpo);
    if (PareceHtml(tipo, texto)) IE_->setHtml(Q(texto));
    else IE_->setPlainText(Q(texto));
  }
  emit PaginaMostrada(ok);
}

void frmNoticia1::IE_AnchorClicked(const QUrl& link) {
  const QUrl destino = QUrl(Q(endereco_)).resolved(link);
  const std::string url = destino.toString().toStdString();
  if (EnderecoWeb(url)) Navega(url);
}

frmNoticia1* AbreJanelaNoticia(const std::string& titulo, const std::string& url) {
  auto* janela = new frmNoticia1();
  janela->setAttribute(Qt::WA_DeleteOnClose);
  janela->setWindowTitle(Q(titulo));
  janela->Navega(url);
  janela->show();
  return janela;
}

void NavegadorNoticias::Abre(const std::string& titulo, const std::string& url) { AbreJanelaNoticia(titulo, url); }

}  // namespace qv
