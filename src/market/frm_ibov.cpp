/*
 * Feeds entries from a list to chart window 1, picked by hand or stepped through on a timer. A
 * choice in cboInd_ refills lstIBOV_, and double-click, Enter and the timer tick meet in
 * lstIBOV_DblClick, which acts on the current row. The rotation lives in chkRod_, cboRod_ and
 * Timer1_, with TravaIntervalo forcing the first interval at the next start. In the staff batch
 * the same ticks alternate between opening and analysing, tracked by tagLista_ and IBOVVisto. The
 * chosen list and the position are kept in the configuration between runs.
 */
#include "market/frm_ibov.h"

#include <QCheckBox>
#include <QDate>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "chart/janela/graficos_do_processo.h"
#include "chart/visao/visao_zoom.h"
#include "common/arquivo_texto.h"
#include "common/chaves_config.h"
#include "common/monitores_qt.h"
#include "menus/analise_noturna_qt.h"
#include "common/sessao.h"
#include "common/conversoes.h"
#include "market/lista_indices.h"
#include "market/painel_indices.h"
#include "market/ultimas_cotacoes.h"
#include "menus/despacho_menus.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/numeros.h"
#include "platform/texto_qt.h"

namespace qv {
namespace {

// The one live panel: the constructor sets it, closeEvent and the destructor clear it, and
// mnuIBOV_Click builds a new panel only while it is null.
frmIBOV* painelAberto = nullptr;
// The leading "!" sorts this header ahead of names that begin with a letter or digit, and
// cboLayout_Click treats it as no choice.
constexpr const char* kCabecalhoLayouts = "!  Layouts";
// Ten characters long, the count cboInd_Click cuts off to get the file name back: "Pessoal -
// carteira" gives "carteira".
constexpr const char* kPessoal = "Pessoal - ";

std::string Pref(const char* chave) { return LeConfig("Quorvex", kSecaoPref, chave); }

}  // namespace

bool& frmIBOV::IBOVAberto() {
  static bool aberto = false;
  return aberto;
}

frmIBOV* frmIBOV::Aberto() { return painelAberto; }

void frmIBOV::mnuIBOV_Click(const GraficosDoProcesso& graficos) {
  // Cleared even when there is no chart window 1 to show the panel; closeEvent writes "1" here
  // when the panel is closed on its own.
  GravaConfig("Quorvex", kSecaoPref, "mnuIBOV", "");
  ComandosGrafico* j = graficos.Janela(1);
  if (!j) return;
  j->JanelaQt()->show();
  if (!painelAberto) {
    // The constructor registers the panel in painelAberto, so the calls after this block can use
    // that pointer.
    auto* painel = new frmIBOV(graficos, j->JanelaQt());
    painel->setAttribute(Qt::WA_DeleteOnClose);
  }
  painelAberto->show();
  painelAberto->raise();
  DefineMarcado("mnuArquivo", 19, true);
}

frmIBOV::frmIBOV(const GraficosDoProcesso& graficos, QWidget* dono)
    : QWidget(dono, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint), graficos_(graficos) {
  painelAberto = this;
  setObjectName("frmIBOV");
  setWindowTitle("iB");
  auto* caixa = new QVBoxLayout(this);
  caixa->setContentsMargins(4, 4, 4, 4);
  cboLayout_ = new QComboBox(this);
  cboLayout_->setObjectName("cboLayout");
  cboInd_ = new QComboBox(this);
  cboInd_->setObjectName("cboInd");
  auto* linha = new QHBoxLayout();
  chkRod_ = new QCheckBox("Ativar Rodízio", this);
  chkRod_->setObjectName("chkRod");
  PlayPause_ = new QToolButton(this);
  PlayPause_->setObjectName("PlayPause");
  PlayPause_->setText("▶");
  PlayPause_->setAutoRaise(true);
  linha->addWidget(chkRod_);
  linha->addWidget(PlayPause_);
  cboRod_ = new QComboBox(this);
  cboRod_->setObjectName("cboRod");
  for (const char* s : {"10 seg", "20 seg", "30 seg", "40 seg", "50 seg", "60 seg"}) cboRod_->addItem(s);
  cboRod_->setCurrentIndex(-1);
  cboRod_->setEnabled(false);
  lstIBOV_ = new QListWidget(this);
  lstIBOV_->setObjectName("lstIBOV");
  // The filter sees the list's keys before the list does, which is how Enter, "+" and "-" get
  // their own meaning.
  lstIBOV_->installEventFilter(this);
  caixa->addWidget(cboLayout_);
  caixa->addWidget(cboInd_);
  caixa->addLayout(linha);
  caixa->addWidget(cboRod_);
  caixa->addWidget(lstIBOV_, 1);
  Timer1_ = new QTimer(this);
  Timer1_->setObjectName("Timer1");

  // The activated and clicked signals come from the user only, not from setCurrentIndex or
  // setChecked. Code that changes a choice itself must therefore call the matching handler, as
  // CarregaEscolhas and PlayPause_Click do.
  connect(cboLayout_, QOverload<int>::of(&QComboBox::activated), this, [this] { cboLayout_Click(); });
  connect(cboInd_, QOverload<int>::of(&QComboBox::activated), this, [this] { cboInd_Click(); });
  connect(chkRod_, &QCheckBox::clicked, this, [this] { chkRod_Click(); });
  connect(PlayPause_, &QToolButton::clicked, this, [this] { PlayPause_Click(chkRod_->isChecked() ? 1 : 0); });
  connect(cboRod_, QOverload<int>::of(&QComboBox::activated), this, [this] { cboRod_Click(); });
  connect(lstIBOV_, &QListWidget::itemDoubleClicked, this, [this] { lstIBOV_DblClick(); });
  connect(Timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });

