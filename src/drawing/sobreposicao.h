#pragma once
// The items laid over a chart window's price pane: the guides of the drawing
// tools, the crosshair with its boxes, the measuring line and its labels,
// the handles and the mouse-zoom marker. A pointer move only shows, moves or
// fills these; it never repaints the chart under them. Positions are in the
// pane's units (x 0 to 100 over the visible bars, y 10 to 110 over the
// price range, y growing upward); the window's overlay draws them.
#include <array>
#include <string>

namespace qv {

struct LinhaSobreposta {
  bool visivel = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  long cor = 0;      // RGB number (0xRRGGBB)
  int largura = 1;
};

struct CaixaSobreposta {
  bool visivel = false;
  double x = 0, y = 0;   // left edge and top edge
  double largura = 0;    // 0: as wide as the text
  std::string texto;     // lines separated by "\r\n"
  long cor = 0;          // text colour
  long fundo = 0xC0FFFF; // background (RGB 192, 255, 255)
  bool negrito = false;
  double pontos = 0;     // font size; 0: the pane's
};

inline constexpr long kRgbVermelhoCursor = 0xC00000;  // RGB(192, 0, 0)

struct SobreposicaoPreco {
  LinhaSobreposta Line1;                 // trend line, parallel, line drag preview
  std::array<LinhaSobreposta, 5> lineF;  // Fibonacci 0, 38,2, 50, 61,8, 100 %
  LinhaSobreposta Line2;                 // distance measuring
  LinhaSobreposta lineH, lineV;          // crosshair
  CaixaSobreposta txtValor, txtData;     // crosshair boxes
  CaixaSobreposta lblLine2, lblToolTip;  // measuring label and bar tooltip
  // The large variation display of the bar under the crosshair, laid over
  // the one the paint printed for the last bar (as wide as that one at
  // least, in `largura`, so none of it shows through).
  CaixaSobreposta txtVariacao;
  // The crosshair over auxiliary pane `painel` (-1: none): its vertical
  // line runs through every pane at `xPainel`, its horizontal line and
  // the study's value box (txtDadoV) stand on that pane at `yPainel`
  // (the pane's units: y 0 to 100 over the study's range).
  int painel = -1;
  double xPainel = 0, yPainel = 0;
  CaixaSobreposta txtDadoV;
  // The rubber bands of the trend-line and Fibonacci tools on auxiliary
  // pane k (its units), from the first press on that pane to the second.
  std::array<LinhaSobreposta, 3> Line1b;
  std::array<std::array<LinhaSobreposta, 5>, 3> lineFb;
  int painelTexto = -1;                  // the pane that shows the I-beam (text tool over it)
  std::string Line2Tag;                  // anchor price of the measurement
  bool sZoom = false;                    // mouse-zoom marker
  double zoomX = 0, zoomY = 0;
  bool cursorTexto = false;              // I-beam pointer (text tool over the price area)

  void EscondeGuias() {
    Line1.visivel = false;
    for (auto& l : lineF) l.visivel = false;
    for (int k = 0; k < 3; ++k) EscondeGuiasPainel(k);
  }
  void EscondeGuiasPainel(int k) {
    Line1b[static_cast<size_t>(k)].visivel = false;
    for (auto& l : lineFb[static_cast<size_t>(k)]) l.visivel = false;
  }
  void EscondeCursor() {
    lineH.visivel = lineV.visivel = false;
    txtValor.visivel = txtData.visivel = false;
    painel = -1;
    txtDadoV.visivel = false;
  }
};

}  // namespace qv
