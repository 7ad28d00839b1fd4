#include "menus/comandos_janela.h"

namespace qv {

void ComandosDaJanela::FiltraSugestoes(int /*janela*/, const std::string& /*prefixo*/) {}
void ComandosDaJanela::TeclaFuncao(int /*janela*/, int /*keyCode*/, bool /*shift*/, bool /*alt*/, bool /*ctrl*/) {}

}  // namespace qv
