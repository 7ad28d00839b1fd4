/*
 * Drives the automatic analysis with a recorder in place of the figures and compares schedules,
 * options and drawing calls with tables. The option text chooses the Fibonacci passes and the
 * figures' terms, and the driver offers pivot windows to the recorder until one is accepted or the
 * passes run out. It leaves the pass in progress in the window's values, where the recorder reads
 * it to tell the passes apart. The last test reaches the same figures through the registry and the
 * window's paint steps.
 */
#include "studies/auto_analise.h"
#include "studies/passos_estudos_auto.h"

#include "chart/janela/parte_janela.h"
#include "platform/registro.h"

#include "janela_estudos_falsa.h"

#include "pintura_auto.h"
#include "serie_auto.h"

#include "common/conversoes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace qv {
namespace {

using teste::PinturaAuto;

// Records what the driver hands over. It accepts the Fibonacci windows of
// the passes listed in `aceitaNoPasso` (counted from 1; a pass is known by
// the run and window mode the driver leaves in the window's values).
struct FigurasGravadas : FigurasAnaliseAuto {
  std::vector<std::string> eventos;
  std::vector<int> aceitaNoPasso;
  std::vector<int> ocos, triangulos;
  int passo = 0;
  PassoAgenda ultimo{-1, false};

  void LimpaCamadaAnalise(ContextoPintura&, const OpcoesAnalise&) override { eventos.push_back("limpa"); }
  bool FiboAutomatico(ContextoPintura& c, const OpcoesAnalise&, const std::string& seq, const PivoAnalise& inicio,
                      const PivoAnalise& fim) override {
    const DadosLegendasEstudos& d = *c.j.legendasEstudos;
    // All windows of a pass carry the same AAnal and Facil, so the count moves only when the pair
    // changes; the initial -1 makes the first window open pass 1. A pass that offers no window is
    // not counted, so aceitaNoPasso relies on a series with windows in every earlier pass.
    if (!(PassoAgenda{d.AAnal, d.Facil} == ultimo)) ++passo, ultimo = {d.AAnal, d.Facil};
    EXPECT_LE(inicio.barra, fim.barra);
    EXPECT_EQ(seq.size(), d.Facil ? 3u : 4u);
    return std::find(aceitaNoPasso.begin(), aceitaNoPasso.end(), passo) != aceitaNoPasso.end();
  }
  void FimFibonacci(ContextoPintura&, const OpcoesAnalise&, bool fez) override {
    eventos.push_back(fez ? "fim-fibo-feito" : "fim-fibo-nada");
  }
  void TracaOCO(ContextoPintura&, const std::string& seq, std::span<const PivoAnalise> pivos, int prazo) override {
    EXPECT_EQ(seq.size(), 5u);
    EXPECT_EQ(pivos.size(), 5u);
    // Windows of one term come in a row; keeping a term only when it differs from the last leaves
    // just the order of the terms.
    if (ocos.empty() || ocos.back() != prazo) ocos.push_back(prazo);
  }
  void TracaTriangulo(ContextoPintura&, const std::string& seq, std::span<const PivoAnalise> pivos,
                      std::string& marca, int prazo, int barraAtual) override {
    EXPECT_EQ(seq.size(), 4u);
    ASSERT_EQ(pivos.size(), 4u);
    EXPECT_GE(barraAtual, pivos.back().confirmacao);
    // The dates are compared as text, and the strict comparison forbids a triangle to share even
    // its first pivot with the one that last set marca.
    EXPECT_LT(marca, DataHoraParaAMDHM(pivos.front().data));
    // A triangle drawn: the next one starts after the newest pivot.
    marca = DataHoraParaAMDHM(pivos.back().data);
    if (triangulos.empty() || triangulos.back() != prazo) triangulos.push_back(prazo);
  }
  void FimAnalise(ContextoPintura&, const OpcoesAnalise&) override { eventos.push_back("fim"); }
};

TEST(AnaliseAutomatica, AgendaDosPassosPorTabela) {
  using V = std::vector<PassoAgenda>;
  // A tries 4 and 3 with Facil off, then 6 down to 3 with it on, and ignores the window's own run,
  // 9 here. A digit gives its run twice, first with Facil off.
  EXPECT_EQ(AgendaFibonacci('A', 9), (V{{4, false}, {3, false}, {6, true}, {5, true}, {4, true}, {3, true}}));
  EXPECT_EQ(AgendaFibonacci('5', 9), (V{{5, false}, {5, true}}));
  EXPECT_EQ(AgendaFibonacci('3', 4), (V{{3, false}, {3, true}}));
  // Any other character keeps the run the window had.
  EXPECT_EQ(AgendaFibonacci('x', 6), (V{{6, false}, {6, true}}));
}

TEST(AnaliseAutomatica, OpcoesEPrazosDasFiguras) {
  // By position: the Fibonacci run, three switches, then the terms of the triangles and of the
  // OCO. Any of the switches is enough for fibonacci: here the first is off and the other two are
  // on, while A000T0 has all three off.
  const OpcoesAnalise o = LeConfigAnal("5011T3");
  EXPECT_EQ(o.prazoFibo, '5');
  EXPECT_FALSE(o.manterFibo);
  EXPECT_TRUE(o.espelho);
  EXPECT_TRUE(o.leque);
  EXPECT_TRUE(o.fibonacci);
  EXPECT_FALSE(LeConfigAnal("A000T0").fibonacci);
  // A short text: the missing positions are off.
  const OpcoesAnalise curta = LeConfigAnal("A1");
  EXPECT_TRUE(curta.fibonacci);
  EXPECT_TRUE(PrazosFigura(curta.triangulos).empty());
  EXPECT_EQ(PrazosFigura('T'), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(PrazosFigura('1'), (std::vector<int>{0}));
  EXPECT_EQ(PrazosFigura('5'), (std::vector<int>{4}));
  EXPECT_TRUE(PrazosFigura('6').empty());
  EXPECT_TRUE(PrazosFigura('0').empty());
}

TEST(AnaliseAutomatica, DriverSegueAsOpcoes) {
  // passos ends at the accepted pass: A10000 accepting pass 3 stops at {6, true} and leaves AAnal
  // at 6, while accepting none runs all six and leaves 3. Rows with the three switches off have no
  // "limpa" event and keep AAnal at 4 and Facil off.
  struct Caso {
    const char* config;
    std::vector<int> aceita;
    std::vector<PassoAgenda> passos;
    std::vector<std::string> eventos;
    std::vector<int> prazosTri, prazosOCO;
    int AAnal;
    bool Facil;
  } casos[] = {
      {"A10000", {}, {{4, false}, {3, false}, {6, true}, {5, true}, {4, true}, {3, true}},
       {"limpa", "fim-fibo-nada", "fim"}, {}, {}, 3, true},
      {"A10000", {3}, {{4, false}, {3, false}, {6, true}}, {"limpa", "fim-fibo-feito", "fim"}, {}, {}, 6, true},
      {"610000", {}, {{6, false}, {6, true}}, {"limpa", "fim-fibo-nada", "fim"}, {}, {}, 6, true},
      {"500100", {1}, {{5, false}}, {"limpa", "fim-fibo-feito", "fim"}, {}, {}, 5, false},
      {"A000T0", {}, {}, {"fim"}, {0, 1, 2, 3, 4}, {}, 4, false},
      {"A00003", {}, {}, {"fim"}, {}, {2}, 4, false},
      {"7001TT", {}, {{7, false}, {7, true}}, {"limpa", "fim-fibo-nada", "fim"}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4},
       7, true},
  };
  const SerieBarras s = teste::SerieAleatoria(400);
  for (const Caso& k : casos) {
    // The driver writes AAnal and Facil into the window's values, so each row needs a fresh window
    // or it would start from the last pass of the row before.
    PinturaAuto p(s, 100, 400);
    p.dados.ConfigAnal = k.config;
    p.j.menus.mnuEstudos[0] = true;
    FigurasGravadas f;
    f.aceitaNoPasso = k.aceita;
    const ResultadoAnalise r = AutoAnalise(*p.c, p.dados, f);
    EXPECT_TRUE(r.ligada);
    EXPECT_TRUE(p.j.menus.mnuEstudos[0]) << k.config;
    EXPECT_EQ(r.passos, k.passos) << k.config;
    EXPECT_EQ(r.fibonacci, !k.aceita.empty()) << k.config;
    EXPECT_EQ(p.dados.AAnal, k.AAnal) << k.config;
    EXPECT_EQ(p.dados.Facil, k.Facil) << k.config;
    EXPECT_EQ(f.eventos, k.eventos) << k.config;
    EXPECT_EQ(r.prazosTriangulo, k.prazosTri) << k.config;
    EXPECT_EQ(f.triangulos, k.prazosTri) << k.config;
    EXPECT_EQ(f.ocos, k.prazosOCO) << k.config;
  }
}

TEST(AnaliseAutomatica, SemOpcoesDesligaAAnaliseENadaMais) {
  PinturaAuto p(teste::SerieAleatoria(100), 0, 100);
  // The item starts ticked and no ConfigAnal is set, so it is the driver that must untick it,
  // without touching the 5 put in AAnal.
  p.j.menus.mnuEstudos[0] = true;
  p.dados.AAnal = 5;
  FigurasGravadas f;
  const ResultadoAnalise r = AutoAnalise(*p.c, p.dados, f);
  EXPECT_FALSE(r.ligada);
  EXPECT_FALSE(p.j.menus.mnuEstudos[0]);
  EXPECT_TRUE(f.eventos.empty());
  EXPECT_EQ(p.dados.AAnal, 5);
  EXPECT_TRUE(p.Chamadas().empty());
  EXPECT_EQ(p.gravacoes, 0);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The studies' window part paints the automatic studies whose items are
// ticked, with the window's own values, and hands the analysis' pivots to
// the figures it was given.
TEST(AnaliseAutomatica, ParteDaJanelaUsaOsValoresDaJanelaEAsFiguras) {
  FigurasGravadas f;
  Registro servicos;
  servicos.Registra<FigurasAnaliseAuto>(f);
  LigaPassosEstudosAuto(servicos);
  const PassosPintura passos = PassosDasPartes(servicos);
  ASSERT_EQ(passos.size(), 4u);
  PinturaAuto p(teste::SerieAleatoria(200), 50, 200);
  p.dados.ConfigAnal = "A10000";
  p.dados.PeriodoCanal = 10;
  p.dados.TopFund = 2;
  const auto pinta = [&] {
    for (const PassoPintura* passo : passos) passo->Executa(*p.c);
  };
  // Nothing ticked: nothing drawn.
  pinta();
  EXPECT_TRUE(f.eventos.empty());
  EXPECT_TRUE(p.Chamadas().empty());

  p.j.menus.mnuEstudos[0] = true;  // the analysis
  pinta();
  EXPECT_EQ(f.eventos, (std::vector<std::string>{"limpa", "fim-fibo-nada", "fim"}));
  p.j.menus.mnuEstudos[0] = false;
  p.j.menus.mnuEstudos[4] = p.j.menus.mnuEstudos[7] = true;  // channels, tops and bottoms
  p.P.ApagaChamadas();
  pinta();
  EXPECT_FALSE(p.Chamadas("Circulo").empty());
  EXPECT_FALSE(p.Chamadas("Linha").empty());
  // A paint without the window's values draws nothing.
  p.j.menus.mnuEstudos[0] = p.j.menus.mnuEstudos[3] = true;
  p.j.legendasEstudos = nullptr;
  // Items 4 and 7 are still ticked and the circles and lines of the previous paint are still
  // recorded; without this clearing the last check would find them.
  p.P.ApagaChamadas();
  pinta();
  EXPECT_TRUE(p.Chamadas().empty());
}

}  // namespace
}  // namespace qv
