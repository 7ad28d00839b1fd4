#pragma once
// The progress window frmTarimba ("Tarimbação de Estudos"): it follows one
// run through its section of the settings store every 100 ms and offers the
// abort. Its size is fixed (9060 x 7200 twips outside); the figures come
// from ProgressoTarimba, the window only shows them.
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

#include "platform/dialogos.h"
#include "platform/relogio.h"
#include "progress_tool/processo_tarimba.h"
#include "progress_tool/secao_tarimba.h"
#include "progress_tool/tique_tarimba.h"

class QLabel;
class QProgressBar;

namespace qv {

inline constexpr std::string_view kPerguntaAbortar = "Deseja abortar esta tarimbação?";

class frmTarimba : public QWidget {
  Q_OBJECT

 public:
  frmTarimba(SecaoTarimba& secao, ProcessoTarimba& processo, Relogio& relogio, Dialogos& dialogos,
             QWidget* pai = nullptr);
  ~frmTarimba() override;

  // The load: the window placed from Left and Top, the start from Inicio,
  // the caption from sAPN; then the timer runs.
  void Form_Load();
  // One tick of Timer1 (also what the timer calls).
  void Timer1_Timer();

  const ProgressoTarimba& Progresso() const { return *progresso_; }
  QLabel* lblX(int i) const { return lblX_[static_cast<size_t>(i)]; }
  QLabel* lblAbort() const { return lblAbort_; }

  // The outer size the window keeps, in pixels.
  static QSize TamanhoExterno();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Form_Resize();
  void MostraVisor();
  // Handlers of the abort label (controles_abortar.cpp).
  void lblAbort_Click();
  void lblAbort_MouseDown();
  void lblAbort_MouseUp();
  // The question; on Sim the request goes to the run and the process ends.
  // False when the user keeps the window.
  bool PerguntaAbortar();
  InstanteTarimba Agora() const;

  SecaoTarimba& secao_;
  ProcessoTarimba& processo_;
  Relogio& relogio_;
  Dialogos& dialogos_;
  std::unique_ptr<ProgressoTarimba> progresso_;
  QTimer Timer1_;
  QLabel* Image1_ = nullptr;
  QLabel* Image2_ = nullptr;
  std::array<QLabel*, 9> lblX_{};
  QLabel* lblAbort_ = nullptr;
  QProgressBar* pgbPerc_ = nullptr;
  QProgressBar* pgbPerc2_ = nullptr;
  QProgressBar* pgbPerc3_ = nullptr;
  int direitaLbl8_ = 0;  // label 8 grows to the left
  bool perguntando_ = false;
};

}  // namespace qv
