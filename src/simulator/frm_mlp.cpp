#include "simulator/frm_mlp.h"

#include <QCloseEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "strategy/backtest/tabela_oper_mlp.h"

namespace qv {

FrmMLP::FrmMLP() : lvwOper_(new QTreeWidget(this)) {
  setObjectName(QStringLiteral("frmMLP"));
  setWindowTitle(QStringLiteral("MLP"));
  lvwOper_->setObjectName(QStringLiteral("lvwOper"));
  lvwOper_->setRootIsDecorated(false);
  lvwOper_->setHeaderLabels({QStringLiteral("Ativo"), QStringLiteral("Data Entrada"), QStringLiteral("Preço Entrada"),
                             QStringLiteral("Data Saída"), QStringLiteral("Preço Saída")});
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(lvwOper_);
  resize(640, 400);
}

void FrmMLP::Preenche(const TabelaOperMLP& tabela, QWidget* grafico) {
  grafico_ = grafico;
  lvwOper_->clear();
  for (const std::array<std::string, 9>& t : tabela.TabOperMLP) {
    auto* item = new QTreeWidgetItem(lvwOper_);
    // Columns 1 to 4 of the table and its symbol (column 9).
    const std::string* celulas[] = {&t[8], &t[0], &t[1], &t[2], &t[3]};
    for (int c = 0; c < 5; ++c) item->setText(c, QString::fromStdString(*celulas[c]));
  }
}

void FrmMLP::closeEvent(QCloseEvent* e) {
  if (grafico_) {
    grafico_->show();
    grafico_->activateWindow();
  }
  e->accept();
}

void SimuladorMLPJanela::Mostra(const TabelaOperMLP& tabela, QWidget* grafico) {
  static QPointer<FrmMLP> janela;
  if (!janela) janela = new FrmMLP;
  janela->Preenche(tabela, grafico);
  janela->show();
  janela->raise();
  janela->activateWindow();
}

}  // namespace qv
