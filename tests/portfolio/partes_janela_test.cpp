// A folder above the chart adds a part to the chart windows without any
// file of the chart knowing it: the window tells the part of its events and
// runs the part's paint steps at the places the steps give, with what the
// part keeps of each window.
#include "carga_teste.h"
#include "servicos_falsos.h"
#include "chart/janela/frm_graphic1.h"
#include "chart/janela/parte_janela.h"
#include "chart/pintura/contexto_pintura.h"
#include "data/busca_solvane.h"
#include "feeds/janela_w.h"
#include "feeds/ligacoes_ao_vivo.h"
#include "platform/dialogos_roteiro.h"
#include "support/espera_eventos.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

// What the fake part keeps of one window.
struct EstadoParteFalsa {
  std::vector<std::string> eventos;
  std::vector<std::string> estrada;  // the steps of the last paint, in the order they ran
  int barras = 0;                    // bars the per-bar step saw in the last paint
  int pinturas = 0;
};

// A step that notes itself in its window's state of the fake part.
class PassoNotado : public PassoPintura {
 public:
  PassoNotado(std::string nome, MomentoPintura momento, int ordem) : nome_(std::move(nome)), momento_(momento), ordem_(ordem) {}
  MomentoPintura Momento() const override { return momento_; }
  int Ordem() const override { return ordem_; }
  void Executa(ContextoPintura& c) const override {
    EstadoParteFalsa& e = c.j.partes.De<EstadoParteFalsa>();
    if (momento_ == MomentoPintura::AntesTitulo) {
      e.estrada.clear();
      e.barras = 0;
      ++e.pinturas;
    }
    e.estrada.push_back(nome_);
  }
  void ExecutaBarra(ContextoPintura& c, int, const std::function<void()>&) const override {
    ++c.j.partes.De<EstadoParteFalsa>().barras;
  }

 private:
  std::string nome_;
  MomentoPintura momento_;
  int ordem_;
};

class ParteFalsa : public ParteJanela {
 public:
  void Construida(JanelaDaParte& j) const override { Nota(j, "construída"); }
  void CargaIniciada(JanelaDaParte& j) const override { Nota(j, "carga"); }
  void SimboloCarregado(JanelaDaParte& j) const override { Nota(j, "carregado"); }
  void AntesDaTroca(JanelaDaParte& j) const override { Nota(j, "antes da troca"); }
  void SimboloTrocado(JanelaDaParte& j) const override { Nota(j, "símbolo trocado"); }
  void PeriodoTrocado(JanelaDaParte& j) const override { Nota(j, "período trocado"); }
  void Timer(JanelaDaParte& j) const override { Nota(j, "timer"); }
  void TiqueAoVivo(JanelaDaParte& j) const override { Nota(j, "tique ao vivo"); }
  void NovaBarra(JanelaDaParte& j) const override { Nota(j, "nova barra"); }
  void Fechando(JanelaDaParte& j) const override {
    Nota(j, "fechando");
    fechadas.push_back(j.janela);
  }
  // Given out of the road's order: their places decide.
  std::vector<const PassoPintura*> Passos() const override { return {&fecho_, &barra_, &apos_, &titulo_}; }
  mutable std::vector<int> fechadas;

 private:
  static void Nota(JanelaDaParte& j, const char* evento) { j.estados.De<EstadoParteFalsa>().eventos.push_back(evento); }
  PassoNotado fecho_{"fechamento", MomentoPintura::Fechamento, 1000};
  PassoNotado barra_{"barra", MomentoPintura::CadaBarra, 0};
  PassoNotado apos_{"após os estudos", MomentoPintura::AposEstudos, 150};
  PassoNotado titulo_{"antes do título", MomentoPintura::AntesTitulo, -1000};
};

// A second part whose step goes between the fake part's own.
class ParteVizinha : public ParteJanela, public PassoPintura {
 public:
  MomentoPintura Momento() const override { return MomentoPintura::AposEstudos; }
  int Ordem() const override { return 100; }
  void Executa(ContextoPintura& c) const override { c.j.partes.De<EstadoParteFalsa>().estrada.push_back("vizinha"); }
  std::vector<const PassoPintura*> Passos() const override { return {this}; }
};

