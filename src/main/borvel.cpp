// borvel: the chart program. Every process of it, window 1 and the further
// chart windows ("borvel_<n>"), starts here.
#include <QApplication>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/entrada.h"
#include "app/partidas.h"
#include "app/programas_auxiliares.h"
#include "chart/frm_graphic1.h"
#include "common/navegador.h"
#include "common/procura_processo.h"
#include "data/frm_atualizar.h"
#include "data/con_db.h"
#include "data/pega_url.h"
#include "market/frm_msg.h"
#include "market/janela_noticia.h"
#include "layout/layout_temporario.h"
#include "menus/frm_menus.h"
#include "platform/aplicacao.h"

namespace {

// Connects the lower layers to the services of the higher ones.
void LigaServicos() {
  qv::DefineNavegadorInterno(
      [](const std::string& titulo, const std::string& url) { qv::AbreJanelaNoticia(titulo, url); });
  qv::GanchosPegaURL ganchos;
  ganchos.FechaFeeder = [] { qv::FechaFeeder(); };
  qv::DefineGanchosPegaURL(std::move(ganchos));
  // The chart windows and the menu container add theirs when they exist.
  qv::GanchosAtualizador atualizador;
  atualizador.MostraAnuncio = [](const std::string& texto) { qv::MostraAnuncio(texto); };
  atualizador.EncerraPrograma = [] { QCoreApplication::exit(0); };
  qv::DefineGanchosAtualizador(std::move(atualizador));
  qv::GanchosDoBanco().encerraPrograma = [] { std::exit(EXIT_FAILURE); };
  auto& lancador = qv::ServicosDoLancador();
  lancador.garantePrograma = [](const std::string& programa, const std::string& arquivo, const std::string& copia) {
    const qv::FimVerificacao fim = qv::VerificaPrograma({programa.c_str(), arquivo.c_str(), copia.c_str()});
    return fim == qv::FimVerificacao::Presente || fim == qv::FimVerificacao::Instalado;
  };
  // A hand-off to the update mover ends the process inside the call.
  lancador.atualizaPrograma = [] { return qv::AtualizaPrograma() == qv::FimAtualizaPrograma::Entregue; };
  lancador.criaPastas = [] { qv::CriaPastas(); };
  qv::LigaServicosGrafico();
  qv::LigaServicosMenus();
  qv::LigaServicoLayout();
  qv::LigaCoordenacaoJanelas();
}

}  // namespace

int main(int argc, char** argv) {
  // Window placement needs X11; tests choose offscreen themselves.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(qv::kAplicacao));
  // The launcher and the chart windows close themselves; the process ends
  // when their own exits say so.
  QApplication::setQuitOnLastWindowClosed(false);
  LigaServicos();
  const std::vector<std::string> argumentos(argv, argv + argc);
  const qv::ResultadoEntrada r = qv::ExecutaEntrada(argumentos);
  if (r.destino == qv::DestinoEntrada::Encerra) return 0;
  return app.exec();
}
