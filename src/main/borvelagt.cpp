// BorvelAgt: the quote agent. It keeps the main quote database current
// beside the chart program, shows what it does in the tray (or in a small
// window where there is no tray) and obeys the commands other programs send
// to its message window "BorvelAgt". One agent at a time: a second start ends
// with exit code 1.
#include <QApplication>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "agent/instancia_agente.h"
#include "agent/janela_agente.h"
#include "app/programas_auxiliares.h"
#include "chart/legendas/planilha_link.h"
#include "common/chaves_config.h"
#include "main/raiz_borvelagt.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/mapa_controles_qt.h"
#include "platform/relogio.h"
#include "platform/traducao_qt.h"

int main(int argc, char** argv) {
  std::unique_ptr<qv::Registro> raiz;
  try {
    raiz = qv::MontaRaizBorvelAgt();
  } catch (const qv::ServicoAusente& e) {
    std::fprintf(stderr, "BorvelAgt: %s\n", e.what());
    return 1;
  }
  // Before anything is changed: a second agent leaves everything as it is.
  if (qv::TomaInstanciaAgente() == qv::InicioAgente::Recusado) return 1;

  ::mkdir(qv::CaminhoPrograma("Sons").c_str(), 0777);
  // The chart program's previous build, set aside by its updater beside it.
  if (const std::string pasta = qv::PastaExecutavel(); !pasta.empty()) ::unlink((pasta + "/borvel!").c_str());
  // The first start (or the first after the menu switched the agent on)
  // registers the start at logon; later starts leave it alone.
  if (qv::LeConfig("BorvelAgt", qv::kSecaoPref, "StartUp", "False") == "False") {
    qv::GravaAutoIniciarAgt();
    qv::GravaConfig("BorvelAgt", qv::kSecaoPref, "StartUp", "True");
  }

  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("BorvelAgt"));
  QApplication::setQuitOnLastWindowClosed(false);
  qv::InstalaTraducaoQt();
  qv::LigaMapaControles();
  qv::JanelaAgente janela(raiz->Servico<qv::WebAgente>(), raiz->Servico<qv::Relogio>(),
                          raiz->Servico<qv::LinkPlanilhas>());
  janela.Inicia();
  return app.exec();
}
