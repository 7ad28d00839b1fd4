// A run's job against the chart's own report for custom studies: a chart
// with a formula study in every pane is painted through the real paint road
// with the strategy on one of them (rules on an auxiliary pane, the
// crossings of an auxiliary pane's levels, rules on the price pane, rules
// on the lines of the Z3aV channel, of the price pane's Stop ATR and of the
// Keltner channel, which their own kernels compute); the
// strategy the runs read from that chart, replayed by a job over the same
// bars, gives the figures "Ver Relatório" gives for the signals the paint
// registered, over a table of variables and sides; the study rebuilt from
// the slot's setting alone, as another process of the run rebuilds it,
// gives them too.
#include "customstudy/grafico_estudos_pers.h"
#include "chart/pintura/parametros_estrategia.h"
#include "platform/armazem_config.h"
#include "strategy/corridas/avaliacao_corrida.h"
#include "strategy/corridas/corrida_estrategia.h"
#include "strategy/corridas_teste.h"
#include "strategy/signals/mascaras_estrategia.h"
#include "strategy/corridas/fontes_estudos.h"
#include "strategy/registro_sinais.h"
#include "strategy/window/corrida_janela.h"
#include "strategy/window/relatorio_janela.h"
#include "support/pasta_temporaria.h"
#include "strategy/definicao_janela.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace qv::corrida_estudo_pers_teste {
namespace {

struct CasoEstudoPers {
  const char* nome;
  int painel;              // the slot: the pane of the study that trades
  const char* parametros;  // its pane study text's items
  std::array<double, 4> fVar;
  int CV = 0;
  double stopLoss = 0;
  bool flecha = false;  // the pane-2 study sets each bar's arrow inside the bar: the signal's price
  const char* estudo = nullptr;     // another study for the pane, with its definition
  const char* definicao = nullptr;
  int minimoEntradas = 4;  // what the chart must trade for the comparison to mean something
};

// The channel breakout study, computed by its own kernel, with rules on its
// breakout line.
// The price pane's stop study (its variables kept in tenths) with rules on
// its side line, and the Keltner channel with rules on its upper band.
constexpr const char* kStopATR = "@Graf@P@@Var1@140@@Var2@30@@Compra1@Linha 2_> (Maior)_Número_0@"
                                 "@Venda1@Linha 2_< (Menor)_Número_0@";
constexpr const char* kKeltner = "@Graf@P@@Var1@20@@Var2@2@@Compra1@Linha 2_> (Maior)_Número_NIVEL@"
                                 "@Venda1@Linha 2_< (Menor)_Número_NIVEL@";
constexpr const char* kZ3aV = "@Graf@2@@Var1@20@@Var2@10@@Compra1@Linha 3_> (Maior)_Número_0@"
                              "@Venda1@Linha 3_< (Menor)_Número_0@";

// The momentum study of the chart with the arrow at each bar's middle.
std::string MomentoComFlecha() {
  return "@Graf@2@@Var1@10@@Var2@5@@Linha1@" +
         teste::LinhaFuncao("Momento",
                            "Flecha = (Ma_A + Mi_A) / 2\r\nIf PAS[Fe_A; Var1] > 0 Then\r\n"
                            "Func = 100 * (Fe_A - PAS[Fe_A; Var1]) / PAS[Fe_A; Var1]\r\nElse\r\nFunc = 0\r\nEnd If",
                            "Verde") +
         "@@Linha2@" + teste::LinhaFuncao("Média", "MME[L1_A; Var2]", "Vermelho") + "@@LZ@0@" +
         "@Compra1@Linha 1_> (Maior)_Linha 2_@@Venda1@Linha 1_< (Menor)_Linha 2_@";
}

// Two lines that are each one built-in call of the closes, crossed by the
// rules: the study a user builds to cross two averages. `periodo2` is the
// second line's period text, the first line's being Var1.
std::string Cruzamento(const char* media2, const char* periodo2) {
  return "@Graf@1@@Var1@9@@Var2@21@@Linha1@" + teste::LinhaFuncao("Curta", "MMS[Fe_A; Var1]", "Verde") +
         "@@Linha2@" + teste::LinhaFuncao("Longa", std::string(media2) + "[Fe_A; " + periodo2 + "]", "Vermelho") +
         "@@Compra1@Linha 1_> (Maior)_Linha 2_@@Venda1@Linha 1_< (Menor)_Linha 2_@";
}
const std::string kCruzaMedias = Cruzamento("MMS", "Var2");
// One variable in both lines and in a period's expression.
const std::string kCruzaMesmoPeriodo = Cruzamento("MME", "Var1");
const std::string kCruzaSoma = Cruzamento("MMS", "Var1 + Var2");

const CasoEstudoPers kCasos[] = {
    {"Cruzamento de médias 9/21 comprado", 1, "9_21_0_0_0_0_", {9, 21, 0, 0}, 0, 0, false, "Cruza",
     kCruzaMedias.c_str()},
    {"Cruzamento de médias 5/30 vendido com stop", 1, "5_30_0_0_0_0_", {5, 30, 0, 0}, 1, 3, false, "Cruza",
     kCruzaMedias.c_str()},
    {"Cruzamento MMS e MME do mesmo período 12", 1, "12_0_0_0_0_0_", {12, 0, 0, 0}, 0, 0, false, "Cruza",
     kCruzaMesmoPeriodo.c_str()},
    {"Cruzamento de MMS 4 e MMS 4 + 6", 1, "4_6_0_0_0_0_", {4, 6, 0, 0}, 0, 0, false, "Cruza", kCruzaSoma.c_str()},
    {"Momento 10/5 comprado (regras)", 2, "10_5_0_0_0_0_0", {10, 5, 0, 0}},
    {"Momento 6/3 vendido (regras)", 2, "6_3_0_0_0_0_0", {6, 3, 0, 0}, 1},
    {"Momento 8/4 comprado com a flecha no meio da barra", 2, "8_4_0_0_0_0_0", {8, 4, 0, 0}, 0, 0, true},
    {"Estocástico 14/3 entre 20 e 80 comprado (níveis)", 1, "14_3_0_0_20_80_", {14, 3, 0, 0}},
    {"Estocástico 9/3 entre 30 e 70 vendido com stop (níveis)", 1, "9_3_0_0_30_70_", {9, 3, 0, 0}, 1, 3},
    {"Bandas 20/9 comprado (regras no gráfico de preços)", 3, "20_9_0_0_0_0_", {20, 9, 0, 0}},
    {"Bandas 14/5 vendido (regras no gráfico de preços)", 3, "14_5_0_0_0_0_", {14, 5, 0, 0}, 1},
    {"Z3aV 20/10 comprado (regras no rompimento)", 1, "20_10_0_0_0_0_", {20, 10, 0, 0}, 0, 0, false, "Z3aV", kZ3aV},
    {"Z3aV 12/6 vendido (regras no rompimento)", 1, "12_6_0_0_0_0_", {12, 6, 0, 0}, 1, 0, false, "Z3aV", kZ3aV},
    {"Stop ATR 14/3 comprado (regras no lado)", 3, "140_30_0_0_0_0_", {14, 3, 0, 0}, 0, 0, false, "Stop ATR", kStopATR},
    {"Stop ATR 10/2 vendido (regras no lado)", 3, "100_20_0_0_0_0_", {10, 2, 0, 0}, 1, 0, false, "Stop ATR", kStopATR},
    // A band over one level crosses it seldom on a trending walk.
    {"Keltner 20/2 comprado (regras na banda)", 3, "20_2_0_0_0_0_", {20, 2, 0, 0}, 0, 0, false,
     "Keltner Channel Beta", kKeltner, 2},
};

const char* const kNomes[4] = {"Convergencia", "Estocastico", "Momento", "Bandas"};

ResultadoBacktest Trabalho(const EstrategiaCorrida& e, const JanelaPintura& j) {
  SimboloCorrida s;
  s.simbolo = j.grafico.tagTicker;
  s.titulo = j.grafico.valores.titulo;
  s.serie = j.grafico.serie;
  s.sessao = SessaoDaJanela(j, SessaoAtual());
  const SimboloPreparado preparado(s, e, {e.parametros});
  return AvaliaTrabalho(e, preparado, e.parametros, kAplicBuscaLista);
}

void ComparaComRelatorio(const ResultadoBacktest& job, const ResultadoBacktest& relatorio) {
  EXPECT_EQ(job.NumEntradas, relatorio.NumEntradas);
  EXPECT_EQ(job.NumSaidas, relatorio.NumSaidas);
  EXPECT_EQ(job.NumGanhos, relatorio.NumGanhos);
  EXPECT_DOUBLE_EQ(job.Aplic, relatorio.Aplic);
  EXPECT_DOUBLE_EQ(job.MaiorGanho, relatorio.MaiorGanho);
  EXPECT_DOUBLE_EQ(job.MaiorPerda, relatorio.MaiorPerda);
  EXPECT_EQ(job.resultados, relatorio.resultados);
}

TEST(CorridaEstudoPers, TrabalhoIgualAoRelatorioDoGraficoParaCadaEstudo) {
  for (const CasoEstudoPers& c : kCasos) {
    SCOPED_TRACE(c.nome);
    teste::PastaTemporaria pasta;
    teste::GraficoEstudosPers g(400, 400);
    if (c.flecha) GravaConfig(kAplicacao, kSecaoDefinicoesEstPers, "Momento", MomentoComFlecha());
    const std::string nome = c.estudo ? c.estudo : kNomes[c.painel];
    if (c.definicao) {
      // A study of its own, among the custom-study menu's items.
      // The Keltner band's level: the middle of the bars' closes.
      std::string definicao = c.definicao;
      if (const size_t p = definicao.find("NIVEL"); p != std::string::npos) {
        std::vector<double> f(g.j.grafico.serie.Fechs().begin() + 1, g.j.grafico.serie.Fechs().end());
        std::nth_element(f.begin(), f.begin() + static_cast<long>(f.size() / 2), f.end());
        const std::string nivel = std::to_string(static_cast<int>(f[f.size() / 2]));
        while (definicao.find("NIVEL") != std::string::npos) definicao.replace(definicao.find("NIVEL"), 5, nivel);
      }
      GravaConfig(kAplicacao, kSecaoDefinicoesEstPers, nome, definicao);
      g.j.menus.mnuEstPers[3].push_back({": " + nome});
    }
    GravaConfig(kAplicacao, "P2(" + std::to_string(c.painel) + ")", "1-1", ": " + nome + "{[" + c.parametros + "]}");
    JanelaPintura& j = g.j;
    ParametrosDe(j.partes).Strat = true;
    ParametrosDe(j.partes).CV = c.CV;
    DefinicaoEstrategia& d = DefinicaoDe(j);
    d.Strat = true;
    d.CV = c.CV;
    d.MComp = d.MVend = {0, 0, 0, 0};
    d.MComp[static_cast<size_t>(c.painel)] = d.MVend[static_cast<size_t>(c.painel)] = 1;
    if (c.painel == 3) d.fVar4 = c.fVar;
    MascarasEstrategia& m = g.j.partes.De<RegistroSinais>().mascaras;
    m.MascaraCompra = d.MComp;
    m.MascaraVenda = d.MVend;
    m.NumEstratCompra = m.NumEstratVenda = 1;
    if (c.stopLoss > 0) {
      RegrasStop& s = g.j.partes.De<RegistroSinais>().stops;
      s.booStop = true;
      s.booStopL = true;
      s.Stop1 = c.stopLoss;
    }
    g.Pinta();
    const EstadoPasseSinais* passe = EstadoDoPasse(j.partes);
    ASSERT_NE(passe, nullptr);
    PedidoRelatorio p;
    p.capital = 10000;
    p.txtAplica = "10000";
    const ResultadoBacktest relatorio =
        Estrategia(EntradaDoGrafico(d, j, p), passe->sinais, BarrasDoGraficoDe(j.grafico.serie).barras);
    ASSERT_GE(relatorio.NumEntradas, c.minimoEntradas) << "the chart must trade for the comparison to mean something";

    // The strategy window names an auxiliary pane's study by its tip, the
    // price pane's by its list's text: both ": " and the name.
    std::array<std::string, 4> nomes;
    nomes[static_cast<size_t>(c.painel)] = ": " + nome;
    const LeituraEstrategiaCorrida le = EstrategiaDoGrafico(d, j, "10000", 1, 0, nomes);
    ASSERT_TRUE(le.estrategia) << le.erro;
    const EstrategiaCorrida& e = *le.estrategia;
    ASSERT_EQ(e.estudos.size(), 1u);
    EXPECT_EQ(e.estudos[0].painel, c.painel);
    for (size_t a = 0; a < 4; ++a) EXPECT_EQ(e.parametros[static_cast<size_t>(c.painel)][a], c.fVar[a]);
    ComparaComRelatorio(Trabalho(e, j), relatorio);

    // Another process rebuilds the slot from its pane, study and setting.
    EstrategiaCorrida outra = e;
    const SlotCorrida& s = e.estudos[0];
    outra.estudos[0] = SlotDoEstudo(s.painel, s.estudo, s.ajuste, c.CV);
    ASSERT_NE(outra.estudos[0].fonte, nullptr);
    ComparaComRelatorio(Trabalho(outra, j), relatorio);
  }
}

TEST(CorridaEstudoPers, OtimizacaoIgualEmUmaEEmVariasThreads) {
  // Each worker evaluates the study with a script module of its own: the
  // rows of a grid are those of a serial run, in the same order.
  teste::PastaTemporaria pasta;
  teste::GraficoEstudosPers g(300, 300);
  ParametrosDe(g.j.partes).Strat = true;
  g.Pinta();
  const SlotCorrida slot = SlotDoEstudo(2, "Momento", AjusteDoEstudo(2, "Momento", g.j), 0);
  ASSERT_NE(slot.fonte, nullptr);
  EstrategiaCorrida e;
  e.passe.Strat = true;
  MCompVend(e.passe.mascaras, {false, false, true, false}, {false, false, true, false}, {false, false, true, false},
            {false, false, true, false});
  e.backtest.txtAplica = "10000";
  e.estudos = {slot};
  std::vector<SimboloCorrida> lista(2);
  for (size_t k = 0; k < lista.size(); ++k) {
    lista[k].simbolo = "SIM" + std::to_string(k);
    lista[k].titulo = lista[k].simbolo + " (D) - TESTE";
    lista[k].serie = k == 0 ? g.j.grafico.serie : teste::SeriePasseio(300);
  }
  std::vector<ConjuntoParametros> grade;
  for (int16_t a = 4; a <= 12; a += 4)
    for (int16_t b = 2; b <= 8; b += 3) {
      ConjuntoParametros c{};
      c[2] = {a, b, 0, 0};
      grade.push_back(c);
    }
  std::vector<std::vector<LinhaRelatorioConjunto>> linhas;
  for (unsigned threads : {1u, 4u}) {
    OpcoesCorrida op;
    op.threads = threads;
    CorridaEstrategia c(TipoCorrida::Otimizacao, e, lista, grade, op);
    c.ExecutaAteOFim();
    linhas.push_back(c.Resultado().relatorio.linhas);
  }
  ASSERT_EQ(linhas[0].size(), lista.size() * grade.size());
  ASSERT_EQ(linhas[1].size(), linhas[0].size());
  int entradas = 0;
  for (size_t k = 0; k < linhas[0].size(); ++k) {
    SCOPED_TRACE(linhas[0][k].Papel);
    EXPECT_EQ(linhas[1][k].Papel, linhas[0][k].Papel);
    EXPECT_EQ(linhas[1][k].OperEntr, linhas[0][k].OperEntr);
    EXPECT_DOUBLE_EQ(linhas[1][k].Aplic, linhas[0][k].Aplic);
    entradas += linhas[0][k].OperEntr;
  }
  EXPECT_GT(entradas, 0);
}

TEST(CorridaEstudoPers, AjusteQueNaoEEstudoNaoDaFonte) {
  // A setting cut short or changed in transit rebuilds no study: the slot
  // refuses the run rather than reading another study.
  teste::PastaTemporaria pasta;
  teste::GraficoEstudosPers g(200, 200);
  ParametrosDe(g.j.partes).Strat = true;
  g.Pinta();
  const std::string ajuste = AjusteDoEstudo(2, "Momento", g.j);
  ASSERT_FALSE(ajuste.empty());
  EXPECT_NE(SlotDoEstudo(2, "Momento", ajuste, 0).fonte, nullptr);
  for (const std::string& ruim : {ajuste.substr(0, ajuste.size() / 2), ajuste + "x", std::string("EstPers 3:abc")}) {
    SCOPED_TRACE(ruim.size());
    EXPECT_EQ(SlotDoEstudo(2, "Momento", ruim, 0).fonte, nullptr);
  }
  // A pane whose study is no custom study keeps no such setting.
  EXPECT_EQ(AjusteDoEstudo(3, "Parabólico SAR", g.j), "");
}

TEST(CorridaEstudoPers, EstudoComDadosDeForaRecusaACorrida) {
  // The add-on's web look-up and its files per symbol come from outside the
  // bars: such a study keeps the runs' refusal, whichever line reads them.
  for (const char* leitura : {"Solvane[15; Fech]", "Integra_PrC"}) {
    SCOPED_TRACE(leitura);
    teste::PastaTemporaria pasta;
    teste::GraficoEstudosPers g(200, 200);
    GravaConfig(kAplicacao, kSecaoDefinicoesEstPers, "Momento",
                "@Graf@2@@Var1@10@@Linha1@" + teste::LinhaFuncao("Um", "MMS[Fe_A; Var1]", "Verde") + "@@Linha2@" +
                    teste::LinhaFuncao("Dois", std::string(leitura) + " + 0", "Azul") +
                    "@@Compra1@Linha 1_> (Maior)_Linha 2_@");
    ParametrosDe(g.j.partes).Strat = true;
    DefinicaoEstrategia& d = DefinicaoDe(g.j);
    d.Strat = true;
    d.MComp = d.MVend = {0, 0, 1, 0};
    MascarasEstrategia& m = g.j.partes.De<RegistroSinais>().mascaras;
    m.MascaraCompra = m.MascaraVenda = d.MComp;
    m.NumEstratCompra = m.NumEstratVenda = 1;
    g.Pinta();
    EXPECT_EQ(AjusteDoEstudo(2, "Momento", g.j), "");
    const LeituraEstrategiaCorrida le = EstrategiaDoGrafico(d, g.j, "10000", 1, 0, {"", "", ": Momento", ""});
    EXPECT_FALSE(le.estrategia);
    EXPECT_EQ(le.erro, "O estudo : Momento ainda não pode ser usado em procuras e calibrações.");
  }
}

}  // namespace
}  // namespace qv::corrida_estudo_pers_teste
