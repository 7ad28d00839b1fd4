#pragma once
// The run-time suggestion list and the chart commands as the chart windows
// call them. Neither is built yet: typing in the ticker box filters nothing
// and a shortcut key runs no command.
#include "chart/servicos_janela.h"

namespace qv {

class ComandosDaJanela : public ServicoComandosJanela {
 public:
  void FiltraSugestoes(int janela, const std::string& prefixo) override;
  void TeclaFuncao(int janela, int keyCode, bool shift, bool alt, bool ctrl) override;
};

}  // namespace qv
