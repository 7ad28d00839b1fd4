/*
 * Shows the rows of a finished strategy run in a sortable table, for a list of symbols or for a
 * calibration, and exports them to a spreadsheet. Carrega empties the window and stores the
 * settings that later rows are built with, so it comes before the rows are added; MostraCorrida
 * does the whole sequence of clearing, rows and totals. Clicking a row only remembers its text,
 * which a double click then acts on. The export takes the rows from the model in their current
 * order.
 */
#include "strategy/corridas/frm_rel_conj.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/shell.h"
#include "platform/caminhos.h"
#include "strategy/corridas/exporta_rel_conj.h"

namespace qv {

namespace {

// Twips per pixel; the divisions drop the fraction, so 1000 twips become 66 pixels.
constexpr int kTwips = 15;
constexpr size_t kLote = 4096;  // rows handed to the table at once

// Widths of the shown columns 2 to 15, in twips.
constexpr int kLarguras[15] = {0, 1000, 1100, 1500, 900, 1100, 900, 900, 900, 1100, 1100, 1500, 1500, 1100, 1500};

}  // namespace

FrmRelConj::FrmRelConj(Tipo tipo, Dialogos& dialogos, const Relogio& relogio, QWidget* pai)
    : QWidget(pai, Qt::Window),
      tipo_(tipo),
      dialogos_(dialogos),
      relogio_(relogio),
      lblTit_(new QLabel(QStringLiteral("Relatório da Estratégia"), this)),
      cmdExcel_(new QToolButton(this)),
      lblDet_(new QLabel(this)),
      lvwConj_(new QTableView(this)),
      modelo_(new ModeloRelConj(tipo == Tipo::Calibracao ? TipoRelConj::Calibracao : TipoRelConj::Conjunto, this)) {
  const bool c = tipo == Tipo::Calibracao;
  setObjectName(c ? QStringLiteral("frmRelConjC") : QStringLiteral("frmRelConj"));
  setWindowTitle(c ? QStringLiteral("Resultado de Calibração de Estratégias")
                   : QStringLiteral("Estratégia para um conjunto de ativos"));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(255, 255, 192));
  setPalette(p);
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSizeF(8.25);
  setFont(arial);

  lblTit_->setObjectName(QStringLiteral("lblTit"));
  QFont tit(QStringLiteral("MS Sans Serif"));
  tit.setPointSizeF(13.5);
  tit.setBold(true);
  lblTit_->setFont(tit);
  lblTit_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
  lblTit_->adjustSize();

  cmdExcel_->setObjectName(QStringLiteral("cmdExcel"));
  cmdExcel_->setToolTip(QStringLiteral("Exporta a tabela abaixo para o Excel"));
  cmdExcel_->setText(QStringLiteral("Excel"));
  cmdExcel_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  cmdExcel_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  cmdExcel_->setGeometry(0, 480 / kTwips, 470 / kTwips + 10, 525 / kTwips);
  connect(cmdExcel_, &QToolButton::clicked, this, [this] { cmdExcel_Click(); });

  lblDet_->setObjectName(QStringLiteral("lblDet"));
  QFont det(QStringLiteral("MS Sans Serif"));
  det.setPointSizeF(8.25);
  det.setBold(true);
  lblDet_->setFont(det);
  lblDet_->move(720 / kTwips + 10, 480 / kTwips);

