#pragma once
// A study's line, bar after bar, handed to the canvas as polylines: each
// line that starts where the last one ended joins it, and the run goes to
// Canvas::Polilinha when a line starts elsewhere (after a bar with no value)
// and at Conclui. The canvas draws the same lines in the same order as a
// Linha call per bar, without a call per bar. Nothing else may be drawn on
// the canvas, nor its pen changed, between Linha and Conclui.
#include "platform/canvas.h"

#include <vector>

namespace qv {

class TracoEstudo {
 public:
  explicit TracoEstudo(Canvas& P) : P_(P) {}
  ~TracoEstudo() { Conclui(); }
  TracoEstudo(const TracoEstudo&) = delete;
  TracoEstudo& operator=(const TracoEstudo&) = delete;

  // Room for this many points without growing on the way.
  void Reserva(size_t pontos) {
    x_.reserve(pontos);
    y_.reserve(pontos);
  }

  // Linha(x1, y1, x2, y2) in the pen colour.
  void Linha(double x1, double y1, double x2, double y2) {
    if (x_.empty() || x_.back() != x1 || y_.back() != y1) {
      Conclui();
      x_.push_back(x1);
      y_.push_back(y1);
    }
    x_.push_back(x2);
    y_.push_back(y2);
  }

  // Draws the run gathered so far.
  void Conclui() {
    if (x_.size() >= 2) P_.Polilinha(x_, y_);
    x_.clear();
    y_.clear();
  }

 private:
  Canvas& P_;
  std::vector<double> x_, y_;
};

}  // namespace qv
