#pragma once
// The Portfolio menu of chart window 1 (mnuCart_Click, also F2, F7, Ctrl+F3
// and the "cart" and "aplic" buttons) and the technical-analysis comment
// frame of the chart (frmATShow).
#include "common/consulta_grafico.h"
#include "menus/painel_ordens_menus.h"
#include "platform/registro.h"

#include <string>

namespace qv {

class ComandosGrafico;
class NavegadorInterno;

// The portfolio window and the option calculator open by the commands
// registered in `servicos` under their ids; the router starts on
// `janela1`'s symbol.
void mnuCart_Click(int Index, const Registro& servicos, GraficoConsultado& janela1);
void mnuCarteira_Click(const Registro& servicos);
void mnuBS_Click(const Registro& servicos);
// The header's social-network image: the product site's media page, then
// the product's page on the social network (`navegador`: where a page the
// program shows itself opens).
void imgTweet_Click(NavegadorInterno& navegador);
// Fetches the comment of `simbolo` and shows it in the chart's comment
// frame, filled as far as the reply allows.
void frmATShow(ComandosGrafico& j, const std::string& simbolo);

void LigaComandosWeb(const Registro& servicos);

}  // namespace qv
