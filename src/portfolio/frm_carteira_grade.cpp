// The open-operations and history pages: the grids, their fill and order,
// the portfolio chooser and the balance panel.
#include "common/conversoes.h"
#include "common/trata_erro.h"
#include "data/con_db.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos.h"
#include "platform/numeros.h"
#include "platform/relogio.h"
#include "platform/texto_qt.h"
#include "portfolio/abas_carteira.h"
#include "portfolio/banco_carteira.h"
#include "portfolio/dinheiro_carteira.h"
#include "portfolio/frm_carteira.h"
#include "portfolio/grade_carteira.h"
#include "portfolio/saldos_carteira.h"

#include "common/monitores_qt.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace qv {

namespace {

// Indexed by grid column, in the same order as LinhaGrade::textos, so moving a caption means
// moving the column numbers written out across this code too. Column 0, which shows the
// operation's number, has no caption.
constexpr const char* kCabecalhos[20] = {"",        "Tipo",        "Corretora", "Ativo",     "Data 1",
                                         "Hora 1",  "Qtde 1",      "Preço 1",   "Total 1",   "Data 2",
                                         "Hora 2",  "Qtde 2",      "Preço 2",   "Total 2",   "Ajuste (R$)",
                                         "Custo",   "Resultado",   "Rentab. (%)", "Operação", "IR (R$)"};
// Same order as saldos_ and as the array of results in CalculaSaldos. Positions 8 and 9 are the
// two income tax boxes, which are laid out on a row of their own and formatted differently.
constexpr const char* kNomesSaldos[10] = {"txtIni",   "txtAplic2",   "txtResg",        "txtResult",     "txtSaldoAcoes",
                                          "txtCusto", "txtSaldoDisp", "txtSaldo",      "txtIRPagar_Nor", "txtIRPagar_DT"};
constexpr const char* kRotulosSaldos[8] = {"Aplicação Inicial", "Aplicações",    "Resgates",         "Resultado",
                                           "Saldo em Ações",    "Custo Corret.", "Saldo Disponível", "Saldo Total"};
// Columns painted as input cells in a blank row. The totals (8 and 13) and the result columns (15
// to 19) are left out.
constexpr int kEditaveis[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 14};

// Qt's own headers are hidden and row 0 serves as the caption row, so operations start at row 1
// and a click on row 0 can change the order.
QTableWidget* NovaGrade(QWidget* pai, int indice) {
  auto* g = new QTableWidget(pai);
  g->setObjectName(QString("fgrCart%1").arg(indice));
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setSelectionBehavior(QAbstractItemView::SelectItems);
  g->setColumnCount(frmCarteira::kColunas);
  g->verticalHeader()->setDefaultSectionSize(PixelsDeTwips(300));
  g->verticalHeader()->setMinimumSectionSize(PixelsDeTwips(240));
  return g;
}

}  // namespace

