/*
 * Runs the portfolio window: its tab heads and borders, the choice of portfolio and decimals, the
 * in-cell editors' events, and the settings kept between sessions. The constructor builds the
 * widgets and calls Carrega, which restores the settings and loads the portfolios; Timer1 then
 * completes the start once the event loop runs. A new portfolio or number of decimals is first
 * written to e_, the state the window's routines share, and then the grid, the configuration and
 * the profitability are reloaded. Database work goes through Cart(), which reopens the shared
 * connection when it finds it closed. closeEvent saves the settings, closes the connection and
 * offers a backup.
 */
#include "portfolio/frm_carteira.h"

#include "common/chaves_config.h"
#include "common/monitores_qt.h"
#include "common/trata_erro.h"
#include "data/con_db.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos.h"
#include "platform/numeros.h"
#include "platform/texto_qt.h"
#include "portfolio/abas_carteira.h"
#include "portfolio/banco_carteira.h"
#include "portfolio/cadastro_carteiras.h"
#include "portfolio/geometria_carteira.h"
#include "portfolio/pagina_simulacao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>

namespace qv {

namespace {

constexpr int kAlturaMinima = 5655, kLarguraMinima = 8580;  // twips
constexpr const char* kCabecas[frmCarteira::kAbas] = {"Operações Abertas", "Histórico Operações", "Configuração",
                                                       "Rentabilidade", "Simulação Carteira"};
// The heads are 1770 twips wide and start 1800 apart, which leaves a gap of 30 between neighbours.
constexpr int kEsquerdaCabeca[frmCarteira::kAbas] = {120, 1920, 3720, 5520, 7320};

// Layout figures and saved sizes are in twips while Qt works in whole pixels, so Px(a) + Px(b) may
// differ by a pixel from Px(a + b).
int Px(double twips) { return PixelsDeTwips(twips); }
double Tw(int px) { return TwipsDePixels(px); }

std::string Pref(std::string_view chave) { return LeConfig(kAplicacao, kSecaoPref, chave); }

}  // namespace

// The order counts: simulacao_ needs its frame, abas_ receives the window after the grids and
// editors exist, and Carrega comes last because it uses the tabs, the combos and both timers.
// Widgets created with the window as parent are deleted with it by Qt.
frmCarteira::frmCarteira(const ServicosCarteira& servicos, QWidget* dono)
    : QWidget(dono, Qt::Window), servicos_(servicos) {
  setObjectName("frmCarteira");
  // Closing also deletes the window, so a pointer to it must not be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Carteira de Ativos - Quorvex");
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(224, 224, 224));
  setPalette(pal);
  setMinimumSize(Px(kLarguraMinima), Px(kAlturaMinima));
  MontaCabecas();
  MontaPaginaOperacoes();
  MontaPaginaHistorico();
  MontaPaginaConfiguracao();
  for (int k = 3; k < kAbas; ++k) {
    auto* f = new QFrame(this);
    f->setObjectName(QString("fraForm%1").arg(k));
    fraForm_[static_cast<size_t>(k)] = f;
  }
  simulacao_ = new PaginaSimulacao(fraForm_[4], servicos_);
  cmdExcel_ = new QPushButton("Exportar", this);
  cmdExcel_->setObjectName("cmdExcel");
  txtEdit_ = new QLineEdit(this);
  txtEdit_->setObjectName("txtEdit");
  // A visible editor means an edit in progress: eventFilter commits on that sign, so the editors
  // must start hidden.
  txtEdit_->hide();
  txtEdit_->installEventFilter(this);
  cboEdit_ = new QComboBox(this);
  cboEdit_->setObjectName("cboEdit");
  cboEdit_->setEditable(false);  // the side and the broker come only from their lists
  cboEdit_->hide();
  cboEdit_->installEventFilter(this);
  abas_ = new AbasCarteira(*this, servicos_);
  Timer1_ = new QTimer(this);
  Timer1_->setSingleShot(true);
  // One millisecond is enough to put Timer1_Timer off until the constructor has returned and the
  // event loop is running.
  Timer1_->setInterval(1);
  connect(Timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  TimerCot_ = new QTimer(this);
  // Once a minute. The timer is set up here but not started.
  TimerCot_->setInterval(60000);
  connect(TimerCot_, &QTimer::timeout, this, [this] { TimerCot_Timer(); });
  Carrega();
}

frmCarteira::~frmCarteira() = default;

// Call this for each piece of work instead of using ConexaoCart() directly, since the test for an
// open connection is made only here.
BancoDados& frmCarteira::Cart() {
  // Another routine of the process (a chart's portfolio marks) may have
  // closed the shared connection since the last statement.
  if (!ConexaoCart().Aberto()) AbreBancoCarteira(servicos_.banco);
  return ConexaoCart();
}

namespace {

QWidget* NovaLinha(QWidget* pai, const char* nome) {
  auto* l = new QWidget(pai);
  l->setObjectName(nome);
  // A plain child widget does not paint its own background, so without this the grey of the
  // palette would not show.
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, QColor(128, 128, 128));
  l->setPalette(p);
  // Clicks pass through the line to whatever lies under it.
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  return l;
}

// A horizontal line from x1 to x2 or a vertical one from y1 to y2, in twips.
void Horizontal(QWidget* l, double x1, double x2, double y) {
  // Both ends are converted before subtracting, so segments that share a twip position meet on the
  // same pixel. The minimum of 1 keeps a short or reversed span from giving an empty or negative
  // width.
  l->setGeometry(Px(x1), Px(y), std::max(1, Px(x2) - Px(x1)), 1);
}
void Vertical(QWidget* l, double x, double y1, double y2) {
  l->setGeometry(Px(x), Px(y1), 1, std::max(1, Px(y2) - Px(y1)));
}

}  // namespace

