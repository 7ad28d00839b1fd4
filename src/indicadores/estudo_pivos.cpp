/*
 * Works without branches or state, so a NaN in the input reaches all seven levels.
 */
#include "indicadores/estudo_pivos.h"

namespace qv {

NiveisPivo CalculaNiveisPivo(double fech, double max, double min) {
  NiveisPivo v;
  v.Pivot = (fech + max + min) / 3;
  v.PivotR1 = 2 * v.Pivot - min;
  v.PivotS1 = 2 * v.Pivot - max;
  v.PivotR2 = v.PivotR1 - v.PivotS1 + v.Pivot;
  v.PivotS2 = v.Pivot - (v.PivotR1 - v.PivotS1);
  // High 12, low 8 and close 10 give 16 here.
  v.PivotR3 = 2 * v.Pivot + (max - 2 * min);
  v.PivotS3 = 2 * v.Pivot - (2 * max - min);
  return v;
}

}  // namespace qv
