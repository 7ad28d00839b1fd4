// Loading a symbol into a chart window (CarregaPapel, all its settings and
// database steps included): 2,500 and 10,000 daily bars from a per-symbol
// database, cold and from the series cache plus one new row, and 10,000
// one-minute bars from the stored intraday text; each beside a bare read of
// the same rows (SQLite prepare/step with the texts parsed into arrays) or a
// bare split of the same text.
#include "chart/carga/carrega_papel.h"
#include "data/con_db.h"
#include "platform/armazem_config.h"
#include "platform/banco_dados.h"
#include "platform/relogio.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include "../../tests/support/banco_minimo.h"
#include "../../tests/support/relogio_teste.h"

namespace {

// A load with no window around it: nothing to repaint, clear or download.
class CargaSemJanela : public qv::ServicosCarga {
 public:
  void cargaIniciada() const override {}
  void apagaObjetos() const override {}
  void desmarcaComparativo() const override {}
  void descarregaInet() const override {}
  void baixaHistorico(const std::string&) const override {}
  void ponteiroMouse(int) const override {}
  void maxMin() const override {}
  const qv::Relogio& relogio() const override { return qv::teste::RelogioDaMaquina(); }
  qv::ProgramaDoBanco& banco() const override { return bancoMinimo; }
  // Mutable because banco() is const yet hands out a reference that callers may change.
  mutable qv::teste::BancoMinimo bancoMinimo;
};
const CargaSemJanela kSemJanela{};

using namespace qv;

// Returns the first weekdays from 2 January 1985 as yyyymmdd numbers, in ascending order. The
// daily databases and the intraday text both take their dates from here.
std::vector<int32_t> DiasUteis(int quantos) {
  std::vector<int32_t> v;
  for (int64_t d = DiasDesdeEpoca(1985, 1, 2); static_cast<int>(v.size()) < quantos; ++d) {
    // Saturday gives 0 and Sunday 1 in this remainder, so weekdays are the values from 2 to 6.
    if ((d + 5) % 7 < 2) continue;
    int a, m, dd;
    DataDosDias(d, a, m, dd);
    v.push_back(a * 10000 + m * 100 + dd);
  }
  return v;
}

// Builds records of eight numbers, each number closed by "|" and each record by "@". The first is
// 198501021000|2000|2005|2009|1993|1000|10|500000|@. BM_DivisaoCruaIntraday walks this exact
// layout, so a change here has to be made there too.
std::string TextoIntraday(int registros) {
  std::string t;
  int dia = 0, minuto = 600;
  // A day holds 400 records, so 10,000 records use 25 days. The 2 extra entries cover a partly
  // filled last day and keep the index in range.
  const auto dias = DiasUteis(registros / 400 + 2);
  for (int i = 0; i < registros; ++i) {
    // Minutes count from midnight: 600 is 10:00 and the last one used, 999, is 16:39.
    if (minuto >= 1000) {
      ++dia;
      minuto = 600;
    }
    char buf[96];
    const int p = 2000 + i % 300;
    std::snprintf(buf, sizeof buf, "%08d%02d%02d|%d|%d|%d|%d|%d|%d|%d|@", dias[static_cast<size_t>(dia)],
                  minuto / 60, minuto % 60, p, p + 5, p + 9, p - 7, 1000 + i, 10 + i % 50, 500000 + i);
    t += buf;
    ++minuto;
  }
  return t;
}

// Temporary home for the benchmarks, holding the databases and settings a load reads. The
// environment variables come first in the constructor, since the settings writes and CaminhoBanco
// calls after them depend on where they point. The destructor removes the folder and ignores
// errors, so a failed clean-up does not stop the program.
struct Ambiente {
  std::string pasta;
  Ambiente() {
    char modelo[] = "/tmp/quorvex-bench-XXXXXX";
    pasta = ::mkdtemp(modelo);
    ::setenv("QUORVEX_HOME", (pasta + "/home").c_str(), 1);
    ::setenv("QUORVEX_SETTINGS", (pasta + "/settings.sqlite").c_str(), 1);
    ::setenv("QUORVEX_RUNTIME", (pasta + "/run").c_str(), 1);
    // Nothing is downloaded: every file is made here first.
    GravaConfig("Quorvex", "Servidores", "SitePrincipal", "http://127.0.0.1:1");
    for (PapelBanco p : {PapelBanco::BancoPrincipal, PapelBanco::BancoModelo, PapelBanco::BancoSuporte,
                         PapelBanco::BancoCarteira}) {
      BancoDados b;
      b.Abre(CaminhoBanco(p), true);
      CriaTabelasConhecidas(b, p);
    }
    Preenche("P2500", 2500);
    Preenche("P10000", 10000);
    // The key joins the ticker and the interval "1" that Janela sets; BM_DivisaoCruaIntraday reads
    // the same key back.
    GravaConfig("Quorvex", "Graficos", "P10000-Intraday1", TextoIntraday(10000));
  }
  ~Ambiente() {
    std::error_code ec;
    std::filesystem::remove_all(pasta, ec);
  }
  static void Preenche(const std::string& papel, int dias) {
    BancoDados b;
    b.Abre(CaminhoBanco(PapelBanco::BancoPapel, papel), true);
    CriaTabelasConhecidas(b, PapelBanco::BancoPapel);
    // One transaction spans all the inserts; without it SQLite would commit every row separately
    // and set-up would take far longer.
    Transacao t(b);
    b.Executa("INSERT INTO tblPapel (Papel, Descricao) VALUES (?, 'TESTE PN')", {papel});
    int i = 0;
    for (int32_t d : DiasUteis(dias)) {
      // Used as both open and close. With i % 500 it runs from 2000 to 2499, always 100 below the
      // high and 100 above the low.
      const std::string p = std::to_string(2000 + i % 500);
      b.Executa("INSERT INTO tblCot (Papel, Data, Abert, Max, Min, Fech, Reais, Vol, Neg) VALUES (?,?,?,?,?,?,?,?,?)",
                {papel, std::to_string(d), p, std::to_string(2100 + i % 500), std::to_string(1900 + i % 500), p,
                 "123456789", std::to_string(1000000 + i), "1500"});
      ++i;
    }
    t.Confirma();
  }
};

// Built on the first call and shared afterwards. Each benchmark calls it before its timing loop,
// so making the databases is not measured, and any one of them can be run alone.
Ambiente& Amb() {
  static Ambiente a;
  return a;
}

// Makes a fresh window state for one load. The ticker goes into both the chart values and
// tagTicker, and cache sets mnuCotad, the one field that separates the cold daily load from the
// cached one.
EstadoJanelaGrafico Janela(const std::string& ticker, Periodo periodo, bool cache) {
  EstadoJanelaGrafico e;
  e.pronta = true;
  e.valores.ticker = ticker;
  e.valores.periodo = periodo;
  e.valores.intervalo = "1";
  e.tagTicker = ticker;
  e.megaHist = true;
  e.mnuCotad = cache;
  return e;
}

void BM_CargaDiaria(benchmark::State& state) {
  Amb();
  // The argument is also part of the symbol name, so a new Arg needs a matching Preenche call in
  // Ambiente.
  const std::string papel = "P" + std::to_string(state.range(0));
  for (auto _ : state) {
    auto e = Janela(papel, Periodo::Diario, false);
    CarregaPapel(e, kSemJanela);
    // A load that came back short would look fast, so the bar count is checked against the rows
    // stored.
    if (e.serie.n() != state.range(0)) state.SkipWithError("bars missing");
    benchmark::DoNotOptimize(e.serie.n());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CargaDiaria)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);

// With corrections on: the cached series restored, the newest day read again.
void BM_CargaDiariaDoCache(benchmark::State& state) {
  Amb();
  const std::string papel = "P" + std::to_string(state.range(0));
  {
    // An untimed first load fills the cache, so the timed passes find it there even when this
    // benchmark runs alone.
    auto e = Janela(papel, Periodo::Diario, true);
    CarregaPapel(e, kSemJanela);
  }
  for (auto _ : state) {
    auto e = Janela(papel, Periodo::Diario, true);
    CarregaPapel(e, kSemJanela);
    if (e.serie.n() != state.range(0)) state.SkipWithError("bars missing");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CargaDiariaDoCache)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);

// The floor: the same rows read with SQLite's own calls, texts parsed.
void BM_LeituraCruaSQLite(benchmark::State& state) {
  Amb();
  const std::string papel = "P" + std::to_string(state.range(0));
  const std::string arquivo = CaminhoBanco(PapelBanco::BancoPapel, papel);
  // Kept outside the loop: clear() leaves the capacity, so later passes do not pay for allocation.
  std::vector<double> valores;
  for (auto _ : state) {
    sqlite3* db = nullptr;
    // Opening, preparing and closing are inside the timed part, because the full load also starts
    // from the file on each pass.
    sqlite3_open_v2(arquivo.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT Data, Abert, Max, Min, Fech, Reais, Vol, Neg FROM tblCot WHERE Papel = ? AND "
                       "Abert IS NOT NULL AND length(Data) = 8 ORDER BY Data",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, papel.c_str(), -1, SQLITE_TRANSIENT);
    valores.clear();
    while (sqlite3_step(st) == SQLITE_ROW)
      for (int c = 0; c < 8; ++c) {
        // The text pointer is good until the next step, and the byte count is asked for after the
        // text so that it describes this same UTF-8 form.
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        long long v = 0;
        std::from_chars(t, t + sqlite3_column_bytes(st, c), v);
        valores.push_back(static_cast<double>(v));
      }
    sqlite3_finalize(st);
    sqlite3_close(db);
    // Eight columns per row: 2,500 rows must give 20,000 numbers.
    if (valores.size() != static_cast<size_t>(state.range(0)) * 8) state.SkipWithError("rows missing");
    benchmark::DoNotOptimize(valores.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LeituraCruaSQLite)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_CargaIntraday(benchmark::State& state) {
  Amb();
  for (auto _ : state) {
    // Periodo::Intraday with the interval "1" from Janela leads to the text Ambiente stored for
    // P10000.
    auto e = Janela("P10000", Periodo::Intraday, false);
    CarregaPapel(e, kSemJanela);
    if (e.serie.n() != 10000) state.SkipWithError("bars missing");
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_CargaIntraday)->Unit(benchmark::kMillisecond);

// The floor: the stored text read and split into numbers.
void BM_DivisaoCruaIntraday(benchmark::State& state) {
  Amb();
  std::vector<double> valores;
  for (auto _ : state) {
    const std::string t = LeConfig("Quorvex", "Graficos", "P10000-Intraday1");
    valores.clear();
    const char* p = t.data();
    const char* fim = p + t.size();
    while (p < fim) {
      for (int c = 0; c < 8; ++c) {
        // Needs 64 bits: the first field joins date and time, as in 198501021000, which does not
        // fit in 32.
        long long v = 0;
        const auto r = std::from_chars(p, fim, v);
        valores.push_back(static_cast<double>(v));
        p = r.ptr + 1;  // past "|"
      }
      // The eighth field's "|" was passed inside the loop, so p stands on "@" here. This fixed
      // stepping depends on the complete records TextoIntraday writes.
      ++p;  // past "@"
    }
    if (valores.size() != 80000) state.SkipWithError("records missing");
    benchmark::DoNotOptimize(valores.data());
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_DivisaoCruaIntraday)->Unit(benchmark::kMillisecond);

}  // namespace
