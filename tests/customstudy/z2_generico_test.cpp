/*
 * Runs z2_Generico, the runner of one custom study in one pane, mostly against recorded stages
 * instead of the real engine. Cena supplies bars, view, settings and canvas, and EtapasGravadas
 * logs the stages in call order and fills the study's lines with known values. The tests read the
 * result from that log, from the pane index the runner may change, and from the settings, reload
 * marks and signal lists it leaves behind. The last test uses EtapasMinimas to evaluate a real
 * formula and checks the drawn segments.
 */
#include "customstudy/runner/z2_generico.h"

#include "chart/pintura/estado_sinais_grafico.h"
#include "customstudy/estudo_teste.h"
#include "customstudy/runner/progresso.h"
#include "customstudy/runner/reuso.h"
#include "platform/canvas_nulo.h"
#include "studies/pintura_auto.h"

#include "strategy/passe_gravado.h"
#include "chart/pintura/parametros_estrategia.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Stages that record what the runner asked and give fixed lines.
class EtapasGravadas : public EtapasMinimas {
 public:
  // One entry per logged stage, in call order, so a comparison of the whole vector also catches a
  // stage that ran twice or too early.
  std::vector<std::string> passos;
  // Empty means that no study is stored for the pane, which sends a load request to Espera.
  std::optional<std::string> guardado;
  // Stands in for the evaluation, in both Avalia and CalculaEspecial; a test replaces it to choose
  // what the lines hold.
  std::function<void(ExecucaoEstudoPers&)> linhas = [](ExecucaoEstudoPers& e) {
    for (SerieEstudo& s : e.L) s.Redimensiona(kPosicoesEstudo);
    // The value climbs from 11 to 16 over bars 1 to 6, drops to 10 at bar 7 and climbs again, so
    // the rules below meet both a rise and a fall. Staying above zero also keeps the study out of
    // the wait for zeroed values.
    for (int i = 1; i <= e.n; ++i) e.L[0].Define(i, 10 + i % 7);
  };
  bool comRegras = false;

  void Generico(ContextoPintura&, ExecucaoEstudoPers& e) override {
    passos.push_back("Generico " + e.Estudo + " " + std::to_string(e.Index));
    // These values are expected to be replaced by the pane's own before Avalia: with 21_3_0_0 in
    // the settings, the evaluation must see 21, 3, 0, 0 and not 14.
    e.fVar = {14, 0, 0, 0};
  }
  void CalculaEspecial(ContextoPintura&, EstudoEspecial tipo, ExecucaoEstudoPers& e) override {
    passos.push_back("Especial " + std::to_string(static_cast<int>(tipo)) + " " + std::to_string(e.Index));
    linhas(e);
  }
  std::optional<std::string> EstudoGuardado(ContextoPintura&, int) override { return guardado; }
  ResultadoAvaliacao Avalia(ContextoPintura&, ExecucaoEstudoPers& e, JanelaEstudosPers&) override {
    passos.push_back("Avalia " + e.Estudo);
    // Copied at the moment of evaluation, because the runner calls Generico again afterwards and
    // that call puts 14 back into e.fVar.
    variaveis = e.fVar;
    linhas(e);
    return ResultadoAvaliacao::Pronto;
  }
  bool Espera(ContextoPintura& c, const ExecucaoEstudoPers& e, JanelaEstudosPers& j) override {
    passos.push_back("Espera '" + e.Estudo + "' " + std::to_string(e.Index));
    // The wait itself stays with the base class, so the reload mark and its limit of 121 waits are
    // exercised for real.
    return EtapasMinimas::Espera(c, e, j);
  }
  std::unique_ptr<PassoRegrasBarra> Regras(ContextoPintura&, ExecucaoEstudoPers& e,
                                           MarcasSinalEstudo& marcas) override {
    if (!comRegras) return nullptr;
    // Buy while L1 rises, sell while it falls, flat otherwise.
    class Passo : public PassoRegrasBarra {
     public:
      // Keeps references to the execution and the marks, so the pass must not outlive either of
      // them.
      Passo(const ExecucaoEstudoPers& e, MarcasSinalEstudo& m) : e_(e), m_(m) {}
      bool TemRegra() const override { return true; }
      void Barra(int i) override {
        double preco = 0;
        // Bar 1 compares with position 0, so the line must have been resized to include that
        // position before the rules run.
        const double a = e_.L[0].Valor(i - 1), b = e_.L[0].Valor(i);
        if (b > a) m_.Compra(i, preco);
        else if (b < a) m_.Venda(i, preco);
        else m_.Zera(i, preco);
      }

     private:
      const ExecucaoEstudoPers& e_;
      MarcasSinalEstudo& m_;
    };
    return std::make_unique<Passo>(e, marcas);
  }
  void PintaAuxiliar(ContextoPintura& c, const ExecucaoEstudoPers& e, JanelaEstudosPers&,
                     PassoRegrasBarra* regras) override {
    passos.push_back("Auxiliar " + std::to_string(e.Index));
    // In strategy mode the rules go over the bars from the first one, otherwise over those in
    // view. With Co = 150 and Cf = 200 that is bars 1 to 200 against 151 to 200.
    if (regras)
      for (int i = e.Strat ? 1 : e.Co + 1; i <= e.Cf; ++i) regras->Barra(i);
    (void)c;
  }
  void Planilha(ContextoPintura&, const ExecucaoEstudoPers& e) override {
    passos.push_back("Planilha " + std::to_string(e.Index));
  }
  std::array<double, 4> variaveis{};
};

