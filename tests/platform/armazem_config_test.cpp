#include "platform/armazem_config.h"

#include "platform/temporarios.h"

#include "support/pasta_temporaria.h"
#include "support/processo_filho.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace qv {
namespace {

using teste::PastaTemporaria;
using Pares = std::vector<std::pair<std::string, std::string>>;

std::string Integridade(const std::string& caminho) {
  sqlite3* db = nullptr;
  std::string resultado = "não abriu";
  if (sqlite3_open_v2(caminho.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    resultado.clear();
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* r, int, char** valores, char**) {
          *static_cast<std::string*>(r) += valores[0] ? valores[0] : "NULL";
          return 0;
        },
        &resultado, nullptr);
  }
  sqlite3_close(db);
  return resultado;
}

constexpr int kFilhos = 8;
constexpr int kChavesPorFilho = 2000;

unsigned Modo(const std::string& caminho) {
  struct stat st {};
  return ::stat(caminho.c_str(), &st) == 0 ? (st.st_mode & 0777) : 01000;
}

std::vector<std::string> ArquivosCorrompidos(const std::string& pasta) {
  std::vector<std::string> r;
  for (const auto& e : std::filesystem::directory_iterator(pasta))
    if (e.path().filename().string().find(".corrompido-") != std::string::npos) r.push_back(e.path().string());
  return r;
}

TEST(ArmazemConfig, LeGravaEPadrao) {
  PastaTemporaria pasta;
  EXPECT_EQ(LeConfig("Quorvex", "Geral", "Ausente"), "");
  EXPECT_EQ(LeConfig("Quorvex", "Geral", "Ausente", "padrão"), "padrão");
  EXPECT_TRUE(GravaConfig("Quorvex", "Geral", "Tema", "escuro"));
  EXPECT_EQ(LeConfig("Quorvex", "Geral", "Tema", "x"), "escuro");
  EXPECT_TRUE(GravaConfig("Quorvex", "Geral", "Tema", "claro"));
  EXPECT_TRUE(GravaConfig("Quorvex", "Geral", "Tema", "claro"));  // unchanged value
  EXPECT_EQ(LeConfig("Quorvex", "Geral", "Tema"), "claro");
  // An empty stored value is a value, not an absence.
  EXPECT_TRUE(GravaConfig("Quorvex", "Geral", "Vazio", ""));
  EXPECT_EQ(LeConfig("Quorvex", "Geral", "Vazio", "padrão"), "");

  // Empty names write nothing and read the default.
  EXPECT_FALSE(GravaConfig("", "Geral", "Tema", "v"));
  EXPECT_FALSE(GravaConfig("Quorvex", "", "Tema", "v"));
  EXPECT_FALSE(GravaConfig("Quorvex", "Geral", "", "v"));
  EXPECT_EQ(LeConfig("Quorvex", "Geral", "", "d"), "d");
  EXPECT_EQ(LeConfig("", "Geral", "Tema", "d"), "d");
  EXPECT_TRUE(ListaConfig("", "Geral").empty());
  EXPECT_EQ(ListaConfig("Quorvex", "Geral"), (Pares{{"Tema", "claro"}, {"Vazio", ""}}));

  // The store is in the file QUORVEX_SETTINGS names, and another object on
  // it sees the same values.
  ArmazemConfig outro(pasta.ArquivoConfig());
  EXPECT_EQ(outro.LeConfig("QUORVEX", "geral", "tema"), "claro");
}

TEST(ArmazemConfig, LoteGravaTudoOuNada) {
  PastaTemporaria pasta;
  GravaConfig("Quorvex", "CorMMs", "Média Móvel Simples 1", "Azul");
  EXPECT_TRUE(GravaConfigLote("Quorvex", {{"cormms", "MÉDIA MÓVEL SIMPLES 1", "Roxo"},
                                          {"EstiloMMs", "Média Móvel Simples 1", "2"},
                                          {"EstiloMMs", "Média Móvel Simples 1", "3"},  // the last one stays
                                          {"EspessuraMMs", "Média Móvel Simples 1", ""}}));
  ArmazemConfig outro(pasta.ArquivoConfig());
  EXPECT_EQ(outro.ListaConfig("Quorvex", "CorMMs"), (Pares{{"Média Móvel Simples 1", "Roxo"}}));
  EXPECT_EQ(outro.LeConfig("Quorvex", "EstiloMMs", "Média Móvel Simples 1"), "3");
  EXPECT_EQ(outro.LeConfig("Quorvex", "EspessuraMMs", "Média Móvel Simples 1", "x"), "");
  EXPECT_TRUE(GravaConfigLote("Quorvex", {}));

  // A value with an empty name spoils the batch: nothing of it is written.
  const std::vector<ValorConfig> ruins[] = {
      {{"A", "k", "1"}, {"", "k", "2"}},
      {{"A", "k", "1"}, {"B", "", "2"}},
  };
  for (const auto& lote : ruins) EXPECT_FALSE(GravaConfigLote("Quorvex", lote));
  EXPECT_FALSE(GravaConfigLote("", {{"A", "k", "1"}}));
  EXPECT_TRUE(ListaConfig("Quorvex", "A").empty());
  // The store goes on as before.
  EXPECT_TRUE(GravaConfig("Quorvex", "A", "k", "3"));
  EXPECT_EQ(LeConfig("Quorvex", "A", "k"), "3");
}

