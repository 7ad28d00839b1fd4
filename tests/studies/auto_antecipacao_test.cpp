// Nothing the automatic studies date at bar t may change when bars after t
// arrive: for every t, what is dated up to t is the same whether the series
// ends at t or goes on.
#include "studies/auto_analise.h"
#include "studies/auto_linhas_tendencia.h"
#include "studies/auto_pivos.h"
#include "studies/auto_topos_fundos.h"

#include "serie_auto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

using teste::Corta;

constexpr int kBarras = 260;

// The items dated up to t, in order.
template <typename T>
std::vector<T> Ate(const std::vector<std::pair<int, T>>& datados, int t) {
  std::vector<T> r;
  for (const auto& [barra, item] : datados)
    if (barra <= t) r.push_back(item);
  return r;
}

TEST(Antecipacao, ToposEFundos) {
  const SerieBarras s = teste::SerieAleatoria(kBarras);
  for (int T : {0, 2, 4}) {
    // A pivot is dated by its confirmation, not by its own bar, because it is known only once
    // confirmed. Dated by its bar, one at bar 50 confirmed at 53 would be missing from the series
    // cut at 51 yet present in the whole one.
    auto datados = [&](const SerieBarras& serie) {
      std::vector<std::pair<int, TopoFundo>> r;
      for (const TopoFundo& p : CalculaTopoFundo(serie, T, 1, serie.n()).pivos) r.push_back({p.confirmacao, p});
      return r;
    };
    const auto inteira = datados(s);
    for (int t = 1; t <= kBarras; ++t) ASSERT_EQ(Ate(datados(Corta(s, t)), t), Ate(inteira, t)) << "T " << T << " t " << t;
  }
}

// A window of pivots as an evaluator sees it.
std::string Janela(const JanelaPivos& j) {
  // Sequence, bars and prices go into one text, so a change in any pivot of the window makes the
  // comparison fail.
  std::string r = j.Seq();
  for (const PivoAnalise& p : j.Membros()) r += "|" + std::to_string(p.barra) + "@" + std::to_string(p.preco);
  return r;
}

TEST(Antecipacao, JanelasDePivosDoFibonacciEDasFiguras) {
  const SerieBarras s = teste::SerieAleatoria(kBarras, 777);
  auto fibo = [&](const SerieBarras& serie, int r, int largura) {
    std::vector<std::pair<int, std::string>> v;
    // Returning false refuses every window, so the pass goes on to the end instead of stopping at
    // the first one taken. Each window is dated by the bar at which it is offered, which may not
    // come before its confirmation.
    PassoFibonacci(serie, 0, serie.n(), r, largura, [&](const JanelaPivos& j, int barra) {
      EXPECT_LE(j.Confirmacao(), barra);
      v.push_back({barra, Janela(j)});
      return false;
    });
    return v;
  };
  auto figuras = [&](const SerieBarras& serie, int prazo, int largura) {
    std::vector<std::pair<int, std::string>> v;
    VarreFiguras(serie, 0, serie.n(), prazo, largura,
                 [&](const JanelaPivos& j, int) { v.push_back({j.Confirmacao(), Janela(j)}); });
    return v;
  };
  // Steps of 3 from 5 end exactly at 260, so the uncut series is compared too.
  for (int t = 5; t <= kBarras; t += 3) {
    const SerieBarras corte = Corta(s, t);
    for (auto [r, largura] : {std::pair{4, 4}, std::pair{3, 3}})
      ASSERT_EQ(Ate(fibo(corte, r, largura), t), Ate(fibo(s, r, largura), t)) << "t " << t;
    for (int prazo : {0, 2, 4})
      for (int largura : {4, 5})
        ASSERT_EQ(Ate(figuras(corte, prazo, largura), t), Ate(figuras(s, prazo, largura), t))
            << "t " << t << " prazo " << prazo;
  }
}

TEST(Antecipacao, RompimentosERegistrosDasLinhasDeTendencia) {
  const SerieBarras s = teste::SerieAleatoria(kBarras, 4242);
  // Collects one character per side reported and keeps the two flags in step with the latest side,
  // so they are never both set.
  auto lados = [](int n, const std::vector<std::string>& lista) {
    std::string r;
    bool comprado = false, vendido = false;
    PassoRegistroLinhas(n, lista, 0, comprado, vendido, [&](int, LadoLinha lado) {
      r.push_back(static_cast<char>(lado));
      comprado = lado == LadoLinha::Compra;
      vendido = lado == LadoLinha::Venda;
    });
    return r;
  };
  // Counts the breaks found, since the comparisons below would also pass on empty lists.
  size_t total = 0;
  for (int LTend1 : {2, 5, 10, 12, 25}) {
    const RegraLinhas regra = LeRegraLinhas(LTend1);
    auto rompimentos = [&](const SerieBarras& serie) {
      const PivosLinhas p = BuscaPivosLinhas(serie, regra);
      std::vector<LinhaTendencia> linhas = BuscaLinhas(serie, p.fundos, true, regra, 60, 2);
      const auto topos = BuscaLinhas(serie, p.topos, false, regra, 60, 2);
      linhas.insert(linhas.end(), topos.begin(), topos.end());
      return ListaRompimentos(linhas);
    };
    const std::vector<std::string> inteira = rompimentos(s);
    const std::string ladosInteira = lados(kBarras, inteira);
    total += inteira.size();
    for (int t = 1; t <= kBarras; ++t) {
      std::vector<std::string> ate;
      // An entry starts with its bar in six characters; stoi drops leading zeros, so "000042"
      // reads as 42.
      for (const std::string& e : inteira)
        if (std::stoi(e.substr(0, 6)) <= t) ate.push_back(e);
      const std::vector<std::string> corte = rompimentos(Corta(s, t));
      // The list of the cut series is not filtered by date, so an entry dated after t fails here
      // as well. The sides must then be the first t characters of the whole run's text.
      ASSERT_EQ(corte, ate) << "LTend1 " << LTend1 << " t " << t;
      ASSERT_EQ(lados(t, corte), ladosInteira.substr(0, static_cast<size_t>(t))) << "LTend1 " << LTend1 << " t " << t;
    }
  }
  EXPECT_GT(total, 10u);  // the series breaks lines in every mode
}

}  // namespace
}  // namespace qv
