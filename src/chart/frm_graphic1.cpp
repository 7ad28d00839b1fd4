/*
 * Shows a symbol's daily closes in a window and keeps the process's chart windows in a table of
 * slots. Construction loads a first symbol at once; SegundaEtapa follows from the event loop,
 * shows the window and marks its slot open. Each CarregaPapel refills serie_, which the pane reads
 * by reference, then renews title, status line and drawing. LigaServicosGrafico installs the
 * callbacks through which lower layers reach slot 1; those that act create the window if needed,
 * while those that only ask leave an empty slot empty.
 */
#include "chart/frm_graphic1.h"

#include "app/consulta_janela.h"
#include "app/instancias.h"
#include "app/janelas_grafico.h"
#include "chart/barras_diarias.h"
#include "common/consulta_grafico.h"
#include "common/conversoes.h"
#include "common/monitores_qt.h"
#include "platform/numeros.h"
#include "common/sessao.h"
#include "data/con_db.h"
#include "data/servicos.h"
#include "platform/armazem_config.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace qv {

// The price pane: the closes of the loaded bars as a line over a light grid,
// the newest close at the right edge.
class PainelGrafico : public QWidget {
 public:
  // The pane holds a reference to the window's series, not a copy. Whoever changes the series must
  // call update() for the change to be drawn.
  explicit PainelGrafico(const SerieBarras& serie, QWidget* pai) : QWidget(pai), serie_(serie) {
    setMinimumSize(400, 240);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    const int n = serie_.n();
    // The wide right margin holds the price labels and the bottom one the dates.
    const QRect area = rect().adjusted(10, 10, -80, -24);
    g.setPen(QColor(225, 225, 225));
    for (int i = 0; i <= 4; ++i) {
      const int y = area.top() + area.height() * i / 4;
      g.drawLine(area.left(), y, area.right(), y);
    }
    // A line needs two points, and x() divides by n - 1; with fewer bars only the grid is drawn.
    if (n < 2) return;
    // The scale spans lows and highs although only closes are drawn.
    double minimo = serie_.Min(1), maximo = serie_.Max(1);
    for (int k = 1; k <= n; ++k) {
      minimo = std::min(minimo, serie_.Min(k));
      maximo = std::max(maximo, serie_.Max(k));
    }
    // A series with a single price would make y() divide by zero; the widened range puts its line
    // on the bottom edge.
    if (maximo <= minimo) maximo = minimo + 1;
    auto y = [&](double v) { return area.bottom() - (v - minimo) / (maximo - minimo) * area.height(); };
    auto x = [&](int k) { return area.left() + (k - 1) * double(area.width()) / (n - 1); };
    QPainterPath linha;
    linha.moveTo(x(1), y(serie_.Fech(1)));
    for (int k = 2; k <= n; ++k) linha.lineTo(x(k), y(serie_.Fech(k)));
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 70, 160), 1.2));
    g.drawPath(linha);
    g.setPen(Qt::black);
    for (int i = 0; i <= 4; ++i) {
      // Labels run from the top down at the grid's heights: a range of 100 to 200 gives 200, 175,
      // 150, 125, 100.
      const double v = maximo - (maximo - minimo) * i / 4;
      g.drawText(area.right() + 6, int(area.top() + area.height() * i / 4) + 4, QString::fromStdString(FormataNumero(v, 0, true)));
    }
    g.drawText(area.left(), rect().bottom() - 6, QString::fromStdString(serie_.Data(1)));
    const QString ultima = QString::fromStdString(serie_.Data(n));
    g.drawText(area.right() - g.fontMetrics().horizontalAdvance(ultima), rect().bottom() - 6, ultima);
  }

 private:
  const SerieBarras& serie_;
};

namespace {

// Slot numbers index the array directly, so entry 0 stays unused. QPointer turns null when its
// window is destroyed, so the table never holds a dangling pointer.
std::array<QPointer<frmGraphic1>, 11>& Tabela() {
  static std::array<QPointer<frmGraphic1>, 11> tabela;
  return tabela;
}

}  // namespace

