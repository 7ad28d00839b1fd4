// Chart window controls made ahead of the start: whether all, some or none
// of their groups were made before the start adopted them (with the event
// loop running between groups, as while the launcher waits), the window is
// the one its plain constructor makes: the same widgets in the same order,
// the same focus order, the same picture. Controls never adopted go without
// a trace.
#include "chart/janela/frm_graphic1.h"

#include "app/janelas_grafico.h"
#include "carga_teste.h"
#include "chart/janela/livro_janela.h"
#include "common/servico_acoes.h"
#include "feeds/livro_qt.h"
#include "servicos_falsos.h"
#include "platform/dialogos_roteiro.h"
#include "support/janela_do_registro.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

using teste::AmbienteCarga;
using teste::GeraHistorico;

void RodaEventos() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// One line per widget, parents before children in the order they were made.
void Descreve(const QWidget* w, const QWidget* janela, std::vector<std::string>& linhas) {
  std::string l = std::string(w->metaObject()->className()) + " " + w->objectName().toStdString();
  const QRect g = w->geometry();
  l += " " + std::to_string(g.x()) + "," + std::to_string(g.y()) + " " + std::to_string(g.width()) + "x" +
       std::to_string(g.height());
  l += w->isVisibleTo(janela) ? " visivel" : " oculto";
  l += w->isWindow() ? " janela" + std::to_string(int(w->windowFlags())) : "";
  l += " foco" + std::to_string(int(w->focusPolicy())) + " ativo" + std::to_string(w->isEnabled());
  l += " dica[" + w->toolTip().toStdString() + "]";
  const QVariant texto = w->property("text");
  if (texto.isValid()) l += " texto[" + texto.toString().toStdString() + "]";
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) l += b->isChecked() ? " marcado" : "";
  l += " fonte[" + w->font().toString().toStdString() + "] fundo" +
       std::to_string(w->palette().color(QPalette::Window).rgb()) + " texto" +
       std::to_string(w->palette().color(QPalette::WindowText).rgb());
  l += " estilo[" + w->styleSheet().toStdString() + "]";
  linhas.push_back(l);
  for (const QObject* c : w->children())
    if (c->isWidgetType()) Descreve(static_cast<const QWidget*>(c), janela, linhas);
}

std::vector<std::string> Arvore(const QWidget& j) {
  std::vector<std::string> linhas;
  Descreve(&j, &j, linhas);
  return linhas;
}

std::vector<std::string> OrdemDoFoco(QWidget& j) {
  std::vector<std::string> ordem;
  QWidget* w = &j;
  do {
    ordem.push_back(std::string(w->metaObject()->className()) + " " + w->objectName().toStdString());
    w = w->nextInFocusChain();
  } while (w && w != &j && ordem.size() < 1000);
  return ordem;
}

// The widgets the Tab key can go through, in its order.
std::vector<std::string> OrdemDoTab(QWidget& j) {
  std::vector<std::string> ordem;
  QWidget* w = &j;
  do {
    if (w->focusPolicy() & Qt::TabFocus)
      ordem.push_back(std::string(w->metaObject()->className()) + " " + w->objectName().toStdString());
    w = w->nextInFocusChain();
  } while (w && w != &j && ordem.size() < 1000);
  return ordem;
}

// The first line where two descriptions differ, or nothing.
std::string Diferenca(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
    if (x != y) return "line " + std::to_string(i) + ":\n  " + x + "\n  " + y;
  }
  return {};
}

