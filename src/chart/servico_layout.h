#pragma once
// The layout service the chart window uses for its temporary layout (the
// autosave `TempLayout\<n>`): implemented by the layout folder above this
// one and handed to the chart windows by the program's composition root.
#include <optional>
#include <string>

namespace qv {

struct EstadoJanelaGrafico;
struct EstadoEstudosTendencia;
struct MenusPintura;

// What the layout files read and set of a chart window.
class JanelaLayout {
 public:
  virtual ~JanelaLayout() = default;
  virtual int Numero() const = 0;
  virtual EstadoJanelaGrafico& Estado() = 0;
  virtual MenusPintura& Menus() = 0;   // the study switches the painters read
  virtual bool& Resumo() = 0;          // "&Resumo da evolução do ativo"
  virtual EstadoEstudosTendencia& Tendencia() = 0;  // periods and delays of the averages
  virtual void DefineArranjo(int cboGraf2) = 0;  // pane arrangement, laid out at once
  virtual void CarregaPapel() = 0;     // the bars of Estado().valores.ticker for its period
  // The end of an opening: the controls show the state, the panes are laid
  // out, the scale computed and the chart painted once.
  virtual void Conclui() = 0;
};

// What a chart window's layout carries, as far as the service reads it.
struct CamposLayoutJanela {
  std::string ticker;  // txtTicker.Tag
  std::string dias;    // txtDias text
  bool operator==(const CamposLayoutJanela&) const = default;
};

class ServicoLayout {
 public:
  virtual ~ServicoLayout() = default;
  // mnuAbrirSalvar_Click(2): the window's layout into `TempLayout\<n>`.
  virtual bool SalvaTemp(int n, const CamposLayoutJanela& campos) = 0;
  // Abrir("@@@"): the window's temporary layout; nothing when there is none
  // or it cannot be read.
  virtual std::optional<CamposLayoutJanela> LeTemp(int n) = 0;
  // The window's layout command: 0 opens a layout chosen in the open dialog,
  // any other index saves the window's layout in a file chosen in the save
  // dialog.
  virtual void mnuAbrirSalvar_Click(JanelaLayout& j, int Index) = 0;
  // Opens a layout: the empty text asks the user, "@@@" is the window's
  // autosave, anything else a file path. A refused layout leaves the window
  // as it was.
  virtual void Abrir(JanelaLayout& j, std::string& Arquivo) = 0;
};

}  // namespace qv