struct Cena : teste::PinturaAuto {
  EtapasGravadas etapas;
  JanelaEstudosPers janela{teste::RelogioDaMaquina()};
  Cena(int n = 60, int Co = 30, int Cf = 60) : PinturaAuto(teste::SerieCaminhada(n, 5), Co, Cf) {}
  // Index is passed by reference because the runner may move the study to another pane; the caller
  // reads the final pane from it.
  void Roda(const std::string& estudo, int& Index) { z2_Generico(*c, c->W, estudo, Index, etapas, janela); }
};

TEST(Z2Generico, SemEscalaForaDaEstrategiaNadaAcontece) {
  Cena cena;
  VisaoGrafico& v = cena.j.grafico.visao;
  v.Cf = 0;
  // An arbitrary value that must survive the call, showing that the view is left alone when Cf is
  // 0.
  v.Co = 7;
  int Index = 0;
  cena.Roda("Meu Estudo", Index);
  EXPECT_TRUE(cena.etapas.passos.empty());
  EXPECT_TRUE(cena.Chamadas().empty());
  EXPECT_EQ(v.Co, 7);

  // In strategy mode the view is taken from the bars first.
  cena.Estrategia();
  // The view becomes the last 20 of the 60 bars: Cf = 60 and Co = 60 - 20 = 40.
  v.Dias = 20;
  Index = 3;
  cena.Roda("Meu Estudo", Index);
  EXPECT_EQ(v.Cf, 60);
  EXPECT_EQ(v.Co, 40);
  EXPECT_EQ(cena.etapas.passos.front(), "Generico Meu Estudo 3");
}

TEST(Z2Generico, DespachoPorNomeExato) {
  struct Caso {
    const char* estudo;
    int painel, painelDepois;
    // A special study replaces Avalia with CalculaEspecial and passes through Generico once, while
    // a formula study passes through it before and after Avalia. Auxiliar is expected in panes 1
    // and 2 and absent in pane 3. The pane number in each entry is the one after any move.
    std::vector<std::string> passos;
  };
  const Caso casos[] = {
      {"Stop ATR", 1, 3, {"Generico Stop ATR 3", "Especial 2 3", "Planilha 3"}},
      {"Keltner Channel Beta", 0, 3, {"Generico Keltner Channel Beta 3", "Especial 3 3", "Planilha 3"}},
      {"Z3aV", 2, 2, {"Generico Z3aV 2", "Especial 1 2", "Auxiliar 2", "Planilha 2"}},
      // Another letter case or a shortened name is an ordinary formula study.
      {"z3av", 1, 1, {"Generico z3av 1", "Avalia z3av", "Generico z3av 1", "Auxiliar 1", "Planilha 1"}},
      {"Stop", 3, 3, {"Generico Stop 3", "Avalia Stop", "Generico Stop 3", "Planilha 3"}},
  };
  for (const Caso& caso : casos) {
    // A new scene per case, so neither the log nor the stored results of the previous study can
    // satisfy this one.
    Cena cena;
    int Index = caso.painel;
    cena.Roda(caso.estudo, Index);
    EXPECT_EQ(Index, caso.painelDepois) << caso.estudo;
    EXPECT_EQ(cena.etapas.passos, caso.passos) << caso.estudo;
    // A special study's values are never kept as results.
    if (QualEstudoEspecial(caso.estudo) != EstudoEspecial::Nenhum) {
      // The key ends in the final pane, so the check uses painelDepois; the starting pane would
      // look in the wrong place for the two studies that move to pane 3.
      EXPECT_EQ(cena.config.count("execEstPers-Results|1-1_" + std::to_string(caso.painelDepois)), 0u)
          << caso.estudo;
    }
  }
}

