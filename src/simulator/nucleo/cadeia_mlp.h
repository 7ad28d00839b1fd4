#pragma once
// The bar records of each trade in the trade-list text, found by the
// trade's entry stamp: the first entry record with that stamp counts, and
// its chain runs to the next "#" while the records carry the entry's bar
// number. Daily bars may be written with the 8-character date or with the
// 12-character stamp ending in 0000; both are looked up.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "simulator/nucleo/rodada_mlp.h"

namespace qv {

class CadeiasMLP {
 public:
  explicit CadeiasMLP(std::string_view texto);
  // The bars of the trade entered at `carimbo` (yyyymmddhhmm), added at the
  // end of `barras`; `diario`: the trade's date carries no time. A trade
  // without records gets no bars: it never takes another trade's leftovers.
  void Barras(const std::string& carimbo, bool diario, std::vector<BarraMLP>& barras) const;
  // The same, with each bar's own stamp as its record carries it
  // (yyyymmdd or yyyymmddhhmm), one per bar, in `carimbos`.
  void Barras(const std::string& carimbo, bool diario, std::vector<BarraMLP>& barras,
              std::vector<std::string_view>& carimbos) const;

 private:
  void Le(const std::string& carimbo, bool diario, std::vector<BarraMLP>& barras,
          std::vector<std::string_view>* carimbos) const;
  std::string_view texto_;
  std::unordered_map<std::string_view, size_t> entradas_;  // stamp -> offset of its "E"
};

}  // namespace qv
