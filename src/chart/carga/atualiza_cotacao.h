#pragma once
// The live update of a chart window's newest bars (AtualizaCotacao): one run
// asks the quote server for what came after the newest bar, or picks up the
// answer of an earlier intraday request, applies it to the series and ends
// with the closing steps (rescale, label, stamps).
//
// Roads: a daily, weekly or monthly chart asks through PegaURL and applies
// the reply in the same run: the quote head (the newest quote), daily
// history records (written to tblCot in one transaction), a corporate-event
// release check (queued, it changes only the database) and the live bar; a
// reply without a head is read as the service's HTML quote page. An
// intraday chart asks asynchronously on the action service and a later run
// applies the minute bars; a stale wait, the skip marker or an empty reply
// ask at once through PegaURL.
//
// Server texts are read strictly: a record with a bad date, a field that is
// not a whole number or impossible prices (negative, low above high, open
// or close outside them) is refused and the rest of the reply still
// applies. A record of a day the series holds replaces that day's bar; a
// record older than the newest day that the series does not hold is never
// inserted. The newest bar of a daily, weekly or monthly chart is the live
// bar exactly when its date text carries a time: stored bars never do.
//
// Requests that carry the session token and tax number go out only when
// their scheme is that of the service setting (SiteServicoPadrao).
#include "chart/carga/sinais_janela.h"
#include "chart/carga/serie_barras.h"
#include "chart/carga/valores_grafico.h"
#include "common/servico_acoes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class ProgramaDoBanco;
class ProgramaDaBusca;
class ViaIntraday;
class TokenIntraday;

// Colours of the last-quote label, the last-price box and the connection
// shape.
inline constexpr uint32_t kCorCinzaClaro = 0xE0E0E0, kCorBranca = 0xFFFFFF, kCorAmarela = 0xFFFF00,
                          kCorVerde = 0x00FF00;

// The controls and fields of the chart window that the live update reads
// and writes; the window mirrors them onto its widgets after a run.
struct EstadoAtualizacao {
  std::string legendaQM = " ";  // lblQM caption; " " = no live quote shown
  bool qmVisivel = false;
  uint32_t corQM = kCorCinzaClaro, corUlt = kCorBranca, corON = 0;
  std::string tagTimerQM;       // seconds since midnight of the last closing steps
  std::string txtDados;         // header readout
  std::string horaPedidoIntra;  // request clock stamp of the last asynchronous request
  std::string qmRecusado;       // last price of the live record refused last (logged once)
  // Timers the run pauses and restores, and the one it switches on.
  bool Timer1 = false, Timer2 = false, Timer4 = false, TimerAT = false, TimerTi = false;
  bool TimerTemp = false;
};

// The last-quote label takes the caption: a new one turns the label and the
// last-price box yellow and the lamp green for one tick, the same one again
// gives them back their light grey and white.
void MarcaLegenda(EstadoAtualizacao& e, const std::string& legenda);

// What the live update asks of its chart window.
class ServicosAtualizacao {
 public:
  virtual ~ServicosAtualizacao() = default;
  // The zoom box's Enter with its "QM" tag: the newest bar becomes the last
  // visible one and the chart is rescaled and repainted.
  virtual void AplicaZoomQM() const = 0;
};

// One chart window as the live update sees it.
struct JanelaAtualizacao {
  // `relogio`: the window's clock (request stamps, the intraday reply's age,
  // the closing steps' time of day); `banco`: what the databases the update
  // writes ask of the program; `busca`: who acts on a session the service
  // ended while the update fetched; `acoes`: where the signal actions of a
  // closed bar are queued.
  // `token`: the program's intraday request token; `intraday`: the
  // intraday road of the live links (its download, reply slot and bar
  // builder).
  JanelaAtualizacao(const Relogio& relogio, ProgramaDoBanco& banco, ProgramaDaBusca& busca, ServicoAcoes& acoes,
                    TokenIntraday& token, ViaIntraday& intraday)
      : relogio(&relogio), banco(&banco), busca(&busca), acoes(&acoes), token(&token), intraday(&intraday) {}

  const Relogio* relogio;
  ProgramaDoBanco* banco;
  ProgramaDaBusca* busca;
  ServicoAcoes* acoes;
  TokenIntraday* token;
  ViaIntraday* intraday;
  SerieBarras* serie = nullptr;
  ValoresGrafico* valores = nullptr;
  EstadoAtualizacao* estado = nullptr;
  int Cf = 0;              // last visible bar; 0 = the newest
  bool dolarUlt = false;   // mnuDolarUlt: dollar prices at the newest rate only
  // The window's parts' states, for the actions (the strategy's values and
  // guards among them); null: no signal is acted on.
  EstadosDasPartes* partes = nullptr;
  // The signal execution (registered by the strategy folder); null: no
  // signal is acted on.
  const ExecucaoSinais* execucao = nullptr;
};

