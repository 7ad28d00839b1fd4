#pragma once
// The tool's own process: how it ends (at once, never by closing its
// window) and whether the chart program that started it is still there.
#include <sys/types.h>

namespace qv {

class ProcessoTarimba {
 public:
  static constexpr const char* kNomeServico = "processo do tarimba55";
  virtual ~ProcessoTarimba() = default;
  // Ends the process at once: no unload, no question.
  virtual void Encerra() = 0;
  // False once the parent process is gone.
  virtual bool PaiVivo() = 0;
};

// The real process. Built at the start of main: it remembers the parent and
// asks the system to end this process when the parent dies (a parent that
// died just before is caught by the first check).
class ProcessoTarimbaSistema : public ProcessoTarimba {
 public:
  ProcessoTarimbaSistema();
  void Encerra() override;
  bool PaiVivo() override;

 private:
  pid_t pai_;
};

}  // namespace qv
