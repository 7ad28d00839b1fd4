// The fuzz entry without libFuzzer (GCC builds): a fixed seed's inputs made
// of the texts the keys take (numbers at and past their ranges, truth values,
// dates, empty texts, UTF-8) and random bytes, so every build runs it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho);

int main(int argc, char** argv) {
  const long entradas = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20000;
  const char* pecas[] = {"", "S", "s", "True", "False", "0", "1", "-1", "2", "10", "32767", "32768", "-32769",
                         "2147483647", "2147483648", "-2147483649", "1e300", "1,5", "1.5", "1.000", "NaN",
                         "19/12/2026 10:00:00", "31/02/2026", "00:00:00", "PETR4 - 1(2) ", "AÇÚCAR",
                         "XXXXXX", "\xff\xfe", "9999999999999999999999", "-0", " 7 ", "&H10"};
  std::mt19937 gerador(20261219);
  for (long n = 0; n < entradas; ++n) {
    std::string entrada;
    const int textos = static_cast<int>(gerador() % 200);
    for (int t = 0; t < textos; ++t) {
      if (gerador() % 8 == 0) {
        const int bytes = static_cast<int>(gerador() % 12);
        for (int b = 0; b < bytes; ++b) entrada += static_cast<char>(gerador() % 256);
      } else {
        entrada += pecas[gerador() % (sizeof pecas / sizeof pecas[0])];
      }
      entrada += '\n';
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(entrada.data()), entrada.size());
  }
  std::printf("%ld entradas\n", entradas);
  return 0;
}