void frmCarteira::MontaPaginaOperacoes() {
  auto* f = new QFrame(this);
  f->setObjectName("fraForm0");
  fraForm_[0] = f;
  auto* topo = new QWidget(f);
  topo->setGeometry(0, 0, PixelsDeTwips(14000), PixelsDeTwips(1420));
  auto* grade = new QGridLayout(topo);
  grade->setContentsMargins(2, 2, 2, 2);
  grade->setHorizontalSpacing(4);
  grade->setVerticalSpacing(1);
  lblCarteira_ = new QLabel("Carteira ", topo);
  lblCarteira_->setObjectName("lblCarteira");
  cboCarteira_ = new QComboBox(topo);
  cboCarteira_->setObjectName("cboCarteira");
  // The signal also fires when code fills the list or selects an entry, so carregando_ keeps a
  // load from running the click handler.
  connect(cboCarteira_, &QComboBox::currentIndexChanged, this, [this](int) {
    if (!carregando_) cboCarteira_Click();
  });
  auto* cmdAdd = new QPushButton("&Adicionar Linha", topo);
  cmdAdd->setObjectName("cmdAdd");
  connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
  auto* cmdRentab = new QPushButton("Rentabilidade R$ %", topo);
  cmdRentab->setObjectName("cmdRentab");
  cmdRentab->setToolTip("Rentabilidade Total");
  connect(cmdRentab, &QPushButton::clicked, this, [this] {
    TimerCot_Timer();
    CalculaRentabilidade(-1);
  });
  cmdGraf_ = new QPushButton("&Gráfico da Carteira", topo);
  cmdGraf_->setObjectName("cmdGraf");
  cmdGraf_->setToolTip("Ver Gráfico da Minha Carteira");
  cmdGraf_->hide();  // the portfolio chart has no window in this system yet
  lblRent_ = new QLabel("Rent.", topo);
  lblRent_->setObjectName("lblRent");
  lblRent_->setAutoFillBackground(true);
  lblORD_ = new QLabel(topo);
  lblORD_->setObjectName("lblORD");
  grade->addWidget(lblCarteira_, 0, 0, 1, 2);
  grade->addWidget(cboCarteira_, 0, 2, 1, 2);
  grade->addWidget(cmdAdd, 0, 4, 1, 2);
  grade->addWidget(cmdRentab, 0, 6, 1, 2);
  grade->addWidget(lblRent_, 0, 8, 1, 4);
  grade->addWidget(lblORD_, 0, 12, 3, 2);
  // The boxes must exist before the layout code below, which places saldos_[0] to [7] under their
  // captions and [8] and [9] on the tax row.
  for (int i = 0; i < 10; ++i) {
    auto* caixa = new QLineEdit("0", topo);
    caixa->setObjectName(kNomesSaldos[i]);
    caixa->setReadOnly(true);
    caixa->setAlignment(Qt::AlignRight);
    saldos_[static_cast<size_t>(i)] = caixa;
  }
  // A row of captions over their boxes, then last month's income tax.
  for (int i = 0; i < 8; ++i) {
    auto* rotulo = new QLabel(Q(kRotulosSaldos[i]), topo);
    grade->addWidget(rotulo, 1, i);
    grade->addWidget(saldos_[static_cast<size_t>(i)], 2, i);
  }
  auto* ir = new QLabel("IR do mês passado (recolhido neste mês):", topo);
  grade->addWidget(ir, 3, 0, 1, 3);
  grade->addWidget(new QLabel("Nor:", topo), 3, 3);
  grade->addWidget(saldos_[8], 3, 4);
  grade->addWidget(new QLabel("DT:", topo), 3, 5);
  grade->addWidget(saldos_[9], 3, 6);
  lblP_ = new QLabel("0 %", topo);
  lblP_->setObjectName("lblP");
  grade->addWidget(lblP_, 3, 7);
  fgrCart_[0] = NovaGrade(f, 0);
  fgrCart_[0]->installEventFilter(this);
  connect(fgrCart_[0], &QTableWidget::cellDoubleClicked, this, [this](int, int) { fgrCart_DblClick(0); });
  // The handler receives only the grid's index; fgrCart_Click reads the clicked cell back from
  // currentRow and currentColumn.
  connect(fgrCart_[0], &QTableWidget::cellClicked, this, [this](int, int) { fgrCart_Click(0); });
}

// Grid 1 uses the same handlers as grid 0, told apart by index. CarregaGrade sends closed
// operations here and open ones to grid 0.
void frmCarteira::MontaPaginaHistorico() {
  auto* f = new QFrame(this);
  f->setObjectName("fraForm1");
  fraForm_[1] = f;
  fgrCart_[1] = NovaGrade(f, 1);
  fgrCart_[1]->installEventFilter(this);
  connect(fgrCart_[1], &QTableWidget::cellDoubleClicked, this, [this](int, int) { fgrCart_DblClick(1); });
  connect(fgrCart_[1], &QTableWidget::cellClicked, this, [this](int, int) { fgrCart_Click(1); });
}

