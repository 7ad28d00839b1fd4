/*
 * Times the database wrapper on 100,000 quote rows: plain inserts, writes by key and an ordered
 * read. CriaCot starts each database from nothing and LinhaCot derives every row from its index,
 * so each run handles the same data. The two write benchmarks create the table with the clock
 * paused and then time one transaction around all the rows, while the read benchmark fills its
 * table once and times the queries alone.
 */
#include "platform/banco_dados.h"

#include "pasta_bench.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int Linhas = 100000;

// The -wal and -shm side files go with the main one, so that no log of an earlier run is left
// beside the new database. The chain of && stops at the first step that fails.
bool CriaCot(qv::BancoDados& db, const std::string& caminho, bool comIndice) {
  std::error_code ec;
  std::filesystem::remove(caminho, ec);
  std::filesystem::remove(caminho + "-wal", ec);
  std::filesystem::remove(caminho + "-shm", ec);
  return db.Abre(caminho, true) &&
         db.Executa("CREATE TABLE tblCot (Papel " + std::string(qv::TipoTextoSemCaixa) +
                    ", Data TEXT, Abert TEXT, Max TEXT, Min TEXT, Fech TEXT, Reais TEXT, Vol TEXT, Neg TEXT)") &&
         (!comIndice || db.Executa("CREATE UNIQUE INDEX ixCot ON tblCot (Papel, Data)"));
}

// One day of a symbol, as the quote files deliver it: integer texts.
qv::Parametros LinhaCot(int i) {
  // The close cycles between 2000 and 3499: i = 41 gives 1517 % 1500 = 17, so 2017.
  const int fech = 2000 + (i * 37) % 1500;
  // Data grows by one per row and keeps 12 digits, so the pair (Papel, Data) does not repeat and
  // text order equals numeric order.
  return {"PETR4",
          std::to_string(200001010000LL + i),
          std::to_string(fech - 5),
          std::to_string(fech + 20),
          std::to_string(fech - 25),
          std::to_string(fech),
          std::to_string(1000000LL + i * 13),
          std::to_string(500000 + i),
          std::to_string(1000 + i % 700)};
}

void BM_InsereCot100mil(benchmark::State& state) {
  PastaBench pasta;
  for (auto _ : state) {
    state.PauseTiming();
    // Being local to the loop body, the database is closed before the next round deletes its
    // files.
    qv::BancoDados db;
    if (!CriaCot(db, pasta.Arquivo("cot.dat"), false)) state.SkipWithError("abrir");
    state.ResumeTiming();
    qv::Transacao t(db);
    for (int i = 0; i < Linhas; ++i)
      db.Executa("INSERT INTO tblCot (Papel, Data, Abert, Max, Min, Fech, Reais, Vol, Neg) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 LinhaCot(i));
    if (!t.Confirma()) state.SkipWithError("confirmar");
  }
  state.SetItemsProcessed(state.iterations() * Linhas);
}
BENCHMARK(BM_InsereCot100mil)->Unit(benchmark::kMillisecond);

void BM_GravaPorChaveCot100mil(benchmark::State& state) {
  PastaBench pasta;
  for (auto _ : state) {
    state.PauseTiming();
    qv::BancoDados db;
    if (!CriaCot(db, pasta.Arquivo("cot.dat"), true)) state.SkipWithError("abrir");
    state.ResumeTiming();
    qv::Transacao t(db);
    for (int i = 0; i < Linhas; ++i) {
      qv::Parametros v = LinhaCot(i);
      // The table starts empty and no key repeats, so each call meets a key that is not there yet.
      db.GravaPorChave("tblCot", {{"Papel", v[0]}, {"Data", v[1]}},
                       {{"Abert", v[2]}, {"Max", v[3]}, {"Min", v[4]}, {"Fech", v[5]},
                        {"Reais", v[6]}, {"Vol", v[7]}, {"Neg", v[8]}});
    }
    if (!t.Confirma()) state.SkipWithError("confirmar");
  }
  state.SetItemsProcessed(state.iterations() * Linhas);
}
BENCHMARK(BM_GravaPorChaveCot100mil)->Unit(benchmark::kMillisecond);

void BM_PercorreCot100mil(benchmark::State& state) {
  PastaBench pasta;
  qv::BancoDados db;
  if (!CriaCot(db, pasta.Arquivo("cot.dat"), false)) state.SkipWithError("abrir");
  {
    qv::Transacao t(db);
    for (int i = 0; i < Linhas; ++i)
      db.Executa("INSERT INTO tblCot (Papel, Data, Abert, Max, Min, Fech, Reais, Vol, Neg) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 LinhaCot(i));
    t.Confirma();
  }
  for (auto _ : state) {
    int64_t soma = 0, linhas = 0;
    db.ParaCadaLinha("SELECT Data, Abert, Max, Min, Fech, Vol FROM tblCot WHERE Papel = ? ORDER BY Data",
                     {"PETR4"}, [&](const qv::Linha& l) {
                       // The columns follow the SELECT list: l[4] is Fech and l[5] is Vol.
                       soma += l[4].Inteiro() + l[5].Inteiro();
                       ++linhas;
                       return true;
                     });
    if (linhas != Linhas) state.SkipWithError("linhas");
    benchmark::DoNotOptimize(soma);
  }
  state.SetItemsProcessed(state.iterations() * Linhas);
}
BENCHMARK(BM_PercorreCot100mil)->Unit(benchmark::kMillisecond);

}  // namespace
