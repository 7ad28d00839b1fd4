// The run beyond one machine: the run description and result files (round
// trip, the first bad spot of a refused file) and borvel-grade's jobs,
// in this process over ranks' blocks and under mpirun, merged as the
// program's own run: the same lines, sums, trade table and best line as a
// run on threads here.
#include "strategy/corridas/arquivo_grade.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "common/sha256.h"
#include "corridas_teste.h"
#include "platform/execucao.h"
#include "platform/processos.h"
#include "strategy/corridas/execucao_corrida.h"
#include "support/relogio_teste.h"
#include "strategy/corridas/fontes_estudos.h"
#include "strategy/corridas/lancamento_grade.h"
#include "strategy/corridas/trabalhos_grade.h"
#include "support/caminhos_teste.h"
#include "support/pasta_temporaria.h"

namespace qv::teste {
namespace {

// A strategy over two auxiliary panes: the MACD buys and sells; the DMI
// (with its signal-mode setting) is a slot the run reads but no side takes.
DescricaoGrade DescricaoTeste(TipoCorrida tipo, int barras) {
  DescricaoGrade d;
  d.tipo = tipo;
  // A list search collects its trades in the simulator's table.
  if (tipo == TipoCorrida::BuscaLista) d.MeExcel = 1;
  EstrategiaCorrida& e = d.estrategia;
  e.passe.Strat = true;
  MCompVend(e.passe.mascaras, {true, false, false, false}, {true, false, false, false}, {true, true, false, false},
            {true, true, false, false});
  e.backtest.txtAplica = "10000";
  e.backtest.booCorret = true;
  e.backtest.CorretF = 12.5;
  e.backtest.CorretP = 0.03;
  e.backtest.lblTit = "Título \"com\" aspas\ne quebra";
  e.backtest.MascaraCompra = e.passe.mascaras.MascaraCompra;
  e.backtest.MascaraVenda = e.passe.mascaras.MascaraVenda;
  e.estudos.push_back(SlotDoEstudo(0, "MACD", "", 0));
  e.estudos.push_back(SlotDoEstudo(1, "DMI", "2", 0));
  e.parametros[0] = {12, 26, 9, 0};
  e.parametros[1] = {14, 0, 0, 0};
  d.simbolos = {SimboloOnda("AAAA3", barras, 0.0, 1), SimboloOnda("BBBB4", barras - 40, 1.1, 2),
                SimboloOnda("CCCC3", barras + 20, 2.3, 4)};
  FaixasOtimizacao f;
  f[0][0] = {"3", "22", "1"};
  f[0][1] = {"30", "44", "1"};
  f[0][2] = {"9", "9", "1"};
  f[1][0] = {"14", "14", "1"};
  d.conjuntos = LeGrade(f).grade->conjuntos;
  return d;
}

OpcoesCorrida OpcoesTeste(TipoCorrida tipo, unsigned threads) {
  OpcoesCorrida op;
  op.threads = threads;
  op.prefixo = "P";
  op.conjunto = true;
  op.nroPapeis = 3;
  if (tipo == TipoCorrida::BuscaLista) op.MeExcel = 1;
  return op;
}

ResultadoCorrida CorridaLocal(const DescricaoGrade& d, unsigned threads) {
  CorridaEstrategia c(d.tipo, d.estrategia, d.simbolos, d.conjuntos, OpcoesTeste(d.tipo, threads));
  c.ExecutaAteOFim();
  return c.Resultado();
}

ResultadoCorrida CorridaDoResultado(const DescricaoGrade& d, const std::string& texto) {
  LeituraResultadosGrade l = LeResultadosGrade(texto, d.TotalTrabalhos());
  EXPECT_TRUE(l.resultados) << l.mensagem;
  if (!l.resultados) return {};
  CorridaEstrategia c(d.tipo, d.estrategia, d.simbolos, d.conjuntos, OpcoesTeste(d.tipo, 2));
  c.UsaResultadosProntos(std::move(*l.resultados));
  c.ExecutaAteOFim();
  return c.Resultado();
}

std::string DescreveTabela(const TabelaOperMLP& t) {
  std::string s = t.LogOperacoes + "\n";
  for (const auto& linha : t.TabOperMLP)
    for (const std::string& c : linha) s += c + "|";
  return s;
}

void EsperaIgual(const ResultadoCorrida& r, const ResultadoCorrida& serial) {
  EXPECT_EQ(DescreveLinhas(r.relatorio), DescreveLinhas(serial.relatorio));
  ASSERT_EQ(r.cache.Todas().size(), serial.cache.Todas().size());
  for (const auto& [nome, somas] : serial.cache.Todas()) {
    ASSERT_NE(r.cache.Somas(nome), nullptr) << nome;
    EXPECT_EQ(r.cache.Somas(nome)->Texto(), somas.Texto());
  }
  EXPECT_EQ(DescreveTabela(r.tabela), DescreveTabela(serial.tabela));
  EXPECT_EQ(r.simboloFalho, serial.simboloFalho);
  EXPECT_EQ(CorridaEstrategia::MelhorLinha(r.relatorio), CorridaEstrategia::MelhorLinha(serial.relatorio));
}

// The MPI library keeps its start-up memory to the end: a sanitizer build
// of borvel-grade would report it as a leak and fail its exit.
void SemLeakCheckNoMpi() {
  const char* atual = std::getenv("ASAN_OPTIONS");
  const std::string opcoes = std::string(atual ? atual : "") + (atual && *atual ? ":" : "") + "detect_leaks=0";
  setenv("ASAN_OPTIONS", opcoes.c_str(), 1);
  // mpirun binds its ranks to the first cores of the machine whatever set
  // the test was given: they stay on the test's own cores.
  setenv("OMPI_MCA_hwloc_base_binding_policy", "none", 1);
}

// The ranks' blocks in rank order, as borvel-grade's rank 0 writes them.
std::string ResultadoEmBlocos(const DescricaoGrade& d, int ranks) {
  std::string t = CabecalhoResultadosGrade(d.TotalTrabalhos());
  for (int r = 0; r < ranks; ++r) t += ExecutaTrabalhosGrade(d, FaixaDoRank(d.TotalTrabalhos(), r, ranks), 1);
  return t;
}

}  // namespace

TEST(ArquivoGrade, DescricaoIdaEVolta) {
  DescricaoGrade d = DescricaoTeste(TipoCorrida::Otimizacao, 60);
  d.simbolos[1].aberto = false;
  Barra b = d.simbolos[0].serie.Le(60);
  const std::optional<std::string> texto = TextoDescricaoGrade(d);
  ASSERT_TRUE(texto);
  const LeituraDescricaoGrade l = LeDescricaoGrade(*texto);
  ASSERT_TRUE(l.descricao) << l.mensagem;
  const DescricaoGrade& lida = *l.descricao;
  // Written again, the same text: every field came back.
  EXPECT_EQ(TextoDescricaoGrade(lida), texto);
  EXPECT_EQ(lida.estrategia.backtest.lblTit, d.estrategia.backtest.lblTit);
  ASSERT_EQ(lida.estrategia.estudos.size(), 2u);
  // The sources are rebuilt from the studies' names, with their setting.
  EXPECT_EQ(lida.estrategia.estudos[0].fonte, FonteDoPainelAuxiliar("MACD"));
  EXPECT_NE(lida.estrategia.estudos[1].fonte, nullptr);
  EXPECT_EQ(lida.estrategia.estudos[1].ajuste, "2");
  EXPECT_FALSE(lida.simbolos[1].aberto);
  EXPECT_EQ(lida.simbolos[0].serie.Le(60).fech, b.fech);
  EXPECT_EQ(lida.simbolos[0].serie.Data(60), d.simbolos[0].serie.Data(60));
  EXPECT_EQ(lida.conjuntos, d.conjuntos);
}

TEST(ArquivoGrade, ResultadosIdaEVolta) {
  ResultadoBacktest r;
  r.modo = ModoBacktest::Otimizacao;
  r.semSinais = false;
  r.Aplic = 10123.456789012345;
  r.MaiorPerda = -1e-300;
  r.operacoes = {{"04/01/21", 2000.5, "08/01/21", 2100.25, false, 100}, {"11/01/21", 1.0 / 3, "", 0, true, 7}};
  r.resultados = {99.75, -0.1};
  r.horasEntrada = {10, 0};
  r.RegistrosMLP = {"a b", ""};
  r.Papel = "AAAA3.D - 1(3, 30, 9) ";
  std::vector<std::optional<ResultadoBacktest>> v = {r, std::nullopt, ResultadoBacktest{}};
  const std::string texto = TextoResultadosGrade(v);
  LeituraResultadosGrade l = LeResultadosGrade(texto, 3);
  ASSERT_TRUE(l.resultados) << l.mensagem;
  ASSERT_EQ(l.resultados->size(), 3u);
  EXPECT_FALSE((*l.resultados)[1]);
  EXPECT_EQ(TextoResultadosGrade(*l.resultados), texto);
  const ResultadoBacktest& x = *(*l.resultados)[0];
  EXPECT_EQ(x.Aplic, r.Aplic);  // exact: the shortest text that reads back the same
  EXPECT_EQ(x.operacoes[1].ValorEntrada, 1.0 / 3);
  EXPECT_EQ(x.RegistrosMLP, r.RegistrosMLP);
  // Another count than the description's jobs: refused.
  EXPECT_FALSE(LeResultadosGrade(texto, 4).resultados);
}

// The bytes both files have always had for one run, integers at their
// ends included: digests taken from the writer as it was first written.
TEST(ArquivoGrade, TextosComOsBytesDeSempre) {
  DescricaoGrade d = DescricaoTeste(TipoCorrida::Otimizacao, 200);
  d.simbolos[0].lote = std::numeric_limits<long>::min();
  d.simbolos[1].lote = std::numeric_limits<long>::max();
  d.simbolos[2].linha = std::numeric_limits<int>::min();
  d.simbolos[2].sessao.intervalo = -1;
  d.estrategia.backtest.lblTit = std::string(1000, 'z') + "\n";
  const std::string descricao = *TextoDescricaoGrade(d);
  ResultadoBacktest r;
  r.NumEntradas = std::numeric_limits<int>::min();
  r.MaiorPerda = -1e-300;
  r.operacoes = {{"04/01/21", 2000.5, "08/01/21", 2100.25, false, std::numeric_limits<long>::max()}};
  r.horasEntrada = {0, -7, 1234567};
  const std::string avulso = TextoResultadosGrade({r, std::nullopt});
  const std::string resultado = ResultadoEmBlocos(d, 2);
  EXPECT_NE(descricao.find(" -9223372036854775808 "), std::string::npos);
  EXPECT_NE(avulso.find(" 9223372036854775807 \n"), std::string::npos);
  EXPECT_EQ(descricao.size(), 49742u);
  EXPECT_EQ(CalculaSHA256(descricao), "702fa195b6c56d771f5c3e7dd13269bf73ac1038e3976c916ce59df9ece5fc63");
  EXPECT_EQ(avulso.size(), 186u);
  EXPECT_EQ(CalculaSHA256(avulso), "89f34e28a14fd87a2b4cea363e0cacab9a8955ee119a26feb3d60cda25f9fac7");
  EXPECT_EQ(resultado.size(), 521707u);
  EXPECT_EQ(CalculaSHA256(resultado), "f706c01129a2bac203cd92fc740a05d50cebe9966b77f77681192df1e851b5e6");
}

// A result of many jobs read back whole, in job order, and its bad spots
// found where a reading in order finds them: the first one, whether the
// fault is in a number, a flag or a text's byte count, and whichever comes
// later in the file.
TEST(ArquivoGrade, ResultadoDeMuitosTrabalhosLidoComoEmOrdem) {
  std::vector<std::optional<ResultadoBacktest>> v;
  for (int k = 0; k < 100; ++k) {
    if (k % 7 == 3) {
      v.emplace_back();
      continue;
    }
    ResultadoBacktest r;
    r.Aplic = 1000 + k + 0.25;
    r.Papel = "P" + std::to_string(k);
    r.operacoes = {{"04/01/21", 2000.5, "08/01/21", 2100.25, false, k}, {"11/01/21", 1.0 / 3, "", 0, true, 7}};
    r.resultados = {99.75, -0.1 * k};
    v.push_back(r);
  }
  const std::string texto = TextoResultadosGrade(v);
  const LeituraResultadosGrade l = LeResultadosGrade(texto, v.size());
  ASSERT_TRUE(l.resultados) << l.mensagem;
  EXPECT_EQ(TextoResultadosGrade(*l.resultados), texto);
  EXPECT_FALSE((*l.resultados)[3]);
  EXPECT_EQ((*(*l.resultados)[99]).Aplic, 1099.25);

  // Each job's capital and name, as tokens of the text.
  const auto aplic = [&](int k) { return texto.find(" " + std::to_string(1000 + k) + ".25 ") + 1; };
  const auto papel = [&](int k) {
    const std::string t = std::to_string(1 + std::to_string(k).size()) + ":P" + std::to_string(k) + " ";
    return texto.find(" " + t) + 1;
  };
  const auto letra = [](std::string t, size_t p) { return t.replace(t.find('.', p), 1, "x"); };
  const auto longo = [](std::string t, size_t p) { return t.replace(p, t.find(':', p) - p, "99999999"); };
  const auto flag = [&](std::string t, int k) {
    // The second trade's "open" flag of job k: "1 " after its lot.
    const size_t p = t.find(" 1 7 \n", aplic(k)) + 1;
    return t.replace(p, 1, "2");
  };
  struct Caso {
    const char* nome;
    std::string texto;
    size_t erro;
  } casos[] = {
      {"letra no trabalho 40", letra(texto, aplic(40)), aplic(40)},
      {"letras nos trabalhos 40 e 90", letra(letra(texto, aplic(90)), aplic(40)), aplic(40)},
      {"marca 2 no trabalho 65", flag(texto, 65), texto.find(" 1 7 \n", aplic(65)) + 1},
      {"texto longo demais no 90", longo(texto, papel(90)), papel(90)},
      {"letra no 40 e texto longo demais no 90", letra(longo(texto, papel(90)), aplic(40)), aplic(40)},
      {"sobra no fim e letra no 5", letra(texto + "7 ", aplic(5)), aplic(5)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ASSERT_NE(c.texto, texto);
    const LeituraResultadosGrade ruim = LeResultadosGrade(c.texto, v.size());
    EXPECT_FALSE(ruim.resultados);
    EXPECT_EQ(ruim.erro, c.erro);
    EXPECT_EQ(ruim.mensagem, "O resultado da corrida está corrompido (posição " + std::to_string(c.erro) + ").");
  }
}

TEST(ArquivoGrade, RecusaNoPrimeiroPontoRuim) {
  const DescricaoGrade d = DescricaoTeste(TipoCorrida::Otimizacao, 30);
  const std::string bom = *TextoDescricaoGrade(d);
  const size_t macd = bom.find("4:MACD");
  ASSERT_NE(macd, std::string::npos);
  std::string desordem = bom;
  // The second bar of the first symbol dated before the first.
  const std::string dia2 = std::to_string(d.simbolos[0].serie.Dia(2));
  const size_t p2 = bom.find("\n" + dia2 + " ") + 1;
  desordem.replace(p2, dia2.size(), "20200101");
  // A letter in the first bar of the last symbol.
  const size_t c3 = bom.find("5:CCCC3 ");
  ASSERT_NE(c3, std::string::npos);
  const size_t p3 = bom.find("\n" + std::to_string(d.simbolos[2].serie.Dia(1)) + " ", c3) + 1;
  struct Caso {
    const char* nome;
    std::string texto;
    size_t erro;
    int simbolo = -1;  // the fault is in this symbol's bars
  } casos[] = {
      {"vazio", "", 0},
      {"outro arquivo", "QUORVEX-GRADE-RESULTADOS 1\n0\n", 0},
      {"estudo desconhecido", std::string(bom).replace(macd, 6, "4:XXXX"), macd - 2},
      {"texto mais longo que o arquivo", bom.substr(0, macd) + "999:MACD", macd},
      {"barra fora de ordem", desordem, p2, 0},
      {"barra fora de ordem e sobra no fim", desordem + "7 ", p2, 0},
      {"letra numa barra do último símbolo", std::string(bom).replace(p3, 1, "x"), p3, 2},
      {"número com letra", std::string(bom).replace(bom.find("\n") + 1, 1, "x"), bom.find("\n") + 1},
      {"sobra no fim", bom + "7 ", bom.size()},
      {"cortado", bom.substr(0, bom.size() - 3), bom.size() - 3},
  };
  const auto so = [](size_t de, size_t ate) {
    return [=](const DescricaoGrade&) { return SimbolosLidos{de, ate}; };
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const LeituraDescricaoGrade l = LeDescricaoGrade(c.texto);
    EXPECT_FALSE(l.descricao);
    EXPECT_FALSE(l.mensagem.empty());
    if (std::string(c.nome) != "cortado") {
      EXPECT_EQ(l.erro, c.erro);
    }
    EXPECT_LE(l.erro, c.texto.size());
    // Reading only some symbols' bars: refused at the same spot with the
    // same words, unless the fault is in bars left unread.
    for (size_t de = 0; de <= 3; ++de)
      for (size_t ate = de; ate <= 3; ++ate) {
        SCOPED_TRACE(std::to_string(de) + "-" + std::to_string(ate));
        const LeituraDescricaoGrade parte = LeDescricaoGrade(c.texto, so(de, ate));
        const bool lidas = c.simbolo < 0 || (static_cast<size_t>(c.simbolo) >= de && static_cast<size_t>(c.simbolo) < ate);
        if (!lidas && std::string(c.nome).find("sobra") == std::string::npos) {
          EXPECT_TRUE(parte.descricao) << parte.mensagem;
          continue;
        }
        EXPECT_FALSE(parte.descricao);
        EXPECT_EQ(parte.erro, l.erro);
        EXPECT_EQ(parte.mensagem, l.mensagem);
      }
  }
  // A strategy slot no other process can rebuild is not written.
  DescricaoGrade semNome = d;
  const CruzamentoMedias medias;
  semNome.estrategia.estudos.push_back({3, &medias});
  std::string erro;
  EXPECT_FALSE(TextoDescricaoGrade(semNome, &erro));
  EXPECT_FALSE(erro.empty());
}

TEST(ArquivoGrade, FaixasDosRanksCobremOsTrabalhosEmOrdem) {
  for (size_t total : {0u, 1u, 7u, 900u})
    for (int ranks : {1, 2, 3, 8}) {
      size_t proximo = 0;
      for (int r = 0; r < ranks; ++r) {
        const FaixaTrabalhos f = FaixaDoRank(total, r, ranks);
        EXPECT_EQ(f.de, proximo);
        EXPECT_LE(f.ate - f.de, total / ranks + 1);
        proximo = f.ate;
      }
      EXPECT_EQ(proximo, total);
    }
}

// Blocks of the jobs made apart, read back from the result text and merged
// by the program's run: the same as a run on its threads, for both kinds
// of run and a symbol that did not open.
TEST(ArquivoGrade, BlocosMescladosIguaisACorridaLocal) {
  for (TipoCorrida tipo : {TipoCorrida::Otimizacao, TipoCorrida::BuscaLista}) {
    DescricaoGrade d = DescricaoTeste(tipo, 200);
    const ResultadoCorrida serial = CorridaLocal(d, 1);
    ASSERT_FALSE(serial.relatorio.linhas.empty());
    for (int ranks : {1, 3}) EsperaIgual(CorridaDoResultado(d, ResultadoEmBlocos(d, ranks)), serial);
    if (tipo == TipoCorrida::BuscaLista) {
      EXPECT_GT(serial.tabela.NumOperMLP(), 0u);
    }
    d.simbolos[1].aberto = false;
    const ResultadoCorrida parada = CorridaLocal(d, 2);
    EXPECT_EQ(parada.simboloFalho, 1);
    EsperaIgual(CorridaDoResultado(d, ResultadoEmBlocos(d, 3)), parada);
  }
}

// A rank reads the bars of its own symbols alone and writes the same
// bytes as when it read every symbol, for 1 to 4 ranks and both kinds of
// run; the symbols each rank reads are worked by hand for 4 ranks.
TEST(ArquivoGrade, CadaRankLeSoOsSeusSimbolosEDaOsMesmosBytes) {
  struct Caso {
    TipoCorrida tipo;
    std::vector<SimbolosLidos> quatro;  // each rank's symbols at 4 ranks
  } casos[] = {
      // 3 symbols x 300 sets: 225 jobs a rank.
      {TipoCorrida::Otimizacao, {{0, 1}, {0, 2}, {1, 3}, {2, 3}}},
      // 3 jobs, one a symbol: the last rank has none.
      {TipoCorrida::BuscaLista, {{0, 1}, {1, 2}, {2, 3}, {0, 0}}},
  };
  for (const Caso& c : casos) {
    const DescricaoGrade d = DescricaoTeste(c.tipo, 200);
    const std::string texto = *TextoDescricaoGrade(d);
    const LeituraDescricaoGrade inteira = LeDescricaoGrade(texto);
    ASSERT_TRUE(inteira.descricao) << inteira.mensagem;
    const size_t total = d.TotalTrabalhos();
    for (int ranks = 1; ranks <= 4; ++ranks) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.tipo)) + " " + std::to_string(ranks));
      std::string antes, depois;
      for (int r = 0; r < ranks; ++r) {
        const FaixaTrabalhos f = FaixaDoRank(total, r, ranks);
        SimbolosLidos pedidos;
        const LeituraDescricaoGrade l = LeDescricaoGrade(texto, [&](const DescricaoGrade& x) {
          pedidos = SimbolosDaFaixa(x, FaixaDoRank(x.TotalTrabalhos(), r, ranks));
          return pedidos;
        });
        ASSERT_TRUE(l.descricao) << l.mensagem;
        if (ranks == 4) {
          EXPECT_EQ(pedidos.de, c.quatro[r].de) << r;
          EXPECT_EQ(pedidos.ate, c.quatro[r].ate) << r;
        }
        ASSERT_EQ(l.descricao->simbolos.size(), d.simbolos.size());
        for (size_t s = 0; s < d.simbolos.size(); ++s) {
          const bool lido = s >= pedidos.de && s < pedidos.ate;
          EXPECT_EQ(l.descricao->simbolos[s].serie.n(), lido ? d.simbolos[s].serie.n() : 0) << r << " " << s;
          EXPECT_EQ(l.descricao->simbolos[s].titulo, d.simbolos[s].titulo);
        }
        antes += ExecutaTrabalhosGrade(*inteira.descricao, f, 1);
        depois += ExecutaTrabalhosGrade(*l.descricao, f, 1);
      }
      EXPECT_FALSE(depois.empty());
      EXPECT_TRUE(antes == depois);
    }
  }
}