void DigitaNoTicker(frmGraphic1& j, const QString& texto) {
  QLineEdit* caixa = j.findChild<QComboBox*>("txtTicker")->lineEdit();
  j.activateWindow();
  caixa->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  QWidget* foco = QApplication::focusWidget();
  ASSERT_NE(foco, nullptr);
  auto tecla = [&](int k, const QString& t, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QKeyEvent aperta(QEvent::KeyPress, k, mod, t);
    QApplication::sendEvent(foco, &aperta);
    QKeyEvent solta(QEvent::KeyRelease, k, mod, t);
    QApplication::sendEvent(foco, &solta);
  };
  tecla(Qt::Key_A, {}, Qt::ControlModifier);
  for (QChar c : texto) tecla(c.toUpper().unicode(), QString(c));
  tecla(Qt::Key_Return, "\r");
}

TEST(PartesJanela, UmaParteDeForaVeOsEventosEPintaNoSeuLugar) {
  SessaoAtual().ModoTeste = "Teste";
  DialogosRoteiro dialogos;
  teste::AmbienteCarga amb;
  amb.GravaDias("IBOV", teste::GeraHistorico(7, 300));
  amb.GravaDias("PETR4", teste::GeraHistorico(8, 200));
  teste::ServicosMinimos servicos{dialogos};
  auto& parte = servicos.CriaExtensao<ParteJanela, ParteFalsa>("falsa", 0);
  servicos.CriaExtensao<ParteJanela, ParteVizinha>("vizinha", 0);
  auto j = std::make_unique<frmGraphic1>(5, servicos.Completo());
  j->resize(1000, 600);
  j->show();
  QApplication::processEvents();
  ASSERT_EQ(j->TagTicker, "IBOV");

  const EstadoParteFalsa* e = j->Pintura().partes.Procura<EstadoParteFalsa>();
  ASSERT_NE(e, nullptr);
  ASSERT_TRUE(teste::AguardaEventos([&] { return e->pinturas > 0; })) << "the window painted";
  ASSERT_GE(e->eventos.size(), 3u);
  EXPECT_EQ(e->eventos.front(), "construída") << "before the first load";
  EXPECT_EQ(e->eventos[1], "carga");
  EXPECT_EQ(e->eventos[2], "carregado");
  EXPECT_GE(e->pinturas, 1);
  EXPECT_EQ(e->estrada, (std::vector<std::string>{"antes do título", "vizinha", "após os estudos", "fechamento"}));
  // The default zoom shows the newest bars, from the one after Co to Cf.
  ASSERT_FALSE(j->Estado().visao.ZZ);
  EXPECT_EQ(e->barras, j->Estado().visao.Cf - j->Estado().visao.Co) << "each painted bar";

  struct Caso {
    const char* digitado;
    std::vector<std::string> eventos;
  } casos[] = {
      {"petr4", {"antes da troca", "carga", "carregado", "símbolo trocado"}},
      {"s", {"carga", "carregado", "período trocado"}},  // a period letter: the symbol shown, weekly
      {"xyz9", {"antes da troca", "carregado"}},  // refused before any load: the chart stays
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.digitado);
    j->Pintura().partes.De<EstadoParteFalsa>().eventos.clear();
    DigitaNoTicker(*j, k.digitado);
    EXPECT_EQ(e->eventos, k.eventos);
  }

  // A second window keeps its own.
  auto outra = std::make_unique<frmGraphic1>(6, servicos);
  outra->resize(800, 500);
  outra->show();
  QApplication::processEvents();
  const EstadoParteFalsa* e2 = outra->Pintura().partes.Procura<EstadoParteFalsa>();
  ASSERT_NE(e2, nullptr);
  EXPECT_NE(e2, e);
  EXPECT_EQ(e2->eventos.front(), "construída");

  // The window goes with its close.
  const int numero = j->Estado().valores.janela;
  QPointer<frmGraphic1> fechada = j.release();
  fechada->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(fechada.isNull());
  EXPECT_NE(std::find(parte.fechadas.begin(), parte.fechadas.end(), numero), parte.fechadas.end());
  outra.reset();
  SessaoAtual() = Sessao{};
}

