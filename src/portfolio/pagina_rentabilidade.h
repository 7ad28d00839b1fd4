#pragma once
// The "Rentabilidade" tab of the portfolio window: the monthly table
// (lvwAtivos) and the chart of the months with sales (graRent), rebuilt
// every time the tab is opened.
#include <QWidget>

#include <string>
#include <vector>

#include "portfolio/rentabilidade_mensal.h"

class QTreeWidget;

namespace qv {

class frmCarteira;
struct ServicosCarteira;

// The bars of the months with sales, with their title.
class GraficoRentabilidade : public QWidget {
 public:
  explicit GraficoRentabilidade(QWidget* pai);
  void Define(std::vector<BarraMesVenda> barras);
  const std::vector<BarraMesVenda>& Barras() const { return barras_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::vector<BarraMesVenda> barras_;
};

class PaginaRentabilidade : public QWidget {
 public:
  PaginaRentabilidade(frmCarteira& janela, const ServicosCarteira& servicos, QWidget* pai);

  // The tab's opening: the notice, the monthly table, the chart.
  void AbreRentabilidade();
  // The monthly table alone.
  void CarregaCART();
  // The list's lines as shown, for the spreadsheet.
  const std::vector<TextosLinhaRentabilidade>& Linhas() const { return linhas_; }

 private:
  frmCarteira& janela_;
  const ServicosCarteira& servicos_;
  QTreeWidget* lvwAtivos_ = nullptr;
  GraficoRentabilidade* graRent_ = nullptr;
  std::vector<TextosLinhaRentabilidade> linhas_;
};

}  // namespace qv
