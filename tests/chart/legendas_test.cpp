// The legend pass: its two forms, the common legend line, the price-pane
// custom study's line and the end of the pass; the spreadsheet link's cells,
// its CSV file and its switch-off.
#include "chart/legendas/legendas.h"
#include "chart/legendas/planilha_link.h"
#include "pintura_teste.h"
#include "platform/canvas_gravador.h"
#include "platform/numeros.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace qv::teste {
namespace {

// Runs the legend pass over a canvas that records each call as text, then looks for the expected
// calls in that record. JanelaLegendas joins the window, the canvas and the legend state; the
// state outlives a pass, and recorded calls pile up until they are erased. The spreadsheet tests
// go one step further: a pass puts cells into a link backed by a database file, and Descarrega,
// given the time in milliseconds, writes them to a CSV that is read back. The time is passed in,
// so the limit of one writing per second is tested without waiting.
bool Contem(const std::vector<std::string>& chamadas, const std::string& linha) {
  return std::find(chamadas.begin(), chamadas.end(), linha) != chamadas.end();
}

// Counts by the start of the recorded text, since the arguments that follow the call's name vary.
int ContaPrefixo(const std::vector<std::string>& chamadas, std::string_view prefixo) {
  return static_cast<int>(std::count_if(chamadas.begin(), chamadas.end(),
                                        [&](const std::string& s) { return s.starts_with(prefixo); }));
}

// A chart window with its legend state, over a recording canvas in the scale
// the grid step gives the price pane.
struct JanelaLegendas : JanelaTeste {
  // Members are initialised before this body runs, so the canvas and state declared at the end of
  // the struct are ready for use here. In the scale set below y falls towards the bottom of the
  // pane, which makes text heights negative.
  explicit JanelaLegendas(int numero = 1) {
    j.grafico.valores.janela = numero;
    j.grafico.serie = SerieDiaria(30);
    Visao(0, 30);
    P.DefineEscala(-1, 111, 101, -121);
    P.DefineEstiloPreench(EstiloPreenchimento::Solido);
    // Without a link the pass depends on the menu options alone; the spreadsheet tests attach one
    // through Liga.
    e.planilhas = nullptr;
  }
  // Builds a new context each time but keeps canvas and state, so a second pass adds its calls
  // after those of the first.
  void Passa() {
    ContextoPintura c(j, P);
    EscreveLegendas(c, e);
  }
  // Registers a custom study in the two places the pass consults: entry 1 of the menu and the
  // configuration slot whose key ends in window number and "-1". Both need the same name. The
  // values get the tail "_0_0_]}", so "14_0_3_0" is stored as "{[14_0_3_0_0_0_]}".
  void EstudoPersonalizado(const std::string& nome, const std::string& valores, int menu = 5) {
    auto& itens = j.menus.mnuEstPers[menu];
    itens.resize(2);
    itens[1].legenda = ": " + nome;
    config[Chave("Quorvex", "P2(3)", std::to_string(j.grafico.valores.janela) + "-1")] =
        ": " + nome + "{[" + valores + "_0_0_]}";
  }
  // Height of one legend band, negative in this scale: adding it to a y moves one band down.
  double H() { return P.AlturaTexto("M"); }

