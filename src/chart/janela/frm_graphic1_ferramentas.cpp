// The chart window's configurable toolbar: its buttons come from the
// toolbar service of the menus (the support database's tblTBR, shared by
// every chart window).
#include "chart/janela/frm_graphic1.h"
#include "chart/janela/servico_barra.h"
#include "chart/janela/servicos_janela.h"
#include "chart/janela/servico_comandos_janela.h"
#include "chart/janela/ids_comandos_janela.h"
#include "common/sessao.h"
#include "platform/dialogos.h"
#include "platform/comando_registrado.h"

#include <QAction>
#include <QPointer>
#include <QToolBar>

#include <algorithm>

namespace qv {

void frmGraphic1::CriaTabelaFerr() {
  // A support database that cannot be opened leaves the bar as it is.
  if (registro_.Servico<ServicoBarraFerramentas>().CriaTabela()) CarregaFerr();
}

bool MesmosBotoes(const std::vector<BotaoBarra>& a, const std::vector<BotaoBarra>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const BotaoBarra& x, const BotaoBarra& y) {
    return x.separador == y.separador && x.chave == y.chave && x.dica == y.dica &&
           x.figura.cacheKey() == y.figura.cacheKey() && x.deEstado == y.deEstado && x.ativo == y.ativo;
  });
}

// The bar's actions and buttons made ahead, while the launcher waits, from
// the table as it is then: the start keeps them when its own read of the
// table finds the same bar.
void frmGraphic1::PreparaBarraDeBotoes() {
  std::vector<BotaoBarra> botoes = registro_.Servico<ServicoBarraFerramentas>().BotoesJaGravados();
  if (botoes.empty()) return;
  MontaBotoes(botoes);
  botoesAdiantados_ = std::move(botoes);
}

void frmGraphic1::CarregaFerr() {
  const std::vector<BotaoBarra> botoes = registro_.Servico<ServicoBarraFerramentas>().Botoes();
  if (botoes.empty()) return;
  if (botoesAdiantados_.empty() || !MesmosBotoes(botoes, botoesAdiantados_)) {
    tbrBotoes->clear();
    MontaBotoes(botoes);
  }
  botoesAdiantados_.clear();
  // Off-line there is no news feed to show.
  if (SessaoAtual().ModoTeste == "Teste")
    for (QAction* a : tbrBotoes->actions())
      if (!a->isSeparator() && a->data().toString() == QLatin1String("news")) {
        a->setEnabled(false);
        break;
      }
  tbrBotoes->show();
  MarcarRetas();
}

void frmGraphic1::MontaBotoes(const std::vector<BotaoBarra>& botoes) {
  for (const BotaoBarra& b : botoes) {
    // A button's action is complete before the bar takes it: the bar makes
    // its button once, instead of updating it at every property set.
    auto* a = new QAction(tbrBotoes);
    if (b.separador) {
      a->setSeparator(true);
    } else {
      a->setIcon(b.figura);
      a->setObjectName(QString::fromStdString("btn_" + b.chave));
      a->setData(QString::fromStdString(b.chave));
      a->setToolTip(QString::fromStdString(b.dica));
      a->setText(QString::fromStdString(b.dica));
      a->setCheckable(b.deEstado);
      const std::string chave = b.chave;
      // A pressed button shows its command's state, not the click: one whose
      // command changed nothing ("Gráfico Comparativo") springs back.
      connect(a, &QAction::triggered, this, [this, chave] {
        tbrFerr_ButtonClick(chave);
        MarcarRetas();
      });
    }
    // A hidden button keeps its place: the ones after it keep their positions.
    a->setVisible(b.ativo);
    tbrBotoes->addAction(a);
    if (!b.separador)
      if (QWidget* w = tbrBotoes->widgetForAction(a)) w->setObjectName(a->objectName());
  }
}

void frmGraphic1::MarcarRetas() {
  const std::vector<std::string> marcados = comandos_.BotoesMarcados();
  for (QAction* a : tbrBotoes->actions()) {
    if (!a->isCheckable()) continue;
    const std::string chave = a->data().toString().toStdString();
    a->setChecked(std::find(marcados.begin(), marcados.end(), chave) != marcados.end());
  }
}

void frmGraphic1::mnuBarra1_Click() {
  CriaTabelaFerr();
  registro_.Servico<ServicoBarraFerramentas>().Personaliza(this, registro_.Servico<Dialogos>());
}

void frmGraphic1::mnuBarra2_Click() {
  const std::string pergunta =
      "Deseja realmente recarregar a barra de ferramentas\nna apresentação de botões original?\n\n"
      "Obs.: Esta operação não poderá ser desfeita.";
  if (registro_.Servico<Dialogos>().Mensagem(pergunta, "Pergunta", BotoesMsg::SimNao, IconeMsg::Pergunta) !=
      RespostaMsg::Sim)
    return;
  if (registro_.Servico<ServicoBarraFerramentas>().Recarrega()) CarregaFerr();
  MarcarRetas();
}

void frmGraphic1::tbrFerr_ButtonClick(const std::string& chave) {
  // The window may close under the command ("sair"): hold it by a guard.
  QPointer<frmGraphic1> eu(this);
  ExecutaComando(registro_, kComandoBotaoFerr, slot_, chave);
  if (eu) MarcarRetas();
}

}  // namespace qv
