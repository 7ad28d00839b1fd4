#pragma once
// The signal-rental link as an opened layout leaves it: ended, whatever the
// layout says, with the layout's authorisation code (always saved empty) in
// place of the one typed. The link belongs to the strategy folder above
// this one, which registers the service.
#include <string>

namespace qv {

class AluguelDoLayout {
 public:
  static constexpr const char* kNomeServico = "vínculo de aluguel ao abrir layout";
  virtual ~AluguelDoLayout() = default;
  virtual void Encerra(const std::string& AlugaCod) = 0;
};

}  // namespace qv