  CanvasGravador P;
  EstadoLegendas e;
};

TEST(Legendas, LinhaComumCaixaDoTamanhoDoTextoNaFaixaSeguinte) {
  JanelaLegendas w;
  ContextoPintura c(w.j, w.P);
  PassagemLegendas p(c, w.e);
  const double h = w.H();
  ASSERT_LT(h, 0);
  const std::string t = "Bollinger (20) - BB1: 25,31";
  // Linha returns the band it used. The first line goes to band 1, leaving band 0 at the top free.
  EXPECT_EQ(p.Linha(t), 1);
  EXPECT_EQ(p.Linha("MMS 1 (21)", 0x0000FF, 0xFFFFFF), 2);
  const auto& ch = w.P.Chamadas();
  // Band n reaches from 110 + n * h to 110 + (n + 1) * h, and the box starts at x = 0 and ends
  // with the text. The numbers pass through NumeroGravado so that they are spelled as the canvas
  // records them.
  const std::string caixa1 = "Caixa(0," + NumeroGravado(110 + h) + "," + NumeroGravado(w.P.LarguraTexto(t)) +
                             "," + NumeroGravado(110 + 2 * h) + ",&HE0FFFF,B)";
  EXPECT_TRUE(Contem(ch, caixa1)) << w.P.Texto();
  EXPECT_TRUE(Contem(ch, "Imprime(\"" + t + "\")"));
  EXPECT_TRUE(Contem(ch, "Caixa(0," + NumeroGravado(110 + 2 * h) + "," +
                             NumeroGravado(w.P.LarguraTexto("MMS 1 (21)")) + "," +
                             NumeroGravado(110 + 3 * h) + ",&H0000FF,B)"));
  // The print position is left at the start of the next band.
  EXPECT_DOUBLE_EQ(w.P.PontoAtualX(), 0);
  EXPECT_DOUBLE_EQ(w.P.PontoAtualY(), 110 + 3 * h);

  // A block of three rows shares one box as wide as its widest row.
  p.DesenhaFaixa(3, "Estratégia Ligada\n   Excluindo Horas: 10", kCorCaixaLegenda, 0, 1);
  // The text printed here has two rows, one beyond a plain line, so the box covers bands 3 and 4:
  // from 110 + 3h to 110 + 5h.
  EXPECT_TRUE(Contem(ch, "Caixa(0," + NumeroGravado(110 + 3 * h) + "," +
                             NumeroGravado(w.P.LarguraTexto("   Excluindo Horas: 10")) + "," +
                             NumeroGravado(110 + 5 * h) + ",&HE0FFFF,B)"));

  // 32767 is the largest signed 16-bit value. At that point Linha draws in no band, returns 0 and
  // leaves the counter where it is instead of passing the limit.
  p.linha = 32767;
  EXPECT_EQ(p.Linha("x"), 0);
  EXPECT_EQ(p.linha, 32767);
}

// A canvas whose printing of one text fails.
struct CanvasFalho : CanvasGravador {
  // Fails for a single text and records the others, so one line can break in the middle of a pass.
  void Imprime(std::string_view t) override {
    if (t == "falha") throw std::runtime_error("falha");
    CanvasGravador::Imprime(t);
  }
};

TEST(Legendas, LinhaQueFalhaDeixaSuaFaixaVaziaESegundaPassagemRepeteAPrimeira) {
  JanelaLegendas w;
  CanvasFalho P;
  P.DefineEscala(-1, 111, 101, -121);
  ContextoPintura c(w.j, P);
  PassagemLegendas p(c, w.e);
  // The exception does not leave Linha: the failed line still takes band 1, and the next one goes
  // to band 2 rather than moving up.
  EXPECT_EQ(p.Linha("falha"), 1);
  EXPECT_EQ(p.ultimoErro, 1);
  EXPECT_EQ(p.Linha("ok"), 2);
  EXPECT_TRUE(Contem(P.Chamadas(), "DefinePontoAtualY(" + NumeroGravado(110 + 2 * P.AlturaTexto("M")) + ")"));

  // The trend-line study runs the pass once more in the same paint: the
  // second run draws the same calls again.
  w.e.mnuMostrarParam = true;
  // Gives the pass a line to draw; without one the comparison below would cover little more than
  // the closing calls.
  w.EstudoPersonalizado("Força", "14_0_3_0");
  w.P.ApagaChamadas();
  w.Passa();
  const std::vector<std::string> primeira = w.P.Chamadas();
  w.Passa();
  const auto& todas = w.P.Chamadas();
  // The size is asserted first because std::equal reads as many calls from the second half as the
  // first pass made.
  ASSERT_EQ(todas.size(), 2 * primeira.size());
  EXPECT_TRUE(std::equal(primeira.begin(), primeira.end(), todas.begin() + primeira.size()));
}

TEST(Legendas, FormaCurtaNaoDesenhaLinhasEMostraConfigNaFaixa1) {
  for (bool auto_ : {false, true}) {
    JanelaLegendas w;
    // This menu option governs only the config label. Without the parameter display and without a
    // link, the pass stays in the short form either way.
    w.j.menus.mnuEstudos[0] = auto_;
    w.EstudoPersonalizado("Força", "14_0_3_0");
    w.Passa();
    EXPECT_EQ(ContaPrefixo(w.P.Chamadas(), "Imprime"), 0) << w.P.Texto();
    EXPECT_EQ(ContaPrefixo(w.P.Chamadas(), "Caixa"), 0);
    EXPECT_FALSE(Contem(w.P.Chamadas(), "DefineNegrito(1)"));
    EXPECT_EQ(w.e.lblConfigVisivel, auto_);
    if (auto_) {
      EXPECT_DOUBLE_EQ(w.e.lblConfigX, 0);
      // The label sits at the top of band 1, where the first line of the full form would begin.
      EXPECT_DOUBLE_EQ(w.e.lblConfigY, 110 + w.H());
    }
    // The study is on the pane: its variables are loaded and the reload
    // button shown, though no line is drawn.
    EXPECT_TRUE(w.e.picReload3Visivel);
    // The four values are loaded by position, zeros included, although a legend line leaves zeros
    // out.
    EXPECT_EQ(w.e.fVar, (std::array<double, 4>{14, 0, 3, 0}));
    EXPECT_EQ(w.P.Chamadas().back(), "DefineCorCaneta(&H000000)");
  }
}

TEST(Legendas, LinhaDoEstudoPersonalizado) {
  struct Caso {
    std::string nome, valores, linha;
  } casos[] = {
      {"Força", "14_0_3_0", "Força (14; 3)"},
      {"Força", "0_0_0_0", "Força"},
      {"Força", "-1,5_2_0_0,25", "Força (-1,5; 2; 0,25)"},
      {"Ret: Média", "7_x_0_0", "RetMédia (7)"},
  };
  // Only numeric values other than zero are listed, so "7_x_0_0" gives (7) and four zeros give no
  // brackets. A ": " inside the name is dropped too, turning "Ret: Média" into "RetMédia".
  for (const Caso& caso : casos) {
    JanelaLegendas w;
    w.e.mnuMostrarParam = true;
    w.EstudoPersonalizado(caso.nome, caso.valores);
    w.Passa();
    std::string esperado = caso.linha;
    // The table separates values with "; " to keep them apart from decimal commas; the drawn line
    // uses ", ". The search restarts from the front each time and ends because the replacement
    // never contains "; ". "(-1,5; 2; 0,25)" becomes "(-1,5, 2, 0,25)".
    for (size_t pos; (pos = esperado.find("; ")) != std::string::npos;) esperado.replace(pos, 2, ", ");
    const double h = w.H();
    // The first line of the full form lies in band 1, bold, box as wide as
    // the text.
    EXPECT_TRUE(Contem(w.P.Chamadas(), "Imprime(" + TextoGravado(esperado) + ")")) << w.P.Texto();
    EXPECT_TRUE(Contem(w.P.Chamadas(), "Caixa(0," + NumeroGravado(110 + h) + "," +
                                           NumeroGravado(w.P.LarguraTexto(esperado)) + "," +
                                           NumeroGravado(110 + 2 * h) + ",&HE0FFFF,B)"));
    EXPECT_TRUE(Contem(w.P.Chamadas(), "DefineNegrito(1)"));
    EXPECT_EQ(w.P.Chamadas().back(), "DefineCorCaneta(&H000000)");
    // Bold must be switched off again at the end, or what is printed next on the same canvas would
    // inherit it.
    EXPECT_FALSE(w.P.FonteAtual().negrito);
    EXPECT_TRUE(w.e.picReload3Visivel);
  }
}

TEST(Legendas, SemEstudoListadoNenhumaLinhaEReloadEscondido) {
  // Case 0 has no study at all, case 1 lacks the menu entry and case 2 the configuration slot. A
  // line needs both, so none of the three may draw one.
  for (int caso = 0; caso < 3; ++caso) {
    JanelaLegendas w;
    w.e.mnuMostrarParam = true;
    // A value other than black shows that the final pen colour comes from the window and is not
    // fixed.
    w.j.zqBlack = 0xFFFFFF;
    if (caso >= 1) w.EstudoPersonalizado("Força", "14_0_3_0");
    if (caso == 1) w.j.menus.mnuEstPers[5][1].legenda.clear();  // removed from the menus
    if (caso == 2) w.config.clear();                             // slot empty
    // Starts as visible, so the check below proves that the pass hides the button and does not
    // merely leave it alone.
    w.e.picReload3Visivel = true;
    w.Passa();
    EXPECT_EQ(ContaPrefixo(w.P.Chamadas(), "Imprime"), 0) << caso;
    EXPECT_FALSE(w.e.picReload3Visivel) << caso;
    EXPECT_EQ(w.P.Chamadas().back(), "DefineCorCaneta(&HFFFFFF)");
  }
}

TEST(Legendas, PinturaChamaAPassagem) {
  JanelaLegendas w;
  w.e.mnuMostrarParam = true;
  w.EstudoPersonalizado("Força", "14_0_3_0");
  // The state is captured by reference: what the paint changes in it is visible in w.e afterwards.
  w.servicos.f.EscreveLegendas = [&e = w.e](ContextoPintura& c) { EscreveLegendas(c, e); };
  w.Visao(1, 30);
  CanvasGravador tela(800, 500);
  // The paint draws on tela and not on w.P, so the calls have to be looked up there.
  ASSERT_TRUE(DisplayGrap(w.j, tela).pintou);
  EXPECT_TRUE(Contem(tela.Chamadas(), "Imprime(\"Força (14, 3)\")")) << tela.Texto();
  EXPECT_TRUE(w.e.picReload3Visivel);
}

// ---------------------------------------------------------------------------
// The spreadsheet link.

// The cells of a CSV file as the link writes it.
std::vector<std::vector<std::string>> LeCsv(const std::string& texto) {
  // Splits at each ";" and keeps empty fields, so "a;;b" gives three. Quotes are not undone, which
  // is enough for the cells used here. A last row without "\r\n" is dropped, so a file cut short
  // shows up as missing rows.
  std::vector<std::vector<std::string>> linhas;
  size_t ini = 0;
  while (ini < texto.size()) {
    const size_t fim = texto.find("\r\n", ini);
    if (fim == std::string::npos) break;
    std::vector<std::string> campos;
    const std::string linha = texto.substr(ini, fim - ini);
    size_t a = 0;
    for (;;) {
      const size_t b = linha.find(';', a);
      campos.push_back(linha.substr(a, b == std::string::npos ? std::string::npos : b - a));
      if (b == std::string::npos) break;
      a = b + 1;
    }
    linhas.push_back(std::move(campos));
    ini = fim + 2;
  }
  return linhas;
}

// Rows and columns count from 1 as in a sheet. A cell outside the file reads "<fora>", which keeps
// it apart from one that is present but empty.
std::string Celula(const std::vector<std::vector<std::string>>& csv, int r, int c) {
  if (r < 1 || r > static_cast<int>(csv.size())) return "<fora>";
  const auto& l = csv[r - 1];
  return c >= 1 && c <= static_cast<int>(l.size()) ? l[c - 1] : "<fora>";
}

// The order of the members matters: the paths are built from pasta, and csv from dir, as each
// test's fixture is constructed.
struct Planilhas : ::testing::Test {
  PastaTemporaria pasta;
  std::string banco = pasta.Arquivo("planilhas.sqlite");
  std::string dir = pasta.Arquivo("home/Arquivos/Planilhas");
  std::string csv = dir + "/Plan1.csv";

