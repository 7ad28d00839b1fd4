#pragma once
// The table of studies: one row per study the user can put on a chart, with
// what every place that lists studies needs of it (its name in pane texts
// and menus, the series it reads, its parameters with their questions and
// defaults, the lines it gives, its kernel and start companion, the study
// menu items that show it, the pane levels, how a strategy run reads it).
// The pane dispatch, the study parameters, the conversion of old layouts,
// the composite painters, the strategy runs and the kernel tests loop over
// it instead of naming each study.
//
// Rows of the auxiliary panes come first, in the order the pane dispatch
// tries them (a later study named in the same pane text is painted over an
// earlier one); then the price pane's studies; then the composite signal
// studies, which a pane names by their caption (". Super Contagem") and
// whose painters, in a higher folder, find their row by id.
#include "indicadores/estudo.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace qv {

// How a strategy run reads a study's bars.
enum class LeituraCorrida : uint8_t {
  Nenhuma,    // no run reads it yet: its slot takes no part in a run
  Veredicto,  // the sign (or the code) of the verdict line, every bar
  LinhasMACD,
  DivergenciaHistograma,       // the histogram's divergences, with the attenuator
  DivergenciaMACDeHistograma,  // the same with the MACD's lines shown
  LinhasTrix,
  AgulhasOscDidi,
  NiveisIFR,
  NiveisCCI,
  NiveisEstocasticoLento,
  NiveisEstocasticoRapido,
  LinhasDMI,  // with the signal mode the settings give
  PontosSar,
  AtivadorHiLo,   // for the side the strategy trades
  AgulhadasDidi,  // with the kind of averages the Didi menu draws
};

// A parameter of a study.
struct OpcaoDoEstudo {
  std::string_view nome;
  // The pane study variable (0..3) it is kept in, or -1 for an option the
  // view gives (not asked of the user).
  int variavel = -1;
  double padrao = 0;
  std::string_view pergunta;  // what the parameter dialog asks
};

struct DescricaoEstudo {
  std::string_view id;    // short name, the pane study's id in the registry
  std::string_view nome;  // the name in pane texts and menu captions
  std::span<const SerieDoEstudo> entradas;
  std::span<const OpcaoDoEstudo> opcoes;
  std::span<const std::string_view> saidas;  // the lines, in output order
  KernelEstudo kernel = nullptr;
  InicioEstudo inicio = nullptr;
  // Bit l set: line l holds a value only at the bars where its event
  // happens (a reversal, a signal, a needle) and NaN at the others; every
  // other line has a value at every bar from the start on.
  unsigned linhasPontuais = 0;

  // Auxiliary-pane studies: the study menu items that show the study
  // ("mnuOsc(2)", "mnuTrix"...: marked and tagged with the pane while it is
  // shown), a name whose presence in the pane text means another study (the
  // pane "Histograma MACD" also contains "MACD"), whether an item not shown
  // is cleared, and the over-sold and over-bought levels a new pane gets
  // (0: none).
  std::span<const std::string_view> menus;
  std::string_view tag;  // the pane's tag while the study shows there ("IF Elder")
  std::string_view tagJunto;  // the tag while it shows with another study ("Est. Rápido + Lento")
  std::string_view exclui;
  bool limpaMenus = true;
  int nivelSV = 0, nivelSC = 0;
  bool niveisPercentuais = false;  // the levels lie on a 0 to 100 scale
  // The study's extra value in a new pane text, and whether the parameter
  // dialog prepares its parameters from this row.
  std::string_view extra;
  bool parametros = true;
  // Key of the first parameter in layouts of the old form ("IFR=": "" for
  // none) and whether their pane levels came with it.
  std::string_view chaveAntiga;
  bool niveisAntigos = false;

  // Composite signal studies. A composite kernel's options are the pane's
  // variables its row lists, in row order, and an option the view gives
  // (variable -1) is the strategy's side (0 bought, 1 sold). Their verdict
  // is line `veredicto`: with `codigo` 0 its sign; else +codigo buys,
  // -codigo sells and any other value is flat. `semPergunta`: bit v, the
  // parameter dialog leaves variable v's question empty.
  bool composto = false;
  size_t veredicto = 0;
  double codigo = 0;
  unsigned semPergunta = 0;
  bool soNoDiario = false;  // reads weeks from daily bars: on another period it registers nothing
  LeituraCorrida leitura = LeituraCorrida::Nenhuma;
  // A price-pane study's name in the strategy window, where it differs from
  // its name ("Didi Agulhada").
  std::string_view nomeEstrategia;
  // The caption of the study's item in the study menus, with its access key
  // ("Para&bólico SAR"; "" for a study without an item of its own), and a
  // price-pane study's item there ("mnuEstudos(9)", "mnuBBand").
  std::string_view legenda;
  std::string_view itemPreco;

  bool DoPainel() const { return !menus.empty(); }
  std::string_view NomeEstrategia() const { return nomeEstrategia.empty() ? nome : nomeEstrategia; }
};

std::span<const DescricaoEstudo> TabelaEstudos();

// The row of an id or of a name; nullptr when there is none.
const DescricaoEstudo* EstudoDoId(std::string_view id);
const DescricaoEstudo* EstudoDoNome(std::string_view nome);
// The auxiliary-pane row whose pane tag is `tag`, and the price-pane row the
// strategy window names `nome`; nullptr when there is none.
const DescricaoEstudo* EstudoDaEtiqueta(std::string_view tag);
const DescricaoEstudo* EstudoDaEstrategia(std::string_view nome);
// The name, the name in the strategy window and the menu caption of the row
// of an id; "" when there is none.
std::string_view NomeDoEstudo(std::string_view id);
std::string_view NomeNaEstrategia(std::string_view id);
std::string_view LegendaDoEstudo(std::string_view id);

// A study menu item as the rows name it ("mnuOsc(2)", "mnuHisto"): the item
// or item array, and the index in the array (-1 for an item that stands
// alone, and for a name whose index does not read).
struct ItemMenuEstudo {
  std::string_view nome;
  int indice = -1;
};
ItemMenuEstudo SeparaItemMenu(std::string_view menu);

// The options of a row's defaults, in its order (up to kMaxOpcoesEstudo).
inline constexpr size_t kMaxOpcoesEstudo = 6;
size_t OpcoesPadrao(const DescricaoEstudo& e, std::span<double> opcoes);

}  // namespace qv
