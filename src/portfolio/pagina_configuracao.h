#pragma once
// The "Configuração" tab's own controls: brokers, deposits and withdrawals,
// the "Bolsa & Mercado" options, and the backup commands.
#include <QWidget>

#include <array>
#include <string>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qv {

class frmCarteira;
struct ServicosCarteira;

class PaginaConfiguracao : public QWidget {
 public:
  PaginaConfiguracao(frmCarteira& janela, const ServicosCarteira& servicos, QWidget* pagina);

  // Fills the lists and the option boxes from the database.
  void CarregaConfiguracao();

  void cmdCorret_Click();
  void cmdInserir_Click();
  void cmdRemover_Click();
  void cmdSalv2_Click();
  void cmdStatus_Click();
  void cmdZerar_Click();
  // An option box losing the focus stores its value.
  void Opcao_LostFocus(int indice);
  void cmdBUP_Click();
  void cmdRBupLoc_Click();
  void InformaBackupWeb();

 protected:
  bool eventFilter(QObject* alvo, QEvent* ev) override;

 private:
  void lvwCorret_ItemClick(QTreeWidgetItem* item);
  void lvwLancamento_ItemClick(QTreeWidgetItem* item, bool aplic);
  void Falha(const std::string& texto);
  // ColumnClick: the sort column's header flips the order, another one
  // becomes the sort column, ascending. Kept across refills.
  void lvw_ColumnClick(int lista, int coluna);
  void Ordena(int lista);

  frmCarteira& janela_;
  const ServicosCarteira& servicos_;
  QWidget* pagina_;
  QWidget* backup_ = nullptr;
  QLineEdit* txtCorretora_ = nullptr;
  QLineEdit* txtCorretR_ = nullptr;
  QLineEdit* txtCorretP_ = nullptr;
  QPushButton* cmdStatus_ = nullptr;
  QTreeWidget* lvwCorret_ = nullptr;
  QComboBox* cboAplic_ = nullptr;
  QDateEdit* dtpData_ = nullptr;
  QLineEdit* txtAplic_ = nullptr;
  QTreeWidget* lvwAplic_ = nullptr;
  QTreeWidget* lvwResg_ = nullptr;
  std::array<QLineEdit*, 7> opcoes_{};
  QPushButton* cmdSalv2_ = nullptr;
  struct OrdemLista {
    int coluna;
    bool crescente;
  };
  std::array<OrdemLista, 3> ordem_{{{0, true}, {2, false}, {2, false}}};  // brokers; deposits, withdrawals newest first
  std::string marcaRemover_;  // "A" deposits, "R" withdrawals, "" none
  std::string dataAplic_, dataResg_;
};

}  // namespace qv
