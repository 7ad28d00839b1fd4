#pragma once
// The tool's simulator mode (started with the argument "0"): it follows
// the automatic test of stops of the simulator window through the settings
// application TarimbaMLP, whose day's "ID" entry names the test section,
// shows what the keys tell and may ask for the abort ("Aborta" = "OK").
// What it shows is worked out here, in plain values.
#include <string>
#include <utility>
#include <vector>

#include "platform/relogio.h"

namespace qv {

// The keys of a test section, as the test left them ("" when absent).
struct ValoresTesteMLP {
  std::string Pontual, Aborta, ij, ijT, Valor, Tipo, EstepeINI, Estepe, EstepeMin, EstepeMax, TimerA;
};
ValoresTesteMLP ValoresTesteDaLista(const std::vector<std::pair<std::string, std::string>>& pares);

// The display: its lines, the share of the test done (0 to 1) and whether
// the test has ended ("ij" = "99").
struct VisorTesteMLP {
  std::string teste, etapa, candidato, valor, faixa, tempo;
  double fracao = 0;
  bool terminou = false;
};
// `segundos`: the time since the tool started.
VisorTesteMLP VisorDoTesteMLP(const ValoresTesteMLP& v, double segundos);

// The test section of today, found anew at every look through the day's
// "ID" entry (a test past midnight is followed no further, as its keys go
// to a section that entry does not name).
class SecaoTesteTarimbaMLP {
 public:
  virtual ~SecaoTesteTarimbaMLP() = default;
  // The section's keys; all empty while today has no test.
  virtual ValoresTesteMLP Le() = 0;
  // Writes "Aborta" = "OK"; true once the store holds it.
  virtual bool PedeAborto() = 0;
};

class SecaoTesteTarimbaMLPConfig : public SecaoTesteTarimbaMLP {
 public:
  explicit SecaoTesteTarimbaMLPConfig(const Relogio& relogio) : relogio_(relogio) {}
  ValoresTesteMLP Le() override;
  bool PedeAborto() override;

 private:
  std::string Secao() const;
  const Relogio& relogio_;
};

}  // namespace qv
