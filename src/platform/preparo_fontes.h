#pragma once

#include <thread>

namespace qv {

// The system's font configuration (every configuration file read, the font
// caches mapped) loaded on a thread of its own while the maker goes on: it
// is the larger part of the first text a process draws, and it needs
// nothing of the window system. Made before QApplication, destroyed once it
// stands, before anything asks for a font: the destructor waits for the
// thread, so the toolkit then finds the configuration loaded instead of
// loading a second one beside it. Destroy it before the process forks.
class PreparoFontes {
 public:
  PreparoFontes();
  ~PreparoFontes();
  PreparoFontes(const PreparoFontes&) = delete;
  PreparoFontes& operator=(const PreparoFontes&) = delete;

 private:
  std::thread fio_;
};

}  // namespace qv
