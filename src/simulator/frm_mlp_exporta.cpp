// The trades spreadsheet button: the sheet of the trades as the simulator
// re-simulates them with the window's current settings, written and opened.
#include <QApplication>
#include <QLineEdit>

#include "common/shell.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "simulator/frm_mlp.h"
#include "simulator/nucleo/exporta_operacoes_mlp.h"

namespace qv {

void FrmMLP::cmdExcel_Click() {
  // Before any run there is no summary to name the sheet by.
  const std::optional<std::string> titulo = TituloPlanilhaMLP(rodada_.lblMLP);
  if (!titulo) return;
  const std::string caminho = dialogos_.SalvaArquivo("Salvar", "Planilha do Excel (*.xls)|*.xls",
                                                     CaminhoPrograma("Arquivos/Planilhas"), *titulo);
  if (caminho.empty()) return;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  // The sheet shows the trades as the current settings simulate them.
  cmdMLP_Click();
  PlanilhaOperacoesMLP p;
  p.titulo = TituloPlanilhaMLP(rodada_.lblMLP).value_or(*titulo);
  p.operacoes = estado_.TabOperMLP;
  p.PrecoSaidaMLP = rodada_.PrecoSaidaMLP;
  p.SentidoOperacao = CV_;
  p.txtGain = txtGain_->text().toStdString();
  p.txtLoss = txtLoss_->text().toStdString();
  p.txtAjuste = txtAjuste_->text().toStdString();
  p.txtGainF = txtGainF_->text().toStdString();
  p.txtLossF = txtLossF_->text().toStdString();
  const int erro = GravaPlanilhaOperacoesMLP(caminho, p);
  QApplication::restoreOverrideCursor();
  if (erro != 0) {
    dialogos_.Mensagem("Não foi possível gravar a planilha " + caminho + ".", "Advertência", BotoesMsg::Ok,
                       IconeMsg::Exclamacao);
    return;
  }
  dialogos_.Mensagem("A planilha foi salva com sucesso e será aberta agora.", "Sucesso", BotoesMsg::Ok,
                     IconeMsg::Informacao);
  ExecutaShell(caminho, "Open", "0", 1);
}

}  // namespace qv
