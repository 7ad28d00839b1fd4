#pragma once
// The caption of a pane study with its parameters. The studies themselves
// are entries of the pane-study extension points (estudos_do_painel.h,
// passo_compostos.h).
#include "studies/texto_estudo_painel.h"

#include <string>
#include <string_view>

namespace qv {

// The caption of a pane study (MontaTituloEstudo): the title, then in
// parentheses the positive variables and the non-zero levels, "IFR (14, 30,
// 70)"; the bare title when there is none.
std::string TituloComParametros(std::string_view titulo, const EstudoPainel& e);

}  // namespace qv
