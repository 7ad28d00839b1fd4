#pragma once
// The signal pass: what the readings of the chart's signalling studies
// become under the applied strategy. Each study calls, bar after bar, one
// of MarcaSinalCompra, MarcaSinalVenda and MarcaSinalZera for its pane;
// the pass applies, in order, the day lock, the combined-strategy rule, the
// day-trade close, the date range, the entry filters and the stop rules,
// keeps the caller's position flags, executes the openings, closings and
// stop exits, and lists the executed signals and the markers to draw.
//
// All a pass reads and writes is in its EstadoPasseSinais, which starts
// empty at every pass: a run may evaluate many parameter sets at once on
// several threads over one prepared series. The painted chart runs the same
// pass (strategy/registro_sinais.h) and draws the markers it lists; what
// concerns the newest bar outside the pass (the master-robot record, the
// window's signal text) goes through ServicoPasseSinais, which does
// nothing in a run.
#include "chart/carga/serie_barras.h"
#include "chart/escala/horario_pregao.h"
#include "chart/pintura/filtros_estrategia.h"
#include "chart/pintura/sinais_estrategia.h"
#include "strategy/execucao/lista_operacoes.h"
#include "strategy/execucao/registro_sinal.h"
#include "strategy/execucao/stops_saida.h"
#include "strategy/signals/marcadores_sinal.h"
#include "strategy/signals/sinal_executado.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// What the pass reads of the bars, prepared once per series and shared by
// every evaluation over it.
struct SeriePasse {
  const SerieBarras* serie = nullptr;
  int n = 0;
  std::vector<std::string> Data;     // date texts, bars 0..n + 1 ("" at 0 and n + 1)
  std::vector<int> dia;              // per bar: index into the day tables; -1 for an unreadable date
  int numDias = 0;
  std::vector<int64_t> amdhm;        // per bar: yyyymmddhhmm
  std::vector<int8_t> semana;        // per bar: weekday number 0..6 (0 Saturday), -1 unknown
  // Per bar: the bar reaches the session's closing time of the chart's
  // contract (the day-trade close). Only intraday bars can; the next bar is
  // never looked at.
  std::vector<uint8_t> fechamentoDayTrade;
};
SeriePasse PreparaSeriePasse(const SerieBarras& serie, const SessaoPregao& sessao);

// The strategy as the pass applies it.
struct ConfiguracaoPasse {
  bool Strat = false;       // a strategy is applied; without one only the kinds are kept
  int CV = 0;               // 0 the strategy trades bought, 1 sold
  bool Unico = false;       // only a stop closes
  bool SaiCV = false;       // a flat reading right after the position's own colour closes
  MascarasEstrategia mascaras;
  bool booData = false;
  int DataEst = 0, DataEstF = 0;  // yyyymmdd, both included; a position open after the end may still close
  // The day and time filters; the day-trade close's time is the session's
  // (SeriePasse::fechamentoDayTrade), not filtros.hDayTrade.
  FiltrosEstrategia filtros;
  RegrasStop stops;
  bool AlarmeNewBar = false, AlarmeNewBarEntr = false;  // signals of the newest bar wait for the next bar
  // The chart's symbol and title: futures of the index and of the dollar
  // execute at their tick.
  std::string simbolo, titulo;
  // The study's own price of a signal may lie outside the bar (the menu's
  // switch); otherwise such a price becomes the bar's close.
  bool mnuManuFlecha = false;
  // The trade-filter simulator's records are made (RegistrosMLP): one text
  // per bar of every closed trade, the pass's dearest output. Only a list
  // search that writes the simulator's trade list reads them, and asks; the
  // painted chart, the report and the command-line tool never do.
  bool registrosMLP = false;
  // The slots' signal records are kept as texts (RegistrosEstrat), as a
  // combined strategy and the painted chart read them. A run's job of a
  // strategy of single slots reads none: it keeps only each slot's last
  // entry price, which the pass keeps either way.
  bool textosRegistros = true;
  // The markers to draw are listed (EstadoPasseSinais::marcadores): only a
  // painted chart draws them, a run's job never.
  bool listaMarcadores = true;
};