TEST(Z2Generico, CargaSemEstadoGuardadoFicaEmEspera) {
  Cena cena;
  int Index = 1;
  // The load mark takes the place of a study name and makes the runner ask EstudoGuardado for the
  // real one. The wait is therefore logged with an empty name.
  cena.Roda(std::string(kMarcaCargaEstPers), Index);
  EXPECT_EQ(cena.etapas.passos, std::vector<std::string>{"Espera '' 1"});
  EXPECT_EQ(cena.sinaisGrafico.marcaRecarga[1], kTextoRecarregue);
  EXPECT_TRUE(cena.Chamadas().empty());

  // A stored name that could leave the study folder is no study.
  cena.etapas.passos.clear();
  cena.etapas.guardado = "../x";
  cena.Roda(std::string(kMarcaCargaEstPers), Index);
  EXPECT_EQ(cena.etapas.passos, std::vector<std::string>{"Espera '' 1"});

  // With one, the pane's study runs and the mark goes.
  cena.etapas.passos.clear();
  cena.etapas.guardado = "Meu Estudo";
  cena.Roda(std::string(kMarcaCargaEstPers), Index);
  // Entry 0 is the first Generico call, so the evaluation is entry 1.
  EXPECT_EQ(cena.etapas.passos.at(1), "Avalia Meu Estudo");
  EXPECT_TRUE(cena.sinaisGrafico.marcaRecarga[1].empty());
  EXPECT_FALSE(cena.janela.estado.FlagEstPers[1]);
}

TEST(Z2Generico, ValoresZeradosEsperamMasNaoParaSempre) {
  Cena cena;
  cena.etapas.linhas = [](ExecucaoEstudoPers& e) {
    // The lines get their size but no values, so the evaluation reports Pronto with nothing to
    // show and the runner waits instead of painting.
    for (SerieEstudo& s : e.L) s.Redimensiona(kPosicoesEstudo);
  };
  int Index = 0;
  cena.Roda("Vazio", Index);
  EXPECT_EQ(cena.etapas.passos.back(), "Espera 'Vazio' 0");
  EXPECT_EQ(cena.sinaisGrafico.marcaRecarga[0], kTextoRecarregue);
  // The waiting pane is not asked for ever: after 121 waits the mark goes.
  for (int k = 0; k < 120; ++k) cena.Roda("Vazio", Index);
  EXPECT_TRUE(cena.sinaisGrafico.marcaRecarga[0].empty());
}

TEST(Z2Generico, VariaveisDaSintoniaVemDasCopiasDoPainel) {
  Cena cena;
  // The first four numbers are the study's variables; 20 and 80 follow them and do not reach fVar.
  cena.config["P2(1)|1-1"] = ": Meu Estudo{[21_3_0_0_20_80_]}";
  int Index = 1;
  cena.Roda("Meu Estudo", Index);
  EXPECT_EQ(cena.etapas.variaveis, (std::array<double, 4>{21, 3, 0, 0}));
  EXPECT_EQ(cena.j.escalaP2[1].fVar, (std::array<double, 4>{21, 3, 0, 0}));

  ParametrosDe(cena.j.partes).Sintonia = true;
  // The settings still say 21_3_0_0. With Sintonia on, the pane's copy has to win over them.
  cena.j.escalaP2[1].fVar = {9, 8, 7, 6};
  cena.Roda("Meu Estudo", Index);
  EXPECT_EQ(cena.etapas.variaveis, (std::array<double, 4>{9, 8, 7, 6}));

  // Pane 3 has no stored variables in this scene; the fourth one is expected to come from this
  // field.
  ParametrosDe(cena.j.partes).fVar4_4 = 5;
  Index = 3;
  cena.Roda("Meu Estudo", Index);
  EXPECT_EQ(cena.etapas.variaveis[3], 5);
}

