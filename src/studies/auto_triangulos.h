#pragma once
// Triangle figures of the automatic analysis: four block pivots with falling
// highs and rising lows ("1010": high, low, high, low; "0101": low, high,
// low, high). The lines through the highs and through the lows meet at the
// apex; the figure's height at its first low (or high) is projected both
// ways from the apex as the figure's two target levels.
#include "studies/auto_figuras.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The figure as the signal pass reads it. Positions are pane units of the
// working range (bar b at (b - C0 - 1/2) w).
struct FiguraTriangulo {
  std::string tipo;                 // "1010" or "0101"
  std::array<double, 4> P{}, x{};   // pivot prices and positions
  int C0 = 1;                       // first bar of the working range
  double D = 1, w = 1;              // bars of the range, bar width 100 / D
  double xa = 0, xb = 0;            // where each line stood when they crossed
  double xA = 0, PA = 0;            // apex
  double K = 0;                     // the line from pivot 1 to the apex, at pivot 2
  double H = 0;                     // K - P2: positive for "1010", negative for "0101"
  int barraApice = 0;               // bar under the apex (may lie beyond the loaded bars)
  double NivelAlto() const { return PA + H; }
  double NivelBaixo() const { return PA - H; }
};

// The working range of a figure: the visible bars and price range, or the
// whole history on a fixed 0 to 99999 range when the chart trades the
// triangle signals for an analyst (`historiaToda`).
struct FaixaTriangulo {
  int C0 = 1;
  double D = 1, MaxL = 0, MinL = 0;
};
FaixaTriangulo FaixaDoTriangulo(const QuadroFiguras& q, bool historiaToda);

// The figure of four pivots (oldest first), or nothing: another sequence,
// pivots not in time order, prices out of the strict order, lines that never cross within 500 bar
// widths (or cannot be computed), or a fourth pivot more than 11 bar widths
// after where the lines crossed.
std::optional<FiguraTriangulo> FiguraDoTriangulo(const QuadroFiguras& q, const FaixaTriangulo& faixa,
                                                 std::string_view Seq, const std::array<PivoFigura, 4>& pivos);

// The stamp yyyymmddhhmm of the apex bar, or empty when the apex lies beyond
// the loaded bars.
std::string MarcaDoApice(const QuadroFiguras& q, const FiguraTriangulo& f);

// One target level of a drawn triangle: the level text (on the contract's
// tick, two decimals, grouped) and the label "TRI (<term>)".
struct NivelTriangulo {
  std::string chave;
  std::string rotulo;
};

// Draws the figure: the two converging lines, their projections beyond the
// apex (with the butterfly and dense styles), the height at pivot 2 and at
// the apex, and the two target levels with their labels. Gives the two
// levels it labelled (upper first as drawn: PA + H, then PA - H).
std::array<NivelTriangulo, 2> DesenhaTriangulo(Canvas& P, const QuadroFiguras& q, const FaixaTriangulo& faixa,
                                               const FiguraTriangulo& f, int Prazo, bool TriBB, bool TriBB_Lodo);

}  // namespace qv
