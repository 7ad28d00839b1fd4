#pragma once
// The compiled way of the formula engine: each formula of a run (a line, a
// built-in's inner expression) is translated once into a template whose
// series names are slots, compiled by the script host once, and bound to the
// bar's values at every bar. Where binding a value could read differently
// from the substituted text, the bar goes the text way instead.
#include "customstudy/compila_formula.h"
#include "customstudy/funcoes_serie.h"
#include "customstudy/tabela_chamadas.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace qv {

struct ModeloLinha;

class ModelosExecucao {
 public:
  ModelosExecucao(GraficoEstudoPers& g, RelatorioCompila& rel);
  ~ModelosExecucao();

  // Takes the run's formulas (after the frame lines are removed) and calls.
  void Prepara(const std::array<std::string, 4>& formulas, const TabelaChamadas& tabela);
  // The template of a line formula or a preparation expression; null when
  // it has none (it always goes the text way).
  const ModeloLinha* Modelo(const std::string& formula);
  // The value text of line `linha` at bar b through the template, into
  // `texto`; false (and `texto` untouched) when this bar must go the text
  // way. `numero` receives what the text reads as; `semScript` whether the
  // value came from what AvaliaAdiante evaluated, so that no script ran.
  bool Avalia(const ModeloLinha& modelo, int linha, int b, bool globais, double& numero, std::string& texto,
              bool& semScript);
  // A line template that is one built-in call and nothing else, at a bar
  // where the call has a number: the text way's value text is the call's
  // text of that number, which reads as `numero`. False: the bar goes as
  // any other (no number there, or another template).
  bool ValorDaChamada(const ModeloLinha& modelo, int b, double& numero) const;
  // The numbers ValorDaChamada reads for such a template (NaN: no number at
  // that bar); null for any other template or a call not computed.
  const std::vector<double>* NumerosDaChamada(const ModeloLinha& modelo) const;
  // Line `linha` is about to be evaluated through `modelo` at bars de to
  // ate: the bars whose evaluation cannot depend on the loop's order are
  // evaluated now, all at once, and Avalia takes them from there.
  void AvaliaAdiante(const ModeloLinha& modelo, int linha, int de, int ate);
  // Line `linha` now holds at bar b a text that reads as `numero` (NaN: a
  // text to be read when needed).
  void Gravou(int linha, int b, double numero);
  // A built-in's inner expression evaluated once per bar; null when it
  // cannot be (the text way then evaluates every window).
  std::unique_ptr<ValorExpressao> AvaliadorCompilado(const std::string& expressao, bool datas);
  // Called before any text reaches the script host, and at the end of the
  // run: the script module is brought to the state the text way would have
  // left it in. `doModelo`: the text is a template's own formula at a bar,
  // whose run leaves what was evaluated ahead standing.
  void AntesDoTexto(bool doModelo = false);
  void Conclui() { AntesDoTexto(); }

  struct Dados;  // defined with the templates

 private:
  std::unique_ptr<Dados> d_;
};

}  // namespace qv
