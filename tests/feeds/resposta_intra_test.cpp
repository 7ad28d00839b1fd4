/*
 * Checks how a raw intraday reply is sorted into records, a redirect or nothing, and how records
 * with a zero price are filtered out. The symbol matters, because an index keeps such records. A
 * second test compares the fast search for a zero between dashes with a plain string search.
 */
#include "feeds/resposta_intra.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace qv {
namespace {

using Forma = RespostaIntra::Forma;

struct RiCaso {
  const char* nome;
  std::string resposta, simbolo;
  Forma forma;
  std::string texto;
};

TEST(LeRespostaIntra, FormasDaResposta) {
  const std::string cab = "HTTP/1.0 200 OK\r\nConnection: close\r\n\r\n";
  const std::string r1 = "20160315-1001-100-102-99-101-10-2-1010";
  const std::string r0 = "20160315-1002-0-0-0-0-10-2-1010";
  // This record also contains -0-, but in the trades field, so finding that text is not enough to
  // drop a record; the position of the zero decides.
  const std::string t0 = "20160315-1003-100-100-100-100-5-0-500";
  const std::vector<RiCaso> casos = {
      {"one record", cab + "@" + r1, "PETR4", Forma::Registros, "@" + r1},
      {"headers and no record", cab + "Sem dados", "PETR4", Forma::Nada, ""},
      {"a redirect starts at the first http://", cab + "ver intraday.asp\r\nhttp://h2/intraday.asp?p=1\r\n",
       "PETR4", Forma::Redireciona, "http://h2/intraday.asp?p=1"},
      {"a redirect without an address", cab + "intraday.asp", "PETR4", Forma::Nada, ""},
      {"a zero price drops that record only", cab + "@" + r1 + "@" + r0 + "@" + r1, "PETR4", Forma::Registros,
       "@" + r1 + "@" + r1},
      {"an index keeps it", cab + "@" + r1 + "@" + r0, "IBOV", Forma::Registros, "@" + r1 + "@" + r0},
      {"zero trades is no zero price", cab + "@" + t0, "PETR4", Forma::Registros, "@" + t0},
      {"nothing but zero prices", cab + "@" + r0, "PETR4", Forma::Nada, ""},
  };
  for (const RiCaso& c : casos) {
    const RespostaIntra r = LeRespostaIntra(c.resposta, c.simbolo);
    EXPECT_EQ(r.forma, c.forma) << c.nome;
    EXPECT_EQ(r.texto, c.texto) << c.nome;
  }
}

// The eight-bytes-at-a-time search for "-0-" against a plain search, at
// every length and alignment of random dashes and digits.
TEST(LeRespostaIntra, ProcuraDoZeroIgualAProcuraSimples) {
  std::mt19937 g(7);
  // The dash appears twice among the four characters, so -0- turns up often enough to exercise
  // both answers.
  const char alfabeto[] = "-0-1";
  for (int volta = 0; volta < 3000; ++volta) {
    std::string t = "@";
    const size_t n = g() % 40;
    for (size_t i = 0; i < n; ++i) t += alfabeto[g() % 4];
    EXPECT_EQ(TemZeroEntreTracos(t), t.find("-0-") != std::string::npos) << t;
    // Skipping the leading @ shifts the start by one byte, and gives an empty view when n is 0.
    EXPECT_EQ(TemZeroEntreTracos(std::string_view(t).substr(1)), t.find("-0-", 1) != std::string::npos) << t;
  }
}

}  // namespace
}  // namespace qv
