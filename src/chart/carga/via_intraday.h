#pragma once
// The intraday road as the live update of an intraday chart reaches it: the
// bar builder of the live links (subsystem 24, which lies above the chart and
// registers it). The update hands it the reply it took and applies the bar
// records that come back.
#include <string>
#include <string_view>

namespace qv {

class ViaIntraday {
 public:
  virtual ~ViaIntraday() = default;
  struct Pedido {
    std::string simbolo;      // PapelAtual: the symbol without "$"
    std::string intervalo;    // the interval box's text
    std::string ultimaBarra;  // Data(n), empty without bars
    std::string titulo;       // the chart's title (its "(LOTE PADRAO)" marker)
  };
  // Replaces the reply's trade records in `texto` by the bar records
  // (yyyymmddhhmm|open|close|high|low|quantity|trades|money|steps@ each)
  // and keeps the day file; false, `texto` unchanged, when the reply is
  // refused.
  virtual bool MontaBarrasIntra(const Pedido& pedido, std::string& texto) = 0;
  // Starts the background download of the intraday request URL for the
  // chart's symbol; the parsed reply arrives later in Resposta() (or it
  // stays the wait marker when none comes).
  virtual void FazWIntra(const std::string& url, const std::string& simbolo) = 0;

  // The reply slot the live update and the download share: empty, the wait
  // marker "AGUARDAR-<stamp>" while a request is out, "PULA" when the next
  // tick asks synchronously, else the reply's bar records.
  std::string& Resposta() { return resposta_; }
  // Whose reply the slot holds: the chart key (DonoIntraday) of the
  // asynchronous request that went out last. One exchange runs at a time, a
  // new request ending the one before, so a reply always answers the last
  // request; a chart since switched to another symbol or interval must not
  // take it for its own bars.
  std::string& DonoResposta() { return dono_; }

 private:
  std::string resposta_;
  std::string dono_;
};

// The key of the bars a chart's intraday request asks for: its ticker (a
// chart in dollars is another chart) and its interval.
std::string DonoIntraday(std::string_view ticker, std::string_view intervalo);

// The day file <program folder>/dados/<SYMBOL>_HJ_<interval> of a symbol and
// interval; empty for a symbol that cannot be a file name or an interval
// that is not a whole number of minutes.
std::string ArquivoDiaIntraday(std::string_view simbolo, std::string_view intervalo);

}  // namespace qv
