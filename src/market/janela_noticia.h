#pragma once
// frmNoticia1, the internal browser window: a caption and a read-only page
// view (IE) that shows one http(s) address fetched by the program itself,
// or a page the program wrote in its folder (an absolute path).
// No scripts, no plugins, no images or other resources of the page; a link
// followed opens in the same window when it is http(s) too.
#include "common/navegador.h"
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

class QTextBrowser;
class QUrl;

namespace qv {

class frmNoticia1 : public QWidget {
  Q_OBJECT

 public:
  explicit frmNoticia1(QWidget* pai = nullptr);
  ~frmNoticia1() override;  // cancels and waits for a fetch in progress

  // Fetches the address in the background and shows it when it arrives; an
  // address that is not http(s) shows a notice instead, also after this
  // returns. A later call replaces an earlier one still in progress.
  void Navega(const std::string& url);

  QTextBrowser* IE() const { return IE_; }
  const std::string& Endereco() const { return endereco_; }

 signals:
  // The page (or the notice of a failure) is on screen.
  void PaginaMostrada(bool ok);

 private:
  void IE_AnchorClicked(const QUrl& link);
  // Queued to the window's thread (from any thread).
  void MostraDepois(uint64_t geracao, bool ok, std::string tipo, std::string corpo);
  void Mostra(uint64_t geracao, bool ok, const std::string& tipo, const std::string& corpo);
  void ParaBusca();

  QTextBrowser* IE_;
  std::string endereco_;
  uint64_t geracao_ = 0;
  std::atomic<bool> cancelar_{false};
  std::thread busca_;
};

// The internal browser the program's web pages open in.
class NavegadorNoticias : public NavegadorInterno {
 public:
  void Abre(const std::string& titulo, const std::string& url) override;
};

// Opens a new internal browser window: created hidden, given the caption,
// told to navigate, then shown modeless. It deletes itself when closed.
frmNoticia1* AbreJanelaNoticia(const std::string& titulo, const std::string& url);

// The page bytes as text: UTF-8 when the Content-Type or the page's own
// charset declaration says so, Windows-1252 otherwise.
std::string TextoDaPagina(const std::string& tipoConteudo, const std::string& corpo);

}  // namespace qv
