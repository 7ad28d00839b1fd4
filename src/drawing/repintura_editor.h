#pragma once
// What the object editor "Modificar" asks of the chart window it edits: a
// rescale and repaint after each change, so the user sees the chosen object
// and every change at once. The drawing commands give the editor the chart
// window they run on; tests give fakes.
namespace qv {

class RepinturaEditor {
 public:
  virtual ~RepinturaEditor() = default;
  // Rescales and repaints the chart window of window number `janela`.
  virtual void Repinta(int janela) = 0;
};

}  // namespace qv
