// The tables' marking commands on small tables, each expectation worked by
// hand from the rule the command follows; the runs they ask for are a
// stand-in that shows, for each list set, the figures a real run would.
#include "simulator/nucleo/marcacao_mlp.h"

#include <gtest/gtest.h>

#include <map>

namespace qv {
namespace marcacao_teste {

struct Linha {
  std::string texto, trades, media;
};

TabelaEstatMLP Tabela(const std::vector<Linha>& linhas) {
  TabelaEstatMLP t;
  t.cabecalhos = {"Filtro", "Pontos", "#", "Pts/#"};
  for (const Linha& l : linhas) {
    LinhaTabelaMLP r;
    r.texto = l.texto;
    r.celulas = {"0,00", l.trades, l.media};
    t.linhas.push_back(r);
  }
  return t;
}

TEST(ListaExclusaoMLP, AcrescentaUmaVezTiraTodasDiferenciaMaiusculas) {
  std::string l;
  AcrescentaNaListaMLP(l, "2015");
  AcrescentaNaListaMLP(l, "2016");
  AcrescentaNaListaMLP(l, "2015");
  EXPECT_EQ(l, ".2015..2016.");
  l += ".2015.";
  TiraDaListaMLP(l, "2015");
  EXPECT_EQ(l, ".2016.");
  EXPECT_TRUE(NaListaMLP(".A.", "A"));
  EXPECT_FALSE(NaListaMLP(".A.", "a"));
  EXPECT_FALSE(NaListaMLP(".201..5.", "2015"));
}

TEST(ListaExclusaoMLP, TabelasQueRecusamMarcaEAQueNaoEFiltro) {
  for (int t = 0; t < kNumTabelasMLP; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(RecusaMarcaMLP(t), t == 10 || t == 15);
    EXPECT_EQ(EhFiltroMLP(t), t != 16);
  }
}

TEST(MarcacaoMLP, TodosInverteEMeses) {
  const TabelaEstatMLP anos = Tabela({{"2014", "1", "1"}, {"2015", "1", "1"}, {"Total", "2", "1"}});
  EXPECT_EQ(MarcaTodosMLP(anos), ".2014..2015..Total.");
  EXPECT_EQ(MarcaTodosMLP(Tabela({})), "");
  // An entry without a row is dropped by the inversion.
  const TabelaEstatMLP meses3 = Tabela({{"01", "1", "1"}, {"02", "1", "1"}, {"03", "1", "1"}});
  EXPECT_EQ(InverteMLP(meses3, ".02..99."), ".01..03.");
  std::vector<Linha> doze;
  for (const char* m : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}) doze.push_back({m, "1", "1"});
  EXPECT_EQ(MarcaMesesMLP(Tabela(doze), true), ".02..04..06..08..10..12.");
  EXPECT_EQ(MarcaMesesMLP(Tabela(doze), false), ".01..03..05..07..09..11.");
}

TEST(MarcacaoMLP, TodosMenosUmELevaOParDoIbov) {
  TabelasMLP t;
  t[1] = Tabela({{"2014", "1", "1"}, {"2015", "1", "1"}, {"Total", "2", "1"}});
  t[21] = Tabela({{"50K", "1", "1"}, {"60K", "1", "1"}});
  t[22] = Tabela({{"70K", "1", "1"}, {"80K", "1", "1"}});
  struct Caso {
    int alvo;
    std::string fora;
    std::string l1, l21, l22;
  };
  for (const Caso& c : {Caso{1, "2015", ".2014..Total.", "", ""}, Caso{21, "50K", "", ".60K.", ".70K..80K."},
                        Caso{22, "80K", "", ".50K..60K.", ".70K."}}) {
    SCOPED_TRACE(c.alvo);
    ListasMLP l{};
    MarcaTodosMenosMLP(c.alvo, c.fora, t, l);
    EXPECT_EQ(l[1], c.l1);
    EXPECT_EQ(l[21], c.l21);
    EXPECT_EQ(l[22], c.l22);
  }
}

// The stand-in of the run: counts the calls and keeps the lists each saw.
struct Rodadas {
  std::function<TabelasMLP(const ListasMLP&)> gera;
  std::vector<ListasMLP> vistas;
  TabelasMLP ultima;
  RodaListasMLP Roda() {
    return [this](const ListasMLP& l) -> const TabelasMLP& {
      vistas.push_back(l);
      ultima = gera(l);
      return ultima;
    };
  }
};

// With a cut of 0: a negative mean with trades is marked, a mean equal to
// the cut is not, nor a group with no trade.
TEST(MarcacaoMLP, MediaAbaixoDoCorteComDuasRodadas) {
  Rodadas r;
  r.gera = [](const ListasMLP&) {
    TabelasMLP t;
    t[7] = Tabela({{"0930", "2", "-1,50"}, {"1000", "3", "0,00"}, {"1030", "0", "-2,00"}, {"1100", "1", "1,00"}});
    return t;
  };
  ListasMLP l{};
  l[7] = ".1100.";
  MarcaMediaAbaixoMLP(7, 0, l, r.Roda());
  EXPECT_EQ(l[7], ".0930.");
  ASSERT_EQ(r.vistas.size(), 2u);
  EXPECT_EQ(r.vistas[0][7], "");
  EXPECT_EQ(r.vistas[1][7], ".0930.");
}

// The year a run keeps: the one of `anos` missing from the year list.
std::string AnoMantido(const ListasMLP& l, const std::vector<std::string>& anos) {
  std::string achado;
  for (const std::string& a : anos)
    if (!NaListaMLP(l[1], a)) achado = achado.empty() ? a : "varios";
  return achado;
}

// Years 2012 to 2015, a cut of 0: means -3, 0, -1, -2 mark the row; a mean
// of 0.5 in one year saves it; trades only in 2012 and 2014, both losing,
// mark it (the other years show the group with no trade, mean 0).
TEST(MarcacaoMLP, PrejuizosAnuaisRecorrentes) {
  const std::vector<std::string> anos = {"2012", "2013", "2014", "2015"};
  const std::map<std::string, std::array<const char*, 3>> medias = {
      {"2012", {"-3,00", "-1,00", "-1,00"}},
      {"2013", {"0,00", "0,50", "0,00"}},
      {"2014", {"-1,00", "-1,00", "-2,00"}},
      {"2015", {"-2,00", "-1,00", "0,00"}}};
  Rodadas r;
  r.gera = [&](const ListasMLP& l) {
    TabelasMLP t;
    t[1] = Tabela({{"2012", "1", "1"}, {"2013", "1", "1"}, {"2014", "1", "1"}, {"2015", "1", "1"}, {"Total", "4", "1"}});
    const std::string ano = AnoMantido(l, anos);
    const auto m = medias.find(ano);
    if (m == medias.end()) {
      t[7] = Tabela({{"0930", "4", "-1,00"}, {"1000", "4", "0,00"}, {"1100", "2", "-1,50"}});
    } else {
      t[7] = Tabela({{"0930", "1", m->second[0]}, {"1000", "1", m->second[1]}, {"1100", "1", m->second[2]}});
    }
    return t;
  };
  ListasMLP l{};
  l[7] = ".1000.";
  l[1] = ".2012.";
  const TabelasMLP atuais = r.gera(ListasMLP{});
  FiltraRecorrentesMLP(7, 1, 0, atuais, l, r.Roda());
  EXPECT_EQ(l[7], ".0930..1100.");
  EXPECT_EQ(l[1], "");
  // One run per year, the last one with the marks.
  ASSERT_EQ(r.vistas.size(), 5u);
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(AnoMantido(r.vistas[k], anos), anos[k]);
    EXPECT_EQ(r.vistas[k][7], "");
    EXPECT_TRUE(NaListaMLP(r.vistas[k][1], "Total"));
  }
  EXPECT_EQ(r.vistas[4][7], ".0930..1100.");
  EXPECT_EQ(r.vistas[4][1], "");
}

