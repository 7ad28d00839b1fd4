#pragma once
// borvel-grade's share of a run: the jobs [de, ate) of a run description,
// each evaluated as the program's own run evaluates it (the same set of a
// list search, the same capital marker), as the pieces of the result file
// in job order.
#include <cstddef>
#include <string>

#include "strategy/corridas/arquivo_grade.h"

namespace qv {

// The part of `total` jobs rank `rank` of `ranks` runs: whole runs of
// neighbouring jobs, so a rank prepares few symbols and the pieces of the
// ranks in rank order are the jobs in order.
struct FaixaTrabalhos {
  size_t de = 0, ate = 0;
};
FaixaTrabalhos FaixaDoRank(size_t total, int rank, int ranks);

// The symbols the jobs of `faixa` run (none for no jobs).
SimbolosLidos SimbolosDaFaixa(const DescricaoGrade& d, FaixaTrabalhos faixa);

// `threads` 0 = one per core.
std::string ExecutaTrabalhosGrade(const DescricaoGrade& d, FaixaTrabalhos faixa, unsigned threads);

}  // namespace qv