enum class FimAtualizaCotacao {
  ForaDeVista,  // newest bar not visible: label reset only
  SemDados,     // nothing to apply (no reply, "Sem cot", same day, nothing newer)
  Aguardando,   // an asynchronous intraday request is pending
  Recusada,     // the reply could not be read
  Fechada,      // applied; closing steps ran
};

struct ResultadoAtualizaCotacao {
  FimAtualizaCotacao fim = FimAtualizaCotacao::SemDados;
  int acrescentadas = 0;  // bars appended
  int substituidas = 0;   // bars rewritten
  int recusados = 0;      // records refused
  int gravadas = 0;       // tblCot rows written
  std::string pedido;     // the request sent in this run, if any
};

ResultadoAtualizaCotacao AtualizaCotacao(JanelaAtualizacao& janela, const ServicosAtualizacao& servicos);

// ---------------------------------------------------------------------------
// Pieces, for the window and the tests.

// A quote record as the server sends it: stamp, Abert, Fech, Max, Min, Vol,
// Neg, Reais, each followed by "|" (prices and Reais in hundredths).
struct RegistroCotacao {
  DataBarra data;
  int64_t abert = 0, fech = 0, max = 0, min = 0, reais = 0;
  int64_t vol = 0, neg = 0;
  bool volV = false, negV = false, reaisV = false;  // "V": no trade data
  std::string textoVol, textoNeg;                   // as received
};

enum class FormaCarimbo {
  Dia,        // yyyymmdd (history record)
  Minuto,     // yyyymmddhhmm (intraday bars text)
  DataTexto,  // dd/mm/yy[yy] hh:mm[:ss] (quote head)
};

// The record, or nothing when it does not read strictly.
std::optional<RegistroCotacao> LeRegistroCotacao(std::string_view registro, FormaCarimbo forma);

// The daily, weekly or monthly quote request; empty when it cannot be built
// (fewer than two bars).
std::string PedidoCotacao(const SerieBarras& serie, const ValoresGrafico& valores);

// The reply of a daily, weekly or monthly chart with the newest head known
// for the symbol in front (the server's, when newer, is cached first); a
// four-digit year of the head shortened; "@@" read as one separator.
std::string PreparaResposta(std::string_view resposta, const std::string& simbolo);

// The quote of the service's HTML page for the symbol.
struct PaginaCotacao {
  double ultimo = 0, max = 0, min = 0, abert = 0, reais = 0;
  int64_t neg = 0, vol = 0;
  DataBarra data;  // dd/mm/yy hh:mm
};
std::optional<PaginaCotacao> LePaginaCotacao(std::string_view pagina, std::string_view simbolo);

// Writes the rows (yyyymmdd records of one symbol) to tblCot by upsert on
// (Papel, Data) in one transaction: the main database, scrambled, for IBOV;
// the symbol's own, plain, otherwise. The rows written; 0 when the
// transaction failed (nothing is written then).
int GravaRegistrosDiarios(ProgramaDoBanco& programa, const std::string& simbolo,
                          const std::vector<RegistroCotacao>& registros);

// The corporate-event release request of the symbol, from the greatest
// Libera of its tblEX rows ("0" when none).
std::string PedidoLiberacao(ProgramaDoBanco& programa, const std::string& simbolo);

// The request token of the asynchronous intraday request, one per program
// (LigaChart registers it; the layout commands cut its pieces again).
class TokenIntraday {
 public:
  static constexpr const char* kNomeServico = "token do intraday";
  // The own-alphabet code of the window's tens digit, the tens digit of a
  // counter (1 to 99, then 1 again), the counter's entry of the pieces, the
  // window's units digit and the counter's units digit.
  std::string Monta(int janela);
  // The text table the token takes its middle piece from (the layout text
  // cut in pieces at every layout save and open; empty entries until then);
  // the counter starts again from the first piece.
  void RenovaPedacos(std::vector<std::string> pedacos);
  const std::vector<std::string>& Pedacos() const { return pedacos_; }
  // The counter's next value (1 to 99; 0 before the first token).
  int Proximo() const { return proximo_; }
  void DefineProximo(int proximo) { proximo_ = proximo; }

 private:
  std::vector<std::string> pedacos_;
  int proximo_ = 0;
};

}  // namespace qv
