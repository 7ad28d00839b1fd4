#include "menus/frm_botao1.h"

#include "chart/janela/graficos_do_processo.h"
#include "common/formularios.h"
#include "platform/texto_qt.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QPushButton>

#include <array>

namespace qv {

namespace {

// Closed only by one of its buttons: Esc and the close box do nothing.
class frmBotao1 : public QDialog {
 public:
  frmBotao1(QWidget* dono, const std::string& titulo, const std::vector<BotaoPainelAlvo>& botoes)
      : QDialog(dono, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint) {
    setObjectName("frmBotao1");
    QString legenda = QString::fromStdString(titulo);
    legenda.remove('&');
    setWindowTitle(legenda);
    // The question the window's picture asks above its buttons.
    auto* coluna = new QVBoxLayout(this);
    auto* pergunta = new QLabel(Q(kPerguntaPainel), this);
    pergunta->setObjectName("lblPergunta");
    coluna->addWidget(pergunta);
    auto* linha = new QHBoxLayout;
    coluna->addLayout(linha);
    QFont fonte("Tahoma");
    fonte.setPointSizeF(9.75);
    fonte.setBold(true);
    const std::array<const char*, 3> kLegendas = {"Gráf Aux 1", "Gráf Aux 2", "Gráf Aux 3"};
    for (size_t i = 0; i < kLegendas.size(); ++i) {
      cmd123[i] = new QPushButton(kLegendas[i], this);
      cmd123[i]->setObjectName(QString("cmd123%1").arg(i));
      cmd123[i]->setFont(fonte);
      // Return picks the button that has the focus, as Space does.
      cmd123[i]->setAutoDefault(true);
      cmd123[i]->hide();
      linha->addWidget(cmd123[i]);
      connect(cmd123[i], &QPushButton::clicked, this, [this, i] { cmd123_Click(static_cast<int>(i)); });
    }
    // The buttons the layout offers, each answering its own pane.
    for (const BotaoPainelAlvo& b : botoes) {
      if (b.painel < 0 || b.painel > 2) continue;
      cmd123[static_cast<size_t>(b.painel)]->setText(QString::fromStdString(b.legenda));
      cmd123[static_cast<size_t>(b.painel)]->show();
    }
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    CentraSobre(*this, dono);
  }

  void reject() override {
    if (respondido_) QDialog::reject();
  }

  std::string TextoTemp = "0";
  std::array<QPushButton*, 3> cmd123{};

 protected:
  void showEvent(QShowEvent* e) override {
    QDialog::showEvent(e);
    for (QPushButton* b : cmd123)
      if (b->isVisible()) {
        b->setFocus();
        break;
      }
  }

 private:
  void cmd123_Click(int indice) {
    TextoTemp = std::to_string(indice);
    respondido_ = true;
    accept();
  }

  bool respondido_ = false;
};

}  // namespace

std::string PainelAlvoQt::Botao(const std::string& titulo, int layout) {
  const auto botoes = BotoesPainelAlvo(layout);
  // No auxiliary pane shown: the first one, without asking.
  if (botoes.empty()) return "0";
  QWidget* dono = graficos_.JanelaQt(1);
  if (!dono || !dono->isVisible()) dono = QApplication::activeWindow();
  frmBotao1 d(dono, titulo, botoes);
  d.exec();
  return d.TextoTemp;
}

}  // namespace qv
