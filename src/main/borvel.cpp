// borvel: the chart program. Until the chart window exists it opens a
// placeholder window so the run command always shows what has been built.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstdlib>

#include "common/navegador.h"
#include "common/procura_processo.h"
#include "data/frm_atualizar.h"
#include "data/pega_url.h"
#include "market/frm_msg.h"
#include "market/janela_noticia.h"

namespace {

// Connects the lower layers to the services of the higher ones.
void LigaServicos() {
  qv::DefineNavegadorInterno(
      [](const std::string& titulo, const std::string& url) { qv::AbreJanelaNoticia(titulo, url); });
  qv::GanchosPegaURL ganchos;
  ganchos.ProcessaEventos = [] { QCoreApplication::processEvents(); };
  ganchos.FechaFeeder = [] { qv::FechaFeeder(); };
  qv::DefineGanchosPegaURL(std::move(ganchos));
  // The chart windows and the menu container add theirs when they exist.
  qv::GanchosAtualizador atualizador;
  atualizador.MostraAnuncio = [](const std::string& texto) { qv::MostraAnuncio(texto); };
  atualizador.EncerraPrograma = [] { QCoreApplication::exit(0); };
  qv::DefineGanchosAtualizador(std::move(atualizador));
}

}  // namespace

int main(int argc, char** argv) {
  // Window placement needs X11; tests choose offscreen themselves.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quorvex");
  LigaServicos();
  QMainWindow janela;
  janela.setWindowTitle("Quorvex");
  auto* texto = new QLabel("Quorvex\n\nGráficos e análise técnica — em construção.");
  texto->setAlignment(Qt::AlignCenter);
  janela.setCentralWidget(texto);
  janela.resize(800, 500);
  janela.show();
  return app.exec();
}
