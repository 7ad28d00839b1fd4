// The strategy runs with no window: a job's figures against the report's
// back-test of the same signals, the same lines and sums on any number of
// threads, the list search's lines and table, the progress channel as
// tarimba55 reads it, its STOP, and a symbol that does not open.
#include "strategy/corridas/corrida_estrategia.h"

#include <gtest/gtest.h>

#include "support/relogio_teste.h"

#include <atomic>
#include <cmath>
#include <fstream>
#include <future>
#include <iterator>
#include <latch>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>

#include "common/conversoes.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"
#include "platform/relogio.h"
#include "progress_tool/secao_tarimba.h"
#include "strategy/lista_mlp.h"
#include "strategy/signals/mascaras_estrategia.h"
#include "support/pasta_temporaria.h"
#include "strategy/corridas_teste.h"

namespace qv {
namespace {
using teste::DescreveLinhas;

using teste::EstrategiaMedias;
using teste::RegrasTeste;
using teste::SerieOnda;
using teste::SimboloOnda;

// The averages as the plain sums of their closes, and the crossing read
// from them: the independent reading of the slot.
std::vector<LeituraBarra> LeiturasPorSomas(const SerieBarras& s, int p1, int p2) {
  std::vector<LeituraBarra> r(static_cast<size_t>(s.n()) + 1);
  for (int k = std::max(p1, p2); k <= s.n(); ++k) {
    double a = 0, b = 0;
    for (int j = k - p1 + 1; j <= k; ++j) a += s.Fech(j);
    for (int j = k - p2 + 1; j <= k; ++j) b += s.Fech(j);
    a /= p1, b /= p2;
    LeituraBarra& l = r[static_cast<size_t>(k)];
    l.marca = true;
    l.tipo = a > b ? TipoSinalBarra::Compra : a < b ? TipoSinalBarra::Venda : TipoSinalBarra::Zera;
  }
  return r;
}

// The chart's report of the same strategy and set: the independent
// readings through a pass of its own and the back-test with the capital
// typed (report mode).
ResultadoBacktest RelatorioDoGrafico(const EstrategiaCorrida& e, const SimboloCorrida& s, int p1, int p2) {
  const SeriePasse serie = PreparaSeriePasse(s.serie, s.sessao);
  ConfiguracaoPasse cfg = e.passe;
  cfg.simbolo = s.simbolo;
  cfg.titulo = s.titulo;
  ServicoPasseSinais nada;
  EstadoPasseSinais estado;
  PasseSinais passe(serie, cfg, nada, estado);
  bool comprado = false, vendido = false, stop = false;
  const std::vector<LeituraBarra> l = LeiturasPorSomas(s.serie, p1, p2);
  for (int k = 1; k <= s.serie.n(); ++k) {
    if (!l[static_cast<size_t>(k)].marca) continue;
    double preco = 0;
    passe.Marca(l[static_cast<size_t>(k)].tipo, k, 3, comprado, vendido, stop, preco);
  }
  EntradaBacktest b = e.backtest;
  b.Aplic = 10000;
  b.simbolo = s.simbolo;
  b.lblTit = s.titulo;
  b.fVar[0][3] = p1;
  b.fVar[1][3] = p2;
  std::vector<std::string> datas(serie.Data.begin(), serie.Data.begin() + s.serie.n() + 1);
  return Estrategia(b, estado.sinais, {datas, s.serie.Aberts(), s.serie.Fechs()});
}

ConjuntoParametros Conjunto(int p1, int p2) {
  ConjuntoParametros c{};
  c[3] = {static_cast<int16_t>(p1), static_cast<int16_t>(p2), 0, 0};
  return c;
}

TEST(CruzamentoMedias, LeiturasIguaisAsSomasDiretas) {
  const SerieBarras s = SerieOnda(300, 0.3);
  const CruzamentoMedias fonte;
  for (auto [p1, p2] : {std::pair{1, 2}, {5, 20}, {9, 21}, {21, 9}, {40, 40}, {299, 300}, {300, 301}}) {
    SCOPED_TRACE(std::to_string(p1) + "/" + std::to_string(p2));
    std::vector<LeituraBarra> l;
    fonte.Leituras(s, {static_cast<int16_t>(p1), static_cast<int16_t>(p2), 0, 0}, l);
    const std::vector<LeituraBarra> esperadas = LeiturasPorSomas(s, p1, p2);
    ASSERT_EQ(l.size(), esperadas.size());
    int marcadas = 0;
    for (size_t k = 0; k < l.size(); ++k) {
      EXPECT_EQ(l[k].marca, esperadas[k].marca) << "bar " << k;
      if (l[k].marca && esperadas[k].marca) {
        EXPECT_EQ(l[k].tipo, esperadas[k].tipo) << "bar " << k;
      }
      marcadas += l[k].marca;
    }
    EXPECT_EQ(marcadas, std::max(0, 300 - std::max(p1, p2) + 1));
  }
  // A period below 1 hands nothing.
  std::vector<LeituraBarra> l;
  fonte.Leituras(s, {0, 5, 0, 0}, l);
  for (const LeituraBarra& x : l) EXPECT_FALSE(x.marca);
}

TEST(CorridaEstrategia, TrabalhoIgualAoRelatorioDoGrafico) {
  const CruzamentoMedias fonte;
  const RegrasTeste regras[] = {{0, 0, false, false}, {1, 0, false, false}, {0, 1, false, false},
                                {0, 0, true, false},  {1, 1, true, false},  {0, 0, false, true}};
  std::vector<SimboloCorrida> simbolos;
  simbolos.push_back(SimboloOnda("DEMO3", 400, 0.0));
  const std::vector<ConjuntoParametros> conjuntos = {Conjunto(5, 20), Conjunto(9, 21), Conjunto(3, 40)};
  for (const RegrasTeste& r : regras) {
    SCOPED_TRACE("CV " + std::to_string(r.CV) + " acumula " + std::to_string(r.Acumula) + " corretagem " +
                 std::to_string(r.corretagem) + " stop " + std::to_string(r.stopLoss));
    const EstrategiaCorrida e = EstrategiaMedias(fonte, r);
    OpcoesCorrida op;
    op.threads = 2;
    CorridaEstrategia corrida(TipoCorrida::Otimizacao, e, simbolos, conjuntos, op);
    corrida.ExecutaAteOFim();
    const ResultadoCorrida& res = corrida.Resultado();
    ASSERT_EQ(res.resultados.size(), conjuntos.size());
    for (size_t k = 0; k < conjuntos.size(); ++k) {
      const int p1 = conjuntos[k][3][0], p2 = conjuntos[k][3][1];
      const ResultadoBacktest grafico = RelatorioDoGrafico(e, simbolos[0], p1, p2);
      const ResultadoBacktest& job = res.resultados[k];
      ASSERT_GT(grafico.NumEntradas, 2) << "the series must trade for the comparison to mean something";
      EXPECT_EQ(job.NumEntradas, grafico.NumEntradas);
      EXPECT_EQ(job.NumSaidas, grafico.NumSaidas);
      EXPECT_EQ(job.NumGanhos, grafico.NumGanhos);
      EXPECT_DOUBLE_EQ(job.Aplic, grafico.Aplic);
      EXPECT_DOUBLE_EQ(job.Custos, grafico.Custos);
      EXPECT_DOUBLE_EQ(job.MaiorGanho, grafico.MaiorGanho);
      EXPECT_DOUBLE_EQ(job.MaiorPerda, grafico.MaiorPerda);
      EXPECT_EQ(job.MaxGanhoX, grafico.MaxGanhoX);
      EXPECT_EQ(job.MaxPerdaX, grafico.MaxPerdaX);
      EXPECT_EQ(job.Papel, "DEMO3.D - 4(" + std::to_string(p1) + ", " + std::to_string(p2) + ") ");
    }
    EXPECT_EQ(res.relatorio.linhas.size(), conjuntos.size());
  }
}

TEST(CorridaEstrategia, MesmasLinhasSomasEMelhorEmQualquerNumeroDeThreads) {
  const CruzamentoMedias fonte;
  RegrasTeste regras;
  regras.corretagem = true;
  const EstrategiaCorrida e = EstrategiaMedias(fonte, regras);
  std::vector<SimboloCorrida> simbolos = {SimboloOnda("AAAA3", 500, 0.0), SimboloOnda("BBBB4", 450, 1.1),
                                          SimboloOnda("CCCC3", 520, 2.3)};
  // 20 x 15 = 300 sets.
  FaixasOtimizacao f;
  f[3][0] = {"3", "22", "1"};
  f[3][1] = {"30", "44", "1"};
  const LeituraGrade g = LeGrade(f);
  ASSERT_TRUE(g.grade) << g.erro;
  ASSERT_EQ(g.grade->conjuntos.size(), 300u);

  std::map<unsigned, ResultadoCorrida> porThreads;
  for (unsigned threads : {1u, 2u, 0u}) {
    OpcoesCorrida op;
    op.threads = threads;
    op.prefixo = "P";
    op.conjunto = true;
    op.nroPapeis = 3;
    CorridaEstrategia corrida(TipoCorrida::Otimizacao, e, simbolos, g.grade->conjuntos, op);
    corrida.ExecutaAteOFim();
    porThreads[threads] = corrida.Resultado();
  }
  const ResultadoCorrida& serial = porThreads[1];
  ASSERT_EQ(serial.relatorio.linhas.size(), 900u);
  EXPECT_EQ(serial.relatorio.linhas[0].Papel, "AAAA3.D - 4(3, 30) ");
  EXPECT_EQ(serial.relatorio.linhas[300].Papel, "BBBB4.D - 4(3, 30) ");
  EXPECT_EQ(serial.relatorio.linhas[899].Papel, "CCCC3.D - 4(22, 44) ");
  for (unsigned threads : {2u, 0u}) {
    SCOPED_TRACE(threads);
    const ResultadoCorrida& r = porThreads[threads];
    EXPECT_EQ(DescreveLinhas(r.relatorio), DescreveLinhas(serial.relatorio));
    ASSERT_EQ(r.cache.Todas().size(), serial.cache.Todas().size());
    for (const auto& [nome, somas] : serial.cache.Todas()) EXPECT_EQ(r.cache.Somas(nome)->Texto(), somas.Texto());
    EXPECT_EQ(CorridaEstrategia::MelhorLinha(r.relatorio), CorridaEstrategia::MelhorLinha(serial.relatorio));
  }

  // The sums of each set over the three symbols, added up here from the
  // lines themselves.
  ASSERT_EQ(serial.cache.Todas().size(), 300u);
  for (size_t k = 0; k < 300; ++k) {
    long long entradas = 0;
    double capital = 0;
    for (size_t s = 0; s < 3; ++s) {
      entradas += serial.relatorio.linhas[s * 300 + k].OperEntr;
      capital += serial.relatorio.linhas[s * 300 + k].Aplic;
    }
    const SomasParametros* somas =
        serial.cache.Somas(CacheParametros::NomeCache(RotuloConjunto(g.grade->conjuntos[k]), "P"));
    ASSERT_NE(somas, nullptr);
    EXPECT_EQ(somas->testes, 3);
    EXPECT_EQ(somas->entradas, entradas);
    EXPECT_NEAR(somas->capital, capital, 1e-6);
    EXPECT_NEAR(somas->resultado, capital - 30000, 1e-6);
  }
  // The best line is the highest final capital, found here by a scan of
  // our own.
  size_t melhor = 0;
  for (size_t k = 1; k < serial.relatorio.linhas.size(); ++k)
    if (serial.relatorio.linhas[k].Aplic > serial.relatorio.linhas[melhor].Aplic) melhor = k;
  EXPECT_EQ(CorridaEstrategia::MelhorLinha(serial.relatorio), static_cast<int>(melhor));
}

TEST(CorridaEstrategia, BuscaListaLinhasTabelaECanal) {
  teste::PastaTemporaria pasta;
  const CruzamentoMedias fonte;
  const EstrategiaCorrida e = EstrategiaMedias(fonte);
  int linhas = 0;
  const std::vector<LinhaLista> lista = LinhasDaLista("aaaa3 \r\n\r\nBB BB4\r\ncccc3\r\n", &linhas);
  ASSERT_EQ(linhas, 4);
  ASSERT_EQ(lista.size(), 3u);
  std::vector<SimboloCorrida> simbolos;
  const double fases[] = {0.0, 1.1, 2.3};
  for (size_t k = 0; k < lista.size(); ++k)
    simbolos.push_back(SimboloOnda(lista[k].simbolo, 400, fases[k], lista[k].linha));

  CanalCorrida canal;
  ASSERT_TRUE(canal.Abre(teste::RelogioDaMaquina().Agora(), PosicaoDaTarimba(0, 0, 12000, 9000), 1));
  OpcoesCorrida op;
  op.MeExcel = 2;
  op.linhasLista = linhas;
  CorridaEstrategia corrida(TipoCorrida::BuscaLista, e, simbolos, {}, op);
  corrida.Inicia();
  uint64_t tique = 0;
  while (corrida.Tique(&canal, tique)) tique += 1;
  const ResultadoCorrida& r = corrida.Resultado();
  ASSERT_EQ(r.relatorio.linhas.size(), 3u);
  EXPECT_EQ(r.relatorio.linhas[0].Papel, "AAAA3.D");
  EXPECT_EQ(r.relatorio.linhas[1].Papel, "BBBB4.D");
  EXPECT_EQ(r.relatorio.linhas[2].Papel, "CCCC3.D");
  // Each symbol's line is the report's back-test of the strategy's own set.
  for (size_t k = 0; k < 3; ++k) {
    const ResultadoBacktest grafico = RelatorioDoGrafico(e, simbolos[k], 9, 21);
    EXPECT_EQ(r.relatorio.linhas[k].OperEntr, grafico.NumEntradas);
    EXPECT_DOUBLE_EQ(r.relatorio.linhas[k].Aplic, grafico.Aplic);
  }
  // The simulator's table holds the symbols' trades, each row's symbol in
  // its last column.
  EXPECT_GT(r.tabela.NumOperMLP(), 0u);
  for (const auto& linha : r.tabela.TabOperMLP) EXPECT_TRUE(linha[8] == "AAAA3" || linha[8] == "BBBB4" || linha[8] == "CCCC3");
  EXPECT_FALSE(r.abortada);

  // The last write, whatever the interval: the last symbol's line (blank
  // lines counted) and number, the title up to its bracket.
  const ValoresSecao v = SecaoTarimbaConfig(canal.Id()).Le();
  EXPECT_EQ(v.Conj, "False");
  EXPECT_EQ(v.NiT, "4");
  EXPECT_EQ(v.NroPap, "4");
  EXPECT_EQ(v.Ni, "4");
  EXPECT_EQ(v.NiPap, "3");
  EXPECT_EQ(v.Tarimba, "CCCC3 ");
  EXPECT_EQ(v.TiT, "400");
  EXPECT_EQ(v.Ti, "400");
}

// A list of a stock and a future: each symbol's line is the report of the
// strategy with that symbol's own quantity and factor (the future's 1
// contract of factor 0.2, not the stock's 100 of the window), and a symbol
// without a factor of its own keeps the strategy's.
TEST(CorridaEstrategia, BuscaListaCadaSimboloComSeuLoteESeuFator) {
  const CruzamentoMedias fonte;
  EstrategiaCorrida e = EstrategiaMedias(fonte);
  e.backtest.MeuLote = 100;
  e.backtest.MeuFator = 1;
  std::vector<SimboloCorrida> simbolos;
  simbolos.push_back(SimboloOnda("DEMO3", 400, 0.0, 1));
  simbolos.back().lote = 100;
  simbolos.push_back(SimboloOnda("WINFUT", 400, 1.1, 2));
  simbolos.back().titulo = "WINFUT (BMF) (D) - DEMONSTRAÇÃO ON - Quorvex";
  simbolos.back().lote = 1;
  simbolos.back().fator = 0.2;
  OpcoesCorrida op;
  op.threads = 2;
  CorridaEstrategia corrida(TipoCorrida::BuscaLista, e, simbolos, {}, op);
  corrida.ExecutaAteOFim();
  const RelatorioConjunto& r = corrida.Resultado().relatorio;
  ASSERT_EQ(r.linhas.size(), 2u);
  const struct {
    long lote;
    double fator;
  } proprios[] = {{100, 1}, {1, 0.2}};
  for (size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(simbolos[k].simbolo);
    EstrategiaCorrida propria = e;
    propria.backtest.MeuLote = proprios[k].lote;
    propria.backtest.MeuFator = proprios[k].fator;
    const ResultadoBacktest grafico = RelatorioDoGrafico(propria, simbolos[k], 9, 21);
    ASSERT_GT(grafico.NumEntradas, 2) << "the series must trade for the comparison to mean something";
    EXPECT_EQ(r.linhas[k].OperEntr, grafico.NumEntradas);
    EXPECT_DOUBLE_EQ(r.linhas[k].Aplic, grafico.Aplic);
    EXPECT_DOUBLE_EQ(r.linhas[k].MaiorGanho, grafico.MaiorGanho);
    EXPECT_DOUBLE_EQ(r.linhas[k].MaiorPerda, grafico.MaiorPerda);
  }
  // The future's result is a fifth of a contract's points, far from the
  // stock's hundred shares at factor 1.
  EstrategiaCorrida daJanela = e;
  const ResultadoBacktest comoAcao = RelatorioDoGrafico(daJanela, simbolos[1], 9, 21);
  EXPECT_NE(r.linhas[1].Aplic, comoAcao.Aplic);
}

// With a simulator package open the search's table takes every trade of
// every symbol as it comes, also one that starts before the row above it:
// the second symbol's rows follow the first's whole. Without it a trade
// earlier than the last row stays out, so the rows keep their time order.
TEST(CorridaEstrategia, BuscaListaComPacoteTomaTodasAsOperacoes) {
  teste::PastaTemporaria pasta;
  const CruzamentoMedias fonte;
  const EstrategiaCorrida e = EstrategiaMedias(fonte);
  const std::vector<SimboloCorrida> simbolos = {SimboloOnda("AAAA3", 400, 0.0, 1), SimboloOnda("BBBB4", 400, 1.1, 2)};
  // Each symbol's trades as its chart's own report makes them.
  std::vector<std::string> todas;
  for (const SimboloCorrida& s : simbolos)
    for (const OperacaoBacktest& o : RelatorioDoGrafico(e, s, 9, 21).operacoes) todas.push_back(o.DataEntrada + " " + s.simbolo);
  for (const bool pacote : {false, true}) {
    SCOPED_TRACE(pacote);
    OpcoesCorrida op;
    op.MeExcel = 2;
    op.linhasLista = 2;
    op.ModoMLP = pacote;
    CorridaEstrategia corrida(TipoCorrida::BuscaLista, e, simbolos, {}, op);
    corrida.ExecutaAteOFim();
    const TabelaOperMLP& t = corrida.Resultado().tabela;
    std::vector<std::string> linhas;
    bool foraDeOrdem = false;
    for (size_t k = 0; k < t.TabOperMLP.size(); ++k) {
      linhas.push_back(t.TabOperMLP[k][0] + " " + t.TabOperMLP[k][8]);
      foraDeOrdem = foraDeOrdem || (k > 0 && DataHoraParaAMDHM(t.TabOperMLP[k][0]) <
                                                 DataHoraParaAMDHM(t.TabOperMLP[k - 1][0]));
    }
    if (pacote) {
      EXPECT_EQ(linhas, todas);
      EXPECT_TRUE(foraDeOrdem) << "BBBB4's first trade starts before AAAA3's last";
    } else {
      EXPECT_LT(linhas.size(), todas.size());
      EXPECT_FALSE(foraDeOrdem);
    }
  }
}

// The simulator's search names its first ticked contract: the symbols
// before it leave no trade in the table, which opens on that contract's
// first trade and goes on with it in order.
TEST(CorridaEstrategia, BuscaListaAbreATabelaNoPrimeiroContratoMarcado) {
  teste::PastaTemporaria pasta;
  const CruzamentoMedias fonte;
  const EstrategiaCorrida e = EstrategiaMedias(fonte);
  const std::vector<SimboloCorrida> simbolos = {SimboloOnda("AAAA3", 400, 0.0, 1), SimboloOnda("BBBB4", 400, 1.1, 2)};
  std::vector<std::string> deBBBB4;
  for (const OperacaoBacktest& o : RelatorioDoGrafico(e, simbolos[1], 9, 21).operacoes)
    deBBBB4.push_back(o.DataEntrada + " BBBB4");
  ASSERT_FALSE(deBBBB4.empty());
  OpcoesCorrida op;
  op.MeExcel = 2;
  op.linhasLista = 2;
  op.PrimoMLP = "BBBB4";
  CorridaEstrategia corrida(TipoCorrida::BuscaLista, e, simbolos, {}, op);
  corrida.ExecutaAteOFim();
  std::vector<std::string> linhas;
  for (const auto& l : corrida.Resultado().tabela.TabOperMLP) linhas.push_back(l[0] + " " + l[8]);
  EXPECT_EQ(linhas, deBBBB4);
}

// A list search writing the simulator's trade list: every closed trade's
// lines, symbol after symbol, as each symbol's pass makes them on its own
// (the runs that drop the lines never have them made; this one must).
// The trade collection only fills the table: a list search's lines, their
// captions too, are the same without it.
TEST(CorridaEstrategia, BuscaListaSemTabelaTemAsMesmasLinhas) {
  const CruzamentoMedias fonte;
  EstrategiaCorrida e = EstrategiaMedias(fonte);
  // The price pane's study gives the lines their caption.
  e.backtest.estudoPainel[3] = ": Médias{[9_21]}";
  const std::vector<SimboloCorrida> simbolos = {SimboloOnda("AAAA3", 400, 0.0, 1), SimboloOnda("BBBB4", 400, 1.1, 2)};
  std::map<int, std::string> linhas;
  for (int MeExcel : {0, 1}) {
    OpcoesCorrida op;
    op.MeExcel = MeExcel;
    op.threads = 2;
    op.linhasLista = 2;
    CorridaEstrategia corrida(TipoCorrida::BuscaLista, e, simbolos, {}, op);
    corrida.ExecutaAteOFim();
    const RelatorioConjunto& r = corrida.Resultado().relatorio;
    ASSERT_EQ(r.linhas.size(), 2u);
    EXPECT_FALSE(r.linhas[0].Nomes.empty());
    linhas[MeExcel] = DescreveLinhas(r);
  }
  EXPECT_EQ(linhas[0], linhas[1]);
}

TEST(CorridaEstrategia, BuscaListaGravaAListaDoSimulador) {
  teste::PastaTemporaria pasta;
  const CruzamentoMedias fonte;
  const EstrategiaCorrida e = EstrategiaMedias(fonte);
  const std::vector<SimboloCorrida> simbolos = {SimboloOnda("AAAA3", 400, 0.0, 1), SimboloOnda("BBBB4", 400, 1.1, 2)};
  const auto le = [](const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };

  OpcoesCorrida op;
  op.MeExcel = 2;
  op.threads = 2;
  op.arquivoMLP = pasta.Arquivo("MLP.1.dat");
  EstadoListaMLP daCorrida;
  op.listaMLP = &daCorrida;
  CorridaEstrategia corrida(TipoCorrida::BuscaLista, e, simbolos, {}, op);
  corrida.ExecutaAteOFim();

  EstadoListaMLP daReferencia;
  const std::string referencia = pasta.Arquivo("referencia.dat");
  size_t linhas = 0;
  // Each job by hand, asking for the trade-filter records as the run does.
  EstrategiaCorrida comRegistros = e;
  comRegistros.passe.registrosMLP = true;
  for (const SimboloCorrida& s : simbolos) {
    const SimboloPreparado preparado(s, comRegistros, {comRegistros.parametros});
    const ResultadoBacktest r = AvaliaTrabalho(comRegistros, preparado, comRegistros.parametros, kAplicBuscaLista);
    linhas += r.RegistrosMLP.size();
    for (const std::string& linha : r.RegistrosMLP) GravaSinalMLP(linha, "OK.", s.titulo, daReferencia, referencia);
  }
  EXPECT_GT(linhas, 0u);
  EXPECT_FALSE(le(referencia).empty());
  EXPECT_EQ(le(op.arquivoMLP), le(referencia));
}

// Fixed readings of a small series: bought on bar 2, sold on bar 4, bought
// on bar 6, sold on bar 7 (a reading at every bar, as a pane hands them).
class FonteDuasOperacoes : public FonteLeituras {
 public:
  void Leituras(const SerieBarras& s, const std::array<int16_t, 4>&, std::vector<LeituraBarra>& l) const override {
    l.assign(static_cast<size_t>(s.n()) + 1, {});
    const TipoSinalBarra C = TipoSinalBarra::Compra, V = TipoSinalBarra::Venda, Z = TipoSinalBarra::Zera;
    const TipoSinalBarra tipos[] = {Z, Z, C, C, V, V, C, V, V};
    for (int k = 1; k <= s.n(); ++k) {
      l[static_cast<size_t>(k)].marca = true;
      l[static_cast<size_t>(k)].tipo = tipos[k];
    }
  }
};

TEST(CorridaEstrategia, BuscaListaGravaCadaBarraDasOperacoes) {
  // Bar k, dated 3 + k January 2021: open 10 + k, close 10.5 + k, high
  // 10.75 + k, low 9.75 + k. Signals fire at once, at the bar's close.
  SimboloCorrida simbolo;
  simbolo.simbolo = "PETR4";
  simbolo.titulo = "PETR4 (D) - DEMONSTRAÇÃO ON - Quorvex";
  simbolo.linha = 1;
  for (int k = 1; k <= 8; ++k) {
    Barra b;
    b.data = DataBarra{20210104 + k - 1, 0, FormaData::Dia};
    b.abert = 10 + k;
    b.fech = 10.5 + k;
    b.max = 10.75 + k;
    b.min = 9.75 + k;
    b.vol = 1000;
    ASSERT_TRUE(simbolo.serie.Acrescenta(b));
  }
  const FonteDuasOperacoes fonte;
  EstrategiaCorrida e = EstrategiaMedias(CruzamentoMedias());
  e.estudos = {{3, &fonte}};
  teste::PastaTemporaria pasta;
  OpcoesCorrida op;
  op.MeExcel = 2;
  op.threads = 2;
  op.arquivoMLP = pasta.Arquivo("MLP.1.dat");
  EstadoListaMLP lista;
  op.listaMLP = &lista;
  CorridaEstrategia corrida(TipoCorrida::BuscaLista, e, {simbolo}, {}, op);
  corrida.ExecutaAteOFim();
  std::ifstream f(op.arquivoMLP, std::ios::binary);
  // The entry record: the entry price over the bar's low; the bar inside:
  // its high and low; the exit: the exit price as both, closed by "#".
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}),
            "_E(202101050000)[2]Ma12,5Mi11,75\r\n"
            "_M(202101060000)[2]Ma13,75Mi12,75\r\n"
            "_S(202101070000)[2]Ma14,5Mi14,5#\r\n"
            "_E(202101090000)[6]Ma16,5Mi15,75\r\n"
            "_S(202101100000)[6]Ma17,5Mi17,5#\r\n");
}

