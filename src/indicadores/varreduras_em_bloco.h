#pragma once
// Running scans of whole numbers over a block of bars, for the state chains
// of the composite studies: a run's length, a window sum of whole numbers,
// "the last bar that set it". Each bar of such a chain waits on the bar
// before, one at a time; a scan over whole numbers is exact in any order,
// so a vector works 8 bars at once in log steps (each lane adds the lane 1,
// 2 and 4 places before it) and hands its last lane on to the next vector.
// The result is the plain loop's, bit for bit, on every width.
//
// Each scan takes `quantas` values v[0 .. quantas - 1] and the value the
// chain held before them (`antes`), writes the chain's value after each one
// into saida[0 .. quantas - 1] (saida may be v) and gives the last (antes
// when quantas is 0), to be handed to the next block as its `antes`.
//
// AVX-512 where the processor has it (VetoresDasSomas); the narrower widths
// run the plain loop, which is as fast there (no 64-bit max before AVX-512).
#include "indicadores/somas_em_ordem.h"

#include <cstdint>

namespace qv {

// saida[j] = antes + v[0] + ... + v[j]; the additions wrap modulo 2^64, as
// the vectors' do (a sum beyond int64 is no count of bars anyway).
int64_t SomasCorridas(const int64_t* v, int quantas, int64_t antes, int64_t* saida);
int64_t SomasCorridasCom(VetoresSomas vetores, const int64_t* v, int quantas, int64_t antes, int64_t* saida);

// saida[j] = max(antes, v[0], ..., v[j]): with v[j] = j where bar j sets
// something and INT64_MIN elsewhere, the last bar that set it.
int64_t MaximosCorridos(const int64_t* v, int quantas, int64_t antes, int64_t* saida);
int64_t MaximosCorridosCom(VetoresSomas vetores, const int64_t* v, int quantas, int64_t antes, int64_t* saida);

// saida[j] = the last non-zero value of v[0 .. j], or antes when all are 0:
// a state that a non-zero code sets and a 0 keeps.
int64_t UltimosNaoNulos(const int64_t* v, int quantas, int64_t antes, int64_t* saida);
int64_t UltimosNaoNulosCom(VetoresSomas vetores, const int64_t* v, int quantas, int64_t antes, int64_t* saida);

}  // namespace qv
