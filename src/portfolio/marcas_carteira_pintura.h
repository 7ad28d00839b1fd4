#pragma once
// The portfolio marks on the bars of a chart window (the load marks the
// bars, marcas_carteira.h): a box under the low of each bar whose day
// opened an operation, and over the high of each bar whose day closed one.
// A step of the bar loop, after the bar and its pivot levels.
#include "chart/pintura/passos_pintura.h"

#include <functional>

namespace qv {

struct ContextoPintura;

// antesDeDesenhar, when given, is called just before the marks touch the
// canvas.
void DesenhaMarcasCarteira(ContextoPintura& c, int i, const std::function<void()>& antesDeDesenhar = {});

class PassoMarcasCarteira : public PassoPintura {
 public:
  MomentoPintura Momento() const override { return MomentoPintura::CadaBarra; }
  int Ordem() const override { return 0; }
  void ExecutaBarra(ContextoPintura& c, int i, const std::function<void()>& antesDeDesenhar) const override {
    DesenhaMarcasCarteira(c, i, antesDeDesenhar);
  }
};

}  // namespace qv
