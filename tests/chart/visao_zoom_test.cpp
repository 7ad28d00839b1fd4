/*
 * Drives the chart's zoom and scroll routines with fake hooks and checks which bars end up in
 * view. A test builds a state with a bar series, sets the zoom box or the view, calls one routine
 * and then reads the state back. The hooks write into a shared record, which shows how often the
 * chart was painted and in what order focus, shortcuts and painting came. The zoom can arrive by
 * the box, by a key on the chart, by the deferred timer or by an early run of that timer's work,
 * and a search in progress holds these back.
 */
#include "chart/visao/visao_zoom.h"
#include "chart/rotinas_falsas.h"

#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"
#include "visao_teste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::teste {
namespace {

// What the hooks saw, in order.
struct Registro {
  // Loads are only counted and do not appear in this list, so comparisons of the whole list do not
  // see them.
  std::vector<std::string> eventos;
  int pinturas = 0;
  int cargas = 0;
  bool busca = false;
};

// The lambdas keep a reference to the record, not a copy, so the record must outlive the returned
// hooks. Several sets made from one record add to the same counts.
teste::VisaoFalsa GanchosDe(Registro& r) {
  teste::VisaoFalsa g;
  g.f.displayGrap = [&r](double&) {
    ++r.pinturas;
    r.eventos.push_back("pinta");
  };
  g.f.buscaEmCurso = [&r] { return r.busca; };
  g.f.focoGrafico = [&r] { r.eventos.push_back("foco"); };
  g.f.desarmaFerramentas = [&r] { r.eventos.push_back("desarma"); };
  g.f.teclaFuncao = [&r](int k, bool s, bool a, bool c) {
    r.eventos.push_back("tecla " + std::to_string(k) + (s ? " S" : "") + (a ? " A" : "") + (c ? " C" : ""));
  };
  g.f.carregaPapel = [&r] { ++r.cargas; };
  return g;
}

// Expected numbers, written in the tables as a braced list in this field order.
struct Visao {
  int Co, Cf, Dias;
  bool ZZ;
};

// A failure is reported at these lines and not at the caller's, which is why the table tests set a
// trace with the case's name first.
void EsperaVisao(const EstadoJanelaGrafico& e, const Visao& v) {
  EXPECT_EQ(e.visao.Co, v.Co);
  EXPECT_EQ(e.visao.Cf, v.Cf);
  EXPECT_EQ(e.visao.Dias, v.Dias);
  EXPECT_EQ(e.visao.ZZ, v.ZZ);
}

TEST(PassosZoom, MaisEMenos) {
  // The pairs fit nine tenths of the count, rounded down and never under 1: 11 gives 9.9 and so 9,
  // while 1 stays 1.
  const std::pair<int, int> mais[] = {{0, 1}, {1, 1}, {2, 1}, {5, 4}, {6, 5}, {11, 9}, {100, 90}, {2500, 2250}};
  for (auto [de, para] : mais) EXPECT_EQ(PassoZoomMais(de), para) << de;

  struct Menos {
    int dias, n, esperado;
  };
  // The way back rounds up: 100 / 0.9 is 111.1, so 112. The result stops at the number of bars, as
  // 2400 does at 2500, but a count already above it, 12 of 10, is left alone.
  const Menos menos[] = {{0, 10, 1}, {1, 10, 2}, {4, 10, 5}, {5, 10, 6}, {9, 10, 10},
                         {10, 10, 10}, {12, 10, 12}, {100, 2500, 112}, {2400, 2500, 2500}};
  for (const Menos& m : menos) EXPECT_EQ(PassoZoomMenos(m.dias, m.n), m.esperado) << m.dias;

  // "-" then "+" gives the count back.
  for (int d = 1; d <= 3000; ++d) ASSERT_EQ(PassoZoomMais(PassoZoomMenos(d, 100000)), d) << d;
}

TEST(AplicaZoom, CaixaDeZoomComEnter) {
  struct Caso {
    const char* nome;
    int n;
    const char* caixa;
    const char* prefDias;  // nullptr: absent
    const char* caixaDepois;
    Visao visao;
  };
  // The first number of each view is the bar count minus the box, raised to 1 if lower: 10 - 5 =
  // 5, and 10 - 40 becomes 1. The last flag follows the count asked for and not that first number:
  // 9 of 10 bars also gives 1 but leaves it false. Text that is no number falls back to the stored
  // "Dias" setting, and to 200 when that is absent or no number either. A box above the bar count
  // keeps its text.
  const Caso casos[] = {
      {"Cinco", 10, "5", nullptr, "5", {5, 10, 5, false}},
      {"NoveDeDez", 10, "9", nullptr, "9", {1, 10, 9, false}},
      {"TodasAsBarras", 10, "10", nullptr, "10", {1, 10, 10, true}},
      {"MaisQueN", 10, "40", nullptr, "40", {1, 10, 40, true}},
      {"Zero", 10, "0", nullptr, "1", {9, 10, 1, false}},
      {"Negativo", 10, "-5", nullptr, "1", {9, 10, 1, false}},
      {"TextoUsaPreferencia", 10, "abc", "7", "7", {3, 10, 7, false}},
      {"VazioUsaPreferencia", 10, "", "4", "4", {6, 10, 4, false}},
      {"SemPreferencia200", 2500, "abc", nullptr, "200", {2300, 2500, 200, false}},
      {"PreferenciaInvalida200", 2500, "x", "y", "200", {2300, 2500, 200, false}},
      {"Fracao", 2500, "150,7", nullptr, "150", {2350, 2500, 150, false}},
      {"Longa", 2500, "3000", nullptr, "3000", {1, 2500, 3000, true}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Each case needs a new folder before its setting is written: later cases without a preference
    // expect an empty settings list, so nothing may carry over from an earlier one.
    PastaTemporaria pasta;
    if (c.prefDias) GravaConfig("Quorvex", "Pref", "Dias", c.prefDias);
    EstadoJanelaGrafico e = EstadoCom(c.n == 10 ? SerieDez() : SerieLonga(c.n));
    e.zoom = c.caixa;
    Registro r;
    // Enter comes back unchanged, unlike "+" and "-", which come back as 0.
    EXPECT_EQ(TeclaZoom(e, kTeclaEnter, GanchosDe(r)), kTeclaEnter);
    EXPECT_EQ(e.zoom, c.caixaDepois);
    EsperaVisao(e, c.visao);
    EXPECT_EQ(r.pinturas, 1);
    EXPECT_EQ(r.cargas, 0);
    // The zoom writes no setting.
    EXPECT_EQ(ListaConfig("Quorvex", "Pref").size(), c.prefDias ? 1u : 0u);
  }
}

TEST(AplicaZoom, NadaDuranteUmaBusca) {
  PastaTemporaria pasta;
  EstadoJanelaGrafico e = EstadoCom(SerieDez());
  // Text that a zoom would replace by a number, so an unchanged box shows that the routine stopped
  // before reading it.
  e.zoom = "abc";
  e.visao.Co = 5;
  e.visao.Cf = 10;
  e.visao.Dias = 5;
  Registro r;
  r.busca = true;
  teste::VisaoFalsa g = GanchosDe(r);
  EXPECT_FALSE(AplicaZoom(e, g));
  TeclaGrafico(e, kTeclaMais, g);
  EXPECT_EQ(e.zoom, "abc");
  EsperaVisao(e, {5, 10, 5, false});
  EXPECT_EQ(r.pinturas, 0);
}

// The whole daily history is loaded again when the box asks for at least n
// bars, once per load.
TEST(AplicaZoom, HistoricoMaisLongo) {
  struct Caso {
    const char* nome;
    int n;
    const char* caixa;
    bool mega;
    Periodo periodo;
    const char* tag;
    bool carrega;
  };
  // A load needs all of these together: the long history switched on, daily bars, more than one
  // bar, a box of at least the bar count and no "1" in the tag. Each refused row breaks one of
  // them.
  const Caso casos[] = {
      {"IgualAN", 10, "10", true, Periodo::Diario, "", true},
      {"AlemDeN", 10, "50", true, Periodo::Diario, "", true},
      {"Longa", 2500, "2500", true, Periodo::Diario, "", true},
      {"AbaixoDeN", 10, "9", true, Periodo::Diario, "", false},
      {"UmaBarraSo", 1, "1", true, Periodo::Diario, "", false},
      {"SemHistoricoMaximo", 10, "50", false, Periodo::Diario, "", false},
      {"Semanal", 10, "50", true, Periodo::Semanal, "", false},
      {"Intraday", 10, "50", true, Periodo::Intraday, "", false},
      {"JaCarregado", 10, "50", true, Periodo::Diario, "1", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    PastaTemporaria pasta;
    EstadoJanelaGrafico e = EstadoCom(c.n == 10 ? SerieDez() : SerieLonga(c.n));
    e.zoom = c.caixa;
    e.megaHist = c.mega;
    e.valores.periodo = c.periodo;
    e.tagLblDias = c.tag;
    Registro r;
    teste::VisaoFalsa g = GanchosDe(r);
    // The load brings 30 bars.
    g.f.carregaPapel = [&] {
      // Clearing the tag here means the zoom has to write its "1" after the load returns. Written
      // before, it would be lost, and a box of 50 against the new 30 bars would load again.
      ++r.cargas;
      e.serie = SerieLonga(30);
      e.tagLblDias.clear();
    };
    AplicaZoom(e, g);
    EXPECT_EQ(r.cargas, c.carrega ? 1 : 0);
    if (c.carrega) {
      EXPECT_EQ(e.tagLblDias, "1");
      EXPECT_EQ(e.visao.Cf, 30);  // the view follows the new series
      // The guard matters for the boxes of 50 and 2500, which still exceed the 30 bars now loaded;
      // a box of 10 would no longer ask for a load.
      AplicaZoom(e, g);           // once per load
      EXPECT_EQ(r.cargas, 1);
    }
  }
}

TEST(TeclaZoom, MaisEMenosVaoAoGraficoEConsomemATecla) {
  struct Caso {
    int n;
    const char* caixa;
    int tecla;
    const char* caixaDepois;
    Visao visao;
  };
  // The step starts from the number in the box, as the view is not set beforehand: 100 becomes 90,
  // and the view starts at 2500 - 90 = 2410. The box is rewritten with the new count.
  const Caso casos[] = {
      {2500, "100", kTeclaMais, "90", {2410, 2500, 90, false}},
      {2500, "100", kTeclaMenos, "112", {2388, 2500, 112, false}},
      {2500, "2400", kTeclaMenos, "2500", {1, 2500, 2500, true}},
      {10, "5", kTeclaMais, "4", {6, 10, 4, false}},
      {10, "1", kTeclaMais, "1", {9, 10, 1, false}},
      {10, "9", kTeclaMenos, "10", {1, 10, 10, true}},
      {10, "10", kTeclaMenos, "10", {1, 10, 10, true}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.caixa) + " " + char(c.tecla));
    PastaTemporaria pasta;
    EstadoJanelaGrafico e = EstadoCom(c.n == 10 ? SerieDez() : SerieLonga(c.n));
    e.zoom = c.caixa;
    Registro r;
    // Zero means the key is used up, so the sign is not typed into the box.
    EXPECT_EQ(TeclaZoom(e, c.tecla, GanchosDe(r)), 0);
    EXPECT_EQ(e.zoom, c.caixaDepois);
    EsperaVisao(e, c.visao);
    // Focus must leave the box before the first paint, so it comes ahead of the other events.
    EXPECT_EQ(r.eventos.front(), "foco");
  }
}

TEST(TeclaZoom, OutrasTeclasNaoMudamNada) {
  EstadoJanelaGrafico e = EstadoCom(SerieDez());
  e.zoom = "5";
  Registro r;
  EXPECT_EQ(TeclaZoom(e, 'a', GanchosDe(r)), 'a');
  EXPECT_EQ(e.zoom, "5");
  EXPECT_TRUE(r.eventos.empty());
}

TEST(TeclaGrafico, EscDesarmaAsFerramentasSemMexerNaVisao) {
  EstadoJanelaGrafico e = EstadoCom(SerieDez());
  e.visao.Co = 5;
  e.visao.Cf = 10;
  e.visao.Dias = 5;
  Registro r;
  TeclaGrafico(e, kTeclaEsc, GanchosDe(r));
  // The whole list is compared: Esc neither paints nor moves the focus.
  EXPECT_EQ(r.eventos, std::vector<std::string>{"desarma"});
  EsperaVisao(e, {5, 10, 5, false});
}

// Shift+Left / Shift+Right.
TEST(RolaGrafico, SetasNosDoisSentidos) {
  struct Caso {
    const char* nome;
    int n;
    const char* direitaEsquerda;  // nullptr: absent
    Visao antes;
    int sentido;
    bool moveu;
    Visao depois;
  };
  // A step is a fifth of the visible count in whole numbers, at least 1: 50 gives 10, 13 gives 2
  // and 3 gives 1. With "DireitaEsquerda" stored as "1" or "S" the step is one bar. Forward, a
  // step that would pass the end is shortened: 2495 + 10 stops at 2500, so both ends move by 5.
  // Backward it is refused instead: 10 - 10 would be 0, so nothing moves, whereas 11 reaches 1.
  const Caso casos[] = {
      {"QuintoParaTras", 2500, nullptr, {2450, 2500, 50, false}, -1, true, {2440, 2490, 50, false}},
      {"UmaBarraParaTras", 2500, "1", {2450, 2500, 50, false}, -1, true, {2449, 2499, 50, false}},
      {"QuintoParaFrente", 2500, nullptr, {2400, 2450, 50, false}, 1, true, {2410, 2460, 50, false}},
      {"UmaBarraParaFrente", 2500, "S", {2400, 2450, 50, false}, 1, true, {2401, 2451, 50, false}},
      {"ParaNoFim", 2500, nullptr, {2445, 2495, 50, false}, 1, true, {2450, 2500, 50, false}},
      {"JaNoFim", 2500, nullptr, {2450, 2500, 50, false}, 1, false, {2450, 2500, 50, false}},
      {"ChegariaAZero", 2500, nullptr, {10, 60, 50, false}, -1, false, {10, 60, 50, false}},
      {"AteABarraUm", 2500, nullptr, {11, 61, 50, false}, -1, true, {1, 51, 50, false}},
      {"TrezeBarrasPassoDois", 2500, nullptr, {100, 113, 13, false}, -1, true, {98, 111, 13, false}},
      {"PoucasBarrasPassoUm", 10, nullptr, {7, 10, 3, false}, -1, true, {6, 9, 3, false}},
      {"DezParaTras", 10, nullptr, {5, 10, 5, false}, -1, true, {4, 9, 5, false}},
      {"DezNoInicio", 10, nullptr, {1, 6, 5, true}, -1, false, {1, 6, 5, true}},
      {"DezSaiDoInicio", 10, nullptr, {1, 6, 5, true}, 1, true, {2, 7, 5, false}},
      {"TudoVisivel", 10, nullptr, {1, 10, 10, true}, 1, false, {1, 10, 10, true}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    PastaTemporaria pasta;
    if (c.direitaEsquerda) GravaConfig("Quorvex", "Pref", "DireitaEsquerda", c.direitaEsquerda);
    EstadoJanelaGrafico e = EstadoCom(c.n == 10 ? SerieDez() : SerieLonga(c.n));
    e.visao.Co = c.antes.Co;
    e.visao.Cf = c.antes.Cf;
    e.visao.Dias = c.antes.Dias;
    e.visao.ZZ = c.antes.ZZ;
    Registro r;
    EXPECT_EQ(RolaGrafico(e, c.sentido, GanchosDe(r)), c.moveu);
    EsperaVisao(e, c.depois);
    // A refused step costs no paint, and its flag stays as it was; a step that does move out of
    // the start turns the flag off.
    EXPECT_EQ(r.pinturas, c.moveu ? 1 : 0);
  }
}

TEST(RolaGrafico, IdaEVoltaDevolveAVisao) {
  PastaTemporaria pasta;
  EstadoJanelaGrafico e = EstadoCom(SerieLonga(2500));
  e.zoom = "200";
  Registro r;
  teste::VisaoFalsa g = GanchosDe(r);
  AplicaZoom(e, g);
  // Each step is 200 / 5 = 40 bars. Seven of them reach 2300 - 280 = 2020, far from the first bar,
  // so no step is refused and the way back can be exact.
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(RolaGrafico(e, -1, g));
  EsperaVisao(e, {2300 - 7 * 40, 2500 - 7 * 40, 200, false});
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(RolaGrafico(e, 1, g));
  EsperaVisao(e, {2300, 2500, 200, false});
  EXPECT_FALSE(RolaGrafico(e, 1, g));
}

TEST(TeclaBaixoGrafico, AtalhosPrimeiroDepoisShiftSozinho) {
  PastaTemporaria pasta;
  EstadoJanelaGrafico e = EstadoCom(SerieDez());
  e.visao.Co = 5;
  e.visao.Cf = 10;
  e.visao.Dias = 5;
  Registro r;
  teste::VisaoFalsa g = GanchosDe(r);

  TeclaBaixoGrafico(e, kTeclaEsquerda, kMascaraShift, g);
  // Order matters: the shortcut handler sees the key first, then the view scrolls and paints, and
  // focus comes last.
  EXPECT_EQ(r.eventos, (std::vector<std::string>{"tecla 37 S", "pinta", "foco"}));
  EsperaVisao(e, {4, 9, 5, false});

  // Ctrl with Shift is not Shift alone: only the shortcuts see the key.
  r.eventos.clear();
  // From {4, 9} a step to the right could still reach {5, 10}, so unchanged numbers show that no
  // scroll took place.
  TeclaBaixoGrafico(e, kTeclaDireita, kMascaraShift | kMascaraCtrl, g);
  EXPECT_EQ(r.eventos, (std::vector<std::string>{"tecla 39 S C", "foco"}));
  EsperaVisao(e, {4, 9, 5, false});
  r.eventos.clear();
  TeclaBaixoGrafico(e, kTeclaDireita, kMascaraAlt, g);
  EXPECT_EQ(r.eventos, (std::vector<std::string>{"tecla 39 A", "foco"}));

  // Puts the view back on bars 5 to 10, which the price limits at the end of the test count on.
  TeclaBaixoGrafico(e, kTeclaDireita, kMascaraShift, g);
  EsperaVisao(e, {5, 10, 5, false});

  TeclaBaixoGrafico(e, kTeclaCima, kMascaraShift, g);
  TeclaBaixoGrafico(e, kTeclaCima, kMascaraShift, g);
  EXPECT_EQ(e.visao.MaxConta, 2);
  EXPECT_EQ(e.visao.CimaBaixo, 2);
  // Kept after two steps up, so that one step down can be seen to lower the limit again.
  const double comPassos = e.visao.Maximo;
  TeclaBaixoGrafico(e, kTeclaBaixo, kMascaraShift, g);
  EXPECT_EQ(e.visao.MaxConta, 1);
  EXPECT_LT(e.visao.Maximo, comPassos);

  e.visao.Linka = true;
  // Set by hand, since the keys pressed so far do not touch it; the reset has to clear this
  // counter as well.
  e.visao.MinConta = 3;
  r.pinturas = 0;
  TeclaBaixoGrafico(e, kTecla0, kMascaraShift, g);
  EXPECT_FALSE(e.visao.Linka);
  EXPECT_EQ(e.visao.MaxConta, 0);
  EXPECT_EQ(e.visao.MinConta, 0);
  EXPECT_EQ(e.visao.CimaBaixo, 0);
  EXPECT_EQ(r.pinturas, 1);
  // Bars 5..10: highs up to 21, lows from 13, margin 8 / 50.
  EXPECT_NEAR(e.visao.Maximo, 21.16, 1e-9);
}

TEST(TiqueTimer1, ZoomAdiado) {
  struct Caso {
    const char* nome;
    int n;
    const char* caixa;
    const char* caixaDepois;
    Visao visao;
  };
  // Unlike Enter, the timer cuts the box down to the bar count: "5000" becomes "2500". An empty
  // box or text means 200, which is cut in turn to 10 when the series has only 10 bars.
  const Caso casos[] = {
      {"Vazio200", 2500, "", "200", {2300, 2500, 200, false}},
      {"Texto200", 2500, "abc", "200", {2300, 2500, 200, false}},
      {"AlemDeN", 2500, "5000", "2500", {1, 2500, 2500, true}},
      {"Zero", 2500, "0", "1", {2499, 2500, 1, false}},
      {"Negativo", 2500, "-3", "1", {2499, 2500, 1, false}},
      {"DezVazio", 10, "", "10", {1, 10, 10, true}},
      {"DezCinco", 10, "5", "5", {5, 10, 5, false}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    PastaTemporaria pasta;
    GravaConfig("Quorvex", "Pref", "Dias", "7");  // the timer does not read it
    EstadoJanelaGrafico e = EstadoCom(c.n == 10 ? SerieDez() : SerieLonga(c.n));
    e.zoom = c.caixa;
    e.timer1 = true;
    Registro r;
    EXPECT_TRUE(TiqueTimer1(e, GanchosDe(r)));
    // The tick turns its own timer off once the zoom is done, so it acts once for each time it is
    // armed.
    EXPECT_FALSE(e.timer1);
    EXPECT_EQ(e.zoom, c.caixaDepois);
    EsperaVisao(e, c.visao);
    EXPECT_EQ(r.pinturas, 1);
  }
}

TEST(TiqueTimer1, EsperaAcabarABusca) {
  EstadoJanelaGrafico e = EstadoCom(SerieDez());
  e.zoom = "abc";
  e.timer1 = true;
  Registro r;
  r.busca = true;
  EXPECT_FALSE(TiqueTimer1(e, GanchosDe(r)));
  // The timer stays armed, so that a later tick can still apply the zoom when the search is over.
  EXPECT_TRUE(e.timer1);
  EXPECT_EQ(e.zoom, "abc");
  EXPECT_EQ(r.pinturas, 0);
}

// A load that emptied the view and armed the timer shows the timer's view
// at once; the tick then gives the same view and picture count again.
TEST(AntecipaZoomAdiado, MostraJaAVisaoDoTimer) {
  struct Caso {
    const char* nome;
    int n;
    const char* caixa;
    const char* caixaDepois;
    Visao visao;
  };
  const Caso casos[] = {
      {"Vazio200", 2500, "", "200", {2300, 2500, 200, false}},
      {"AlemDeN", 2500, "5000", "2500", {1, 2500, 2500, true}},
      {"DezCinco", 10, "5", "5", {5, 10, 5, false}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    PastaTemporaria pasta;
    EstadoJanelaGrafico e = EstadoCom(c.n == 10 ? SerieDez() : SerieLonga(c.n));
    e.zoom = c.caixa;
    e.visao.Co = e.visao.Cf = 0;  // as the load leaves it
    e.timer1 = true;
    Registro r;
    // The timer is left armed on purpose: the early view does not replace the tick.
    EXPECT_TRUE(AntecipaZoomAdiado(e, GanchosDe(r)));
    EXPECT_TRUE(e.timer1);  // still armed
    EXPECT_EQ(e.zoom, c.caixaDepois);
    EsperaVisao(e, c.visao);
    EXPECT_EQ(r.pinturas, 1);
    const double maximo = e.visao.Maximo, minimo = e.visao.Minimo;
    // The tick now starts from the box already rewritten, "2500" in place of "5000", and must
    // reach the same result from it. The price limits are compared exactly, because even a small
    // difference would change the picture.
    EXPECT_TRUE(TiqueTimer1(e, GanchosDe(r)));
    EXPECT_FALSE(e.timer1);
    EXPECT_EQ(e.zoom, c.caixaDepois);
    EsperaVisao(e, c.visao);
    EXPECT_EQ(e.visao.Maximo, maximo);
    EXPECT_EQ(e.visao.Minimo, minimo);
    EXPECT_EQ(r.pinturas, 2);
  }
}

// Bars already shown, the timer off (a layout opening restores it itself)
// or a search holding the chart: nothing is touched.
TEST(AntecipaZoomAdiado, NadaForaDaCargaComTimer) {
  struct Caso {
    const char* nome;
    int cf;
    bool timer1, busca;
  };
  // Each row breaks a single condition for the early view: no bars shown yet, timer armed, no
  // search running.
  const Caso casos[] = {
      {"BarrasJaMostradas", 8, true, false},
      {"TimerDesligado", 0, false, false},
      {"EmBusca", 0, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EstadoJanelaGrafico e = EstadoCom(SerieDez());
    // Any zoom run would turn this text into a number, so it gives away a routine that started
    // work and then returned false.
    e.zoom = "abc";
    e.visao.Co = c.cf ? 3 : 0;
    e.visao.Cf = c.cf;
    e.timer1 = c.timer1;
    Registro r;
    r.busca = c.busca;
    EXPECT_FALSE(AntecipaZoomAdiado(e, GanchosDe(r)));
    EXPECT_EQ(e.timer1, c.timer1);
    EXPECT_EQ(e.zoom, "abc");
    EXPECT_EQ(e.visao.Co, c.cf ? 3 : 0);
    EXPECT_EQ(e.visao.Cf, c.cf);
    EXPECT_EQ(r.pinturas, 0);
  }
}

}  // namespace
}  // namespace qv::teste
