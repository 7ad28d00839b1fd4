// borvel: the chart program. Until the chart window exists it opens a
// placeholder window so the run command always shows what has been built.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstdlib>

#include "common/navegador.h"
#include "market/janela_noticia.h"

int main(int argc, char** argv) {
  // Window placement needs X11; tests choose offscreen themselves.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quorvex");
  qv::DefineNavegadorInterno(
      [](const std::string& titulo, const std::string& url) { qv::AbreJanelaNoticia(titulo, url); });
  QMainWindow janela;
  janela.setWindowTitle("Quorvex");
  auto* texto = new QLabel("Quorvex\n\nGráficos e análise técnica — em construção.");
  texto->setAlignment(Qt::AlignCenter);
  janela.setCentralWidget(texto);
  janela.resize(800, 500);
  janela.show();
  return app.exec();
}
