#pragma once
// The user's session bus asked for on a thread of its own while the start
// goes on. On X11 the toolkit's accessibility bridge asks for it with the
// first widget a process makes and waits there for the answer; where no bus
// is running, the bus library tries to start one, a fork of the whole
// process that the launcher's first label would sit through. Asked here
// first, the bridge finds the connection, or the failure, that it would
// have made itself: the toolkit keeps one per process and hands the same
// to every asker.
#include <thread>

namespace qv {

class PreparoBarramento {
 public:
  // Made once the application object stands; `pedir` false (a platform
  // whose bridge needs no bus) does nothing. The destructor waits for the
  // thread.
  explicit PreparoBarramento(bool pedir);
  ~PreparoBarramento();
  PreparoBarramento(const PreparoBarramento&) = delete;
  PreparoBarramento& operator=(const PreparoBarramento&) = delete;

 private:
  std::thread fio_;
};

// The platforms whose accessibility bridge asks for the session bus.
bool PlataformaPedeBarramento(const char* plataforma);

}  // namespace qv