TEST(ArmazemConfig, LeituraEmLote) {
  PastaTemporaria pasta;
  GravaConfig("GetExecStatus", "1001", "Status", "4");
  GravaConfig("GetExec", "1001", "4", "12543000");
  // Another process's writes are read too, the names without regard to case.
  ArmazemConfig outro(pasta.ArquivoConfig());
  outro.GravaConfig("RoboGrafico", "5V#VX1N16A10G1100-5@15/12/2026", "OK", "1001");
  const std::vector<std::string> v = LeConfigLote({{"getexecstatus", "1001", "STATUS"},
                                                    {"GetExec", "1001", "4"},
                                                    {"GetExec", "1001", "3"},
                                                    {"RoboGrafico", "5v#vx1n16a10g1100-5@15/12/2026", "OK"},
                                                    {"GetExec", "", "4"}});
  EXPECT_EQ(v, (std::vector<std::string>{"4", "12543000", "", "1001", ""}));
  EXPECT_TRUE(LeConfigLote({}).empty());
  // The store goes on as before after a batch.
  EXPECT_TRUE(GravaConfig("GetExec", "1001", "3", "1"));
  EXPECT_EQ(LeConfig("GetExec", "1001", "3"), "1");
}

TEST(ArmazemConfig, LoteLongoLeComoUmAUm) {
  PastaTemporaria pasta;
  for (int i = 0; i < 30; i += 2) GravaConfig("Robô", "Sessão" + std::to_string(i), "Ação", "v" + std::to_string(i));
  // Present and absent names, other spellings, repeats and empty parts,
  // more of them than one statement takes at a time.
  std::vector<NomeConfig> nomes;
  for (int i = 0; i < 30; ++i) {
    const std::string s = "Sessão" + std::to_string(i);
    nomes.push_back({"Robô", s, "Ação"});
    nomes.push_back({"ROBÔ", i % 3 ? "SESSÃO" + std::to_string(i) : s, "aÇÃO"});
    if (i % 5 == 0) nomes.push_back({"Robô", s, i % 2 ? "" : "Acao"});
  }
  nomes.push_back(nomes.front());
  std::vector<std::string> umAUm;
  for (const NomeConfig& n : nomes) umAUm.push_back(LeConfig(n.aplicacao, n.secao, n.chave));
  EXPECT_EQ(LeConfigLote(nomes), umAUm);
  EXPECT_EQ(umAUm.front(), "v0");
  EXPECT_EQ(umAUm.back(), "v0");
}

TEST(ArmazemConfig, LotesEncadeadosNumaSoLeitura) {
  PastaTemporaria pasta;
  GravaConfig("RoboGrafico", "0V#VX1N16A10G900-0@15/12/2026", "OK", "1001");
  GravaConfig("GetExecStatus", "1001", "Status", "4");
  ArmazemConfig outro(pasta.ArquivoConfig());
  std::vector<std::vector<std::string>> vistos;
  int lote = 0;
  LeConfigEmLotes([&](const std::vector<std::string>& v, std::vector<NomeConfig>& proximo) {
    proximo.clear();
    if (lote++ > 0) vistos.push_back(v);
    if (lote == 1) {
      proximo = {{"robografico", "0v#vx1n16a10g900-0@15/12/2026", "ok"}};
    } else if (lote == 2) {
      // Another process answers between two batches: the later batch still
      // reads the moment of the first.
      EXPECT_TRUE(outro.GravaConfig("GetExecStatus", "1001", "Status", "5"));
      proximo = {{"GetExecStatus", v.at(0), "Status"}, {"GetExec", "", "4"}};
    }
  });
  EXPECT_EQ(vistos, (std::vector<std::vector<std::string>>{{"1001"}, {"4", ""}}));
  EXPECT_EQ(LeConfig("GetExecStatus", "1001", "Status"), "5");
}

