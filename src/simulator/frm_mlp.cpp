/*
 * Builds the simulator window's controls, places them by fixed coordinates and turns user actions
 * into runs. The constructor goes through Monta, whose builders create the widgets before
 * Posiciona lays them out; Posiciona runs again when the summary box or the chart's size changes.
 * Design values are in twips and become pixels through Px, while the shared layout calculation
 * takes and returns twips. Option clicks end in cmdMLP_Click, and a row's tick travels through
 * itemChanged to lvwMLP_ItemCheck, whether it came from the mouse or from the space key caught in
 * eventFilter.
 */
#include "simulator/frm_mlp.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "simulator/pic_evo_mlp.h"

namespace qv {

namespace {

// Positions and sizes are the window's design values in twips (15 to a
// pixel on the screens the layout was made for).
int Px(int twips) { return twips / 15; }

// Row 1 (y 4-32) holds the boxes and the buttons, row 2 (y 36-60) the
// buttons under the boxes; the tables, the options and the summary label
// start below them, and the label leaves y 196-262 to the comparison
// options.
constexpr int kTopoTabelas = 66, kFimLblMLP = 192;
// The quality frame's width and its top in the wide layout, below row 2
// (its buttons reach x 1040, past the frame's left).
constexpr int kLarguraSQN = 9000, kTopoSQNLargo = 64;

// Column widths of each table (twips), column 1 first.
std::vector<int> LargurasColunas(int t) {
  // The number of widths is also the table's column count, since NovaLista takes it from the
  // vector. A width of 0, as in the last column of kTabAjuste, keeps the column but hides it.
  switch (t) {
    case kTabSerie: return {2117, 1764, 1411, 1764};
    case kTabAno: return {1587, 1499, 1058, 1323};
    case kTabAnoMes: return {1852, 1411, 1023, 1323};
    case kTabAjuste: return {1499, 1587, 1587, 1764, 1764, 2117, 1764, 0};
    case kTabFeriado: return {1676, 1499, 1023, 1323};
    default: return {1587, 1499, 1023, 1323};
  }
}

// The statistics tables' places: the grid of the full layout (left, top).
struct LugarTabela {
  int tabela, esquerda, topo;
};
// Columns stand 3600 twips apart and rows 2280, against a table size of 3495 by 2205, which leaves
// gaps of 7 and 5 pixels. kTabSerie and kTabAjuste are placed apart from the grid, in Posiciona.
constexpr LugarTabela kGrade[] = {
    {1, 0, 3960},     {2, 3600, 3960},  {3, 7200, 3960},   {13, 10800, 3960}, {18, 14400, 3960},
    {17, 18000, 3960}, {21, 21600, 3960}, {4, 0, 6240},      {5, 3600, 6240},   {6, 7200, 6240},
    {7, 10800, 6240}, {8, 14400, 6240}, {10, 18000, 6240}, {22, 21600, 6240}, {9, 0, 8520},
    {19, 3600, 8520}, {14, 7200, 8520}, {15, 10800, 8520}, {11, 14400, 8520}, {12, 18000, 8520},
    {20, 21600, 8520}};

// The tables the summary layout ("Filtros Resumidos") leaves out.
bool ForaDoResumo(int t) {
  return t == 9 || t == 13 || t == 14 || t == 15 || t == 16 || (t >= 17 && t <= 22);
}

QTreeWidget* NovaLista(QWidget* pai, const QString& nome, const std::vector<int>& larguras) {
  auto* l = new QTreeWidget(pai);
  l->setObjectName(nome);
  l->setRootIsDecorated(false);
  l->setUniformRowHeights(true);
  l->setColumnCount(static_cast<int>(larguras.size()));
  l->header()->setStretchLastSection(false);
  l->header()->setSectionsMovable(false);
  for (size_t c = 0; c < larguras.size(); ++c) {
    l->setColumnWidth(static_cast<int>(c), Px(larguras[c]));
    if (larguras[c] == 0) l->setColumnHidden(static_cast<int>(c), true);
  }
  return l;
}

QLineEdit* Caixa(QWidget* pai, const char* nome, const char* legenda, int esquerda) {
  auto* l = new QLabel(QString::fromUtf8(legenda), pai);
  // Skips the three letters of the "txt" prefix, so "txtGain" gives "lblGain"; a name passed here
  // must be at least that long.
  l->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(nome + 3));
  l->setGeometry(esquerda, 8, 100, 20);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* c = new QLineEdit(QStringLiteral("0"), pai);
  c->setObjectName(QString::fromLatin1(nome));
  c->setGeometry(esquerda + 104, 6, 52, 24);
  c->setAlignment(Qt::AlignRight);
  return c;
}

}  // namespace