void frmCarteira::MontaPaginaConfiguracao() {
  auto* f = new QFrame(this);
  f->setObjectName("fraForm2");
  fraForm_[2] = f;
  auto* rotulo = new QLabel("Casas decimais:", f);
  rotulo->setGeometry(PixelsDeTwips(120), PixelsDeTwips(4200), PixelsDeTwips(1400), PixelsDeTwips(300));
  cboCasas_ = new QComboBox(f);
  cboCasas_->setObjectName("cboCasas");
  cboCasas_->addItems({"2", "3", "4"});
  cboCasas_->setGeometry(PixelsDeTwips(1560), PixelsDeTwips(4170), PixelsDeTwips(800), PixelsDeTwips(330));
  // Connected after addItems, so the selection Qt makes on the first item does not reach
  // cboCasas_Click.
  connect(cboCasas_, &QComboBox::currentIndexChanged, this, [this](int) {
    if (!carregando_) cboCasas_Click();
  });
}

// A cell that was never written has no item and reads as empty text, so callers need no null
// check. g must be 0 or 1.
std::string frmCarteira::Celula(int g, int linha, int coluna) const {
  const QTableWidgetItem* it = fgrCart_[static_cast<size_t>(g)]->item(linha, coluna);
  return it ? S(it->text()) : std::string();
}

// Creates the item on the first write. Every write also drops the valuation mark and the italics,
// so a caller that wants them, as MostraMercado does, must set them after this call.
void frmCarteira::DefineCelula(int g, int linha, int coluna, const std::string& texto) {
  QTableWidget* grade = fgrCart_[static_cast<size_t>(g)];
  QTableWidgetItem* it = grade->item(linha, coluna);
  if (!it) {
    it = new QTableWidgetItem;
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    grade->setItem(linha, coluna, it);
  }
  it->setText(Q(texto));
  it->setData(Qt::UserRole, QVariant());
  QFont fonte = it->font();
  fonte.setItalic(false);
  it->setFont(fonte);
}

namespace {

// Where column 0 keeps the key of the row's operation (UserRole marks a
// valuation's figures).
constexpr int kPapelChave = Qt::UserRole + 1;

}  // namespace

// Makes sure column 0 has an item to carry the key. An operation without a key stores an invalid
// QVariant, which also removes a key left there earlier and which RefDaGrade reads as "no key".
void frmCarteira::DefineRef(int g, int linha, const RefOperacao& ref) {
  if (!fgrCart_[static_cast<size_t>(g)]->item(linha, 0)) DefineCelula(g, linha, 0, "");
  fgrCart_[static_cast<size_t>(g)]->item(linha, 0)->setData(
      kPapelChave, ref.chave ? QVariant::fromValue<qlonglong>(*ref.chave) : QVariant());
}

// Rebuilds the reference that DefineRef stored. The portfolio comes from the current state, not
// from the row, so the grid must still show that portfolio. The blank input row gives number 0 and
// no key.
RefOperacao frmCarteira::RefDaGrade(int g, int linha) const {
  RefOperacao ref;
  ref.carteira = e_.carteira;
  ref.an = LeInteiro(Celula(g, linha, 0)).value_or(0);
  const QTableWidgetItem* it = fgrCart_[static_cast<size_t>(g)]->item(linha, 0);
  if (it && it->data(kPapelChave).isValid()) ref.chave = it->data(kPapelChave).toLongLong();
  return ref;
}

// Finds the row that now shows an operation, skipping the captions in row 0, or returns -1.
int frmCarteira::LinhaDaRef(int g, const RefOperacao& ref) const {
  QTableWidget* grade = fgrCart_[static_cast<size_t>(g)];
  for (int n = 1; n < grade->rowCount(); ++n) {
    const RefOperacao r = RefDaGrade(g, n);
    // A key, when there is one, decides alone. Without it the number is compared only with rows
    // that have no key either: a reference with number 3 passes over a keyed row numbered 3.
    // Number 0 never matches, which keeps the blank row from being found.
    if (ref.chave ? r.chave == ref.chave : (!r.chave && r.an == ref.an && r.an != 0)) return n;
  }
  return -1;
}

// The reload rebuilds both grids, so a row number the caller took before this call no longer
// points at the same operation.
void frmCarteira::OperacaoSumiu() {
  servicos_.dialogos.Mensagem("Esta operação foi removida ou alterada em outra janela da Carteira de Ativos." +
                                  std::string("\r\n\r\n") + "A planilha foi recarregada; nada foi gravado.",
                              "Carteira de Ativos", BotoesMsg::Ok, IconeMsg::Exclamacao);
  CarregaGrade();
}