// Readings that wait, at their first call, until the test lets them go.
class FonteRetida : public FonteLeituras {
 public:
  std::latch entrou{1};
  std::latch solta{1};
  mutable std::once_flag uma;
  void Leituras(const SerieBarras& s, const std::array<int16_t, 4>& p, std::vector<LeituraBarra>& l) const override {
    std::call_once(uma, [&] {
      const_cast<std::latch&>(entrou).count_down();
      const_cast<std::latch&>(solta).wait();
    });
    CruzamentoMedias().Leituras(s, p, l);
  }
};

TEST(CorridaEstrategia, ParadaDaFerramentaEntreTrabalhos) {
  teste::PastaTemporaria pasta;
  FonteRetida fonte;
  EstrategiaCorrida e = EstrategiaMedias(CruzamentoMedias());
  e.estudos = {{3, &fonte}};
  std::vector<SimboloCorrida> simbolos = {SimboloOnda("AAAA3", 300, 0.0), SimboloOnda("BBBB4", 300, 1.0)};
  const std::vector<ConjuntoParametros> conjuntos = {Conjunto(5, 20), Conjunto(6, 20), Conjunto(7, 20)};
  CanalCorrida canal;
  ASSERT_TRUE(canal.Abre(teste::RelogioDaMaquina().Agora(), PosicaoDaTarimba(0, 0, 12000, 9000), 1));
  OpcoesCorrida op;
  op.threads = 1;
  CorridaEstrategia corrida(TipoCorrida::Otimizacao, e, simbolos, conjuntos, op);
  corrida.Inicia();
  fonte.entrou.wait();  // job 1 is in hand
  ASSERT_TRUE(SecaoTarimbaConfig(canal.Id()).PedeParada());
  EXPECT_TRUE(corrida.Tique(&canal, 0));  // the job in hand still runs
  fonte.solta.count_down();
  uint64_t tique = 0;
  while (corrida.Tique(&canal, ++tique)) {
  }
  const ResultadoCorrida& r = corrida.Resultado();
  EXPECT_TRUE(r.abortada);
  EXPECT_EQ(r.mesclados, 1u);
  EXPECT_EQ(r.relatorio.linhas.size(), 1u);
  // The abort's end: the section goes, and the tool's reader sees nothing.
  const std::string id = canal.Id();
  EXPECT_EQ(SecaoTarimbaConfig(id).Le().sAPN, "1");
  canal.Encerra();
  EXPECT_TRUE(SecaoTarimbaConfig(id).Le().sAPN.empty());
  EXPECT_TRUE(ListaConfig(kAplicacaoCanal, id).empty());
}