// The entry filters' lists: items each followed by "-" (what follows the
// last "-" is never read); whether item of list 0..4 (weekdays, hours,
// hhmm times, minutes, days of the month) matches a bar's date text and
// weekday number (0 Saturday .. 6 Friday, -1 unknown).
std::vector<std::string> ItensFiltro(std::string_view lista);
bool CasaFiltro(size_t lista, const std::string& item, const std::string& data, int semana);

// A price at the tick of index futures (5 points) or dollar futures (0.5),
// halves away from zero; any other symbol's to the hundredth (halves to
// even).
double PrecoNoTick(bool indice, bool dolar, double preco);

// Colour memory of a pane: the kind of the last reading it showed, or none
// (the pane's white, or a run starting afresh after a locked day).
enum class CorPainel : int8_t { Nenhuma = -1, Compra = 0, Venda = 1, Zera = 2 };

struct EstadoPasseSinais {
  std::array<std::vector<uint8_t>, 4> TipoSinal;  // per pane, per bar 0..n + 1: TipoSinalBarra
  std::vector<int> TravaDia;          // per day: bar at which the day was locked, 0 none
  std::vector<double> ResultadoDia;   // per day: result in price units of the trades closed
  std::vector<int> ContaOperDia;      // per day: trades closed (on the exit's day)
  // Per bar 0..n + 1: the price at which the study being treated placed its
  // signal (a custom study's arrow), 0 none. The combined-strategy refusal,
  // a stop exit and a day locked at its daily limit leave 0 at their bar, so
  // no later stage takes the study's price there.
  std::vector<double> PrecoSinal;
  std::array<CorPainel, 4> corAnterior{CorPainel::Nenhuma, CorPainel::Nenhuma, CorPainel::Nenhuma,
                                       CorPainel::Nenhuma};
  std::array<double, 4> PrecoEntradaPainel{};  // executed entry price of the pane's open position
  // Per pane: the bar of the last buy or sell reading that reached the
  // colour tail (every path but the day lock), where a painted chart shades
  // the pane behind the bar; 0 none.
  std::array<int, 4> barraFaixa{};
  // The open position each pane executed (for the day's result).
  std::array<bool, 4> posicaoExecutada{};
  std::array<double, 4> precoPosicao{};
  double UltPrecoCompra = 0, UltPrecoVenda = 0;
  int BarraEntrada = 0;
  bool CompraTratada = false, VendaTratada = false;
  int i = 0;  // the bar being treated
  ListaSinaisExecutados sinais;
  std::vector<MarcadorSinal> marcadores;
  // Per slot, the record of every signal it executed, in bar order
  // (strategy/execucao/registro_sinal.h); the last one is the open trade's
  // entry.
  std::array<std::vector<std::string>, 4> RegistrosEstrat;
  // The last pass's records, emptied, for the next pass to write over: a
  // run makes hundreds a job and tens of thousands of jobs a thread.
  std::vector<std::string> registrosLivres;
  // The trade-filter simulator's records of the trades a single slot
  // closed, in bar order, and the open trade's entry.
  std::vector<std::string> RegistrosMLP;
  EntradaListaOperacoes entradaMLP;
  // What a pass wrote of the tables above, so that the next pass over a
  // series of the same size zeroes only that instead of whole tables (a run
  // starts tens of thousands of passes per thread): the days of the day
  // tables it changed (repeats allowed) and the panes whose kinds it set.
  std::vector<int> diasEscritos;
  std::array<bool, 4> tiposEscritos{};
  // Per slot: whether it has executed a signal, and what its last record is
  // made of, kept with or without the record texts: the stop rules measure
  // an exit from its price, read only when one asks.
  struct UltimoRegistro {
    bool venda = false, saidaStop = false;
    int barra = 0;
    double preco = 0;
  };
  std::array<bool, 4> temRegistro{};
  std::array<UltimoRegistro, 4> ultimoRegistro{};

