#pragma once
// The Portfolio menu of chart window 1 (mnuCart_Click, also F2, F7, Ctrl+F3
// and the "cart" and "aplic" buttons) and the technical-analysis comment
// frame of the chart (frmATShow).
#include <string>

namespace qv {

class frmGraphic1;
class NavegadorInterno;

void mnuCart_Click(int Index);
void mnuCarteira_Click();
void mnuBS_Click();
// The header's social-network image: the product site's media page, then
// the product's page on the social network (`navegador`: where a page the
// program shows itself opens).
void imgTweet_Click(NavegadorInterno& navegador);
// Fetches the comment of `simbolo` and shows it in the chart's comment
// frame, filled as far as the reply allows.
void frmATShow(frmGraphic1& j, const std::string& simbolo);

void LigaComandosWeb();

}  // namespace qv
