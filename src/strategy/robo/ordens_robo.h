#pragma once
// The robot's orders on the bars: the per-bar order record a chart window
// keeps (OrdemRoboBarra), written when the robot sends an order and
// refreshed at every paint from what the outside order router reports in
// the settings store (strategy/robo/ordens_robo_marcas.h draws it).
#include "chart/pintura/estados_partes.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Marker texts the robot writes in place of an order identifier.
inline constexpr const char* kRoboDesativado = "Robô Desativado";
inline constexpr const char* kOrdemDesativada = "Ordem Desativada";

// One bar's order. The side lives in GuardasSinal::SentidoEnviado, shared
// with the rental broadcast.
struct OrdemBarra {
  std::string IdOrdem;      // router section, a marker text, or "" (no order)
  std::string QtdeOrdem;    // quantity sent
  std::string StatusOrdem;  // router status code
  std::string HoraExec;     // time of the router's last event
  std::string PrecoExec;    // execution price in hundredths
  std::string QtdeExec;     // executed quantity
};

// One slot per bar from bar 1, as long as the series; bar 0 and below read
// as no order and are not stored.
class OrdemRoboBarra {
 public:
  const OrdemBarra& Le(int barra) const;
  // The bar's record for writing; null below bar 1.
  OrdemBarra* Altera(int barra);
  void Limpa() { ordens_.clear(); }

  std::string UltIdOrdem;  // identifier of the latest order sent
  // The exit order sent ahead at the gain target: empty, "ENV" while it
  // goes out, or the pending order; and the entry price of the robot's
  // order in hundredths (the target is measured from it).
  std::string PreEnvio;
  double PrecoEntrada = 0;
  // The side letter of the last order let through ("C", "V", "" none): a
  // second one of the same side in a row is refused. The group and stamp
  // of the last identifier: a stamp not above it becomes it plus 1.
  std::string UltSentidoRobo;
  // The router number of the entry whose exit was last sent ahead: one
  // pre-send per entry order.
  std::string NroPreEnvio;
  std::string UltGrupo;
  long long UltChave = 0;

 private:
  std::vector<OrdemBarra> ordens_;
};

// The record of the window whose parts' states are `partes`.
OrdemRoboBarra& OrdensRoboDaJanela(EstadosDasPartes& partes);

}  // namespace qv
