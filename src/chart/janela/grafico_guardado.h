#pragma once
// A chart window held by its commands that reads null once the window is
// gone, as a QPointer does for a widget: what outlives the window it
// drives (a strategy run, a report's link back) asks before each use.
#include "chart/janela/comandos_grafico.h"

#include <QPointer>
#include <QWidget>

namespace qv {

class GraficoGuardado {
 public:
  GraficoGuardado() = default;
  explicit GraficoGuardado(ComandosGrafico* g) : janela_(g ? g->JanelaQt() : nullptr), g_(g) {}
  ComandosGrafico* get() const { return janela_ ? g_ : nullptr; }
  ComandosGrafico* operator->() const { return get(); }
  ComandosGrafico& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // The window's widget (for event filters and placement); null once gone.
  QWidget* Janela() const { return janela_.data(); }

 private:
  QPointer<QWidget> janela_;
  ComandosGrafico* g_ = nullptr;
};

}  // namespace qv
