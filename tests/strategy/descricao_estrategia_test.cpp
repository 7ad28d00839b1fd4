#include "strategy/descricao_estrategia.h"

#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/estudos_tendencia.h"
#include "platform/relogio.h"
#include "strategy/acoes_sinal.h"
#include "strategy/definicao_janela.h"

#include <gtest/gtest.h>

#include <map>

namespace qv {
namespace {

const std::string NB = "\xC2\xA0";  // the non-breaking space

// Every blank of the expected text as the long form writes it.
std::string SemBrancos(std::string t) {
  std::string r;
  for (char c : t) r += c == ' ' ? NB : std::string(1, c);
  return r;
}

FontesDescricao Fontes() {
  FontesDescricao f;
  f.janela = 2;
  f.simbolo = "PETR4";
  f.codigoPeriodo = "D";
  f.estudoP2 = {"IFR{[14_0_0_0_0_0_]}", "Estocástico{[5_3_0_0_20_80_]}", "MACD{[12_26_9_0_0_0_]}",
                ". Direz Avara{[5_3_0_0_0_0_]}"};
  f.AFs = 0.02;
  f.AFm = 0.2;
  f.HiLo = 3;
  f.mediasDidi = {3, 8, 20};
  f.LTend1 = 2;
  f.LTend2 = 85.5;
  f.LTend3 = 4;
  f.TopFund = 7;
  f.d.EstudosComprados = "[1] ";
  f.d.EstudosVendidos = "[1] ";
  return f;
}

// One side's list, from its labels, as the short form shows it: the pane
// studies' parameters in parentheses without their trailing zeros, joined
// by " .m. " (the blank before the last one removed stays), the price
// pane's study with its own parameters; decimals pass whole.
TEST(DescricaoEstrategia, EstudosDeCadaLado) {
  const struct {
    const char* rotulos;
    const char* lista;
  } casos[] = {
      {"[1] [3] ", "IFR(14) .m. MACD(12,26,9) "},
      {"[2] ", "Estocástico(5,3,20,80) "},
      {"[P] HiLo Activator", "HiLo Activator(3)"},
      {"[P] Parabólico SAR", "Parabólico SAR(0,02,0,2)"},
      {"[P] Didi Agulhada", "Didi Agulhada(3,8,20)"},
      {"[P] Linha de Tendência", "Linha de Tendência(2,85,5,4)"},
      {"[P] Topos e Fundos", "Topos e Fundos(7)"},
      {"[P] . Direz Avara", ". Direz Avara(5,3)"},
      {"[1] [P] Médias Móveis", "IFR(14) .m. Médias Móveis"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rotulos);
    FontesDescricao f = Fontes();
    f.d.EstudosComprados = c.rotulos;
    EXPECT_EQ(DescreveEstrategia(f, true), std::string("Comprados: ") + c.lista + "|Vendidos: IFR(14) |");
  }
  // A parameter list of a single zero disappears.
  FontesDescricao f = Fontes();
  f.estudoP2[0] = "Volume{[0_0_0_0_0_0_]}";
  EXPECT_EQ(DescreveEstrategia(f, true), "Comprados: Volume |Vendidos: Volume |");
}

// The stop lines, in both forms; nothing when the stops are off.
TEST(DescricaoEstrategia, LinhasDeStop) {
  const struct {
    const char* nome;
    void (*prepara)(DefinicaoEstrategia&);
    const char* linhas;
  } casos[] = {
      {"desligados", [](DefinicaoEstrategia& d) { d.booStopG = true, d.Stop0 = 2; }, ""},
      {"só o interruptor", [](DefinicaoEstrategia& d) { d.booStop = true; }, "Stop: LIGADO|"},
      {"gain e limite", [](DefinicaoEstrategia& d) { d.booStop = d.booStopG = d.filtros.OperDia = true, d.Stop0 = 2, d.filtros.OperDiaN = 3; },
       "Stop Gain: LIGADO (2)|Limite de Operações: LIGADO (3)|"},
      {"loss e barras", [](DefinicaoEstrategia& d) { d.booStop = d.booStopL = d.StopBarras = true, d.Stop1 = 1.5, d.StopBarrasN = 4; },
       "Stop Loss: LIGADO (1,5)|Stop em Barras: LIGADO (4)|"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    FontesDescricao f = Fontes();
    c.prepara(f.d);
    EXPECT_EQ(DescreveEstrategia(f, true), std::string("Comprados: IFR(14) |Vendidos: IFR(14) |") + c.linhas);
    // The long form tells them among a sending robot's lines.
    f.d.RbtOK = true;
    f.d.RbtNome = "R";
    const std::string longa = DescreveEstrategia(f, false);
    EXPECT_NE(longa.find(SemBrancos(c.linhas)), std::string::npos) << longa;
  }
}

// No study on the buy side: nothing at all, whatever else is set.
TEST(DescricaoEstrategia, SemEstudoDeCompraNadaSeDescreve) {
  FontesDescricao f = Fontes();
  f.d.EstudosComprados = "";
  f.d.EstudosVendidos = "[1] [P] HiLo Activator";
  f.d.RbtOK = true;
  f.d.RbtNome = "Robô";
  f.d.booStop = true;
  EXPECT_EQ(DescreveEstrategia(f, true), "");
  EXPECT_EQ(DescreveEstrategia(f, false), "");
}

// The long form: header, studies, then the rental block, or the robot's
// state and, for a robot that sends orders, its settings; every blank a
// non-breaking space.
TEST(DescricaoEstrategia, FormaLongaDoRoboEDoAluguel) {
  const std::string cabecalho = "</b><!configs!>|<hr>|<b>Gráfico 2:</b> PETR4 (15) ||<b>Estudos na Estratégia:</b>|"
                                "Comprados: IFR(14) |Vendidos: IFR(14) ";
  const struct {
    const char* nome;
    void (*prepara)(FontesDescricao&);
    std::string bloco;
  } casos[] = {
      {"robô desligado", [](FontesDescricao& f) { f.d.RbtNome = "Robô"; }, "||<b>Robô: <font color_red>NÃO</font></b>|"},
      {"ligado sem nome", [](FontesDescricao& f) { f.d.RbtOK = true; }, "||<b>Robô: <font color_red>NÃO</font></b>|"},
      {"tela ZQOP",
       [](FontesDescricao& f) {
         f.d.RbtZQOP = f.d.RbtOK = f.d.booStop = true;
         f.d.RbtNome = "Robô";
       },
       "||<b>Robô: <font color_blue>SIM via ZQOP</font></b>|"},
      {"aluguel ativo esconde o robô",
       [](FontesDescricao& f) {
         f.AluguelAtivo = true;
         f.AluguelCodigo = "Alfa (C)";
         f.d.RbtOK = true;
         f.d.RbtNome = "Robô";
       },
       "||<b>Sinal Aluguel: <font color_green>ATIVO</font></b>|Nome: Alfa (C)|Código: OK|"},
      {"robô automático com ajuste de saída",
       [](FontesDescricao& f) {
         DefinicaoEstrategia& d = f.d;
         d.RbtOK = d.robo.RbtAuto = d.robo.RbtAjusteSaida = d.robo.UsarFlecha = true;
         d.RbtNome = "Meu-robo";
         d.robo.RbtPapel = "WINJ24";
         d.robo.RbtQtde = "2";
         d.robo.RbtPreco = "M0,05";
         d.robo.RbtTimerE = 1;
         d.robo.RbtTimerAjusteE = "0,01";
         d.robo.RbtTimerLimiteE = "0,1";
         d.robo.RbtPontosSaida = "0,5";
         d.robo.RbtTimer = 3;
         d.robo.RbtTimerAjuste = "0,02";
         d.robo.RbtTimerLimite = "0,2";
         d.robo.RbtDesativa = 1;
         d.AlarmeNewBar = true;
         d.CV = 1;
         d.booStop = true;
       },
       "||<b>Robô: <font color_green>SIM</font></b>|Auto: Meu-robo|Ativo: WINJ24|"
       "Disparo: Próx. Barra (Operando VENDIDO)|Stop: LIGADO|Qtde: 2|"
       "Tipo de Ordem: Ajuste Absoluto de $ 0,05 na entrada (1 min, 0,01$0,1) e $ 0,5 na saída (3 min, 0,02$0,2)|"
       "Desativa o Robô se ordem Não Enviada ou Rejeitada|"
       "Automação: Envio Automático - Flecha (necessita roteador com senhas)|"},
      {"robô semiautomático no ativo do gráfico, preço exato",
       [](FontesDescricao& f) {
         DefinicaoEstrategia& d = f.d;
         d.RbtOK = true;
         d.RbtNome = "R";
         d.robo.RbtPapel = "M";
         d.robo.RbtQtde = "100";
         d.robo.RbtPreco = "Exato";
         d.AlarmeNewBar = d.AlarmeNewBarEntr = true;
       },
       "||<b>Robô: <font color_green>SIM</font></b>|Semi-Auto: R|Ativo: Mesmo do Gráfico|"
       "Disparo: Entra Próx. Barra e Sai Imediato (Operando COMPRADO)|Qtde: 100|Tipo de Ordem: Preço Exato|"
       "SEM gerenciamento de ordem|Automação: Envio Semi-Automático (apenas abre boleta)|"},
      {"sem regra de preço, sem linha de tipo",
       [](FontesDescricao& f) {
         f.d.RbtOK = true;
         f.d.RbtNome = "R";
         f.d.robo.RbtQtde = "1";
       },
       "||<b>Robô: <font color_green>SIM</font></b>|Semi-Auto: R|Ativo: Mesmo do Gráfico|"
       "Disparo: Imediato (Operando COMPRADO)|Qtde: 1|SEM gerenciamento de ordem|"
       "Automação: Envio Semi-Automático (apenas abre boleta)|"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    FontesDescricao f = Fontes();
    f.codigoPeriodo = "15";
    c.prepara(f);
    const std::string longa = DescreveEstrategia(f, false);
    EXPECT_EQ(longa, SemBrancos(cabecalho + c.bloco + "<hr>|"));
    EXPECT_EQ(longa.find(' '), std::string::npos);
  }
  // The short form keeps its blanks and says nothing of the robot.
  FontesDescricao f = Fontes();
  f.d.RbtOK = true;
  f.d.RbtNome = "R";
  EXPECT_EQ(DescreveEstrategia(f, true), "Comprados: IFR(14) |Vendidos: IFR(14) |");
}

// The strategy window's labels of each side, and what a chart window hands
// the description: its settings, its own averages for the Didi needles as
// the "MMS 1" mark picks them, the process's rental link.
TEST(DescricaoEstrategia, RotulosEFontesDaJanela) {
  EXPECT_EQ(RotulosEstudos({true, false, true, false}, "HiLo Activator"), "[1] [3] ");
  EXPECT_EQ(RotulosEstudos({false, true, false, true}, "HiLo Activator"), "[2] [P] HiLo Activator");
  EXPECT_EQ(RotulosEstudos({}, "x"), "");

  RelogioFixo relogio{DataHora{2024, 3, 1, 10, 0, 0, 0}};
  JanelaPintura j(relogio);
  j.grafico.valores.janela = 4;
  j.grafico.valores.periodo = Periodo::Intraday;
  j.grafico.valores.intervalo = "5";
  j.grafico.tagTicker = "VALE3";
  std::map<std::string, std::string> config = {{"P2(0)", "IFR{[9_0_0_0_0_0_]}"}, {"P2(3)", ": Meu{[1_0_0_0_0_0_]}"}};
  j.config.le = [&](std::string_view, std::string_view secao, std::string_view chave) {
    return chave == "4-1" && config.contains(std::string(secao)) ? config[std::string(secao)] : std::string();
  };
  EstadoEstudosTendencia t;
  t.PMM[1] = 1, t.PMM[2] = 2, t.PMM[3] = 3;
  t.PMME[1] = 10, t.PMME[2] = 20, t.PMME[3] = 30;
  j.estudosTendencia = &t;
  DadosLegendasEstudos l;
  l.TopFund = 9;
  j.legendasEstudos = &l;
  DefinicaoDe(j).RbtNome = "R";
  EstadoAluguel a;
  a.AluguelAtivo = true;
  a.AluguelCodigo = "Alfa";
  FontesDescricao f = FontesDaJanela(j, a);
  EXPECT_EQ(f.janela, 4);
  EXPECT_EQ(f.codigoPeriodo, "5");
  EXPECT_EQ(f.simbolo, "VALE3");
  EXPECT_EQ(f.estudoP2[0], "IFR{[9_0_0_0_0_0_]}");
  EXPECT_EQ(f.estudoP2[3], ": Meu{[1_0_0_0_0_0_]}");
  EXPECT_EQ(f.mediasDidi, (std::array<int, 3>{10, 20, 30}));
  EXPECT_EQ(f.TopFund, 9);
  EXPECT_TRUE(f.AluguelAtivo);
  EXPECT_EQ(f.AluguelCodigo, "Alfa");
  EXPECT_EQ(f.d.RbtNome, "R");
  j.menus.mnuMA[1] = true;
  EXPECT_EQ(FontesDaJanela(j, a).mediasDidi, (std::array<int, 3>{1, 2, 3}));
}

}  // namespace
}  // namespace qv
