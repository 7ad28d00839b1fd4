#pragma once
// What a chart window asks of the live data links (subsystem 24, a folder
// above the chart that registers the service): the live-quote timer's
// decision on each tick, the intraday bar builder, the live quote on the
// last bar. The last-price marker is the links' paint step.
#include <string>

namespace qv {

class Relogio;
class SerieBarras;
class ViaIntraday;
struct EstadoAtualizacao;

// What the live quote on the last bar reads and writes of its chart window.
class JanelaAoVivo {
 public:
  virtual ~JanelaAoVivo() = default;
  virtual SerieBarras& Serie() = 0;
  virtual int Cf() const = 0;
  virtual void DefineCf(int cf) = 0;
  virtual std::string SimboloChave() const = 0;  // the ticker box's tag, "$" included
  virtual char Periodo() const = 0;              // first letter of the period box
  virtual std::string Intervalo() const = 0;     // the interval box's text (minutes)
  virtual std::string Titulo() const = 0;        // lblTit
  // The last bar as loaded for a weekly or monthly chart (dd-mm-yy/open/
  // close/high/low/trades/quantity/money); empty when not kept.
  virtual std::string BasePeriodo() const = 0;
  virtual bool DolarUlt() const = 0;             // mnuDolarUlt
  virtual bool Cursor() const = 0;               // chkCursor: the data line follows the crosshair
  // The readouts (data line, last-quote label, box and lamp colours) and
  // the tag of TimerQM.
  virtual EstadoAtualizacao& Leituras() = 0;
  virtual void ReiniciaTimerQM(int ms) = 0;      // interval set, switched off and on
  virtual void AtualizaCotacao() = 0;            // the full live update
  virtual void MaxMin() = 0;                     // rescale and repaint the whole chart
  virtual void AplicaZoomQM() = 0;               // the zoom box's Enter with its "QM" tag
  virtual void DesenhaUltimoPreco() = 0;         // the last bar and its price shown anew
  virtual const Relogio& RelogioJanela() const = 0;
  virtual double AvaliaFormula(const std::string& texto) = 0;  // ExecutaFormula(texto, 0)
};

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
  bool formula = false;           // a formula chart's record: composed by Texto3 for the update
  bool intradayFazQM = false;
  bool atualiza = false;          // the full update runs now
  std::string tag;                // the timer's tag afterwards
};

class ServicoLigacoesJanela {
 public:
  static constexpr const char* kNomeServico = "ligações ao vivo";
  virtual ~ServicoLigacoesJanela() = default;
  // The live-quote timer's tick: the next interval, the feeder's record for
  // the last bar, whether the full update runs now.
  virtual TiqueQM TiqueTimerQM(const EntradaTiqueQM& e) = 0;
  virtual ViaIntraday& Intraday() = 0;
  // FazQM: the live quote record applied to the window's last bar.
  virtual void FazQM(JanelaAoVivo& j, const std::string& registro, bool intraday) = 0;
  // Texto3: the live record of the window's formula from its components'.
  virtual std::string Texto3(JanelaAoVivo& j) = 0;
};

}  // namespace qv
