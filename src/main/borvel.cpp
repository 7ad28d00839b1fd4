// borvel: the chart program. Every process of it, window 1 and the further
// chart windows ("borvel_<n>"), starts here.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/entrada.h"
#include "main/preparo_barramento.h"
#include "main/raiz_borvel.h"
#include "platform/armazem_config.h"
#include "platform/aplicacao.h"
#include "platform/mapa_controles_qt.h"
#include "platform/marca_pintura_qt.h"
#include "platform/preparo_fontes.h"
#include "platform/traducao_qt.h"

int main(int argc, char** argv) {
  // Window placement needs X11; tests choose offscreen themselves.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
  // The settings store and the font configuration get ready while Qt
  // starts.
  std::optional<qv::PreparoConfig> preparo(std::in_place);
  std::optional<qv::PreparoFontes> fontes(std::in_place);
  QApplication app(argc, argv);
  fontes.reset();
  // The launcher's first widget would wait for the session bus; it is
  // asked for beside the rest of the start instead.
  std::optional<qv::PreparoBarramento> barramento(std::in_place,
                                                  qv::PlataformaPedeBarramento(
                                                      QGuiApplication::platformName().toUtf8().constData()));
  QApplication::setApplicationName(QString::fromUtf8(qv::kAplicacao));
  qv::InstalaTraducaoQt();
  qv::LigaMapaControles();
  qv::LigaMarcaPintura();
  // The launcher and the chart windows close themselves; the process ends
  // when their own exits say so.
  QApplication::setQuitOnLastWindowClosed(false);
  // Done before anything can start another process.
  preparo.reset();
  std::unique_ptr<qv::RaizBorvel> raiz;
  try {
    raiz = qv::MontaRaizBorvel();
  } catch (const qv::ServicoAusente& e) {
    std::fprintf(stderr, "borvel: %s\n", e.what());
    QMessageBox::critical(nullptr, QString::fromUtf8(qv::kAplicacao), QString::fromUtf8(e.what()));
    return EXIT_FAILURE;
  }
  const std::vector<std::string> argumentos(argv, argv + argc);
  const qv::ResultadoEntrada r = qv::ExecutaEntrada(argumentos, raiz->Entrada(), raiz->Janelas());
  barramento.reset();
  if (r.destino == qv::DestinoEntrada::Encerra) return 0;
  return app.exec();
}