frmGraphic1::frmGraphic1(int slot, QWidget* pai) : QWidget(pai), slot_(slot) {
  setObjectName("frmGraphic1");
  // Closing the window deletes it, and the destructor then frees its slot.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  tbrFerr = new QToolBar(this);
  txtTicker = new QComboBox(tbrFerr);
  txtTicker->setEditable(true);
  txtTicker->setMinimumWidth(110);
  tbrFerr->addWidget(txtTicker);
  chkMegaHist = new QCheckBox("Buscar Histórico Máximo", tbrFerr);
  tbrFerr->addWidget(chkMegaHist);
  layout->addWidget(tbrFerr);
  painel_ = new PainelGrafico(serie_, this);
  layout->addWidget(painel_, 1);
  lblStatus_ = new QLabel(this);
  lblStatus_->setContentsMargins(6, 2, 6, 2);
  layout->addWidget(lblStatus_);

  const Sessao& s = SessaoAtual();
  // Stored bounds, kept in twips, apply only to the first slot of a process numbered above 1, and
  // only when both sizes are positive.
  if (slot_ == 1 && s.NumJanela > 1 && s.JanWidth > 0 && s.JanHeight > 0)
    setGeometry(PixelsDeTwips(s.JanLeft), PixelsDeTwips(s.JanTop), PixelsDeTwips(s.JanWidth), PixelsDeTwips(s.JanHeight));
  else
    resize(900, 560);

  // activated comes from a user's choice, not from code, so the setCurrentText inside CarregaPapel
  // does not start another load.
  connect(txtTicker, QOverload<int>::of(&QComboBox::activated), this,
          [this](int) { CarregaPapel(txtTicker->currentText().toStdString()); });

  // The load: the first symbol, then the second stage once events run.
  CarregaPapel("IBOV");
  // Passing this as context drops the call if the window is destroyed before the timer fires.
  QTimer::singleShot(0, this, [this] { SegundaEtapa(); });
}

frmGraphic1::~frmGraphic1() {
  if (slot_ >= 1 && slot_ <= 10) {
    if (Tabela()[slot_] == this) Tabela()[slot_] = nullptr;
    JanGrafCarregada()[slot_] = false;
    JanGrafAberta()[slot_] = false;
  }
}

void frmGraphic1::AtualizaTitulo() {
  std::string titulo = "Quorvex - G" + std::to_string(SessaoAtual().NumJanela);
  if (!TagTicker.empty()) titulo += " - " + TagTicker;
  setWindowTitle(QString::fromStdString(titulo));
}

bool frmGraphic1::CarregaPapel(const std::string& simbolo) {
  std::string papel = Maiusculas(simbolo);
  // "$IBOV" becomes "IBOV", and a text of nothing but "$" falls back to the index like an empty
  // one.
  papel.erase(std::remove(papel.begin(), papel.end(), '$'), papel.end());
  if (papel.empty()) papel = "IBOV";
  // Cleared before the query, so a symbol without rows shows an empty chart instead of the
  // previous symbol's bars.
  serie_.Limpa();
  // Until the chart's own load exists, only the main database's symbols.
  if (!ConexaoDB().Aberto() || ConexaoDB().Caminho() != CaminhoBanco(PapelBanco::BancoPrincipal)) ConDB("");
  std::vector<LinhaCotacao> linhas;
  ConexaoDB().ParaCadaLinha(
      "SELECT Papel, Data, Abert, Max, Min, Fech, Reais, Vol, Neg FROM tblCot WHERE Papel = ? ORDER BY Data",
      {papel}, [&](const Linha& l) {
        linhas.push_back({l.Texto("Papel"), l.Texto("Data"), l.Texto("Abert"), l.Texto("Max"), l.Texto("Min"),
                          l.Texto("Fech"), l.Texto("Reais"), l.Texto("Vol"), l.Texto("Neg"), {}});
        return true;
      });
  OpcoesBarrasDiarias opcoes;
  opcoes.bancoPrincipal = true;
  AcrescentaBarrasDiarias(serie_, linhas, opcoes);
  TagTicker = papel;
  // Added only when absent, so reloading a symbol does not repeat it in the list.
  if (txtTicker->findText(QString::fromStdString(papel)) < 0) txtTicker->addItem(QString::fromStdString(papel));
  txtTicker->setCurrentText(QString::fromStdString(papel));
  AtualizaTitulo();
  const int n = serie_.n();
  lblStatus_->setText(n == 0 ? QString::fromStdString(papel + ": sem cotações")
                             : QString::fromStdString(papel + "  " + serie_.Data(n) + "  Fech " +
                                                      FormataNumero(serie_.Fech(n), 0, true) + "  (" +
                                                      std::to_string(n) + " barras)"));
  painel_->update();
  return n > 0;
}