// Counts the sets of parameters it was asked for.
class FonteContada : public FonteLeituras {
 public:
  mutable std::atomic<int> chamadas{0};
  void Leituras(const SerieBarras& s, const std::array<int16_t, 4>& p, std::vector<LeituraBarra>& l) const override {
    ++chamadas;
    CruzamentoMedias().Leituras(s, p, l);
  }
};

TEST(CorridaEstrategia, LeiturasPartilhadasUmaVezPorSimbolo) {
  // Slot 1's study keeps its parameters while slot 4's vary: its readings
  // are made once per symbol, slot 4's once per set.
  FonteContada fixa, variada;
  EstrategiaCorrida e = EstrategiaMedias(CruzamentoMedias());
  e.estudos = {{0, &fixa}, {3, &variada}};
  std::vector<ConjuntoParametros> grade;
  for (int p1 : {3, 4, 5, 6, 7, 8}) {
    ConjuntoParametros c = Conjunto(p1, 30);
    c[0] = {7, 14, 0, 0};
    grade.push_back(c);
  }
  std::vector<SimboloCorrida> simbolos = {SimboloOnda("AAAA3", 300, 0.0), SimboloOnda("BBBB4", 300, 1.0)};
  for (unsigned threads : {1u, 4u}) {
    fixa.chamadas = 0;
    variada.chamadas = 0;
    OpcoesCorrida op;
    op.threads = threads;
    CorridaEstrategia corrida(TipoCorrida::Otimizacao, e, simbolos, grade, op);
    corrida.ExecutaAteOFim();
    EXPECT_EQ(corrida.Resultado().mesclados, 12u);
    EXPECT_EQ(fixa.chamadas.load(), 2);
    EXPECT_EQ(variada.chamadas.load(), 12);
  }
}

