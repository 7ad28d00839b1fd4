#pragma once
// What a chart window asks of study selection when the user acts on it (a
// menu item that loads a study, the layout box, the pane buttons, the study
// search), and the window as study selection reads and sets it. The
// automatic studies' drawing is not here: those are paint steps of the
// studies' window part.
#include "chart/pintura/definicao_estrategia.h"

#include <functional>
#include <optional>
#include <string>

namespace qv {

class Dialogos;
class SerieBarras;
struct MenusPintura;
struct EstadoEstudosTendencia;
struct EstadoEstudosVolume;
struct DadosLegendasEstudos;

// The study commands of the menus, the toolbar, the keys and the study
// search, run on a chart window; some take the index of their menu item.
enum class ComandoEstudo {
  Auto,            // automatic analysis (Fibonacci and figures)
  BBand,           // Bollinger bands
  Canal,           // channels
  Ciclo,           // delayed moving averages
  Didi,            // Didi Index: 0 simple, 1 exponential
  EnvMM,           // envelopes: 0 exponential, 1 simple
  HiLo,            // HiLo Activator
  MMVol,           // simple moving average of volume
  Parabolico,      // Parabolic SAR
  MA,              // simple average 1 to 10
  ME,              // exponential average 1 to 10
  Estudos,         // an item of the Estudos menu by its index
  Gap,             // gaps on or off
  TopoFundo,       // tops and bottoms
  Pivot,           // pivot points
  SS,              // a ready-made signal study by its row
  SSFut,           // a contract signal study by its row
  EstOrig,         // forget the remembered study parameters
  EscolherEstudos, // studies that open with the program
  Estrategias,     // the strategy menu's items
  StratX,          // the strategy window for a set of symbols
  ConfigDMI,       // how the DMI decides its marks: 0, 1 or 2
  AlarmeMM,        // the price and moving-average alarms
};

// What study selection reads and sets in a chart window; the window
// implements it and hands it to the study service with each call.
class JanelaEstudos {
 public:
  virtual ~JanelaEstudos() = default;
  virtual int NumJanela() const = 0;
  virtual int Layout() const = 0;                       // cboGraf2 list index
  virtual void DefineLayout(int indice) = 0;            // cboGraf2 set from code: its click handling runs
  virtual bool TickerHabilitado() const = 0;            // false while the strategy window holds the chart
  virtual bool PainelVisivel(int painel) const = 0;     // P2(k) placed (top 0 or more)
  virtual std::string TagPainel(int painel) const = 0;  // P2(k).Tag: short name of the study shown
  virtual bool Reduzido(int painel) const = 0;          // fm(k).Tag = "1"
  virtual void DefineReduzido(int painel, bool reduzido) = 0;
  virtual bool Iniciada() const = 0;                    // JanelaIniciada
  virtual MenusPintura& Menus() = 0;                    // the study items' check marks and tags
  // The study of pane k (0 to 2) gives no strategy signals: its buy and
  // sell masks (MComp, MVend) read 2 until the strategy sets them again.
  virtual void TiraDaEstrategia(int painel) = 0;
  // The price-pane studies' values: averages, SAR, HiLo (Tendencia), the
  // Bollinger period (Volume), the channel period, the analysis options,
  // trend lines and tops and bottoms (Legendas).
  virtual EstadoEstudosTendencia& Tendencia() = 0;
  virtual EstadoEstudosVolume& Volume() = 0;
  virtual DadosLegendasEstudos& Legendas() = 0;
  virtual int Dias() const = 0;                         // bars shown
  virtual void MarcarRetas() = 0;                       // toolbar tool buttons follow the marks
  virtual void OrganizaPaineis() = 0;
  virtual void MaxMin() = 0;                            // rescale and repaint
  virtual void FocoP() = 0;                             // focus to the price pane
  // The boxes the window's study commands show (its services' dialogs).
  virtual Dialogos& Caixas() = 0;
  virtual std::string Titulo() const = 0;     // lblTit caption
  virtual std::string Intervalo() const = 0;  // cboIntra text
  // The chart's strategy record, read and applied whole (the ready-made
  // configuration of a study applies a strategy).
  virtual DefinicaoEstrategia Estrategia() const = 0;
  virtual void AplicaEstrategia(const DefinicaoEstrategia& d) = 0;
};

// The study commands of a chart window: what the user's clicks, menus and
// keys ask of study selection (src/studies implements and registers it;
// the program does not start without it).
class ServicoEstudosJanela {
 public:
  static constexpr const char* kNomeServico = "estudos";
  virtual ~ServicoEstudosJanela() = default;
  virtual void cboGraf2_Click(JanelaEstudos& j) = 0;  // the auxiliary chart follows the layout box
  // A study picked by its full name (a menu caption without "&"): asks the
  // pane and the parameters and loads it.
  virtual void CarregaEstudoMenu(JanelaEstudos& j, const std::string& legenda) = 0;
  // The pane buttons: a click on strip k at press position p (twips along
  // the strip; `deitada`: the strip lies flat), and the reload button k.
  virtual void picFech_Click(JanelaEstudos& j, int painel, bool deitada, int posicao) = 0;
  virtual void picReload_Click(JanelaEstudos& j, int painel) = 0;
  // A study command of the menus, toolbar, keys or search on this window.
  virtual void ExecutaComando(JanelaEstudos& j, ComandoEstudo comando, int indice) = 0;
  // A custom-study item (its caption and check mark) of the custom-study menus.
  virtual void EstPers_Click(JanelaEstudos& j, const std::string& legenda, bool marcado) = 0;
  // While the comparative chart (mnuEstudos(2)) is ticked: the number after
  // "|" in Compara (0 when there is none). Nothing while it is not ticked.
  virtual std::optional<int> Comparativo(int janela) = 0;
  // The day's support and resistance commentary of the chart's symbol,
  // written with the price pane's picture (`salvaImagem` saves it to the
  // path given, true when saved) under the program's Arquivos folder. The
  // base name of the files, empty when nothing was written.
  virtual std::string AnaliseIA(const SerieBarras& serie, const std::string& simbolo, int janela,
                                const std::function<bool(const std::string&)>& salvaImagem) = 0;
};

}  // namespace qv
