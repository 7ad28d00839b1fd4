// With no row ticked and neutral options (no stop, no adjustment, no cost)
// the simulator re-simulates nothing: its total must be the back-test
// report's total for the same trades, to the cent. 200 random strategies:
// random bars and readings through the real signal pass and back-test, the
// trade table filled as a list search fills it, the trade list from the
// pass's records, and the window's load dividing the prices back to points.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "simulator/nucleo/carga_mlp.h"
#include "simulator/nucleo/rodada_mlp.h"
#include "strategy/backtest/backtest.h"
#include "strategy/backtest/tabela_oper_mlp.h"
#include "strategy/signals/mascaras_estrategia.h"
#include "strategy/signals/passe_sinais.h"

namespace qv {
namespace {

struct Sorteio {
  SerieBarras serie;
  std::vector<std::string> datas{""};
  std::vector<double> abe{0}, fech{0};
};

TEST(PropriedadeMLP, TotalNeutroIgualAoDoBacktest) {
  std::mt19937 gerador(20120305);
  int comOperacoes = 0;
  for (int caso = 0; caso < 200; ++caso) {
    SCOPED_TRACE(caso);
    Sorteio t;
    std::uniform_int_distribution<int> nBarras(20, 80), passo(-40, 40), faixa(0, 30), leitura(0, 5);
    const int n = nBarras(gerador);
    double preco = 20 + (caso % 7);
    // Bars on the weekdays from Monday 05/03/2012 on.
    static const int tamanhoMes[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int d = 5, m = 3, semana = 0;  // 0 Monday
    for (int k = 0; k < n; ++k) {
      const std::string data = (d < 10 ? "0" : "") + std::to_string(d) + "/" + (m < 10 ? "0" : "") + std::to_string(m) + "/12";
      do {
        if (++d > tamanhoMes[m]) d = 1, ++m;
        semana = (semana + 1) % 7;
      } while (semana >= 5);
      const double a = std::max(1.0, std::round((preco + passo(gerador) / 100.0) * 100) / 100);
      const double c = std::max(1.0, std::round((a + passo(gerador) / 100.0) * 100) / 100);
      const double h = std::max(a, c) + faixa(gerador) / 100.0, l = std::max(0.5, std::min(a, c) - faixa(gerador) / 100.0);
      preco = c;
      Barra b;
      const auto lida = LeDataBarra(data);
      if (!lida) continue;
      b.data = *lida;
      b.abert = a, b.max = h, b.min = l, b.fech = c;
      if (!t.serie.Acrescenta(b)) continue;
      t.datas.push_back(data);
      t.abe.push_back(a);
      t.fech.push_back(c);
    }
    ConfiguracaoPasse cfg;
    cfg.Strat = true;
    MCompVend(cfg.mascaras, {false, false, false, true}, {false, false, false, true}, {false, false, false, true},
              {false, false, false, true});
    cfg.simbolo = "PETR4";
    cfg.titulo = "PETR4 - D - PETROBRAS PN";
    cfg.CV = caso % 2;
    cfg.AlarmeNewBar = caso % 3 == 0;
    cfg.registrosMLP = true;
    EntradaBacktest e;
    e.MeuLote = 100 * (1 + caso % 3);
    e.lblTit = cfg.titulo;
    e.simbolo = cfg.simbolo;
    e.CV = cfg.CV;
    e.DisparaProximaBarra = cfg.AlarmeNewBar;
    SessaoPregao sessao;
    const SeriePasse s = PreparaSeriePasse(t.serie, sessao);
    ServicoPasseSinais servico;
    EstadoPasseSinais estado;
    PasseSinais passe(s, cfg, servico, estado);
    bool comprado = false, vendido = false, stop = false;
    for (int k = 1; k <= t.serie.n(); ++k) {
      double p = 0;
      const int x = leitura(gerador);
      passe.Marca(x == 0 ? TipoSinalBarra::Compra : x == 1 ? TipoSinalBarra::Venda : TipoSinalBarra::Zera, k, 3,
                  comprado, vendido, stop, p);
    }
    const ResultadoBacktest r = Estrategia(e, estado.sinais, {t.datas, t.abe, t.fech});
    TabelaOperMLP tabela;
    ResumoEstrategia resumo;
    resumo.CV = cfg.CV;
    AcrescentaTabelaMLP(tabela, r, cfg.simbolo, resumo);
    std::string arquivo;
    for (const std::string& linha : estado.RegistrosMLP) arquivo += linha + "\r\n";

    EntradaCargaMLP carga;
    carga.TabOperMLP = tabela.TabOperMLP;
    carga.LogOperacoes = tabela.LogOperacoes;
    carga.textoArquivo = arquivo;
    carga.lblFator = "Fator: 1";
    carga.txtLote = std::to_string(e.MeuLote);
    carga.optDisparo = cfg.AlarmeNewBar ? 1 : 0;
    EstadoMLP mlp;
    CarregaMLP(carga, mlp);
    OpcoesMLP o;
    o.CV = cfg.CV;
    o.DataFinal = "31/12/2012";
    const ResultadoRodadaMLP res = RodaMLP(mlp, o);
    const double relatorio = std::accumulate(r.resultados.begin(), r.resultados.end(), 0.0);
    // Points back to money: the load divided by factor × lot.
    EXPECT_NEAR(res.Total * static_cast<double>(e.MeuLote), relatorio, 0.005);
    EXPECT_NEAR(relatorio, r.Aplic - 10000, 0.005);
    comOperacoes += !r.operacoes.empty();
    // Every closed trade left its bar records; stops too far to reach read
    // them and change nothing.
    if (r.NumSaidas > 0) {
      EXPECT_FALSE(mlp.TextoMLP.empty());
    }
    o.txtGain = o.txtLoss = "100000";
    const ResultadoRodadaMLP longe = RodaMLP(mlp, o);
    EXPECT_NEAR(longe.Total, res.Total, 1e-9);
  }
  // The property says nothing when no strategy traded.
  EXPECT_GT(comOperacoes, 150);
}

}  // namespace
}  // namespace qv
