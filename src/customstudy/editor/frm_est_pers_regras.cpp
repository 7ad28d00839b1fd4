// The levels (over-bought, over-sold, zero line) and the six rule rows of
// the custom-study editor, and the checks that keep a rule from naming a
// line or level that is not in the study.
#include "customstudy/editor/frm_est_pers.h"

#include "platform/dialogos.h"
#include "platform/numeros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace qv {
namespace {

constexpr const char* kPadraoNivel[] = {"80", "20", "0"};
constexpr const char* kOperandoNivel[] = {"Linha SC", "Linha SV", "Linha Zero"};

void AvisaNaoConfigurada(Dialogos& d) {
  d.Mensagem("Esta linha ainda não está configurada.", "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
}

bool EhNumero(const QLineEdit* caixa) { return LeNumero(caixa->text().toStdString()).has_value(); }

}  // namespace

void frmEstPers::chkSCV_Click(int Index) {
  if (chkSCV[Index]->isChecked()) {
    // While the study draws on the price pane the levels are not in use: a
    // level ticked then (by a loaded study) keeps its box closed.
    PintaCaixa(txtSCV[Index], chkSCV[Index]->isEnabled());
    txtSCV[Index]->setText(kPadraoNivel[Index]);
    FocaNoFim(txtSCV[Index]);
    return;
  }
  txtSCV[Index]->clear();
  PintaCaixa(txtSCV[Index], false);
  for (int i = 0; i < 6; ++i)
    if (cboLinhasSCV[i]->currentText() == kOperandoNivel[Index]) cboLinhasSCV[i]->setCurrentIndex(-1);
}

void frmEstPers::txtSCV_Click(int Index) {
  if (!EhNumero(txtSCV[Index])) txtSCV[Index]->setText(kPadraoNivel[Index]);
}

void frmEstPers::cboLinhas_Click(int Index) {
  const int n = cboLinhas[Index]->currentIndex() + 1;
  if (n < 1 || n > 4 || chkLinha[n - 1]->isChecked()) return;
  cboLinhas[Index]->setCurrentIndex(-1);
  AvisaNaoConfigurada(dialogos_);
  chkLinha[n - 1]->setFocus();
}

void frmEstPers::cboLinhas_KeyPress(int Index) {
  for (QComboBox* c : {cboLinhas[Index], cboOperador[Index], cboLinhasSCV[Index]}) c->setCurrentIndex(-1);
}

void frmEstPers::cboLinhasSCV_Click(int Index) {
  QComboBox* lista = cboLinhasSCV[Index];
  if (lista->currentText() == "Número") {
    PintaCaixa(txtNum[Index], true);
    txtNum[Index]->setText("0");
    FocaNoFim(txtNum[Index]);
    return;
  }
  txtNum[Index]->clear();
  PintaCaixa(txtNum[Index], false);
  const int escolha = lista->currentIndex();
  QCheckBox* requerida = nullptr;
  bool disponivel = true;
  if (escolha >= 0 && escolha < 4) {
    requerida = chkLinha[escolha];
    disponivel = requerida->isChecked();
  } else if (escolha >= 4 && escolha < 7) {
    requerida = chkSCV[escolha - 4];
    disponivel = requerida->isChecked() && requerida->isEnabled();
  }
  if (disponivel) return;
  lista->setCurrentIndex(-1);
  AvisaNaoConfigurada(dialogos_);
  if (requerida->isEnabled()) requerida->setFocus();
}

void frmEstPers::txtNum_Click(int Index) {
  if (!EhNumero(txtNum[Index])) txtNum[Index]->setText("0");
}

}  // namespace qv