// The same study registers the same signals whether the paint draws or not.
TEST(Z2Generico, MesmosSinaisSemTelaENaTela) {
  for (const int painel : {3, 0}) {
    auto roda = [&](bool tela) {
      Cena cena(200, 150, 200);
      cena.Estrategia();
      MascarasEstrategia& m = cena.j.partes.De<RegistroSinais>().mascaras;
      m.MascaraCompra = m.MascaraVenda = {2, 2, 2, 2};
      // The pane under test alone differs from the others, so the signals compared come from this
      // study's pane.
      m.MascaraCompra[static_cast<size_t>(painel)] = m.MascaraVenda[static_cast<size_t>(painel)] = 1;
      cena.etapas.comRegras = true;
      CanvasNulo nulo(1000, 600);
      ContextoPintura semTela(cena.j, nulo);
      // The second context shares the chart state but has its own bar width, which must match the
      // painted one for the two runs to differ only in the canvas.
      semTela.W = cena.c->W;
      ContextoPintura& c = tela ? *cena.c : semTela;
      int Index = painel;
      z2_Generico(c, c.W, "Meu Estudo", Index, cena.etapas, cena.janela);
      // The pair holds copies, which is needed because the scene that owns both lists is destroyed
      // on return.
      return std::make_pair(ListaSinaisDe(cena.j.partes), SinaisDaPintura(cena.j.partes).marcas);
    };
    const auto naTela = roda(true);
    const auto semTela = roda(false);
    // Two empty lists would also compare equal, so at least one signal is required first.
    EXPECT_FALSE(naTela.first.empty()) << painel;
    EXPECT_EQ(naTela.first, semTela.first) << painel;
    EXPECT_EQ(naTela.second, semTela.second) << painel;
  }
}

// The custom study's readings, recorded as the runner hands them over, give
// a pass with nothing around it the same signals and state as the painted one.
TEST(Z2Generico, PassePintadoIgualAoPasseSemJanela) {
  for (const int painel : {3, 0}) {
    SCOPED_TRACE(painel);
    Cena cena(200, 150, 200);
    cena.Estrategia();
    MascarasEstrategia& m = cena.j.partes.De<RegistroSinais>().mascaras;
    m.MascaraCompra = m.MascaraVenda = {2, 2, 2, 2};
    m.MascaraCompra[static_cast<size_t>(painel)] = m.MascaraVenda[static_cast<size_t>(painel)] = 1;
    cena.j.partes.De<RegistroSinais>().SaiCV = true;
    teste::MarcacaoGravada gravada;
    cena.j.partes.De<MarcacaoDaJanela>().marcacao = &gravada;
    cena.etapas.comRegras = true;
    int Index = painel;
    z2_Generico(*cena.c, cena.c->W, "Meu Estudo", Index, cena.etapas, cena.janela);
    // Without recorded readings the comparison below would have nothing to replay, so the test
    // stops here.
    ASSERT_FALSE(gravada.leituras.empty());
    EXPECT_FALSE(ListaSinaisDe(cena.j.partes).empty());
    teste::ComparaComPasseSemJanela(cena.j, gravada.leituras);
  }
}

// The least stages with the real engine: a study over the prices.
TEST(Z2Generico, EstudoDeFormulaNoPainelDePreco) {
  Cena cena(60, 30, 60);
  cena.config[":Meu Estudo:Linha1|3"] = ":Linha:A:Tipo:Função:Func:Fe_A:Cor:Vermelho:Estilo:0:Espessura:2";
  cena.config["P2(3)|1-1"] = ": Meu Estudo{[0_0_0_0_0_0_]}";
  EtapasMinimas minimas;
  int Index = 3;
  z2_Generico(*cena.c, cena.c->W, "Meu Estudo", Index, minimas, cena.janela);
  const auto linhas = cena.Chamadas("Linha");
  // Bars 31 to 60 are in view and each adds one segment from the bar before it.
  ASSERT_EQ(linhas.size(), 30u);
  const SerieBarras& s = cena.j.grafico.serie;
  const double W = cena.c->W;
  // The horizontal position is the bar's distance from Co times the bar width: bar 59 lies at 29 *
  // W and bar 60 at 30 * W. The heights are the closing prices, since the formula is Fe_A.
  EXPECT_EQ(linhas.back(), "Linha(" + teste::N(29 * W) + "," + teste::N(cena.Y(s.Fech(59))) + "," +
                               teste::N(30 * W) + "," + teste::N(cena.Y(s.Fech(60))) + ")");
  const auto& ch = cena.Chamadas();
  // Vermelho becomes a colour with red in the low byte, hence 0000FF.
  EXPECT_NE(std::find(ch.begin(), ch.end(), "DefineCorCaneta(&H0000FF)"), ch.end());
  const std::string resultados = cena.config.at("execEstPers-Results|1-1_3");
  EXPECT_EQ(resultados.rfind("0_0_", 0), 0u);
  // An unchanged repaint writes nothing again.
  const int gravacoes = cena.gravacoes;
  z2_Generico(*cena.c, cena.c->W, "Meu Estudo", Index, minimas, cena.janela);
  EXPECT_EQ(cena.gravacoes, gravacoes);
}

}  // namespace
}  // namespace qv
