// A year of daily quote files (250 days x 2,000 symbols) imported by the
// agent into a main database, one transaction per file with its upserts and
// install rows, against a bare sqlite3 insert of the same quote rows in one
// transaction, in the same run. Goal: the import within 1.5x of the bare
// insert.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "agent/cot_bdi.h"
#include "agent/importa_cotacoes.h"
#include "common/embaralha.h"
#include "data/con_db.h"
#include "platform/banco_dados.h"

namespace {

using namespace qv;

// Times the agent's import against a plain SQLite insert fed from one shared data set, so the two
// results can be compared. The first call to DadosAno builds an Ano, which keeps the quotes both
// as file texts for the importer and as split rows for the bare insert, and owns the temporary
// folder holding the databases. Both benchmarks then ask Banco for a freshly created database
// while the clock is paused, and time just the writing. The folder must be in the environment
// before a database or setting is touched, which is why the constructor sets it first.
constexpr int kDias = 250;
constexpr int kPapeis = 2000;

struct Ano {
  std::vector<std::string> arquivos, itens;
  std::vector<LinhaCotBdi> linhas;  // the same rows, already split
  std::string pasta;
  Ano() {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a string literal.
    char modelo[] = "/tmp/quorvex-bench-agente-XXXXXX";
    pasta = ::mkdtemp(modelo);
    ::setenv("QUORVEX_HOME", pasta.c_str(), 1);
    ::setenv("QUORVEX_SETTINGS", (pasta + "/settings.sqlite").c_str(), 1);
    const std::string s(1, kSeparadorCotBdi);
    std::vector<std::string> descricoes;
    // Descriptions are scrambled once per symbol and reused for the 250 days, which keeps set-up
    // short.
    for (int p = 0; p < kPapeis; ++p) descricoes.push_back(Embaralha("EMPRESA " + std::to_string(p) + " ON"));
    for (int d = 0; d < kDias; ++d) {
      // Twenty consecutive days per month step: d = 45 gives 20230102 + 2 * 100 + 5 = 20230307.
      // The dates differ for each d, so no symbol gets the same day twice.
      const std::string data = std::to_string(20230102 + (d / 20) * 100 + d % 20);
      std::string arquivo;
      for (int p = 0; p < kPapeis; ++p) {
        LinhaCotBdi l;
        l.papel = "PAP" + std::to_string(p);
        l.data = data;
        l.abert = std::to_string(1000 + p + d);
        l.fech = std::to_string(1010 + p + d);
        l.max = std::to_string(1020 + p + d);
        l.min = std::to_string(990 + p + d);
        l.vol = std::to_string(100000 + p);
        l.neg = std::to_string(300 + d);
        l.reais = std::to_string(100000000 + p * 7 + d);
        l.venc = "00000000";
        arquivo += l.papel + s + descricoes[p] + s + l.data + s + l.abert + s + l.fech + s + l.max + s + l.min + s +
                   l.vol + s + l.neg + s + l.reais + s + l.venc + "\r\n";
        // The row is moved out last, because the file text built above still reads its fields.
        linhas.push_back(std::move(l));
      }
      arquivos.push_back(std::move(arquivo));
      itens.push_back("z" + data + ".zip");
    }
  }
  ~Ano() {
    std::error_code ec;
    std::filesystem::remove_all(pasta, ec);
  }
  std::string Banco(const char* nome) {
    const std::string c = pasta + "/" + nome;
    // The side files go with the database: a leftover write-ahead log would belong to the deleted
    // file, not to the new one.
    for (const char* suf : {"", "-wal", "-shm"}) ::unlink((c + suf).c_str());
    BancoDados b;
    b.Abre(c, true);
    CriaTabelasConhecidas(b, PapelBanco::BancoPrincipal);
    return c;
  }
};

Ano& DadosAno() {
  static Ano a;
  return a;
}

void BM_ImportaAgente(benchmark::State& state) {
  Ano& a = DadosAno();
  for (auto _ : state) {
    state.PauseTiming();
    const std::string caminho = a.Banco("agente.mdb");
    BancoDados b;
    b.Abre(caminho);
    state.ResumeTiming();
    for (int d = 0; d < kDias; ++d)
      if (!ImportaCotBdi(b, a.arquivos[d], a.itens[d]).ok) state.SkipWithError("importação falhou");
  }
  state.counters["linhas"] = kDias * kPapeis;
}

void BM_InsertSqlite(benchmark::State& state) {
  Ano& a = DadosAno();
  for (auto _ : state) {
    state.PauseTiming();
    const std::string caminho = a.Banco("sqlite.mdb");
    sqlite3* db = nullptr;
    sqlite3_open_v2(caminho.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    state.ResumeTiming();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO tblCot (Papel, Data, Abert, Fech, Max, Min, Vol, Neg, Reais) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &st, nullptr);
    for (const LinhaCotBdi& l : a.linhas) {
      // SQLite numbers its parameters from 1. The list below must follow the column order of the
      // INSERT, and SQLITE_STATIC relies on the strings in a.linhas staying put until the step.
      int i = 1;
      for (const std::string* v : {&l.papel, &l.data, &l.abert, &l.fech, &l.max, &l.min, &l.vol, &l.neg, &l.reais})
        sqlite3_bind_text(st, i++, v->data(), static_cast<int>(v->size()), SQLITE_STATIC);
      if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError("insert falhou");
      // A stepped statement has to be reset before new values can be bound to it.
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  state.counters["linhas"] = kDias * kPapeis;
}

BENCHMARK(BM_ImportaAgente)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_InsertSqlite)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