void frmGraphic1::SegundaEtapa() {
  if (segundaEtapaFeita_) return;
  segundaEtapaFeita_ = true;
  show();
  if (slot_ >= 1 && slot_ <= 10) JanGrafAberta()[slot_] = true;
  // A process started for a new window closes its opener's placeholder.
  const std::string& chave = SessaoAtual().ArgJanela;
  if (slot_ == 1 && SessaoAtual().NumJanela > 1 && !chave.empty()) ApagaConfig("Quorvex", "TelaAbre", chave);
}

void frmGraphic1::closeEvent(QCloseEvent* evento) {
  evento->accept();
  // Other slots just close. For slot 1, quit() waits for the next turn of the event loop, so this
  // handler finishes first.
  if (slot_ == 1) {
    // The main chart window's exit ends the process.
    ApagaBatimento(SessaoAtual().NumJanela);
    FechaDB();
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
  }
}

frmGraphic1* JanGraf(int i) {
  if (i < 1 || i > 10) return nullptr;
  if (!Tabela()[i]) {
    JanGrafCarregada()[i] = true;
    // The table entry is filled after the constructor returns. Until then JanGrafSeExiste still
    // gives null for this slot, and a nested JanGraf call would build a second window, so
    // constructor code must not make one.
    Tabela()[i] = new frmGraphic1(i);
  }
  return Tabela()[i].data();
}

frmGraphic1* JanGrafSeExiste(int i) { return i < 1 || i > 10 ? nullptr : Tabela()[i].data(); }

void LigaServicosGrafico() {
  auto& janelas = ServicosDasJanelas();
  janelas.CriaJanela1 = [] { JanGraf(1); };
  janelas.MostraJanela1 = [](const std::string& tag) {
    frmGraphic1* j = JanGraf(1);
    j->show();
    j->Tag = tag;
  };
  janelas.MarcaFerramentasJanela1 = [](const std::string& tag) { JanGraf(1)->TagFerramentas = tag; };
  GanchosDoBanco().megaHistMarcado = [] {
    // This runs without creating a window: no chart window counts as an unchecked box.
    frmGraphic1* j = JanGrafSeExiste(1);
    return j && j->chkMegaHist->isChecked();
  };
  DefineConsultaSimboloGrafico([] {
    frmGraphic1* j = JanGrafSeExiste(1);
    return j ? j->TagTicker : std::string();
  });
  DefineConsultaRetanguloJanela1([]() -> std::optional<RetanguloTwips> {
    frmGraphic1* j = JanGrafSeExiste(1);
    if (!j) return std::nullopt;
    // frameGeometry includes the title bar and borders. The fields go in the order top, left,
    // height, width.
    const QRect r = j->frameGeometry();
    return RetanguloTwips{int(TwipsDePixels(r.top())), int(TwipsDePixels(r.left())), int(TwipsDePixels(r.height())),
                          int(TwipsDePixels(r.width()))};
  });
  GanchosDosServicos().aplicaSugestoes = [](const Sugestoes& sugestoes) {
    frmGraphic1* j = JanGraf(1);
    // clear() also empties the edit field, so the current text is saved first and put back once
    // the list is refilled; the loaded chart is left alone.
    const QString atual = j->txtTicker->currentText();
    j->txtTicker->clear();
    for (const std::string& simbolo : sugestoes.simbolos) j->txtTicker->addItem(QString::fromStdString(simbolo));
    j->txtTicker->setCurrentText(atual);
  };
  GanchosDosServicos().marcaProgresso = [](const std::string& passo) {
    ProgressoAbertura(SessaoAtual().ArgJanela, passo);
  };
}

}  // namespace qv
