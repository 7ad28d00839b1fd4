#include "robos/executor_robos.h"

namespace qv {

std::string LinhaEmailVX(std::string_view, std::string_view, const EmailVX&) { return ""; }
void ExecutaSaidasVX(SaidasRobosVX& saidas, const ExecutorRobosVX&) { saidas.Limpa(); }

}  // namespace qv