  // The state keeps only a pointer to the link, so the link has to live for as long as passes are
  // run with it.
  static void Liga(JanelaLegendas& w, LinkPlanilhas& link, const std::string& planilha = "Plan1") {
    w.e.linkPlanilha = true;
    w.e.PlanilhaDDE = planilha;
    w.e.planilhas = &link;
  }
};

TEST_F(Planilhas, DuasJanelasEscrevemColunasDiferentesDeUmaPlanilha) {
  // Two chart-window processes: each with its own link over the shared table.
  LinkPlanilhas link1(banco, dir), link3(banco, dir);
  // The window number picks the columns. Quote values go to column n + 1, so window 3 uses column
  // 4; legends take columns 2n - 1 and 2n, so window 3 uses 5 and 6.
  JanelaLegendas w1(1), w3(3);
  Liga(w1, link1);
  Liga(w3, link3);
  // Pane 0 is marked as shown, which protects its row 16 from being cleared; row 30 belongs to no
  // open pane and goes.
  w1.j.controles.p2Mostrado = {true, false, false};
  w3.j.grafico.tagTicker = "WINZ26";
  w3.j.grafico.serie = SerieIntraday(2, 8);
  w3.j.grafico.valores.periodo = Periodo::Intraday;
  w3.j.grafico.valores.intervalo = "15";
  // The live quote's text supplies the date and time cells of window 3; window 1 has none, so its
  // time stays empty.
  w3.j.grafico.legendaQM = "Últ Cot: 15/12/26 14:35:20";
  w3.Visao(0, 16);

  // An auxiliary pane's cell of window 1 (row 16) and an old legend cell.
  link1.Poke("Plan1", 16, 1, "IFR (14)");
  link1.Poke("Plan1", 16, 2, "55,3");
  link1.Poke("Plan1", 30, 2, "velho");
  ASSERT_TRUE(link1.Descarrega(0).falhas.empty());

  w1.Passa();
  w3.Passa();
  {
    ContextoPintura c(w3.j, w3.P);
    PassagemLegendas p(c, w3.e);
    p.EnviaLegenda(1, "MMS 1 (21)", "22,5");
  }
  // Both links share the table, so this writing also carries the cells of window 3 and starts the
  // one-second wait for link3.
  EXPECT_EQ(link1.Descarrega(5000).gravadas, std::vector<std::string>{"Plan1"});
  EXPECT_EQ(link3.Descarrega(5000).gravadas, std::vector<std::string>{});  // rendered less than 1 s ago
  EXPECT_EQ(link3.Descarrega(6000).gravadas, std::vector<std::string>{"Plan1"});

  const auto t = LeCsv(LeArquivo(csv));
  const SerieBarras& s1 = w1.j.grafico.serie;
  const SerieBarras& s3 = w3.j.grafico.serie;
  struct Esperado {
    int r, c;
    std::string texto;
  } esperados[] = {
      {1, 1, "Informação"}, {1, 2, "Gráfico 1"}, {1, 11, "Gráfico 10"},
      {2, 1, "Ativo"}, {4, 1, "Hora"}, {5, 1, "Período"}, {7, 1, "Variação %"}, {13, 1, "Vol R$"},
      // Window 1, daily, no live quote.
      {2, 2, "PETR4"}, {3, 2, s1.Data(30)}, {4, 2, ""}, {5, 2, "Diário"},
      {6, 2, TextoNumero(s1.Fech(30))}, {7, 2, TextoNumero((s1.Fech(30) / s1.Fech(29) - 1) * 100)},
      {8, 2, TextoNumero(s1.Abert(30))}, {9, 2, TextoNumero(s1.Max(30))}, {10, 2, TextoNumero(s1.Min(30))},
      {11, 2, TextoNumero(s1.Neg(30))}, {12, 2, TextoNumero(s1.Vol(30))}, {13, 2, TextoNumero(s1.Reais(30))},
      // Pane 0 open: its row stays; legend rows are cleared.
      {16, 1, "IFR (14)"}, {16, 2, "55,3"},
      // Window 3, intraday with a live quote.
      {2, 4, "WINZ26"}, {3, 4, "15/12/26"}, {4, 4, "14:35:20"}, {5, 4, "Intraday 15'"},
      {6, 4, TextoNumero(s3.Fech(16))},
      {19, 5, "MMS 1 (21)"}, {19, 6, "22,5"},
  };
  for (const Esperado& x : esperados) EXPECT_EQ(Celula(t, x.r, x.c), x.texto) << x.r << "," << x.c;
  // The file ends at the last row holding text, here the legend of window 3.
  EXPECT_EQ(t.size(), 19u);  // row 30 was cleared
  // Makes sure that the compared closes do have decimals, so the decimal comma is really
  // exercised.
  EXPECT_NE(TextoNumero(s1.Fech(30)).find(','), std::string::npos);
  EXPECT_TRUE(w1.e.linkPlanilha);
}

TEST_F(Planilhas, ReescritaQuandoABarraMaisNovaMuda) {
  LinkPlanilhas link(banco, dir);
  JanelaLegendas w;
  Liga(w, link);
  w.Passa();
  ASSERT_EQ(link.Descarrega(10000).gravadas.size(), 1u);
  const std::string antes = LeArquivo(csv);

  // The same paint again: nothing changed, nothing rewritten.
  w.Passa();
  w.Passa();
  // Ten seconds have passed, so the time limit is not what holds the writing back: equal cells do
  // not mark the sheet as changed.
  EXPECT_TRUE(link.Descarrega(20000).gravadas.empty());

  // The bar is read as a copy, so it has to be stored again before the pass can see the new close.
  Barra b = w.j.grafico.serie.Le(30);
  b.fech += 1.25;
  w.j.grafico.serie.Grava(30, b);
  w.Passa();
  EXPECT_TRUE(link.Descarrega(20500).gravadas.empty() == false);
  const auto t = LeCsv(LeArquivo(csv));
  EXPECT_EQ(Celula(t, 6, 2), TextoNumero(b.fech));
  EXPECT_NE(LeArquivo(csv), antes);

  // A change within a second of the last writing waits for the next second.
  b.fech += 1;
  w.j.grafico.serie.Grava(30, b);
  w.Passa();
  // The last writing was at 20500; 21000 is only 500 ms later, while 21500 completes the full
  // second. The change is kept meanwhile and not lost.
  EXPECT_TRUE(link.Descarrega(21000).gravadas.empty());
  EXPECT_EQ(link.Descarrega(21500).gravadas.size(), 1u);
  EXPECT_EQ(Celula(LeCsv(LeArquivo(csv)), 6, 2), TextoNumero(b.fech));
}

TEST_F(Planilhas, VariacaoSoComFechamentoAnteriorPositivo) {
  LinkPlanilhas link(banco, dir);
  // An old value makes the difference visible between a cell left alone and one that is blanked.
  link.Poke("Plan1", 7, 2, "antiga");
  for (int caso = 0; caso < 2; ++caso) {
    JanelaLegendas w;
    Liga(w, link);
    // A single bar has no previous close; the other case has one of zero, by which the change
    // cannot be divided. In both the old cell stays.
    if (caso == 0) w.j.grafico.serie = SerieDiaria(1);
    if (caso == 1) {
      Barra b = w.j.grafico.serie.Le(29);
      b.fech = 0;
      w.j.grafico.serie.Grava(29, b);
    }
    w.Passa();
    // The times lie far apart, so the one-second limit cannot hold back the second case.
    link.Descarrega(100000 * (caso + 1));
    EXPECT_EQ(Celula(LeCsv(LeArquivo(csv)), 7, 2), "antiga") << caso;
  }
}

TEST_F(Planilhas, LeitorNuncaVeArquivoPelaMetade) {
  LinkPlanilhas link(banco, dir);
  JanelaLegendas w;
  Liga(w, link);
  // Long cells make each file large enough for a torn read to show.
  for (int r = 20; r <= 100; ++r) link.Poke("Plan1", r, 3, std::string(200, 'x'));
  // The long cells stand in column 3, outside columns 1 and 2 of window 1, so its passes leave
  // them in place.
  w.Passa();
  // The file must exist before the reader starts, because an empty read counts as a bad one.
  ASSERT_EQ(link.Descarrega(0).gravadas.size(), 1u);

  std::atomic<bool> fim{false};
  std::atomic<int> leituras{0}, ruins{0};
  std::thread leitor([&] {
    while (!fim) {
      const std::string texto = LeArquivo(csv);
      const auto t = LeCsv(texto);
      // A complete file ends in "\r\n", has 100 rows and holds both the first heading and the last
      // long cell; a partial one would miss at least one of these.
      if (texto.empty() || !texto.ends_with("\r\n") || t.size() != 100 || Celula(t, 1, 1) != "Informação" ||
          Celula(t, 100, 3) != std::string(200, 'x'))
        ++ruins;
      ++leituras;
    }
  });
  for (int i = 1; i <= 60; ++i) {
    Barra b = w.j.grafico.serie.Le(30);
    // Each round gives a new close, from 20,01 to 20,60, and a time one second later, so each
    // flush really replaces the file.
    b.fech = 20 + i * 0.01;
    w.j.grafico.serie.Grava(30, b);
    w.Passa();
    // An expectation rather than an assertion: returning early would destroy a thread that has not
    // been joined, which ends the program.
    EXPECT_EQ(link.Descarrega(i * 1000).gravadas.size(), 1u);
  }
  // The flag must be set before the join, or the reader would never leave its loop.
  fim = true;
  leitor.join();
  // Without at least one reading, the zero bad ones below would prove nothing.
  EXPECT_GT(leituras.load(), 0);
  EXPECT_EQ(ruins.load(), 0);
}

TEST_F(Planilhas, ArquivoQueNaoPodeSerGravadoDesligaOLink) {
  // The sheets' folder cannot be created: a file stands in its way.
  std::filesystem::create_directories(pasta.Arquivo("home/Arquivos"));
  // A plain file at the folder's own path makes creating the folder fail, whatever rights the user
  // running the test has.
  GravaArquivo(dir, "não é pasta");
  LinkPlanilhas link(banco, dir);
  JanelaLegendas w;
  Liga(w, link);
  w.Passa();
  // The pass only stores cells, so it notices nothing yet; the failure arises in Descarrega and is
  // remembered under the sheet's name.
  EXPECT_TRUE(w.e.linkPlanilha);
  EXPECT_TRUE(Contem(w.P.Chamadas(), "DefineNegrito(1)"));  // the link draws the full form
  EXPECT_EQ(link.Descarrega(0).falhas, std::vector<std::string>{"Plan1"});
  EXPECT_TRUE(link.Falhou("Plan1"));

  w.P.ApagaChamadas();
  w.Passa();
  // The next pass finds the failure, switches the link off and clears both the sheet name and the
  // failure mark, so the same name can be linked again later.
  EXPECT_FALSE(w.e.linkPlanilha);
  EXPECT_EQ(w.e.PlanilhaDDE, "");
  EXPECT_FALSE(link.Falhou("Plan1"));
  // Back to the form the parameter display alone chooses.
  EXPECT_FALSE(Contem(w.P.Chamadas(), "DefineNegrito(1)"));
}

TEST_F(Planilhas, NomeQueNaoServeDeArquivoDesligaOLink) {
  for (const char* nome : {"../fora", "a:b", "x/../../y"}) {
    LinkPlanilhas link(banco, dir);
    JanelaLegendas w;
    w.e.mnuMostrarParam = true;
    Liga(w, link, nome);
    w.Passa();
    // A bad name is refused in the pass itself, before any cell is stored, so the flush below has
    // nothing to write.
    EXPECT_FALSE(w.e.linkPlanilha) << nome;
    EXPECT_EQ(w.e.PlanilhaDDE, "");
    EXPECT_TRUE(Contem(w.P.Chamadas(), "DefineNegrito(1)"));  // the parameter display still on
    EXPECT_TRUE(link.Descarrega(0).gravadas.empty());
  }
  // This is where "../fora" would end up if it were joined to the sheets' folder.
  EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo("home/Arquivos/fora.csv")));
  EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo("home/Arquivos/Planilhas")));
}

