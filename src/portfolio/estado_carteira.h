#pragma once
// What the portfolio window keeps while it is open and its routines share:
// the chosen portfolio, the decimals, the cost rates, the grid order and the
// flags that tie the commit, the closing and the valuation together.
#include "portfolio/recalculo_operacao.h"

#include <array>
#include <string>

namespace qv {

struct EstadoCarteira {
  int carteira = 0;  // tblCarteira.Codigo of the chosen portfolio (lblCarteira's tag)
  std::string nomeCarteira;
  int CasasDecimais = 2;
  // A new file has no options row: its option fees start at their defaults,
  // the other rates at 0, until the user saves them.
  TaxasCarteira taxas{0, 0, kEmolDTopcPadrao, kEmolNopcPadrao, 0, 0, 0};
  std::array<std::string, 3> ordem;  // Ord1..Ord3
  bool CargaAutomatica = false;
  bool SuprimeAvisoLinha = false;
  bool BackupRestaurado = false;
  bool TeclaNoEditor = false;
  std::string tagTimerCot;  // "", "3" or "1"
};

}  // namespace qv
