#pragma once
// The study commands of the chart windows: the layout box's click
// handling, the study loads from the menus and the search list, the pane
// buttons and the day's commentary.
#include "chart/janela/comandos_estudos_janela.h"
#include "studies/carrega_estudo.h"
#include "studies/menu_estudos.h"
#include "platform/registro.h"

namespace qv {

class EstudosDaJanela : public ServicoEstudosJanela {
 public:
  // The target-pane dialog and the study commands' windows come from
  // folders above this one: they are taken from the program's registry
  // when a command runs.
  explicit EstudosDaJanela(const Registro& registro) : registro_(registro) {}

  void cboGraf2_Click(JanelaEstudos& j) override;
  void CarregaEstudoMenu(JanelaEstudos& j, const std::string& legenda) override;
  void picFech_Click(JanelaEstudos& j, int painel, bool deitada, int posicao) override;
  void picReload_Click(JanelaEstudos& j, int painel) override;
  void ExecutaComando(JanelaEstudos& j, ComandoEstudo comando, int indice) override;
  void EstPers_Click(JanelaEstudos& j, const std::string& legenda, bool marcado) override;

  // The comparative chart is not built yet: nothing ticked.
  std::optional<int> Comparativo(int janela) override;
  std::string AnaliseIA(const SerieBarras& serie, const std::string& simbolo, int janela,
                        const std::function<bool(const std::string&)>& salvaImagem) override;

 private:
  DialogoPainelAlvo& Alvo() const { return registro_.Servico<DialogoPainelAlvo>(); }
  RecursosEstudos& Recursos() const { return registro_.Servico<RecursosEstudos>(); }

  const Registro& registro_;
};

}  // namespace qv
