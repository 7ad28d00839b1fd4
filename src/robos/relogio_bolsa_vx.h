#pragma once
// The exchange's clock (B3, America/Sao_Paulo, three hours behind UTC where
// the machine has no zone data): the robot engine's day (DataHoje), its
// close at 16:42, its midday hold, its log stamps and folders, and the
// signal stream's freshness read their time here, whatever zone the
// machine is set to. The robots' manager window hands it to the engine.
#include "platform/relogio_fuso.h"

namespace qv {

class RelogioBolsaVX : public RelogioFuso {
 public:
  static constexpr const char* kNomeServico = "relógio da bolsa";
  // `utc`: a clock read as UTC (a test's); none: the machine's.
  explicit RelogioBolsaVX(const Relogio* utc = nullptr) : RelogioFuso("America/Sao_Paulo", -180, utc) {}
};

}  // namespace qv
