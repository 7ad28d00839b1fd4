#include "menus/barra_ferramentas.h"

#include "chart/carga/abre_consulta.h"
#include "data/con_db.h"
#include "menus/figuras_botoes.h"
#include "menus/frm_tbr.h"
#include "menus/tabela_ferramentas.h"

#include <QPainter>
#include <QPixmap>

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

// The bar's buttons made from tblTBR's rows.
std::vector<BotaoBarra> BotoesDasLinhas(const std::vector<BotaoFerr>& linhas) {
  std::vector<BotaoBarra> botoes;
  botoes.reserve(linhas.size());
  for (const BotaoFerr& l : linhas) {
    BotaoBarra b;
    b.separador = l.Separador();
    b.ativo = l.ativo;
    if (!b.separador) {
      b.chave = l.chave;
      b.dica = l.dica;
      b.figura = FiguraDoBotao(l);
      b.deEstado = BotaoDeEstado(l.chave);
    }
    botoes.push_back(std::move(b));
  }
  return botoes;
}

}  // namespace

bool BarraDoPrograma::CriaTabela() {
  const bool ok = ConSup(banco_) && qv::CriaTabelaFerr(ConexaoSup());
  FechaSup();
  return ok;
}

std::vector<BotaoBarra> BarraDoPrograma::Botoes() {
  std::vector<BotaoFerr> linhas;
  if (ConSup(banco_)) linhas = LeTabelaFerr(ConexaoSup());
  FechaSup();
  return BotoesDasLinhas(linhas);
}

std::vector<BotaoBarra> BarraDoPrograma::BotoesJaGravados() {
  // Read on a connection of its own, opened only when that writes nothing:
  // the support database's open through ConSup obtains a missing file and
  // runs the schema statements, which stay with the start. The start's
  // first ConSup takes the connection over.
  if (!JaEmModoLog(CaminhoBanco(PapelBanco::BancoSuporte))) return {};
  BancoDados* banco = AbreSupAdiantado();
  if (!banco) return {};
  const Resultado r = banco->Consulta("Select name From sqlite_master Where type='table' And name='tblTBR'");
  if (!r.ok || r.Vazio()) return {};
  return BotoesDasLinhas(LeTabelaFerr(*banco));
}

void BarraDoPrograma::Personaliza(QWidget* dono, Dialogos& dialogos) {
  frmTBR janela(banco_, graficos_, dono, dialogos);
  janela.exec();
}

bool BarraDoPrograma::Recarrega() {
  const bool ok = ConSup(banco_) && RecarregaTabelaFerr(ConexaoSup());
  FechaSup();
  return ok;
}

}  // namespace qv