  resize(PixelsDeTwips(2640), PixelsDeTwips(4035) + 120);
  // Needs the size set just before, since the default place is worked out from width().
  Posiciona();
  CarregaLayouts();
  CarregaEscolhas();
}

frmIBOV::~frmIBOV() {
  // A closed panel is deleted later, when a newer one may already be registered; the test keeps
  // that newer pointer.
  if (painelAberto == this) painelAberto = nullptr;
}

// Works in twips and falls back for each coordinate separately. The default is 500 twips below the
// owner's top and two panel widths left of its right edge: an edge at pixel 1000 and a panel 176
// wide give 1000 - 352 = 648.
void frmIBOV::Posiciona() {
  const QScreen* tela = QGuiApplication::primaryScreen();
  const QRect area = tela ? tela->geometry() : QRect(0, 0, 1600, 1000);
  const QWidget* dono = parentWidget();
  const QRect j = dono ? dono->frameGeometry() : area;
  const double topoPadrao = TwipsDePixels(j.top()) + 500;
  const double esquerdaPadrao = TwipsDePixels(j.left() + j.width()) - 2 * TwipsDePixels(width());
  const double topo = PosicaoSalva(Pref("mnuIBOVtop"), TwipsDePixels(area.height())).value_or(topoPadrao);
  const double esquerda = PosicaoSalva(Pref("mnuIBOVleft"), TwipsDePixels(area.width())).value_or(esquerdaPadrao);
  move(PixelsDeTwips(esquerda), PixelsDeTwips(topo));
}

void frmIBOV::CarregaLayouts() {
  cboLayout_->clear();
  QStringList nomes{kCabecalhoLayouts};
  const QDir pasta(Q(CaminhoPrograma("Arquivos/Layout")));
  for (const QString& n : pasta.entryList({"*.zbl"}, QDir::Files)) nomes << n;
  nomes.sort();
  cboLayout_->addItems(nomes);
  cboLayout_->setCurrentIndex(0);
}

void frmIBOV::CarregaEscolhas() {
  cboInd_->addItem(QString::fromUtf8("Índices"));
  const QDir pasta(Q(CaminhoPrograma("")));
  // The name filter ignores case but endsWith does not, so "X.STDAT" is skipped. chopped(6) then
  // removes exactly ".stdat".
  for (const QString& n : pasta.entryList({"*.stdat"}, QDir::Files, QDir::Name))
    if (n.endsWith(".stdat")) cboInd_->addItem(kPessoal + n.chopped(6));
  for (const std::string& nome : ItensArroba(ValorIndices("INDICES"))) cboInd_->addItem(Q(nome));
  const std::optional<long long> pos = LeInteiro(Pref("mnuIBOVind"));
  // With nothing saved, entry 0 is taken. The saved value is a position in the order built above,
  // and one outside the list, such as -1, leaves no choice and an empty lstIBOV_.
  const int i = pos ? static_cast<int>(*pos) : 0;
  if (i >= 0 && i < cboInd_->count()) {
    cboInd_->setCurrentIndex(i);
    cboInd_Click();
  } else {
    cboInd_->setCurrentIndex(-1);
  }
}

