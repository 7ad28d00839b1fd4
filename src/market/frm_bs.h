#pragma once
// frmBS, "Aplicar Black-Scholes (Opções)": prices one stock option from the
// typed inputs (underlying price, strike, expiry and business days,
// volatility, rate, dividend yield, type) and shows the model price, its
// difference to the market price, the implied volatility and the Greeks.
// An option code fills the inputs from the service (the look-up,
// frm_bs_consulta.cpp). Modeless over its chart window, one per process;
// it deletes itself when closed.
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "market/calculadora_opcoes.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace qv {

class Dialogos;
class GraficosDoProcesso;
class ProgramaDoBanco;
class Relogio;
struct ServicosBusca;

// What the window works with: the clock for today, the databases, the
// boxes it shows and the fetches of the look-up.
struct ContextoBS {
  const Relogio& relogio;
  ProgramaDoBanco& banco;
  Dialogos& dialogos;
  // The chart windows: "Gráfico" opens the option in window 1.
  const GraficosDoProcesso& graficos;
  // The service and quote pages of the look-up; empty in window tests that
  // never reach a page.
  // A synchronous GET (chart window 1's transfer control): no value when
  // the page could not be fetched.
  std::function<std::optional<std::string>(const std::string& url)> pagina;
  // The quote page through PegaURL with its reply kept ("" before the
  // background fetch answered).
  std::function<std::string(const std::string& url)> cotacao;
};

class frmBS : public QWidget {
  Q_OBJECT

 public:
  frmBS(ContextoBS contexto, QWidget* dono);

  QLineEdit *txtOpcao, *txtAtivo, *txtPAtivo, *txtPMercado, *txtPExercicio, *txtVencimento;
  QLineEdit *txtVolatilidade, *txtJuros, *txtDividendos, *txtPBS, *txtVolImplicita;
  QPushButton *cmdOK, *cmdCalc, *cmdGraf;
  QLabel *lblDesc, *lblAtivo, *lblPP, *lblGregas;
  QDateEdit* dtpVenc;
  QCheckBox* chkVenc;
  QComboBox* cboTipo;
  QTimer* Timer1;

  void ContaDiasUteis(const std::string& vencimento);  // "" or "00000000": the picker's date
  void ProximoVencimento();
  void cmdCalc_Click();
  void cmdGraf_Click();
  void chkVenc_Click();
  void txtAtivo_LostFocus();
  // The option look-up (cmdOK, Enter in txtOpcao, Timer1).
  void cmdOK_Click();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  Data Hoje() const;
  std::optional<double> Volatilidade();  // of the market price, from the boxes as they stand
  std::string PrecoLocal(const std::string& simbolo);
  void Carrega();

  ContextoBS c_;
  // The start of the business-day count when set (the look-up's estimate
  // over past days); today otherwise.
  std::optional<Data> dataInicial_;
};

// Opens the calculator over `dono` (brought forward when already open).
frmBS* AbreBlackScholes(ContextoBS contexto, QWidget* dono);
// The open calculator, or null.
frmBS* BlackScholesAberto();

}  // namespace qv
