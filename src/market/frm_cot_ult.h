#pragma once
// frmCotUlt, the last-quotes window ("Últimas Cotações"): the kind and the
// date chosen at the top, the header bar that sorts by a click, and the
// table drawn below it with coloured variations and mini candles. A click
// on a symbol opens it in chart window 1; the spreadsheet button exports
// the table. One per process.
#include <QWidget>
#include <string>
#include <vector>

#include "market/ultimas_cotacoes.h"

class QComboBox;
class QDateEdit;
class QHeaderView;
class QLabel;
class QScrollBar;
class QStandardItemModel;
class QTimer;
class QToolButton;

namespace qv {

class GraficosDoProcesso;
class PainelCotUlt;

class frmCotUlt : public QWidget {
  Q_OBJECT

 public:
  // `graficos`: the chart windows whose window 1 the table opens symbols in.
  explicit frmCotUlt(const GraficosDoProcesso& graficos, QWidget* pai = nullptr);
  ~frmCotUlt() override;

  // The one window of the process, shown (created when missing).
  static frmCotUlt* Mostra(const GraficosDoProcesso& graficos);
  static frmCotUlt* Aberta();  // null when none is open

  void CarregaUltimas();
  void Display_Grid();
  void DesenhaTabela();

  const std::vector<LinhaUltimas>& Linhas() const { return linhas_; }
  const std::string& LinhaComparacao() const { return linhaComparacao_; }
  int TotalLinhas() const { return static_cast<int>(linhas_.size()); }
  int LinhasVisiveis() const { return linhasVisiveis_; }
  int Rolagem() const;

  // Called by the drawing surface.
  void picCU_MouseUp(double x, double y);
  void lvwCU_ColumnClick(int coluna);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Timer1_Timer();
  void cboAtivos_Click();
  void dtpData_Change();
  void cmdExcel_Click();
  std::string Legenda() const;

  QComboBox* cboAtivos_;
  QToolButton* cmdExcel_;
  QDateEdit* dtpData_;
  QHeaderView* lvwCU_;
  QStandardItemModel* cabecalho_;
  PainelCotUlt* picCU_;
  QScrollBar* vsCU_;
  QTimer* Timer1_;
  std::vector<LinhaUltimas> linhas_;
  std::string linhaComparacao_;
  int linhasVisiveis_ = 0;
  int colunaOrdem_ = 1;
  bool descendente_ = false;
  bool primeiraCarga_ = true;
  bool carregando_ = false;
  const GraficosDoProcesso& graficos_;
  bool seguindoSubstituta_ = false;  // this load follows a date the service named
};

}  // namespace qv
