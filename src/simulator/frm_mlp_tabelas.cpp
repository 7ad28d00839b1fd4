// The statistics tables' tools: the popup a right click opens with the
// marking commands, the table export, the filters' reset and the buttons of
// row 1 that serve the tables (the trades spreadsheet, the reset, the
// quality table's toggle). What a command marks is worked out by the core;
// the window reads its rows, keeps the lists and runs.
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

#include "common/arquivo_texto.h"
#include "common/shell.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "platform/numeros.h"
#include "simulator/frm_mlp.h"
#include "simulator/nucleo/marcacao_mlp.h"
#include "simulator/pic_evo_mlp.h"

namespace qv {

namespace {

constexpr const char* kMenosO = "Marcar Todos menos o ";

// A table as it shows now: its headers and its rows' cells.
TabelaEstatMLP ComoMostrada(const QTreeWidget* lvw) {
  // Only texts are copied. The ticks are not read from the widget, so a caller that needs them has
  // to use tags_. Column 0 goes to texto, which puts widget column c at celulas[c - 1], the
  // reverse of what MostraTabela does.
  TabelaEstatMLP t;
  for (int c = 0; c < lvw->columnCount(); ++c) t.cabecalhos.push_back(lvw->headerItem()->text(c).toStdString());
  for (int i = 0; i < lvw->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* it = lvw->topLevelItem(i);
    LinhaTabelaMLP l;
    l.texto = it->text(0).toStdString();
    for (int c = 1; c < lvw->columnCount(); ++c) l.celulas.push_back(it->text(c).toStdString());
    t.linhas.push_back(std::move(l));
  }
  return t;
}

// The menu-command guard: set while a command runs, empty again whatever
// way it ends.
struct Guarda {
  // While the string is "A", lvwMLP_ItemCheck still updates its list but schedules no run, because
  // the command runs the simulation itself. The destructor clears the string instead of restoring
  // an earlier value, so guards on the same string must not be nested.
  explicit Guarda(std::string& g) : g_(g) { g_ = "A"; }
  ~Guarda() { g_.clear(); }
  std::string& g_;
};

// The stop boxes through a recurring-loss command: a stop the strategy
// sets counts as none meanwhile, and both boxes get their numbers back.
struct CaixasStopGuardadas {
  // The number is kept before the box is overwritten. A disabled box showing 50 keeps 50 here and
  // reads 0 in each run that follows, since LeOpcoes takes the text afresh every time. An enabled
  // box keeps its text. Text that gives no number is kept as 0.
  CaixasStopGuardadas(QLineEdit* gain, QLineEdit* loss) : caixas{gain, loss} {
    for (int k = 0; k < 2; ++k) {
      guardados[k] = LeNumero(caixas[k]->text().toStdString()).value_or(0);
      if (!caixas[k]->isEnabled()) caixas[k]->setText(QStringLiteral("0"));
    }
  }
  ~CaixasStopGuardadas() {
    // Both boxes are written, the enabled ones too, because a run may have changed their text
    // through Mostra. The text comes back as TextoNumero formats it, not necessarily as it was
    // typed.
    for (int k = 0; k < 2; ++k) caixas[k]->setText(QString::fromStdString(TextoNumero(guardados[k])));
  }
  QLineEdit* caixas[2];
  double guardados[2];
};

}  // namespace

// The statistics tables, the quality table and the equity chart must exist before this call, which
// dereferences all of them. The buttons belong to f, but the scroll bars belong to the window
// itself, so they stay at its edges when MoveFrame shifts the frame.
void FrmMLP::MontaFerramentasTabelas(QWidget* f) {
  cmdExcel_ = new QPushButton(f);
  cmdExcel_->setObjectName(QStringLiteral("cmdExcel"));
  cmdExcel_->setToolTip(QStringLiteral("Exportar operações simuladas para planilha"));
  cmdExcel_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  cmdExcel_->setGeometry(1258, 4, 28, 28);
  connect(cmdExcel_, &QPushButton::clicked, this, [this] { cmdExcel_Click(); });
  cmdZerar_ = new QPushButton(QStringLiteral("Zerar Filtros"), f);
  cmdZerar_->setObjectName(QStringLiteral("cmdZerar"));
  cmdZerar_->setGeometry(1290, 4, 100, 28);
  connect(cmdZerar_, &QPushButton::clicked, this, [this] { cmdZerar_Click(); });
  cmdSQN_ = new QPushButton(QStringLiteral("Ver/Esconder Tabela Qualidade"), f);
  cmdSQN_->setObjectName(QStringLiteral("cmdSQN"));
  cmdSQN_->setGeometry(1394, 4, 220, 28);
  connect(cmdSQN_, &QPushButton::clicked, this, [this] { cmdSQN_Click(); });

  scrH_ = new QScrollBar(Qt::Horizontal, this);
  scrH_->setObjectName(QStringLiteral("scrH"));
  scrV_ = new QScrollBar(Qt::Vertical, this);
  scrV_->setObjectName(QStringLiteral("scrV"));
  for (QScrollBar* b : {scrH_, scrV_}) {
    // Hidden until AjustaBarrasRolagem finds a bar necessary; MoveFrame counts a hidden bar as
    // offset 0.
    b->hide();
    connect(b, &QScrollBar::valueChanged, this, [this] { MoveFrame(); });
  }
  for (int t = 0; t < kNumTabelasMLP; ++t) {
    QTreeWidget* lvw = lvwMLP_[static_cast<size_t>(t)];
    // A Qt item view receives its mouse events on the viewport, so the filter goes there, and the
    // property carries the table's index along with it.
    lvw->viewport()->setProperty("tabelaMLP", t);
    lvw->viewport()->installEventFilter(this);
  }
  // The chart's readout never stays under the pointer.
  if (auto* dados = picEvo_->findChild<QLabel*>(QStringLiteral("lblDados"))) {
    // Without tracking, a label receives mouse moves only while a button is held down.
    dados->setMouseTracking(true);
    dados->installEventFilter(this);
  }
  // The quality table's columns share its frame's width: it stands beside
  // the statistics tables with no room to scroll.
  lvwSQN_->header()->setSectionResizeMode(QHeaderView::Stretch);
  MontaMenuTabelas();
}

void FrmMLP::MontaMenuTabelas() {
  menuTabelas_ = new QMenu(QStringLiteral("a"), this);
  menuTabelas_->setObjectName(QStringLiteral("a"));
  QMenu* marcar = menuTabelas_->addMenu(QStringLiteral("Marcar"));
  marcar->setObjectName(QStringLiteral("mnuM0"));
  mnuM_[0] = marcar->menuAction();
  mnuM_[0]->setObjectName(QStringLiteral("mnuM0"));
  // The position in this array is the number mnuMT_Click switches on, and separators use up
  // numbers too (2 and 4). Inserting or moving an entry means changing the cases there.
  const char* marcacoes[] = {"Marcar Todos", "Marcar Todos menos o XXX", "-", "Inverter Seleção", "-",
                             "Marcar apenas Meses Pares", "Marcar apenas Meses Ímpares"};
  for (int i = 0; i < 7; ++i) {
    QAction* a = std::string(marcacoes[i]) == "-" ? marcar->addSeparator()
                                                  : marcar->addAction(QString::fromUtf8(marcacoes[i]));
    a->setObjectName(QStringLiteral("mnuMT%1").arg(i));
    mnuMT_[static_cast<size_t>(i)] = a;
    connect(a, &QAction::triggered, this, [this, i] { mnuMT_Click(i); });
  }
  const char* comandos[] = {nullptr,
                            "Desmarcar Todos",
                            "-",
                            "Marcar Todos com Média < X",
                            "Filtrar Prejuízos ANUAIS Recorrentes",
                            "Filtrar Prejuízos MENSAIS Recorrentes",
                            "-",
                            "Realizar AUTO-TESTE com Filtros Aplicáveis",
                            "-",
                            "Exportar tabela para arquivo texto"};
  // Entry 0 is the "Marcar" submenu, already stored above, so its null text must not be reached.
  // As in the submenu, the position is the command number that mnuM_Click receives.
  for (int i = 1; i < 10; ++i) {
    QAction* a = std::string(comandos[i]) == "-" ? menuTabelas_->addSeparator()
                                                 : menuTabelas_->addAction(QString::fromUtf8(comandos[i]));
    a->setObjectName(QStringLiteral("mnuM%1").arg(i));
    mnuM_[static_cast<size_t>(i)] = a;
    connect(a, &QAction::triggered, this, [this, i] { mnuM_Click(i); });
  }
}

void FrmMLP::lvwMLP_MouseUp(int tabela, Qt::MouseButton botao, const QPoint& global) {
  if (RecusaMarcaMLP(tabela) || botao != Qt::RightButton) return;
  const QTreeWidget* lvw = lvwMLP_[static_cast<size_t>(tabela)];
  const QList<QTreeWidgetItem*> sel = lvw->selectedItems();
  // The selected row comes before the current one. With neither, the caption of the previous popup
  // stays.
  if (const QTreeWidgetItem* item = !sel.isEmpty() ? sel.first() : lvw->currentItem())
    textoMenosO_ = QString::fromUtf8(kMenosO) + item->text(0);
  mnuMT_[1]->setText(textoMenosO_);
  // Set before the menu opens: popup returns at once, and the commands read this index later, when
  // they are triggered.
  tabelaMenu_ = tabela;
  menuTabelas_->popup(global);
}

// The way the core's searches run the simulation: they propose lists, this makes them the window's
// own and runs. The result refers to rodada_, which the next run overwrites, so tables needed for
// longer must be copied first.
const std::array<TabelaEstatMLP, kNumTabelasMLP>& FrmMLP::RodaComListas(
    const std::array<std::string, kNumTabelasMLP>& listas) {
  tags_ = listas;
  cmdMLP_Click();
  return rodada_.tabelas;
}

// Each command rewrites lists in tags_ from the rows now shown, and a single run at the end
// redraws the ticks. An index without a case leaves before that run.
void FrmMLP::mnuMT_Click(int Index) {
  const size_t T = static_cast<size_t>(tabelaMenu_);
  const TabelaEstatMLP alvo = ComoMostrada(lvwMLP_[T]);
  switch (Index) {
    case 0:
      tags_[T] = MarcaTodosMLP(alvo);
      break;
    case 1: {
      std::string fora = textoMenosO_.toStdString();
      if (fora.rfind(kMenosO, 0) == 0) fora.erase(0, std::string(kMenosO).size());
      TabelasMLP vistas;
      for (size_t t = 0; t < vistas.size(); ++t) vistas[t] = ComoMostrada(lvwMLP_[t]);
      MarcaTodosMenosMLP(tabelaMenu_, fora, vistas, tags_);
      break;
    }
    case 3:
      tags_[T] = InverteMLP(alvo, tags_[T]);
      break;
    case 5:
    case 6:
      // Works on the month table whichever table the menu was opened on; true asks for the even
      // months, false for the odd ones.
      tags_[kTabMes] = MarcaMesesMLP(ComoMostrada(lvwMLP_[kTabMes]), Index == 5);
      break;
    default:
      return;
  }
  cmdMLP_Click();
}

std::optional<double> FrmMLP::PerguntaCorte() {
  const std::optional<std::string> r =
      dialogos_.Entrada("Digite o valor de corte abaixo do qual os resultados serão excluídos:", "Valor de Corte", "0");
  // Cancel and an emptied box reach the core as the same empty text.
  return CorteDigitadoMLP(r.value_or(""));
}

// With a cut supplied no question is asked. The question comes before the boxes are changed and
// the tables hidden, so the user still sees the window as it was.
void FrmMLP::FiltraRecorrentes(int referencia, std::optional<double> corte) {
  const double c = corte ? *corte : *PerguntaCorte();
  CaixasStopGuardadas caixas(txtGain_, txtLoss_);
  QTreeWidget* vistas[] = {lvwMLP_[static_cast<size_t>(tabelaMenu_)], lvwMLP_[static_cast<size_t>(referencia)]};
  // Both states are read before either table is hidden: the menu's table and the reference can be
  // the same widget, and reading after the first hide would lose its state.
  const bool visiveis[] = {vistas[0]->isVisibleTo(this), vistas[1]->isVisibleTo(this)};
  for (QTreeWidget* v : vistas) v->hide();
  // A copy, because each run started through the callback replaces rodada_ and with it the tables
  // the search began from.
  const TabelasMLP atuais = rodada_.tabelas;
  FiltraRecorrentesMLP(tabelaMenu_, referencia, c, atuais, tags_,
                       [this](const ListasMLP& l) -> const TabelasMLP& { return RodaComListas(l); });
  for (int k = 0; k < 2; ++k) vistas[k]->setVisible(visiveis[k]);
}

void FrmMLP::mnuM_Click(int Index) {
  if (Index <= 0 || Index >= 10) return;
  Guarda g(guardaMenu_);
  const size_t T = static_cast<size_t>(tabelaMenu_);
  switch (Index) {
    case 1:
      tags_[T].clear();
      cmdMLP_Click();
      break;
    case 3:
      MarcaMediaAbaixoMLP(tabelaMenu_, *PerguntaCorte(), tags_,
                          [this](const ListasMLP& l) -> const TabelasMLP& { return RodaComListas(l); });
      break;
    case 4:
    case 5: {
      const std::optional<double> guardado = LeNumero(corteGuardado_);
      // Command 4 takes the year table as reference, command 5 the month table.
      FiltraRecorrentes(Index == 4 ? kTabAno : kTabMes, guardado);
      break;
    }
    case 7: {
      const double c = *PerguntaCorte();
      // The frame stays out of sight through the question and the test's many redraws; both the
      // refusal and the normal end must show it again.
      fraMLP_->hide();
      const RespostaMsg r = dialogos_.Mensagem(
          "O Auto-Teste pode demorar algum tempo, aguarde o final do teste.\r\n\r\nComeçar o Auto-Teste agora?",
          "Importante", BotoesMsg::SimNao, IconeMsg::Pergunta);
      if (r != RespostaMsg::Sim) {
        fraMLP_->show();
        break;
      }
      corteGuardado_ = TextoNumero(c);
      {
        // The inner block ends before the closing run, so the stop boxes have their numbers back
        // by then and the final tables are simulated with them.
        CaixasStopGuardadas caixas(txtGain_, txtLoss_);
        const TabelasMLP atuais = rodada_.tabelas;
        AutoTesteFiltrosMLP(c, atuais, tags_,
                            [this](const ListasMLP& l) -> const TabelasMLP& { return RodaComListas(l); });
      }
      // The next popup sets this index again before any of its commands can use it.
      tabelaMenu_ = kTabMinuto;
      corteGuardado_.clear();
      cmdMLP_Click();
      fraMLP_->show();
      dialogos_.Mensagem("Auto-Teste para Filtros aplicáveis realizado com sucesso!", "Sucesso", BotoesMsg::Ok,
                         IconeMsg::Informacao);
      break;
    }
    case 9:
      ExportaTabela(tabelaMenu_);
      break;
    default:
      break;
  }
}

// The file is opened only once written: an older file left there would
// show another table.
void FrmMLP::ExportaTabela(int tabela) {
  // A fixed path: each export replaces the one before, whichever table it came from.
  const std::string caminho = CaminhoPrograma("dados/mlp_export_tbl.txt");
  if (!GravaArquivoTexto(TextoExportaTabelaMLP(ComoMostrada(lvwMLP_[static_cast<size_t>(tabela)])), caminho)) {
    dialogos_.Mensagem("Não foi possível gravar o arquivo " + caminho + ".", "Advertência", BotoesMsg::Ok,
                       IconeMsg::Exclamacao);
    return;
  }
  ExecutaShell(caminho, "Open", "0", 1);
}

void FrmMLP::cmdZerar_Click() {
  // Lists of tables that are not filters are kept, as are the cut date and the stop boxes. The run
  // waits until the loop is over, so one simulation covers all the cleared lists.
  for (int t = 0; t < kNumTabelasMLP; ++t)
    if (EhFiltroMLP(t)) tags_[static_cast<size_t>(t)].clear();
  cmdMLP_Click();
}

}  // namespace qv
