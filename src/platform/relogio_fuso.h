#pragma once
// A clock in a named time zone (an IANA name such as "America/Sao_Paulo"),
// whatever zone the machine is set to: what must follow a market's hours
// reads its time here, while the rest of the program keeps the machine's
// local time (RelogioSistema).
//
//   RelogioFuso bolsa("America/Sao_Paulo", -180);  // the machine's instant
//   RelogioFuso teste("America/Sao_Paulo", -180, &utc);  // utc.Agora() read as UTC
#include <memory>
#include <string>

#include "platform/relogio.h"

namespace qv {

class RelogioFuso : public Relogio {
 public:
  // `minutosSemBase`: the zone's offset from UTC in minutes, used when the
  // machine has no time-zone data for `zona`. `utc`: a clock whose date and
  // time are taken as UTC (and whose tick is used); none: the machine's.
  RelogioFuso(std::string zona, int minutosSemBase, const Relogio* utc = nullptr);
  DataHora Agora() const override;
  uint64_t Tique() const override;

 private:
  struct Fuso;
  std::shared_ptr<const Fuso> fuso_;  // the zone's rules, read once
  const Relogio* utc_;
};

}  // namespace qv
