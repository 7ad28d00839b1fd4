#pragma once
// The progress of a run as the tool works it out every 100 ms from the keys
// of the run's section: the step in hand, the times, the estimate of the time
// left, the percentage and the three gauges. Plain C++ over the texts read;
// the window only shows the result.
//
// Figures that cannot be worked out at a tick (a key not written yet or not
// a number, no finished step to average, a total of zero) keep what they
// showed, each on its own, and the rest of the tick goes on.
//
// Durations are counted on the monotonic clock, so the stroke of midnight and
// a change of the system time do not disturb them, and they show hours past
// 24 ("25:03:10"); the start and current times are times of day.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/relogio.h"
#include "progress_tool/secao_tarimba.h"

namespace qv {

inline constexpr std::string_view kLegendaTarimba = "Tarimbação de Estudos";
inline constexpr std::string_view kSemProgresso = "Calculando tempo necessário";
inline constexpr std::string_view kEstimando = "Algumas horas...estimando...";

// A progress bar of the common controls: a value below the minimum or above
// the maximum, or a maximum not above the minimum, is refused and the bar
// keeps what it had.
struct BarraTarimba {
  double minimo = 0.0001;
  double maximo = 100;
  double valor = 0.0001;
  std::string tag;

  bool DefineValor(double v);
  bool DefineMaximo(double m);
  // The share of the bar that is filled, 0 to 1.
  double Fracao() const;
};

// What the window shows.
struct VisorTarimba {
  // lblX(0) progress text, (1) current time, (2) start time, (3) time used,
  // (4) symbols tested, (5) steps tested, (6) average step, (7) time left,
  // (8) percentage.
  std::array<std::string, 9> lblX{"XXXXXXXXXXXXXXXXXXXXXX", "XX:XX:XX", "XX:XX:XX", "XX:XX:XX", "",
                                   "XX de XXX", "0,00 seg", "XX:XX:XX", "0,0 %"};
  std::string legenda{kLegendaTarimba};
  bool imagemConjunto = false;  // the set run's background, shown for good
  BarraTarimba pgbPerc;         // overall progress
  BarraTarimba pgbPerc2;        // bar pass of the step in hand
  BarraTarimba pgbPerc3;        // time spent in the step against the average
};

// A moment as the tick sees it: the wall clock for the times of day and the
// monotonic milliseconds for durations.
struct InstanteTarimba {
  DataHora agora;
  int64_t tique = 0;
};

// "hh:mm:ss" of a time of day; of a duration in seconds, with the hours
// past 24 counted on ("25:03:10").
std::string HoraDoDia(const DataHora& d);
std::string TextoDuracao(int64_t segundos);

enum class FimTique { Continua, Encerra };

class ProgressoTarimba {
 public:
  // The window's load: Inicio for the start until step 1 is seen, sAPN for
  // the caption.
  ProgressoTarimba(const ValoresSecao& carga, const InstanteTarimba& agora);

  // One tick over the section as just read. Encerra when the run is over:
  // Fecha = "S", or its section gone (sAPN empty after it was read).
  FimTique Tique(const ValoresSecao& secao, const InstanteTarimba& agora);

  const VisorTarimba& Visor() const { return visor_; }

  // Read by tests.
  int ContaPapel() const { return ContaPapel_; }
  double SegPorPasso() const { return SegPorPasso_; }
  int64_t PassoGeral() const { return PassoGeral_; }
  int64_t Total() const { return Total_; }

 private:
  void ContaProgresso(const ValoresSecao& s);
  void RegistraPasso(const InstanteTarimba& agora);
  void MostraRelogios(const InstanteTarimba& agora);
  void MostraBarraDasBarras(double Ti, double TiT);
  void MostraPassoAtual(const InstanteTarimba& agora);
  void MostraExecucaoSimples(const std::string& sAPN);
  void MostraExecucaoConjunto(const std::string& sAPN);
  // TempoPasso of the step in hand: the seconds from the start to its first
  // sight; no value for a step outside the run's numbering.
  std::optional<int64_t> TempoPasso(int64_t k) const;
  void MostraMedia(int64_t k);

  VisorTarimba visor_;
  std::optional<DataHora> HoraInicio_;   // the start as a time of day
  std::optional<int64_t> origem_;        // the start on the monotonic clock
  std::optional<int64_t> InicioPasso_;   // first sight of the step in hand
  int ContaPapel_ = 0;
  bool temNiPap_ = false;  // the run numbers its symbols itself
  bool viuAPN_ = false;    // sAPN was read once
  double SegPorPasso_ = 0;
  // Copies of the section's numbers; a text that does not convert leaves
  // them as they were.
  bool Conj_ = false;
  int32_t NiT_ = 0, Ni_ = 0;
  int16_t NroPap_ = 0;
  int64_t PassoGeral_ = 0, Total_ = 0;
  int64_t ultimoPasso_ = 0;  // the overall step at the end of the last tick
  // The one entry of the step timings the estimate needs: the step in hand.
  int64_t passoRegistrado_ = 0;
  int64_t tempoRegistrado_ = 0;
};

}  // namespace qv
