// The simulator window's "APLICAR", "Corta Data" and package buttons: the
// window hands its boxes, ticks and tables to the plain code and tells the
// user what came of it.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>

#include <filesystem>

#include "chart/janela/comandos_grafico.h"
#include "chart/janela/graficos_do_processo.h"
#include "common/arquivo_texto.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "simulator/aplica_mlp.h"
#include "simulator/corte_mlp.h"
#include "simulator/frm_mlp.h"
#include "simulator/nucleo/pacote_escrito_mlp.h"

namespace qv {

namespace {

constexpr const char* kNaoSalvo = "O MLP não foi salvo";

std::vector<std::string> Marcadas(const QTreeWidget* lvw) {
  std::vector<std::string> v;
  for (int i = 0; i < lvw->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = lvw->topLevelItem(i);
    if (item->checkState(0) == Qt::Checked) v.push_back(item->text(0).toStdString());
  }
  return v;
}

}  // namespace

void FrmMLP::MontaPacote(QWidget* f) {
  cmdAplicar_ = new QPushButton(QStringLiteral("APLICAR"), f);
  cmdAplicar_->setObjectName(QStringLiteral("cmdAplicar"));
  cmdAplicar_->setGeometry(1048, 4, 80, 28);
  connect(cmdAplicar_, &QPushButton::clicked, this, [this] { cmdAplicar_Click(); });
  cmdCortaData_ = new QPushButton(QStringLiteral("Corta Data"), f);
  cmdCortaData_->setObjectName(QStringLiteral("cmdCortaData"));
  cmdCortaData_->setGeometry(1132, 4, 90, 28);
  connect(cmdCortaData_, &QPushButton::clicked, this, [this] { cmdCortaData_Click(); });
  // A picture button without caption.
  cmdSalvar_ = new QPushButton(f);
  cmdSalvar_->setObjectName(QStringLiteral("cmdSalvar"));
  cmdSalvar_->setGeometry(1226, 4, 28, 28);
  cmdSalvar_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  cmdSalvar_->setToolTip(QStringLiteral("Salvar MLP"));
  connect(cmdSalvar_, &QPushButton::clicked, this, [this] { cmdSalvar_Click(); });
}

void FrmMLP::cmdAplicar_Click() {
  const int n = estado_.NumJanela;
  const std::string gain = txtGain_->text().toStdString(), loss = txtLoss_->text().toStdString();
  if (dialogos_.Mensagem(PerguntaAplicaMLP(gain, loss, n), "Pergunta", BotoesMsg::SimNao, IconeMsg::Pergunta) !=
      RespostaMsg::Sim)
    return;
  ComandosGrafico* grafico = graficos_.Cria(1);
  if (!grafico) return;
  PedidoAplicaMLP p{gain, loss, {}};
  for (int t = kTabSemana; t <= kTabMinuto; ++t)
    p.marcadas[static_cast<size_t>(t - kTabSemana)] = Marcadas(lvwMLP_[static_cast<size_t>(t)]);
  // The record as the chart holds it, changed in the values applied only,
  // and set back whole as the strategy window sets it.
  DefinicaoEstrategia d = grafico->LeEstrategia();
  const ResultadoAplicaMLP r = AplicaMLPNaEstrategia(p, d, n);
  if (!r.aplicado) {
    dialogos_.Mensagem(r.erro, "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    return;
  }
  grafico->DefineEstrategia(d);
  dialogos_.Mensagem(AvisoAplicadoMLP(n), "Informação", BotoesMsg::Ok, IconeMsg::Informacao);
}

void FrmMLP::cmdCortaData_Click() {
  const std::optional<std::string> resposta =
      dialogos_.Entrada(kPerguntaCorteMLP, kTituloCorteMLP, PropostaCorteMLP(estado_.TabOperMLP));
  // Cancel and an emptied box both remove the cut.
  DataCorte_ = resposta.value_or(std::string());
  cmdMLP_Click();
}

void FrmMLP::cmdSalvar_Click() {
  if (dialogos_.Mensagem("Deseja Salvar este MLP?\r\n\r\nEsta gravação guardará no mesmo arquivo:\r\n\r\n"
                         "1) O Layout do Gráfico\r\n2) Os Estudos Personalizados envolvidos\r\n"
                         "3) Os Filtros e Stops MLP\r\n4) Os históricos de Logs MLP",
                         "Pergunta", BotoesMsg::SimNao, IconeMsg::Pergunta) != RespostaMsg::Sim)
    return;
  const auto naoSalvo = [this] { dialogos_.Mensagem(kNaoSalvo, "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao); };
  // Under another outcome option than "Lucros && Perdas" the tables are
  // run once more before they are read (the option stays as chosen).
  if (!optLP_[0]->isChecked()) cmdMLP_Click();
  std::optional<PacoteMLP> pacote;
  std::optional<std::string> nome;
  {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    JanelaPacoteMLP j;
    j.layout = layoutDoPacote_ ? *layoutDoPacote_
                               : LeTexto(CaminhoPrograma("MLP_" + std::to_string(estado_.NumJanela) + ".zbl"));
    if (const QTreeWidget* serie = lvwMLP_[kTabSerie]; serie->topLevelItemCount() > 0)
      j.primeiraSerie = serie->topLevelItem(0)->text(0).toStdString();
    j.chkContra = chkContra_->isChecked();
    const QLineEdit* caixas[] = {txtGain_, txtLoss_, txtGainF_, txtLossF_, txtAjuste_, txtCorret_};
    for (size_t k = 0; k < 6; ++k) j.caixas[k] = caixas[k]->text().toStdString();
    j.tags = tags_;
    for (int i = 0; i < lvwSQN_->topLevelItemCount(); ++i)
      j.anosQualidade.push_back(lvwSQN_->topLevelItem(i)->text(0).toStdString());
    pacote = MontaPacoteMLP(estado_, j).pacote;
    if (pacote) nome = NomePropostoPacoteMLP(rodada_.lblMLP);
    QApplication::restoreOverrideCursor();
  }
  if (!pacote || !nome) return naoSalvo();
  std::string caminho =
      dialogos_.SalvaArquivo("Salvar", "Gravação MLP (*.mlp)|*.mlp", PastaPrograma() + "/Arquivos", *nome);
  if (caminho.empty()) return naoSalvo();
  // A name typed without extension gets the packages' own, which the
  // package opening lists.
  if (std::filesystem::path(caminho).extension().empty()) caminho += ".mlp";
  // Written beside the chosen file and renamed over it: an existing package
  // stays whole unless the new one stands complete.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool gravado = GravaTexto(caminho, EscrevePacoteMLP(*pacote));
  QApplication::restoreOverrideCursor();
  if (!gravado) return naoSalvo();
  dialogos_.Mensagem("MLP salvo com sucesso", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
}

}  // namespace qv