  // The state at the start of a pass over the series (memory kept).
  void Inicia(const SeriePasse& serie);
};

// A signal of the newest bars that is due now, which the chart acts on
// (rental broadcast, alarm and robot order, e-mail): the last bar, or the
// one before it on the same day, once the new-bar rule lets it go. retido:
// the rule held it and it fired early (a stop, the day-trade close), so
// its guards block the next bar too. preco: its executed price, the arrow
// its order and mail take.
struct SinalDevido {
  bool compra = true;
  int barra = 0;
  bool retido = false;
  double preco = 0;
  bool operator==(const SinalDevido&) const = default;
};

// What the pass hands to the program around it. Both do nothing here.
class ServicoPasseSinais {
 public:
  virtual ~ServicoPasseSinais() = default;
  // A run of like readings starts at this bar of the pane (the master
  // robot's record).
  virtual void GravaSinalMaster(int painel, bool comprado, bool vendido, double preco, int barra,
                                TipoSinalBarra tipo);
  // A signal was executed; naLista: it went into the signal list (a signal
  // of no list carries no date text, only its bar); devido:
  // the strategy's one study on both sides gave it on the newest bars and
  // it is due now.
  virtual void Executado(const SinalExecutado& sinal, int painel, bool naLista, bool aFavor,
                         const SinalDevido* devido);
};

class PasseSinais {
 public:
  // The state is started for this series.
  PasseSinais(const SeriePasse& serie, const ConfiguracaoPasse& cfg, ServicoPasseSinais& servico,
              EstadoPasseSinais& estado);

  // The three routines of the studies. saidaStop: the stop-exit flag the
  // callers share; preco: the study's price (0 = none), which the routines
  // may zero or set to the bar's open.
  void MarcaSinalCompra(int barra, int painel, bool& comprado, bool& vendido, bool& saidaStop, double& preco);
  void MarcaSinalVenda(int barra, int painel, bool& comprado, bool& vendido, bool& saidaStop, double& preco);
  void MarcaSinalZera(int barra, int painel, bool& comprado, bool& vendido, bool& saidaStop, double& preco);
  // Called at every bar of every job of a run: kept here to be inlined.
  void Marca(TipoSinalBarra tipo, int barra, int painel, bool& comprado, bool& vendido, bool& saidaStop,
             double& preco) {
    if (tipo == TipoSinalBarra::Zera)
      MarcaZeraPasso(barra, painel, comprado, vendido, saidaStop, preco);
    else
      MarcaLado(tipo == TipoSinalBarra::Venda, barra, painel, comprado, vendido, saidaStop, preco);
  }
  // An entry a study refused itself (a filtered entry it marks on the chart)
  // still counts as one of its bar's day's operations against the limit
  // of entries a day.
  void ContaOperacaoDia(int barra);

  // A buy (sell) reading of a pane that gave the same reading at the bar
  // before and shows its colour, under a strategy with none of the rules
  // that act between a reading and the opening (direto_), nothing refused
  // and no day locked: all the routine would do is note the bar, and that
  // is done here. False leaves the reading to Marca. A run replays a whole
  // series of readings per job, most of them such repeats; whatever
  // MarcaLado notes of such a bar must be noted here too.
  // The price a study's call leaves at its bar: none unless a real one.
  static double PrecoDoEstudo(double preco) { return preco > 0 && std::isfinite(preco) ? preco : 0; }

