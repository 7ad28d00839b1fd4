#pragma once
// What a chart window calls in the subsystems above it: the market windows
// (news bar, index window, announcements), the menu container, the layout
// files and the custom-study runner. Each folder above implements its
// interface (the least of it until the subsystem is built) and registers it
// with its Liga function; the program refuses to start while one is missing,
// and each chart window takes them from the registry when it is built.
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
enum class RespostaDownload;

class ServicoMercadoJanela {
 public:
  static constexpr const char* kNomeServico = "mercado (notícias, índice, anúncios)";
  virtual ~ServicoMercadoJanela() = default;
  virtual void MostraNoticias() = 0;                         // mnuNoticias_Click: the news bar
  virtual void AbreIndice() = 0;                             // mnuIBOV_Click: the index window
  virtual void MostraAnuncio(const std::string& texto) = 0;  // frmMsg with Carrega
  // Window 1's exit was refused: the index and news windows that closed
  // with it open again.
  virtual void ReabreJanelasAuxiliares() = 0;
  virtual void GravaPosicoesAuxiliares() = 0;  // index and news window positions to Pref
  // The symbol finder ("Ver Lista com Todos os Ativos"), modeless over the
  // chart window given.
  virtual void AbreLocalizadorAtivos(QWidget* dono) = 0;
  // The last-quotes table (mnuUltCot_Click), after chart window 1 shows.
  virtual void AbreUltimasCotacoes() = 0;
  // The news window (the news bar's "+"), one per process.
  virtual void AbreJanelaNoticias() = 0;
  // False while the index window is not built: its command then answers
  // that the feature is not available.
  virtual bool JanelasDisponiveis() const { return true; }
};

struct PreferenciasInicio;
struct MenusPintura;

// The click orders a right click on the price pane offers for the level
// under the pointer: its price on the contract's tick, that price as the
// user reads it, and the symbol's order lot as shown.
struct OrdensDoClique {
  double preco = 0;
  std::string precoTexto;
  std::string lote;
};

class ServicoMenusJanela {
 public:
  static constexpr const char* kNomeServico = "menus";
  virtual ~ServicoMenusJanela() = default;
  virtual void DesabilitaNoticias() = 0;  // off-line: the news items and button greyed
  virtual bool InternetLenta() = 0;       // mnuILenta "Internet Lenta (Latência > 200 ms)"
  virtual void DesmarcaComparativo() = 0; // unticks mnuEstudos(2)
  virtual bool MarcaReconexao() = 0;      // the Tag of mnuArquivo(0) is "1"
  virtual void LimpaTagEnvioAnalise() = 0;  // empties the Tag of mnuArquivo(15)
  virtual void MarcaVincular(int item, bool marcado) = 0;  // mnuVincular(item)
  // The one-shot code the symbol finder searches: the tag of File entry 29.
  virtual void MarcaArquivo29(const std::string& codigo) = 0;
  // The window's start: the container's check marks from the preferences
  // just read (the marks are the process's shared switches).
  virtual void AplicaMarcasInicio(const PreferenciasInicio& /*p*/) {}
  // Before a menu of the container opens from the window: the studies'
  // check marks from the window's own state, which a restart or a layout
  // may have set without any menu command.
  virtual void MarcaEstudos(const MenusPintura& /*m*/) {}
  // Before each paint: the switches the painters read, from the marks.
  virtual void LeMarcasPintura(MenusPintura& /*m*/) {}
  // Before the "&Desenhar" pop-up opens: its click-order items offer the
  // orders of a price-pane right click, or are hidden (every other opening).
  virtual void PreparaOrdensClick(const OrdensDoClique& /*o*/) {}
  virtual void OcultaOrdensClick() {}
  // Before the window icon's menu opens: its first item reads "Restaurar"
  // while the window is maximised by its own button, else "Maximizar".
  virtual void LegendaIcone(bool /*maximizada*/) {}
  // A check mark of the container by item name and index (-1 outside an
  // array), as a layout reads and restores it.
  virtual bool MarcaItem(const std::string& /*item*/, int /*indice*/) { return false; }
  virtual void DefineMarcaItem(const std::string& /*item*/, int /*indice*/, bool /*marcado*/) {}
  virtual std::string TagItem(const std::string& /*item*/, int /*indice*/) { return {}; }
  virtual void DefineTagItem(const std::string& /*item*/, int /*indice*/, const std::string& /*tag*/) {}
  // The end of the load of chart window 1 in window process 1: the opening
  // timer of the communications window starts.
  virtual void LigaTimerAbre() {}
};

// The menu container's run-time lists and the chart commands (src/menus).
class ServicoComandosJanela {
 public:
  static constexpr const char* kNomeServico = "comandos";
  virtual ~ServicoComandosJanela() = default;
  // FiltraSugestoes: the suggestion list follows the text typed so far.
  virtual void FiltraSugestoes(int janela, const std::string& prefixo) = 0;
  // The window's keyboard shortcuts (TeclaFuncao).
  virtual void TeclaFuncao(int janela, int keyCode, bool shift, bool alt, bool ctrl) = 0;
  // The keys of those shortcuts: Windows key code and Shift 1, Ctrl 2, Alt 4.
  virtual std::vector<std::pair<int, int>> TeclasDeAtalho() { return {}; }
  // The fixed half of the study search's index (BDEstudos(0)): items "name|
  // menu path|id", each closed by "£".
  virtual std::string MontaIndiceFuncoes() = 0;
  // Every window load: the default Fibonacci line settings, written when
  // the store has none.
  virtual void PadraoFibos() = 0;
  // A key in the study search box: a process whose custom-study menus are
  // not built yet builds them first, so the search finds its studies.
  virtual void TeclaBuscaEstudos() = 0;
  // A row of the study search list chosen in window `janela`: the command
  // its id stands for, as its menu item runs it.
  virtual void ExecutaIdBusca(int janela, long id) = 0;
  // The start-up's run-time menus: the ticker's index and symbol lists
  // (after progress 35) and the custom studies (built in window 1; later
  // windows offer "Mostrar Estudos Personalizados" instead). The latter
  // gives the custom half of the window's search index (BDEstudos(1)).
  virtual void MontaMenuListas() = 0;
  virtual std::string MenusEstPersInicio(int janela) = 0;
  // A button of the toolbar of the chart window in slot `slot` (JanGraf):
  // the command of its key.
  virtual void BotaoFerr(int slot, const std::string& chave) = 0;
  // The pressed state of the drawing-tool and study buttons: the keys whose
  // menu items are checked now.
  virtual std::vector<std::string> BotoesMarcados() = 0;
};

// The history download window (src/market), shown modally: it takes the
// request text (symbol-period@zoom£interval) and fetches the history into
// the databases.
class ServicoDownloadJanela {
 public:
  static constexpr const char* kNomeServico = "download de histórico";
  virtual ~ServicoDownloadJanela() = default;
  virtual RespostaDownload BaixaHistorico(const std::string& pedido) = 0;
};

// The on-demand history of the market windows (src/market).
class ServicoConsultaJanela {
 public:
  static constexpr const char* kNomeServico = "consulta de histórico";
  virtual ~ServicoConsultaJanela() = default;
  // Whether the symbol has history to open in that period.
  virtual bool TemHistorico(const std::string& simbolo, Periodo periodo) = 0;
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
  ServicoMercadoJanela& mercado;
  ServicoMenusJanela& menus;
  ServicoLayout& layout;
  ServicoEstudosPersJanela& estudosPers;
  ServicoComandosJanela& comandos;
  ServicoDownloadJanela& download;
  ServicoConsultaJanela& consulta;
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
