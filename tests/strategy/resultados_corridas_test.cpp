/*
 * Feeds hand-built back-test results through the code that gathers, reports and exports them, and
 * compares the sums, report lines, summary texts, simulator rows and spreadsheet cells with
 * literal values. Small builders make the results, trades and strategy summary that the tests
 * share. Within a test the same cache, table or file is carried from call to call, so an
 * expectation depends on the deliveries before it and the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <QJsonObject>
#include <map>
#include <string>

#include "chart/carga/titulo_grafico.h"
#include "strategy/backtest/backtest.h"
#include "strategy/backtest/planilha_backtest.h"
#include "strategy/backtest/relatorio_conjunto.h"
#include "strategy/backtest/tabela_oper_mlp.h"
#include "support/pasta_temporaria.h"
#include "support/planilha_sheetjs.h"

namespace qv {
namespace {

// The parameter text is fixed, so results built here for different symbols fall under one cache
// name and their sums add up. The profit isn't a field of its own here: it follows from final less
// inicial.
ResultadoBacktest Resultado(const std::string& papel, int entradas, double inicial, double final) {
  ResultadoBacktest r;
  r.modo = ModoBacktest::Otimizacao;
  r.Papel = papel;
  r.TextoParametros = "1(12, 26) 3(5) ";
  r.NumEntradas = entradas;
  r.AplicInicial = inicial;
  r.Aplic = final;
  return r;
}

TEST(CacheParametros, SomasPorConjuntoDeParametros) {
  CacheParametros cache;
  // The name is the parameter text, a dot and the suffix. The text's trailing space is kept, which
  // is why the dot follows a blank.
  const std::string nome = CacheParametros::NomeCache("1(12, 26) 3(5) ", "P");
  EXPECT_EQ(nome, "1(12, 26) 3(5) .P");
  EXPECT_TRUE(cache.Registra(Resultado("PETR4.D - 1(12, 26) 3(5) ", 4, 10000, 10500), "P"));
  ASSERT_NE(cache.Somas(nome), nullptr);
  // The fields are results, entries, profit and final capital: one result, 4 entries, 10500 -
  // 10000 = 500, and 10500.
  EXPECT_EQ(cache.Somas(nome)->Texto(), "1;4;500;10500");
  EXPECT_TRUE(cache.Registra(Resultado("VALE3.D - 1(12, 26) 3(5) ", 2, 10000, 9800), "P"));
  // A loss is added with its sign: 4 + 2 = 6 entries, 500 - 200 = 300, and 10500 + 9800 = 20300.
  EXPECT_EQ(cache.Somas(nome)->Texto(), "2;6;300;20300");
  // The same line twice in a run: the sums change only the first time.
  EXPECT_FALSE(cache.Registra(Resultado("VALE3.D - 1(12, 26) 3(5) ", 2, 10000, 9800), "P"));
  EXPECT_EQ(cache.Somas(nome)->Texto(), "2;6;300;20300");
  // Membership is exact: a Papel that only contains another is new.
  EXPECT_TRUE(cache.Registra(Resultado("ETR4.D - 1(12, 26) 3(5) ", 1, 10000, 10000.5), "P"));
  // 6 + 1 = 7 entries, 300 + 0.5 and 20300 + 10000.5. The text uses a decimal comma and writes no
  // decimals for whole sums.
  EXPECT_EQ(cache.Somas(nome)->Texto(), "3;7;300,5;30300,5");
  // An empty prefix: the name ends in its dot.
  EXPECT_EQ(CacheParametros::NomeCache("", ""), ".");
  cache.Esvazia();
  EXPECT_TRUE(cache.Todas().empty());
}

TEST(IndiceTextos, CadaTextoUmaVezNaOrdemEmQueVeio) {
  // Growth from empty (no room asked for), and texts whose hashes collide
  // on purpose: only the texts tell them apart.
  for (const bool colidem : {false, true}) {
    IndiceTextos<int> idx;
    // The number after PAP makes each text unique, while the parameter part repeats every seven.
    // With colidem the 300 texts share three hash values, 0 to 2, so an index that trusted the
    // hash alone would merge them.
    const auto texto = [&](int k) {
      TextoComHash t("PAP" + std::to_string(k) + ".D - 1(" + std::to_string(k % 7) + ") ");
      if (colidem) t.hash = static_cast<size_t>(k % 3);
      return t;
    };
    for (int k = 0; k < 300; ++k) {
      // Insere gives the position and whether the text is new. Positions count up from 0 in order
      // of arrival, and growth must not renumber them.
      const auto [i, novo] = idx.Insere(texto(k));
      ASSERT_TRUE(novo);
      ASSERT_EQ(i, static_cast<size_t>(k));
      // The value is set through the position after the insertion; the second pass checks that it
      // is still there.
      idx.ValorEm(i) = 10 * k;
    }
    // Going backwards, inserting a known text again must return its first position with false and
    // leave its value alone. Insere gets a copy because t is needed for the lookups below.
    for (int k = 299; k >= 0; --k) {
      const TextoComHash t = texto(k);
      ASSERT_EQ(idx.Insere(TextoComHash(t)), std::make_pair(static_cast<size_t>(k), false));
      ASSERT_EQ(idx.Procura(t.texto, t.hash), static_cast<size_t>(k));
      ASSERT_EQ(idx.Itens()[static_cast<size_t>(k)].first, t.texto);
      ASSERT_EQ(idx.ValorEm(static_cast<size_t>(k)), 10 * k);
    }
    ASSERT_EQ(idx.size(), 300u);
    // A text that was never inserted. When hashes collide its hash is 300 % 3 = 0, shared with a
    // hundred stored texts, and the search must still end in kNenhum.
    TextoComHash fora = texto(300);
    EXPECT_EQ(idx.Procura(fora.texto, fora.hash), IndiceTextos<int>::kNenhum);
    // Emptying must clear the hash lookup as well as the items, or the first text would still be
    // found.
    idx.Esvazia();
    EXPECT_EQ(idx.Procura(texto(0).texto, texto(0).hash), IndiceTextos<int>::kNenhum);
  }
}

TEST(EntregasDasCorridas, LinhasSomasETabela) {
  // The same symbol, period and parameter set twice in a run: two lines,
  // one entry in the sums.
  CacheParametros cache;
  RelatorioConjunto otimizacao;
  ResultadoBacktest r = Resultado("PETR4.D - 1(12, 26) 3(5) ", 4, 10000, 10500);
  r.semSinais = false;
  EntregaOtimizacao(r, cache, "P", otimizacao);
  EntregaOtimizacao(r, cache, "P", otimizacao);
  ASSERT_EQ(otimizacao.linhas.size(), 2u);
  EXPECT_EQ(otimizacao.tituloPrimeiraColuna, "Parâmetro");
  EXPECT_EQ(cache.Somas("1(12, 26) 3(5) .P")->Texto(), "1;4;500;10500");

  // A list search on a contract whose entries all fall outside its life:
  // a line with zero counts, no row in the simulator's table.
  EntradaBacktest e;
  // With this marker in Aplic the starting capital is read from txtAplica, hence the 10000
  // expected in the line below.
  e.Aplic = kAplicBuscaLista;
  e.txtAplica = "10000";
  e.MeExcel = 2;
  e.simbolo = "WINQ10";
  e.lblTit = "WINQ10 (WINQ10) - Mini Índice 18/08/10 (BMF)";
  // Element 0 is filler, since bars count from 1: the signals name bars 1 and 2. Both dates lie
  // after the 18/08/10 in the title, so neither signal may open a trade.
  const std::vector<std::string> datas = {"", "20/08/10", "23/08/10"};
  const std::vector<double> precos = {0, 60000, 61000};
  // Signal prices are in hundredths, so 6000000 stands for the close of 60000.
  const ResultadoBacktest fora = Estrategia(
      e, {{TipoSinalExecutado::Compra, 1, "20/08/10", 6000000}, {TipoSinalExecutado::Venda, 2, "23/08/10", 6100000}},
      {datas, precos, precos});
  RelatorioConjunto busca;
  TabelaOperMLP tabela;
  EntregaBuscaLista(fora, busca, tabela, "WINQ10", ResumoEstrategia{});
  ASSERT_EQ(busca.linhas.size(), 1u);
  EXPECT_EQ(busca.linhas[0].Papel, "WINQ10.D");
  EXPECT_EQ(busca.linhas[0].OperEntr, 0);
  EXPECT_EQ(busca.linhas[0].UltDataCompr, "");
  // With no trade made, the capital comes out as it went in.
  EXPECT_DOUBLE_EQ(busca.linhas[0].Aplic, 10000);
  EXPECT_EQ(busca.tituloPrimeiraColuna, "Papel");
  EXPECT_EQ(tabela.NumOperMLP(), 0u);
  // An empty list: nothing at all.
  EntregaBuscaLista(Estrategia(e, {}, {datas, precos, precos}), busca, tabela, "WINQ10", ResumoEstrategia{});
  // Still the one line from the delivery before.
  EXPECT_EQ(busca.linhas.size(), 1u);
}

// Each piece of the description ends in a bar, so splitting it leaves an empty last piece, which
// shows as a blank line in the summary. An hDayTrade of 9999 is written as the last bar instead of
// as a time.
ResumoEstrategia Resumo() {
  ResumoEstrategia s;
  s.AplicInicial = 10000;
  s.MeuLote = 0;
  s.descricao = "Comprados: IFR (14)|Vendidos: IFR (14)|";
  s.CorretF = 10;
  s.CorretP = 0.5;
  s.filtros.hDayTrade = 9999;
  return s;
}

TEST(ResumoEstrategia, LinhasDoResumoEDoLog) {
  ResumoEstrategia s = Resumo();
  std::vector<std::string> l = LinhasResumo(s, false);
  const std::vector<std::string> esperadas = {"Aplic Inicial: R$ 10000 (Lote: 0) - Op. Comprado",
                                              "Comprados: IFR (14)",
                                              "Vendidos: IFR (14)",
                                              "",
                                              "Corretagem: Fixa = R$ 10 / Percentual = 0,5 %",
                                              "Buscar Histórico Máximo: Não",
                                              "Day-Trade: Não - Última Barra",
                                              ""};
  EXPECT_EQ(l, esperadas);
  // The log joins the same lines with CR LF between them and none after the last. The empty eighth
  // line therefore shows only as the line end at the close.
  EXPECT_EQ(LogDasOperacoes(s),
            "Aplic Inicial: R$ 10000 (Lote: 0) - Op. Comprado\r\nComprados: IFR (14)\r\nVendidos: IFR (14)\r\n\r\n"
            "Corretagem: Fixa = R$ 10 / Percentual = 0,5 %\r\nBuscar Histórico Máximo: Não\r\n"
            "Day-Trade: Não - Última Barra\r\n");
  // Filter lists carry a dash after each entry, and the text drops the final one: "09-10-" becomes
  // "09-10".
  s.filtros.HorasFiltradas = "09-10-";
  s.filtros.DiasFiltradas = "5-";
  s.filtros.booDayTrade = true;
  // The limit is exclusive and is shown as one less: 1700 reads 1699.
  s.filtros.hDayTrade = 1700;
  s.CV = 1;
  l = LinhasResumo(s, false);
  EXPECT_EQ(l[0], "Aplic Inicial: R$ 10000 (Lote: 0) - Op. Vendido");
  EXPECT_EQ(l[6], "Day-Trade: Sim - 1699");
  EXPECT_EQ(l[8], "Excluindo Dias: 5");
  EXPECT_EQ(l[9], "Excluindo Horas: 09-10");
  const std::string log = LogDasOperacoes(s);
  // The log words the day filter differently from the summary lines, "Dias do Mês" against "Dias".
  EXPECT_NE(log.find("Day-Trade: Sim - 1699\r\n\r\nExcluindo Dias do Mês: 5\r\nExcluindo Horas: 09-10"),
            std::string::npos);
  EXPECT_EQ(log.substr(log.size() - 5), "09-10") << "no line end after the last filter";
}

// An empty exit date with an exit value of 0 makes a trade that is still open.
OperacaoBacktest Op(const std::string& de, double ve, const std::string& ds, double vs) {
  OperacaoBacktest o;
  o.DataEntrada = de;
  o.ValorEntrada = ve;
  o.DataSaida = ds;
  o.ValorSaida = vs;
  return o;
}

TEST(TabelaOperMLP, OrdemDeEntradaEPrimeiroPapel) {
  TabelaOperMLP t;
  // While PrimoMLP names a symbol, trades of other symbols add no rows, though their log is still
  // written. The arrival of that symbol clears it, and from then on other symbols may enter.
  t.PrimoMLP = "VALE3";
  ResultadoBacktest petr;
  petr.operacoes = {Op("04/01/10", 1000, "05/01/10", 1100)};
  AcrescentaTabelaMLP(t, petr, "PETR4", Resumo());
  EXPECT_EQ(t.NumOperMLP(), 0u) << "the table begins with the symbol the search wants first";
  EXPECT_FALSE(t.LogOperacoes.empty());

  ResultadoBacktest vale;
  vale.operacoes = {Op("05/01/10 10:00", 2000, "05/01/10 11:00", 2100), Op("07/01/10", 2000, "", 0)};
  AcrescentaTabelaMLP(t, vale, "VALE3", Resumo());
  ASSERT_EQ(t.NumOperMLP(), 2u);
  EXPECT_TRUE(t.PrimoMLP.empty());
  // The last column names the symbol. Column 5 holds "0" for this closed trade but stays empty for
  // the open one in the next row.
  const std::array<std::string, 9> primeira = {"05/01/10 10:00", "2000", "05/01/10 11:00", "2100", "", "0", "", "0",
                                               "VALE3"};
  EXPECT_EQ(t.TabOperMLP[0], primeira);
  EXPECT_EQ(t.TabOperMLP[1][2], "");
  EXPECT_EQ(t.TabOperMLP[1][5], "");

  // A trade earlier than the last row is left out; later ones enter.
  ResultadoBacktest itau;
  // The last row was entered on 07/01/10, so the trade of 06/01/10 is dropped and the one of
  // 08/01/10 goes in: 2 + 1 = 3 rows.
  itau.operacoes = {Op("06/01/10", 1, "06/01/10", 2), Op("08/01/10", 3, "09/01/10", 4)};
  AcrescentaTabelaMLP(t, itau, "ITUB4", Resumo());
  ASSERT_EQ(t.NumOperMLP(), 3u);
  EXPECT_EQ(t.TabOperMLP[2][0], "08/01/10");
  // ModoMLP lifts the order check, so the same two trades both go in, the repeated one included: 3
  // + 2 = 5.
  t.ModoMLP = true;
  AcrescentaTabelaMLP(t, itau, "ITUB4", Resumo());
  EXPECT_EQ(t.NumOperMLP(), 5u) << "a saved package takes every trade";
}

// Keys are row and column, both from 0. A cell the sheet doesn't hold has no key, so at() throws
// for it and count() tells it from a cell with empty text.
std::map<std::pair<int, int>, QJsonObject> Celulas(const teste::Leitura& l) {
  std::map<std::pair<int, int>, QJsonObject> m;
  for (const QJsonObject& c : l.celulas) m[{c["r"].toInt(), c["c"].toInt()}] = c;
  return m;
}

TEST(PlanilhaBacktest, LidaDeVoltaIgualAoResultado) {
  teste::PastaTemporaria pasta;
  EntradaBacktest e;
  e.Aplic = 10000;
  e.MeuLote = 100;
  e.booCorret = true;
  // The fixed charge falls on entry and exit, so each trade costs 20.
  e.CorretF = 10;
  ResultadoBacktest r;
  r.AplicInicial = 10000;
  r.operacoes = {Op("04/01/10", 1000, "05/01/10", 1100), Op("06/01/10", 1234.5, "07/01/10", 1200)};
  ResumoEstrategia s = Resumo();
  s.filtros.HorasFiltradas = "09-10-";
  const std::string arquivo = pasta.Arquivo("estrategia.xls");
  ASSERT_EQ(ExportaPlanilha(arquivo, r, e, s, "PETR4"), 0);
  const auto leitura = teste::LeComSheetJS(arquivo);
  ASSERT_TRUE(leitura.has_value());
  const auto c = Celulas(*leitura);
  auto texto = [&](int l, int col) { return c.at({l, col})["v"].toString().toStdString(); };
  auto numero = [&](int l, int col) { return c.at({l, col})["v"].toDouble(); };
  EXPECT_EQ(texto(0, 0), "Data Compra");
  EXPECT_EQ(texto(0, 6), "Corretagem + Emolumentos (R$)");
  // Independent running capital: 10000 + 100 - 20, then - 34.5 - 20.
  const double c1 = 10000 + 100 - 20, c2 = c1 - 34.5 - 20;
  EXPECT_EQ(texto(1, 0), "04/01/10");
  EXPECT_DOUBLE_EQ(numero(1, 1), 1000);
  EXPECT_EQ(texto(1, 2), "05/01/10");
  EXPECT_DOUBLE_EQ(numero(1, 3), 1100);
  // The percentage is net of brokerage and relative to the capital before the trade: 10080 / 10000
  // - 1 = 0.8%.
  EXPECT_NEAR(numero(1, 4), 0.8, 1e-9);
  EXPECT_DOUBLE_EQ(numero(1, 5), c1);
  EXPECT_DOUBLE_EQ(numero(1, 6), 20);
  EXPECT_DOUBLE_EQ(numero(2, 1), 1234.5);
  // Measured against the running 10080, not the initial capital: 10025.5 / 10080 - 1 gives -0.54
  // after rounding to two decimals.
  EXPECT_NEAR(numero(2, 4), std::round((c2 / c1 - 1) * 10000) / 100, 1e-9);
  EXPECT_DOUBLE_EQ(numero(2, 5), c2);
  // The summary in column 9: the description's empty last piece is a cell,
  // the row before the filters has none.
  EXPECT_EQ(texto(0, 8), "Aplic Inicial: R$ 10000 (Lote: 0) - Op. Comprado");
  EXPECT_EQ(texto(1, 8), "Comprados: IFR (14)");
  EXPECT_EQ(texto(3, 8), "");
  EXPECT_EQ(texto(6, 8), "Day-Trade: Não - Última Barra");
  EXPECT_EQ(c.count({7, 8}), 0u);
  EXPECT_EQ(texto(8, 8), "Excluindo Horas: 09-10");

  // Compounding and a sold strategy: the entry is the sale.
  e.Acumula = 1;
  e.booCorret = false;
  e.CV = 1;
  // Sold at 1100 and bought back at 1000, a gain of 100 per unit. With compounding the whole
  // capital is staked: 10000 * 100 / 1100 adds about 909.09, and no brokerage is taken off.
  r.operacoes = {Op("04/01/10", 1100, "05/01/10", 1000)};
  ASSERT_EQ(ExportaPlanilha(arquivo, r, e, s, "PETR4"), 0);
  const auto outra = Celulas(*teste::LeComSheetJS(arquivo));
  EXPECT_EQ(outra.at({0, 0})["v"].toString().toStdString(), "Data Venda");
  // The tolerance of half a cent allows for a capital rounded to cents.
  EXPECT_NEAR(outra.at({1, 5})["v"].toDouble(), 10000 + 10000 * 100 / 1100.0, 0.005);
  EXPECT_EQ(NomeSugeridoPlanilha("PETR4 - D - Petrobras - Quorvex - https://www.quorvex.com.br",
                                 " - Quorvex - https://www.quorvex.com.br"),
            "Estratégia - PETR4 - D - Petrobras");
  // The chart title ends with the service site, which need not be the maker's:
  // the suffix is the one the title was built with, and no "//" is left.
  const std::string site = "https://servico.exemplo.net:8443";
  EXPECT_EQ(NomeSugeridoPlanilha(TituloGrafico("petr4", "15", "PETROBRAS PN", site), SufixoProduto(site)),
            "Estratégia - PETR4 (15) - PETROBRAS PN");
}

}  // namespace
}  // namespace qv
