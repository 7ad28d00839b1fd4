#pragma once
// What the chart windows ask of the trade-filter simulator: whether its
// window holds the charts now, so that their timers and start hold back.
// The simulator folder implements this and registers it; the trade list a
// paint clears is a paint step of that folder's window part.
namespace qv {

class SimuladorDosGraficos {
 public:
  static constexpr const char* kNomeServico = "simulador";
  virtual ~SimuladorDosGraficos() = default;
  virtual bool Aberto() const = 0;
};

}  // namespace qv