  // preco is the study's price at the bar, kept as the routine keeps it.
  bool MarcaRepetida(TipoSinalBarra tipo, int barra, int painel, double preco) {
    if (!direto_ || tipo == TipoSinalBarra::Zera || painel < 0 || painel > 3 || barra < 2 || barra > s_.n)
      return false;
    const auto b = static_cast<size_t>(barra);
    const auto p = static_cast<size_t>(painel);
    const bool venda = tipo == TipoSinalBarra::Venda;
    auto& tipos = e_.TipoSinal[p];
    if (recusa_[p] || tipos[b - 1] != static_cast<uint8_t>(tipo) ||
        e_.corAnterior[p] != (venda ? CorPainel::Venda : CorPainel::Compra))
      return false;
    if (DiaTravadoAntes(barra, barra) || (painel < 3 && DiaTravadoAntes(barra - 1, barra - 1))) return false;
    e_.i = barra;
    e_.PrecoSinal[b] = PrecoDoEstudo(preco);
    e_.tiposEscritos[p] = true;
    tipos[b] = static_cast<uint8_t>(tipo);
    (venda ? e_.CompraTratada : e_.VendaTratada) = false;
    e_.barraFaixa[p] = barra;
    return true;
  }

  // MarcaRepetida over the bars de..ate, all handing `tipo` on the pane:
  // the bar after the last one noted (de when none was). From the second
  // bar on only a day lock can stop it: the kind at the bar before and the
  // pane's colour are the ones just noted, and the bar before is one found
  // unlocked (no lock is made on the way). precoDe(bar) gives the study's
  // price at each bar, asked in bar order.
  template <class PrecoDe>
  int MarcaRepetidas(TipoSinalBarra tipo, int de, int ate, int painel, PrecoDe&& precoDe) {
    if (de > ate || !MarcaRepetida(tipo, de, painel, precoDe(de))) return de;
    const auto p = static_cast<size_t>(painel);
    const int* dia = s_.dia.data();
    const int* trava = e_.TravaDia.data();
    uint8_t* tipos = e_.TipoSinal[p].data();
    const auto t = static_cast<uint8_t>(tipo);
    const auto travado = [&](int barra) {
      const int d = dia[barra];
      return d >= 0 && trava[d] != 0 && trava[d] < barra;
    };
    const int fim = ate < s_.n ? ate : s_.n;
    int b = de + 1;
    double* precos = e_.PrecoSinal.data();
    for (; b <= fim; ++b) {
      if (travado(b)) break;
      tipos[b] = t;
      precos[b] = PrecoDoEstudo(precoDe(b));
    }
    e_.i = b - 1;
    e_.barraFaixa[p] = b - 1;
    return b;
  }

  // The stop rules at the current bar i for the pane's bought (sold)
  // position: true when one fires; then preco holds the exit price and
  // saidaStop is set.
  bool StopsComprado(int painel, double& preco, bool& saidaStop);
  bool StopsVendido(int painel, double& preco, bool& saidaStop);

  // Executes one signal at a bar. Refused: a day locked earlier, a day that
  // closed its limit of trades, an exit a combined strategy leaves to its stops, or a flat
  // reading of a slot that takes part on one side only; held: a signal of
  // the newest bar waiting for the next bar (a stop exit never waits).
  // saidaStop: a stop rule flagged the bar; every exit of a slot with an
  // open record is priced by the stop rules too. preco: the signal's own
  // price (0 = the close; outside the bar, the close), rounded in place; a
  // stop that fires zeroes it.
  enum class Execucao { Executado, Recusado, Adiado };
  Execucao ExecutaSinal(int painel, bool saidaStop, bool venda, int barra, double& preco);

  // The price a signal executes at: its own price, else the bar's close,
  // at the tick of index and dollar futures, else to the hundredth.
  double PrecoExecucao(int barra, double preco) const;

  const EstadoPasseSinais& Estado() const { return e_; }

