#pragma once
// The connection switch as the program runs it on chart window 1, the menu
// container and the launcher; and the same switch as the request routine's
// lost session reaches it.
#include "data/pega_url.h"
#include "menus/chave_conexao.h"

namespace qv {

class ConexaoDoPrograma : public ProcessoConexao {
 public:
  std::string Indicador() override;
  bool Pergunta(std::string_view texto, std::string_view titulo) override;
  void Adia(std::function<void()> passo) override;
  void Reconecta() override;
  void Desconecta() override;
};

// The switch of this process (File menu item 0, Alt+Backspace, a lost
// session).
ProcessoConexao& ConexaoDoProcesso();
void ConectarJanela1();

// The service's "Desconecta" reply: the switch, flagged, goes off-line
// without asking; the outside feeder is closed.
class BuscaDosMenus : public ProgramaDaBusca {
 public:
  void ConectarJanela1() override;
  void FechaFeeder() override;
};

}  // namespace qv
