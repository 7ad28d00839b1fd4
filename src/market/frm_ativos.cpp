/*
 * Searches the program's database for symbols by code, kind and description, and sends the chosen
 * one to chart window 1. Mostra replaces a finder still open, shows the new one and calls Carrega,
 * which fills the kind list and starts a search at once if a code was left in the menu tag. The
 * button and Enter in the text boxes lead to cmdLocaliza_Click, which must set FiltroTipo before
 * ExecutaBusca reads it. Both database uses call FechaDB after ConDB, whether or not the
 * connection succeeded.
 */
#include "market/frm_ativos.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/servicos_janela.h"
#include "chart/visao/visao_zoom.h"
#include "common/trata_erro.h"
#include "data/con_db.h"
#include "market/lista_indices.h"
#include "menus/despacho_menus.h"
#include "platform/texto_qt.h"

namespace qv {
namespace {

// Set by the constructor and cleared by the destructor; null while no finder exists.
frmAtivos* aberto = nullptr;

// Override cursors form a stack, so the two calls must pair. Tying them to a scope restores the
// pointer however the block is left.
struct Ampulheta {
  Ampulheta() { QApplication::setOverrideCursor(Qt::BusyCursor); }
  ~Ampulheta() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

frmAtivos* frmAtivos::Aberto() { return aberto; }

frmAtivos* frmAtivos::Mostra(const GraficosDoProcesso& graficos, QWidget* dono) {
  // The old finder has WA_DeleteOnClose, so close only schedules its deletion; it may outlive the
  // construction of the next one.
  if (aberto) aberto->close();
  auto* janela = new frmAtivos(graficos, dono);
  janela->setAttribute(Qt::WA_DeleteOnClose);
  // Centres on the owner: with its centre at (500, 400) and this window's at (259, 209), the
  // corner goes to (241, 191).
  if (dono) janela->move(dono->geometry().center() - janela->rect().center());
  janela->show();
  janela->raise();
  janela->activateWindow();
  janela->Carrega();
  return janela;
}

frmAtivos::frmAtivos(const GraficosDoProcesso& graficos, QWidget* dono) : QDialog(dono), graficos_(graficos) {
  aberto = this;
  setObjectName("frmAtivos");
  setWindowTitle("Localizar Ativos - Quorvex");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
  setModal(false);
  auto* g = new QGridLayout(this);
  txtPapel_ = new QLineEdit(this);
  txtPapel_->setObjectName("txtPapel");
  cboAtivos_ = new QComboBox(this);
  cboAtivos_->setObjectName("cboAtivos");
  txtDesc_ = new QLineEdit(this);
  txtDesc_->setObjectName("txtDesc");
  cmdLocaliza_ = new QPushButton("Localizar", this);
  cmdLocaliza_->setObjectName("cmdLocaliza");
  cmdLocaliza_->setDefault(true);
  cmdLocaliza_->setAutoDefault(true);
  QFont negrito = cmdLocaliza_->font();
  negrito.setBold(true);
  cmdLocaliza_->setFont(negrito);
  cmdLocaliza_->setStyleSheet("background-color: rgb(255, 255, 192);");
  lvwAtivos_ = new QTreeWidget(this);
  lvwAtivos_->setObjectName("lvwAtivos");
  lvwAtivos_->setRootIsDecorated(false);
  lvwAtivos_->setColumnCount(3);
  lvwAtivos_->setHeaderLabels({"Código", "Descrição", "Cot"});
  lvwAtivos_->setColumnWidth(0, 90);
  lvwAtivos_->setColumnWidth(1, 260);
  g->addWidget(new QLabel("Papel:", this), 0, 0);
  g->addWidget(txtPapel_, 0, 1);
  g->addWidget(new QLabel("Tipo:", this), 0, 2);
  g->addWidget(cboAtivos_, 0, 3);
  g->addWidget(new QLabel("Descrição:", this), 1, 0);
  g->addWidget(txtDesc_, 1, 1, 1, 3);
  g->addWidget(cmdLocaliza_, 0, 4, 2, 1);
  g->addWidget(lvwAtivos_, 2, 0, 1, 5);
  setFixedSize(520, 420);
  connect(cmdLocaliza_, &QPushButton::clicked, this, [this] { cmdLocaliza_Click(); });
  connect(txtPapel_, &QLineEdit::returnPressed, this, [this] { cmdLocaliza_Click(); });
  connect(txtDesc_, &QLineEdit::returnPressed, this, [this] { cmdLocaliza_Click(); });
  connect(lvwAtivos_, &QTreeWidget::itemDoubleClicked, this, [this] { lvwAtivos_DblClick(); });
}

frmAtivos::~frmAtivos() {
  // A closed finder may be destroyed after its successor has registered itself. Without the
  // comparison it would wipe the pointer to the new window.
  if (aberto == this) aberto = nullptr;
}

void frmAtivos::Carrega() {
  ComandosGrafico* j = graficos_.Janela(1);
  std::vector<std::string> descricoes;
  {
    Ampulheta ampulheta;
    if (j && ConDB(j->Servicos().Servico<ProgramaDoBanco>(), "")) {
      ConexaoDB().ParaCadaLinhaTexto("SELECT Descricao FROM tblPapel WHERE Papel <> ''", {},
                                     [&](std::span<const std::string_view> c) {
                                       // Copies the characters into a string, so the list does not
                                       // depend on the row's own buffer.
                                       descricoes.emplace_back(c[0]);
                                       return true;
                                     });
    }
    FechaDB();
  }
  // Without a chart window or a connection, descricoes is empty and the list is built from the
  // index setting alone. The combo is filled in the order of tipos_, which lets cmdLocaliza_Click
  // use its index directly.
  tipos_ = TiposLocalizador(descricoes, ValorIndices("INDICES"));
  for (const EntradaTipo& t : tipos_) cboAtivos_->addItem(Q(t.texto));
  cboAtivos_->setCurrentIndex(0);
  // The header label's hand-off: read once, then emptied.
  const std::string codigo = Tag("mnuArquivo", 29);
  if (!codigo.empty()) {
    txtPapel_->setText(Q(codigo));
    DefineTag("mnuArquivo", 29, "");
    cmdLocaliza_Click();
  }
}

void frmAtivos::cmdLocaliza_Click() {
  const int i = cboAtivos_->currentIndex();
  // An empty combo reports index -1, which gives an empty filter; the sign is tested before the
  // cast to size_t.
  FiltroTipo = i >= 0 && static_cast<size_t>(i) < tipos_.size() ? FiltroDoTipo(tipos_[static_cast<size_t>(i)])
                                                                 : std::string();
  ExecutaBusca();
}

void frmAtivos::ExecutaBusca() {
  // Cleared first, so a search that cannot run leaves no rows from the previous one.
  lvwAtivos_->clear();
  ComandosGrafico* j = graficos_.Janela(1);
  if (!j) return;
  std::vector<AtivoEncontrado> achados;
  bool ok = true;
  {
    Ampulheta ampulheta;
    std::string membros;
    // A filter starting with 8 carries an index name after it: "8ABC" looks up the members under
    // "ABC".
    if (!FiltroTipo.empty() && FiltroTipo[0] == '8') membros = ValorIndices(FiltroTipo.substr(1));
    if (ConDB(j->Servicos().Servico<ProgramaDoBanco>(), ""))
      ok = BuscaAtivos(ConexaoDB(), txtPapel_->text().toStdString(), txtDesc_->text().toStdString(), FiltroTipo,
                       membros, achados);
    else
      ok = false;
    FechaDB();
  }
  int n = 0;
  for (const AtivoEncontrado& a : achados) {
    auto* item = new QTreeWidgetItem(lvwAtivos_, {Q(a.papel), Q(a.descricao), Q(a.cotacao)});
    // Rows alternate by position: 0 and 2 are blue, 1 and 3 black.
    const QColor cor = n++ % 2 == 0 ? QColor(0, 0, 255) : QColor(Qt::black);
    for (int c = 0; c < 3; ++c) item->setForeground(c, cor);
  }
  // Reported outside the block above, so the busy cursor is gone when the error comes up, and
  // whatever achados holds is already listed.
  if (!ok) TrataErro(j->Servicos().Servico<Dialogos>(), "frmAtivos", 462, "3001", ConexaoDB().UltimoErro());
}

void frmAtivos::lvwAtivos_DblClick() {
  ComandosGrafico* j = graficos_.Janela(1);
  QTreeWidgetItem* item = lvwAtivos_->currentItem();
  // The code is read from the list before the window closes. Without a chart window the
  // double-click just closes the finder.
  if (j && item) j->DefineTextoTicker(item->text(0).toStdString());
  close();
  if (!j) return;
  int enter = kTeclaEnter;
  // Gives the ticker box an Enter key, as if the code had been typed there and confirmed.
  j->txtTicker_KeyPress(enter);
}

}  // namespace qv