// Depends on the window's size, so resizeEvent calls it each time. At the minimum width of 8580
// twips the right border falls at 8350, left of the 9080 where linhaFinal_ starts, and Horizontal
// cuts that line to one pixel.
void frmCarteira::PosicionaBordas() {
  const double H = Tw(height()), W = Tw(width());
  Horizontal(linhaFinal_, 9080, W - 230, 525);
  Vertical(bordas_[0], 135, 525, H - 495);
  Horizontal(bordas_[1], 135, W - 230, H - 495);
  Vertical(bordas_[2], W - 230, 525, H - 495);
}

void frmCarteira::MontaCabecas() {
  // One segment lies under each head. SelecionaAba hides the one of the chosen tab, so that head
  // appears open to its page.
  constexpr double kSegmentos[kAbas][2] = {{135, 1865}, {1950, 3680}, {3750, 5480}, {5550, 7280}, {7350, 9080}};
  for (int i = 0; i < kAbas; ++i) {
    QWidget* l = NovaLinha(this, "lineForm");
    l->setObjectName(QString("lineForm%1").arg(i));
    Horizontal(l, kSegmentos[i][0], kSegmentos[i][1], 525);
    lineForm_[static_cast<size_t>(i)] = l;
  }
  // These fill the gaps between the segments and stay visible whichever tab is chosen.
  constexpr double kJuntas[][2] = {{1860, 1950}, {3660, 3750}, {5460, 5550}, {7280, 7350}};
  for (const auto& j : kJuntas) Horizontal(NovaLinha(this, "lineJunta"), j[0], j[1], 525);
  linhaFinal_ = NovaLinha(this, "lineFinal");
  for (size_t i = 0; i < bordas_.size(); ++i) bordas_[i] = NovaLinha(this, "lineBorda");
  for (int i = 0; i < kAbas; ++i) {
    auto* cabeca = new QFrame(this);
    cabeca->setObjectName(QString("picForm%1").arg(i));
    cabeca->setFrameShape(QFrame::Panel);
    cabeca->setFrameShadow(QFrame::Raised);
    cabeca->setGeometry(Px(kEsquerdaCabeca[i]), Px(120), Px(1770), Px(405));
    auto* rotulo = new QLabel(Q(kCabecas[i]), cabeca);
    rotulo->setObjectName(QString("lblForm%1").arg(i));
    rotulo->setAlignment(Qt::AlignCenter);
    rotulo->setGeometry(0, 0, cabeca->width(), cabeca->height());
    // The label covers its whole frame and receives the clicks made there, so both are watched.
    cabeca->installEventFilter(this);
    rotulo->installEventFilter(this);
    picForm_[static_cast<size_t>(i)] = cabeca;
    lblForm_[static_cast<size_t>(i)] = rotulo;
  }
}