void frmIBOV::cboInd_Click() {
  const int i = cboInd_->currentIndex();
  GravaConfig("Quorvex", kSecaoPref, "mnuIBOVind", std::to_string(i));
  lstIBOV_->clear();
  std::vector<std::string> itens;
  const QString escolha = cboInd_->currentText();
  // Position 0 lists the indices themselves, a "Pessoal - " entry reads its file, and the others
  // list the members of the index they name. With no choice (-1) the list stays empty.
  if (i == 0) {
    itens = ItensArroba(ValorIndices("XIND"));
  } else if (escolha.startsWith(kPessoal)) {
    const std::string arquivo = CaminhoPrograma(escolha.mid(10).toStdString() + ".stdat");
    if (ExisteArquivo(arquivo)) itens = ItensListaPessoal(LeTexto(arquivo));
  } else if (i > 0) {
    itens = ItensArroba(ValorIndices(escolha.toStdString()));
  }
  for (const std::string& s : itens) lstIBOV_->addItem(Q(s));
  lstIBOV_->setCurrentRow(-1);
}

void frmIBOV::cboLayout_Click() {
  const QString entrada = cboLayout_->currentText();
  ComandosGrafico* j = graficos_.Janela(1);
  if (!j || entrada == kCabecalhoLayouts || entrada.isEmpty()) return;
  // The prefix "! Dicas - " is ten characters, so "! Dicas - a.zbl" opens a.zbl from the Dicas
  // folder instead of Layout.
  std::string arquivo = entrada.startsWith("! Dicas - ")
                            ? CaminhoPrograma("Arquivos/Dicas/" + entrada.mid(10).toStdString())
                            : CaminhoPrograma("Arquivos/Layout/" + entrada.toStdString());
  j->Abrir(arquivo);
}

void frmIBOV::lstIBOV_DblClick() {
  ComandosGrafico* j = graficos_.Janela(1);
  if (!j) return;
  j->JanelaQt()->show();
  const QListWidgetItem* item = lstIBOV_->currentItem();
  std::string texto = item ? item->text().toStdString() : std::string();
  // A divider row opens nothing and returns before the batch state is touched; under the rotation
  // the next tick moves past it.
  if (texto == "-----") return;
  // The staff batch: each entry takes two ticks, one opening it and one
  // analysing it; the second analysis that finds IBOV ends the turn.
  if (SessaoAtual().Log_Codigo == "1" && Marcado("gravar")) {
    // The batch opens this row under the name that the end test below compares with.
    if (texto == "IBXX") texto = "IBOV";
    if (tagLista_.empty()) {
      // First tick of an entry: mark it and fall through to the opening code below, so that the
      // next tick analyses what was opened.
      tagLista_ = "ANALISA";
    } else {
      if (j->SimboloCarregado() == "IBOV") {
        // The first analysis tick with IBOV loaded only sets the flag and still analyses. The next
        // such tick starts TimerAnal, records the dates and closes the panel without another
        // analysis.
        if (IBOVVisto) {
          AnaliseNoturna& a = j->Servicos().Servico<AnaliseNoturna>();
          a.TimerAnal->start();
          // A date that cannot be converted is saved as it stands.
          GravaConfig("Analises", "OK", "Data", DataParaAMD(a.DataAnal).value_or(a.DataAnal));
          GravaConfig("Analises", "OK", "DataX", QDate::currentDate().toString("dd/MM/yyyy").toStdString());
          close();
          return;
        }
        IBOVVisto = true;
      }
      tagLista_.clear();
      j->AnaliseIA();
      // Undoes the advance made for the analysing tick. With row 5 opened, the next tick moves to
      // row 6, analyses and steps back to 5, so the tick after it opens row 6 instead of skipping
      // it.
      lstIBOV_->setCurrentRow(lstIBOV_->currentRow() - 1);
      return;
    }
  }
  const EntradaPainel e = EntradaDoPainel(texto);
  switch (e.forma) {
    case EntradaPainel::Forma::Nada:
      return;
    case EntradaPainel::Forma::Simples:
      j->AbreNoTicker(e.simbolo);
      break;
    case EntradaPainel::Forma::Diario:
      j->AbreDiarioNoTicker(e.simbolo);
      break;
    case EntradaPainel::Forma::Intraday:
      // The symbol first, then its interval: a number up to 120 in the
      // ticker box is an intraday interval for the symbol shown.
      j->AbreNoTicker(e.simbolo);
      j->AbreNoTicker(e.intervalo);
      break;
  }
  // Back to the header, as the symbol was opened without a layout choice; setting the index here
  // does not run cboLayout_Click.
  cboLayout_->setCurrentIndex(0);
}

