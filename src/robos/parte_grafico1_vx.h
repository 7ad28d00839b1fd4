#pragma once
// The robot manager's part on chart window 1: it keeps window 1's commands
// while that window lives and gives the engine the chart as Grafico1VX
// (the last two bars through VXCot, the symbol and period shown, the lock,
// the minimise). Other windows are left alone.
#include <string>
#include <string_view>

#include "chart/janela/parte_janela.h"
#include "robos/entradas_robos.h"

namespace qv {

class ComandosGrafico;

// Chart window 1 for the engine; every call on a window that is not there
// (not built yet, or closed) reads "" and does nothing.
class Grafico1DaJanelaVX : public Grafico1VX {
 public:
  void Liga(ComandosGrafico* comandos) { comandos_ = comandos; }
  bool Presente() const { return comandos_ != nullptr; }

  std::string VXCot(std::string_view campo, bool anterior) override;
  std::string Simbolo() override;
  std::string Periodo() override;
  std::string Intervalo() override;
  std::string Titulo() override;
  void AbreIntraday(std::string_view simbolo, int minutos) override;
  void Trava(bool travado) override;
  void Minimiza() override;
  void PreparaParaRobos() override;

 private:
  ComandosGrafico* comandos_ = nullptr;
};

class ParteGrafico1VX : public ParteJanela {
 public:
  explicit ParteGrafico1VX(Grafico1DaJanelaVX& grafico) : grafico_(grafico) {}
  void Construida(JanelaDaParte& j) const override;
  void Fechando(JanelaDaParte& j) const override;

 private:
  Grafico1DaJanelaVX& grafico_;
};

}  // namespace qv