void frmCarteira::Carrega() {
  carregando_ = true;
  // Sets a known size first, since the current measures are passed to RestauraGeometria below.
  resize(Px(kLarguraMinima), Px(kAlturaMinima));
  e_.BackupRestaurado = false;
  for (size_t k = 0; k < e_.ordem.size(); ++k) {
    const std::string v = LeConfig(kAplicacao, "OrdCarteira", "Ord" + std::to_string(k + 1));
    if (!v.empty()) e_.ordem[k] = v;
  }
  // Must come before CarregaCarteiras, the first read of the portfolios.
  AtualizaEstruturaCarteira(servicos_.banco);
  CarregaCarteiras();
  const auto estado = LeInteiro(Pref("MaxMin"));
  // closeEvent writes 2 for maximized, 1 for minimized and 0 otherwise. Only 2 is told apart here,
  // so a window closed while minimized comes back at its normal size.
  const bool maximizada = estado && *estado == 2;
  if (!maximizada) {
    const QRect tela = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                         : QRect(0, 0, 1024, 768);
    const GeometriaCarteira g =
        RestauraGeometria({Tw(height()), Tw(width()), Tw(x()), Tw(y())}, Pref("CartH"), Pref("CartW"), Pref("CartL"),
                          Pref("CartT"), Tw(tela.height()), Tw(tela.width()));
    resize(std::max(Px(g.largura), minimumWidth()), std::max(Px(g.altura), minimumHeight()));
    move(Px(g.esquerda), Px(g.topo));
  } else {
    setWindowState(Qt::WindowMaximized);
  }
  PrefColunas(0);
  e_.SuprimeAvisoLinha = false;
  // Comes after the size is restored, because the page's rectangle is worked out from the window's
  // current width and height.
  SelecionaAba(0);
  e_.CargaAutomatica = true;
  Timer1_->start();
  carregando_ = false;
  TimerCot_Timer();
}

void frmCarteira::Timer1_Timer() {
  Timer1_->stop();
  if (!AbreBancoCarteira(servicos_.banco)) {
    // close() runs closeEvent before it returns, so the error message comes after that.
    close();
    servicos_.dialogos.Mensagem("Não foi possível conectar ao banco de dados.", "Erro", BotoesMsg::Ok,
                                IconeMsg::Critico);
    return;
  }
  const auto casas = LeInteiro(LeConfig(kAplicacao, "Casas", "Casas"));
  // The setting holds a position in the list, not a number of decimals; one that is missing or out
  // of range falls back to the first item.
  const int posicao = casas && *casas >= 0 && *casas < cboCasas_->count() ? static_cast<int>(*casas) : 0;
  // Qt signals only a change of index, so when the position is already current the handler has to
  // be called by hand. Either way it runs once.
  if (cboCasas_->currentIndex() == posicao)
    cboCasas_Click();
  else
    cboCasas_->setCurrentIndex(posicao);  // its handler runs, as a user's choice does
}

void frmCarteira::CarregaCarteiras() {
  // Adding to an empty combo selects the first item, and that signal would go out halfway through
  // the fill. The block lasts until the method returns, so it also silences setCurrentIndex, and
  // the explicit call at the end does the loading.
  const QSignalBlocker bloqueio(cboCarteira_);
  cboCarteira_->clear();
  for (const ItemCarteira& c : LeCarteiras(Cart())) cboCarteira_->addItem(Q(c.nome), QVariant::fromValue(c.codigo));
  const std::string lembrada = Pref("CarregaCboCart");
  // The first portfolio is the fallback when no name was remembered or the remembered one is no
  // longer in the list.
  int escolha = 0;
  for (int i = 0; i < cboCarteira_->count() && !lembrada.empty(); ++i)
    if (NomesIguais(S(cboCarteira_->itemText(i)), lembrada)) {
      escolha = i;
      break;
    }
  // With no portfolios, e_ keeps its previous choice and nothing is loaded.
  if (cboCarteira_->count() == 0) return;
  cboCarteira_->setCurrentIndex(escolha);
  cboCarteira_Click();
}

void frmCarteira::cboCarteira_Click() {
  if (cboCarteira_->currentIndex() < 0) return;
  e_.nomeCarteira = S(cboCarteira_->currentText());
  // The name and code must be in e_ before the loads below, which work on the chosen portfolio.
  e_.carteira = static_cast<int>(cboCarteira_->currentData().toLongLong());
  lblCarteira_->setText(Q("Carteira " + e_.nomeCarteira));
  GravaConfig(kAplicacao, kSecaoPref, "CarregaCboCart", e_.nomeCarteira);
  CarregaGrade();
  CarregaConfigCarteira();
  CalculaRentabilidade(0);
  TimerCot_Timer();
}

void frmCarteira::cboCasas_Click() {
  // The item's text gives the number of decimals, but its position is what gets saved and what
  // Timer1_Timer reads back. Reordering the list would change the meaning of a saved choice.
  const auto casas = LeInteiro(S(cboCasas_->currentText()));
  if (!casas) return;
  e_.CasasDecimais = static_cast<int>(*casas);
  GravaConfig(kAplicacao, "Casas", "Casas", std::to_string(cboCasas_->currentIndex()));
  CarregaGrade();
  CarregaConfigCarteira();
  CalculaRentabilidade(0);
}

