/*
 * Checks how the quote record of a formula window is put together from its components' records.
 * Texto3 receives the subscriptions, the window number, a lookup for records, the formula and an
 * evaluator; it puts the components' values in place of their names and has the result evaluated
 * field by field. The time is the newest among the components.
 */
#include "feeds/texto3.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qv {
namespace {

// The test's evaluator: sums and differences of whole numbers, the names
// left unreplaced counted as 0.
double T3Avalia(const std::string& t) {
  double total = 0, termo = 0;
  int sinal = 1;
  bool nome = false;
  // Runs one step past the end, where a made-up "+" closes the last term: in "7-2" the "-" adds 7
  // and the extra "+" subtracts 2.
  for (size_t i = 0; i <= t.size(); ++i) {
    const char c = i < t.size() ? t[i] : '+';
    // Once a term has a letter, later digits belong to the name, so PETR44 does not count as 44.
    if (c >= '0' && c <= '9' && !nome) {
      termo = termo * 10 + (c - '0');
    } else if (c == '+' || c == '-') {
      total += sinal * (nome ? 0 : termo);
      termo = 0;
      nome = false;
      sinal = c == '-' ? -1 : 1;
    } else if (c != ' ') {
      nome = true;
    }
  }
  return total;
}

TEST(Texto3, RegistroDaFormulaPelosComponentes) {
  const std::map<std::string, std::string> feeder = {
      {"PETR4", "PETR4-3000-10-2900-3100-2800-100-10-300000-15/07/2013 10:31:02"},
      {"VALE3", "VALE3-4000-m5-3900-4100-3800-50-5-200000-15/07/2013 10:32:00"},
  };
  auto registroDe = [&](const std::string& s) {
    auto it = feeder.find(s);
    return it == feeder.end() ? std::string() : it->second;
  };
  // "1" is the window itself and "F1-" marks its components; F2-VALE3 belongs to another window.
  // ITUB4 has no record, so its lookup returns an empty one.
  const std::vector<std::pair<std::string, std::string>> assinaturas = {
      {"1", "FORMULA"}, {"F1-PETR4", "PETR4"}, {"F2-VALE3", "VALE3"}, {"F1-VALE3", "VALE3"}, {"F1-ITUB4", "ITUB4"}};
  // The first value is 4000 - 3000 = 1000. As "-" separates fields, a negative is written with
  // "m": 50 - 100 gives m50. The second field is 0, not a difference of the components' values.
  EXPECT_EQ(Texto3(assinaturas, 1, registroDe, "VALE3-PETR4", T3Avalia),
            "FORMULA-1000-0-1000-1000-1000-m50-m5-m100000-15/07/2013 10:32:00");
  // A name inside another is not replaced: PETR4 in PETR44 stays a name.
  EXPECT_EQ(Texto3(assinaturas, 1, registroDe, "PETR44+PETR4", T3Avalia).substr(0, 14), "FORMULA-3000-0");
  // No component of this window: nothing replaced, the empty time.
  EXPECT_EQ(Texto3({{"1", "FORMULA"}}, 1, registroDe, "PETR4+1", T3Avalia),
            "FORMULA-1-0-1-1-1-1-1-1-00/00/0000 00:00:00");
  // Without a subscription for the window the result is empty, whatever the formula.
  EXPECT_EQ(Texto3({}, 1, registroDe, "PETR4", T3Avalia), "");
  EXPECT_EQ(FormulaDoTitulo("FORMULA (D) -  VALE3-PETR4  - Quorvex - http://x"), "VALE3-PETR4");
}

TEST(Texto3, CentoEUmComponentesEAHoraDeTodos) {
  std::vector<std::pair<std::string, std::string>> assinaturas;
  std::map<std::string, std::string> feeder;
  std::string formula;
  for (int i = 0; i < 102; ++i) {
    // Counting from 100 gives names of equal length, so none is contained in another.
    const std::string s = "A" + std::to_string(100 + i);
    assinaturas.push_back({"F3-" + s, s});
    // The newer time sits on the 102nd component alone, whose value is not replaced, which shows
    // that the time is still taken from it.
    const std::string hora = i == 101 ? "16/07/2013 09:00:00" : "15/07/2013 10:00:00";
    feeder[s] = s + "-1-0-1-1-1-1-1-1-" + hora;
    formula += (formula.empty() ? "" : "+") + s;
  }
  const std::string r = Texto3(assinaturas, 3, [&](const std::string& s) { return feeder[s]; }, formula, T3Avalia);
  EXPECT_EQ(r.substr(0, 12), "FORMULA-101-") << "the 102nd stays a name, counted as 0 here";
  EXPECT_EQ(r.substr(r.size() - 19), "16/07/2013 09:00:00") << "the newest time over all components";
}

}  // namespace
}  // namespace qv
