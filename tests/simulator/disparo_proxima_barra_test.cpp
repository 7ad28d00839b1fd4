// A back-test that fires on the next bar fills its entry when the bar after
// the signal opens, and dates the trade there; the trade list then starts
// on that fill bar too, so the simulator finds each trade's bars by the
// trade's own date and a typed stop acts on them, never on the signal bar
// before the fill. Immediate fire keeps its records on the signal bars.
// Real signal pass, back-test, trade table, load and run over six daily
// bars worked by hand.
#include <gtest/gtest.h>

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

struct Dia {
  const char* data;
  double abe, max, min, fech;
  TipoSinalBarra leitura;
};

// Bought on bar 2's reading, sold on bar 5's. Fired at once the trade runs
// from 2's close (10.20) to 5's (11.00); fired on the next bar from 3's open
// (10.30) to 6's (11.10). Bar 3 dips to 9.00; bar 4 reaches 11.00.
const std::vector<Dia> kDias = {
    {"05/03/12", 10.00, 10.50, 9.50, 10.00, TipoSinalBarra::Zera},
    {"06/03/12", 10.00, 10.40, 9.80, 10.20, TipoSinalBarra::Compra},
    {"07/03/12", 10.30, 10.60, 9.00, 10.40, TipoSinalBarra::Zera},
    {"08/03/12", 10.50, 11.00, 10.20, 10.80, TipoSinalBarra::Zera},
    {"09/03/12", 10.90, 11.20, 10.70, 11.00, TipoSinalBarra::Venda},
    {"12/03/12", 11.10, 11.30, 10.90, 11.20, TipoSinalBarra::Zera},
    {"13/03/12", 11.20, 11.40, 11.00, 11.30, TipoSinalBarra::Zera},
};

struct Corrida {
  std::vector<std::string> registros;
  std::vector<LinhaTabOperMLP> tabela;
  EstadoMLP mlp;
};

Corrida Roda(bool proximaBarra) {
  SerieBarras serie;
  std::vector<std::string> datas{""};
  std::vector<double> abe{0}, fech{0};
  for (const Dia& d : kDias) {
    Barra b;
    b.data = *LeDataBarra(d.data);
    b.abert = d.abe, b.max = d.max, b.min = d.min, b.fech = d.fech;
    EXPECT_TRUE(serie.Acrescenta(b));
    datas.push_back(d.data);
    abe.push_back(d.abe);
    fech.push_back(d.fech);
  }
  ConfiguracaoPasse cfg;
  cfg.Strat = true;
  MCompVend(cfg.mascaras, {false, false, false, true}, {false, false, false, true}, {false, false, false, true},
            {false, false, false, true});
  cfg.simbolo = "PETR4";
  cfg.titulo = "PETR4 - D - PETROBRAS PN";
  cfg.AlarmeNewBar = proximaBarra;
  cfg.registrosMLP = true;
  SessaoPregao sessao;
  const SeriePasse s = PreparaSeriePasse(serie, sessao);
  ServicoPasseSinais servico;
  EstadoPasseSinais estado;
  PasseSinais passe(s, cfg, servico, estado);
  bool comprado = false, vendido = false, stop = false;
  for (int k = 1; k <= serie.n(); ++k) {
    double p = 0;
    passe.Marca(kDias[static_cast<size_t>(k - 1)].leitura, k, 3, comprado, vendido, stop, p);
  }
  EntradaBacktest e;
  e.MeuLote = 100;
  e.lblTit = cfg.titulo;
  e.simbolo = cfg.simbolo;
  e.DisparaProximaBarra = proximaBarra;
  const ResultadoBacktest r = Estrategia(e, estado.sinais, {datas, abe, fech});
  TabelaOperMLP tabela;
  ResumoEstrategia resumo;
  AcrescentaTabelaMLP(tabela, r, cfg.simbolo, resumo);

  Corrida c;
  c.registros = estado.RegistrosMLP;
  c.tabela = tabela.TabOperMLP;
  std::string arquivo;
  for (const std::string& linha : c.registros) arquivo += linha + "\r\n";
  EntradaCargaMLP carga;
  carga.TabOperMLP = tabela.TabOperMLP;
  carga.LogOperacoes = tabela.LogOperacoes;
  carga.textoArquivo = arquivo;
  carga.lblFator = "Fator: 1";
  carga.txtLote = "100";
  carga.optDisparo = proximaBarra ? 1 : 0;
  CarregaMLP(carga, c.mlp);
  return c;
}

