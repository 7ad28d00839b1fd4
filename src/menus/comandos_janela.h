#pragma once
// What the chart windows ask of the menus: the ticker box's suggestion
// filter, the chart keys, the study search's index and the command of a
// search row, the default Fibonacci settings and the menus built at start.
#include "chart/janela/servico_comandos_janela.h"

#include <string>
#include <utility>
#include <vector>

namespace qv {

class Relogio;

class ComandosDaJanela : public ServicoComandosJanela {
 public:
  // `relogio`: what the start's menus stamp their progress with.
  explicit ComandosDaJanela(const Relogio& relogio) : relogio_(relogio) {}
  void FiltraSugestoes(int janela, const std::string& prefixo) override;
  void TeclaFuncao(int janela, int keyCode, bool shift, bool alt, bool ctrl) override;
  std::vector<std::pair<int, int>> TeclasDeAtalho() override;
  std::string MontaIndiceFuncoes() override;
  void PadraoFibos() override;
  void TeclaBuscaEstudos() override;
  void ExecutaIdBusca(int janela, long id) override;
  void MontaMenuListas() override;
  std::string MenusEstPersInicio(int janela) override;
  void BotaoFerr(int slot, const std::string& chave) override;
  std::vector<std::string> BotoesMarcados() override;

 private:
  const Relogio& relogio_;
};

}  // namespace qv
