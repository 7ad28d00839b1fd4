#pragma once
// A robot brought into position on the replayed day, the signal's buy
// published, and the money totals held against the robots' captions.
#include <string>
#include <vector>

#include "dia_vx.h"

namespace qv::teste {

// The manager on, on 15/12/2026 at 09:30 (quotes 125400).
struct DiaLigadoVX : DiaVX {
  DiaLigadoVX() { Liga(); }
};

// Row i ("WIN", `qtde` contracts, stop group "B") sells on series 1 at
// 125437 (09:35) with the entry adjustment 10: the record's price is
// R5(125437) - 10 = 125425, and the router's answers follow `roteiro` (by
// default filled at once, so the robot is "Ativo" after two ticks, its
// sell number "1001").
void PosicionaVX(DiaVX& d, int i, const std::string& nome, const std::string& qtde = "2",
                 const RoteiroVX& roteiro = {});
// The signal's buy of series 1 at `preco` (10:05), its sell still there.
void CompraSinalVX(DiaVX& d, const std::string& preco, const std::string& hhmm = "1005");

// Whether the robots' money captions add up to the contract, variant,
// stop-group and global totals of the last pass ("" when they do, else what differs).
std::string TotaisVX(const DiaVX& d);

// Whether every robot's exits bought back what its entry sold, by the
// router's own last answers to the orders it took ("" when they did, else
// the rows that differ, with their sold and bought contracts).
std::string SaldoVX(DiaVX& d);

// The order changes ("A ...") sent so far.
std::vector<ComandoRoteadorVX> AlteracoesVX(const DiaVX& d);

// The file written last whose path holds `trecho`; null when none.
const ArquivoVX* ArquivoComVX(const DiaVX& d, const std::string& trecho);

}  // namespace qv::teste
