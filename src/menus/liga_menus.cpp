#include "menus/liga_menus.h"

#include "menus/comandos_arquivo.h"
#include "menus/comandos_est_pers.h"
#include "menus/comandos_estudos.h"
#include "menus/comandos_exportar.h"
#include "menus/comandos_listas.h"
#include "menus/liga_comandos_paginas.h"
#include "menus/liga_comandos_web.h"
#include "menus/comandos_manutencao.h"
#include "menus/comandos_preferencias.h"
#include "menus/comandos_telas.h"
#include "menus/menu_desenhar.h"

namespace qv {

void LigaComandosMenus() {
  LigaComandosJanela1();
  LigaComandosArquivo();
  LigaComandosTelas();
  LigaComandosManutencao();
  LigaComandosPaginas();
  LigaComandosEstudos();
  LigaComandosDesenhar();
  LigaComandosEstPers();
  LigaComandosListas();
  LigaComandosExportar();
  LigaComandosPreferencias();
  LigaComandosWeb();
}

}  // namespace qv
