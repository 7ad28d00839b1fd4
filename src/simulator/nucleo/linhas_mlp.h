#pragma once
// How a row reaches a statistics table or the yearly quality table, every
// cell in its shown text: values "formatted" with the regional separators
// and digit grouping, values "rounded" as plain number text, halves to the
// even neighbour.
#include <string>

#include "simulator/nucleo/modelo_mlp.h"

namespace qv {

// What a table row shows of the window's lasting figures (the automatic
// search's table only).
struct FigurasLinhaMLP {
  double PctAcertoMLP = 0, MaiorDrawDown = 0, MaxMesesNegSeq = 0;
};

// Adds one row to `tabela` and sets its headers for the table kind `tipo`
// ("Série", "Ano", ..., "Ajuste") and the contract class. x, y, z: result
// sum, weight count and the row's figure (for "Ajuste": SQN, points, R²);
// marca > 0 ticks the row. A key already in the table adds nothing (the
// headers are still set).
void FormataValorMLP(TabelaEstatMLP& tabela, const std::string& tipo, const std::string& texto, double x, double y,
                     double z, int marca, int DecimaisAtivo, bool chkPTab, const FigurasLinhaMLP& figuras = {});

// The two halves of FormataValorMLP for a caller that writes many rows of
// one table at once: the headers for the kind `tipo`, set once, and a row
// of a table kind other than "Série" and "Ajuste" whose key the caller
// knows is not yet in the table (its key set is then left aside: a later
// FormataValorMLP on the table looks the rows over instead).
void CabecalhosMLP(TabelaEstatMLP& tabela, const std::string& tipo, int DecimaisAtivo, bool chkPTab);
void AcrescentaLinhaMLP(TabelaEstatMLP& tabela, std::string texto, double x, double y, double z, int marca,
                        int DecimaisAtivo);

// Adds the year's row to the quality table: the baseline of `estado` for the
// year beside the current run's figures.
void AdicionaLinhaSQN(TabelaEstatMLP& tabela, const EstadoMLP& estado, double ano, double soma, double qtd,
                      double media, double desvio, double sqn);

}  // namespace qv
