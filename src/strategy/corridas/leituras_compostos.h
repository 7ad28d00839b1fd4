#pragma once
// A composite study of an auxiliary pane read as its painter hands it to
// the signal pass: every bar from the first by the sign of the study's
// verdict series, from the same calculation; parameters 1 to 4 the pane's.
#include <memory>
#include <string>

#include "strategy/corridas/leituras_estudo.h"

namespace qv {

class VeredictoComposto : public FonteLeituras {
 public:
  // `legenda` is the pane's caption; `CV` the strategy's side, which one of
  // the studies reads.
  VeredictoComposto(std::string legenda, int CV);
  bool SoNoDiario() const override { return soNoDiario_; }
  void Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                std::vector<LeituraBarra>& saida) const override;

 private:
  std::string legenda_;
  int CV_;
  bool soNoDiario_;
};

// The source of the composite study with caption `legenda`, or null for a
// caption with none.
std::shared_ptr<const FonteLeituras> FonteDoComposto(const std::string& legenda, int CV);

}  // namespace qv
