// With libFuzzer: the target's seeds (the same the ordinary build's driver
// starts from) are written into every corpus folder named on the command
// line before libFuzzer reads them, so a short run starts from the forms the
// reader knows instead of from nothing. A folder that does not exist yet is
// made (with the folders above it).
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

extern const std::vector<std::string> kSementesFuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i) {
    const std::string_view arg = (*argv)[i];
    if (arg.empty() || arg[0] == '-') continue;
    const std::string pasta(arg);
    std::error_code erro;
    std::filesystem::create_directories(pasta, erro);
    if (!std::filesystem::is_directory(pasta, erro)) continue;
    for (size_t n = 0; n < kSementesFuzz.size(); ++n) {
      const std::string nome = pasta + "/semente_" + std::to_string(n);
      if (std::FILE* f = std::fopen(nome.c_str(), "wb")) {
        std::fwrite(kSementesFuzz[n].data(), 1, kSementesFuzz[n].size(), f);
        std::fclose(f);
      }
    }
  }
  return 0;
}
