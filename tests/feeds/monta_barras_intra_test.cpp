/*
 * Checks how intraday trade records become chart bars. A download is one text of records joined by
 * @; the builder replaces that text in place with bar records that each end in @, or refuses it
 * and leaves it untouched. A host table carries the newest stamp seen in each slot from one call
 * to the next, so whether a download is accepted depends on the calls before it. The last tests
 * compare the bars with an independent count and check how the day's file merges new bars with old
 * ones.
 */
#include "feeds/monta_barras_intra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "common/arquivo_texto.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

// One trade record in the download's field order: open, high, low, close, quantity, trades, money.
// The bars use another order, with the close right after the open, so the two texts cannot be
// compared field by field.
struct MbiTique {
  std::string data, hora;
  long long a, mx, mn, f, q, n, r;
};

// The @ goes between records and not after the last one, unlike in the bar text that MbiRegistros
// reads.
std::string MbiTexto(const std::vector<MbiTique>& ts) {
  std::string t;
  for (const MbiTique& x : ts) {
    if (!t.empty()) t += "@";
    t += x.data + "-" + x.hora + "-" + std::to_string(x.a) + "-" + std::to_string(x.mx) + "-" + std::to_string(x.mn) +
         "-" + std::to_string(x.f) + "-" + std::to_string(x.q) + "-" + std::to_string(x.n) + "-" +
         std::to_string(x.r);
  }
  return t;
}

// Splits the bar text and also checks its shape: anything left after the final @ fails the calling
// test. Empty text gives an empty vector, so callers that use front() must rule that out first.
std::vector<std::string> MbiRegistros(const std::string& barras) {
  std::vector<std::string> r;
  size_t i = 0;
  for (size_t p; (p = barras.find('@', i)) != std::string::npos; i = p + 1) r.push_back(barras.substr(i, p - i));
  EXPECT_EQ(i, barras.size()) << "every record ends in @: " << barras;
  return r;
}

// Sets just the three inputs that vary between cases; the after-market start keeps its default
// unless a test assigns it.
EntradaMontaIntra MbiEntrada(std::string intervalo, std::string ultima, bool corta = false) {
  EntradaMontaIntra e;
  e.intervalo = std::move(intervalo);
  e.ultimaBarra = std::move(ultima);
  e.corta = corta;
  return e;
}

struct MbiCaso {
  const char* nome;
  EntradaMontaIntra entrada;
  std::vector<MbiTique> tiques;
  std::vector<std::string> barras;
};

