#pragma once
// What the chart windows ask of the menus: the chart keys, the study
// search's index and the command of a search row, the custom-study menus
// built at start; and the plain commands they run (the ticker box's
// suggestion filter, the default Fibonacci settings, the study search's
// key, the lists' menus, the toolbar's buttons).
#include "chart/janela/servico_comandos_janela.h"
#include "platform/registro.h"

#include <string>
#include <utility>
#include <vector>

namespace qv {

class GraficosDoProcesso;
class Relogio;

class ComandosDaJanela : public ServicoComandosJanela {
 public:
  // `relogio`: what the start's menus stamp their progress with;
  // `graficos`: the windows a key acts on.
  ComandosDaJanela(const Relogio& relogio, const GraficosDoProcesso& graficos)
      : relogio_(relogio), graficos_(graficos) {}
  void TeclaFuncao(int janela, int keyCode, bool shift, bool alt, bool ctrl) override;
  std::vector<std::pair<int, int>> TeclasDeAtalho() override;
  std::string MontaIndiceFuncoes() override;
  void ExecutaIdBusca(int janela, long id) override;
  std::string MenusEstPersInicio(int janela) override;
  std::vector<std::string> BotoesMarcados() override;

 private:
  const Relogio& relogio_;
  const GraficosDoProcesso& graficos_;
};

// The commands of chart/janela/ids_comandos_janela.h the menus bring.
void RegistraComandosDaJanela(Registro& r);

}  // namespace qv
