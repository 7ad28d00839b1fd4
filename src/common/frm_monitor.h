#pragma once
// The monitor-picker dialog: a small map of the virtual desktop with one
// button per monitor in its place; the user picks one and presses OK.
//
// ShowDialog lays the dialog out (MontaDialogo) and then shows it modally;
// tests call MontaDialogo and drive the buttons, so nothing waits on a modal
// window. Only ShowMonitorDialog and ShowDialog block.
#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "common/monitores.h"

class QLabel;
class QPushButton;
class QFrame;

namespace qv {

class frmMonitor : public QDialog {
  Q_OBJECT

 public:
  explicit frmMonitor(QWidget* parent = nullptr);
  ~frmMonitor() override;

  // The monitors shown; when left empty, the dialog takes a fresh clsMonitors.
  clsMonitors* cMonitorClass = nullptr;

  void Owner(QWidget* owner);
  void DialogCaption(std::string_view CaptionString);
  void Prompt(std::string_view PromptString);

  // Sizes the desktop map to a quarter of the dialog's monitor width (the
  // map keeps the desktop's proportions), places the prompt and the buttons
  // under it, centres the dialog on the owner's monitor (or the one at the
  // desktop's point (1, 1)) and puts one "Monitor <n>" button per monitor.
  void MontaDialogo();
  // MontaDialogo, then shown modally until OK or Cancel.
  void ShowDialog();
  // 0 when cancelled, else the chosen monitor's position in Monitors from 1.
  int DialogResult() const { return dialogResult_; }

  // The controls, named as the design names them.
  QFrame* picDesktop;
  QLabel* lblPrompt;
  std::array<QPushButton*, 2> cmdAction;  // 0 OK, 1 Cancel
  std::vector<QPushButton*> cmdMonitor;

  void cmdMonitor_Click(int Index);
  void cmdAction_Click(int Index);
  // Esc and the close box answer as Cancel does.
  void reject() override;

 protected:
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void Form_Resize();

  QPointer<QWidget> owner_;
  std::unique_ptr<clsMonitors> proprio_;
  int escolha_ = 0;
  int dialogResult_ = 0;
};

// Shows the picker over those monitors; 0 when cancelled, else the chosen
// monitor's position in Monitors counted from 1.
int ShowMonitorDialog(clsMonitors& monitores, std::string_view Prompt, std::string_view Caption,
                      QWidget* OwnerForm = nullptr);

}  // namespace qv