TEST(CorridaEstrategia, SimboloQueNaoAbreEncerraNele) {
  const CruzamentoMedias fonte;
  const EstrategiaCorrida e = EstrategiaMedias(fonte);
  std::vector<SimboloCorrida> simbolos = {SimboloOnda("AAAA3", 300, 0.0), SimboloOnda("XXXX9", 300, 1.0),
                                          SimboloOnda("CCCC3", 300, 2.0)};
  simbolos[1].aberto = false;
  for (TipoCorrida tipo : {TipoCorrida::BuscaLista, TipoCorrida::Otimizacao}) {
    for (unsigned threads : {1u, 3u}) {
      OpcoesCorrida op;
      op.threads = threads;
      CorridaEstrategia corrida(tipo, e, simbolos, {Conjunto(5, 20), Conjunto(6, 21)}, op);
      corrida.ExecutaAteOFim();
      const ResultadoCorrida& r = corrida.Resultado();
      EXPECT_EQ(r.simboloFalho, 1);
      const size_t porSimbolo = tipo == TipoCorrida::BuscaLista ? 1 : 2;
      EXPECT_EQ(r.mesclados, porSimbolo);
      for (const LinhaRelatorioConjunto& l : r.relatorio.linhas) EXPECT_EQ(l.Papel.substr(0, 5), "AAAA3");
    }
  }
}

