#include "robos/motor_robos.h"

namespace qv {

void TiqueCotacaoVX(EstadoGerenciadorVX&, ContextoRobosVX&, SaidasRobosVX&) {}
void ProcessaRobosVX(EstadoGerenciadorVX&, ContextoRobosVX&, SaidasRobosVX&) {}
void ClicaLigarVX(EstadoGerenciadorVX&, ContextoRobosVX&, SaidasRobosVX&) {}
void TimerEntradaVX(EstadoGerenciadorVX&, ContextoRobosVX&, SaidasRobosVX&) {}
std::string MonitorConectadoVX(EstadoGerenciadorVX&, ContextoRobosVX&) { return ""; }
void MonitorRespondeuVX(EstadoGerenciadorVX&, ContextoRobosVX&, std::string_view, SaidasRobosVX&) {}
void ReinicioDiarioVX(EstadoGerenciadorVX&, ContextoRobosVX&, SaidasRobosVX&) {}
void NovoRoboVX(EstadoGerenciadorVX& e, int i) {
  if (i < 0 || i >= kRobosVX) return;
  e.robos[i].emUso = true;
  e.robos[i].lStatus = "OFF";
}
std::string NomeCodigoRoboVX(std::string_view, bool, bool, std::string_view, std::string_view, std::string_view) {
  return "";
}
void CoresNomeVX(LinhaRoboVX&) {}
void GuardaDiaRobosVX(const EstadoGerenciadorVX&, ConfigRobosVX&) {}
void RecuperaDiaRobosVX(EstadoGerenciadorVX&, ConfigRobosVX&, std::string_view) {}

}  // namespace qv
