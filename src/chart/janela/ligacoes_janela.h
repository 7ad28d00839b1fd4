#pragma once
// What a chart window asks of the live data links (subsystem 24, a folder
// above the chart that registers the service): the live-quote timer's
// decision on each tick, the intraday bar builder, the last-price marker.
#include <string>

namespace qv {

class ViaIntraday;
struct ContextoPintura;

// What TimerQM reads at a tick.
struct EntradaTiqueQM {
  int intervalo = 1000;           // the timer's interval now, ms
  std::string tag;                // stamp of the last full update (seconds since midnight), "" before any
  bool simuladorAberto = false;   // the trade-filter simulator holds the charts
  bool internetLenta = false;     // mnuILenta
  bool usaFeeder = false;         // the outside quote feeder is in use
  std::string registroFeeder;     // Quorvex\Feeder\<symbol key> ("" when absent)
  std::string simbolo;            // the symbol key (the ticker box's tag)
  char periodo = 'D';             // first letter of the period box
  std::string dataUltimaBarra;    // Data(n)
  bool internetRuim = false;      // InternetRuim = "True"
  double agora = 0;               // seconds since midnight
};

// What the tick decided.
struct TiqueQM {
  bool roda = true;               // false: the simulator holds the charts, nothing changed
  int intervalo = 1000;
  bool apagaRegistro = false;     // the record said "-err": delete the Feeder key
  std::string registroFazQM;      // the record for the last-bar update ("" none)
  bool intradayFazQM = false;
  bool atualiza = false;          // the full update runs now
  std::string tag;                // the timer's tag afterwards
};

class ServicoLigacoesJanela {
 public:
  static constexpr const char* kNomeServico = "ligações ao vivo";
  virtual ~ServicoLigacoesJanela() = default;
  virtual void DesenhaUltimoPreco(ContextoPintura& c) = 0;
  // The live-quote timer's tick: the next interval, the feeder's record for
  // the last bar, whether the full update runs now.
  virtual TiqueQM TiqueTimerQM(const EntradaTiqueQM& e) = 0;
  virtual ViaIntraday& Intraday() = 0;
};

}  // namespace qv
