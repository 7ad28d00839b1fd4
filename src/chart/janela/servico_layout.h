#pragma once
// The layout service of the chart windows (layout files and the window's
// autosave `TempLayout\<n>`): implemented by the layout folder above this one
// and handed to the chart windows by the program's composition root.
#include "chart/pintura/definicao_estrategia.h"
#include <string>

#include "data/pega_url.h"

namespace qv {

struct EstadoJanelaGrafico;
struct EstadoEstudosTendencia;
struct MenusPintura;
struct EstadoEstudosVolume;
struct DadosLegendasEstudos;

// What the layout files read and set of a chart window.
class JanelaLayout {
 public:
  virtual ~JanelaLayout() = default;
  virtual int Numero() const = 0;
  virtual EstadoJanelaGrafico& Estado() = 0;
  virtual MenusPintura& Menus() = 0;   // the study switches the painters read
  virtual bool& Resumo() = 0;          // "&Resumo da evolução do ativo"
  virtual EstadoEstudosTendencia& Tendencia() = 0;  // averages, SAR and HiLo parameters
  virtual EstadoEstudosVolume& Volume() = 0;         // the Bollinger period
  // Comparative chart, channel period, trend-line, tops-and-bottoms and
  // automatic-analysis parameters.
  virtual DadosLegendasEstudos& DadosEstudos() = 0;
  // The check marks of the menu container a layout carries, by item name and
  // index (-1 outside an array): "mnuFundoPreto", "mnuEstudos" 2 (comparative
  // chart), "mnuIBOV" and "mnuBolClick".
  virtual bool MarcaMenu(const std::string& item, int indice) = 0;
  virtual void DefineMarcaMenu(const std::string& item, int indice, bool marcado) = 0;
  // The tag of a menu item of the container: the tag of "mnuArquivo" 15
  // ("Enviar Análise Gráfica") remembers the window's layout file, or holds
  // the strategy-package marker "MLP" for the next save; the item is checked
  // while the analysis-upload window is open.
  virtual std::string TagMenu(const std::string& item, int indice) = 0;
  virtual void DefineTagMenu(const std::string& item, int indice, const std::string& tag) = 0;
  // The window's signal-state word (Estopa): not 0 while a stop rule of the
  // strategy has closed the position at the bar being evaluated; the next
  // signal registration hands it on and clears it.
  virtual int& EstadoSinal() = 0;
  // The chart's strategy record (with its readers' copies), and the record
  // set together with every copy.
  virtual DefinicaoEstrategia DefinicaoEstrategiaDaJanela() = 0;
  virtual void AplicaDefinicaoEstrategia(const DefinicaoEstrategia& d) = 0;
  virtual void DefineArranjo(int cboGraf2) = 0;  // pane arrangement, laid out at once
  virtual void CarregaPapel() = 0;     // the bars of Estado().valores.ticker for its period
  virtual ServicosBusca Busca() const = 0;  // what the window's fetches are handed (the contract look-up)
  // While a layout opens the window's timers stand still. Resuming restarts
  // those that ran; the live-quote timer is left to the symbol load when
  // there was one.
  virtual void PausaTimers() = 0;
  virtual void RetomaTimers(bool houveCarga) = 0;
  // The end of an opening: the controls show the state, the panes are laid
  // out, the scale computed and the chart painted once.
  virtual void Conclui() = 0;
};

class ServicoLayout {
 public:
  static constexpr const char* kNomeServico = "layout";
  virtual ~ServicoLayout() = default;
  // The window's layout command: 0 opens a layout chosen in the open dialog,
  // 2 writes the whole layout to the autosave, any other index saves it to
  // the strategy-package input, the analysis-upload file or a file chosen in
  // the save dialog.
  virtual void mnuAbrirSalvar_Click(JanelaLayout& j, int Index) = 0;
  // Opens a layout: the empty text asks the user, "@@@" is the window's
  // autosave, anything else a file path. A refused layout leaves the window
  // as it was.
  virtual void Abrir(JanelaLayout& j, std::string& Arquivo) = 0;
};

}  // namespace qv