TEST(CorridaEstrategia, LinhasDaLista) {
  struct Caso {
    const char* texto;
    int total;
    std::vector<std::pair<int, std::string>> simbolos;
  };
  const Caso casos[] = {
      {"", 0, {}},
      {"petr4 ", 1, {{1, "PETR4"}}},
      {"PETR4\r\n\r\nvale3.15\r\n", 3, {{1, "PETR4"}, {3, "VALE3.15"}}},
      {"\r\n\r\n", 2, {}},
      {"A\nB", 2, {{1, "A"}, {2, "B"}}},
  };
  for (const Caso& c : casos) {
    int total = -1;
    const std::vector<LinhaLista> l = LinhasDaLista(c.texto, &total);
    EXPECT_EQ(total, c.total) << c.texto;
    std::vector<std::pair<int, std::string>> obtidos;
    for (const LinhaLista& x : l) obtidos.push_back({x.linha, x.simbolo});
    EXPECT_EQ(obtidos, c.simbolos) << c.texto;
  }
}

// A job list that notes the threads its jobs ran on.
class TarefaDosThreads : public TarefaTrabalhos {
 public:
  void Executa(size_t) override {
    std::lock_guard<std::mutex> trava(m);
    ids.insert(std::this_thread::get_id());
  }
  std::mutex m;
  std::set<std::thread::id> ids;
};