TEST(ArquivoGrade, ArgumentosDoMpirun) {
  PedidoGrade p;
  p.mpirun = "/usr/bin/mpirun";
  p.grade = "/opt/q/borvel-grade";
  p.descricao = "/tmp/a b.desc";
  p.resultado = "/tmp/r";
  p.ranks = 4;
  p.threads = 2;
  EXPECT_EQ(ArgumentosMpirun(p), (std::vector<std::string>{"--oversubscribe", "-np", "4", "/opt/q/borvel-grade",
                                                           "/tmp/a b.desc", "/tmp/r", "2"}));
  p.arquivoHosts = "/home/u/hosts; rm -rf";
  p.comoRoot = true;
  EXPECT_EQ(ArgumentosMpirun(p),
            (std::vector<std::string>{"--allow-run-as-root", "--hostfile", "/home/u/hosts; rm -rf", "-np", "4",
                                      "/opt/q/borvel-grade", "/tmp/a b.desc", "/tmp/r", "2"}));
}

// On this machine alone mpirun's environment picks the shared-memory
// transport and leaves the I/O devices unread, except where the user set
// the variable; a run over a host file gets nothing of it, since its other
// machines may need their network transports.
TEST(ArquivoGrade, AmbienteDoMpirunSoParaEstaMaquina) {
  const char* const nomes[] = {"OMPI_MCA_pml", "OMPI_MCA_btl", "HWLOC_COMPONENTS"};
  struct Guarda {
    std::vector<std::pair<std::string, std::optional<std::string>>> antes;
    ~Guarda() {
      for (const auto& [n, v] : antes) v ? ::setenv(n.c_str(), v->c_str(), 1) : ::unsetenv(n.c_str());
    }
  } guarda;
  for (const char* n : nomes) {
    const char* v = std::getenv(n);
    guarda.antes.emplace_back(n, v ? std::optional<std::string>(v) : std::nullopt);
    ::unsetenv(n);
  }
  PedidoGrade p;
  p.ranks = 4;
  const std::vector<std::string> local{"OMPI_MCA_pml=ob1", "OMPI_MCA_btl=self,vader",
                                       "HWLOC_COMPONENTS=-pci,-linuxio"};
  EXPECT_EQ(AmbienteMpirun(p), local);
  ::setenv("OMPI_MCA_btl", "^vader", 1);
  ::setenv("HWLOC_COMPONENTS", "", 1);
  EXPECT_EQ(AmbienteMpirun(p), std::vector<std::string>{"OMPI_MCA_pml=ob1"});
  p.arquivoHosts = "/home/u/hosts";
  ::unsetenv("OMPI_MCA_btl");
  ::unsetenv("HWLOC_COMPONENTS");
  EXPECT_TRUE(AmbienteMpirun(p).empty());

  // The launch hands mpirun that environment with its arguments: a
  // stand-in records what it was given.
  PastaTemporaria pasta;
  const std::string visto = pasta.Arquivo("visto");
  p.mpirun = pasta.Arquivo("mpirun");
  p.grade = "/opt/q/borvel-grade";
  p.descricao = "d";
  p.resultado = "r";
  std::ofstream(p.mpirun) << "#!/bin/sh\nprintf '%s|%s|%s|%s\\n' \"$OMPI_MCA_pml\" \"$OMPI_MCA_btl\" "
                             "\"$HWLOC_COMPONENTS\" \"$*\" > \"" << visto << ".tmp\" && mv \"" << visto << ".tmp\" \""
                          << visto << "\"\n";
  ::chmod(p.mpirun.c_str(), 0700);
  const struct {
    std::string hosts, linha;
  } casos[] = {
      {"", "ob1|self,vader|-pci,-linuxio|--oversubscribe -np 4 /opt/q/borvel-grade d r 1\n"},
      {"/home/u/hosts", "|||--hostfile /home/u/hosts -np 4 /opt/q/borvel-grade d r 1\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.hosts);
    std::remove(visto.c_str());
    p.arquivoHosts = c.hosts;
    LancamentoGrade l;
    ASSERT_TRUE(l.Inicia(p));
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::ifstream(visto) && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(LeArquivo(visto), c.linha);
  }
}

namespace {

// borvel-grade of this build under `mpirun` on three ranks, its files in
// `pasta`.
PedidoGrade PedidoDeTresRanks(const PastaTemporaria& pasta, const std::string& mpirun) {
  PedidoGrade p;
  p.mpirun = mpirun;
  p.grade = QuorvexPastaBuild() + "/bin/borvel-grade";
  p.ranks = 3;
  p.descricao = pasta.Arquivo("corrida.desc");
  p.resultado = pasta.Arquivo("corrida.res");
  p.comoRoot = geteuid() == 0;
  return p;
}

}  // namespace

// 300 sets x 3 symbols under mpirun with three ranks on this machine:
// the same lines, sums and best line as 1, 2 and all threads here.
TEST(GradeMpi, TresRanksIguaisAUmDoisETodasAsThreads) {
  const std::string mpirun = ProcuraNoPath("mpirun");
  ASSERT_FALSE(mpirun.empty()) << "mpirun (openmpi-bin) não está instalado";
  PastaTemporaria pasta;
  const DescricaoGrade d = DescricaoTeste(TipoCorrida::Otimizacao, 500);
  ASSERT_EQ(d.conjuntos.size(), 300u);
  const PedidoGrade p = PedidoDeTresRanks(pasta, mpirun);
  std::ofstream(p.descricao, std::ios::binary) << *TextoDescricaoGrade(d);
  SemLeakCheckNoMpi();
  LancamentoGrade lancamento;
  ASSERT_TRUE(lancamento.Inicia(p));
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (lancamento.EmCurso() && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_FALSE(lancamento.EmCurso());
  std::ifstream f(p.resultado, std::ios::binary);
  ASSERT_TRUE(f) << "borvel-grade não gravou o resultado";
  std::stringstream s;
  s << f.rdbuf();
  const ResultadoCorrida mpi = CorridaDoResultado(d, s.str());
  ASSERT_EQ(mpi.relatorio.linhas.size(), 900u);
  for (unsigned threads : {1u, 2u, 0u}) {
    SCOPED_TRACE(threads);
    EsperaIgual(mpi, CorridaLocal(d, threads));
  }
}

// Runs that cannot end with a result, on three ranks: a fault in the bars
// of the last symbol, which only the last rank reads; a result folder that
// is not there, which rank 0 finds when it creates the file the ranks write
// their blocks into; a description that is not there. Every rank stops (none waits for another), no
// result is written, and one rank says why.
TEST(GradeMpi, FalhaDeUmRankParaTodos) {
  const std::string mpirun = ProcuraNoPath("mpirun");
  ASSERT_FALSE(mpirun.empty()) << "mpirun (openmpi-bin) não está instalado";
  PastaTemporaria pasta;
  const DescricaoGrade d = DescricaoTeste(TipoCorrida::Otimizacao, 100);
  const std::string bom = *TextoDescricaoGrade(d);
  std::string ruim = bom;
  const size_t c3 = ruim.find("5:CCCC3 ");
  ASSERT_NE(c3, std::string::npos);
  ruim.replace(ruim.find("\n" + std::to_string(d.simbolos[2].serie.Dia(5)) + " ", c3) + 1, 1, "x");
  const LeituraDescricaoGrade inteira = LeDescricaoGrade(ruim);
  ASSERT_FALSE(inteira.descricao);
  const std::string semPasta = pasta.Arquivo("nao-ha/corrida.res");
  struct Caso {
    const char* nome;
    const std::string& texto;
    std::string resultado, mensagem;
    bool semDescricao = false;
  } casos[] = {
      {"barra ruim do último símbolo", ruim, pasta.Arquivo("corrida.res"), inteira.mensagem},
      {"pasta do resultado ausente", bom, semPasta, "não foi possível gravar " + semPasta},
      {"descrição ausente", bom, pasta.Arquivo("corrida.res"),
       "não foi possível ler " + PedidoDeTresRanks(pasta, mpirun).descricao, true},
  };
  SemLeakCheckNoMpi();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    PedidoGrade p = PedidoDeTresRanks(pasta, mpirun);
    p.resultado = c.resultado;
    if (c.semDescricao)
      std::remove(p.descricao.c_str());
    else
      std::ofstream(p.descricao, std::ios::binary | std::ios::trunc) << c.texto;
    // mpirun's error output kept in a file, through a shell that only
    // redirects it.
    const std::string saida = pasta.Arquivo("erros");
    std::vector<std::string> args{"-c", "exec \"$0\" \"$@\" 2>\"" + saida + "\"", mpirun};
    for (const std::string& a : ArgumentosMpirun(p)) args.push_back(a);
    const pid_t pid = IniciaPrograma("/bin/sh", args, {}, {}, AmbienteMpirun(p));
    ASSERT_GT(pid, 0);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (ProcessoExiste(pid) && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const bool acabou = !ProcessoExiste(pid);
    if (!acabou) TerminaProcesso(pid);
    ASSERT_TRUE(acabou) << "um rank ficou esperando os outros";
    EXPECT_FALSE(std::ifstream(p.resultado));
    EXPECT_FALSE(std::ifstream(p.resultado + ".parcial"));
    const std::string erros = LeArquivo(saida);
    const std::string linha = "borvel-grade: " + c.mensagem + "\n";
    const size_t onde = erros.find(linha);
    EXPECT_NE(onde, std::string::npos) << erros;
    EXPECT_EQ(erros.find("borvel-grade: ", onde + 1), std::string::npos) << erros;
  }
}

namespace {

std::unique_ptr<CorridaEstrategia> CorridaDaDescricao(const DescricaoGrade& d) {
  return std::make_unique<CorridaEstrategia>(d.tipo, d.estrategia, d.simbolos, d.conjuntos, OpcoesTeste(d.tipo, 2));
}

bool EsperaTermino(ExecucaoCorrida& x) {
  QEventLoop loop;
  bool terminou = false;
  QObject::connect(&x, &ExecucaoCorrida::terminou, &loop, [&] {
    terminou = true;
    loop.quit();
  });
  QTimer::singleShot(120000, &loop, &QEventLoop::quit);
  if (x.EmCurso()) loop.exec();
  return terminou || !x.EmCurso();
}

// A stand-in for mpirun that puts `pronto` in place as borvel-grade does
// (a temporary file renamed), writes down where (to `visto`, once the
// result is there) and then stays on.
std::string MpirunQueEntrega(const PastaTemporaria& pasta, const std::string& pronto, const std::string& visto) {
  const std::string mpirun = pasta.Arquivo("mpirun-demorado");
  std::ofstream(mpirun) << "#!/bin/sh\nfor a; do case \"$a\" in *.res) r=\"$a\";; esac; done\n"
                        << "cp \"" << pronto << "\" \"$r.parcial\" && mv \"$r.parcial\" \"$r\"\n"
                        << "printf '%s' \"$r\" > \"" << visto << ".tmp\" && mv \"" << visto << ".tmp\" \"" << visto
                        << "\"\nexec sleep 30\n";
  ::chmod(mpirun.c_str(), 0700);
  return mpirun;
}

}  // namespace

TEST(GradeMpi, PedidoDasOpcoesDaJanela) {
  PastaTemporaria pasta;
  const std::string programas = QuorvexPastaBuild() + "/bin";
  std::string erro;
  const std::optional<PedidoGrade> p = PedidoDasOpcoes("", "3", programas, erro);
  ASSERT_TRUE(p) << erro;
  EXPECT_EQ(p->ranks, 3);
  EXPECT_EQ(p->grade, programas + "/borvel-grade");
  struct Caso {
    std::string hosts, ranks, pasta;
  } casos[] = {{"", "0", programas},     {"", "abc", programas},   {"", "", programas},
               {"", "1025", programas},  {"", "2x", programas},    {pasta.Arquivo("nao-ha"), "2", programas},
               {"", "2", pasta.Caminho()}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.hosts + "|" + c.ranks + "|" + c.pasta);
    erro.clear();
    EXPECT_FALSE(PedidoDasOpcoes(c.hosts, c.ranks, c.pasta, erro));
    EXPECT_FALSE(erro.empty());
  }
}

// The run of the strategy window handed to the grid: the event loop runs
// while mpirun does, and the merged result is the run's own.
TEST(GradeMpi, ExecucaoPelaGradeIgualALocal) {
  PastaTemporaria pasta;
  const DescricaoGrade d = DescricaoTeste(TipoCorrida::Otimizacao, 300);
  std::string erro;
  std::optional<PedidoGrade> p = PedidoDasOpcoes("", "2", QuorvexPastaBuild() + "/bin", erro);
  ASSERT_TRUE(p) << erro;
  SemLeakCheckNoMpi();
  ExecucaoCorrida x(CorridaDaDescricao(d), RelogioDaMaquina());
  x.UsaGrade(*p);
  x.Inicia();
  ASSERT_TRUE(EsperaTermino(x));
  EXPECT_EQ(x.ErroGrade(), "");
  EXPECT_FALSE(x.Corrida().Resultado().abortada);
  EsperaIgual(x.Corrida().Resultado(), CorridaLocal(d, 0));
}

// The result file is merged as soon as it is there, while mpirun is still
// ending, and mpirun is left to end by itself: a stand-in writes the file
// as borvel-grade does and then stays on.
TEST(GradeMpi, ResultadoTomadoAntesDoFimDoMpirun) {
  PastaTemporaria pasta;
  const DescricaoGrade d = DescricaoTeste(TipoCorrida::Otimizacao, 100);
  std::string erro;
  std::optional<PedidoGrade> p = PedidoDasOpcoes("", "2", QuorvexPastaBuild() + "/bin", erro);
  ASSERT_TRUE(p) << erro;
  const std::string pronto = pasta.Arquivo("pronto.res");
  std::ofstream(pronto, std::ios::binary) << ResultadoEmBlocos(d, 2);
  p->mpirun = MpirunQueEntrega(pasta, pronto, pasta.Arquivo("visto"));
  pid_t pid = 0;
  {
    ExecucaoCorrida x(CorridaDaDescricao(d), RelogioDaMaquina());
    x.UsaGrade(*p);
    x.Inicia();
    pid = x.PidGrade();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(EsperaTermino(x));
    EXPECT_EQ(x.ErroGrade(), "");
    EXPECT_TRUE(ProcessoExiste(pid));
    EsperaIgual(x.Corrida().Resultado(), CorridaLocal(d, 0));
    EXPECT_EQ(x.PidGrade(), 0);
  }
  EXPECT_TRUE(ProcessoExiste(pid));
  TerminaProcesso(pid);
}

// The run notices its result as the rename puts it in place, not at its
// next tick: with the tick put off for an hour, a result already there when
// the event loop first runs is merged and the run ends, as a local run.
TEST(GradeMpi, ResultadoNotadoSemEsperarOTique) {
  PastaTemporaria pasta;
  const DescricaoGrade d = DescricaoTeste(TipoCorrida::Otimizacao, 100);
  std::string erro;
  std::optional<PedidoGrade> p = PedidoDasOpcoes("", "2", QuorvexPastaBuild() + "/bin", erro);
  ASSERT_TRUE(p) << erro;
  const std::string pronto = pasta.Arquivo("pronto.res"), visto = pasta.Arquivo("visto");
  std::ofstream(pronto, std::ios::binary) << ResultadoEmBlocos(d, 2);
  p->mpirun = MpirunQueEntrega(pasta, pronto, visto);
  ExecucaoCorrida x(CorridaDaDescricao(d), RelogioDaMaquina());
  QTimer* tique = x.findChild<QTimer*>();
  ASSERT_NE(tique, nullptr);
  tique->setInterval(std::chrono::hours(1));
  x.UsaGrade(*p);
  x.Inicia();
  const pid_t pid = x.PidGrade();
  ASSERT_GT(pid, 0);
  // No event is handled until the stand-in has renamed the result.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!std::ifstream(visto) && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(std::ifstream(LeArquivo(visto))) << "o substituto do mpirun não entregou o resultado";
  EXPECT_EQ(tique->interval(), 3600 * 1000);
  ASSERT_TRUE(EsperaTermino(x));
  EXPECT_EQ(x.ErroGrade(), "");
  EsperaIgual(x.Corrida().Resultado(), CorridaLocal(d, 0));
  TerminaProcesso(pid);
}

// A stop while mpirun runs ends it by its pid; a grid that gives no
// result file ends the run with the message, not with a report.
TEST(GradeMpi, ParadaEFalhaDaGrade) {
  PastaTemporaria pasta;
  const DescricaoGrade d = DescricaoTeste(TipoCorrida::Otimizacao, 100);
  std::string erro;
  std::optional<PedidoGrade> p = PedidoDasOpcoes("", "2", QuorvexPastaBuild() + "/bin", erro);
  ASSERT_TRUE(p) << erro;
  {
    PedidoGrade lento = *p;
    // A stand-in for mpirun that would run for a minute.
    lento.mpirun = pasta.Arquivo("mpirun-lento");
    std::ofstream(lento.mpirun) << "#!/bin/sh\nexec sleep 60\n";
    ::chmod(lento.mpirun.c_str(), 0700);
    ExecucaoCorrida x(CorridaDaDescricao(d), RelogioDaMaquina());
    x.UsaGrade(lento);
    x.Inicia();
    ASSERT_TRUE(x.EmCurso());
    const pid_t pid = x.PidGrade();
    ASSERT_GT(pid, 0);
    x.Para();
    EXPECT_FALSE(ProcessoExiste(pid));
    ASSERT_TRUE(EsperaTermino(x));
    EXPECT_TRUE(x.Corrida().Resultado().abortada);
    EXPECT_EQ(x.Corrida().Resultado().mesclados, 0u);
  }
  {
    PedidoGrade falho = *p;
    falho.mpirun = "/bin/true";
    ExecucaoCorrida x(CorridaDaDescricao(d), RelogioDaMaquina());
    x.UsaGrade(falho);
    x.Inicia();
    ASSERT_TRUE(EsperaTermino(x));
    EXPECT_NE(x.ErroGrade(), "");
    EXPECT_TRUE(x.Corrida().Resultado().relatorio.linhas.empty());
  }
}

}  // namespace qv::teste