// Years 2012 and 2014 shown, none in 2013: that year reads 0, a loss for a
// cut of 0 and no loss for a cut below 0.
TEST(MarcacaoMLP, AnoSemRodadaLeZero) {
  for (const auto& [corte, lista] : std::vector<std::pair<double, std::string>>{{0, ".0930."}, {-0.5, ""}}) {
    SCOPED_TRACE(corte);
    Rodadas r;
    r.gera = [](const ListasMLP&) {
      TabelasMLP t;
      t[1] = Tabela({{"2012", "1", "1"}, {"2014", "1", "1"}, {"Total", "2", "1"}});
      t[7] = Tabela({{"0930", "1", "-1,00"}});
      return t;
    };
    ListasMLP l{};
    FiltraRecorrentesMLP(7, 1, corte, r.gera(l), l, r.Roda());
    EXPECT_EQ(l[7], lista);
    EXPECT_EQ(r.vistas.size(), 3u);
  }
}

// Monthly: the group texts' tails are their numbers ("0930" is 930), and a
// text that is no number (the holiday table's "Antes") is never marked.
TEST(MarcacaoMLP, PrejuizosMensaisRecorrentes) {
  Rodadas r;
  r.gera = [](const ListasMLP& l) {
    TabelasMLP t;
    t[3] = Tabela({{"01", "1", "1"}, {"02", "1", "1"}, {"03", "1", "1"}});
    const bool fev = !NaListaMLP(l[3], "02") && !l[3].empty();
    t[20] = Tabela({{"Antes", "1", "-1,00"}, {"Normal", "1", "-1,00"}});
    t[4] = Tabela({{"2", "1", "-1,00"}, {"3", "1", fev ? "2,00" : "-1,00"}});
    return t;
  };
  ListasMLP l{};
  FiltraRecorrentesMLP(4, 3, 0, r.gera(l), l, r.Roda());
  EXPECT_EQ(l[4], ".2.");
  EXPECT_EQ(r.vistas.size(), 4u);
  ListasMLP l2{};
  FiltraRecorrentesMLP(20, 3, 0, r.gera(l2), l2, r.Roda());
  EXPECT_EQ(l2[20], "");
}

