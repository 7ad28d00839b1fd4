#pragma once
// Connects the commands of the Indicators and Help menus, the study help
// columns, the chart-analysis menu and its pop-up, the click orders and the
// order-book pop-ups to their items in the menu container.
#include "menus/ordem_click.h"
#include "platform/registro.h"

#include <string>

namespace qv {

// `servicos`: the program's, whole; the commands keep it, for the features
// the folders above registered (ids_comandos.h) and chart window 1
// (GraficoConsultado).
void LigaComandosPaginas(const Registro& servicos);

// The chart-analysis menu as the session's access reply lists the
// analyses, once the container is built.
void PreparaMenuAnalises();

// The price-pane right click hands over what the buy (0) and sell (1) click
// items will do; their captions show it, and their command reads only this.
void PreparaOrdensClick(const OrdemClick& compra, const OrdemClick& venda);

// Builds the run-time items of the chart-analysis menu from the access
// reply's lists of published analyses ("Analises=") and ready robots
// ("AnalisesZUZ="); does nothing unless the list of analyses names at least
// one symbol. Running it again with the same lists changes nothing.
void MontaMenuAnalises(const std::string& analises, const std::string& robos);

}  // namespace qv
