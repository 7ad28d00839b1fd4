#pragma once
// The signal download of the communications window (TimerVXCD) as the
// signal-robot manager holds it: while a manager window is open the
// download keeps running, so the table of the day's signals stays fresh
// for it; when the last manager closes, the download stops again unless a
// chart's signal study switched it on (the study's switch stays on).
namespace qv {

class BuscaSinaisGerente {
 public:
  static constexpr const char* kNomeServico = "busca de sinais do gerenciador Varelux";
  virtual ~BuscaSinaisGerente() = default;
  // The manager's load.
  virtual void Segura() = 0;
  // The manager's unload: one release for each hold.
  virtual void Solta() = 0;
};

}  // namespace qv
