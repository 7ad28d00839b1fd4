/*
 * Holds one program-wide pointer to the repainter, null until set and not owned here.
 */
#include "drawing/repintura_editor.h"

namespace qv {

namespace {
RepinturaEditor*& Atual() {
  static RepinturaEditor* r = nullptr;
  return r;
}
}  // namespace

void DefineRepinturaEditor(RepinturaEditor* r) { Atual() = r; }
RepinturaEditor* RepinturaEditorAtual() { return Atual(); }

}  // namespace qv
