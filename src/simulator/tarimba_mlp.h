#pragma once
// The automatic test's progress channel over the settings store: the keys
// of the test section of this chart-window process on today's date (the
// date taken anew at every read and write, so a test past midnight goes on
// in the next day's section), the day's "ID" entry, and the start of the
// outside progress program, our tarimba55 in its simulator mode, which
// finds the section through that entry.
#include <string>

#include "platform/relogio.h"
#include "simulator/nucleo/autoteste_mlp.h"

namespace qv {

// Starts tarimba55 (installed beside borvel) with the one argument "0";
// nothing when it is not there: the test then runs without a progress
// display and without a way to abort. Our own program is never fetched.
void AbreTarimbaMLP();

// Everything of AmbienteTesteMLP but the window's question.
class CanalTarimbaMLP : public AmbienteTesteMLP {
 public:
  CanalTarimbaMLP(int NumJanela, const Relogio& relogio) : NumJanela_(NumJanela), relogio_(relogio) {}
  void Grava(const std::string& chave, const std::string& valor) override;
  void GravaVarias(const std::vector<std::pair<std::string, std::string>>& chaves) override;
  std::string Le(const std::string& chave) override;
  void GravaID() override;
  void AbreTarimba() override { AbreTarimbaMLP(); }
  double Segundos() override { return relogio_.SegundosDesdeMeiaNoite(); }
  uint64_t Tique() override { return relogio_.Tique(); }

 private:
  int NumJanela_;
  const Relogio& relogio_;
};

}  // namespace qv