TEST(ArmazemConfig, LoteApagaTudoOuNada) {
  PastaTemporaria pasta;
  GravaConfig("Quorvex", "GrafAbert", "1", "100");
  GravaConfig("Quorvex", "GrafAbert", "2", "200");
  GravaConfig("Quorvex", "Pref", "Versao", "7");
  GravaConfig("Quorvex", "Pref", "Tema", "claro");
  GravaConfig("TarimbaID", "Run", "k", "v");
  GravaConfig("Outro", "S", "k", "fica");

  // A name ApagaConfig refuses spoils the batch: nothing of it is deleted.
  const std::vector<NomeConfig> ruins[] = {
      {{"Quorvex", "GrafAbert", {}}, {"", "S", {}}},
      {{"TarimbaID", {}, {}}, {"Quorvex", {}, "Tema"}},
  };
  for (const auto& lote : ruins) EXPECT_FALSE(ApagaConfigLote(lote));
  EXPECT_EQ(ListaConfig("Quorvex", "GrafAbert").size(), 2u);
  EXPECT_EQ(LeConfig("TarimbaID", "Run", "k"), "v");

  // A key, a section and an application, names folded as everywhere, and
  // what is absent deleted too.
  EXPECT_TRUE(ApagaConfigLote({{"quorvex", "pref", "TEMA"},
                               {"Quorvex", "grafabert", {}},
                               {"TARIMBAID", {}, {}},
                               {"Ausente", "Nada", {}}}));
  ArmazemConfig outro(pasta.ArquivoConfig());
  EXPECT_TRUE(outro.ListaConfig("Quorvex", "GrafAbert").empty());
  EXPECT_EQ(outro.ListaConfig("Quorvex", "Pref"), (Pares{{"Versao", "7"}}));
  EXPECT_EQ(outro.LeConfig("TarimbaID", "Run", "k", "x"), "x");
  EXPECT_EQ(outro.LeConfig("Outro", "S", "k"), "fica");
  EXPECT_TRUE(ApagaConfigLote({}));
}

TEST(ArmazemConfig, NomesSemDistincaoDeCaixa) {
  PastaTemporaria pasta;
  struct Caso {
    const char* gravado[3];
    const char* lido[3];
  };
  const Caso casos[] = {
      {{"Quorvex", "Janelas", "Topo"}, {"QUORVEX", "janelas", "tOPO"}},
      {{"Borvel", "Gráfico", "Período"}, {"BORVEL", "GRÁFICO", "PERÍODO"}},
      {{"Borvel", "ÇÃÕÉÊÍÓÚÀÂÔÜÑ", "Œ Š Ž Ÿ"}, {"borvel", "çãõéêíóúàâôüñ", "œ š ž ÿ"}},
      {{"Borvel", "Outros", "ĀĂĄĆĈĊČĎĐĒĹĽŁŃŇŊŌŐŔŘŚŤŦŨŪŬŮŰŲŴŶŹŻ"},
       {"borvel", "outros", "āăąćĉċčďđēĺľłńňŋōőŕřśťŧũūŭůűųŵŷźż"}},
  };
  for (const auto& c : casos) {
    const std::string valor = std::string(c.gravado[1]) + "/" + c.gravado[2];
    ASSERT_TRUE(GravaConfig(c.gravado[0], c.gravado[1], c.gravado[2], valor));
    EXPECT_EQ(LeConfig(c.lido[0], c.lido[1], c.lido[2]), valor) << c.lido[2];
  }
  // Accents still tell names apart, and so do letters with no case pair here.
  GravaConfig("Borvel", "Gráfico", "Periodo", "sem acento");
  EXPECT_EQ(LeConfig("Borvel", "Gráfico", "Período"), "Gráfico/Período");
  EXPECT_EQ(LeConfig("Borvel", "Grafico", "Período"), "");
  GravaConfig("Borvel", "Turco", "ı", "pontilhado não");
  EXPECT_EQ(LeConfig("Borvel", "Turco", "I"), "");
  EXPECT_EQ(LeConfig("Borvel", "Turco", "i"), "");

  // A rewrite under another spelling keeps the first spelling and the place.
  GravaConfig("Borvel", "Gráfico", "PERÍODO", "novo");
  EXPECT_EQ(ListaConfig("borvel", "GRÁFICO"), (Pares{{"Período", "novo"}, {"Periodo", "sem acento"}}));
}

