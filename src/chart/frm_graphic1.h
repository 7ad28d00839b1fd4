#pragma once
// The chart window frmGraphic1, as far as start-up and the windows around
// it use it so far: the symbol box txtTicker, the toolbar tbrFerr, the check
// box chkMegaHist, the window's tag, and a daily chart of the symbol from the
// main database (the chart view and its studies grow here).
//
// Each process keeps its chart windows in the table JanGraf (slots 1 to
// 10); referring to an empty slot creates its window, loaded but hidden. The
// load's one-shot second stage shows the window.
#include "chart/serie_barras.h"

#include <QWidget>

#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QToolBar;

namespace qv {

class PainelGrafico;

class frmGraphic1 : public QWidget {
  Q_OBJECT

 public:
  explicit frmGraphic1(int slot, QWidget* pai = nullptr);
  ~frmGraphic1() override;

  int Slot() const { return slot_; }

  // Loads the daily bars of a symbol ("" or "IBOV": the main database's
  // index) and repaints; false when no bar was found.
  bool CarregaPapel(const std::string& simbolo);
  const SerieBarras& Serie() const { return serie_; }

  std::string Tag;              // "1" once the entry routine showed the window
  std::string TagFerramentas;   // tag of tbrFerr
  std::string TagTicker;        // tag of txtTicker: the symbol of the loaded chart

  QToolBar* tbrFerr = nullptr;
  QComboBox* txtTicker = nullptr;
  QCheckBox* chkMegaHist = nullptr;

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  void SegundaEtapa();
  void AtualizaTitulo();

  int slot_;
  bool segundaEtapaFeita_ = false;
  SerieBarras serie_;
  PainelGrafico* painel_ = nullptr;
  QLabel* lblStatus_ = nullptr;
};

// The window of slot i (1 to 10), created hidden when the slot is empty;
// null for a slot outside the table.
frmGraphic1* JanGraf(int i);
// The window of slot i when it exists, without creating it.
frmGraphic1* JanGrafSeExiste(int i);

// Plugs chart window 1's services into the lower layers (start-up, the
// database layer's check box, the chart queries).
void LigaServicosGrafico();

}  // namespace qv
