#pragma once
// The closing screen (frmFZQ): "Fechando..." with its dots moving every
// 300 ms, a progress bar of the windows asked to save their temporary
// layouts and the latest answer below it, while chart window 1's exit
// collects them (at most 10 s).
#include "chart/janela/tela_fechamento.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;

namespace qv {

// The screen's caption after one more tick: "Fechando" -> "Fechando." ->
// "Fechando.." -> "Fechando..." -> "Fechando" (any other text gives
// "Fechando").
QString ProximosPontos(const QString& atual);

class frmFZQ : public QWidget {
 public:
  explicit frmFZQ(QWidget* dono);
  void Atualiza(const std::string& desc, int pronto);
  void DefineTotal(int total);

 private:
  QLabel* lF_;
  QLabel* lblDesc_;
  QProgressBar* pB_;
  QTimer* Timer1_;
};

class TelaFechamentoFZQ : public TelaFechamento {
 public:
  void Abre(QWidget* dono, int total) override;
  void Atualiza(const std::string& desc, int pronto) override;
  void Fecha() override;

 private:
  QPointer<frmFZQ> tela_;
};

}  // namespace qv
