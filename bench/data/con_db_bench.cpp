// Reading quote rows through the database layer (ConDB, then a query as the
// chart loader runs it, the texts parsed into numbers) against a bare sqlite3
// scan of the same rows with the same parsing, in the same run.
//   BM_*Camada: ConDB + ParaCadaLinha + FechaDB
//   BM_*Sqlite: sqlite3_open_v2 + prepare + step + close
#include "data/con_db.h"
#include "platform/armazem_config.h"
#include "platform/banco_dados.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>
#include "../../tests/support/banco_minimo.h"

namespace {

using namespace qv;

constexpr int kDiasSimbolo = 2500;       // about 10 years of trading days
constexpr int kLinhasMercado = 100000;   // one whole-market day
// Both queries put the row's label in column 0 and the five numbers in columns 1 to 5, in the same
// order, so one parsing call serves either result.
const char* const kConsultaSimbolo =
    "SELECT Data, Abert, Max, Min, Fech, Vol FROM tblCot WHERE Papel = ? ORDER BY Data";
const char* const kConsultaDia =
    "SELECT Papel, Abert, Max, Min, Fech, Vol FROM tblCot WHERE Data = ? ORDER BY Papel";

// Parallel columns: index i in all five vectors is the same row, so they must be cleared and
// appended together. Clearing keeps the vectors' capacity, so passes after the first hardly
// allocate.
struct Barras {
  std::vector<double> abert, max, min, fech, vol;
  void Limpa() {
    abert.clear(), max.clear(), min.clear(), fech.clear(), vol.clear();
  }
  // Prices are stored as whole hundredths and volume as is: "2150" becomes 21.5, "1000000" stays
  // 1000000. strtod needs a non-null, terminated text in each argument.
  void Acrescenta(const char* a, const char* b, const char* c, const char* d, const char* v) {
    abert.push_back(std::strtod(a, nullptr) / 100);
    max.push_back(std::strtod(b, nullptr) / 100);
    min.push_back(std::strtod(c, nullptr) / 100);
    fech.push_back(std::strtod(d, nullptr) / 100);
    vol.push_back(std::strtod(v, nullptr));
  }
};

// The environment variables are set before the first settings write and the first path lookup, so
// both can land in the temporary folder.
struct Ambiente {
  std::string pasta;
  Ambiente() {
    // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to a
    // literal.
    char modelo[] = "/tmp/quorvex-bench-XXXXXX";
    pasta = ::mkdtemp(modelo);
    ::setenv("QUORVEX_HOME", (pasta + "/home").c_str(), 1);
    ::setenv("QUORVEX_SETTINGS", (pasta + "/settings.sqlite").c_str(), 1);
    ::setenv("QUORVEX_RUNTIME", (pasta + "/run").c_str(), 1);
    // Nothing is downloaded: every file is made here first.
    GravaConfig("Quorvex", "Servidores", "SitePrincipal", "http://127.0.0.1:1");
    Preenche(CaminhoBanco(PapelBanco::BancoModelo), PapelBanco::BancoModelo, 0, false);
    Preenche(CaminhoBanco(PapelBanco::BancoPapel, "PETR4"), PapelBanco::BancoPapel, kDiasSimbolo, false);
    Preenche(CaminhoBanco(PapelBanco::BancoPrincipal), PapelBanco::BancoPrincipal, kLinhasMercado, true);
  }
  // Runs after the connections' own statics are gone: every benchmark closes
  // what it opened.
  ~Ambiente() {
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(pasta, ec);
  }
  // With mercado true the rows share one date and differ by symbol; with it false they share one
  // symbol and differ by date. Zero rows leaves just the tables.
  static void Preenche(const std::string& caminho, PapelBanco papel, int linhas, bool mercado) {
    BancoDados banco;
    banco.Abre(caminho, true);
    CriaTabelasConhecidas(banco, papel);
    // One transaction holds all the inserts; otherwise SQLite would commit each of up to 101,000
    // rows separately.
    Transacao t(banco);
    for (int i = 0; i < linhas; ++i) {
      // Starting at 100000 keeps the names the same width, so text order equals insertion order.
      const std::string papelLinha = mercado ? "S" + std::to_string(100000 + i) : "PETR4";
      // 250 rows to a year and 21 to a month, as eight digits that grow with i: i = 271 gives
      // 20000000 + 10000 + 100 + 0 + 1 = 20010101. Months count from 00.
      const std::string data = mercado ? "20240315" : std::to_string(20000000 + (i / 250) * 10000 + (i % 250) / 21 * 100 + (i % 250) % 21 + 1);
      const std::string preco = std::to_string(2000 + i % 500);
      banco.Executa("INSERT INTO tblCot (Papel, Data, Abert, Max, Min, Fech, Reais, Vol, Neg) VALUES (?,?,?,?,?,?,?,?,?)",
                    {papelLinha, data, preco, preco, preco, preco, "123456789", "1000000", "1500"});
    }
    // A few other days around it, so the scan has to pick its rows.
    if (mercado)
      for (int i = 0; i < 1000; ++i)
        banco.Executa("INSERT INTO tblCot (Papel, Data, Abert) VALUES (?, '20240314', '1')", {"S" + std::to_string(i)});
    t.Confirma();
  }
};

// Built on the first call and shared by the benchmarks after it, so the files are filled once,
// outside the timed loops.
Ambiente& Amb() {
  static Ambiente a;
  return a;
}

void LeCamada(benchmark::State& state, const char* simbolo, const char* consulta, const char* chave) {
  Amb();
  teste::BancoMinimo programa;
  Barras b;
  for (auto _ : state) {
    b.Limpa();
    ConDB(programa, simbolo);
    ConexaoDB().ParaCadaLinha(consulta, {chave}, [&](const Linha& l) {
      b.Acrescenta(l[1].VisaoTexto().data(), l[2].VisaoTexto().data(), l[3].VisaoTexto().data(),
                   l[4].VisaoTexto().data(), l[5].VisaoTexto().data());
      return true;
    });
    // Opening and closing stay inside the loop, so each pass pays for the connection as well as
    // the rows, as the sqlite3 side does.
    FechaDB();
    benchmark::DoNotOptimize(b.fech.data());
  }
  state.counters["linhas"] = static_cast<double>(b.fech.size());
  // Each pass reads the same rows, so the last pass's count times the iterations is the total.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(b.fech.size()));
}

void LeSqlite(benchmark::State& state, const std::string& caminho, const char* consulta, const char* chave) {
  Amb();
  teste::BancoMinimo programa;
  Barras b;
  for (auto _ : state) {
    b.Limpa();
    sqlite3* db = nullptr;
    sqlite3_open_v2(caminho.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, consulta, -1, &st, nullptr);
    // SQLITE_STATIC makes no copy: the key must stay alive until the statement is finalized.
    sqlite3_bind_text(st, 1, chave, -1, SQLITE_STATIC);
    // The returned pointer lasts only until the next step or finalize, so the row is parsed to
    // doubles at once.
    auto txt = [&](int i) { return reinterpret_cast<const char*>(sqlite3_column_text(st, i)); };
    while (sqlite3_step(st) == SQLITE_ROW) b.Acrescenta(txt(1), txt(2), txt(3), txt(4), txt(5));
    // The statement goes first: sqlite3_close refuses with SQLITE_BUSY while one is still open.
    sqlite3_finalize(st);
    sqlite3_close(db);
    benchmark::DoNotOptimize(b.fech.data());
  }
  state.counters["linhas"] = static_cast<double>(b.fech.size());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(b.fech.size()));
}

void BM_SimboloCamada(benchmark::State& s) { LeCamada(s, "PETR4", kConsultaSimbolo, "PETR4"); }
void BM_SimboloSqlite(benchmark::State& s) {
  LeSqlite(s, CaminhoBanco(PapelBanco::BancoPapel, "PETR4"), kConsultaSimbolo, "PETR4");
}
void BM_DiaMercadoCamada(benchmark::State& s) { LeCamada(s, "", kConsultaDia, "20240315"); }
void BM_DiaMercadoSqlite(benchmark::State& s) {
  LeSqlite(s, CaminhoBanco(PapelBanco::BancoPrincipal), kConsultaDia, "20240315");
}

BENCHMARK(BM_SimboloCamada)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimboloSqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DiaMercadoCamada)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiaMercadoSqlite)->Unit(benchmark::kMillisecond);

}  // namespace