 private:
  void MarcaLado(bool venda, int barra, int painel, bool& comprado, bool& vendido, bool& saidaStop, double& preco);
  void MarcaZeraPasso(int barra, int painel, bool& comprado, bool& vendido, bool& saidaStop, double& preco);
  // The rules between a buy (sell) reading and the opening rule: the
  // day-trade close, the date range, the list mode, the entry filters, the
  // combined sides. True when one of them ends the routine; semAbertura:
  // nothing may open on this bar.
  bool RegrasAntesDaAbertura(bool venda, int barra, int painel, bool& comprado, bool& vendido, double& preco,
                             bool rejeitado, bool& semAbertura);
  bool Stops(bool vendido, int painel, double& preco, bool& saidaStop);
  BarraDoStop BarraDoStopEm(int i) const;
  TradeDoStop TradeDaBarra(bool vendido, double entrada, int i) const;
  // Steps of ExecutaSinal.
  void AnotaPosicao(int painel, int barra, bool venda, bool entrada, double executado);
  void FechaOperacaoUnica(int barra, double executado, bool imediato);
  // What the slot's last record reads as (it has one).
  LeituraRegistroSinal LeUltimoRegistro(int painel) const;
  // The day-trade close while nothing was executed yet: the price goes to
  // the bar's open; true when the strategy's position is dropped there.
  bool LargaNoFechamento(int barra, bool& comprado, bool& vendido, double& preco, bool marcaTratada);
  // List mode with the strategy's position open: true when the routine
  // ends here (the position dropped or closed at the day-trade close).
  // tratadaDaQueda: the run flag a drop sets (none for the flat routine).
  bool SaidaModoLista(int barra, int painel, bool& comprado, bool& vendido, double& preco, bool* tratadaDaQueda);
  // The stop rules of the strategy's open position; an exit is executed.
  void SaidaPorStop(int barra, int painel, bool& comprado, bool& vendido, bool& saidaStop, double& preco);
  // Read at every bar: kept here to be inlined.
  bool DiaTravadoAntes(int barra, int limite) const {
    if (barra < 0 || barra > s_.n + 1) return false;
    const int d = s_.dia[static_cast<size_t>(barra)];
    if (d < 0) return false;
    const int trava = e_.TravaDia[static_cast<size_t>(d)];
    return trava != 0 && trava < limite;
  }
  bool DentroDoPeriodo(int barra, bool posicaoAberta) const {
    if (!cfg_.booData) return true;
    const int64_t t = s_.amdhm[static_cast<size_t>(barra)];
    const int64_t inicio = static_cast<int64_t>(cfg_.DataEst) * 10000;
    const int64_t fim = static_cast<int64_t>(cfg_.DataEstF) * 10000 + 9999;
    if (t >= inicio && t <= fim) return true;
    return t > fim && posicaoAberta;
  }
  bool ModoLista() const { return listaPossivel_ && !e_.sinais.empty(); }
  // The new-bar rule at a bar, over the pass's signal list.
  bool EsperaNovaBarra(int barra) const;

  const SeriePasse& s_;
  const ConfiguracaoPasse& cfg_;
  ServicoPasseSinais& servico_;
  EstadoPasseSinais& e_;
  // The filter lists as items, read once per pass.
  std::array<std::vector<std::string>, 5> filtros_;
  bool temFiltros_ = false;
  bool indice_ = false, dolar_ = false;
  // What the masks say of each pane, read once per pass.
  std::array<bool, 4> recusa_{}, naEstrategia_{}, naLista_{};
  bool varias_ = false;       // several slots combine on a side
  // None of the rules that act between a reading and the opening or the
  // closing is on (no day-trade close, date range, entry filter, combined
  // side or stop): a reading goes straight to the opening rule.
  bool direto_ = false;
  bool listaPossivel_ = false;  // the list mode's settings, but for the list itself
  // What an executed signal reads of the masks, fixed for the pass: a pane
  // alone on the selling / buying side, one slot a side, the same code on
  // both sides for every slot, a pane whose two sides differ, and an exit
  // side that combines several slots.
  std::array<bool, 4> soVenda_{}, soCompra_{}, ladosDiferem_{};
  bool umDeCada_ = false, mesmasMascaras_ = false, saidaCombinada_ = false;
};

}  // namespace qv