TEST(CorridaEstrategia, ThreadsPadraoSaoOsNucleosQueOProgramaPodeUsar) {
  cpu_set_t todos;
  CPU_ZERO(&todos);
  ASSERT_EQ(sched_getaffinity(0, sizeof todos, &todos), 0);
  std::vector<int> nucleos;
  for (int c = 0; c < CPU_SETSIZE && nucleos.size() < 2; ++c)
    if (CPU_ISSET(c, &todos)) nucleos.push_back(c);
  for (size_t quantos = 1; quantos <= nucleos.size(); ++quantos) {
    SCOPED_TRACE(quantos);
    // Pinned on a thread of its own, so the test's thread keeps its cores.
    std::thread([&] {
      cpu_set_t c;
      CPU_ZERO(&c);
      for (size_t k = 0; k < quantos; ++k) CPU_SET(nucleos[k], &c);
      ASSERT_EQ(sched_setaffinity(0, sizeof c, &c), 0);
      EXPECT_EQ(TrabalhosParalelos::ThreadsPadrao(), quantos);
      TarefaDosThreads tarefa;
      TrabalhosParalelos t;
      t.Inicia(tarefa, 64);
      t.Espera();
      EXPECT_LE(tarefa.ids.size(), quantos);
    }).join();
  }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Job 5 holds until the test lets it go; the others finish at once.
class TarefaRetida : public TarefaTrabalhos {
 public:
  std::promise<void> solta;
  std::shared_future<void> soltou = solta.get_future().share();
  void Executa(size_t j) override {
    if (j == 5) soltou.wait();
  }
};

TEST(CorridaEstrategia, DonoDormeAteOLoteAcabarOuOPrazo) {
  TarefaRetida tarefa;
  TrabalhosParalelos t;
  t.Inicia(tarefa, 12, 3);
  // A batch with the held job: the owner gives up at its time limit.
  t.EsperaConcluidos(0, 8, std::chrono::milliseconds(20));
  EXPECT_FALSE(t.Concluido(5));
  // A batch before it: all done when the wait returns.
  t.EsperaConcluidos(0, 5, std::chrono::seconds(60));
  for (size_t k = 0; k < 5; ++k) EXPECT_TRUE(t.Concluido(k)) << k;
  // Let go while the owner sleeps: the worker that finishes it wakes the
  // owner long before the limit (a lost wake-up would sleep it out).
  std::thread solta([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    tarefa.solta.set_value();
  });
  const auto antes = std::chrono::steady_clock::now();
  t.EsperaConcluidos(0, 12, std::chrono::seconds(60));
  EXPECT_LT(std::chrono::steady_clock::now() - antes, std::chrono::seconds(30));
  solta.join();
  for (size_t k = 0; k < 12; ++k) EXPECT_TRUE(t.Concluido(k)) << k;
  t.Espera();
}

// Fixed readings with runs of every length from 1 to 40 bars, some bars
// without a reading, handed either one byte a bar or as whole readings.
class RodadasDeLeituras : public FonteLeituras {
 public:
  explicit RodadasDeLeituras(bool bytes) : bytes_(bytes) {}
  void Leituras(const SerieBarras& s, const std::array<int16_t, 4>& p, std::vector<LeituraBarra>& l) const override {
    std::vector<uint8_t> b;
    Bytes(s, p, b);
    l.assign(b.size(), {});
    for (size_t k = 1; k < b.size(); ++k) {
      l[k].marca = b[k] != kSemLeitura;
      if (l[k].marca) l[k].tipo = static_cast<TipoSinalBarra>(b[k]);
    }
  }
  bool LeiturasSemPreco(const SerieBarras& s, const std::array<int16_t, 4>& p, std::vector<uint8_t>& l,
                        SeriesPartilhadas&) const override {
    if (bytes_) Bytes(s, p, l);
    return bytes_;
  }

 private:
  // Runs of p[0] + k bars, k counting up to 40 and starting over; the kind
  // cycles buy, sell, flat, and every seventh run has no reading.
  static void Bytes(const SerieBarras& s, const std::array<int16_t, 4>& p, std::vector<uint8_t>& l) {
    l.assign(static_cast<size_t>(s.n()) + 1, kSemLeitura);
    int corrida = 0;
    for (size_t k = 1; k < l.size(); ++corrida) {
      const size_t comprimento = static_cast<size_t>(1 + (p[0] + corrida) % 40);
      const uint8_t tipo = corrida % 7 == 6 ? kSemLeitura : static_cast<uint8_t>(corrida % 3);
      for (size_t j = 0; j < comprimento && k < l.size(); ++j, ++k) l[k] = tipo;
    }
  }
  bool bytes_;
};

// The byte readings' runs end where the whole readings' do: the same trades
// bar for bar, for runs that start at every offset of the bytes.
TEST(CorridaEstrategia, LeiturasDeUmByteDaoAsOperacoesDasInteiras) {
  const RodadasDeLeituras bytes(true), inteiras(false);
  const SimboloCorrida s = SimboloOnda("AAAA3", 3000, 0.3);
  for (const int16_t deslocamento : {0, 5, 17, 31}) {
    SCOPED_TRACE(deslocamento);
    std::vector<ResultadoBacktest> r;
    for (const FonteLeituras* f : {static_cast<const FonteLeituras*>(&bytes), static_cast<const FonteLeituras*>(&inteiras)}) {
      EstrategiaCorrida e = EstrategiaMedias(CruzamentoMedias());
      e.estudos = {{3, f}};
      e.parametros[3] = {deslocamento, 0, 0, 0};
      const SimboloPreparado preparado(s, e, {e.parametros});
      r.push_back(AvaliaTrabalho(e, preparado, e.parametros, kAplicOtimizacao));
    }
    ASSERT_GT(r[1].operacoes.size(), 20u);
    ASSERT_EQ(r[0].operacoes.size(), r[1].operacoes.size());
    for (size_t k = 0; k < r[1].operacoes.size(); ++k) {
      EXPECT_EQ(r[0].operacoes[k].DataEntrada, r[1].operacoes[k].DataEntrada) << k;
      EXPECT_EQ(r[0].operacoes[k].DataSaida, r[1].operacoes[k].DataSaida) << k;
      EXPECT_EQ(r[0].operacoes[k].ValorEntrada, r[1].operacoes[k].ValorEntrada) << k;
      EXPECT_EQ(r[0].operacoes[k].ValorSaida, r[1].operacoes[k].ValorSaida) << k;
    }
    EXPECT_EQ(r[0].Aplic, r[1].Aplic);
  }
}

}  // namespace
}  // namespace qv
