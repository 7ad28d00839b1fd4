#pragma once
// Lexer and parser of the script language: text in, immutable program out.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/script/programa_script.h"

namespace qv {

struct ErroCompilacaoScript {
  int numero = 0;  // 0 when the text compiled
  int linha = 0;   // 1-based
  std::string descricao;
};

// Module code: function definitions and module-level statements.
std::shared_ptr<const ProgramaScript> CompilaModuloScript(std::string_view texto,
                                                          ErroCompilacaoScript& erro);

// One expression (what Eval receives); the program's `raiz` is its node.
std::shared_ptr<const ProgramaScript> CompilaExpressaoScript(std::string_view texto,
                                                             ErroCompilacaoScript& erro);

// The body of a function Func whose first locals are the given slot names
// (a formula compiled once and evaluated with its names bound per bar).
std::shared_ptr<const ProgramaScript> CompilaCorpoFormulaScript(
    std::string_view corpo, std::span<const std::string> slots, ErroCompilacaoScript& erro);

}  // namespace qv
