// tarimba55: the progress window of a strategy list search or optimisation
// of borvel. Started by the run with one argument, the run id; it follows the
// run's section of the settings store and ends with the run. Started with
// "0" it follows the simulator's automatic test of stops instead.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "main/raiz_tarimba55.h"
#include "platform/dialogos.h"
#include "platform/mapa_controles_qt.h"
#include "platform/relogio.h"
#include "platform/traducao_qt.h"
#include "progress_tool/frm_tarimba.h"
#include "progress_tool/frm_tarimba_mlp.h"
#include "progress_tool/linha_comando.h"

int main(int argc, char** argv) {
  // First of all the watch over the parent: a tool whose chart program died
  // has no run to follow.
  std::unique_ptr<qv::Registro> raiz;
  try {
    raiz = qv::MontaRaizTarimba55();
  } catch (const qv::ServicoAusente& e) {
    std::fprintf(stderr, "tarimba55: %s\n", e.what());
    return EXIT_FAILURE;
  }
  qv::ProcessoTarimba& processo = raiz->Servico<qv::ProcessoTarimba>();
  if (!processo.PaiVivo()) return 0;

  // No id, an empty one or one not of the run-id form: nothing to follow,
  // and no window is shown.
  const std::string id = qv::IdDaLinhaComando(std::vector<std::string>(argv, argv + argc));
  // "0": the simulator's automatic test, found through the day's entry.
  const bool testeMLP = id == "0";
  if (!testeMLP && !qv::EhIdExecucao(id)) return 0;

  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tarimba55"));
  qv::InstalaTraducaoQt();
  qv::LigaMapaControles();
  if (testeMLP) {
    qv::SecaoTesteTarimbaMLPConfig secao(raiz->Servico<qv::Relogio>());
    qv::frmTarimbaMLP janela(secao, processo, raiz->Servico<qv::Relogio>());
    janela.show();
    return app.exec();
  }
  qv::SecaoTarimbaConfig secao(id);
  qv::frmTarimba janela(secao, processo, raiz->Servico<qv::Relogio>(), raiz->Servico<qv::Dialogos>());
  janela.Form_Load();
  janela.show();
  return app.exec();
}
