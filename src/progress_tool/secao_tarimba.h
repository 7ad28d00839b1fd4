#pragma once
// The run's section of the settings store as the tool sees it: the keys the
// run writes, read in one go, and the tool's one write, the abort request.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// The settings application that holds one section per run.
inline constexpr std::string_view kAplicacaoTarimba = "TarimbaID";

// Every key the tool reads, as the texts the run left; an absent key is
// empty.
struct ValoresSecao {
  std::string Left, Top, Inicio, sAPN;
  std::string Tarimba, Conj, NiT, Ni, NroPap, NiPap;
  std::string TiT, Ti, Fecha;
};

// The values of a section's (key, value) pairs; keys compare without regard
// to case, as the store's names do, and keys the tool does not know are left
// out.
ValoresSecao ValoresDaLista(const std::vector<std::pair<std::string, std::string>>& pares);

// The section of one run in the settings store the chart program uses.
class SecaoTarimba {
 public:
  virtual ~SecaoTarimba() = default;
  // All the keys of the section at this moment (one read of the store).
  virtual ValoresSecao Le() = 0;
  // Writes STOP = "S"; true only once the store holds it.
  virtual bool PedeParada() = 0;
};

class SecaoTarimbaConfig : public SecaoTarimba {
 public:
  explicit SecaoTarimbaConfig(std::string id) : id_(std::move(id)) {}
  ValoresSecao Le() override;
  bool PedeParada() override;
  const std::string& Id() const { return id_; }

 private:
  std::string id_;
};

}  // namespace qv