void frmCarteira::PrefColunas(int modo) {
  for (int g = 0; g < 2; ++g)
    for (int c = 0; c < kColunas; ++c) {
      // The first character is the grid and the rest the column, so keys cannot clash: "012" is
      // column 12 of grid 0, "12" is column 2 of grid 1.
      const std::string chave = std::to_string(g) + std::to_string(c);
      QTableWidget* grade = fgrCart_[static_cast<size_t>(g)];
      if (c >= grade->columnCount()) continue;
      if (modo == -1) {
        // Qt reports a width of 0 for a hidden column. It is saved as such, but the reading branch
        // takes only widths above 0, so that column keeps the width it was built with.
        GravaConfig(kAplicacao, "PrefCol", chave, std::to_string(std::lround(Tw(grade->columnWidth(c)))));
      } else if (const auto v = LeNumero(LeConfig(kAplicacao, "PrefCol", chave)); v && *v > 0) {
        grade->setColumnWidth(c, Px(*v));
      }
    }
}

void frmCarteira::SelecionaAba(int k) {
  if (k < 0 || k >= kAbas) return;
  // Every tab is first put in its unselected state, so the previous choice need not be known.
  for (int i = 0; i < kAbas; ++i) {
    lblForm_[static_cast<size_t>(i)]->setStyleSheet("color: black;");
    fraForm_[static_cast<size_t>(i)]->hide();
    lineForm_[static_cast<size_t>(i)]->show();
    picForm_[static_cast<size_t>(i)]->setCursor(Qt::PointingHandCursor);
    picForm_[static_cast<size_t>(i)]->setFrameShadow(QFrame::Raised);
  }
  aba_ = k;
  lineForm_[static_cast<size_t>(k)]->hide();
  lblForm_[static_cast<size_t>(k)]->setStyleSheet("color: rgb(0,0,255);");
  picForm_[static_cast<size_t>(k)]->unsetCursor();
  picForm_[static_cast<size_t>(k)]->setFrameShadow(QFrame::Sunken);
  QFrame* pagina = fraForm_[static_cast<size_t>(k)];
  pagina->setGeometry(Px(150), Px(600), width() - Px(150 + 230) + Px(50), height() - Px(700));
  pagina->show();
  cboEdit_->hide();
  txtEdit_->hide();
  // These are the three tabs that have a sheet in AbaExportada.
  cmdExcel_->setVisible(k == 0 || k == 1 || k == 3);
}

void frmCarteira::resizeEvent(QResizeEvent* ev) {
  QWidget::resizeEvent(ev);
  const int H = height(), W = width();
  for (int k = 0; k < 4; ++k)
    fraForm_[static_cast<size_t>(k)]->setGeometry(Px(150), Px(600), W - Px(230) - Px(180), H - Px(495) - Px(620));
  // aba_ may still be negative if a resize arrives before the first tab is selected.
  if (aba_ >= 0) fraForm_[static_cast<size_t>(aba_)]->raise();
  PosicionaBordas();
  QFrame* p0 = fraForm_[0];
  fgrCart_[0]->setGeometry(0, Px(1440), p0->width(), p0->height() - Px(1440));
  QFrame* p1 = fraForm_[1];
  fgrCart_[1]->setGeometry(0, Px(375), p1->width(), p1->height() - Px(375));
  // Right of the last head, never over it.
  cmdExcel_->setGeometry(std::max(W - Px(230) - Px(1500), Px(9200)), Px(170), Px(1400), Px(330));
}

