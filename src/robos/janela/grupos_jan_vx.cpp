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
  GrupoStopVX& g = e_.grupos[j];
  // A limit that is no number opens, and stays, as 0.
  for (std::string* f : {&g.fLoss, &g.fGain})
    if (!EhNumeroVX(*f)) *f = "0";
  txtSL->setText(QString::fromStdString(TextoVX(ArredondaParVX(*NumVX(g.fLoss)))));
  txtSG->setText(QString::fromStdString(TextoVX(ArredondaParVX(*NumVX(g.fGain)))));
  lblConfig2->setText(QString::fromStdString("Config Stop Financeiro - " + g.l2Nome));
  fraConfig2->setProperty("Tag", QString::number(j));
  // Groups A to E open below their row, F to J above it.
  ColocaJuntoDaLinha(fraConfig2, grupos_[j].l2Config, j < 5, LarguraQuadroVX::Corpo);
  txtSL->setFocus();
  txtSL->selectAll();
}

void frmVX::cmdOK2_Click() {
  auto pergunta = [this](const char* texto, const char* titulo) {
    return s_.dialogos.Mensagem(texto, titulo, BotoesMsg::SimNao, IconeMsg::Pergunta, 2) == RespostaMsg::Sim;
  };
  const auto ganho = NumVX(txtSG->text().trimmed().toStdString());
  if (!ganho) {
    s_.dialogos.Mensagem("Valor em R$ do Stop Gain inválido.", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    txtSG->setFocus();
    return;
  }
  if (*ganho <= 0 && !pergunta("O Stop GAIN possui um valor NEGATIVO. Isto está correto?\r\n\r\nClique em NÃO para "
                               "corrigir o valor.",
                               "Confirmação de Stop GAIN")) {
    txtSG->setFocus();
    return;
  }
  const auto perda = NumVX(txtSL->text().trimmed().toStdString());
  if (!perda) {
    s_.dialogos.Mensagem("Valor em R$ do Stop Loss inválido.", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    txtSL->setFocus();
    return;
  }
  if (*perda >= 0 && !pergunta("O Stop LOSS possui um valor POSITIVO. Isto está correto?\r\n\r\nClique em NÃO para "
                               "corrigir o valor.",
                               "Confirmação de Stop LOSS")) {
    txtSL->setFocus();
    return;
  }
  if (!GuardaGrupoVX(e_, TagDoPainelVX(fraConfig2), *perda, *ganho)) return;
  cmdCancel2_Click();
  Mostra();
}

void frmVX::cmdApaga2_Click() {
  // The robots bound to the letter keep it; nothing is recounted.
  const int j = TagDoPainelVX(fraConfig2);
  if (j >= 0 && j < kGruposVX && e_.lblON != kVXLigado) e_.grupos[j].configurado = false;
  cmdCancel2_Click();
  Mostra();
}

void frmVX::cmdCancel2_Click() {
  fraConfig2->hide();
  cmdNStop->setFocus();
}

}  // namespace qv