// Rewrites the exit and result columns in italic blue. Column 14, the adjustment, is not in the
// list and keeps its look as a stored figure; column 11 is, because TextosDaLinha may have filled
// it from the entry quantity.
void frmCarteira::MostraMercado(int g, int linha, const LinhaGrade& textos) {
  // The valuation's figures stand apart from what the user typed.
  for (int c : {9, 10, 11, 12, 13, 15, 16, 17, 18, 19}) {
    DefineCelula(g, linha, c, textos.textos[static_cast<size_t>(c)]);
    QTableWidgetItem* it = fgrCart_[static_cast<size_t>(g)]->item(linha, c);
    QFont fonte = it->font();
    fonte.setItalic(true);
    it->setFont(fonte);
    it->setForeground(QColor(0, 0, 160));
    // The mark lets other code tell a valuation's figure from a typed one. The next DefineCelula
    // on the cell removes it.
    it->setData(Qt::UserRole, "mercado");
  }
}

void frmCarteira::PintaCelula(int g, int linha, int coluna, int r, int gr, int b) {
  QTableWidget* grade = fgrCart_[static_cast<size_t>(g)];
  if (!grade->item(linha, coluna)) DefineCelula(g, linha, coluna, "");
  grade->item(linha, coluna)->setBackground(QColor(r, gr, b));
}

// Empties the grid down to its caption row. CarregaGrade relies on this, since it appends each
// operation at rowCount().
void frmCarteira::PreencheCabecalho(int g) {
  QTableWidget* grade = fgrCart_[static_cast<size_t>(g)];
  grade->clearContents();
  grade->setRowCount(1);
  grade->setColumnCount(kColunas);
  grade->setColumnWidth(0, PixelsDeTwips(600));
  grade->setColumnWidth(5, PixelsDeTwips(675));
  grade->setColumnWidth(10, PixelsDeTwips(675));
  for (int c = 1; c < kColunas; ++c) {
    DefineCelula(g, 0, c, kCabecalhos[c]);
    PintaCelula(g, 0, c, 224, 224, 224);
  }
  DefineCelula(g, 0, 0, "");
}

