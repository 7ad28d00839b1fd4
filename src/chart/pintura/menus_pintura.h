#pragma once
// The items of the chart's hidden menu container whose state the paint
// reads or writes: check marks, tags and captions only, no widget. The menu
// container (when it exists) mirrors its items into one of these; tests and
// strategy runs fill it directly.
#include <array>
#include <string>
#include <vector>

namespace qv {

struct ItemMenu {
  std::string legenda;   // caption
  bool marcado = false;  // carries its check mark
  std::string tag;
  bool visivel = true;
};

struct MenusPintura {
  // Study menu: 0 automatic analysis, 3 trend lines, 4 channels, 6 gaps,
  // 7 tops and bottoms, 8 pivot points, 9 Parabolic SAR, 10 HiLo Activator.
  std::array<bool, 11> mnuEstudos{};
  // Simple and exponential averages 1 to 10 (element 0 unused).
  std::array<bool, 11> mnuMA{};
  std::array<bool, 11> mnuME{};
  std::array<bool, 2> mnuEnvMM{};  // 0 exponential envelope, 1 simple envelope
  bool mnuCiclo = false;           // delayed averages
  std::array<bool, 2> mnuDidi{};   // 0 simple, 1 exponential
  bool mnuBBand = false;
  bool mnuMMVol = false;
  std::string TagMMVol;            // period, or after a paint "period-average"

  bool mnuCorSombra = false;       // shadows and outlines in the body colour
  bool mnuCorVolume = false;       // volume bars by the direction of the close
  bool mnuFundoPreto = false;      // dark theme
  bool mnuFundoVerdeVermelho = false;  // the panes' buy and sell readings shade the bar's band
  bool mnuRemoverLG = false;       // grid lines in the background colour
  bool gravar = false;             // batch-analysis switch
  bool mnuManuFlecha = false;      // a signal's own price may lie outside its bar

  // Pane study items: check mark = shown after the last paint, tag = slot
  // ("0" to "3") or empty. Sized as the menu container's arrays.
  std::vector<ItemMenu> mnuOsc = std::vector<ItemMenu>(11);
  ItemMenu mnuHisto, mnuMACD, mnuDMI, mnuTrix;
  std::array<std::vector<ItemMenu>, 10> mnuEstPers;  // 3 to 9 used; item 0 has an empty caption
  std::vector<ItemMenu> mnuSS = std::vector<ItemMenu>(34);
  std::vector<ItemMenu> mnuSSFut = std::vector<ItemMenu>(21);
};

}  // namespace qv
