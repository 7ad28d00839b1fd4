#pragma once
// What a chart window calls in the subsystems above it: the layout files,
// the trade-filter simulator, the drawn objects and the custom-study runner. Each folder above implements its interface (the least of it until
// the subsystem is built) and registers it with its Liga function; the
// program refuses to start while one is missing, and each chart window takes
// them from the registry when it is built.
#include "chart/pintura/definicao_estrategia.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chart/janela/ligacoes_janela.h"
#include "chart/janela/servico_layout.h"
#include "chart/carga/valores_grafico.h"
#include "data/pega_url.h"
#include "platform/registro.h"

class QWidget;

namespace qv {

struct ContextoPintura;
class frmGraphic1;
class ProgramaDoSinal;
class SistemaMonitores;
class NavegadorInterno;
class ServicoBarraFerramentas;
class ProgramaDoAtualizador;
class Registro;
class Dialogos;
class Relogio;
class ProgramaDoBanco;
struct MascarasEstrategia;

class ServicoSimuladorJanela {
 public:
  static constexpr const char* kNomeServico = "simulador";
  virtual ~ServicoSimuladorJanela() = default;
  virtual bool Aberto() = 0;  // the trade-filter simulator window holds the charts
  virtual void ApagaSinalMLP(ContextoPintura& c) = 0;  // a paint clears the simulator's trade list
};

// The mouse tools and the drawn objects of a window (src/drawing).
class ServicoDesenhosJanela {
 public:
  static constexpr const char* kNomeServico = "desenhos";
  virtual ~ServicoDesenhosJanela() = default;
  virtual void ApagaObjetos(int janela) = 0;  // mnuApagaTudo_Click(True, 0) of that window
  // mnuApagaTudo_Click with Carrega and sKeyDown True: a symbol typed in the
  // ticker box was opened.
  virtual void ApagaObjetosTicker(int janela) = 0;
  virtual void EscondeCursor(int janela) = 0;  // crosshair lines and readout boxes hidden
  virtual void LeituraBarra(int janela) = 0;   // readout of bar Cf and its variation in the header
  // The header box shows the line a paint has just written (txtDados); the
  // crosshair's readout overwrites it at the next move.
  virtual void MostraCabecalho(int janela, const std::string& linha) = 0;
  // Esc on the price pane: the text, trend-line, horizontal-line and
  // Fibonacci tools unticked, their header images and rubber-band lines
  // hidden, Reta off, MarcarRetas.
  virtual void DesarmaFerramentas(int janela) = 0;
  // The paint's drawn objects: on the price pane, and on auxiliary pane `slot`.
  virtual void DesenhaObjetos(ContextoPintura& c) = 0;
  virtual void DesenhaObjetosOsc(ContextoPintura& c, int slot) = 0;
  // Pointer events of the window's price pane, x and y in the pane's units;
  // botao 1 left, 2 right, 4 middle.
  virtual void P_MouseDown(frmGraphic1& j, int botao, double x, double y) = 0;
  virtual void P_MouseMove(frmGraphic1& j, double x, double y) = 0;
  virtual void P_MouseUp(frmGraphic1& j, int botao, double x, double y) = 0;
  // A chart window was made: its panes follow the pointer from the first
  // move over any of them.
  virtual void LigaPonteiro(frmGraphic1& j) = 0;
  // The tool marks changed (menu, pop-up, Esc, the pointer, the object
  // editor): the window's tool buttons and icons follow them, the guides of
  // a disarmed tool hide.
  virtual void MarcarRetas(int janela) = 0;
};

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
  // The strategy's participation masks of the panes (MComp, MVend): a
  // hidden pane's study is taken out of the strategy's signals (2).
  virtual MascarasEstrategia& Mascaras() = 0;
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

// Study selection and the automatic studies of a window (src/studies).
class SerieBarras;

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
  // The automatic price-pane studies of a paint.
  virtual void AnaliseAutomatica(ContextoPintura& c) = 0;
  virtual void MarcaTopoFundo(ContextoPintura& c) = 0;
  virtual void DesenhaCanais(ContextoPintura& c) = 0;
  virtual void TracaLinhasTendencia(ContextoPintura& c) = 0;
  // The day's support and resistance commentary of the chart's symbol,
  // written with the price pane's picture (`salvaImagem` saves it to the
  // path given, true when saved) under the program's Arquivos folder. The
  // base name of the files, empty when nothing was written.
  virtual std::string AnaliseIA(const SerieBarras& serie, const std::string& simbolo, int janela,
                                const std::function<bool(const std::string&)>& salvaImagem) = 0;
};

class ServicoEstudosPersJanela {
 public:
  static constexpr const char* kNomeServico = "estudos personalizados";
  virtual ~ServicoEstudosPersJanela() = default;
  virtual void LimpaEstPers(int janela) = 0;  // temporary files and results of the window's custom studies
  // Runs the named custom study (caption without ": ") in the pane slot; it
  // may move the study to the price pane by setting the slot to 3.
  virtual void z2_Generico(ContextoPintura& c, double W, const std::string& nome, int& slot) = 0;
  // The chart window closed: what is kept for its panes goes.
  virtual void JanelaFechada(int janela) { (void)janela; }
};

// The services of a chart window, taken from the program's registry when
// the window is built: every one is there (the start-up check saw to it).
struct ServicosJanelaGrafico {
  ServicoLayout& layout;
  ServicoSimuladorJanela& simulador;
  ServicoDesenhosJanela& desenhos;
  ServicoEstudosPersJanela& estudosPers;
  ServicoEstudosJanela& estudos;
  ServicoLigacoesJanela& ligacoes;
  // The registry the pane studies are registered in (estudo_do_painel.h).
  const Registro& extensoes;
  // The program around the signal execution (sounds, e-mail alerts, robot
  // orders, logs shown).
  ProgramaDoSinal& sinal;
  // The monitors the window measures to place itself and its siblings.
  const SistemaMonitores& monitores;
  // Where the web pages of the window and its menus open.
  NavegadorInterno& navegador;
  // The toolbar's buttons, customiser and default bar (src/menus).
  ServicoBarraFerramentas& barra;
  // The program around the updater the window opens (the chart windows'
  // timers, the File menu, the announcement, the program's end).
  ProgramaDoAtualizador& atualizador;
  // The message, input and file boxes of the window and of what it opens.
  Dialogos& dialogos;
  // The program's clock: what the window stamps, times and dates with.
  const Relogio& relogio;
  // What the databases the window opens ask of the program (ConDB).
  ProgramaDoBanco& banco;
  // Who acts on a session the service ended (PegaURL).
  ProgramaDaBusca& busca;

  // What the window's fetches are handed (PegaURL).
  ServicosBusca Busca() const { return {busca, relogio}; }

  // Throws ServicoAusente when one is not registered.
  static ServicosJanelaGrafico Do(const Registro& r);
};

}  // namespace qv
