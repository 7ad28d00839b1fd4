/*
 * Shows the toolbar's rows in a list and writes each tick or move straight to the support
 * database. Preenche copies the table into the list, and every item carries its row's order value,
 * which chkAtivo_Click and Move hand back to the table functions. After a tick, or a move that
 * succeeded, the bars of the open chart windows are loaded again. Each database use ends with
 * FechaSup.
 */
#include "menus/frm_tbr.h"

#include "menus/figuras_botoes.h"
#include "chart/janela/graficos_do_processo.h"
#include "menus/tabela_ferramentas.h"
#include "data/con_db.h"
#include "platform/dialogos.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace qv {

namespace {
constexpr const char* kTextoSeparador = "separador ---- separador ---- separador";
}

void RecarregaBarrasDoProcesso(const GraficosDoProcesso& graficos) {
  // Window numbers with no window give null and are skipped, so gaps in the numbering do not end
  // the loop.
  for (int i = 1; i <= 10; ++i)
    if (ComandosGrafico* j = graficos.Janela(i)) j->CarregaFerr();
}

frmTBR::frmTBR(ProgramaDoBanco& banco, const GraficosDoProcesso& graficos, QWidget* dono, Dialogos& dialogos)
    : QDialog(dono), banco_(banco), dialogos_(dialogos), graficos_(graficos) {
  setObjectName("frmTBR");
  setWindowTitle("Customizar Barra de Ferramentas");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  resize(460, 420);
  auto* layout = new QVBoxLayout(this);
  lstLinhas = new QListWidget(this);
  lstLinhas->setObjectName("lstLinhas");
  lstLinhas->setIconSize(QSize(kLadoFiguraBotao, kLadoFiguraBotao));
  layout->addWidget(lstLinhas);
  auto* botoes = new QHBoxLayout;
  auto* cima = new QPushButton("Mover para &Cima", this);
  cima->setObjectName("cmdCima");
  auto* baixo = new QPushButton("Mover para &Baixo", this);
  baixo->setObjectName("cmdBaixo");
  auto* cancelar = new QPushButton("&Cancelar", this);
  cancelar->setObjectName("cmdCancelar");
  botoes->addWidget(cima);
  botoes->addWidget(baixo);
  botoes->addStretch();
  botoes->addWidget(cancelar);
  layout->addLayout(botoes);
  connect(cima, &QPushButton::clicked, this, [this] { Move(-1); });
  connect(baixo, &QPushButton::clicked, this, [this] { Move(1); });
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(lstLinhas, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { chkAtivo_Click(i); });
  Preenche();
  // The first fill finds no current row to restore, so the starting selection is set here.
  lstLinhas->setCurrentRow(0);
}

// Closing keeps every change and shows the pressed states again.
frmTBR::~frmTBR() {
  for (int i = 1; i <= 10; ++i)
    if (ComandosGrafico* j = graficos_.Janela(i)) j->MarcarRetas();
}

// Rows are read in full and the database closed before the list is touched; if ConSup fails, the
// list ends up empty.
void frmTBR::Preenche() {
  std::vector<BotaoFerr> linhas;
  if (ConSup(banco_)) linhas = LeTabelaFerr(ConexaoSup());
  FechaSup();
  // The items are already in the list when their colour, flags and mark are set, so each setting
  // emits itemChanged; without this flag chkAtivo_Click would write to the table during the fill.
  ocupado_ = true;
  // Read before clear(), which drops the current row.
  const int atual = lstLinhas->currentRow();
  lstLinhas->clear();
  for (const BotaoFerr& b : linhas) {
    auto* item = new QListWidgetItem(QString::fromStdString(b.Separador() ? kTextoSeparador : b.dica), lstLinhas);
    item->setData(Qt::UserRole, b.ordem);
    item->setForeground(b.Separador() ? Qt::black : Qt::blue);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(b.ativo ? Qt::Checked : Qt::Unchecked);
    if (!b.Separador()) item->setIcon(FiguraBotao(b.imagem));
  }
  if (atual >= 0 && atual < lstLinhas->count()) lstLinhas->setCurrentRow(atual);
  ocupado_ = false;
}

void frmTBR::chkAtivo_Click(QListWidgetItem* item) {
  if (ocupado_ || !item) return;
  if (ConSup(banco_)) DefineAtivoFerr(ConexaoSup(), item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked);
  FechaSup();
  RecarregaBarrasDoProcesso(graficos_);
}

void frmTBR::Move(int d) {
  const int linha = lstLinhas->currentRow();
  if (linha < 0) return;
  // With 12 rows, moving down from row 11 stops here with the message; upward moves go on to
  // MoveLinhaFerr, whose result decides.
  if (d > 0 && linha == lstLinhas->count() - 1) {
    dialogos_.Mensagem("Não é possível descer mais um nível, este é o último.", "Advertência", BotoesMsg::Ok,
                       IconeMsg::Exclamacao);
    return;
  }
  bool movida = false;
  if (ConSup(banco_)) movida = MoveLinhaFerr(ConexaoSup(), lstLinhas->item(linha)->data(Qt::UserRole).toInt(), d);
  FechaSup();
  if (!movida) return;
  Preenche();
  // Preenche selects the old row number again, where the neighbour now stands; row 3 moved down is
  // followed to row 4.
  lstLinhas->setCurrentRow(linha + d);
  RecarregaBarrasDoProcesso(graficos_);
}

}  // namespace qv
