#pragma once
// The quote agent's automatic start, switched from the maintenance menu's
// hidden item mnuManuOutros(2) (the chart's Shift+F1).
#include <string>

namespace qv {

void mnuAgente_Click();

// The agent program installed beside borvel.
std::string ProgramaAgente();

}  // namespace qv
