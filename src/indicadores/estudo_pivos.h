#pragma once
// Pivot points: the seven classic levels of a period from its high, low and
// close. Which period is the source of a bar's levels (the day, week or
// month before) is the chart's business; here only the arithmetic.
namespace qv {

// The seven levels of one bar.
struct NiveisPivo {
  double Pivot = 0, PivotR1 = 0, PivotR2 = 0, PivotR3 = 0;
  double PivotS1 = 0, PivotS2 = 0, PivotS3 = 0;
};

// The levels from a source close, high and low, each from those computed
// before it: P = (C + H + L) / 3, R1 = 2P - L, S1 = 2P - H,
// R2 = R1 - S1 + P, S2 = P - (R1 - S1), R3 = 2P + (H - 2L), S3 = 2P - (2H - L).
NiveisPivo CalculaNiveisPivo(double fech, double max, double min);

// Through the table of studies every bar is a source period: the levels in
// force on bar i come from bar i - 1, so bar 2 is the first with levels.
inline constexpr int InicioPivos() { return 2; }

}  // namespace qv