TEST(ArmazemConfig, ListaNaOrdemDaPrimeiraGravacao) {
  PastaTemporaria pasta;
  for (const char* k : {"c", "a", "b", "d"}) GravaConfig("App", "Sec", k, std::string("v") + k);
  GravaConfig("App", "Outra", "x", "fora");
  GravaConfig("Outro", "Sec", "y", "fora");
  EXPECT_EQ(ListaConfig("App", "Sec"), (Pares{{"c", "vc"}, {"a", "va"}, {"b", "vb"}, {"d", "vd"}}));

  GravaConfig("App", "Sec", "a", "reescrito");  // keeps its place
  ApagaConfig("App", "Sec", "c");
  GravaConfig("App", "Sec", "c", "de volta");  // goes last
  ApagaConfig("App", "Sec", "d");              // the newest row, then again
  GravaConfig("App", "Sec", "d", "outra vez");
  EXPECT_EQ(ListaConfig("App", "Sec"),
            (Pares{{"a", "reescrito"}, {"b", "vb"}, {"c", "de volta"}, {"d", "outra vez"}}));
  EXPECT_TRUE(ListaConfig("App", "Nenhuma").empty());
  // The keys alone come in the same order, under any spelling of the names.
  EXPECT_EQ(ChavesConfig("APP", "sec"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_TRUE(ChavesConfig("App", "Nenhuma").empty());
  EXPECT_TRUE(ChavesConfig("", "Sec").empty());
}

TEST(ArmazemConfig, ApagaChaveSecaoEAplicacao) {
  PastaTemporaria pasta;
  auto enche = [] {
    for (const char* app : {"App", "App2", "Ap"})
      for (const char* sec : {"S1", "S2"})
        for (const char* k : {"k1", "k2"}) GravaConfig(app, sec, k, "v");
  };
  auto conta = [] {
    size_t n = 0;
    for (const char* app : {"App", "App2", "Ap"})
      for (const char* sec : {"S1", "S2"}) n += ListaConfig(app, sec).size();
    return n;
  };
  enche();
  ASSERT_EQ(conta(), 12u);

  EXPECT_TRUE(ApagaConfig("APP", "s1", "K1"));
  EXPECT_EQ(LeConfig("App", "S1", "k1", "-"), "-");
  EXPECT_EQ(LeConfig("App", "S1", "k2"), "v");
  EXPECT_EQ(conta(), 11u);

  EXPECT_TRUE(ApagaConfig("App", "S2"));
  EXPECT_TRUE(ListaConfig("App", "S2").empty());
  EXPECT_EQ(conta(), 9u);

  EXPECT_TRUE(ApagaConfig("app"));
  EXPECT_TRUE(ListaConfig("App", "S1").empty());
  EXPECT_EQ(conta(), 8u);  // "App2" and "Ap" are other applications

  // Absent things delete fine; a key without a section and an empty
  // application delete nothing.
  EXPECT_TRUE(ApagaConfig("App", "S1", "k1"));
  EXPECT_TRUE(ApagaConfig("Nada"));
  EXPECT_FALSE(ApagaConfig("App2", "", "k1"));
  EXPECT_FALSE(ApagaConfig(""));
  EXPECT_EQ(conta(), 8u);
}

TEST(ArmazemConfig, ValoresENomesGuardadosComoDados) {
  PastaTemporaria pasta;
  const std::string valores[] = {
      "=;=",           "linha 1\r\nlinha 2\n",   " espaços nas pontas ",
      "ação € “x”",    "'; DROP TABLE configuracao; --", "%s %n \\ \" ' ?1",
      std::string(100000, 'x') + "fim", "\x01\x7F\t",  "😀 日本",
  };
  int i = 0;
  for (const auto& v : valores) {
    const std::string chave = "k" + std::to_string(i++);
    ASSERT_TRUE(GravaConfig("App", "Sec", chave, v));
    EXPECT_EQ(LeConfig("App", "Sec", chave), v);
  }
  const Pares lista = ListaConfig("App", "Sec");
  ASSERT_EQ(lista.size(), std::size(valores));
  for (size_t j = 0; j < lista.size(); ++j) EXPECT_EQ(lista[j].second, valores[j]);

  // Names with quotes, separators and SQL are just names.
  const char* nomes[] = {"a'b", "x\"y", "s;DROP TABLE configuracao", "%", "_", "a\\b"};
  for (const char* n : nomes) ASSERT_TRUE(GravaConfig(n, n, n, n));
  for (const char* n : nomes) EXPECT_EQ(LeConfig(n, n, n), n);
  EXPECT_EQ(LeConfig("x", "x", "x"), "");  // '%' and '_' are no wildcards
  EXPECT_EQ(Integridade(pasta.ArquivoConfig()), "ok");
}

TEST(ArmazemConfig, ArquivoSoDoDono) {
  PastaTemporaria pasta;
  ASSERT_TRUE(GravaConfig("App", "Sec", "k", "v"));
  const std::string arquivo = pasta.ArquivoConfig();
  EXPECT_EQ(Modo(arquivo), 0600u);
  EXPECT_EQ(Modo(arquivo + "-wal"), 0600u);
  EXPECT_EQ(Modo(arquivo + "-shm"), 0600u);

  // A store left readable by others is tightened when opened, and keeps its
  // values.
  const std::string outro = pasta.Arquivo("outro.sqlite");
  {
    ArmazemConfig a(outro);
    ASSERT_TRUE(a.GravaConfig("App", "Sec", "k", "antigo"));
  }
  ::chmod(outro.c_str(), 0644);
  ArmazemConfig b(outro);
  EXPECT_EQ(b.LeConfig("App", "Sec", "k"), "antigo");
  EXPECT_EQ(Modo(outro), 0600u);
}

TEST(ArmazemConfig, ArquivoQueNaoEBancoEMovidoDeLado) {
  PastaTemporaria pasta;
  const std::string arquivo = pasta.ArquivoConfig();
  for (const std::string& lixo : {std::string("lixo"), std::string(8192, '\xAB'),
                                 std::string("SQLite format 3", 16) + std::string(4000, '\x07')}) {
    for (const auto& c : ArquivosCorrompidos(pasta.Caminho())) std::filesystem::remove(c);
    for (const char* sufixo : {"", "-wal", "-shm"}) std::filesystem::remove(arquivo + sufixo);
    teste::GravaArquivo(arquivo, lixo);
    // Two objects on the same file stand for two processes finding it bad:
    // only one moves it, the other opens the new store.
    ArmazemConfig a(arquivo), b(arquivo);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(a.GravaConfig("App", "Sec", "k", "novo"));
    EXPECT_EQ(b.LeConfig("App", "Sec", "k"), "novo");
    EXPECT_TRUE(b.GravaConfig("App", "Sec", "k2", "também"));
    const std::string erro = testing::internal::GetCapturedStderr();

    const auto movidos = ArquivosCorrompidos(pasta.Caminho());
    ASSERT_EQ(movidos.size(), 1u) << lixo.size();
    EXPECT_EQ(teste::LeArquivo(movidos[0]), lixo);
    EXPECT_EQ(Modo(movidos[0]), 0600u);
    EXPECT_NE(erro.find(movidos[0]), std::string::npos) << erro;
    EXPECT_EQ(erro.find(movidos[0]), erro.rfind(movidos[0])) << "reported once: " << erro;
    EXPECT_EQ(a.ListaConfig("App", "Sec"), (Pares{{"k", "novo"}, {"k2", "também"}}));
    EXPECT_EQ(Integridade(arquivo), "ok");
  }
}

// A database of another layout (another program's file, or an old store)
// is not used forever: it is moved aside whole and a fresh store takes its
// place.
TEST(ArmazemConfig, BancoDeOutroFormatoEMovidoDeLado) {
  PastaTemporaria pasta;
  const std::string arquivo = pasta.ArquivoConfig();
  const char* esquemas[] = {
      "CREATE TABLE outra (x); INSERT INTO outra VALUES ('dados de outro programa');",
      "CREATE TABLE configuracao (nome TEXT, valor TEXT); INSERT INTO configuracao VALUES ('a', 'b');",
      "CREATE TABLE configuracao (ordem INTEGER PRIMARY KEY, aplicacao TEXT NOT NULL, secao TEXT NOT NULL,"
      " chave TEXT NOT NULL, valor TEXT NOT NULL, aplicacao_n TEXT NOT NULL, secao_n TEXT NOT NULL,"
      " chave_n TEXT NOT NULL, UNIQUE(aplicacao_n, secao_n, chave_n)); CREATE TABLE extra (y);",
  };
  for (const char* esquema : esquemas) {
    SCOPED_TRACE(esquema);
    for (const auto& c : ArquivosCorrompidos(pasta.Caminho())) std::filesystem::remove(c);
    for (const char* sufixo : {"", "-wal", "-shm"}) std::filesystem::remove(arquivo + sufixo);
    {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(arquivo.c_str(), &db), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(db, esquema, nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(db);
    }
    const std::string antes = teste::LeArquivo(arquivo);
    ArmazemConfig a(arquivo);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(a.GravaConfig("Quorvex", "NV", "SB", "1"));
    const std::string erro = testing::internal::GetCapturedStderr();
    EXPECT_EQ(a.LeConfig("Quorvex", "NV", "SB"), "1");
    const auto movidos = ArquivosCorrompidos(pasta.Caminho());
    ASSERT_EQ(movidos.size(), 1u) << erro;
    EXPECT_EQ(teste::LeArquivo(movidos[0]), antes) << "the other file is kept as it was";
    EXPECT_NE(erro.find(movidos[0]), std::string::npos) << erro;
  }
}

// Closing writes every value back into the file itself: with the process's
// connection closed, the log and shared-memory files are gone and a copy of
// the settings file alone holds the values.
TEST(ArmazemConfig, FecharDeixaTudoNoProprioArquivo) {
  PastaTemporaria pasta;
  const std::string arquivo = pasta.ArquivoConfig();
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(GravaConfig("Quorvex", "Sec", "k" + std::to_string(i), "v"));
  ASSERT_TRUE(std::filesystem::exists(arquivo + "-wal"));
  FechaConfig();
  EXPECT_FALSE(std::filesystem::exists(arquivo + "-wal"));
  EXPECT_FALSE(std::filesystem::exists(arquivo + "-shm"));
  const std::string copia = pasta.Arquivo("copia.sqlite");
  teste::GravaArquivo(copia, teste::LeArquivo(arquivo));
  {
    ArmazemConfig c(copia);
    EXPECT_EQ(c.ListaConfig("Quorvex", "Sec").size(), 50u);
  }
  // The next call opens it again.
  EXPECT_EQ(LeConfig("Quorvex", "Sec", "k7"), "v");
}

// A start's preparation makes the log the last close removed, so that the
// first write does not wait for it; it creates no store, changes no value
// and does not wait for another process's write lock.
TEST(ArmazemConfig, PreparoFazODiarioSemMudarValores) {
  PastaTemporaria pasta;
  const std::string arquivo = pasta.ArquivoConfig();
  { PreparoConfig preparo; }
  EXPECT_FALSE(std::filesystem::exists(arquivo)) << "a first start makes the store where it always did";

  for (int i = 0; i < 20; ++i) ASSERT_TRUE(GravaConfig("Quorvex", "Sec", "k" + std::to_string(i), "v" + std::to_string(i)));
  FechaConfig();
  ASSERT_FALSE(std::filesystem::exists(arquivo + "-wal"));
  { PreparoConfig preparo; }
  EXPECT_TRUE(std::filesystem::exists(arquivo + "-wal"));
  EXPECT_EQ(Modo(arquivo + "-wal"), 0600u);
  FechaConfig();
  const Pares lidos = ArmazemConfig(arquivo).ListaConfig("Quorvex", "Sec");
  ASSERT_EQ(lidos.size(), 20u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(lidos[i], std::pair("k" + std::to_string(i), "v" + std::to_string(i)));

  // Another process in the middle of a write: the preparation is skipped.
  EXPECT_EQ(LeConfig("Quorvex", "Sec", "k7"), "v7");
  sqlite3* outro = nullptr;
  ASSERT_EQ(sqlite3_open_v2(arquivo.c_str(), &outro, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(outro, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  const auto inicio = std::chrono::steady_clock::now();
  { PreparoConfig preparo; }
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(3)) << "a busy store waits 5 s";
  sqlite3_exec(outro, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(outro);
  EXPECT_TRUE(GravaConfig("Quorvex", "Sec", "k7", "novo"));
  EXPECT_EQ(LeConfig("Quorvex", "Sec", "k7"), "novo");
}

// Waits for the parent's start signal so that all children find the bad file
// at the same moment, then writes its own key.
QV_PROCESSO_FILHO(abre_lixo) {
  const std::string filho = args.at(0), largada = args.at(1);
  teste::GravaArquivo(largada + "." + filho, "pronto");
  while (::access(largada.c_str(), F_OK) != 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
  return GravaConfig("App", "Sec", "k" + filho, filho) ? 0 : 1;
}

TEST(ArmazemConfig, ProcessosQueAchamOMesmoLixoMovemUmaVez) {
  PastaTemporaria pasta;
  const std::string lixo(5000, 'z');
  teste::GravaArquivo(pasta.ArquivoConfig(), lixo);
  const std::string largada = pasta.Arquivo("largada");
  testing::internal::CaptureStderr();  // the children inherit it: their report stays out of the log
  std::vector<pid_t> pids;
  for (int f = 0; f < kFilhos; ++f) pids.push_back(teste::IniciaFilho("abre_lixo", {std::to_string(f), largada}));
  for (int f = 0; f < kFilhos; ++f)
    while (::access((largada + "." + std::to_string(f)).c_str(), F_OK) != 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  teste::GravaArquivo(largada, "já");
  for (pid_t pid : pids) EXPECT_EQ(teste::EsperaFilho(pid), 0);
  testing::internal::GetCapturedStderr();

  const auto movidos = ArquivosCorrompidos(pasta.Caminho());
  ASSERT_EQ(movidos.size(), 1u);
  EXPECT_EQ(teste::LeArquivo(movidos[0]), lixo);
  EXPECT_EQ(ListaConfig("App", "Sec").size(), size_t(kFilhos)) << "a new store was moved aside";
  EXPECT_EQ(Integridade(pasta.ArquivoConfig()), "ok");
}

TEST(ArmazemConfig, FuncoesSeguemOArquivoDoAmbiente) {
  PastaTemporaria primeira;
  ASSERT_TRUE(GravaConfig("App", "Sec", "k", "primeira"));
  {
    PastaTemporaria segunda;
    EXPECT_EQ(LeConfig("App", "Sec", "k"), "");
    ASSERT_TRUE(GravaConfig("App", "Sec", "k", "segunda"));
    EXPECT_EQ(ArmazemConfig(segunda.ArquivoConfig()).LeConfig("App", "Sec", "k"), "segunda");
  }
  EXPECT_EQ(LeConfig("App", "Sec", "k"), "primeira");
}

// ---- Several processes ---------------------------------------------------------

const std::string kRecheio(120, '#');  // long values make a torn read visible

std::string ValorEsperado(const std::string& chave) { return "valor:" + chave + ":" + kRecheio; }

// A listed pair is whole: its value is the one written under its key.
bool ListaCoerente(const Pares& pares, std::set<std::string>* comuns) {
  for (const auto& [chave, valor] : pares) {
    if (chave == "Comum") {
      if (valor.rfind("filho-", 0) != 0 || valor.size() < kRecheio.size()) return false;
      if (comuns) comuns->insert(valor);
    } else if (valor != ValorEsperado(chave)) {
      return false;
    }
  }
  return true;
}

QV_PROCESSO_FILHO(escritor_concorrente) {
  const std::string filho = args.at(0);
  for (int k = 0; k < kChavesPorFilho; ++k) {
    const std::string chave = "f" + filho + "_" + std::to_string(k);
    if (!GravaConfig("Teste", "Concorrencia", chave, ValorEsperado(chave))) return 10;
    if (k % 20 == 0 &&
        !GravaConfig("Teste", "Concorrencia", "Comum", "filho-" + filho + "-" + std::to_string(k) + kRecheio))
      return 11;
    if (k % 250 == 0 && LeConfig("Teste", "Concorrencia", chave) != ValorEsperado(chave)) return 12;
    if (k % 100 == 0 && !ListaCoerente(ListaConfig("teste", "CONCORRENCIA"), nullptr)) return 13;
  }
  return 0;
}

QV_PROCESSO_FILHO(leitor_concorrente) {
  for (int i = 0; i < 60; ++i) {
    const Pares pares = ListaConfig("Teste", "Concorrencia");
    if (!ListaCoerente(pares, nullptr)) return 20;
    if (pares.size() > kFilhos * kChavesPorFilho + 1) return 21;
  }
  return 0;
}

TEST(ArmazemConfig, OitoProcessosGravamSemPerderNada) {
  PastaTemporaria pasta;
  std::vector<pid_t> pids;
  for (int f = 0; f < kFilhos; ++f) pids.push_back(teste::IniciaFilho("escritor_concorrente", {std::to_string(f)}));
  for (int l = 0; l < 2; ++l) pids.push_back(teste::IniciaFilho("leitor_concorrente"));
  for (pid_t pid : pids) EXPECT_EQ(teste::EsperaFilho(pid), 0) << "filho " << pid;

  const Pares pares = ListaConfig("Teste", "Concorrencia");
  std::set<std::string> comuns;
  EXPECT_TRUE(ListaCoerente(pares, &comuns));
  EXPECT_EQ(pares.size(), size_t(kFilhos * kChavesPorFilho + 1));
  std::set<std::string> chaves;
  for (const auto& p : pares) chaves.insert(p.first);
  for (int f = 0; f < kFilhos; ++f)
    for (int k = 0; k < kChavesPorFilho; ++k)
      ASSERT_TRUE(chaves.count("f" + std::to_string(f) + "_" + std::to_string(k))) << f << "/" << k;
  ASSERT_EQ(comuns.size(), 1u);
  const std::string comum = *comuns.begin();
  bool escrito = false;
  for (int f = 0; f < kFilhos; ++f)
    for (int k = 0; k < kChavesPorFilho; k += 20)
      escrito |= comum == "filho-" + std::to_string(f) + "-" + std::to_string(k) + kRecheio;
  EXPECT_TRUE(escrito) << comum;
  EXPECT_EQ(Integridade(pasta.ArquivoConfig()), "ok");
}

// Writes keys in sequence and appends the number of each write that returned
// to a file; the parent kills it at some point.
QV_PROCESSO_FILHO(escritor_morto) {
  const std::string rodada = args.at(0);
  const int fd = ::open(args.at(1).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return 30;
  for (int k = 0;; ++k) {
    const std::string chave = rodada + "_" + std::to_string(k);
    if (!GravaConfig("Teste", "Morte", chave, ValorEsperado(chave))) return 31;
    const std::string linha = std::to_string(k) + "\n";
    if (::write(fd, linha.data(), linha.size()) != static_cast<ssize_t>(linha.size())) return 32;
  }
}

int UltimaGravacao(const std::string& progresso) {
  const std::string texto = teste::LeArquivo(progresso);
  const size_t fim = texto.rfind('\n');
  if (fim == std::string::npos) return -1;
  const size_t inicio = texto.rfind('\n', fim - 1);
  return std::stoi(texto.substr(inicio == std::string::npos ? 0 : inicio + 1, fim));
}

TEST(ArmazemConfig, GravacaoQueRetornouSobreviveAoKill) {
  PastaTemporaria pasta;
  const int esperas[] = {300, 1500, 5000};  // writes reported before the kill
  for (int r = 0; r < 3; ++r) {
    const std::string rodada = "r" + std::to_string(r);
    const std::string progresso = pasta.Arquivo(rodada + ".progresso");
    const pid_t pid = teste::IniciaFilho("escritor_morto", {rodada, progresso});
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (UltimaGravacao(progresso) < esperas[r] && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::microseconds(137 * r));
    ::kill(pid, SIGKILL);
    ASSERT_EQ(teste::EsperaFilho(pid), 128 + SIGKILL) << "the writer stopped on its own";

    const int ultima = UltimaGravacao(progresso);
    ASSERT_GE(ultima, esperas[r]);
    EXPECT_EQ(Integridade(pasta.ArquivoConfig()), "ok");
    ArmazemConfig armazem(pasta.ArquivoConfig());
    const Pares pares = armazem.ListaConfig("Teste", "Morte");
    std::set<std::string> chaves;
    for (const auto& [chave, valor] : pares) {
      EXPECT_EQ(valor, ValorEsperado(chave));
      chaves.insert(chave);
    }
    for (int k = 0; k <= ultima; ++k) ASSERT_TRUE(chaves.count(rodada + "_" + std::to_string(k))) << rodada << k;
  }
}

// Copies the store beside it again and again, as "Restaurar configurações
// originais" does once, keeping only the newest copy; each copy made is
// counted in the file the argument names. The parent kills it at some point.
QV_PROCESSO_FILHO(copiador_morto) {
  std::string anterior;
  for (int k = 0;; ++k) {
    const std::string copia = CopiaConfigAoLado("antes-de-restaurar");
    if (copia.empty()) return 40;
    if (!anterior.empty()) ::unlink(anterior.c_str());
    anterior = copia;
    teste::GravaArquivo(args.at(0), std::to_string(k + 1));
  }
}

// A kill at any moment of the copy leaves under the copy's own name only a
// whole copy (all keys, sound); what a killed copy left half-made is a
// temporary, which the start-up clean-up removes.
TEST(ArmazemConfig, CopiaMortaNoMeioNuncaFicaComONomeDaCopia) {
  PastaTemporaria pasta;
  const std::string nome = std::filesystem::path(pasta.ArquivoConfig()).filename().string();
  const std::string folder = std::filesystem::path(pasta.ArquivoConfig()).parent_path().string();
  constexpr int kChaves = 3000;
  {
    ArmazemConfig armazem(pasta.ArquivoConfig());
    for (int k = 0; k < kChaves; ++k)
      ASSERT_TRUE(armazem.GravaConfig("Teste", "Copia", "k" + std::to_string(k), std::string(1000, 'a' + k % 26)));
  }
  std::mt19937 sorteio(37);
  int temporariosVistos = 0;
  for (int r = 0; r < 30; ++r) {
    SCOPED_TRACE("rodada " + std::to_string(r));
    const std::string progresso = pasta.Arquivo("copias-" + std::to_string(r));
    const pid_t pid = teste::IniciaFilho("copiador_morto", {progresso});
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (teste::LeArquivo(progresso).empty() && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::microseconds(sorteio() % 40000));
    ::kill(pid, SIGKILL);
    ASSERT_EQ(teste::EsperaFilho(pid), 128 + SIGKILL) << "the copier stopped on its own";

    int copias = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
      const std::string arquivo = e.path().filename().string();
      if (arquivo.find(".antes-de-restaurar-") == std::string::npos) continue;
      long dono = 0;
      if (EhNomeTemporario(arquivo, dono)) {
        ++temporariosVistos;
        continue;
      }
      ASSERT_EQ(arquivo.rfind(nome, 0), 0u) << arquivo;
      ++copias;
      EXPECT_EQ(Modo(e.path().string()), 0600u) << arquivo;
      ASSERT_EQ(Integridade(e.path().string()), "ok") << arquivo;
      ArmazemConfig copia(e.path().string());
      EXPECT_EQ(copia.ListaConfig("Teste", "Copia").size(), static_cast<size_t>(kChaves)) << arquivo;
    }
    EXPECT_GE(copias, 1);
    RemoveTemporariosOrfaos(folder, false);
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
      const std::string arquivo = e.path().filename().string();
      long dono = 0;
      EXPECT_FALSE(EhNomeTemporario(arquivo, dono)) << arquivo;
      if (arquivo.find(".antes-de-restaurar-") != std::string::npos) std::filesystem::remove(e.path());
    }
  }
  // Some kills fell inside a copy: the rounds tested what they claim.
  EXPECT_GT(temporariosVistos, 0);
}

}  // namespace
}  // namespace qv