// In the first case the trades at 10:01 and 10:03 share the 10:00 bar: open 100 from the first,
// close 102 from the second, high 103, low 99, quantity 10+5=15, trades 2+1=3, money
// 1010+510=1520. Windows without trades produce no bar, as between 17:30 and 17:45. A record with
// zero trades counts as one.
TEST(MontaBarrasIntra, ExemplosDoConstrutor) {
  const std::string d = "20160315", e = "20160316";
  const std::vector<MbiCaso> casos = {
      {"three trades in two five-minute windows",
       MbiEntrada("5", "15/03/16 10:00"),
       {{d, "1001", 100, 102, 99, 101, 10, 2, 1010}, {d, "1003", 101, 103, 100, 102, 5, 1, 510},
        {d, "1007", 102, 104, 101, 103, 7, 3, 721}},
       {"201603151000|100|102|103|99|15|3|1520|0", "201603151005|102|103|104|101|7|3|721|1"}},
      {"the after-market of a cash-market stock is cut",
       MbiEntrada("5", "15/03/16 17:20", true),
       {{d, "1722", 100, 101, 99, 100, 1, 1, 100}, {d, "1728", 101, 102, 100, 101, 2, 1, 200},
        {d, "1731", 102, 103, 101, 102, 3, 1, 300}, {d, "1745", 103, 104, 102, 103, 4, 1, 400}},
       {"201603151720|100|100|101|99|1|1|100|0", "201603151725|101|101|102|100|2|1|200|1"}},
      {"without the cut the same trades give the 17:30 and 17:45 bars",
       MbiEntrada("5", "15/03/16 17:20", false),
       {{d, "1722", 100, 101, 99, 100, 1, 1, 100}, {d, "1728", 101, 102, 100, 101, 2, 1, 200},
        {d, "1731", 102, 103, 101, 102, 3, 1, 300}, {d, "1745", 103, 104, 102, 103, 4, 1, 400}},
       {"201603151720|100|100|101|99|1|1|100|0", "201603151725|101|101|102|100|2|1|200|1",
        "201603151730|102|102|103|101|3|1|300|1", "201603151745|103|103|104|102|4|1|400|2"}},
      {"the start skip drops the day's after-market and the first record with it",
       MbiEntrada("5", "15/03/16 17:25", true),
       {{d, "1727", 100, 101, 99, 100, 1, 1, 100}, {d, "1732", 101, 102, 100, 101, 2, 1, 200},
        {d, "1740", 102, 103, 101, 102, 3, 1, 300}, {e, "1001", 200, 201, 199, 200, 5, 2, 1000}},
       {"201603161000|200|200|201|199|5|2|1000|1"}},
      {"a single record skips the freshness check and gives one bar",
       MbiEntrada("5", "15/03/16 10:00"),
       {{d, "1002", 100, 100, 100, 100, 1, 0, 100}},
       {"201603151000|100|100|100|100|1|1|100|0"}},
      {"a record at the window's end opens the next window",
       MbiEntrada("5", "15/03/16 10:00"),
       {{d, "1001", 100, 100, 100, 100, 1, 1, 100}, {d, "1005", 110, 110, 110, 110, 1, 1, 110}},
       {"201603151000|100|100|100|100|1|1|100|1", "201603151005|110|110|110|110|1|1|110|0"}},
      {"sixty-minute windows from 10:30",
       MbiEntrada("60", "15/03/16 10:30"),
       {{d, "1031", 100, 100, 100, 100, 1, 1, 100}, {d, "1129", 101, 101, 101, 101, 1, 1, 101},
        {d, "1130", 102, 102, 102, 102, 1, 1, 102}},
       {"201603151030|100|101|101|100|2|2|201|1", "201603151130|102|102|102|102|1|1|102|0"}},
  };
  for (const MbiCaso& c : casos) {
    // A new table for each case, so that a stamp noted in one cannot affect the freshness check of
    // the next.
    TabelaHostsIntra hosts;
    std::string texto = MbiTexto(c.tiques);
    ASSERT_TRUE(MontaBarrasIntra(c.entrada, hosts, texto)) << c.nome;
    EXPECT_EQ(MbiRegistros(texto), c.barras) << c.nome;
  }
}

TEST(MontaBarrasIntra, RecusaRespostasVelhasETextoFica) {
  const std::string d = "20160315";
  // Both texts start at 10:01 and differ in their newest record, 10:10 against 10:05, which is
  // what the freshness check compares.
  const std::string nova = MbiTexto({{d, "1001", 1, 1, 1, 1, 1, 1, 1}, {d, "1010", 1, 1, 1, 1, 1, 1, 1}});
  const std::string velha = MbiTexto({{d, "1001", 1, 1, 1, 1, 1, 1, 1}, {d, "1005", 1, 1, 1, 1, 1, 1, 1}});
  TabelaHostsIntra hosts;
  hosts.slot = 2;
  std::string t = nova;
  ASSERT_TRUE(MontaBarrasIntra(MbiEntrada("5", "15/03/16 10:00"), hosts, t));
  EXPECT_EQ(hosts.recente[2], "201603151010");

  t = velha;
  EXPECT_FALSE(MontaBarrasIntra(MbiEntrada("5", "15/03/16 10:00"), hosts, t)) << "older than the same slot's";
  EXPECT_EQ(t, velha);
  // Moving to slot 3, which has no stamp yet, shows that the comparison covers the other slots
  // too: slot 2 still holds 10:10.
  hosts.slot = 3;
  EXPECT_FALSE(MontaBarrasIntra(MbiEntrada("5", "15/03/16 10:00"), hosts, t)) << "older than another slot's";
  // The stamp is noted before the refusal is decided, so a refused download still changes the
  // table.
  EXPECT_EQ(hosts.recente[3], "201603151005") << "the stamp stays even so";

  // An unused table leaves only the chart's last bar to compare with: 10:05 is older than 10:20.
  TabelaHostsIntra outra;
  EXPECT_FALSE(MontaBarrasIntra(MbiEntrada("5", "15/03/16 10:20"), outra, t)) << "older than the chart's last bar";
  EXPECT_EQ(t, velha);

  // A newest record without a stamp leaves the host's stamp as it was.
  std::string lixo = nova + "@<html>fim";
  MontaBarrasIntra(MbiEntrada("5", "15/03/16 10:00"), hosts, lixo);
  EXPECT_EQ(hosts.recente[3], "201603151005");

  // Zero, 121, a non-number and an empty text are refused as intervals, and the download must come
  // back unchanged.
  for (const char* intervalo : {"0", "121", "x", ""}) {
    std::string u = nova;
    EXPECT_FALSE(MontaBarrasIntra(MbiEntrada(intervalo, ""), outra, u)) << intervalo;
    EXPECT_EQ(u, nova);
  }
}

