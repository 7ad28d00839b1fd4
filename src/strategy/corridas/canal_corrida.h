#pragma once
// The progress channel of a run: the run's section of the settings
// application "TarimbaID", which the progress tool tarimba55 polls every
// 100 ms. Only the thread that owns the run (the user-interface thread)
// writes it, at most every 100 ms and once more at the end, and reads the
// tool's one answer, STOP, on the same tick.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/relogio.h"

namespace qv {

inline constexpr std::string_view kAplicacaoCanal = "TarimbaID";
// The least time between two writes of the step keys, in milliseconds.
inline constexpr uint64_t kIntervaloCanal = 100;

// The run id of a run opened at that moment: yyyymmdd, ".", and the seconds
// since midnight times 10, rounded (halves to even), without leading zeros.
std::string IdDaCorrida(const DataHora& agora);

// The tool's place in twips, so that its 9060 by 7200 twips window stands in
// the middle of chart window 1 (given in twips).
struct PosicaoTarimba {
  std::string Left, Top;
};
PosicaoTarimba PosicaoDaTarimba(double esquerda, double topo, double largura, double altura);

// "dd/mm/yyyy hh:mm:ss": the start as the tool reads it.
std::string TextoInicio(const DataHora& d);

// The keys of the step in hand. Empty texts are written as they are (an
// empty Ni is the list run's "between symbols").
struct PassoCanal {
  std::string Tarimba, Conj, NiT, Ni, NroPap, NiPap;
  std::string TiT, Ti;
  bool operator==(const PassoCanal&) const = default;
};

class CanalCorrida {
 public:
  // Opens a run: its id (moved on by tenths while a section of that id
  // exists, so two runs of the same tenth do not share one), then Left,
  // Top, Inicio and sAPN in this order. False when the store took nothing.
  bool Abre(const DataHora& agora, const PosicaoTarimba& posicao, int numJanela);
  // Takes over a run another step opened (a list run's later symbols).
  void Assume(std::string id) { id_ = std::move(id); }
  const std::string& Id() const { return id_; }
  bool Aberto() const { return !id_.empty(); }

  // The step keys, written only when `tique` is at least 100 ms after the
  // last write or `final` is set; only the keys that changed since the last
  // write go out, in the order Tarimba, Conj, NiT, Ni, NroPap, NiPap, TiT,
  // Ti. True when this call wrote.
  bool Publica(const PassoCanal& passo, uint64_t tique, bool final = false);

  // The tool asked for the run to stop: STOP holds exactly "S".
  bool PedidaParada() const;
  // Asks the tool to close: Fecha = "S".
  void PedeFechamento();
  // Deletes the run's section; the channel is closed.
  void Encerra();

 private:
  void Grava(std::string_view chave, const std::string& valor);

  std::string id_;
  PassoCanal escrito_;
  bool jaEscreveu_ = false;
  uint64_t ultimaEscrita_ = 0;
};

}  // namespace qv