// Returning true consumes the event; whatever is not handled here goes on to its widget through
// the base class.
bool frmCarteira::eventFilter(QObject* alvo, QEvent* ev) {
  for (int i = 0; i < kAbas; ++i)
    if ((alvo == picForm_[static_cast<size_t>(i)] || alvo == lblForm_[static_cast<size_t>(i)]) &&
        ev->type() == QEvent::MouseButtonPress) {
      SelecionaAba(i);
      return true;
    }
  for (int g = 0; g < 2; ++g) {
    QTableWidget* grade = fgrCart_[static_cast<size_t>(g)];
    // Focus coming back to a grid commits the open editor as Enter would. The confirmando_ test
    // keeps focus changes made during a commit from starting another, and the grid still receives
    // its FocusIn.
    if (alvo == grade && ev->type() == QEvent::FocusIn && !confirmando_) {
      if (cboEdit_->isVisible())
        cboEdit_KeyDown(Qt::Key_Return);
      else if (txtEdit_->isVisible())
        txtEdit_KeyDown(Qt::Key_Return);
    }
    if (alvo == grade && ev->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(ev);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        fgrCart_KeyPress(g, 13);
        return true;
      }
      const QString t = k->text();
      // A printable character goes to fgrCart_KeyPress, while arrows and Ctrl or Alt combinations
      // keep their usual effect in the grid.
      if (!t.isEmpty() && t[0].isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        fgrCart_KeyPress(g, t[0].unicode());
        return true;
      }
    }
  }
  if (alvo == txtEdit_) {
    if (ev->type() == QEvent::KeyPress) {
      const int tecla = static_cast<QKeyEvent*>(ev)->key();
      if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Escape || tecla == Qt::Key_Up ||
          tecla == Qt::Key_Down) {
        // The keypad's Enter is passed on as Return, so the handler needs to know just one of
        // them.
        txtEdit_KeyDown(tecla == Qt::Key_Enter ? Qt::Key_Return : tecla);
        return true;
      }
      e_.TeclaNoEditor = true;
    } else if (ev->type() == QEvent::FocusOut) {
      // If a key has gone through to the editor since the flag was last cleared, this loss of
      // focus does not commit; it only clears the flag. The commit then comes from the grid's
      // FocusIn above, when the focus goes there.
      if (!e_.TeclaNoEditor && !confirmando_ && txtEdit_->isVisible()) txtEdit_KeyDown(Qt::Key_Return);
      e_.TeclaNoEditor = false;
    }
  }
  if (alvo == cboEdit_ && ev->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(ev)->key();
    // Up and Down are caught too, so they reach cboEdit_KeyDown instead of stepping through the
    // combo's items.
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Escape || tecla == Qt::Key_Up ||
        tecla == Qt::Key_Down) {
      cboEdit_KeyDown(tecla == Qt::Key_Enter ? Qt::Key_Return : tecla);
      return true;
    }
  }
  return QWidget::eventFilter(alvo, ev);
}

void frmCarteira::TrataErroCarteira(const std::string& numero, const std::string& descricao) {
  ErroAtual().ErroLocal = "frmCarteira";
  // The connection is closed and reopened before any message, on both paths, so later work does
  // not inherit what the failed statement left on it.
  FechaCart();
  AbreBancoCarteira(servicos_.banco);
  if (numero == "13") {
    // The failed routine may have set a wait cursor and not reached the line that removes it; with
    // none set, this call does nothing.
    QApplication::restoreOverrideCursor();
    servicos_.dialogos.Mensagem("Campos incorretos!", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  ErroAtual().ErroNumero = numero;
  ErroAtual().ErroDescricao = descricao;
  TrataErro(servicos_.dialogos);
}

void frmCarteira::closeEvent(QCloseEvent* ev) {
  // The question below runs its own event loop, in which the timer could otherwise still fire.
  TimerCot_->stop();
  // After a restored backup neither the geometry nor the column widths are written, so the stored
  // settings stay as they are.
  if (!e_.BackupRestaurado) {
    const QRect g = geometry();
    GravaConfig(kAplicacao, kSecaoPref, "CartH", std::to_string(std::lround(Tw(g.height()))));
    GravaConfig(kAplicacao, kSecaoPref, "CartW", std::to_string(std::lround(Tw(g.width()))));
    GravaConfig(kAplicacao, kSecaoPref, "CartL", std::to_string(std::lround(Tw(g.x()))));
    GravaConfig(kAplicacao, kSecaoPref, "CartT", std::to_string(std::lround(Tw(g.y()))));
    GravaConfig(kAplicacao, kSecaoPref, "MaxMin",
                isMaximized() ? "2" : isMinimized() ? "1" : "0");
    PrefColunas(-1);
  }
  // The subscriptions of this window's rows end with it.
  RemoveAssinaturasCarteira();
  // Done before the backup question, so cmdBUP_Click starts with the shared connection closed.
  FechaCart();
  if (!e_.BackupRestaurado) {
    const std::string nl = "\r\n";
    if (servicos_.dialogos.Mensagem("Deseja fazer um backup local da sua Carteira de Ativos?" + nl + nl +
                                        "Obs.: Você pode sobrescrever sempre o mesmo backup" + nl +
                                        "ou criar vários arquivos, o critério é seu.",
                                    "Segurança", BotoesMsg::SimNao, IconeMsg::Pergunta, 2) == RespostaMsg::Sim)
      cmdBUP_Click();
  }
  // No answer above cancels the closing.
  ev->accept();
}

}  // namespace qv