// The live links with a scripted feeder: each tick of the live-quote timer
// hands the next record to FazQM, which moves the newest bar's close (a
// quote on it) or opens a bar after it, as the feeder's records do.
class LigacoesRoteirizadas : public LigacoesAoVivo {
 public:
  using LigacoesAoVivo::LigacoesAoVivo;
  enum class Registro { Nenhum, Cotacao, BarraNova };
  TiqueQM TiqueTimerQM(const EntradaTiqueQM& e) override {
    ++tiques;
    TiqueQM t;
    t.intervalo = e.intervalo;
    t.tag = e.tag;
    if (proximo != Registro::Nenhum) t.registroFazQM = "roteiro";
    return t;
  }
  void FazQM(JanelaAoVivo& j, const std::string&, bool) override {
    SerieBarras& s = j.Serie();
    Barra b = s.Le(s.n());
    b.fech = b.fech + 0.5;
    b.max = std::max(b.max, b.fech);
    if (proximo == Registro::BarraNova) {
      b.data.dia = 20991230;  // after any bar of the history
      EXPECT_TRUE(s.Acrescenta(b));
      j.DefineCf(s.n());
    } else {
      s.Grava(s.n(), b);
    }
    proximo = Registro::Nenhum;
    j.MaxMin();
  }
  Registro proximo = Registro::Nenhum;
  int tiques = 0;
};

TEST(PartesJanela, UmaParteOuveOTimerOTiqueEABarraNovaEPintaDepois) {
  SessaoAtual().ModoTeste = "Teste";
  DialogosRoteiro dialogos;
  teste::AmbienteCarga amb;
  amb.GravaDias("IBOV", teste::GeraHistorico(7, 300));
  teste::ServicosMinimos servicos{dialogos};
  auto& ligacoes = servicos.Cria<ServicoLigacoesJanela, LigacoesRoteirizadas>(servicos.Cria<JanelaOcultaW, JanelaOcultaW>(
      teste::RelogioDaMaquina(), servicos.Cria<Solvane, Solvane>(),
      servicos.Cria<GraficosDoProcesso, TabelaGraficos>(servicos)));
  servicos.CriaExtensao<ParteJanela, ParteFalsa>("falsa", 0);
  auto j = std::make_unique<frmGraphic1>(5, servicos.Completo());
  j->resize(1000, 600);
  j->show();
  QApplication::processEvents();
  EstadoParteFalsa& e = j->Pintura().partes.De<EstadoParteFalsa>();
  ASSERT_TRUE(teste::AguardaEventos([&] { return e.pinturas > 0; })) << "the window painted";
  QTimer* timerQM = j->findChild<QTimer*>("TimerQM");
  ASSERT_NE(timerQM, nullptr);
  timerQM->stop();
  timerQM->setSingleShot(true);

  using R = LigacoesRoteirizadas::Registro;
  struct Caso {
    const char* nome;
    R registro;
    std::vector<std::string> eventos;
    int barrasAMais;
  } casos[] = {
      {"no record", R::Nenhum, {"timer"}, 0},
      {"a quote on the newest bar", R::Cotacao, {"timer", "tique ao vivo"}, 0},
      {"a bar after it", R::BarraNova, {"timer", "nova barra", "tique ao vivo"}, 1},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    const int n = j->Estado().serie.n();
    const int tiques = ligacoes.tiques;
    const int pinturas = e.pinturas;
    e.eventos.clear();
    ligacoes.proximo = k.registro;
    timerQM->start(0);
    ASSERT_TRUE(teste::AguardaEventos([&] { return ligacoes.tiques > tiques && !timerQM->isActive(); }));
    EXPECT_EQ(e.eventos, k.eventos);
    EXPECT_EQ(j->Estado().serie.n(), n + k.barrasAMais);
    if (k.registro == R::Nenhum) continue;
    ASSERT_TRUE(teste::AguardaEventos([&] { return e.pinturas > pinturas; })) << "the live bar repainted";
    EXPECT_EQ(e.estrada, (std::vector<std::string>{"antes do título", "após os estudos", "fechamento"}));
  }
  j.reset();
  SessaoAtual() = Sessao{};
}

}  // namespace
}  // namespace qv
