#pragma once
// The series an oscillator pane computed at its last paint, with its
// readings, kept while the bars and parameters they came from stay the same
// bit for bit. The oscillators run over the whole series, and most repaints
// (a scroll, a resize, the crosshair) change no bar; a new bar or an edited
// one (the live quote rewrites the newest) makes the pane compute again.
#include "indicadores/osciladores_kernels.h"

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

namespace qv {

// True when a and b hold the same values bit for bit (NaNs and signed zeros
// alike), the test of every kept series against what it came from.
bool MesmosBits(std::span<const double> a, std::span<const double> b);
// The first entry where a and b of the same length differ, bit for bit; their
// length when none does.
size_t PrimeiraDiferenca(std::span<const double> a, std::span<const double> b);

class SeriesGuardadas {
 public:
  // True when the kept series and readings came from these inputs and
  // parameters. Otherwise they are forgotten, these keys are taken, and the
  // caller fills Serie and Leitura afresh and then calls Prontas.
  bool Valem(std::initializer_list<std::span<const double>> entradas, std::initializer_list<double> parametros);
  // The same test, for a caller that can bring its series up to date: 0
  // when they hold; where they came from these parameters and from inputs
  // as long as these that differ only from some bar on (the live quote
  // rewrites the newest), that bar, and the series and readings stay as they
  // are for the caller to bring up to date from it; -1 when they are to be
  // filled afresh. Either way the caller then calls Prontas.
  int Desde(std::initializer_list<std::span<const double>> entradas, std::initializer_list<double> parametros);
  // Series k (0 to 2), `tamanho` values each `inicial` when it is being
  // computed. Each stays where it is while the others are filled.
  std::vector<double>& Serie(size_t k) { return series_.at(k); }
  std::vector<double>& Serie(size_t k, size_t tamanho, double inicial);
  std::vector<DecisaoOsc>& Leitura() { return leitura_; }
  // The series and readings are complete: the next Valem may keep them.
  void Prontas() { prontas_ = true; }

 private:
  bool prontas_ = false;
  std::vector<std::vector<double>> entradas_;
  std::vector<double> parametros_;
  std::array<std::vector<double>, 3> series_;
  std::vector<DecisaoOsc> leitura_;
};

// The oscillators that keep their series, as the first parameter of their
// keys: a pane keeps the series of the study it shows.
enum class OsciladorGuardado { IFR, MACD, Estocastico };

}  // namespace qv
