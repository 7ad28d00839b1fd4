#pragma once
// The demo data of a fresh machine: a main quote database as the agent would
// have filled it (a few years of daily bars of the IBOV index, of five stocks
// and of the mini index future, the symbols with their descriptions and
// markers, dollar rates, one corporate event with its release stamp and the
// install records), generated deterministically: the bar of a given day is
// the same on every run, whatever the last day asked for.
//
// The file is written whole under a temporary name and then put in place
// without replacing anything: an existing file (a user's own database) is
// never overwritten.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/relogio.h"

namespace qv::demo {

// One daily bar: prices and financial volume in hundredths of the currency
// unit (index points for the index and the future), counts as they are.
struct BarraDemo {
  std::string data;  // yyyymmdd
  int64_t abert = 0, max = 0, min = 0, fech = 0;
  int64_t vol = 0, neg = 0, reais = 0;
};

struct PapelDemo {
  std::string papel, descricao;
  double precoInicial = 0;    // close before the first day
  double volatilidade = 0;    // daily standard deviation of the log return
  double tendencia = 0;       // daily drift of the log return
  int64_t volumeMedio = 0;    // traded quantity on an ordinary day
  int64_t negociosMedio = 0;  // trades on an ordinary day
  int lote = 1;               // quantities are multiples of it
  uint64_t semente = 0;
};

// The first day of the history.
constexpr const char* kInicioDemo = "20210104";
// The row by which the quote agent knows a database that holds the whole
// history, and the install record of a history archive.
constexpr const char* kPapelSondaHistorico = "TSPP4";
constexpr const char* kDataSondaHistorico = "20050103";
constexpr const char* kMarcaHistoricoDemo = "tsih010.zip";

// The trading days from inicio to fim (yyyymmdd, both included): weekdays
// except the fixed national holidays.
std::vector<std::string> DiasDePregao(const std::string& inicio, const std::string& fim);

// The symbols of the demo; IBOV first, WINFUT last (it follows IBOV).
const std::vector<PapelDemo>& PapeisDemo();

// The bars of a symbol on the days given (which start at kInicioDemo). The
// walk of each symbol depends only on its seed and the days.
std::vector<BarraDemo> GeraBarras(const PapelDemo& papel, const std::vector<std::string>& dias);
// The future's bars from the index's: a small premium, the 5-point tick.
std::vector<BarraDemo> GeraBarrasFuturo(const std::vector<BarraDemo>& indice, uint64_t semente);

// The corporate event of the demo: a 10 % stock bonus of ITUB4. Bars before
// its date are stored as traded (prices 10 % higher, volumes lower), which
// the chart's adjustment undoes.
struct EventoDemo {
  std::string papel = "ITUB4";
  std::string tipo = "BONIFICACAO";
  std::string perc = "10";
  int64_t razaoVol = 1100000000;  // volumes before the date times 1.1
  double fator = 1.1;             // prices before the date are divided by it
};
// The event's date: the first trading day on or after 15/05/2023 within the
// days; empty when the days end before it.
std::string DataEventoDemo(const std::vector<std::string>& dias);

struct ResultadoDemo {
  bool ok = false;
  std::string erro;
  int linhasCot = 0;
};

// Writes the demo database to `caminho` with the bars up to `fim`
// (yyyymmdd, at least kInicioDemo). Fails without touching anything when the
// file exists.
ResultadoDemo CriaBancoDemo(const std::string& caminho, const std::string& fim);

// One bar of the demo's intraday history: the stamp of its first minute
// (yyyymmddhhmm), prices and money in hundredths as the daily bars.
struct MinutoDemo {
  std::string carimbo;
  int64_t abert = 0, fech = 0, max = 0, min = 0;
  int64_t vol = 0, neg = 0, reais = 0;
};

// The trading days of intraday history the demo keeps: three weeks.
constexpr int kDiasIntradayDemo = 15;
// The intervals (minutes) whose texts the demo stores, and the session's
// minutes: 10:00 to 16:59.
constexpr int kIntervalosDemo[] = {1, 5, 15, 60};
constexpr int kMinutosPregaoDemo = 420;

// The 1-minute bars of one day of a symbol: they open at the daily bar's
// opening, close at its close, reach exactly its high and low, and their
// volumes, trades and money add up to the day's. Prices keep the symbol's
// tick (the future's 5 points). The same on every run.
std::vector<MinutoDemo> GeraMinutos(const PapelDemo& papel, const BarraDemo& dia);

// The 1-minute bars grouped into bars of `intervalo` minutes (each starting
// at a multiple of the interval from 10:00), as the records of the stored
// intraday text: "yyyymmddhhmm|abert|fech|max|min|vol|neg|reais|@".
std::string TextoIntradayDemo(const std::vector<MinutoDemo>& minutos, int intervalo);

// Stores the intraday texts of every demo symbol for the last
// kDiasIntradayDemo trading days up to `fim`, one per interval of
// kIntervalosDemo, under the settings the chart's intraday load reads
// (application "Quorvex", section "Graficos", key "<symbol>-Intraday<n>").
// A text already stored (a live download's) is left alone. The number of
// texts written, or -1 when the store refused one.
int GravaIntradayDemo(const std::string& fim);

// Whether the folder needs the demo's spare main database (borvel2.mdb, which
// the program renames to borvel.mdb whenever it finds none): not when the
// spare is there already, nor when borvel.mdb holds quotes (the user's own
// data). A borvel.mdb that is not a database is left for the program, which
// moves it aside, tells the user and takes the spare. An empty borvel.mdb
// (created by the program when it had to move a bad one aside off-line) is
// moved aside here, so the spare replaces it; `aviso` then says where it went.
bool PrecisaDeDemo(const Relogio& relogio, const std::string& pasta, std::string& aviso);

// Creates the program folder's sub-folders (existing ones stay). True when
// they all exist afterwards.
bool CriaPastasPrograma(const std::string& pasta);

// The last trading day before today by `relogio` (today is the live day).
std::string UltimoPregao(const Relogio& relogio);

}  // namespace qv::demo