// Refills both grids from the database in the current order, then refreshes the balances and adds
// the blank input row. A failed query or an unreadable row stops the fill: the rows already placed
// stay on view, the error is reported, and balances, blank row and valuation are skipped.
void frmCarteira::CarregaGrade() {
  // Qt stacks override cursors, so this needs its matching restore. That is why a bad row leaves
  // the loop with break instead of returning: the cursor and the hidden grids are put back on both
  // paths.
  QApplication::setOverrideCursor(Qt::BusyCursor);
  for (QTableWidget* g : fgrCart_) g->hide();
  for (int g = 0; g < 2; ++g) PreencheCabecalho(g);
  lblORD_->clear();
  BancoDados& banco = Cart();
  lblORD_->setText(Q(TextoOrdem(e_.ordem)));
  // Rows another tool added without a key get theirs before they are shown.
  DaChavesAsOperacoes(banco);
  const Resultado r = LeOperacoesOrdenadas(banco, e_.carteira, e_.ordem);
  cmdGraf_->setEnabled(r.ok && !r.Vazio());
  bool falhou = !r.ok;
  for (const Linha& l : r) {
    const auto linha = TextosDaLinha(l, e_.CasasDecimais, true);
    if (!linha) {
      falhou = true;
      break;
    }
    const int g = linha->fechado ? 1 : 0;
    QTableWidget* grade = fgrCart_[static_cast<size_t>(g)];
    // The old row count is the new row's index: with only the captions present it is 1, the first
    // operation's row.
    const int n = grade->rowCount();
    grade->setRowCount(n + 1);
    for (int c = 0; c < kColunas; ++c) DefineCelula(g, n, c, linha->textos[static_cast<size_t>(c)]);
    DefineRef(g, n, qv::RefDaLinha(l));
    // Must follow the plain fill, because DefineCelula would wipe the italics and the mark.
    if (linha->comMercado) MostraMercado(g, n, *linha);
    if (linha->vendido)
      PintaCelula(g, n, 1, 255, 192, 255);
    else
      PintaCelula(g, n, 1, 255, 255, 224);
    // A null exit price leaves the row without a result colour, even when a valuation has put a
    // price in column 12.
    if (!l["Preco2"].EhNulo()) {
      // Compares the texts as shown, so two prices that round to the same text count as equal and
      // are painted white.
      if (const auto cor = CorResultado(linha->textos[7], linha->textos[12], linha->vendido))
        for (int c : {12, 3, 7}) {
          if (*cor == 0)
            PintaCelula(g, n, c, 255, 255, 255);
          else if (*cor > 0)
            PintaCelula(g, n, c, 192, 255, 192);
          else
            PintaCelula(g, n, c, 255, 192, 192);
        }
    }
    // Runs after the result colours, so in the open grid the input yellow covers columns 3, 7 and
    // 12. Column 1 is left out to keep the colour that tells sold from bought.
    if (g == 0)
      for (int c : {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 14}) PintaCelula(0, n, c, 255, 255, 224);
  }
  QApplication::restoreOverrideCursor();
  for (QTableWidget* g : fgrCart_) g->show();
  if (falhou) {
    ErroAtual().ErroIndice = 43;
    TrataErroCarteira(r.ok ? "13" : "-2147467259", r.ok ? "Tipo incompatível" : ConexaoCart().UltimoErro());
    return;
  }
  CalculaSaldos();
  cmdAdd_Click();
  // CarregaConfigCarteira reads the rates again and recomputes the balances with them, so it goes
  // before the valuation.
  if (e_.CargaAutomatica) {
    CarregaConfigCarteira();
    CalculaRentabilidade(-1);
  }
}

// Keeps at most one blank row at the end of the open grid. A row counts as blank while column 0
// has no number, whatever was typed in its other columns. The n == 1 test is needed because the
// caption row's column 0 is empty too. With captions and two operations, n is 3 and the new row
// gets index 3.
void frmCarteira::cmdAdd_Click() {
  QTableWidget* grade = fgrCart_[0];
  const int n = grade->rowCount();
  if (n == 1 || !Celula(0, n - 1, 0).empty()) {
    grade->setRowCount(n + 1);
    for (int c = 0; c < kColunas; ++c) DefineCelula(0, n, c, "");
    for (int c : kEditaveis) PintaCelula(0, n, c, 255, 255, 224);
    return;
  }
  if (!e_.SuprimeAvisoLinha)
    servicos_.dialogos.Mensagem("Já existe uma linha em branco na planilha.", "Linha Já Adicionada", BotoesMsg::Ok,
                                IconeMsg::Exclamacao);
}

void frmCarteira::fgrCart_Click(int indice) {
  QTableWidget* grade = fgrCart_[static_cast<size_t>(indice)];
  if (grade->currentRow() == 0) {
    // The column is read before CarregaGrade rebuilds the grid. The reload then uses the new keys
    // for its query and for the caption in lblORD_.
    e_.ordem = ClicaCabecalho(e_.ordem, grade->currentColumn());
    CarregaGrade();
    CalculaRentabilidade(0);
  }
  // Runs on a click in any row, not only on the captions. Cleared keys are written as empty text,
  // so a key dropped from the order does not come back from the stored settings.
  for (size_t k = 0; k < e_.ordem.size(); ++k)
    GravaConfig(kAplicacao, "OrdCarteira", "Ord" + std::to_string(k + 1), e_.ordem[k]);
}

void frmCarteira::CarregaConfigCarteira() {
  FechaCart();
  if (abas_) abas_->CarregaConfiguracao();
  // When the rates cannot be read, those in memory stay in force. The balances are recomputed
  // either way, since the exemption limit in e_.taxas feeds the tax boxes.
  if (const auto t = LeTaxasCarteira(Cart())) e_.taxas = *t;
  CalculaSaldos();
}

