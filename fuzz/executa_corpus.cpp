// The ordinary build's stand-in for libFuzzer: each target runs over its
// seeds and a fixed number of mutations of them (bytes changed, inserted,
// removed, seeds spliced), from a fixed random seed so a failure repeats.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho);
extern const std::vector<std::string> kSementesFuzz;

namespace {

std::string atual;

// A target that finds a broken promise aborts: the input is shown first,
// its bytes escaped, so the case can be copied into a test.
extern "C" void MostraEntrada(int) {
  std::fputs("entrada que falhou: \"", stderr);
  for (unsigned char c : atual) {
    if (c >= 32 && c < 127 && c != '"' && c != '\\')
      std::fputc(c, stderr);
    else
      std::fprintf(stderr, "\\x%02x", c);
  }
  std::fputs("\"\n", stderr);
  std::signal(SIGABRT, SIG_DFL);
  std::abort();
}

void Roda(const std::string& t) {
  atual = t;
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(t.data()), t.size());
}

}  // namespace

int main(int argc, char** argv) {
  const long vezes = argc > 1 ? std::atol(argv[1]) : 20000;
  std::signal(SIGABRT, MostraEntrada);
  std::vector<std::string> sementes = kSementesFuzz;
  sementes.emplace_back();
  for (const std::string& s : sementes) Roda(s);
  std::mt19937 gerador(47);
  const char especiais[] = "#*_=&\r\n:% \"'0,@$HTTP/1.0 200\r\n\r\nContent-Length: ";
  for (long i = 0; i < vezes; ++i) {
    std::string t = sementes[gerador() % sementes.size()];
    const int mudancas = 1 + static_cast<int>(gerador() % 6);
    for (int m = 0; m < mudancas; ++m) {
      const size_t p = t.empty() ? 0 : gerador() % (t.size() + 1);
      switch (gerador() % 5) {
        case 0:
          if (!t.empty() && p < t.size()) t[p] = static_cast<char>(gerador() % 256);
          break;
        case 1:
          t.insert(p, 1, especiais[gerador() % (sizeof especiais - 1)]);
          break;
        case 2:
          if (!t.empty() && p < t.size()) t.erase(p, 1 + gerador() % 8);
          break;
        case 3: {
          const std::string& outra = sementes[gerador() % sementes.size()];
          t.insert(p, outra.substr(0, gerador() % (outra.size() + 1)));
          break;
        }
        default:
          t.resize(p);
      }
    }
    Roda(t);
  }
  std::printf("%ld entradas sem falha\n", vezes + static_cast<long>(sementes.size()));
  return 0;
}