// The three services are held by reference, so they must outlive the window.
FrmMLP::FrmMLP(Dialogos& dialogos, HistoricoIBOVMLP& historico, GraficosDoProcesso& graficos)
    : dialogos_(dialogos), historico_(historico), graficos_(graficos) {
  setObjectName(QStringLiteral("frmMLP"));
  setWindowTitle(QStringLiteral(" MLP Server - Simulações (VUD)"));
  Monta();
}

// The order matters at the end: Posiciona dereferences the tables, the chart, the scroll bars and
// cmdSQN_, so every builder must have run before it.
void FrmMLP::Monta() {
  fraMLP_ = new QWidget(this);
  fraMLP_->setObjectName(QStringLiteral("fraMLP"));
  fraMLP_->setAutoFillBackground(true);
  QPalette p = fraMLP_->palette();
  p.setColor(QPalette::Window, QColor(64, 64, 64));
  p.setColor(QPalette::WindowText, Qt::white);
  fraMLP_->setPalette(p);

  MontaCaixas(fraMLP_);
  MontaOpcoes(fraMLP_);
  MontaTabelas(fraMLP_);
  MontaPacote(fraMLP_);
  MontaAutoTeste(fraMLP_);
  picEvo_ = new PicEvoMLP(fraMLP_);
  connect(picEvo_, &PicEvoMLP::AlternaTamanho, this, [this] { AlternaGrafico(); });
  MontaFerramentasTabelas(fraMLP_);

  const QRect tela = screen() ? screen()->availableGeometry() : QRect(0, 0, 1600, 1000);
  // The size is the design's, cut to the screen: 25100 twips plus 24 make 1697 pixels and 14400
  // make 960. On an available area of 1366 by 728 the window opens at 1366 by 688.
  resize(std::min(tela.width(), Px(25100) + 24), std::min(tela.height() - 40, Px(14400)));
  Posiciona();
}

void FrmMLP::MontaCaixas(QWidget* f) {
  txtGain_ = Caixa(f, "txtGain", "Gain:", 0);
  txtLoss_ = Caixa(f, "txtLoss", "Loss:", 160);
  txtAjuste_ = Caixa(f, "txtAjuste", "Ajuste Neg.", 320);
  txtGainF_ = Caixa(f, "txtGainF", "GainAj.", 480);
  txtLossF_ = Caixa(f, "txtLossF", "LossAj.", 640);
  txtCorret_ = Caixa(f, "txtCorret", "Corret+Slippage", 800);
  cmdMLP_ = new QPushButton(QStringLiteral("MLP"), f);
  cmdMLP_->setObjectName(QStringLiteral("cmdMLP"));
  cmdMLP_->setGeometry(968, 4, 72, 28);
  connect(cmdMLP_, &QPushButton::clicked, this, [this] { cmdMLP_Click(); });
  lblMLP_ = new QLabel(f);
  lblMLP_->setObjectName(QStringLiteral("lblMLP"));
  lblMLP_->setWordWrap(true);
  lblMLP_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblMLP_->setTextFormat(Qt::PlainText);
}

