#pragma once
// What the object editor "Modificar" asks of the chart window it edits: a
// rescale and repaint after each change, so the user sees the chosen object
// and every change at once. The composition root hands the chart windows'
// service over; tests hand over fakes.
namespace qv {

class RepinturaEditor {
 public:
  static constexpr const char* kNomeServico = "repintura do editor de objetos";
  virtual ~RepinturaEditor() = default;
  // Rescales and repaints the chart window of window number `janela`.
  virtual void Repinta(int janela) = 0;
};

void DefineRepinturaEditor(RepinturaEditor* r);
// Null until the composition root hands the service over.
RepinturaEditor* RepinturaEditorAtual();

}  // namespace qv
