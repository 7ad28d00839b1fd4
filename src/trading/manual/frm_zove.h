#pragma once
// The manual order panel "Diraradu" (frmZove) of chart windows 1 to 5: it
// buys, sells, zeroes and reverses a position in the chart's symbol at once
// or when the quote reaches a start price, by recording entries and exits on
// the window's two robot lines of the advanced-operation screen, shows the
// symbol's live quote and the lines' results, and covers a side's buttons
// while its line cannot take orders.
#include <QWidget>

#include <optional>
#include <string>

#include "platform/dialogos.h"
#include "trading/manual/linhas_zqop.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace qv {

class ComandosGrafico;

class frmZove : public QWidget {
 public:
  frmZove(ComandosGrafico& janela, Dialogos& dialogos);
  // The opening's checks; false when the panel closed itself.
  bool Carrega();

  void cmdCP_Click();
  void cmdVD_Click();
  void cmdZCompra_Click();
  void cmdZVenda_Click();
  void cmdCancelarC_Click();
  void cmdCancelarV_Click();
  void txtPreco_LostFocus();
  void Timer1_Timer();

  bool StartCompraArmado() const;
  bool StartVendaArmado() const;
  bool CompraMostrada() const;
  bool VendaMostrada() const;
  void DefinePreco(const std::string& texto);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  bool VerificaRoteadorZQOP();
  bool VinculaLinhasZQOP();
  void cmdZeraC_V_Click();
  void cmdZeraV_C_Click();
  void cmdCopy_Click();
  void MostraResultado(bool compra, const Operacao& o);
  void ArmaStart(bool compra);
  std::string Simbolo() const;

  ComandosGrafico& j_;
  Dialogos& d_;
  LinhasZQOP linhas_;
  double cotacao_ = 0;             // hundredths; 0 until a tick read one
  std::string horaCotacao_;        // the live record's time, yyyymmddhhmmss
  std::string vinculado_;          // the linked symbol
  // An armed START: its price and the quote time at arming (it fires only
  // on a newer quote).
  std::optional<double> startC_, startV_;
  std::string horaStartC_, horaStartV_;
  QLineEdit* txtAtivo_ = nullptr;
  QLineEdit* txtPreco_ = nullptr;
  QLabel *lblCot_ = nullptr, *lblCP_ = nullptr, *lblVD_ = nullptr, *lblStartCP_ = nullptr, *lblStartVD_ = nullptr;
  QLabel *lblFC_ = nullptr, *lblFV_ = nullptr, *lblFraC_ = nullptr, *lblFraV_ = nullptr;
  QPushButton *cmdCP_ = nullptr, *cmdVD_ = nullptr, *cmdZCompra_ = nullptr, *cmdZVenda_ = nullptr;
  QPushButton *cmdZeraC_V_ = nullptr, *cmdZeraV_C_ = nullptr, *cmdCancelarC_ = nullptr, *cmdCancelarV_ = nullptr;
  QPushButton* cmdCopy_ = nullptr;
  QCheckBox* chkCopy_ = nullptr;
  QFrame *fraC_ = nullptr, *fraV_ = nullptr;
  QTimer* Timer1_ = nullptr;
  bool emTique_ = false;
};

}  // namespace qv