void FrmMLP::MontaOpcoes(QWidget* f) {
  const char* legendas[] = {"Lucros && Perdas", "Apenas Lucros", "Apenas Perdas",
                            "Apenas Empates", "Lucros && Empates", "Perdas && Empates"};
  for (int k = 0; k < 6; ++k) {
    optLP_[static_cast<size_t>(k)] = new QRadioButton(QString::fromUtf8(legendas[k]), f);
    QRadioButton* o = optLP_[static_cast<size_t>(k)];
    o->setObjectName(QStringLiteral("optLP%1").arg(k));
    o->setGeometry(Px(10800), kTopoTabelas + 22 * k, 200, 20);
    // The clicked signal does not fire on setChecked, so code can choose an option without
    // starting a run. Code that wants the run must call cmdMLP_Click itself.
    connect(o, &QRadioButton::clicked, this, [this] { cmdMLP_Click(); });
  }
  optLP_[0]->setChecked(true);
  // Beside the outcome options.
  const auto nova = [&](const char* nome, const char* legenda, int linha) {
    auto* c = new QCheckBox(QString::fromUtf8(legenda), f);
    c->setObjectName(QString::fromLatin1(nome));
    c->setGeometry(850, kTopoTabelas + 22 * linha, 128, 20);
    return c;
  };
  chkContra_ = nova("chkContra", "Contra-Tendência", 0);
  chkFiltroResumo_ = nova("chkFiltroResumo", "Filtros Resumidos", 1);
  chkPTab_ = nova("chkPTab", "% nas Tabelas", 2);
  chkOtimizar_ = nova("chkOtimizar", "Otimizar Tempo", 3);
  // The contra-trend box is read by the next run; the others run at once.
  for (QCheckBox* c : {chkPTab_, chkOtimizar_})
    connect(c, &QCheckBox::clicked, this, [this] { cmdMLP_Click(); });
  connect(chkFiltroResumo_, &QCheckBox::clicked, this, [this] {
    // The tables are shown, hidden and moved first, so the run fills the layout that was just
    // chosen.
    Posiciona();
    cmdMLP_Click();
  });
  lblChance_ = new QLabel(f);
  lblChance_->setObjectName(QStringLiteral("lblChance"));
  lblChance_->setGeometry(Px(10800), kTopoTabelas + 22 * 6 + 4, 200, 44);
  QFont fonte = lblChance_->font();
  fonte.setBold(true);
  fonte.setPointSizeF(fonte.pointSizeF() * 1.3);
  lblChance_->setFont(fonte);
}

void FrmMLP::MontaTabelas(QWidget* f) {
  for (int t = 0; t < kNumTabelasMLP; ++t) {
    QTreeWidget* lvw = NovaLista(f, QStringLiteral("lvwMLP%1").arg(t), LargurasColunas(t));
    lvwMLP_[static_cast<size_t>(t)] = lvw;
    // Sends the table's key presses through eventFilter, where space is turned into a tick of the
    // current row.
    lvw->installEventFilter(this);
    const TabelaEstatMLP desenho = TabelaDeDesenhoMLP(t);
    QStringList cab;
    for (const std::string& c : desenho.cabecalhos) cab << QString::fromStdString(c);
    if (!cab.isEmpty()) lvw->setHeaderLabels(cab);
    // itemChanged reports any change of an item, not just ticks, so the last known tick is kept in
    // column 0's UserRole and compared. An item without that value counts as unticked.
    connect(lvw, &QTreeWidget::itemChanged, this, [this, t](QTreeWidgetItem* item, int coluna) {
      if (coluna != 0 || preenchendo_) return;
      const bool antes = item->data(0, Qt::UserRole).toBool();
      const bool agora = item->checkState(0) == Qt::Checked;
      if (antes == agora) return;
      // This write raises itemChanged again; the nested call finds both states equal and returns.
      // Stored after lvwMLP_ItemCheck instead, the old value would still be there for any change
      // made during that call.
      item->setData(0, Qt::UserRole, agora);
      lvwMLP_ItemCheck(t, item);
    });
  }
  // Stays hidden until a single stop test finishes and shows it.
  lvwMLP_[kTabAjuste]->hide();
  fraSQN_ = new QGroupBox(QStringLiteral("Qualidade do Sistema (Anual)"), f);
  fraSQN_->setObjectName(QStringLiteral("fraSQN"));
  // Gives 264 - 64 - 4 = 196 pixels, so in the wide layout the frame ends just above the grid,
  // which starts at pixel 264.
  fraSQN_->resize(Px(kLarguraSQN), Px(3960) - kTopoSQNLargo - 4);
  // Shown over the tables in a narrow window: its own background.
  fraSQN_->setAutoFillBackground(true);
  fraSQN_->hide();
  lvwSQN_ = NovaLista(fraSQN_, QStringLiteral("lvwSQN"),
                      {1587, 1499, 1058, 1323, 1323, 1323, 2293, 1058, 1323, 1323, 1323});
  const TabelaEstatMLP sqn = TabelaSQNDeDesenho();
  QStringList cab;
  for (const std::string& c : sqn.cabecalhos) cab << QString::fromStdString(c);
  if (!cab.isEmpty()) lvwSQN_->setHeaderLabels(cab);
  auto* l = new QVBoxLayout(fraSQN_);
  l->setContentsMargins(4, 4, 4, 4);
  l->addWidget(lvwSQN_);
}

