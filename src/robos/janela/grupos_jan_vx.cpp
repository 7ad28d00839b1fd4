// The manager window's stop-group panel and the robot panel's choice of
// group: a group's stop loss and stop gain in reais, confirmed with the
// questions a negative gain or a positive loss asks, and the "Stop $" list
// of the configured groups.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/dialogos.h"
#include "robos/janela/frm_vx.h"
#include "robos/janela/tabelas_vx.h"
#include "robos/texto_vx.h"

namespace qv {

void frmVX::EscolhasGrupo(const std::string& atual) {
  cboSF->clear();
  for (const std::string& g : EscolhasGrupoVX(e_)) cboSF->addItem(QString::fromStdString(g));
  const int k = cboSF->findText(QString::fromStdString(atual));
  cboSF->setCurrentIndex(k < 0 ? 0 : k);
}

void frmVX::l2Config_Click(int j) {
  // As the robot panel, only while the robots are off.
  if (e_.lblON == kVXLigado || j < 0 || j >= kGruposVX || !e_.grupos[j].configurado) return;
  if (fraConfig2->isVisible()) {
    cmdCancel2_Click();
    return;
  }
  grupoEditado_ = j;
  const GrupoStopVX& g = e_.grupos[j];
  lblConfig2->setText(QString::fromStdString("Config Stop Financeiro - " + g.l2Nome));
  txtSL2->setText(QString::fromStdString(g.fLoss.empty() ? "0,00" : g.fLoss));
  txtSG2->setText(QString::fromStdString(g.fGain.empty() ? "0,00" : g.fGain));
  fraConfig2->show();
  txtSL2->setFocus();
  txtSL2->selectAll();
}

void frmVX::cmdOK2_Click() {
  auto pergunta = [this](const char* texto, const char* titulo) {
    return s_.dialogos.Mensagem(texto, titulo, BotoesMsg::SimNao, IconeMsg::Pergunta, 2) == RespostaMsg::Sim;
  };
  const auto ganho = NumVX(txtSG2->text().trimmed().toStdString());
  if (!ganho) {
    s_.dialogos.Mensagem("Valor em R$ do Stop Gain inválido.", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    txtSG2->setFocus();
    return;
  }
  if (*ganho <= 0 && !pergunta("O Stop GAIN possui um valor NEGATIVO. Isto está correto?\r\n\r\nClique em NÃO para "
                               "corrigir o valor.",
                               "Confirmação de Stop GAIN")) {
    txtSG2->setFocus();
    return;
  }
  const auto perda = NumVX(txtSL2->text().trimmed().toStdString());
  if (!perda) {
    s_.dialogos.Mensagem("Valor em R$ do Stop Loss inválido.", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    txtSL2->setFocus();
    return;
  }
  if (*perda >= 0 && !pergunta("O Stop LOSS possui um valor POSITIVO. Isto está correto?\r\n\r\nClique em NÃO para "
                               "corrigir o valor.",
                               "Confirmação de Stop LOSS")) {
    txtSL2->setFocus();
    return;
  }
  if (!GuardaGrupoVX(e_, grupoEditado_, *perda, *ganho)) return;
  cmdCancel2_Click();
  Mostra();
}

void frmVX::cmdApaga2_Click() {
  // The robots bound to the letter keep it; nothing is recounted.
  if (grupoEditado_ >= 0 && grupoEditado_ < kGruposVX && e_.lblON != kVXLigado) e_.grupos[grupoEditado_].configurado = false;
  cmdCancel2_Click();
  Mostra();
}

void frmVX::cmdCancel2_Click() {
  fraConfig2->hide();
  grupoEditado_ = -1;
  cmdNStop->setFocus();
}

}  // namespace qv