// Works from the database, not from the grids, and takes open and closed operations alike. If a
// read or a conversion fails it returns before touching the boxes, which keep their earlier
// figures.
void frmCarteira::CalculaSaldos() {
  BancoDados& banco = Cart();
  std::vector<LancamentoSaldo> lancamentos;
  const Resultado a = banco.Consulta("SELECT Data, Valor, Aplic FROM tblAplic WHERE Carteira = ? ORDER BY Data",
                                     {e_.carteira});
  bool tipo = a.ok;
  for (const Linha& l : a) {
    const auto v = LeValorGuardado(l.Texto("Valor"));
    if (!v) {
      tipo = false;
      break;
    }
    lancamentos.push_back({l.Texto("Data"), *v, ValorVerdadeiro(l["Aplic"])});
  }
  std::vector<OperacaoSaldo> operacoes;
  const Resultado o = banco.Consulta("SELECT * FROM tblCart WHERE Carteira = ? ORDER BY AN", {e_.carteira});
  for (const Linha& l : o) {
    OperacaoSaldo s;
    s.vendido = ValorVerdadeiro(l["Vendido"]);
    s.fechado = ValorVerdadeiro(l["Fechado"]);
    // The valuation stands in only for an open operation with no typed exit and with a quoted
    // price. A row marked "sem cotação" has a null MercPreco2 and so uses its own columns.
    const bool mercado = !s.fechado && l.Texto("Preco2").empty() && !l["MercPreco2"].EhNulo();
    // Picks the stored or the valuation column; a nullptr second name means the stored one is used
    // in both cases, as for Total1 and IR. Empty text is simply no value, while text that does not
    // convert clears tipo and makes the whole calculation fail after the loop.
    auto valor = [&](const char* coluna, const char* colunaMercado) -> std::optional<int64_t> {
      const std::string t = l.Texto(mercado && colunaMercado ? colunaMercado : coluna);
      if (t.empty()) return std::nullopt;
      const auto v = LeValorGuardado(t);
      if (!v) tipo = false;
      return v;
    };
    s.total1 = valor("Total1", nullptr);
    s.total2 = valor("Total2", "MercTotal2");
    s.custo = valor("Custo", "MercCusto");
    s.result = valor("Result", "MercResult");
    s.ir = valor("IR", nullptr);
    s.data2 = l.Texto("Data2");
    s.oper = l.Texto("Oper");
    operacoes.push_back(s);
  }
  if (!tipo || !o.ok) {
    ErroAtual().ErroIndice = 421;
    TrataErroCarteira(tipo ? "-2147467259" : "13", tipo ? banco.UltimoErro() : "Tipo incompatível");
    return;
  }
  const DataHora hoje = servicos_.relogio.Agora();
  // The qv:: prefix is required: inside this method the plain name would find the member function,
  // which hides the free one. Year and month are passed for the tax that depends on the current
  // month.
  const SaldosCarteira s = qv::CalculaSaldos(lancamentos, operacoes, e_.taxas.LimiteIsencaoIR, hoje.ano, hoje.mes);
  const int64_t valores[10] = {s.aplicacaoInicial, s.aplicacoes,      s.resgates,  s.resultado, s.saldoAcoes,
                               s.custo,            s.saldoDisponivel, s.saldoTotal, s.irNormal, s.irDayTrade};
  // Boxes 8 and 9, the income tax, show two decimals whatever the user chose for the other eight.
  for (int i = 0; i < 10; ++i)
    saldos_[static_cast<size_t>(i)]->setText(Q(FormataEscalado(valores[i], kEscalaValor, i >= 8 ? 2 : e_.CasasDecimais)));
  const RetornoCarteira ret = RetornoSobreInicial(s);
  lblP_->setText(Q(ret.texto));
  const char* cor = ret.cor == RetornoCarteira::Cor::Vermelho ? "rgb(255,0,0)"
                    : ret.cor == RetornoCarteira::Cor::Verde  ? "rgb(0,128,0)"
                                                              : "black";
  lblP_->setStyleSheet(QString("color: %1;").arg(cor));
}

}  // namespace qv