double Total(Corrida& c, const char* gain, const char* loss) {
  OpcoesMLP o;
  o.DataFinal = "31/12/2012";
  o.txtGain = gain;
  o.txtLoss = loss;
  return RodaMLP(c.mlp, o).Total;
}

// The typed gain or loss, and the total the run gives with it.
struct Parada {
  const char *gain, *loss;
  double total;
};

struct Modo {
  const char* nome;
  bool proximaBarra;
  const char *entrada, *saida;  // the trade's dates in the trade table
  std::vector<std::string> registros;
  std::vector<Parada> paradas;
};

const Modo kModos[] = {
    // Bars 3 to 5 whole, then bar 6's open alone: the signal bar 2 is not
    // among them, and the fill bar 3 is tested.
    {"próxima barra",
     true,
     "07/03/12",
     "12/03/12",
     {"_E(201203070000)[3]Ma10,6Mi9", "_M(201203080000)[3]Ma11Mi10,2", "_M(201203090000)[3]Ma11,2Mi10,7",
      "_S(201203120000)[3]Ma11,1Mi11,1#"},
     {
         {"0", "0", 0.80},  // 11.10 - 10.30, as the back-test
         // Bar 3: 10.30 - 9.00 reaches a loss of 1.
         {"0", "1", -1},
         // Bar 3's high is 0.30 above the entry; bar 4's 0.70 reaches 0.50.
         {"0,5", "0", 0.50},
         // Bar 4's high 11.00 is 0.70 above; bar 5's 11.20 reaches 0.90.
         {"0,9", "0", 0.90},
     }},
    // Entry at 2's close with 2's low; exit at 5's close, its price alone.
    // The entry bar is passed over.
    {"imediato",
     false,
     "06/03/12",
     "09/03/12",
     {"_E(201203060000)[2]Ma10,2Mi9,8", "_M(201203070000)[2]Ma10,6Mi9", "_M(201203080000)[2]Ma11Mi10,2",
      "_S(201203090000)[2]Ma11Mi11#"},
     {
         {"0", "0", 0.80},  // 11.00 - 10.20
         // Bar 3: 10.20 - 9.00 reaches 1.
         {"0", "1", -1},
         // Bar 3's high is 0.40 above the entry; bar 4's 0.80 reaches 0.50.
         {"0,5", "0", 0.50},
         // No bar from 3 to 5 reaches 0.90 above 10.20 (bar 5's 11.00 is
         // the exit's price): out at 11.00.
         {"0,9", "0", 0.80},
     }},
};

TEST(DisparoProximaBarraMLP, RegistrosComecamNaBarraDaExecucao) {
  for (const Modo& m : kModos) {
    SCOPED_TRACE(m.nome);
    Corrida c = Roda(m.proximaBarra);
    ASSERT_EQ(c.tabela.size(), 1u);
    EXPECT_EQ(c.tabela[0][0], m.entrada);
    EXPECT_EQ(c.tabela[0][2], m.saida);
    EXPECT_EQ(c.registros, m.registros);
    for (const Parada& k : m.paradas) {
      SCOPED_TRACE(std::string(k.gain) + " / " + k.loss);
      EXPECT_NEAR(Total(c, k.gain, k.loss), k.total, 1e-9);
    }
  }
}

}  // namespace
}  // namespace qv
