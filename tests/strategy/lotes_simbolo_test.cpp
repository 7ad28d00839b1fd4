// Standard quantities, ticks and contract factors per symbol: the cache,
// the service's page (against the local stand-in of the quote host), the
// window's quantity and the router's positions valued at the last price.
#include "strategy/lotes_simbolo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/sessao.h"
#include "data/pega_url.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/busca_minima.h"
#include "support/relogio_teste.h"

namespace qv {
namespace {

// The settings store and the page as a table.
struct Fontes {
  std::map<std::string, std::string> config;
  std::vector<std::pair<std::string, std::string>> secao;  // FinancGlobal\<the section asked>
  std::string resposta;
  std::vector<std::string> pedidos;
  FontesLote f;
  static std::string K(std::string_view a, std::string_view s, std::string_view k) {
    return std::string(a) + "|" + std::string(s) + "|" + std::string(k);
  }
  Fontes() {
    f.le = [this](std::string_view a, std::string_view s, std::string_view k) {
      auto it = config.find(K(a, s, k));
      return it == config.end() ? std::string() : it->second;
    };
    f.grava = [this](std::string_view a, std::string_view s, std::string_view k, std::string_view v) {
      config[K(a, s, k)] = std::string(v);
      return true;
    };
    f.lista = [this](std::string_view, std::string_view) { return secao; };
    f.pega = [this](const std::string& url) {
      pedidos.push_back(url);
      return resposta;
    };
    f.hostCotacoes = "http://cotacoes";
    f.janela = 2;
  }
};

TEST(LotesSimbolo, PaginaDoServicoECache) {
  Fontes t;
  t.resposta = "PETR4#1000#100000#100";
  EXPECT_DOUBLE_EQ(BuscaFatorLote(t.f, "PETR4", "Tick"), 0.01);
  EXPECT_EQ(t.pedidos, std::vector<std::string>{"http://cotacoes/cadtickfatorlote/?P=PETR4"});
  EXPECT_EQ(t.config[Fontes::K("Quorvex", "Cad-Tick", "PETR4")], "1000");
  EXPECT_EQ(t.config[Fontes::K("Quorvex", "Cad-Fator", "PETR4")], "100000");
  EXPECT_EQ(t.config[Fontes::K("Quorvex", "Cad-Lote", "PETR4")], "100");
  // The cache answers now, without a request.
  EXPECT_DOUBLE_EQ(BuscaFatorLote(t.f, "PETR4", "fator"), 1);
  EXPECT_DOUBLE_EQ(BuscaFatorLote(t.f, "PETR4", "LOTE"), 100);
  EXPECT_EQ(BuscaFatorLote(t.f, "PETR4", "outro"), 0);
  EXPECT_EQ(t.pedidos.size(), 1u);

  // Another symbol or another letter case: nothing stored, 0.
  for (const char* r : {"VALE3#1000#100000#100", "petr3#1000#100000#100", "", "PETR3"}) {
    Fontes u;
    u.resposta = r;
    EXPECT_EQ(BuscaFatorLote(u.f, "PETR3", "lote"), 0) << r;
    EXPECT_EQ(u.config.size(), 0u) << r;
  }
  // A field that is no number is not stored; the others are.
  Fontes v;
  v.resposta = "WINZ24#x#20000#1";
  EXPECT_DOUBLE_EQ(BuscaFatorLote(v.f, "WINZ24", "fator"), 0.2);
  EXPECT_EQ(v.config.count(Fontes::K("Quorvex", "Cad-Tick", "WINZ24")), 0u);
  // The symbol travels percent-encoded.
  v.resposta.clear();
  BuscaFatorLote(v.f, "A&B=C", "lote");
  EXPECT_EQ(v.pedidos.back(), "http://cotacoes/cadtickfatorlote/?P=A%26B%3DC");
}

TEST(LotesSimbolo, LoteDaJanelaNuncaGuardaZero) {
  Fontes t;
  t.config[Fontes::K("DudodoDedor", "Lote-Graf-2", "PETR4")] = "200";
  EXPECT_EQ(LoteAtivo(t.f, "PETR4"), 200);
  EXPECT_TRUE(t.pedidos.empty());
  // No quantity of its own: the service's, stored for the window.
  t.resposta = "VALE3#1000#100000#100";
  EXPECT_EQ(LoteAtivo(t.f, "VALE3"), 100);
  EXPECT_EQ(t.config[Fontes::K("DudodoDedor", "Lote-Graf-2", "VALE3")], "100");
  // The service does not answer, or answers 0: 0, nothing stored, asked again.
  for (const char* r : {"", "ITUB4#1000#100000#0"}) {
    Fontes u;
    u.resposta = r;
    EXPECT_EQ(LoteAtivo(u.f, "ITUB4"), 0);
    EXPECT_EQ(LoteAtivo(u.f, "ITUB4"), 0);
    EXPECT_EQ(u.pedidos.size(), 2u) << r;
    EXPECT_EQ(u.config.count(Fontes::K("DudodoDedor", "Lote-Graf-2", "ITUB4")), 0u) << r;
    EXPECT_EQ(u.config.count(Fontes::K("Quorvex", "Cad-Lote", "ITUB4")), 0u) << r;
  }
}

TEST(LotesSimbolo, FinanceiroDasPosicoes) {
  // Independent: (last - price) x quantity x factor; money entries add their amount.
  const auto esperado = [](double ultimo, double preco, double q, double f) { return (ultimo - preco) * q * f; };
  Fontes t;
  t.secao = {{"WINZ24", "1|12000000"}, {"X", "0|1550"}, {"SEMBARRA", "7"}};
  const ResultadoFinanceiro r = FinanceiroGlobal(t.f, "WINZ24_bclickgraf1", "", "WINZ24", "120100");
  ASSERT_TRUE(r.valor);
  EXPECT_DOUBLE_EQ(*r.valor, esperado(120100, 120000, 1, 0.2) + 15.5);
  EXPECT_EQ(r.ValorBoleta, 1);
  // Factors: fixed roots, the service's ("0" counts as 1), the router's, else 1.
  t.config[Fontes::K("Quorvex", "Cad-Fator", "ABC")] = "0";
  t.config[Fontes::K("Quorvex", "Cad-Fator", "DEF")] = "50000";
  t.config[Fontes::K("RZQ", "Fator", "GHI")] = "250";
  struct Caso {
    const char* simbolo;
    double fator;
  };
  for (const Caso& k : std::vector<Caso>{{"WDOF25", 10}, {"DOLF25", 50}, {"ABC", 1}, {"DEF", 0.5}, {"GHI", 2.5}, {"JKL", 1}})
    EXPECT_DOUBLE_EQ(FatorContrato(t.f, k.simbolo), k.fator) << k.simbolo;
  EXPECT_EQ(BuscaFatorLote(t.f, "ABC", "fator"), 0);
  // No last price: no value, the quantity still counted.
  const ResultadoFinanceiro s = FinanceiroGlobal(t.f, "PAPEL", "", "WINZ24", "");
  EXPECT_FALSE(s.valor);
  EXPECT_EQ(s.ValorBoleta, 1);
  // With a symbol: its own entry under JJ, valued with the chart's factor.
  t.config[Fontes::K("FinancGlobal", "JJ", "PETR4")] = "100|3000";
  const ResultadoFinanceiro u = FinanceiroGlobal(t.f, "OUTRA", "PETR4", "PETR4", "31");
  ASSERT_TRUE(u.valor);
  EXPECT_DOUBLE_EQ(*u.valor, esperado(31, 30, 100, 1));
  // An empty section: 0.
  t.secao.clear();
  EXPECT_EQ(FinanceiroGlobal(t.f, "JJ", "", "PETR4", "31").valor.value_or(-1), 0);
}

// The real page fetch against the local quote host: a late reply past the
// time-out and an early close store nothing.
TEST(LotesSimbolo, ServidorLocalAtrasoEFechamento) {
  SessaoAtual() = Sessao{};
  SessaoAtual().ModoInternet[0] = 2;
  teste::ServidorWebTeste servidor;
  teste::BuscaMinima programa;
  const ServicosBusca busca{programa, teste::RelogioDaMaquina()};
  std::map<std::string, std::string> config;
  FontesLote f = FontesLoteDoPrograma(busca, 1);
  f.le = [&](std::string_view a, std::string_view s, std::string_view k) {
    auto it = config.find(std::string(a) + "|" + std::string(s) + "|" + std::string(k));
    return it == config.end() ? std::string() : it->second;
  };
  f.grava = [&](std::string_view a, std::string_view s, std::string_view k, std::string_view v) {
    config[std::string(a) + "|" + std::string(s) + "|" + std::string(k)] = std::string(v);
    return true;
  };
  f.hostCotacoes = servidor.Base();
  teste::RespostaRoteiro ok;
  ok.corpo = "PETR4#1000#100000#100";
  servidor.Responde("/cadtickfatorlote/", ok);
  EXPECT_EQ(BuscaFatorLote(f, "PETR4", "lote"), 100);
  DefineTemposPegaURL({500, 500});
  teste::RespostaRoteiro tarde;
  tarde.corpo = "VALE3#1000#100000#100";
  tarde.atrasoMs = 2000;
  servidor.Responde("/cadtickfatorlote/", tarde);
  EXPECT_EQ(BuscaFatorLote(f, "VALE3", "lote"), 0);
  servidor.LiberaAtrasos();
  teste::RespostaRoteiro corte;
  corte.corpo = "ITUB4#1000#100000#100";
  corte.cortaAposBytes = 6;
  servidor.Responde("/cadtickfatorlote/", corte);
  EXPECT_EQ(BuscaFatorLote(f, "ITUB4", "lote"), 0);
  DefineTemposPegaURL({});
  SessaoAtual() = Sessao{};
  for (const auto& [k, v] : config) EXPECT_EQ(k.find("VALE3"), std::string::npos) << k;
}

}  // namespace
}  // namespace qv
