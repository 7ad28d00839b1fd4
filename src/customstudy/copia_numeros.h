#pragma once
// A run of a line's numbers copied from a built-in call's array, the pane's
// extremes widened on the way: the loop a line that is one call spends its
// run in, kept apart so that it can be checked against the bar-by-bar form.

namespace qv {

// Numbers c[b], c[b + 1]... into l up to bar `ate` or the first NaN, the
// bar returned; from bar `s` on they widen the extremes `maior` and
// `menor`, which the first line's bar s starts. Exactly what the bar-by-bar
// loop gives: a later value only replaces an extreme it is beyond, so of
// +0 and -0 the first one met stays.
int CopiaNumeros(const double* c, double* l, int b, int ate, int s, bool primeiraLinha, double& maior, double& menor);

}  // namespace qv
