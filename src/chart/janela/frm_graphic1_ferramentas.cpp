// The chart window's configurable toolbar: its buttons come from the
// support database's tblTBR, shared by every chart window.
#include "chart/janela/figuras_botoes.h"
#include "chart/janela/frm_graphic1.h"
#include "chart/janela/frm_tbr.h"
#include "chart/janela/servicos_janela.h"
#include "chart/janela/tabela_ferramentas.h"
#include "common/sessao.h"
#include "data/con_db.h"
#include "platform/dialogos.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <string_view>

namespace qv {

namespace {

// The buttons that show the state of a drawing tool or study by being
// pressed.
constexpr std::array<std::string_view, 7> kBotoesDeEstado = {"texto", "reta", "horizontal", "fibo",
                                                            "comp", "canal", "gap"};

bool BotaoDeEstado(std::string_view chave) {
  return std::find(kBotoesDeEstado.begin(), kBotoesDeEstado.end(), chave) != kBotoesDeEstado.end();
}

// The sign of a button whose row names no picture of the bar (a table
// edited by hand): the initials of its tooltip on a plain tile, so that the
// button can still be seen and pressed.
QString SinalDoBotao(const BotaoFerr& b) {
  QString iniciais;
  for (const QString& palavra : QString::fromStdString(b.dica).split(' ', Qt::SkipEmptyParts))
    if (palavra.at(0).isLetterOrNumber() && iniciais.size() < 3 && palavra.size() > 2) iniciais += palavra.at(0).toUpper();
  return iniciais.isEmpty() ? QString::fromStdString(b.chave.substr(0, 2)) : iniciais;
}

QIcon FiguraDoBotao(const BotaoFerr& b) {
  QIcon figura = FiguraBotao(b.imagem);
  if (!figura.isNull()) return figura;
  QPixmap p(kLadoFiguraBotao, kLadoFiguraBotao);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QColor(40, 70, 130));
  g.setBrush(QColor(225, 235, 250));
  g.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 3, 3);
  QFont f = g.font();
  const QString sinal = SinalDoBotao(b);
  f.setPixelSize(sinal.size() > 2 ? 7 : sinal.size() > 1 ? 9 : 13);
  f.setBold(true);
  g.setFont(f);
  g.drawText(QRect(0, 0, kLadoFiguraBotao, kLadoFiguraBotao), Qt::AlignCenter, sinal);
  return QIcon(p);
}

}  // namespace

void frmGraphic1::CriaTabelaFerr() {
  // A support database that cannot be opened leaves the bar as it is.
  if (!ConSup()) {
    FechaSup();
    return;
  }
  const bool ok = qv::CriaTabelaFerr(ConexaoSup());
  FechaSup();
  if (ok) CarregaFerr();
}

void frmGraphic1::CarregaFerr() {
  std::vector<BotaoFerr> botoes;
  if (ConSup()) botoes = LeTabelaFerr(ConexaoSup());
  FechaSup();
  if (botoes.empty()) return;
  tbrBotoes->clear();
  bool noticiaDesligada = false;
  for (const BotaoFerr& b : botoes) {
    QAction* a = b.Separador() ? tbrBotoes->addSeparator() : tbrBotoes->addAction(FiguraDoBotao(b), QString());
    if (!b.Separador()) {
      a->setObjectName(QString::fromStdString("btn_" + b.chave));
      a->setData(QString::fromStdString(b.chave));
      a->setToolTip(QString::fromStdString(b.dica));
      a->setText(QString::fromStdString(b.dica));
      a->setCheckable(BotaoDeEstado(b.chave));
      if (QWidget* w = tbrBotoes->widgetForAction(a)) w->setObjectName(a->objectName());
      const std::string chave = b.chave;
      // A pressed button shows its command's state, not the click: one whose
      // command changed nothing ("Gráfico Comparativo") springs back.
      connect(a, &QAction::triggered, this, [this, chave] {
        tbrFerr_ButtonClick(chave);
        MarcarRetas();
      });
      // Off-line there is no news feed to show.
      if (b.chave == "news" && !noticiaDesligada && SessaoAtual().ModoTeste == "Teste") {
        a->setEnabled(false);
        noticiaDesligada = true;
      }
    }
    // A hidden button keeps its place: the ones after it keep their positions.
    a->setVisible(b.ativo);
  }
  tbrBotoes->show();
  MarcarRetas();
}

void frmGraphic1::MarcarRetas() {
  const std::vector<std::string> marcados = servicos_.comandos.BotoesMarcados();
  for (QAction* a : tbrBotoes->actions()) {
    if (!a->isCheckable()) continue;
    const std::string chave = a->data().toString().toStdString();
    a->setChecked(std::find(marcados.begin(), marcados.end(), chave) != marcados.end());
  }
}

void frmGraphic1::mnuBarra1_Click() {
  CriaTabelaFerr();
  frmTBR janela(this);
  janela.exec();
}

void frmGraphic1::mnuBarra2_Click() {
  const std::string pergunta =
      "Deseja realmente recarregar a barra de ferramentas\nna apresentação de botões original?\n\n"
      "Obs.: Esta operação não poderá ser desfeita.";
  if (DialogosAtuais().Mensagem(pergunta, "Pergunta", BotoesMsg::SimNao, IconeMsg::Pergunta) != RespostaMsg::Sim)
    return;
  bool ok = false;
  if (ConSup()) ok = RecarregaTabelaFerr(ConexaoSup());
  FechaSup();
  if (ok) CarregaFerr();
  MarcarRetas();
}

void frmGraphic1::tbrFerr_ButtonClick(const std::string& chave) {
  // The window may close under the command ("sair"): hold it by a guard.
  QPointer<frmGraphic1> eu(this);
  servicos_.comandos.BotaoFerr(slot_, chave);
  if (eu) MarcarRetas();
}

}  // namespace qv
