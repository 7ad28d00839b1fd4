#pragma once
// What this folder adds to the portfolio window's pages besides the grids:
// the portfolio commands and the row and grouping buttons of the first two
// tabs, the configuration tab, the "Rentabilidade" tab, the spreadsheet
// button and the saving of the simulation text. The window builds one when
// its pages exist and tells it when the configuration is to be reloaded.
#include "portfolio/banco_carteira.h"

#include <QObject>

#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QPushButton;
class QWidget;

namespace qv {

class frmCarteira;
class PaginaConfiguracao;
class PaginaRentabilidade;
struct ServicosCarteira;

class AbasCarteira : public QObject {
 public:
  AbasCarteira(frmCarteira& janela, const ServicosCarteira& servicos);

  // CarregaConfiguracao of the configuration tab.
  void CarregaConfiguracao();
  PaginaConfiguracao& Configuracao() { return *configuracao_; }
  PaginaRentabilidade& Rentabilidade() { return *rentabilidade_; }

  void cmdCarteira_Click();
  void cmdEditCart_Click();
  void cmdExcluir_Click();
  void cmdRem_Click();
  void cmdRem2_Click();
  void cmdAgrupar_Click();
  void chkAgrup_Click(int indice);
  void cmdExcel_Click();
  void cmdGraf_Click();
  void cmdSalvarSimu_Click();

 protected:
  bool eventFilter(QObject* alvo, QEvent* ev) override;

 private:
  void MontaComandosOperacoes();
  void RemoveLinha(int grade, const std::string& chave, const RefOperacao& ref);
  // A new portfolio, or the chosen one renamed, from the input box's answer.
  void CadastraNome(const std::optional<std::string>& nome, bool renomeando);

  frmCarteira& janela_;
  const ServicosCarteira& servicos_;
  PaginaConfiguracao* configuracao_ = nullptr;
  PaginaRentabilidade* rentabilidade_ = nullptr;
  QWidget* cabecaOperacoes_ = nullptr;  // the head of the open operations' page
  // The pages the filter watches, kept apart from the window: their events
  // still come while the window is being destroyed, when it can no longer
  // be asked for them.
  QWidget* paginaOperacoes_ = nullptr;
  QWidget* paginaRentabilidade_ = nullptr;
  std::array<QCheckBox*, 100> chkAgrup_{};
  std::array<std::string, 100> tagAgrup_;
  std::array<RefOperacao, 100> refAgrup_;  // the operation under each box
};

}  // namespace qv