  lvwConj_->setObjectName(QStringLiteral("lvwConj"));
  lvwConj_->setModel(modelo_);
  lvwConj_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvwConj_->setSelectionMode(QAbstractItemView::SingleSelection);
  lvwConj_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvwConj_->verticalHeader()->hide();
  lvwConj_->verticalHeader()->setDefaultSectionSize(lvwConj_->fontMetrics().height() + 4);
  lvwConj_->setWordWrap(false);
  QHeaderView* h = lvwConj_->horizontalHeader();
  h->setObjectName(QStringLiteral("lvwConjCabecalho"));
  h->setSectionsClickable(true);
  h->setSortIndicatorShown(true);
  h->setHighlightSections(false);
  // k counts columns from 1 while the view counts from 0, hence the k - 1 here and the + 1 in the
  // click handlers.
  for (int k = 1; k <= 15; ++k) {
    int largura = kLarguras[k - 1] / kTwips;
    // In a calibration the second column holds the text of the parameter set, which DuploClique
    // shows, so it gets 133 pixels instead of 66.
    if (k == 2 && c) largura = 2000 / kTwips;
    lvwConj_->setColumnWidth(k - 1, largura);
  }
  lvwConj_->setColumnHidden(0, true);
  for (int k = 15; k < kColunasRelConj; ++k) lvwConj_->setColumnHidden(k, true);
  // Only places the arrow; sorting is done by the model in ClicaColuna. For a list of symbols the
  // arrow sits on the hidden first column and is not seen.
  h->setSortIndicator(c ? 14 : 0, c ? Qt::DescendingOrder : Qt::AscendingOrder);
  // Where each shown column starts, for the tools that read the screen.
  connect(h, &QHeaderView::sectionResized, this, [this] { DescreveCabecalho(); });
  connect(h, &QHeaderView::sectionClicked, this, [this](int secao) { ClicaColuna(secao + 1); });
  // The second click of a quick pair is a click too: the order flips back.
  connect(h, &QHeaderView::sectionDoubleClicked, this, [this](int secao) { ClicaColuna(secao + 1); });
  // Covers moves by keyboard. A click on the row that is already current changes nothing and sends
  // no such signal, so `clicked` is connected too.
  connect(lvwConj_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& atual, const QModelIndex&) {
            if (atual.isValid()) ClicaLinha(atual.row());
          });
  connect(lvwConj_, &QTableView::clicked, this, [this](const QModelIndex& i) { ClicaLinha(i.row()); });
  connect(lvwConj_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    ClicaLinha(i.row());
    DuploClique();
  });
  resize(9405 / kTwips, 4590 / kTwips);
}

void FrmRelConj::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int w = width(), hgt = height();
  lblTit_->adjustSize();
  lblTit_->move(w / 2 - lblTit_->width() / 2, 0);
  // The table starts at pixel 66 and its height is the window's less 106 plus 40, so it ends at
  // the bottom edge: a window 306 high gives it 240. The max keeps a tiny window from asking for a
  // negative size.
  lvwConj_->setGeometry(0, 1000 / kTwips, std::max(0, w - 150 / kTwips), std::max(0, hgt - 1600 / kTwips + 40));
}