// Index 0 starts the rotation and any other value pauses it, so the button passes 1 while the
// rotation is on.
void frmIBOV::PlayPause_Click(int Index) {
  chkRod_->setChecked(Index == 0);
  chkRod_Click();
}

// The list must be refilled before the rotation starts, because starting it opens an entry at
// once. A name not found keeps the current list. TravaIntervalo is set before PlayPause_Click,
// since chkRod_Click consumes it.
void frmIBOV::IniciaRodizioDaLista(const std::string& lista) {
  const int i = cboInd_->findText(Q(lista));
  if (i >= 0) {
    cboInd_->setCurrentIndex(i);
    cboInd_Click();
  }
  TravaIntervalo = true;
  PlayPause_Click(0);
}

void frmIBOV::chkRod_Click() {
  if (chkRod_->isChecked()) {
    PlayPause_->setText("❚❚");
    chkRod_->setText("Pausar Rodízio");
    cboRod_->setEnabled(true);
    // Pausing resets the combo to -1, so a restart begins at "10 seg"; the lock forces the same
    // when the rotation is already running.
    if (TravaIntervalo || cboRod_->currentIndex() < 0) {
      cboRod_->setCurrentIndex(0);
      TravaIntervalo = false;
    }
    Timer1_->setInterval(IntervaloRodizio(cboRod_->currentText().toStdString()));
    // Steps back so the immediate tick below reopens the selected entry: from row 3 to 2, then
    // forward to 3.
    lstIBOV_->setCurrentRow(lstIBOV_->currentRow() - 1);
    Timer1_->start();
    // The tick comes after start() because in the batch it can close the panel, and closeEvent's
    // stop() must have the last word.
    Timer1_Timer();
  } else {
    PlayPause_->setText("▶");
    chkRod_->setText("Ativar Rodízio");
    Timer1_->stop();
    cboRod_->setEnabled(false);
    cboRod_->setCurrentIndex(-1);
  }
}

// A new interval takes effect at once: the count restarts and the rotation moves on without
// waiting for the old one to run out.
void frmIBOV::cboRod_Click() {
  if (cboRod_->currentIndex() < 0 || TravaIntervalo) return;
  Timer1_->stop();
  Timer1_->setInterval(IntervaloRodizio(cboRod_->currentText().toStdString()));
  Timer1_->start();
  Timer1_Timer();
}

void frmIBOV::Timer1_Timer() {
  const int proxima = ProximaEntrada(lstIBOV_->currentRow(), lstIBOV_->count());
  lstIBOV_->setCurrentRow(proxima);
  lstIBOV_DblClick();
}

// Returning true keeps the handled keys from the list's own key handling; "+" and "-" go to the
// chart and are swallowed even when chart window 1 is absent.
bool frmIBOV::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == lstIBOV_ && evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
      lstIBOV_DblClick();
      return true;
    }
    if (tecla->text() == "+" || tecla->text() == "-") {
      if (ComandosGrafico* j = graficos_.Janela(1)) {
        int codigo = tecla->text() == "+" ? kTeclaMais : kTeclaMenos;
        j->P_KeyPress(codigo);
      }
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

// Keeps the width fixed and the height at or above the minimum. The inner resize brings a second
// event whose size already fits, so the recursion ends there.
void frmIBOV::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int largura = PixelsDeTwips(2640), minimo = PixelsDeTwips(4035);
  if (width() != largura || height() < minimo) resize(largura, std::max(height(), minimo));
}

void frmIBOV::GravaPosicao() {
  GravaConfig("Quorvex", kSecaoPref, "mnuIBOVtop", TextoNumero(std::round(TwipsDePixels(y()))));
  GravaConfig("Quorvex", kSecaoPref, "mnuIBOVleft", TextoNumero(std::round(TwipsDePixels(x()))));
}

void frmIBOV::closeEvent(QCloseEvent* e) {
  // Closed is gone for the commands, before the deferred delete comes.
  if (painelAberto == this) painelAberto = nullptr;
  IBOVAberto() = false;
  GravaPosicao();
  DefineMarcado("mnuArquivo", 19, false);
  const QWidget* dono = parentWidget();
  // Closing with the chart window (which is going away or hidden by its
  // exit) leaves it to reopen the panel if the user stays.
  if (fechandoComDono_ || (dono && !dono->isVisible())) IBOVAberto() = true;
  else GravaConfig("Quorvex", kSecaoPref, "mnuIBOV", "1");
  // The object outlives its closing until the deferred delete, and a running timer would go on
  // opening entries meanwhile.
  Timer1_->stop();
  QWidget::closeEvent(e);
}

}  // namespace qv