// Reading stops at the first bad record but keeps what came before it, so each ending here still
// gives the 10:00 bar. The endings cover missing fields, a letter in a number, a letter in the
// time, empty fields and a bare separator.
TEST(MontaBarrasIntra, RegistroTruncadoOuNaoNumericoEncerraALeitura) {
  const std::string d = "20160315";
  const std::string boa = MbiTexto({{d, "1001", 100, 100, 100, 100, 1, 1, 100}});
  for (const std::string& ruim : {boa + "@20160315-1007-1-1-1", boa + "@20160315-1007-x-1-1-1-1-1-1",
                                  boa + "@20160315-10a7-1-1-1-1-1-1-1", boa + "@@@@", boa + "@"}) {
    TabelaHostsIntra hosts;
    std::string t = ruim;
    ASSERT_TRUE(MontaBarrasIntra(MbiEntrada("5", "15/03/16 10:00"), hosts, t)) << ruim;
    ASSERT_FALSE(t.empty()) << ruim;
    EXPECT_EQ(MbiRegistros(t).front(), "201603151000|100|100|100|100|1|1|100|0") << ruim;
  }
}

// Sums past what a whole-number text can hold are written in the exponent
// form, with the range tested before any conversion to an integer.
TEST(MontaBarrasIntra, SomasEnormesNaFormaComExpoente) {
  // Each quantity fits a 64-bit integer, but twice 9e18 does not. The exponent form starts earlier
  // than that limit: 2e17 is still written whole, while 1.4e18 is not, although it would fit.
  const std::string d = "20160315";
  const long long nove = 9000000000000000000LL;
  const struct {
    long long q;
    const char* soma;
  } casos[] = {{100000000000000000LL, "200000000000000000"}, {700000000000000000LL, "1.4e+18"}, {nove, "1.8e+19"}};
  for (const auto& c : casos) {
    TabelaHostsIntra hosts;
    std::string t = MbiTexto({{d, "1001", 100, 100, 100, 100, c.q, 1, 100}, {d, "1002", 100, 100, 100, 100, c.q, 1, 100}});
    ASSERT_TRUE(MontaBarrasIntra(MbiEntrada("5", "15/03/16 10:00"), hosts, t));
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(MbiRegistros(t).front(), std::string("201603151000|100|100|100|100|") + c.soma + "|2|200|0") << c.q;
  }
}

// The steps build on one table, so their order matters: slots 1 to 5 must be filled before the
// sixth host is tried, and the symbol changes last because that empties the table.
TEST(MontaBarrasIntra, HostsDeUmPapel) {
  TabelaHostsIntra t;
  AnotaHostIntra(t, "http://quote.host/cotacaov6.asp?papel=PETR4&x", true);
  EXPECT_EQ(t.slot, 0) << "the quote hosts leave the table alone";
  EXPECT_TRUE(t.simbolo.empty());
  AnotaHostIntra(t, "http://hosta.example/intraday.asp?papel=PETR4&x", false);
  EXPECT_EQ(t.simbolo, "petr4");
  EXPECT_EQ(t.slot, 1);
  // A host is kept as the ten characters that follow the scheme, here cut in the middle of the
  // name.
  EXPECT_EQ(t.prefixo[1], "hosta.exam");
  for (int k = 2; k <= 5; ++k) {
    AnotaHostIntra(t, "https://host" + std::to_string(k) + ".example/intraday.asp?papel=PETR4", false);
    EXPECT_EQ(t.slot, k);
  }
  AnotaHostIntra(t, "http://host9.example/i.asp?papel=petr4", false);
  EXPECT_EQ(t.slot, 5) << "a sixth host leaves the slot as it was";
  AnotaHostIntra(t, "http://hosta.example/i.asp?papel=petr4", false);
  EXPECT_EQ(t.slot, 1) << "a known host takes its slot again";
  // Planted by hand so that the change of symbol below has a stamp to clear.
  t.recente[1] = "201603151010";
  AnotaHostIntra(t, "http://hosta.example/i.asp?papel=vale3", false);
  EXPECT_EQ(t.simbolo, "vale3");
  EXPECT_EQ(t.slot, 1);
  EXPECT_TRUE(t.recente[1].empty()) << "another symbol clears the table";
}

