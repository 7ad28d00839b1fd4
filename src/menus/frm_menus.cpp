#include "menus/frm_menus.h"

#include "app/janelas_grafico.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace qv {

frmMenus::frmMenus(QWidget* pai) : QWidget(pai) {
  setObjectName("frmMenus");
  barra = new QMenuBar(this);
  a1 = barra->addMenu("&Arquivo");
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
}

}  // namespace qv