// Also forgets the row picked in the previous report; otherwise a double click could act on a
// symbol that is no longer listed.
void FrmRelConj::Carrega(const ResumoEstrategia& resumo) {
  resumo_ = resumo;
  modelo_->Limpa();
  tag_.clear();
  periodo_.clear();
  tagTotal_ = false;
  lblDet_->clear();
  const bool c = tipo_ == Tipo::Calibracao;
  lvwConj_->horizontalHeader()->setSortIndicator(c ? 14 : 0, c ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void FrmRelConj::DescreveCabecalho() {
  QHeaderView* h = lvwConj_->horizontalHeader();
  QStringList inicios;
  for (int k = 1; k <= 14; ++k) inicios << QString::number(h->sectionViewportPosition(k));
  h->setAccessibleDescription(inicios.join(';'));
}

// Goes through the rows of the whole table, so it runs once after a load rather than per batch.
// Widths are worked out afresh from the design, so one widened for an earlier report can shrink
// back, and one dragged by the user is replaced.
void FrmRelConj::AjustaLarguras() {
  // The design's widths, widened where the longest text of a column (in
  // bold, as a total row shows it) would be cut.
  QFont negrito = lvwConj_->font();
  negrito.setBold(true);
  const QFontMetrics m(negrito);
  for (int k = 2; k <= 15; ++k) {
    const int design = (k == 2 && tipo_ == Tipo::Calibracao ? 2000 : kLarguras[k - 1]) / kTwips;
    size_t maior = 0;
    const std::string* texto = nullptr;
    // The longest text is picked by its byte count, so that only one text per column has to be
    // measured in the font.
    for (int r = 0; r < i(); ++r) {
      const std::string& t = modelo_->Linha(r).texto[static_cast<size_t>(k - 1)];
      if (t.size() > maior) maior = t.size(), texto = &t;
    }
    // The 12 pixels are room for the cell's margins: a text 80 wide asks for 92, which beats a
    // design width of 73.
    const int largura = texto ? m.horizontalAdvance(QString::fromStdString(*texto)) + 12 : 0;
    // Setting a width makes the header signal a resize, which rewrites its description, so an
    // unchanged column is skipped. The call after the loop covers the case where no width changed.
    if (lvwConj_->columnWidth(k - 1) != std::max(design, largura))
      lvwConj_->setColumnWidth(k - 1, std::max(design, largura));
  }
  DescreveCabecalho();
}

void FrmRelConj::AtualizaResumo(const std::string& nomes) {
  lblDet_->setText(QString::fromStdString(ResumoRelConj(TipoLinhas(), nomes, i(), resumo_.AplicInicial)));
  lblDet_->adjustSize();
}

// Each call redoes the summary and all the widths; hand over many rows together through
// AcrescentaLinhas.
void FrmRelConj::AddLine(const LinhaRelatorioConjunto& l) { AcrescentaLinhas({l}); }

void FrmRelConj::AcrescentaLinhas(const std::vector<LinhaRelatorioConjunto>& linhas) {
  modelo_->Reserva(static_cast<size_t>(i()) + linhas.size() + 64);
  // Ten thousand rows go over as 4096, 4096 and 1808.
  for (size_t inicio = 0; inicio < linhas.size(); inicio += kLote) {
    const size_t fim = std::min(linhas.size(), inicio + kLote);
    std::vector<LinhaRelConj> lote;
    lote.reserve(fim - inicio);
    // Read again for each batch, after the one before has been handed over, so the row numbers run
    // on without a gap.
    long long n = i();
    for (size_t k = inicio; k < fim; ++k) lote.push_back(MontaLinhaRelConj(linhas[k], resumo_.AplicInicial, ++n));
    modelo_->Acrescenta(std::move(lote));
  }
  // back() needs a row to exist; with an empty list the summary stays as it was.
  if (!linhas.empty()) AtualizaResumo(linhas.back().Nomes);
  AjustaLarguras();
}

// Totals continue the numbering of the rows above them. The summary is not rebuilt here, so it
// keeps what the ordinary rows gave it.
void FrmRelConj::AcrescentaTotais(const std::vector<LinhaTotal>& totais) {
  std::vector<LinhaRelConj> lote;
  long long n = i();
  for (const LinhaTotal& t : totais) lote.push_back(LinhaDoTotal(t, ++n));
  modelo_->Acrescenta(std::move(lote));
  AjustaLarguras();
}

void FrmRelConj::MostraCorrida(const CorridaEstrategia& corrida, const std::vector<ConjuntoParametros>& grade,
                               const std::string& prefixo, const ResumoEstrategia& resumo) {
  const ResultadoCorrida& r = corrida.Resultado();
  // Must precede the rows: it clears the table and sets the initial amount that each row is
  // computed with.
  Carrega(resumo);
  AcrescentaLinhas(r.relatorio.linhas);
  if (tipo_ == Tipo::Conjunto) {
    // Results without signals are left out of the total. If none remains, a total row is still
    // added, made from an empty list.
    std::vector<FiguraLinha> figuras;
    for (const ResultadoBacktest& b : r.resultados)
      if (!b.semSinais) figuras.push_back(FiguraDoResultado(b));
    AcrescentaTotais({TotalDaBusca(figuras)});
  } else if (corrida.Opcoes().conjunto) {
    // A set's total sums it over the symbols of a list run; a single
    // optimisation's rows are the sets themselves.
    AcrescentaTotais(TotaisDosConjuntos(r.cache, grade, prefixo));
  }
}

void FrmRelConj::Mostra() {
  showMaximized();
  raise();
  activateWindow();
}

// An index outside the table gives an empty text instead of reaching into the model. `sub` counts
// from 0 and includes the hidden columns.
std::string FrmRelConj::Celula(int linha, int sub) const {
  if (linha < 0 || linha >= i() || sub < 0 || sub >= kColunasRelConj) return {};
  return modelo_->Linha(linha).texto[static_cast<size_t>(sub)];
}

bool FrmRelConj::Negrito(int linha, int sub) const {
  if (linha < 0 || linha >= i() || sub < 0 || sub >= kColunasRelConj) return false;
  return modelo_->Linha(linha).negrito[static_cast<size_t>(sub)];
}

// A shown column may be sorted by another one, so the range check and the comparison use the
// mapped column while the arrow goes to the one clicked. A new column starts ascending; clicking
// it again flips the order.
void FrmRelConj::ClicaColuna(int k) {
  const int coluna = ColunaDeOrdem(k);
  if (coluna < 0 || coluna >= kColunasRelConj) return;
  const bool descendente = coluna == modelo_->ColunaOrdem() ? !modelo_->Descendente() : false;
  modelo_->Ordena(coluna, descendente);
  lvwConj_->horizontalHeader()->setSortIndicator(k - 1, descendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Keeps the row's text and not its position, so sorting afterwards does not change what a double
// click refers to. A calibration keeps the whole text; otherwise it is split into symbol and
// period.
void FrmRelConj::ClicaLinha(int linha) {
  if (linha < 0 || linha >= i()) return;
  const LinhaRelConj& l = modelo_->Linha(linha);
  tagTotal_ = l.total;
  if (tipo_ == Tipo::Calibracao) {
    tag_ = l.texto[1];
    return;
  }
  const SimboloDaLinha s = DivideSimbolo(l.texto[1]);
  tag_ = s.simbolo;
  periodo_ = s.periodo;
}

void FrmRelConj::DuploClique() {
  // Nothing has been picked since the last Carrega.
  if (tag_.empty()) return;
  if (tipo_ == Tipo::Calibracao) {
    dialogos_.Mensagem("A calibração selecionada foi:\r\n\r\n" + tag_, "Informação", BotoesMsg::Ok,
                       IconeMsg::Informacao);
    return;
  }
  // A summary row names no symbol.
  if (tagTotal_ || !abreSimbolo) return;
  // Qt stacks override cursors, so each one set needs its restore; an early return between the two
  // would leave the busy cursor on.
  QApplication::setOverrideCursor(Qt::BusyCursor);
  abreSimbolo(tag_, periodo_);
  QApplication::restoreOverrideCursor();
}

void FrmRelConj::cmdExcel_Click() {
  const std::string pasta = PastaPrograma() + "/Arquivos/Planilhas";
  std::error_code erro;
  // With an error code the call does not throw, so the save dialog opens even when the folder
  // could not be made.
  std::filesystem::create_directories(pasta, erro);
  const std::string titulo = windowTitle().toStdString();
  const std::string arquivo = dialogos_.SalvaArquivo("Salvar", "Planilha do Excel (*.xls)|*.xls", pasta,
                                                     NomePropostoRelConj(titulo, relogio_.Agora()) + ".xls");
  if (arquivo.empty()) return;  // cancelled: nothing to say
  TabelaRelConj t;
  t.titulo = titulo;
  t.lblDet = Resumo();
  t.resumo = resumo_;
  t.linhas.reserve(static_cast<size_t>(i()));
  // The table receives pointers into the model, not copies, so the model must not change until
  // ExportaRelConj returns.
  for (int k = 0; k < i(); ++k) t.linhas.push_back(&modelo_->Linha(k));
  QApplication::setOverrideCursor(Qt::BusyCursor);
  const ResultadoPlanilhaCorrida r = ExportaRelConj(arquivo, t);
  QApplication::restoreOverrideCursor();
  // A finished file is opened at once through the shell; any other outcome shows the message the
  // export returned. The cursor is already restored, so the message box does not appear under the
  // busy one.
  if (r.fim == FimPlanilhaCorrida::Gravada)
    ExecutaShell(arquivo);
  else
    dialogos_.Mensagem(r.mensagem, "Erro", BotoesMsg::Ok, IconeMsg::Critico);
}

}  // namespace qv
