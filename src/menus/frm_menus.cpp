#include "menus/frm_menus.h"

#include "app/janelas_grafico.h"
#include "chart/controles_janela.h"
#include "chart/frm_graphic1.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace qv {

frmMenus::frmMenus(QWidget* pai) : QWidget(pai) {
  setObjectName("frmMenus");
  barra = new QMenuBar(this);
  a1 = barra->addMenu("&Arquivo");
  mnuArquivo[29] = a1->addAction("&Ver Lista com Todos os Ativos");
  mnuArquivo[29]->setObjectName("mnuArquivo29");
  mnuArquivo[29]->setShortcut(QKeySequence(Qt::Key_F11));
  connect(mnuArquivo[29], &QAction::triggered, this, [] { JanGraf(1)->mnuAtivos_Click(); });
  mnuManu = barra->addMenu("&Configurações");
  mnuManuOutros[0] = mnuManu->addAction("Preferências");
  mnuManuOutros[1] = mnuManu->addAction("Cores");
  mnuManuOutros[2] = mnuManu->addAction("Agente de Cotações");
  mnuManuOutros[2]->setCheckable(true);
  mnuManuOutros[2]->setVisible(false);
}

frmMenus& Menus() {
  static frmMenus* menus = new frmMenus;  // lives as long as the process
  return *menus;
}

void LigaServicosMenus() {
  auto& janelas = ServicosDasJanelas();
  janelas.CarregaMenus = [] { Menus(); };
  janelas.OcultaAgenteMenu = [] { Menus().mnuManuOutros[2]->setVisible(false); };
  MarcaArquivo29() = [](const std::string& codigo) {
    Menus().mnuArquivo[29]->setProperty("Tag", QString::fromStdString(codigo));
  };
}

}  // namespace qv