// The five tables, each by months and then by years: every table keeps the
// marks of its yearly pass only, the year and month lists end empty, and
// each table takes months + years + 2 runs (6 here).
TEST(MarcacaoMLP, AutoTesteDasCincoTabelas) {
  const std::map<int, std::array<const char*, 2>> linhas = {
      {4, {"2", "3"}}, {5, {"01", "02"}}, {6, {"09", "10"}}, {7, {"0930", "1000"}}, {8, {"00", "30"}}};
  Rodadas r;
  r.gera = [&](const ListasMLP& l) {
    TabelasMLP t;
    t[1] = Tabela({{"2014", "1", "1"}, {"2015", "1", "1"}, {"Total", "2", "1"}});
    t[3] = Tabela({{"01", "1", "1"}, {"02", "1", "1"}});
    // The first group always loses; the second loses by months only.
    const char* segunda = !l[1].empty() ? "1,00" : !l[3].empty() ? "-1,00" : "0,00";
    for (const auto& [tabela, textos] : linhas) t[static_cast<size_t>(tabela)] = Tabela({{textos[0], "1", "-1,00"}, {textos[1], "1", segunda}});
    return t;
  };
  ListasMLP l{};
  l[1] = ".2014.";
  l[3] = ".01.";
  AutoTesteFiltrosMLP(0, r.gera(l), l, r.Roda());
  for (const auto& [tabela, textos] : linhas) EXPECT_EQ(l[static_cast<size_t>(tabela)], std::string(".") + textos[0] + ".");
  EXPECT_EQ(l[1], "");
  EXPECT_EQ(l[3], "");
  EXPECT_EQ(r.vistas.size(), 30u);
  // The week day's marks stand while the later tables run.
  EXPECT_EQ(r.vistas[6][4], ".2.");
}

TEST(ExportaTabelaMLP, QuatroColunasPorLinha) {
  TabelaEstatMLP t;
  t.cabecalhos = {"Ano", "Pontos", "#", "Pts/#"};
  EXPECT_EQ(TextoExportaTabelaMLP(t), "Ano;Pontos;#;Pts/#\r\n");
  LinhaTabelaMLP l;
  l.texto = "2015";
  l.celulas = {"1.234,50", "3", "411,50"};
  t.linhas.push_back(l);
  EXPECT_EQ(TextoExportaTabelaMLP(t), "Ano;Pontos;#;Pts/#\r\n2015;1.234,50;3;411,50\r\n");
  TabelaEstatMLP ajuste;
  ajuste.cabecalhos = {"Ajuste", "SQN", "Pontos", "R2", "% Lucros", "DrawDown", "Meses Neg Seq", "Ordena"};
  l.texto = "10";
  l.celulas = {"1,5", "200", "0,9", "55,00", "-10,0", "2", "x"};
  ajuste.linhas.push_back(l);
  EXPECT_EQ(TextoExportaTabelaMLP(ajuste), "Ajuste;SQN;Pontos;R2\r\n10;1,5;200;0,9\r\n");
}

TEST(ExportaTabelaMLP, CorteDigitado) {
  EXPECT_EQ(CorteDigitadoMLP(""), 0);
  EXPECT_EQ(CorteDigitadoMLP("abc"), 0);
  EXPECT_EQ(CorteDigitadoMLP("-1,5"), -1.5);
}

}  // namespace
}  // namespace qv