TEST(PlanilhaLink, NomesECsv) {
  struct {
    const char* nome;
    bool valido;
  } nomes[] = {{"Plan1", true},        {"Cotações 2026", true}, {"", false},
               {"..", false},          {"../x", false},         {"a/b", false},
               {"a\\b", false},        {"x*", false},           {"[x]", false},
               {"fim ", false},        {".oculta", false},      {"tab\t", false},
               {"1234567890123456789012345678901", true},       {"12345678901234567890123456789012", false},
               {"\xC3\x28", false}};
  // The limit is 31 characters: the name with 31 digits passes and the one with 32 fails. In the
  // last entry the byte C3 opens a two-byte UTF-8 character that 28 cannot complete, so the name
  // is not valid text.
  for (const auto& x : nomes) EXPECT_EQ(NomePlanilhaValido(x.nome), x.valido) << x.nome;

  // Cells are keyed by row and column. The widest filled column is 3, so each row is padded to
  // three fields. A field with ";" or a quote is quoted and its inner quotes are doubled; a
  // decimal comma needs no quoting.
  CelulasPlanilha c;
  c[{1, 1}] = "a;b";
  c[{1, 3}] = "diz \"oi\"";
  c[{2, 2}] = "-1.234,50";
  c[{3, 1}] = "";  // cleared cells do not count
  EXPECT_EQ(CsvPlanilha(c), "\"a;b\";;\"diz \"\"oi\"\"\"\r\n;-1.234,50;\r\n");
  EXPECT_EQ(CsvPlanilha({}), "");
}

}  // namespace
}  // namespace qv::teste
