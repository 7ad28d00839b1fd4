#pragma once
// The import of one daily quote file into the main quote database, in one
// transaction: a file either shows whole or not at all.
//
//   tblCot    upserted on (Papel, Data): the last line of a ticker and date wins
//   tblPapel  upserted on Papel; a "*" in the description makes the quotation
//             factor 1000 and every "*" a "."; otherwise the factor is 1
//   tblDolar  inserted unless the date is there already
//   tblDatas  the item's row (once)
// and afterwards every tblCot row without Neg reads "V" in Vol, Neg and Reais.
// A damaged line is skipped and listed, never the end of the import.
#include <string>
#include <string_view>
#include <vector>

#include "agent/cot_bdi.h"
#include "platform/banco_dados.h"

namespace qv {

struct ResultadoImportacao {
  bool ok = false;             // committed
  size_t registros = 0;        // lines stored
  std::vector<DefeitoCotBdi> defeitos;
  std::string erro;            // why nothing was committed
};

// `item`: the release item the file came in ("z20240103.zip").
ResultadoImportacao ImportaCotBdi(BancoDados& banco, std::string_view conteudo, const std::string& item);

// The description and factor of the "*" rule.
void RegraAsterisco(std::string& descricao, std::string& cotacao);

// The final update of tblCot, run after every import and every history swap.
bool MarcaSemNegocios(BancoDados& banco);

}  // namespace qv