// An argument that matches neither period gives an empty text rather than a default time.
TEST(MontaBarrasIntra, InicioDoAfterSegueOHorarioDeVerao) {
  EXPECT_EQ(InicioAfterMarket("1020161016"), "1730");
  EXPECT_EQ(InicioAfterMarket("11"), "1830");
  EXPECT_EQ(InicioAfterMarket(""), "");
  EXPECT_EQ(InicioAfterMarket("12"), "");
  // With the later limit a record at 17:45 stays in the bars.
  EntradaMontaIntra e = MbiEntrada("5", "15/03/16 17:40", true);
  e.inicioAfter = "1830";
  TabelaHostsIntra hosts;
  std::string t = MbiTexto({{"20160315", "1741", 1, 1, 1, 1, 1, 1, 1}, {"20160315", "1746", 2, 2, 2, 2, 1, 1, 2}});
  ASSERT_TRUE(MontaBarrasIntra(e, hosts, t));
  EXPECT_EQ(MbiRegistros(t).size(), 2u);
}

// The bars of a whole day downloaded at once equal those the chart gathers
// from a download after each trade (each asking from its last bar's start),
// and both equal windows counted from 10:00 in the test.
TEST(MontaBarrasIntra, UmaBaixaIgualATiqueATiqueEIgualAContaDoTeste) {
  // The fixed seed makes the same trades on every run, so a failure can be repeated.
  std::mt19937 gerador(4242);
  for (int intervalo : {1, 5, 15, 30}) {
    std::vector<MbiTique> tiques;
    int minuto = 600;
    while (tiques.size() < 300) {
      // A step of 0 to 3 minutes keeps the times in order, puts several trades in one minute and
      // skips some minutes. The loop ends before 17:00 even if 300 trades were not reached.
      minuto += static_cast<int>(gerador() % 4);
      if (minuto >= 1020) break;
      const long long f = 1000 + static_cast<long long>(gerador() % 200);
      char hora[24];
      std::snprintf(hora, sizeof hora, "%02d%02d", minuto / 60, minuto % 60);
      tiques.push_back({"20160315", hora, f, f + 3, f - 2, f + 1, 1 + static_cast<long long>(gerador() % 50),
                        static_cast<long long>(gerador() % 3), f * 7});
    }
    // The test's own count: windows of the interval from 10:00.
    std::map<std::string, std::string> esperadas;
    {
      struct Conta {
        long long a, f, mx, mn, q = 0, n = 0, r = 0;
      };
      std::map<int, Conta> janelas;
      for (const MbiTique& t : tiques) {
        const int m = std::stoi(t.hora.substr(0, 2)) * 60 + std::stoi(t.hora.substr(2));
        // Integer division drops the remainder: with interval 15, 10:47 is minute 647, 47/15 gives
        // 3, and the window starts at 645, which is 10:45.
        const int inicio = 600 + (m - 600) / intervalo * intervalo;
        // Only the first trade of a window sets its open; the sums start at zero and are added
        // below for that trade as well.
        auto [it, nova] = janelas.try_emplace(inicio, Conta{t.a, t.f, t.mx, t.mn});
        Conta& c = it->second;
        if (!nova) {
          c.f = t.f;
          c.mx = std::max(c.mx, t.mx);
          c.mn = std::min(c.mn, t.mn);
        }
        c.q += t.q;
        c.n += t.n == 0 ? 1 : t.n;
        c.r += t.r;
      }
      for (const auto& [inicio, c] : janelas) {
        char carimbo[40];
        std::snprintf(carimbo, sizeof carimbo, "20160315%02d%02d", inicio / 60, inicio % 60);
        esperadas[carimbo] = std::to_string(c.a) + "|" + std::to_string(c.f) + "|" + std::to_string(c.mx) + "|" +
                             std::to_string(c.mn) + "|" + std::to_string(c.q) + "|" + std::to_string(c.n) + "|" +
                             std::to_string(c.r);
      }
    }
    // Fields 1 to 8 of each bar record by stamp, as the chart applies them.
    auto aplica = [](std::map<std::string, std::string>& serie, const std::string& barras) {
      for (const std::string& r : MbiRegistros(barras)) {
        const size_t barra = r.find('|');
        // Drops the stamp and the record's final field, which the test's own count does not work
        // out. Assigning by stamp lets a later download replace a bar that was still growing.
        serie[r.substr(0, barra)] = r.substr(barra + 1, r.rfind('|') - barra - 1);
      }
    };
    std::map<std::string, std::string> deUmaVez;
    {
      TabelaHostsIntra hosts;
      std::string t = MbiTexto(tiques);
      ASSERT_TRUE(MontaBarrasIntra(MbiEntrada(std::to_string(intervalo), "15/03/16 10:00"), hosts, t));
      aplica(deUmaVez, t);
    }
    EXPECT_EQ(deUmaVez, esperadas) << "interval " << intervalo;

    std::map<std::string, std::string> tiqueATique;
    // One table serves all the rounds, as trades only move forward in time and each download is at
    // least as new as the one before.
    TabelaHostsIntra hosts;
    std::string ultima = "15/03/16 10:00";
    for (size_t k = 0; k < tiques.size(); ++k) {
      // The download holds every trade since the chart's last bar began.
      const std::string inicio = ultima.substr(9, 2) + ultima.substr(12, 2);
      // Starting at the last bar's first minute, and not at its last trade, lets that bar be
      // rebuilt whole; otherwise its open and sums would cover only part of the window.
      std::vector<MbiTique> baixa;
      for (size_t i = 0; i <= k; ++i)
        if (tiques[i].hora >= inicio) baixa.push_back(tiques[i]);
      std::string t = MbiTexto(baixa);
      ASSERT_TRUE(MontaBarrasIntra(MbiEntrada(std::to_string(intervalo), ultima), hosts, t)) << k;
      aplica(tiqueATique, t);
      // Stamps have a fixed width, so the map's text order is time order and its last key is the
      // newest bar. 201603151005 becomes 15/03/16 10:05 for the next request.
      const std::string& novo = tiqueATique.rbegin()->first;
      ultima = "15/03/16 " + novo.substr(8, 2) + ":" + novo.substr(10, 2);
    }
    EXPECT_EQ(tiqueATique, esperadas) << "interval " << intervalo;
  }
}

