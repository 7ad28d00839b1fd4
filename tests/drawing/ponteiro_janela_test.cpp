// Mouse sessions on a chart window with a fixed series, the pointer sent
// where the window system sends it (the price pane under it): each kind of
// object drawn, grabbed, dragged, dropped and deleted, with the stored
// records compared with the texts they must hold; the crosshair and its
// readout following the pointer without the chart being painted again; two
// windows on one symbol drawing in turn.
#include "chart/janela/frm_graphic1.h"
#include "chart/servicos_falsos.h"
#include "drawing/comandos_janela_desenho.h"
#include "drawing/desenhos_janela.h"
#include "drawing/ferramenta_ativa.h"
#include "drawing/frm_txto.h"
#include "drawing/lista_objetos.h"
#include "drawing/parte_desenhos.h"
#include "drawing/ponteiro_qt.h"
#include "drawing/registro_objeto.h"
#include "drawing/repintura_editor.h"
#include "chart/pintura/textos_pintura.h"

#include "carga_teste.h"
#include "desenho_guardado.h"
#include "support/janela_modal.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "platform/numeros.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

#include <set>

#include <QPaintEvent>
#include <gtest/gtest.h>

#include "chart/janela/lotes_janela.h"

namespace qv {
namespace {

using teste::AmbienteCarga;
using teste::DesenhoGuardado;
using teste::DigitaNoFoco;
using teste::GeraHistorico;
using teste::NaJanelaModal;
using teste::TeclaNoFoco;

// The right-button pop-up as the menu container would be asked to show it.
class MenuAnotado : public ServicoMenuDesenhar {
 public:
  void MostraMenuDesenhar(const MenuOrdem& m) override { pedidos.push_back(m); }
  std::vector<MenuOrdem> pedidos;
};

void Espera(int ms) {
  QElapsedTimer relogio;
  relogio.start();
  while (relogio.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

class PonteiroJanela : public testing::Test {
 public:
  void SetUp() override {
    SessaoAtual().ModoTeste = "Teste";
    amb_.GravaDias("IBOV", GeraHistorico(7, 400));
    janelaServicos_.Registra<FerramentasDoGrafico>(desenhos_);
    janelaServicos_.Registra<ObjetosDasJanelas>(desenhos_);
    janelaServicos_.Adiciona<ParteJanela>("desenhos", 0, parteDesenhos_);
    // One program's marks: the window's commands flip the ones the drawings paint with.
    janelaServicos_.Registra<MarcasDesenho>(servicos_.Servico<MarcasDesenho>());
  }
  void TearDown() override {
    // The tools armed stay with the window number, for the process: the
    // next test starts with none.
    for (const auto& j : janelas_) F(*j) = FerramentaAtiva{};
    janelas_.clear();
  }

  frmGraphic1& Abre(int slot) {
    auto j = std::make_unique<frmGraphic1>(slot, janelaServicos_.Completo());
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    j->setGeometry(area.left(), area.top(), 1000, 600);
    j->show();
    Espera(1200);
    j->resize(1400, 600);
    Espera(100);
    janelas_.push_back(std::move(j));
    return *janelas_.back();
  }

  // A pointer event at pane point (x, y) of the window's price pane.
  static void Envia(frmGraphic1& j, QEvent::Type tipo, Qt::MouseButton botao, double x, double y) {
    double px = 0, py = 0;
    ASSERT_TRUE(j.PixelDoPonto(x, y, px, py));
    const QPointF local(px, py);
    const Qt::MouseButtons apertados = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(botao);
    QMouseEvent e(tipo, local, j.findChild<QWidget*>("P")->mapToGlobal(local), botao, apertados, Qt::NoModifier);
    QApplication::sendEvent(j.findChild<QWidget*>("P"), &e);
    QApplication::processEvents();
  }
  static void Move(frmGraphic1& j, double x, double y) { Envia(j, QEvent::MouseMove, Qt::NoButton, x, y); }
  static void Clica(frmGraphic1& j, double x, double y, Qt::MouseButton b = Qt::LeftButton) {
    Envia(j, QEvent::MouseButtonPress, b, x, y);
    Envia(j, QEvent::MouseButtonRelease, b, x, y);
  }

  // A pointer event at point (x, y) of auxiliary pane k, in the units its
  // study frame gives it (x -1 to 100 + xMax, y 110 down to -yMax).
  static void EnviaPainel(frmGraphic1& j, int k, QEvent::Type tipo, Qt::MouseButton botao, double x, double y) {
    QWidget* painel = j.findChild<QFrame*>(QString("P2_%1").arg(static_cast<size_t>(k)));
    const JanelaPintura& p = j.Pintura();
    const QPointF local((x + 1) * painel->width() / (p.xMax + 101), (110 - y) * painel->height() / (110 + p.yMax));
    const Qt::MouseButtons apertados = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(botao);
    QMouseEvent e(tipo, local, painel->mapToGlobal(local), botao, apertados, Qt::NoModifier);
    QApplication::sendEvent(painel, &e);
    QApplication::processEvents();
  }
  static void MovePainel(frmGraphic1& j, int k, double x, double y) {
    EnviaPainel(j, k, QEvent::MouseMove, Qt::NoButton, x, y);
  }
  static void ClicaPainel(frmGraphic1& j, int k, double x, double y) {
    MovePainel(j, k, x, y);
    EnviaPainel(j, k, QEvent::MouseButtonPress, Qt::LeftButton, x, y);
    EnviaPainel(j, k, QEvent::MouseButtonRelease, Qt::LeftButton, x, y);
  }
  // Pane k laid out at a fixed size, showing values 100 to 200.
  static void PreparaPainel(frmGraphic1& j, int k) {
    j.findChild<QFrame*>(QString("P2_%1").arg(static_cast<size_t>(k)))->resize(800, 200);
    j.Pintura().escalaP2[static_cast<size_t>(k)].MaxP2 = 200;
    j.Pintura().escalaP2[static_cast<size_t>(k)].MinP2 = 100;
  }

  static FerramentaAtiva& F(frmGraphic1& j) { return FerramentasDaJanela(j.Pintura().grafico.valores.janela); }
  static std::vector<std::string> Guardados(const char* secao) {
    ListasObjetos l = ArmazemObjetos::Le("IBOV");
    const Lista& lista = std::string(secao) == "Objetos-Retas" ? l.retas
                         : std::string(secao) == "Objetos-Fibo" ? l.fibo
                                                                : l.texto;
    std::vector<std::string> r;
    for (size_t i = 1; i < lista.size(); ++i)
      if (!lista[i].empty()) r.push_back(lista[i]);
    return r;
  }

  // The record a tool writes for a press at pane x: bar, date and the bar's
  // low or high (the magnet is on, and the presses lie far outside the bar).
  struct Esperado {
    std::string pos, data;
    double preco;
  };
  static Esperado Ponto(const frmGraphic1& j, double x, bool alto) {
    const VisaoGrafico& v = j.Pintura().grafico.visao;
    const SerieBarras& s = j.Pintura().grafico.serie;
    const float fr = static_cast<float>(v.Dias) * static_cast<float>(x) / 100.0f;
    const int barra = v.Co + static_cast<int>(std::ceil(std::round(fr * 100) / 100));
    return {PosicaoRegistro(fr + static_cast<float>(v.Co)), s.Data(barra), alto ? s.Max(barra) : s.Min(barra)};
  }

  DesenhoGuardado desenho_;
  AmbienteCarga amb_;
  DialogosRoteiro dialogos_;
  MenuAnotado menu_;
  struct ServicosDoMenu : Registro {
    explicit ServicosDoMenu(ServicoMenuDesenhar& menu) {
      Registra<ServicoMenuDesenhar>(menu);
      Cria<EstiloTexto, EstiloTexto>();
      Cria<MarcasDesenho, MarcasDesenho>();
    }
  } servicos_{menu_};
  DesenhosDaJanela desenhos_{servicos_};
  ParteDesenhos parteDesenhos_{desenhos_};  // the objects painted with each paint
  teste::ServicosMinimos janelaServicos_{dialogos_};
  std::vector<std::unique_ptr<frmGraphic1>> janelas_;
};

TEST_F(PonteiroJanela, TrendLineHorizontalAndFibonacciAreDrawnStoredDraggedAndDeleted) {
  frmGraphic1& j = Abre(5);
  ASSERT_GT(j.Pintura().grafico.serie.n(), 0);
  ASSERT_EQ(j.Pintura().grafico.tagTicker, "IBOV");
  Move(j, 50, 50);

  // Trend line: two presses, the rubber band between them.
  ArmaReta(F(j));
  Clica(j, 20.3, 108);
  Move(j, 60.3, 12);
  EXPECT_TRUE(desenhos_.Da(j).Ponteiro().Sobreposicao().Line1.visivel);
  Clica(j, 60.3, 12);
  const Esperado a = Ponto(j, 20.3, true), b = Ponto(j, 60.3, false);
  const std::string reta = "00DIÁ." + a.pos + "@" + a.data + "-" + NumeroRegistro(a.preco) + "|" + b.pos + "@" +
                           b.data + "_" + NumeroRegistro(b.preco) + "*1#8421504";
  EXPECT_EQ(Guardados("Objetos-Retas"), std::vector<std::string>{reta});

  // Horizontal line, magnet off: the price at the press.
  F(j).linhasMagneticas = false;
  ArmaHorizontal(F(j));
  Clica(j, 40.3, 60);
  ASSERT_EQ(Guardados("Objetos-Retas").size(), 2u);
  const std::string hori = Guardados("Objetos-Retas")[1];
  EXPECT_EQ(hori.rfind("00DIÁ.H0-", 0), 0u) << hori;
  EXPECT_NE(hori.find("|H100_"), std::string::npos);

  // Fibonacci: the guides follow, the second press disarms the tool.
  F(j).linhasMagneticas = true;
  ArmaFibo(F(j));
  Clica(j, 30.3, 105);
  Move(j, 70.3, 15);
  for (const auto& l : desenhos_.Da(j).Ponteiro().Sobreposicao().lineF) EXPECT_TRUE(l.visivel);
  Clica(j, 70.3, 15);
  EXPECT_FALSE(F(j).tracarFibo);
  const Esperado fa = Ponto(j, 30.3, true), fb = Ponto(j, 70.3, false);
  EXPECT_EQ(Guardados("Objetos-Fibo"),
            std::vector<std::string>{"00DIÁ." + fa.pos + "@" + fa.data + "-" + NumeroRegistro(fa.preco) + "|" +
                                     fb.pos + "@" + fb.data + "_" + NumeroRegistro(fb.preco)});
  ArmaTexto(F(j));
  ArmaTexto(F(j));  // nothing armed: presses now measure

  // Grab the horizontal line's handle and drop it higher.
  const auto& alcas = F(j).alcas;
  auto h = std::find_if(alcas.begin(), alcas.end(), [](const Alca& x) { return x.tag == "Hori0002"; });
  ASSERT_NE(h, alcas.end());
  Clica(j, h->x, h->y);
  EXPECT_EQ(F(j).Reto, "Hori0002");
  Move(j, 50, 90);
  Clica(j, 50, 90);
  EXPECT_TRUE(F(j).Reto.empty());
  const std::string movida = Guardados("Objetos-Retas")[1];
  EXPECT_NE(movida, hori);
  const RegistroObjeto r = *LeRegistro(movida, ListaObjeto::Retas).registro;
  const VisaoGrafico& v = j.Pintura().grafico.visao;
  EXPECT_NEAR(r.a.preco, v.Minimo + (v.Maximo - v.Minimo) * 0.8, (v.Maximo - v.Minimo) * 0.01);
  EXPECT_EQ(r.a.preco, r.b.preco);
  EXPECT_EQ(Guardados("Objetos-Retas")[0], reta) << "the other line is untouched";

  // Undo (the Draw menu's "&Apagar Último", as the pop-up runs it) deletes
  // the Fibonacci retracement, the last one made.
  ComandoNaJanela(j, [](JanelaDesenho& d) { mnuDesenhar_Click(d, 17); });
  EXPECT_TRUE(Guardados("Objetos-Fibo").empty());
  EXPECT_EQ(Guardados("Objetos-Retas").size(), 2u);
}

// The largest area a widget was asked to repaint, in pixels (the sum of
// its region's rectangles), and how many paints it had.
struct AreasPintadas : QObject {
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    long area = 0;
    for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) area += static_cast<long>(r.width()) * r.height();
    maior = std::max(maior, area);
    ++vezes;
    return false;
  }
  long maior = 0;
  int vezes = 0;
};

TEST_F(PonteiroJanela, TheCrosshairFollowsThePointerWithItsReadoutAndNeverRepaintsTheChart) {
  frmGraphic1& j = Abre(5);
  j.Estado().cursor = true;
  Move(j, 50, 50);
  Move(j, 52, 51);
  const int pinturas = j.PinturasP();
  // The screen shows the kept picture again only where the crosshair and
  // its boxes were or are now: thin lines and small boxes, not the pane.
  QWidget* P = j.findChild<QWidget*>("P");
  ASSERT_NE(P, nullptr);
  AreasPintadas areas;
  P->installEventFilter(&areas);
  for (int i = 0; i < 40; ++i) Move(j, 5 + i * 2, 20 + i);
  P->removeEventFilter(&areas);
  EXPECT_EQ(j.PinturasP(), pinturas) << "a pointer move repainted the chart";
  EXPECT_GT(areas.vezes, 0);
  EXPECT_LT(areas.maior, static_cast<long>(P->width()) * P->height() / 4)
      << "a pointer move repainted the whole pane on the screen";
  const SobreposicaoPreco& s = desenhos_.Da(j).Ponteiro().Sobreposicao();
  EXPECT_TRUE(s.lineH.visivel && s.lineV.visivel && s.txtValor.visivel && s.txtData.visivel);
  auto* dados = j.findChild<QWidget*>("P")->findChild<QLabel*>("txtDados");
  ASSERT_NE(dados, nullptr);
  EXPECT_TRUE(dados->isVisible());
  EXPECT_TRUE(dados->text().startsWith("IBOV (D) - ")) << dados->text().toStdString();
  EXPECT_TRUE(dados->text().contains(" - Ult: "));
  // Over the price axis the boxes and the lines go.
  Move(j, 100.5, 50);
  EXPECT_FALSE(s.txtValor.visivel);
  EXPECT_FALSE(s.lineH.visivel || s.lineV.visivel);
}

// The price pane as the crosshair must show it, drawn here in one go: the
// chart's picture, the boxes and buttons shown over it in their stacking
// order, the crosshair's lines over all.
QImage PainelEsperado(frmGraphic1& j, const SobreposicaoPreco& s) {
  QWidget* P = j.findChild<QWidget*>("P");
  QImage esperado = j.ImagemP().copy(P->rect()).convertToFormat(QImage::Format_RGB32);
  QPainter g(&esperado);
  for (QObject* o : P->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible() && w->objectName() != "sobreposicaoP")
      g.drawPixmap(w->pos(), w->grab());
  for (const LinhaSobreposta* l : {&s.lineH, &s.lineV}) {
    double x1, y1, x2, y2;
    if (!l->visivel || !j.PixelDoPonto(l->x1, l->y1, x1, y1) || !j.PixelDoPonto(l->x2, l->y2, x2, y2)) continue;
    g.setPen(QPen(QColor((l->cor >> 16) & 0xFF, (l->cor >> 8) & 0xFF, l->cor & 0xFF), l->largura));
    g.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  }
  return esperado;
}

// What the pointer moves leave on the screen (only what the crosshair and
// its boxes covered and cover now repainted, piece by piece) is the pane
// drawn in one go at the same point: after moves along a level, an upright
// and a slanted path, back over their own steps and in jumps, the boxes
// crossing the lines' old places, and out over the price axis.
TEST_F(PonteiroJanela, AfterPointerMovesThePaneShowsWhatOneWholeDrawingShows) {
  frmGraphic1& j = Abre(5);
  j.Estado().cursor = true;
  const SobreposicaoPreco& s = desenhos_.Da(j).Ponteiro().Sobreposicao();
  QWidget* P = j.findChild<QWidget*>("P");
  struct Trecho {
    double x0, y0, dx, dy;
    int passos;
  };
  const Trecho trechos[] = {
      {20, 50, 0.7, 0, 12},        // level: the horizontal line stays put
      {40, 20, 0, 1.9, 12},        // upright: the vertical line stays put
      {60, 70, -0.9, -1.3, 15},    // slanted
      {46.5, 50.5, 0.9, 1.3, 15},  // back over its own steps
      {5, 90, 21, -19, 5},         // jumps across the pane
      {99.7, 50, 0.4, 0, 3},       // out over the price axis
  };
  auto confere = [&](double x0, double y0) {
    QApplication::processEvents();
    const QImage tela =
        QGuiApplication::primaryScreen()->grabWindow(j.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(tela.isNull());
    EXPECT_EQ(tela.copy(QRect(P->mapTo(&j, QPoint()), P->size())), PainelEsperado(j, s))
        << "after the moves from (" << x0 << ", " << y0 << ")";
  };
  for (const Trecho& t : trechos) {
    for (int i = 0; i < t.passos; ++i) Move(j, t.x0 + i * t.dx, t.y0 + i * t.dy);
    confere(t.x0, t.y0);
  }
  // Steps of a sixteenth of a pixel past whole ones: the lines' rows and
  // columns at every fraction of a pixel.
  for (int k = 0; k < 16; ++k) {
    double x = 0, y = 0;
    ASSERT_TRUE(j.PontoDoPixel(400 + k * 9.0625, 150 + k * 7.0625, x, y));
    Move(j, x, y);
    confere(x, y);
  }
}

// The same over an auxiliary pane: what the moves leave there (its overlay
// repainted piece by piece) is what one whole repaint of the pane shows,
// with the pointer over it and over the price pane.
TEST_F(PonteiroJanela, AfterPointerMovesAnAuxiliaryPaneShowsWhatOneWholeRepaintShows) {
  frmGraphic1& j = Abre(5);
  j.Estado().cursor = true;
  // The pane shown at the foot of the window, over the price pane.
  QWidget* painel = j.findChild<QFrame*>("P2_1");
  PreparaPainel(j, 1);
  painel->move(0, painel->parentWidget()->height() - 210);
  painel->show();
  painel->raise();
  Espera(50);
  ASSERT_TRUE(painel->isVisible());
  ASSERT_TRUE(j.rect().contains(QRect(painel->mapTo(&j, QPoint()), painel->size())));
  auto tela = [&] {
    QApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(j.winId()).toImage().convertToFormat(QImage::Format_RGB32).copy(
        QRect(painel->mapTo(&j, QPoint()), painel->size()));
  };
  struct Passo {
    bool noPainel;
    double x, y;
  };
  const Passo passos[] = {{true, 20.2, 30}, {true, 21.1, 30}, {true, 21.1, 55.5}, {true, 60.7, 80},
                          {false, 61.3, 50}, {false, 40.6, 70}, {true, 40.6, 10}, {true, 5.3, 95}};
  for (const Passo& p : passos) {
    if (p.noPainel)
      MovePainel(j, 1, p.x, p.y);
    else
      Move(j, p.x, p.y);
    const QImage depois = tela();
    // The vertical line is there, in the crosshair's red (192, 0, 0).
    const double x = desenhos_.Da(j).Ponteiro().Sobreposicao().lineV.x1;
    const int px = static_cast<int>(std::floor((x + 1) * painel->width() / (j.Pintura().xMax + 101)));
    EXPECT_EQ(depois.pixel(px, 100) & 0xFFFFFF, 0xC00000u) << "after the move to (" << p.x << ", " << p.y << ")";
    painel->repaint();
    EXPECT_EQ(depois, tela()) << "after the move to (" << p.x << ", " << p.y << ")" << (p.noPainel ? " on the pane" : "");
  }
}

// The large variation display follows the bar under the crosshair on an
// overlay box laid over the painted one; switching the crosshair off, or a
// repaint, shows the painted last bar's again.
TEST_F(PonteiroJanela, TheVariationDisplayFollowsTheBarUnderTheCrosshair) {
  frmGraphic1& j = Abre(5);
  j.Estado().cursor = true;
  const SerieBarras& serie = j.Pintura().grafico.serie;
  const SobreposicaoPreco& s = desenhos_.Da(j).Ponteiro().Sobreposicao();
  auto* caixa = j.findChild<QWidget*>("P")->findChild<QLabel*>("txtVariacao");
  ASSERT_NE(caixa, nullptr);
  EXPECT_FALSE(caixa->isVisible());
  const int pinturas = j.PinturasP();
  std::set<std::string> vistos;
  int larguraMinima = 0;
  for (double x : {10.2, 30.2, 50.2, 70.2, 90.2}) {
    Move(j, x, 50);
    ASSERT_TRUE(s.txtVariacao.visivel);
    // The bar under the pointer is the one the date box names.
    const std::string data = QString::fromStdString(s.txtData.texto).trimmed().toStdString();
    int k = serie.n();
    while (k > 1 && serie.Data(k) != data) --k;
    ASSERT_EQ(serie.Data(k), data);
    const VariacaoExibida v = VariacaoParaExibir(serie.Fech(k), serie.Fech(k - 1), j.Pintura().zqBlack);
    EXPECT_EQ(s.txtVariacao.texto, v.texto) << data;
    EXPECT_TRUE(caixa->isVisible());
    EXPECT_EQ(caixa->text().toStdString(), v.texto);
    EXPECT_EQ(caixa->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF,
              ((v.cor & 0xFF) << 16) | (v.cor & 0xFF00) | ((v.cor >> 16) & 0xFF));
    vistos.insert(v.texto);
    // As wide as its text, as a label lays it out, or as its least width
    // on the pane, the wider of the two.
    QLabel rotulo;
    rotulo.setFont(caixa->font());
    rotulo.setMargin(caixa->margin());
    rotulo.setText(caixa->text());
    rotulo.adjustSize();
    double px0 = 0, px1 = 0, py = 0;
    ASSERT_TRUE(j.PixelDoPonto(s.txtVariacao.x, s.txtVariacao.y, px0, py));
    ASSERT_TRUE(j.PixelDoPonto(s.txtVariacao.x + s.txtVariacao.largura, s.txtVariacao.y, px1, py));
    const int minima = static_cast<int>(std::ceil(px1 - px0));
    EXPECT_EQ(caixa->size(), QSize(std::max(rotulo.width(), minima), rotulo.height())) << data;
    larguraMinima += minima > rotulo.width();
    // A move over the same bar leaves the box as it is: it is not painted
    // whole again (only where a line crosses it).
    AreasPintadas pintadas;
    caixa->installEventFilter(&pintadas);
    Move(j, x, 52);
    caixa->removeEventFilter(&pintadas);
    EXPECT_EQ(s.txtVariacao.texto, v.texto);
    EXPECT_LT(pintadas.maior, static_cast<long>(caixa->width()) * caixa->height()) << data;
  }
  EXPECT_GT(larguraMinima, 0) << "no bar's text was narrower than the box's least width";
  EXPECT_GT(vistos.size(), 1u) << "the display did not follow the pointer";
  EXPECT_EQ(j.PinturasP(), pinturas) << "a pointer move repainted the chart";
  desenhos_.EscondeCursor(j.Pintura().grafico.valores.janela);
  EXPECT_FALSE(caixa->isVisible());
  EXPECT_FALSE(s.lineH.visivel || s.lineV.visivel) << "the crosshair stayed after it was switched off";
  Move(j, 40.2, 50);
  EXPECT_TRUE(caixa->isVisible());
  j.MaxMin(0, 0);
  EXPECT_FALSE(caixa->isVisible()) << "the repaint printed the last bar's";
}

// A live tick rewrites the bar under the crosshair in place: the next move
// over that same bar, on the price pane or on an auxiliary pane, shows its
// new values in the header box and its date box, as a first look at the
// bar would.
TEST_F(PonteiroJanela, TheReadoutOverOneBarFollowsItsValuesRewrittenInPlace) {
  frmGraphic1& j = Abre(5);
  j.Estado().cursor = true;
  PreparaPainel(j, 0);
  SerieBarras& serie = j.Pintura().grafico.serie;
  const SobreposicaoPreco& s = desenhos_.Da(j).Ponteiro().Sobreposicao();
  auto* dados = j.findChild<QWidget*>("P")->findChild<QLabel*>("txtDados");
  ASSERT_NE(dados, nullptr);
  Move(j, 40.2, 50);
  const std::string data = QString::fromStdString(s.txtData.texto).trimmed().toStdString();
  int k = serie.n();
  while (k > 1 && serie.Data(k) != data) --k;
  ASSERT_EQ(serie.Data(k), data);
  auto esperado = [&] {
    const JanelaPintura& p = j.Pintura();
    return LinhaCabecalho(p.grafico.serie, k, p.grafico.tagTicker, p.grafico.rotuloPeriodo).value_or("?");
  };
  struct Mudanca {
    const char* campo;
    int barra;  // 0: the bar under the pointer; -1: the one before it
    void (*muda)(Barra&);
  };
  const Mudanca mudancas[] = {
      {"close", 0, [](Barra& b) { b.fech += 0.37; }},
      {"previous close", -1, [](Barra& b) { b.fech *= 0.9; }},
      {"open", 0, [](Barra& b) { b.abert += 0.11; }},
      {"high", 0, [](Barra& b) { b.max += 1.25; }},
      {"low", 0, [](Barra& b) { b.min -= 0.5; }},
      {"trades", 0, [](Barra& b) { b.neg += 7; }},
      {"volume", 0, [](Barra& b) { b.vol += 1000; }},
      {"money", 0, [](Barra& b) { b.reais += 12345.5; }},
      {"close again, back to a value shown before", 0, [](Barra& b) { b.fech -= 0.37; }},
  };
  int passo = 0;
  for (const Mudanca& m : mudancas) {
    const std::string antes = dados->text().toStdString();
    Barra b = serie.Le(k + m.barra);
    m.muda(b);
    ASSERT_TRUE(serie.Grava(k + m.barra, b)) << m.campo;
    // Each move a little further along the same bar, on one pane or the other.
    const double x = 40.2 + 0.01 * ++passo;
    if (passo % 2)
      Move(j, x, 50 + passo);
    else
      MovePainel(j, 0, x, 50 + passo);
    ASSERT_EQ(QString::fromStdString(s.txtData.texto).trimmed().toStdString(), data) << m.campo;
    EXPECT_EQ(dados->text().toStdString(), esperado()) << m.campo;
    EXPECT_NE(dados->text().toStdString(), antes) << m.campo;
  }
}

// The header box shows the line the paint writes for the chart on screen:
// from the first paint, after the crosshair was on and off, after a symbol
// typed in "Ativo" and after a period button.
TEST_F(PonteiroJanela, TheHeaderLineFollowsEverySymbolAndPeriodChange) {
  amb_.GravaDias("PETR4", GeraHistorico(11, 300));
  frmGraphic1& j = Abre(5);
  auto* dados = j.findChild<QWidget*>("P")->findChild<QLabel*>("txtDados");
  ASSERT_NE(dados, nullptr);
  auto cabecalho = [&] { return dados->isVisible() ? dados->text().toStdString() : std::string(); };
  auto linhaDe = [&] {
    const JanelaPintura& p = j.Pintura();
    return LinhaCabecalho(p.grafico.serie, p.grafico.visao.Cf, p.grafico.tagTicker, p.grafico.rotuloPeriodo)
        .value_or("?");
  };
  EXPECT_EQ(cabecalho(), linhaDe());
  EXPECT_EQ(cabecalho().rfind("IBOV (D) - ", 0), 0u) << cabecalho();

  j.Estado().cursor = true;
  Move(j, 30.2, 50);
  Move(j, 50.2, 50);
  desenhos_.EscondeCursor(j.Pintura().grafico.valores.janela);
  j.Estado().cursor = false;
  EXPECT_EQ(cabecalho(), linhaDe());

  j.findChild<QComboBox*>("txtTicker")->setFocus();
  Espera(20);
  j.findChild<QComboBox*>("txtTicker")->lineEdit()->selectAll();
  DigitaNoFoco("PETR4");
  TeclaNoFoco(Qt::Key_Return);
  Espera(1500);
  ASSERT_EQ(j.Pintura().grafico.tagTicker, "PETR4");
  EXPECT_EQ(cabecalho().rfind("PETR4 (D) - ", 0), 0u) << cabecalho();
  EXPECT_EQ(cabecalho(), linhaDe());

  j.findChild<QRadioButton*>("optPeriodo2")->click();
  Espera(1500);
  EXPECT_EQ(cabecalho().rfind("PETR4 (M) - ", 0), 0u) << cabecalho();
  EXPECT_EQ(cabecalho(), linhaDe());
}

TEST_F(PonteiroJanela, TwoWindowsOnOneSymbolDrawInTurnAndBothSetsSurvive) {
  // Each chart window runs as a process of its own, under its own number.
  const int numero = SessaoAtual().NumJanela;
  frmGraphic1& um = Abre(5);
  SessaoAtual().NumJanela = numero + 1;
  frmGraphic1& dois = Abre(6);
  SessaoAtual().NumJanela = numero;
  ASSERT_NE(dois.Estado().valores.janela, um.Estado().valores.janela);
  Move(um, 50, 50);
  Move(dois, 50, 50);
  F(um).linhasMagneticas = F(dois).linhasMagneticas = false;
  ASSERT_NE(&F(um), &F(dois));
  ArmaHorizontal(F(um));
  ArmaHorizontal(F(dois));
  for (int i = 0; i < 2; ++i) {
    Clica(um, 40, 30 + i * 10);
    Clica(dois, 40, 70 + i * 10);
  }
  EXPECT_EQ(Guardados("Objetos-Retas").size(), 4u);
  um.MaxMin(0, 0);
  EXPECT_EQ(F(um).alcas.size(), 4u) << "each window shows the other's lines after a repaint";
}

TEST_F(PonteiroJanela, TheOrderPopUpCarriesItsPriceAndQuantityAsData) {
  // The quantity is the strategy folder's: here a stand-in of its extension.
  struct Lotes : LotesDaJanela {
    mutable std::vector<std::string> pedidos;
    double LoteAtivo(int janela, const std::string& simbolo) const override {
      pedidos.push_back(std::to_string(janela) + " " + simbolo);
      return simbolo == "IBOV" ? 100 : 0;
    }
  } lotes;
  janelaServicos_.Adiciona<LotesDaJanela>("lotes", 0, lotes);
  frmGraphic1& j = Abre(5);
  Move(j, 50, 50);
  const VisaoGrafico& v = j.Pintura().grafico.visao;
  const double preco = v.Minimo + (v.Maximo - v.Minimo) * 0.5;
  EXPECT_EQ(LegendaOrdem("Comprar ", FormataNumero(preco, 2, true), 100),
            "Comprar - Preço: " + FormataNumero(preco, 2, true) + " (Lote: 100)");
  // A right press asks for the Draw menu once the event has returned.
  double px = 0, py = 0;
  ASSERT_TRUE(j.PixelDoPonto(30, 60, px, py));
  QMouseEvent direito(QEvent::MouseButtonPress, QPointF(px, py), j.findChild<QWidget*>("P")->mapToGlobal(QPointF(px, py)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(j.findChild<QWidget*>("P"), &direito);
  EXPECT_TRUE(menu_.pedidos.empty()) << "the pop-up opened inside the mouse event";
  Espera(50);
  ASSERT_EQ(menu_.pedidos.size(), 1u);
  const MenuOrdem& m = menu_.pedidos[0];
  EXPECT_EQ(m.lote, 100);
  EXPECT_EQ(lotes.pedidos, std::vector<std::string>{std::to_string(j.Pintura().grafico.valores.janela) + " IBOV"});
  EXPECT_NEAR(m.preco, v.Minimo + (v.Maximo - v.Minimo) * 0.5, (v.Maximo - v.Minimo) * 0.02);
  EXPECT_EQ(m.precoTexto, FormataNumero(m.preco, 2, true));
  EXPECT_EQ(m.simbolo, "IBOV");
  const PrecoOrdem p = PrecoDaOrdem(5432.7, "WDOF25 - DOLAR (BMF)");
  EXPECT_EQ(p.preco, 5432.5);
  EXPECT_EQ(p.texto, "5.432,5");
  // A second right press at the same spot soon after the first (a pop-up
  // closed by a key in between) comes as a double click: a press too.
  QMouseEvent duplo(QEvent::MouseButtonDblClick, QPointF(px, py), j.findChild<QWidget*>("P")->mapToGlobal(QPointF(px, py)), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(j.findChild<QWidget*>("P"), &duplo);
  Espera(50);
  EXPECT_EQ(menu_.pedidos.size(), 2u) << "the second right click was lost";
  EXPECT_EQ(PrecoDaOrdem(497, "WINZ24 - INDICE (BMF)").texto, "495");
  EXPECT_EQ(PrecoDaOrdem(23.456, "WIN sem bolsa").texto, "23,46");
}

// Over an auxiliary pane the crosshair runs through every pane at the
// pointer's bar, the pane shows its study's value at the pointer, and the
// readout names that bar; nothing is repainted. Back over the price pane,
// its own crosshair takes over.
TEST_F(PonteiroJanela, TheCrosshairOverAnAuxiliaryPaneShowsTheStudysValue) {
  frmGraphic1& j = Abre(5);
  j.Estado().cursor = true;
  Move(j, 50, 50);
  QWidget* painel = j.findChild<QFrame*>("P2_1");
  painel->resize(800, 200);
  j.Pintura().escalaP2[1].MaxP2 = 200;
  j.Pintura().escalaP2[1].MinP2 = 100;
  const int pinturas = j.PinturasP();
  auto moveNoPainel = [&](double x, double y) {
    const JanelaPintura& p = j.Pintura();
    const QPointF local((x + 1) * 800 / (p.xMax + 101), (110 - y) * 200 / (110 + p.yMax));
    QMouseEvent e(QEvent::MouseMove, local, painel->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(painel, &e);
    QApplication::processEvents();
  };
  moveNoPainel(30.2, 25);
  const SobreposicaoPreco& s = desenhos_.Da(j).Ponteiro().Sobreposicao();
  EXPECT_EQ(s.painel, 1);
  EXPECT_TRUE(s.lineV.visivel);
  EXPECT_NEAR(s.lineV.x1, 30.2, 0.5);
  // The bar's close is marked on the price pane, at the height it is drawn.
  ASSERT_TRUE(s.lineH.visivel && s.txtValor.visivel);
  {
    const std::string data = QString::fromStdString(s.txtData.texto).trimmed().toStdString();
    const SerieBarras& serie = j.Pintura().grafico.serie;
    int b = serie.n();
    while (b > 1 && serie.Data(b) != data) --b;
    const VisaoGrafico& v = j.Pintura().grafico.visao;
    EXPECT_EQ(s.txtValor.texto, FormataNumero(serie.Fech(b), 2, true));
    EXPECT_NEAR(s.lineH.y1, 10 + 100 * (serie.Fech(b) - v.Minimo) / (v.Maximo - v.Minimo), 0.01);
  }
  ASSERT_TRUE(s.txtDadoV.visivel);
  EXPECT_NEAR(LeNumero(s.txtDadoV.texto).value_or(0), 125, 1);
  auto* valor = painel->findChild<QLabel*>("txtDadoV");
  ASSERT_NE(valor, nullptr) << "the value box stands on the pane";
  EXPECT_EQ(valor->text().toStdString(), s.txtDadoV.texto);
  const std::string data = QString::fromStdString(s.txtData.texto).trimmed().toStdString();
  EXPECT_TRUE(desenhos_.Da(j).Ponteiro().txtDados.find(" - " + data + " (") != std::string::npos)
      << desenhos_.Da(j).Ponteiro().txtDados;
  EXPECT_TRUE(s.txtVariacao.visivel);
  EXPECT_EQ(j.PinturasP(), pinturas) << "a move over a pane repainted the chart";
  Move(j, 60, 50);
  EXPECT_EQ(s.painel, -1);
  EXPECT_FALSE(s.txtDadoV.visivel);
  EXPECT_TRUE(s.lineH.visivel);
  // Without "Cursor" a pane shows no crosshair.
  j.Estado().cursor = false;
  moveNoPainel(30.2, 25);
  EXPECT_EQ(s.painel, -1);
  EXPECT_FALSE(s.lineV.visivel);
}

// Drawing on an auxiliary pane: the trend line and the Fibonacci
// retracement take two presses with their bands between them, the text one
// press and the text window; each object is stored at once for that pane
// and the chart's period, in the pane's values. A horizontal line is
// refused with a warning. The pane follows the pointer from the window's
// first move, without the price pane ever seen.
TEST_F(PonteiroJanela, DrawingOnAnAuxiliaryPaneStoresEachObjectForThatPane) {
  frmGraphic1& j = Abre(5);
  j.Estado().cursor = true;
  PreparaPainel(j, 0);
  PreparaPainel(j, 1);
  PonteiroQt& pq = desenhos_.Da(j);
  const SobreposicaoPreco& s = pq.Ponteiro().Sobreposicao();
  j.activateWindow();
  j.findChild<QComboBox*>("txtTicker")->setFocus();
  Espera(20);
  MovePainel(j, 1, 30.2, 25);
  EXPECT_EQ(s.painel, 1) << "the pane's crosshair waits for the price pane";
  EXPECT_TRUE(j.findChild<QWidget*>("P")->hasFocus()) << "the chart's keys wait for the price pane";
  const int pinturas = j.PinturasP();

  // Each stored record of pane 2 (k = 1), parsed back.
  auto doPainel = [&](ListaObjeto lista) {
    std::vector<RegistroObjeto> r;
    const ListasObjetos l = ArmazemObjetos::Le("IBOV");
    const Lista& v = ListaDe(l, lista);
    for (size_t i = 1; i < v.size(); ++i) {
      if (v[i].empty()) continue;
      EXPECT_EQ(v[i].substr(0, 3), "02D") << v[i];
      LeituraRegistro lr = LeRegistroAuxiliar(v[i], lista, "D");
      EXPECT_TRUE(lr.registro.has_value()) << v[i] << ": " << lr.erro;
      if (lr.registro) r.push_back(*lr.registro);
    }
    return r;
  };
  auto confere = [&](const PontoObjeto& o, double x, double valor) {
    const Esperado e = Ponto(j, x, true);
    EXPECT_EQ(o.data, e.data);
    EXPECT_NEAR(o.posBarra, LeNumeroRegistro(e.pos).value_or(-1), 0.01);
    EXPECT_NEAR(o.preco, valor, 0.05);
  };

  // Trend line: the band follows the pointer between the presses, and no
  // move repaints the chart.
  ArmaReta(F(j));
  ClicaPainel(j, 1, 20.3, 80);
  MovePainel(j, 1, 60.3, 30);
  EXPECT_TRUE(s.Line1b[1].visivel);
  EXPECT_NEAR(s.Line1b[1].x2, 60.3, 0.2);
  EXPECT_TRUE(s.lineV.visivel) << "the crosshair shows with the band";
  EXPECT_EQ(j.PinturasP(), pinturas) << "a move with the band repainted the chart";
  MovePainel(j, 0, 50, 50);
  EXPECT_FALSE(s.Line1b[1].visivel) << "another pane hides the band";
  ClicaPainel(j, 1, 60.3, 30);
  EXPECT_FALSE(s.Line1b[1].visivel);
  EXPECT_TRUE(F(j).linhaTendencia) << "the trend-line tool stays armed";
  std::vector<RegistroObjeto> retas = doPainel(ListaObjeto::Retas);
  ASSERT_EQ(retas.size(), 1u);
  confere(retas[0].a, 20.3, 180);
  confere(retas[0].b, 60.3, 130);
  EXPECT_EQ(retas[0].cor, static_cast<long>(j.Pintura().zqBlack));
  ArmaReta(F(j));

  // Horizontal line: a warning, nothing stored, the tool still armed.
  ArmaHorizontal(F(j));
  ClicaPainel(j, 1, 40, 50);
  Espera(30);
  ASSERT_FALSE(dialogos_.Mostrados().empty());
  EXPECT_EQ(dialogos_.Mostrados().back().titulo, "Advertência");
  EXPECT_EQ(dialogos_.Mostrados().back().texto, kAvisoHorizontalPainel);
  EXPECT_EQ(dialogos_.Mostrados().back().icone, IconeMsg::Exclamacao);
  EXPECT_EQ(doPainel(ListaObjeto::Retas).size(), 1u);
  EXPECT_TRUE(F(j).linhaHorizontal);
  ArmaHorizontal(F(j));

  // Fibonacci: five bands at the levels between the presses; the second
  // press disarms the tool and writes to the list the pane's painter reads.
  ArmaFibo(F(j));
  ClicaPainel(j, 1, 30.3, 20);
  MovePainel(j, 1, 70.3, 70);
  const auto& f = s.lineFb[1];
  for (const auto& l : f) EXPECT_TRUE(l.visivel);
  EXPECT_NEAR(f[0].y1, 20, 0.2);
  EXPECT_NEAR(f[2].y1, 45, 0.2);
  EXPECT_NEAR(f[4].y1, 70, 0.2);
  ClicaPainel(j, 1, 70.3, 70);
  EXPECT_FALSE(F(j).tracarFibo);
  for (const auto& l : f) EXPECT_FALSE(l.visivel);
  std::vector<RegistroObjeto> fibos = doPainel(ListaObjeto::Fibo);
  ASSERT_EQ(fibos.size(), 1u);
  confere(fibos[0].a, 30.3, 120);
  confere(fibos[0].b, 70.3, 170);

  // Presses outside the plot area place nothing; a drawing begun on
  // another pane starts afresh on this one.
  ArmaReta(F(j));
  ClicaPainel(j, 1, 99.97, 50);
  ClicaPainel(j, 1, 50, 104);
  EXPECT_FALSE(F(j).Reta);
  ClicaPainel(j, 0, 10.3, 50);
  ClicaPainel(j, 1, 15.3, 40);
  EXPECT_TRUE(F(j).Reta) << "a press on another pane is a first point";
  ClicaPainel(j, 1, 45.3, 60);
  ASSERT_EQ(doPainel(ListaObjeto::Retas).size(), 2u);
  confere(doPainel(ListaObjeto::Retas)[1].a, 15.3, 140);
  ArmaReta(F(j));

  // Text: the I-beam over the pane, the text window after the press, the
  // text stored with its lines and style.
  ArmaTexto(F(j));
  MovePainel(j, 1, 40.3, 60);
  EXPECT_EQ(j.findChild<QFrame*>("P2_1")->cursor().shape(), Qt::IBeamCursor);
  EXPECT_FALSE(s.lineV.visivel) << "no crosshair with the text tool";
  QTimer::singleShot(100, [] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d) return;
    if (auto* t = d->findChild<QPlainTextEdit*>("txtTxto")) t->setPlainText("Topo\nduplo");
    if (auto* ok = d->findChild<QPushButton*>("cmdOK")) ok->click();
  });
  ClicaPainel(j, 1, 40.3, 60);
  EXPECT_FALSE(F(j).texto) << "the text tool disarms itself";
  Espera(400);
  std::vector<RegistroObjeto> textos = doPainel(ListaObjeto::Texto);
  ASSERT_EQ(textos.size(), 1u);
  confere(textos[0].a, 40.3, 160);
  EXPECT_EQ(textos[0].texto, "Topo\r\nduplo");
  MovePainel(j, 1, 40.3, 60);
  EXPECT_EQ(j.findChild<QFrame*>("P2_1")->cursor().shape(), Qt::ArrowCursor);

  // The creation order names each object: undo deletes the text first.
  ComandoNaJanela(j, [](JanelaDesenho& d) { mnuDesenhar_Click(d, 17); });
  EXPECT_TRUE(doPainel(ListaObjeto::Texto).empty());
  EXPECT_EQ(doPainel(ListaObjeto::Retas).size(), 2u);
}

// A study drawn straight onto 0 to 100 (the stochastics, the RSI) reads its
// height as its value, whatever range the pane held before.
TEST_F(PonteiroJanela, APercentOscillatorPaneReadsTheHeightAsItsValue) {
  frmGraphic1& j = Abre(5);
  j.Estado().cursor = true;
  PreparaPainel(j, 2);
  const SobreposicaoPreco& s = desenhos_.Da(j).Ponteiro().Sobreposicao();
  struct Caso {
    int oscilador;
    std::string tag;
    bool marcado;
    double valor;
  };
  for (const Caso& c : {Caso{2, "2", true, 70}, Caso{0, "2", true, 70}, Caso{1, "1", true, 170},
                        Caso{2, "2", false, 170}, Caso{2, "x", true, 170}}) {
    auto& osc = j.Pintura().menus.mnuOsc;
    for (auto& i : osc) i.marcado = false;
    osc[static_cast<size_t>(c.oscilador)].marcado = c.marcado;
    osc[static_cast<size_t>(c.oscilador)].tag = c.tag;
    MovePainel(j, 2, 30.2, 70);
    ASSERT_TRUE(s.txtDadoV.visivel);
    EXPECT_NEAR(LeNumero(s.txtDadoV.texto).value_or(-1), c.valor, 0.3) << c.oscilador << " " << c.tag;
  }
}

// The ticker box's end of editing when the focus leaves it (the first
// click on the chart after start takes the focus from it) opens nothing:
// the chart under the pointer is not reloaded, and the first right press
// offers the price under the pointer. A row picked in the box still opens.
TEST_F(PonteiroJanela, LeavingTheTickerBoxReloadsNothingAndTheFirstRightPressCarriesThePrice) {
  frmGraphic1& j = Abre(5);
  {
    const QSignalBlocker b(j.findChild<QComboBox*>("txtTicker"));
    j.findChild<QComboBox*>("txtTicker")->addItem("IBOV");
  }
  j.activateWindow();
  j.findChild<QWidget*>("P")->setFocus();
  Espera(20);
  ASSERT_FALSE(j.findChild<QComboBox*>("txtTicker")->hasFocus());
  const int pinturas = j.PinturasP();
  QMetaObject::invokeMethod(j.findChild<QComboBox*>("txtTicker"), "activated", Q_ARG(int, 0));
  Espera(300);
  EXPECT_EQ(j.PinturasP(), pinturas) << "leaving the ticker box reloaded the chart";

  double px = 0, py = 0;
  ASSERT_TRUE(j.PixelDoPonto(30, 60, px, py));
  QMouseEvent direito(QEvent::MouseButtonPress, QPointF(px, py), j.findChild<QWidget*>("P")->mapToGlobal(QPointF(px, py)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(j.findChild<QWidget*>("P"), &direito);
  Espera(50);
  ASSERT_EQ(menu_.pedidos.size(), 1u);
  const VisaoGrafico& v = j.Pintura().grafico.visao;
  EXPECT_NEAR(menu_.pedidos[0].preco, v.Minimo + (v.Maximo - v.Minimo) * 0.5, (v.Maximo - v.Minimo) * 0.02);

  j.findChild<QComboBox*>("txtTicker")->setFocus();
  Espera(20);
  ASSERT_TRUE(j.findChild<QComboBox*>("txtTicker")->hasFocus());
  QMetaObject::invokeMethod(j.findChild<QComboBox*>("txtTicker"), "activated", Q_ARG(int, 0));
  Espera(1500);
  EXPECT_GT(j.PinturasP(), pinturas) << "a row picked in the box did not open";
}

// The text tool: a press opens the text window over the chart; what is
// typed there (lines, "|" and "@" kept, the store's separator dropped) is
// stored with the chosen style and the background's colour; Esc, or OK on
// an empty box, places nothing and disarms the tool.
TEST_F(PonteiroJanela, TheTextWindowsWordingIsStoredAsTyped) {
  frmGraphic1& j = Abre(6);
  Move(j, 50, 50);
  struct Caso {
    QString digitado;
    bool negrito;
    int final;  // Qt::Key_Space on OK, or Qt::Key_Escape
    std::vector<std::string> textos;
  };
  const Caso casos[] = {
      {"Suporte\r50|60@x\xE2\x80\xA1", true, Qt::Key_Space, {"Suporte\r\n50|60@x"}},
      {"descartado", false, Qt::Key_Escape, {"Suporte\r\n50|60@x"}},
      {"", false, Qt::Key_Space, {"Suporte\r\n50|60@x"}},
      {"\xE2\x80\xA1", false, Qt::Key_Space, {"Suporte\r\n50|60@x"}},
  };
  for (const Caso& c : casos) {
    ArmaTexto(F(j));
    bool visto = false;
    NaJanelaModal([&](QWidget& d) {
      visto = d.objectName() == "frmTxto";
      ASSERT_EQ(QApplication::focusWidget()->objectName(), "txtTxto");
      DigitaNoFoco(c.digitado);
      if (c.negrito) {
        for (int i = 0; i < 3; ++i) TeclaNoFoco(Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), "chkNegrito");
        TeclaNoFoco(Qt::Key_Space);
        for (int i = 0; i < 3; ++i) TeclaNoFoco(Qt::Key_Tab);
      }
      if (c.final == Qt::Key_Space) TeclaNoFoco(Qt::Key_Tab);
      ASSERT_EQ(QApplication::focusWidget()->objectName(), c.final == Qt::Key_Space ? "cmdOK" : "txtTxto");
      TeclaNoFoco(c.final);
    });
    Clica(j, 40.3, 60);
    Espera(50);
    EXPECT_TRUE(visto) << c.digitado.toStdString();
    EXPECT_FALSE(F(j).texto) << "the tool disarms itself";
    std::vector<std::string> textos;
    for (const std::string& g : Guardados("Objetos-Texto")) {
      const LeituraRegistro r = LeRegistro(g, ListaObjeto::Texto);
      ASSERT_TRUE(r.registro) << r.erro;
      textos.push_back(r.registro->texto);
      EXPECT_TRUE(r.registro->negrito);
      EXPECT_EQ(r.registro->cor, 8421376) << "RGB(0, 128, 128) on the white background";
    }
    EXPECT_EQ(textos, c.textos) << c.digitado.toStdString();
  }
}

// Counts the paints of a pane.
struct PinturasContadas : QObject {
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++vezes;
    return false;
  }
  int vezes = 0;
};

// The object editor's "&Traçar Paralela", opened from the Draw menu: the
// parallel follows the pointer with the magnet off and the next press
// places it; the magnet comes back then, and only then.
TEST_F(PonteiroJanela, TheEditorsParallelIsPlacedAndTheMagnetComesBackOnce) {
  frmGraphic1& j = Abre(7);
  Move(j, 50, 50);
  F(j).linhasMagneticas = true;
  ArmaReta(F(j));
  Clica(j, 20.3, 108);
  Move(j, 60.3, 12);
  Clica(j, 60.3, 12);
  ASSERT_EQ(Guardados("Objetos-Retas").size(), 1u);

  const auto modificar = std::find(kLegendasDesenhar.begin(), kLegendasDesenhar.end(), "&Modificar");
  ASSERT_NE(modificar, kLegendasDesenhar.end());
  NaJanelaModal([&](QWidget& d) {
    ASSERT_EQ(d.objectName(), "frmModificar1");
    Espera(50);  // the list fills once the editor shows
    auto* lista = d.findChild<QWidget*>("lstMod");
    ASSERT_NE(lista, nullptr);
    lista->setFocus();
    TeclaNoFoco(Qt::Key_Home);
    for (int i = 0; i < 6 && QApplication::focusWidget()->objectName() != "cmdParalela"; ++i) TeclaNoFoco(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "cmdParalela");
    TeclaNoFoco(Qt::Key_Space);
  });
  // The editor repaints the window it edits.
  PinturasContadas repintura;
  j.PainelPreco()->installEventFilter(&repintura);
  ComandoNaJanela(j, [&](JanelaDesenho& d) { mnuDesenhar_Click(d, static_cast<int>(modificar - kLegendasDesenhar.begin())); });
  QApplication::processEvents();
  j.PainelPreco()->removeEventFilter(&repintura);
  EXPECT_GT(repintura.vezes, 0);
  EXPECT_TRUE(F(j).Paralela);
  EXPECT_FALSE(F(j).linhasMagneticas);
  Move(j, 40.3, 60);
  EXPECT_TRUE(desenhos_.Da(j).Ponteiro().Sobreposicao().Line1.visivel) << "the parallel follows the pointer";
  Clica(j, 40.3, 60);
  EXPECT_EQ(Guardados("Objetos-Retas").size(), 2u);
  EXPECT_FALSE(F(j).Paralela);
  EXPECT_TRUE(F(j).linhasMagneticas);

  // The user's own choice afterwards holds for the next line.
  F(j).linhasMagneticas = false;
  ASSERT_TRUE(F(j).linhaTendencia) << "the trend-line tool stays armed";
  Clica(j, 30.3, 100);
  Move(j, 70.3, 20);
  Clica(j, 70.3, 20);
  EXPECT_EQ(Guardados("Objetos-Retas").size(), 3u);
  EXPECT_FALSE(F(j).linhasMagneticas);

  // A parallel to a horizontal line is another horizontal line, at the
  // pressed price; its guide runs level.
  ArmaHorizontal(F(j));
  Clica(j, 40.3, 30);
  ArmaHorizontal(F(j));
  ASSERT_EQ(Guardados("Objetos-Retas").size(), 4u);
  F(j).Paralela = true;
  F(j).ParalelaN = 4;
  j.MaxMin(0, 0);
  Move(j, 50.3, 80);
  const LinhaSobreposta& guia = desenhos_.Da(j).Ponteiro().Sobreposicao().Line1;
  EXPECT_TRUE(guia.visivel);
  EXPECT_EQ(guia.y1, guia.y2);
  EXPECT_LT(guia.x1, guia.x2);
  Clica(j, 50.3, 80);
  ASSERT_EQ(Guardados("Objetos-Retas").size(), 5u);
  const std::string nova = Guardados("Objetos-Retas")[4];
  EXPECT_EQ(nova.rfind("00DIÁ.H0-", 0), 0u) << nova;
  EXPECT_FALSE(F(j).Paralela);
}

// Choosing a tool from the Draw menu drops the first point another tool had
// placed: the Fibonacci's two clicks after an abandoned trend line make a
// retracement from its own first click, not from the chart's left edge.
TEST_F(PonteiroJanela, ChoosingAToolDropsTheHalfPlacedObjectOfAnother) {
  frmGraphic1& j = Abre(5);
  // The chart's tool buttons and guides follow the menu: the window's
  // drawing service is the program's.
  Move(j, 50, 50);
  F(j).linhasMagneticas = true;
  ComandoNaJanela(j, [](JanelaDesenho& d) { mnuReta_Click(d); });
  Clica(j, 20.3, 100);
  Move(j, 40.3, 60);
  ASSERT_TRUE(F(j).Reta);
  ComandoNaJanela(j, [](JanelaDesenho& d) { mnuTracarFibo_Click(d, 0); });
  EXPECT_FALSE(F(j).Reta);
  EXPECT_FALSE(desenhos_.Da(j).Ponteiro().Sobreposicao().Line1.visivel);
  Clica(j, 30.3, 105);
  EXPECT_TRUE(Guardados("Objetos-Fibo").empty()) << "the first click finished a retracement";
  Move(j, 70.3, 15);
  Clica(j, 70.3, 15);
  const Esperado fa = Ponto(j, 30.3, true), fb = Ponto(j, 70.3, false);
  EXPECT_EQ(Guardados("Objetos-Fibo"),
            std::vector<std::string>{"00DIÁ." + fa.pos + "@" + fa.data + "-" + NumeroRegistro(fa.preco) + "|" +
                                     fb.pos + "@" + fb.data + "_" + NumeroRegistro(fb.preco)});
  EXPECT_TRUE(Guardados("Objetos-Retas").empty());
}

// With the magnet on, the Fibonacci's second click on the end of a line
// places the point there; the line's handle is not picked up.
TEST_F(PonteiroJanela, TheSecondPointOnAHandlePlacesThePointAndGrabsNothing) {
  frmGraphic1& j = Abre(5);
  Move(j, 50, 50);
  F(j).linhasMagneticas = true;
  ComandoNaJanela(j, [](JanelaDesenho& d) { mnuReta_Click(d); });
  Clica(j, 20.3, 108);
  Move(j, 60.3, 12);
  Clica(j, 60.3, 12);
  ComandoNaJanela(j, [](JanelaDesenho& d) { mnuReta_Click(d); });  // unticked again
  ASSERT_EQ(Guardados("Objetos-Retas").size(), 1u);
  const std::string reta = Guardados("Objetos-Retas")[0];
  const auto& alcas = F(j).alcas;
  auto b = std::find_if(alcas.begin(), alcas.end(), [](const Alca& x) { return x.tag == "LinhB0001"; });
  ASSERT_NE(b, alcas.end());
  const double bx = b->x, by = b->y;

  ComandoNaJanela(j, [](JanelaDesenho& d) { mnuTracarFibo_Click(d, 0); });
  Clica(j, 85.3, 100);
  Move(j, bx, by);
  Clica(j, bx, by);
  EXPECT_TRUE(F(j).Reto.empty()) << "the line's handle was picked up";
  ASSERT_EQ(Guardados("Objetos-Fibo").size(), 1u);
  const RegistroObjeto f = *LeRegistro(Guardados("Objetos-Fibo")[0], ListaObjeto::Fibo).registro;
  const RegistroObjeto r = *LeRegistro(reta, ListaObjeto::Retas).registro;
  EXPECT_EQ(f.b.data, r.b.data);
  EXPECT_EQ(f.b.preco, r.b.preco) << "the magnet puts B on the line's end, the bar's low";
  // The next click starts nothing on the line: it stays where it was.
  Clica(j, 50, 50);
  EXPECT_EQ(Guardados("Objetos-Retas"), std::vector<std::string>{reta});
}

// Press, drag and release: the press places the first point and the rubber
// band follows the pointer from there, while the button is held and after
// the release; the release places nothing, the next press the second point.
TEST_F(PonteiroJanela, PressDragAndReleaseShowsTheRubberBandFromTheFirstPoint) {
  frmGraphic1& j = Abre(5);
  Move(j, 50, 50);
  F(j).linhasMagneticas = true;
  ComandoNaJanela(j, [](JanelaDesenho& d) { mnuReta_Click(d); });
  const SobreposicaoPreco& s = desenhos_.Da(j).Ponteiro().Sobreposicao();
  Envia(j, QEvent::MouseButtonPress, Qt::LeftButton, 20.3, 100);
  for (int k = 1; k <= 10; ++k) {
    Envia(j, QEvent::MouseMove, Qt::LeftButton, 20.3 + 4 * k, 100 - 8 * k);
    ASSERT_TRUE(s.Line1.visivel) << k;
    EXPECT_NEAR(s.Line1.x1, 20.3, 0.2);
    EXPECT_NEAR(s.Line1.x2, 20.3 + 4 * k, 0.2);
    EXPECT_NEAR(s.Line1.y2, 100 - 8 * k, 0.3);
  }
  Envia(j, QEvent::MouseButtonRelease, Qt::LeftButton, 60.3, 20);
  EXPECT_TRUE(Guardados("Objetos-Retas").empty()) << "the release placed a point";
  EXPECT_TRUE(F(j).Reta);
  Move(j, 70.3, 30);
  EXPECT_TRUE(s.Line1.visivel);
  EXPECT_NEAR(s.Line1.x1, 20.3, 0.2);
  Clica(j, 70.3, 30);
  const Esperado a = Ponto(j, 20.3, true), b = Ponto(j, 70.3, false);
  EXPECT_EQ(Guardados("Objetos-Retas"),
            std::vector<std::string>{"00DIÁ." + a.pos + "@" + a.data + "-" + NumeroRegistro(a.preco) + "|" + b.pos +
                                     "@" + b.data + "_" + NumeroRegistro(b.preco) + "*1#8421504"});
}

// With the mouse zoom armed ("Usar Mouse"), two presses on the price pane
// show the bars between them, repaint once, and start no tool.
TEST_F(PonteiroJanela, MouseZoomShowsTheBarsBetweenTwoPresses) {
  frmGraphic1& j = Abre(5);
  Move(j, 50, 50);
  j.MostraFraDatas();
  j.findChild<QCheckBox*>("chkZoom")->click();
  ASSERT_TRUE(j.Estado().ZoomMouse);
  const VisaoGrafico& v = j.Estado().visao;
  const PainelPreco p{j.Estado().serie, v, EscalaPreco{}, j.Estado().valores.periodo, 1};
  const int primeira = BarraDasFerramentas(p, 60.3), segunda = BarraDasFerramentas(p, 20.3);
  ASSERT_LT(segunda, primeira);
  const int pinturas = j.PinturasP();
  Clica(j, 60.3, 50);
  EXPECT_TRUE(j.Estado().ZoomMouse);
  EXPECT_EQ(j.PinturasP(), pinturas) << "the first press only marks the start";
  Clica(j, 20.3, 50);
  EXPECT_FALSE(j.Estado().ZoomMouse);
  EXPECT_EQ(v.Co, segunda);
  EXPECT_EQ(v.Cf, primeira);
  EXPECT_EQ(j.ZoomMostrado(), std::to_string(primeira - segunda));
  EXPECT_GT(j.PinturasP(), pinturas);
  EXPECT_FALSE(desenhos_.Da(j).Ponteiro().Sobreposicao().Line2.visivel) << "a press of the zoom measured";
  EXPECT_FALSE(desenhos_.Da(j).Ponteiro().Sobreposicao().sZoom);
}

}  // namespace
}  // namespace qv
