#pragma once
// picEvo, the simulator's equity chart: it paints the last run's figures
// and, while the pointer moves over it, shows the trade under the pointer
// in lblDados, hidden again three seconds after the last move. A double
// click (or Esc on the enlarged chart) asks the window to enlarge the chart
// or put it back.
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "simulator/nucleo/evolucao_mlp.h"

class QLabel;

namespace qv {

class PicEvoMLP : public QWidget {
  Q_OBJECT

 public:
  explicit PicEvoMLP(QWidget* pai);
  void Mostra(FigurasEvolucaoMLP figuras, std::vector<std::string> datas, int decimais);
  const FigurasEvolucaoMLP& Figuras() const { return figuras_; }
  bool ampliado = false;

 signals:
  // The double click, and Esc on the enlarged chart: the window switches
  // the chart's size.
  void AlternaTamanho();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Redesenha();
  FigurasEvolucaoMLP figuras_;
  std::vector<std::string> datas_;
  int decimais_ = 2;
  QImage imagem_;
  QLabel* lblDados_;
  QTimer Timer1_;
};

}  // namespace qv