// The first stamp of the new text decides the cut: older bars before it stay, and everything from
// it on is replaced. Text starting at 10:05 keeps the 10:00 bar, while text starting at 10:00
// replaces the whole file, later bars included.
TEST(MontaBarrasIntra, ArquivoDoDiaGuardaOAnteriorETerminaComANova) {
  teste::PastaTemporaria pasta;
  const std::string arquivo = pasta.Arquivo("PETR4_HJ_5");
  ASSERT_TRUE(GravaDiaIntra(arquivo, "201603151000|1|1|1|1|1|1|1|0@201603151005|2|2|2|2|1|1|2|0@"));
  ASSERT_TRUE(GravaDiaIntra(arquivo, "201603151005|3|3|3|3|1|1|3|0@201603151010|4|4|4|4|1|1|4|1@"));
  EXPECT_EQ(LeTexto(arquivo), "201603151000|1|1|1|1|1|1|1|0@201603151005|3|3|3|3|1|1|3|0@201603151010|4|4|4|4|1|1|4|1@");
  ASSERT_TRUE(GravaDiaIntra(arquivo, "201603151000|9|9|9|9|1|1|9|0@"));
  EXPECT_EQ(LeTexto(arquivo), "201603151000|9|9|9|9|1|1|9|0@");
  // A stamp that only appears inside a field (a money of twelve digits)
  // does not cut the file.
  ASSERT_TRUE(GravaDiaIntra(arquivo, "201603151000|1|1|1|1|1|1|201603151010|0@"));
  ASSERT_TRUE(GravaDiaIntra(arquivo, "201603151010|5|5|5|5|1|1|5|0@"));
  EXPECT_EQ(LeTexto(arquivo), "201603151000|1|1|1|1|1|1|201603151010|0@201603151010|5|5|5|5|1|1|5|0@");
  EXPECT_FALSE(GravaDiaIntra(arquivo, ""));
}

}  // namespace
}  // namespace qv
