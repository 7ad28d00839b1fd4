#include "menus/frm_botao1.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace qv {

namespace {

// Closed only by one of its buttons.
class frmBotao1 : public QDialog {
 public:
  using QDialog::QDialog;
  void reject() override {}
};

}  // namespace

std::string PainelAlvoQt::Botao(const std::string& titulo, int layout) {
  const auto botoes = BotoesPainelAlvo(layout);
  if (botoes.empty()) return "0";
  QString legenda = QString::fromStdString(titulo);
  legenda.remove('&');
  frmBotao1 d(QApplication::activeWindow());
  d.setObjectName("frmBotao1");
  d.setWindowTitle(legenda);
  d.setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto* linha = new QHBoxLayout(&d);
  int escolhido = botoes.front().painel;
  for (const BotaoPainelAlvo& b : botoes) {
    auto* botao = new QPushButton(QString::fromStdString(b.legenda), &d);
    botao->setObjectName(QString("cmdPainel%1").arg(b.painel));
    botao->setAutoDefault(false);
    QObject::connect(botao, &QPushButton::clicked, &d, [&d, &escolhido, p = b.painel] {
      escolhido = p;
      d.accept();
    });
    linha->addWidget(botao);
  }
  d.exec();
  return std::to_string(escolhido);
}

}  // namespace qv
