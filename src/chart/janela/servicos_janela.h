#pragma once
// What a chart window calls in the subsystems above it: the market windows
// (news bar, index window, announcements), the menu container, the layout
// files. Each folder above implements its interface (the least of it until
// the subsystem is built) and registers it with its Liga function; the
// program refuses to start while one is missing, and each chart window
// takes them from the registry when it is built.
#include <string>
#include <vector>

#include "chart/janela/servico_layout.h"
#include "chart/carga/valores_grafico.h"
#include "data/pega_url.h"
#include "platform/registro.h"

class QWidget;

namespace qv {

struct ContextoPintura;
class SistemaMonitores;
class NavegadorInterno;
class ServicoBarraFerramentas;
class ProgramaDoAtualizador;
class Registro;
class Dialogos;
class Relogio;
class ProgramaDoBanco;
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

// The services of a chart window, taken from the program's registry when
// the window is built: every one is there (the start-up check saw to it).
struct ServicosJanelaGrafico {
  ServicoMercadoJanela& mercado;
  ServicoMenusJanela& menus;
  ServicoLayout& layout;
  ServicoComandosJanela& comandos;
  ServicoDownloadJanela& download;
  ServicoConsultaJanela& consulta;
  // The registry the pane studies are registered in (estudo_do_painel.h).
  const Registro& extensoes;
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
