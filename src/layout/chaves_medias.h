#pragma once
// The moving-average and display group of the layout text: periods and
// delays of the ten simple and ten exponential averages with their last
// values, the envelope, Bollinger and channel periods, the background and
// delayed-average switches and the price scale as it was shown.
#include "layout/texto_layout.h"

#include <array>
#include <optional>

namespace qv {

struct MediasLayout {
  std::optional<bool> mnuFundoPreto;  // nothing: an empty or absent value leaves the background alone
  int CimaBaixo = 0;
  bool bWord = false;
  int BB = 0;
  bool mnuCiclo = false;              // delayed averages; an absent key clears it
  std::array<int, 11> CicloMM{}, CicloMMe{};      // elements 1 to 10
  std::array<double, 11> UltMMS{}, UltMME{};
  std::array<int, 11> PMM{}, PMME{};
  int Envelopes = 0;
  double Maximo = 0, Minimo = 0, MaxVol = 0, Fator = 0;
  bool Load = false;
  int Cursor = 0;
  bool Resize = false;
  int Per = 0;
  bool operator==(const MediasLayout&) const = default;
};

void EscreveMedias(EscritorLayout& e, const MediasLayout& g);
// Throws ValorLayoutInvalido on a value that does not convert.
MediasLayout LeMedias(const LeitorLayout& l);

}  // namespace qv