// The columns keep their design proportions inside the table's width, so
// every column shows without a scroll bar.
static void AjustaColunas(QTreeWidget* lvw, const std::vector<int>& larguras) {
  int total = 0;
  for (int l : larguras) total += l;
  // The room a vertical scroll bar takes is kept: the rows come later.
  const int util = lvw->width() - 2 * lvw->frameWidth() - lvw->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2;
  // The first column also holds the row's check box.
  const int caixa = 22;
  // Without this a list of zero widths would divide by zero, and a table too narrow for the check
  // box would get negative widths. The columns then keep the widths they had.
  if (total <= 0 || util <= caixa) return;
  // Only the proportions count, so the twips need no conversion. With 222 usable pixels and widths
  // 1587, 1499, 1023 and 1323 (total 5432), 200 pixels are shared out as 58, 55, 37 and 48; the
  // first gets 22 more and becomes 80. Rounding down keeps the sum, 220, inside the table.
  for (size_t c = 0; c < larguras.size(); ++c)
    if (larguras[c] > 0)
      lvw->setColumnWidth(static_cast<int>(c), larguras[c] * (util - caixa) / total + (c == 0 ? caixa : 0));
}

// A call made while another is at work returns at once. The flag is cleared only on the last line,
// so an early return added in between would block every later layout.
void FrmMLP::Posiciona() {
  if (posicionando_) return;
  posicionando_ = true;
  const bool resumo = chkFiltroResumo_->isChecked();
  const int topoGrade = Px(3960);
  lblMLP_->setGeometry(4, kTopoTabelas, Px(6240) - 12, kFimLblMLP - kTopoTabelas);
  lvwMLP_[kTabSerie]->setGeometry(Px(6240), kTopoTabelas, Px(4455), topoGrade - kTopoTabelas - 4);
  // Lies over part of the grid and of the series table, so it has to be raised when shown.
  lvwMLP_[kTabAjuste]->setGeometry(Px(3480), kTopoTabelas, Px(7215), Px(10800) - kTopoTabelas - 4);
  for (const LugarTabela& g : kGrade) {
    QTreeWidget* lvw = lvwMLP_[static_cast<size_t>(g.tabela)];
    int esquerda = g.esquerda, topo = g.topo;
    // Summary layout: the skip tables move up beside the month.
    if (resumo && g.tabela == kTabPulaAntes) esquerda = 10800, topo = 3960;
    // These two places are those of tables 13 and 18, which ForaDoResumo hides in this layout, so
    // nothing overlaps.
    if (resumo && g.tabela == kTabPulaDepois) esquerda = 14400, topo = 3960;
    lvw->setGeometry(Px(esquerda), Px(topo), Px(3495), Px(2205));
    lvw->setVisible(!(resumo && ForaDoResumo(g.tabela)));
  }
  // Has to follow the setGeometry calls, because the column widths are worked out from each
  // table's current width.
  for (int t = 0; t < kNumTabelasMLP; ++t) AjustaColunas(lvwMLP_[static_cast<size_t>(t)], LargurasColunas(t));

  EntradaLayoutMLP e;
  e.W = width() * 15;
  e.H = height() * 15;
  e.larguraSQN = fraSQN_->width() * 15;
  if (const QWidget* img = findChild<QWidget*>(QStringLiteral("imgTG"))) e.larguraImgTG = img->width() * 15;
  // The enlarged chart starts at pixel 40 and covers the tables. Otherwise it starts under the
  // grid, at pixel 720, or at 568 in the summary layout, where the third row of tables is not
  // used.
  const int topoEvo = picEvo_->ampliado ? 40 : Px(resumo ? 8520 : 10800);
  e.topoEvo = topoEvo * 15;
  e.larguraScrV = scrV_->sizeHint().width() * 15;
  e.alturaScrH = scrH_->sizeHint().height() * 15;
  const LayoutMLP l = CalculaLayoutMLP(e);
  // The wide layout has room for the quality frame and always shows it. The narrow one only moves
  // it and leaves its visibility alone, because there cmdSQN_ is offered to toggle it.
  if (l.sqnLargo) {
    fraSQN_->move(Px(l.esquerdaSQN), std::max(Px(l.topoSQN), kTopoSQNLargo));
    fraSQN_->show();
  } else {
    fraSQN_->move(Px(l.esquerdaSQN), Px(l.topoSQN));
  }
  cmdSQN_->setVisible(!l.sqnLargo);
  if (auto* img = findChild<QWidget*>(QStringLiteral("imgTG"))) img->move(Px(l.esquerdaImgTG), img->y());
  fraMLP_->resize(Px(l.larguraFra), Px(l.alturaFra));
  // Height never falls below 60 pixels, however low the window is. The raise below keeps the chart
  // above the tables it may cover.
  picEvo_->setGeometry(0, topoEvo, Px(l.larguraEvo), std::max(60, Px(l.alturaEvo)));
  picEvo_->raise();
  AjustaBarrasRolagem(l);
  posicionando_ = false;
}

