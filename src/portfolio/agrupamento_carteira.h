#pragma once
// Merging marked open operations of one asset ("Agrupar mesmo papel"): the
// first marked row of each asset (by AN) becomes one operation with the
// summed quantity and the quantity-weighted price; the adjustments of all
// rows are kept, less the fixed brokerage of every row but the first, whose
// order the merge saves; the other rows are deleted. Bought and sold rows of
// one asset are never merged.
#include "portfolio/banco_carteira.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class BancoDados;

// One marked open row as stored: quantities whole, price and adjustment in
// ten-thousandths; the broker's fixed fee at the same scale (0 when no
// broker has the row's name). An empty value is none.
struct LinhaAgrupamento {
  int64_t an = 0;
  bool vendido = false;
  std::optional<int64_t> qtde1;
  std::optional<int64_t> preco1;
  std::optional<double> ajuste;
  int64_t taxaFixa = 0;
};

enum class FimFusao { Fundida, LadosDiferentes, QuantidadeZero };

struct FusaoAgrupamento {
  FimFusao fim = FimFusao::Fundida;
  int64_t anMantido = 0;
  int64_t qtde = 0;    // Qtde1 and Qtde2 of the kept row
  int64_t preco = 0;   // Preco1, the weighted price rounded once to ten-thousandths
  int64_t ajuste = 0;  // Ajuste of the kept row
  std::vector<int64_t> apagadas;
};

// The merge of one asset's marked rows, in AN order.
FusaoAgrupamento FundeLinhas(const std::vector<LinhaAgrupamento>& linhas);

// ---- over the portfolio database ----

// The marking press: clears the mark of every row of every portfolio.
bool LimpaMarcasAgrupamento(BancoDados& banco);
// A box ticked or cleared: the mark of one row of the portfolio.
bool MarcaAgrupamento(BancoDados& banco, int64_t carteira, int64_t an, bool marcada);
// The mark of the operation a box covers, by its key.
bool MarcaAgrupamento(BancoDados& banco, const RefOperacao& ref, bool marcada);

struct ResultadoAgrupamento {
  bool algumaFundida = false;  // some asset was merged (the grids reload)
  bool algumGrupo = false;     // some asset had two or more marked rows
  std::string ativoRecusado;   // the asset whose bought and sold rows stopped the merge
  std::string ativoSemQuantidade;  // the asset whose quantities add up to zero
  std::vector<int64_t> mantidas;   // the kept rows, to be recomputed
};

// The merging press over the portfolio's marked open rows, asset by asset
// in name order, each asset in one transaction: an asset that is refused
// stops the press, and the assets merged before it stay merged.
ResultadoAgrupamento AgrupaMarcadas(BancoDados& banco, int64_t carteira);

// The messages of the merging press.
std::string MensagemRecusaAgrupamento(const std::string& ativo);
std::string MensagemQuantidadeZeroAgrupamento(const std::string& ativo);

}  // namespace qv
