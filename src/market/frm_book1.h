#pragma once
// frmBook1, the full order book as the quote host's page: it follows the
// symbol of chart window 1, shows a waiting page while the book page is
// pending, reports the loading in its status line and exports the page,
// recoloured, under a spreadsheet name. One per process.
#include <QWidget>
#include <string>

class QStatusBar;
class QTimer;
class QToolButton;

namespace qv {

class GraficosDoProcesso;
class frmNoticia1;

class frmBook1 : public QWidget {
  Q_OBJECT

 public:
  // `graficos`: the chart windows whose symbol the book follows.
  frmBook1(const GraficosDoProcesso& graficos, QWidget* dono);
  ~frmBook1() override;

  // Closes the open one and opens a fresh one following chart window 1.
  static frmBook1* Mostra(const GraficosDoProcesso& graficos, QWidget* dono);

  const std::string& SimboloPedido() const { return tagTimer1_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  std::string SimboloSeguido() const;
  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();
  void cmdExcel_Click();
  void Status(const std::string& texto, const std::string& local);

  frmNoticia1* WEB_;
  QStatusBar* Status_;
  QToolButton* cmdExcel_;
  QTimer *Timer1_, *Timer2_, *Timer3_;
  std::string tag_ = "1";
  std::string tagTimer1_;
  const GraficosDoProcesso& graficos_;
};

}  // namespace qv