void FrmMLP::AlternaGrafico() {
  // Must change before Posiciona, which reads it to choose the chart's top.
  picEvo_->ampliado = !picEvo_->ampliado;
  Posiciona();
  picEvo_->setFocus();
  cmdMLP_Click();
}

bool FrmMLP::eventFilter(QObject* objeto, QEvent* e) {
  if (e->type() == QEvent::MouseMove && objeto->objectName() == QLatin1String("lblDados")) {
    // The data label gets out of the way as soon as the mouse moves over it; the event itself
    // still goes on.
    static_cast<QWidget*>(objeto)->hide();
    return false;
  }
  // The right button's release over a table opens its popup.
  if (e->type() == QEvent::MouseButtonRelease) {
    const QVariant t = objeto->property("tabelaMLP");
    if (t.isValid()) {
      const auto* m = static_cast<QMouseEvent*>(e);
      lvwMLP_MouseUp(t.toInt(), m->button(), m->globalPosition().toPoint());
    }
  }
  // Space ticks the current row whichever of its cells is current (the
  // check box stands in the first one).
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
    auto* lvw = qobject_cast<QTreeWidget*>(objeto);
    if (lvw && lvw != lvwSQN_ && lvw->currentItem() && (lvw->currentItem()->flags() & Qt::ItemIsUserCheckable)) {
      QTreeWidgetItem* item = lvw->currentItem();
      // Changing the check state raises itemChanged, so the key follows the same path as a mouse
      // tick. Returning true keeps the tree from handling the space too and undoing the tick.
      item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
      return true;
    }
  }
  return QWidget::eventFilter(objeto, e);
}

}  // namespace qv
