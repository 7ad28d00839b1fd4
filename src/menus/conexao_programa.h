#pragma once
// The connection switch as the program runs it on chart window 1, the menu
// container and the launcher; and the same switch as the request routine's
// lost session reaches it. The menus folder registers one per program; the
// launcher the on-line start shows is built with the registry's services.
#include "data/pega_url.h"
#include "menus/chave_conexao.h"
#include "platform/dialogos.h"
#include "platform/registro.h"

#include <QObject>

namespace qv {

class ConexaoDoPrograma : public ProcessoConexao {
 public:
  explicit ConexaoDoPrograma(const Registro& registro) : registro_(registro) {}
  std::string Indicador() override;
  bool Pergunta(std::string_view texto, std::string_view titulo) override;
  void Adia(std::function<void()> passo) override;
  void Reconecta() override;
  void Desconecta() override;

 private:
  const Registro& registro_;
  // The deferred steps run in this object's context: a switch destroyed
  // first (the program's end, a test's registry) takes its waiting steps
  // with it instead of leaving them to run on a dead object.
  QObject contexto_;
};

// The service's "Desconecta" reply: the switch, flagged, goes off-line
// without asking; the outside feeder is closed.
class BuscaDosMenus : public ProgramaDaBusca {
 public:
  BuscaDosMenus(ProcessoConexao& conexao, Dialogos& dialogos, const Registro& registro)
      : conexao_(conexao), dialogos_(dialogos), registro_(registro) {}
  void ConectarJanela1() override;
  void FechaFeeder() override;
  bool NovoLogin() override;
  Dialogos& Caixas() override { return dialogos_; }
  void FazFila(const std::string& url, const Relogio& relogio) override;

 private:
  ProcessoConexao& conexao_;
  Dialogos& dialogos_;
  const Registro& registro_;
};

}  // namespace qv