TEST(JanelaPreparada, ControlesFeitosAntesDaoAMesmaJanela) {
  DialogosRoteiro dialogos;
  AmbienteCarga amb;
  SessaoAtual().ModoTeste = "Teste";
  amb.GravaDias("IBOV", GeraHistorico(7, 300));
  teste::ServicosMinimos servicos{dialogos};
  const Registro& registro = servicos.Completo();
  // The program's book panel, which the strips made ahead bring with them.
  servicos.CriaExtensao<FabricaLivroJanela, FabricaLivroQt>(kLivroJanela, 0, servicos.Servico<ServicoAcoes>());

  // Groups made before the start: none, some, all; the event loop runs
  // after each group. Then every window starts, one after the other, so
  // that each goes through the same events after its start.
  // The last also has its pane strips and book panel made ahead.
  const std::vector<int> casos{0, 1, 2, 3, 99, 99};
  std::vector<std::unique_ptr<frmGraphic1>> preparadas;
  for (size_t k = 0; k < casos.size(); ++k)
    preparadas.push_back(std::make_unique<frmGraphic1>(frmGraphic1::SoControles{}, 5 + static_cast<int>(k), registro));
  for (int g = 0; g < 5; ++g) {
    for (size_t k = 0; k < casos.size(); ++k)
      if (g < casos[k]) preparadas[k]->PreparaControles();
    RodaEventos();
  }
  preparadas.back()->PreparaBotoesPaineisAdiantados();
  RodaEventos();
  for (size_t k = 0; k < casos.size(); ++k) {
    const frmGraphic1& p = *preparadas[k];
    EXPECT_FALSE(p.testAttribute(Qt::WA_WState_Created)) << "no native window before the start";
    EXPECT_TRUE(p.objectName().isEmpty());
    EXPECT_EQ(teste::JanelaDoRegistro(registro, p.Slot()), nullptr);
    EXPECT_FALSE(JanGrafCarregada()[p.Slot()]);
  }
  std::vector<QPointer<frmGraphic1>> janelas(1);
  GraficosDoProcesso& graficos = registro.Servico<GraficosDoProcesso>();
  for (size_t k = 0; k < casos.size(); ++k) {
    const int slot = 5 + static_cast<int>(k);
    graficos.Cria(slot, std::move(preparadas[k]));
    janelas.push_back(teste::JanelaDoRegistro(registro, slot));
  }
  graficos.Cria(4);
  janelas[0] = teste::JanelaDoRegistro(registro, 4);
  const QRect area = QApplication::primaryScreen()->availableGeometry();
  for (frmGraphic1* j : janelas) {
    ASSERT_NE(j, nullptr);
    // A box the start makes (as the news bar's), then the second stage's
    // strips, which these windows have no coordination to make.
    new QCheckBox("caixa da partida", j);
    j->PreparaBotoesPaineis();
    j->setGeometry(area.left(), area.top(), std::min(area.width(), 1000), std::min(area.height(), 600));
  }
  // The second stages, the placement and the deferred zoom.
  QElapsedTimer relogio;
  relogio.start();
  while (relogio.elapsed() < 1200) QApplication::processEvents(QEventLoop::AllEvents, 50);
  for (frmGraphic1* j : janelas) j->resize(1000, 560);
  RodaEventos();

  // Each is looked at while it is the active window, as the user sees it.
  struct Retrato {
    std::vector<std::string> arvore, foco, tab;
    QImage imagem;
  };
  auto retrata = [](frmGraphic1& j) {
    j.activateWindow();
    QApplication::setActiveWindow(&j);
    RodaEventos();
    return Retrato{Arvore(j), OrdemDoFoco(j), OrdemDoTab(j), j.grab().toImage()};
  };
  frmGraphic1& direta = *janelas[0];
  ASSERT_TRUE(direta.isVisible());
  const Retrato esperado = retrata(direta);
  for (size_t k = 0; k < casos.size(); ++k) {
    frmGraphic1& j = *janelas[k + 1];
    SCOPED_TRACE("groups made before the start: " + std::to_string(casos[k]));
    EXPECT_TRUE(JanGrafCarregada()[j.Slot()]);
    EXPECT_EQ(teste::JanelaDoRegistro(registro, j.Slot()), &j);
    EXPECT_EQ(j.objectName(), "frmGraphic1");
    EXPECT_EQ(j.windowTitle(), direta.windowTitle());
    EXPECT_EQ(j.Serie().n(), direta.Serie().n());
    // How many paints a start makes depends on when the window system
    // exposes each window (the paints asked for before it are made as one),
    // so the panes are compared by what they show, below, not by count.
    EXPECT_GE(j.PinturasP(), 1);
    const Retrato r = retrata(j);
    EXPECT_EQ(Diferenca(r.arvore, esperado.arvore), "");
    // Strips made ahead sit elsewhere in the chain of every widget, but
    // the Tab key meets them where it meets those made at the start.
    if (k + 1 < casos.size()) {
      EXPECT_EQ(Diferenca(r.foco, esperado.foco), "");
    }
    EXPECT_EQ(Diferenca(r.tab, esperado.tab), "");
    EXPECT_EQ(r.imagem, esperado.imagem);
  }
  for (QPointer<frmGraphic1>& j : janelas) delete j.data();
}

TEST(JanelaPreparada, ControlesNuncaAdotadosSaemSemRastro) {
  DialogosRoteiro dialogos;
  teste::ServicosMinimos servicos{dialogos};
  const Registro& registro = servicos.Completo();
  servicos.CriaExtensao<FabricaLivroJanela, FabricaLivroQt>(kLivroJanela, 0, servicos.Servico<ServicoAcoes>());
  const QWidgetList antes = QApplication::topLevelWidgets();
  for (int grupos : {0, 2, 99}) {
    auto preparada = std::make_unique<frmGraphic1>(frmGraphic1::SoControles{}, 1, registro);
    for (int g = 0; g < grupos && preparada->PreparaControles(); ++g) RodaEventos();
    // With all groups made, the pane strips and the book panel too.
    if (grupos == 99) preparada->PreparaBotoesPaineisAdiantados();
    // The windows Qt makes for the controls (the drop-down lists' frames)
    // and the window itself: hidden, unnamed and without a native window,
    // none that the program's look-ups by name or by sight would find.
    int novas = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!antes.contains(w)) {
        ++novas;
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(w->objectName().isEmpty()) << w->objectName().toStdString();
        EXPECT_FALSE(w->testAttribute(Qt::WA_WState_Created));
      }
    EXPECT_GE(novas, 1) << grupos;
    JanGrafCarregada()[1] = true;
    JanGrafAberta()[1] = true;
    preparada.reset();
    RodaEventos();
    EXPECT_TRUE(JanGrafCarregada()[1]) << "the slot is not the discarded controls' to clear";
    EXPECT_TRUE(JanGrafAberta()[1]);
    JanGrafCarregada()[1] = JanGrafAberta()[1] = false;
    // Only what this test made counts: a window an earlier test left for
    // deletion may go in these turns of the event loop.
    for (QWidget* w : QApplication::topLevelWidgets())
      EXPECT_TRUE(antes.contains(w)) << "a window of the discarded controls is left, " << grupos;
  }
}

}  // namespace
}  // namespace qv
