#include "chart/carga/atualiza_cotacao.h"
#include "feeds/via_intraday_w.h"
#include "support/espera_eventos.h"
#include "chart/pintura_falsa.h"

#include "common/embaralha.h"
#include "common/sessao.h"
#include "data/con_db.h"
#include "platform/armazem_config.h"
#include "platform/banco_dados.h"
#include "platform/relogio.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/pasta_temporaria.h"

#include "sinal_teste.h"
#include "strategy/acoes_sinal.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include "support/relogio_teste.h"
#include "support/banco_minimo.h"
#include "support/busca_minima.h"

namespace qv {
namespace {

using teste::PastaTemporaria;
using teste::RespostaRoteiro;
using teste::ServidorWebTeste;

RespostaRoteiro Corpo(std::string corpo) {
  RespostaRoteiro r;
  r.corpo = std::move(corpo);
  return r;
}

Barra Diaria(int32_t dia, double fech) {
  Barra b;
  b.data = {dia, 0, FormaData::Dia};
  b.abert = b.min = fech - 1;
  b.max = fech + 1;
  b.fech = fech;
  b.vol = 100;
  return b;
}

class AtualizaCotacaoTeste : public ::testing::Test {
 public:
  teste::SinalDoTeste sinal_;
  void SetUp() override {
    for (const char* chave : {"SiteServicoPadrao", "SiteServico2", "SitePrincipal"})
      GravaConfig("Quorvex", "Servidores", chave, srv_.Base());
    GravaConfig("Quorvex", "Pref", "NetAntiga5", "1");  // quote pages fetched, not answered from the cache
    SessaoAtual() = Sessao{};
    SessaoAtual().TokenSessao = "tok";
    SessaoAtual().Log_CPF = "123";
    SessaoAtual().ModoInternet[0] = 2;
    SessaoAtual().SiteQM = srv_.Base() + "/cotacoes/qm.asp?P=[QM]";
    SessaoAtual().SiteServico = srv_.Base();
    intraday_.Resposta().clear();
    valores_.janela = 2;
    valores_.ticker = "PETR4";
    valores_.intervalo = "15";
    janela_.serie = &serie_;
    janela_.valores = &valores_;
    janela_.estado = &estado_;
    janela_.execucao = &execucao_;
    servicos_.f.AplicaZoomQM = [this] { ++zooms_; };
  }
  void TearDown() override {
    relogio_.Avanca(5000);
    acoes_.ExecutaAteTerminar(relogio_, 5000);
    FechaDB();
  }

  Resultado Linhas(const std::string& simbolo) {
    ConDB(banco_, simbolo);
    return ConexaoDB().Consulta("SELECT Data, Abert, Fech, Max, Min, Vol, Neg, Reais FROM tblCot ORDER BY Data");
  }

  PastaTemporaria pasta_;
  RelogioFixo relogio_{DataHora{2016, 3, 15, 11, 0, 0, 0}};
  ServidorWebTeste srv_;
  ServicoAcoes acoes_;
  SerieBarras serie_;
  ValoresGrafico valores_;
  EstadoAtualizacao estado_;
  teste::BancoMinimo banco_;
  teste::BuscaMinima busca_;
  TokenIntraday token_;
  ViaIntradayW intraday_{relogio_, nullptr};
  JanelaAtualizacao janela_{relogio_, banco_, busca_, acoes_, token_, intraday_};
  EstadoAluguel aluguel_;
  ExecucaoDaEstrategia execucao_{aluguel_};
  teste::AtualizacaoFalsa servicos_;
  int zooms_ = 0;
};

TEST_F(AtualizaCotacaoTeste, StrictRecordReading) {
  EXPECT_TRUE(LeRegistroCotacao("20160314|100|110|120|90|V|3|V|", FormaCarimbo::Dia));
  EXPECT_TRUE(LeRegistroCotacao("15/03/2016 10:35:12|100|110|120|90|5|3|7|x", FormaCarimbo::DataTexto));
  for (const char* ruim : {"20160230|100|110|120|90|5|3|7|", "2016031|100|110|120|90|5|3|7|",
                           "20160314|100|110|120|130|5|3|7|", "20160314|100|1a0|120|90|5|3|7|",
                           "20160314|100|110|120|90|5|3|", "20160314|-1|110|120|90|5|3|7|",
                           "20160314|100|130|120|90|5|3|7|", "20160314|100|110|120|90|5|3|7,5|"}) {
    EXPECT_FALSE(LeRegistroCotacao(ruim, FormaCarimbo::Dia)) << ruim;
  }
  EXPECT_FALSE(LeRegistroCotacao("15/03/16|100|110|120|90|5|3|7|", FormaCarimbo::DataTexto)) << "a head has a time";
  EXPECT_FALSE(LeRegistroCotacao("201603151061|100|110|120|90|5|3|7|", FormaCarimbo::Minuto));
}

TEST_F(AtualizaCotacaoTeste, DailyReplyReplacesAppendsRefusesAndStoresRows) {
  for (int32_t d : {20160309 - 1, 20160310, 20160311, 20160314}) serie_.Acrescenta(Diaria(d, 20));
  srv_.Responde("/cotacoes/qm.asp",
                Corpo("15/03/2016 10:35:12|2300|2345|2360|2290|1000|10|2345000|@"
                      "20160314|2200|2250|2270|2190|500|5|1100000|@@"
                      "20160315|2300|2340|2360|2290|900|9|2000000|@"
                      "20160310|1900|1950|1990|1890|V|V|V|@"
                      "20160309|1|1|1|1|1|1|1|@"          // older and not in the series
                      "2016031x|1|1|1|1|1|1|1|@"          // bad date
                      "20160316|100|200|150|90|1|1|1|@"   // close above the high
                      "20160317|1|1|1|1|1|1|1|"));        // not closed by "@"
  srv_.Responde("/cotacoes/libera.asp", Corpo("PETR4_20160320_D_1000000000_10_2000_20160318AB#"));
  estado_.Timer1 = true;

  const ResultadoAtualizaCotacao r = AtualizaCotacao(janela_, servicos_);
  EXPECT_EQ(r.fim, FimAtualizaCotacao::Fechada);
  EXPECT_NE(r.pedido.find("/cotacoes/qm.asp?P=PETR4&Tk=tok&C=123&I=Diário15&UC=20160311"), std::string::npos)
      << r.pedido;
  EXPECT_EQ(r.acrescentadas, 1);
  EXPECT_EQ(r.substituidas, 2);
  EXPECT_EQ(r.recusados, 3);
  EXPECT_EQ(r.gravadas, 4);
  ASSERT_EQ(serie_.n(), 5);
  EXPECT_EQ(serie_.Data(4), "14/03/16");
  EXPECT_DOUBLE_EQ(serie_.Fech(4), 22.5);
  EXPECT_EQ(serie_.Data(5), "15/03/16") << "the head of a stored day's bar is not newer";
  EXPECT_DOUBLE_EQ(serie_.Max(5), 23.6);
  EXPECT_DOUBLE_EQ(serie_.Fech(2), 19.5);
  EXPECT_TRUE(serie_.VolMarcado(2));
  EXPECT_TRUE(estado_.Timer1);
  EXPECT_TRUE(estado_.TimerTemp);
  EXPECT_EQ(zooms_, 1);
  EXPECT_EQ(estado_.legendaQM, "Últ Cot: 15/03/16");
  EXPECT_EQ(LeConfig("Quorvex", "DataN", "2-1"), "20160315");
  EXPECT_EQ(LeConfig("Quorvex", "Cotacoes", "PETR4"), "15/03/16 10:35:12|2300|2345|2360|2290|1000|10|2345000|");

  const Resultado linhas = Linhas("PETR4");
  ASSERT_EQ(linhas.Tamanho(), 4u);
  EXPECT_EQ(linhas[0].Texto("Data"), "20160309");
  EXPECT_EQ(linhas[1].Texto("Reais"), "V");
  EXPECT_EQ(linhas[2].Texto("Fech"), "2250");
  EXPECT_EQ(linhas[3].Texto("Data"), "20160315");
  EXPECT_EQ(linhas[3].Texto("Vol"), "900");

  // The release check went out with the stamp "0" and stored the event.
  ASSERT_TRUE(acoes_.ExecutaAteTerminar(relogio_, 5000));
  ASSERT_EQ(srv_.ContaRequisicoes("/cotacoes/libera.asp"), 1u);
  EXPECT_EQ(srv_.ContaRequisicoes("/cotacoes/libera.asp?P=PETR4&Cotad=0"), 1u);
  ConDB(banco_, "PETR4");
  EXPECT_EQ(ConexaoDB().ConsultaValor("SELECT COUNT(*) FROM tblEX WHERE Papel = 'PETR4'").Inteiro(), 1);
  EXPECT_EQ(serie_.Fech(4), 22.5) << "events wait for the next load";
}

TEST_F(AtualizaCotacaoTeste, LiveBarOfADailyChartFollowsTheNewestHead) {
  for (int32_t d : {20160311, 20160314}) serie_.Acrescenta(Diaria(d, 20));
  srv_.RespondeSequencia("/cotacoes/qm.asp",
                         {Corpo("15/03/16 10:05:00|2300|2345|2360|2290|1000|10|2345000|@"),
                          Corpo("15/03/16 10:06:30|2300|2350|2360|2290|1200|12|2845000|@"),
                          Corpo("15/03/16 10:04:00|2300|2300|2360|2290|1|1|1|@"),  // older than cached
                          Corpo("Sem cotacao")});
  auto r = AtualizaCotacao(janela_, servicos_);
  EXPECT_EQ(r.fim, FimAtualizaCotacao::Fechada);
  ASSERT_EQ(serie_.n(), 3);
  EXPECT_EQ(serie_.Data(3), "15/03/16 10:05:00");
  EXPECT_EQ(estado_.legendaQM, "Últ Cot: 15/03/16 10:05:00");
  EXPECT_EQ(estado_.corQM, kCorAmarela);
  EXPECT_EQ(estado_.corON, kCorVerde);
  EXPECT_EQ(LeConfig("Quorvex", "DataN", "2-1"), "20160314") << "the live bar's day before";

  r = AtualizaCotacao(janela_, servicos_);
  EXPECT_NE(r.pedido.find("&I=Diário&UC=20160314"), std::string::npos) << "timed newest bar: no interval";
  ASSERT_EQ(serie_.n(), 3) << "the live bar is overwritten";
  EXPECT_EQ(serie_.Data(3), "15/03/16 10:06:30");
  EXPECT_DOUBLE_EQ(serie_.Fech(3), 23.5);

  r = AtualizaCotacao(janela_, servicos_);
  EXPECT_EQ(r.fim, FimAtualizaCotacao::SemDados) << "the cached newer head goes first: nothing newer";
  EXPECT_EQ(serie_.Data(3), "15/03/16 10:06:30");

  r = AtualizaCotacao(janela_, servicos_);
  EXPECT_EQ(r.fim, FimAtualizaCotacao::SemDados);
  EXPECT_EQ(serie_.n(), 3);
}

TEST_F(AtualizaCotacaoTeste, IndexRowsAreScrambledInTheMainDatabaseAndDollarChartsStoreReais) {
  valores_.ticker = "IBOV";
  for (int32_t d : {20160311, 20160314}) serie_.Acrescenta(Diaria(d, 20));
  srv_.Responde("/cotacoes/qm.asp", Corpo("15/03/16 10:05:00|1000|1000|1000|1000|1|1|1|@20160315|1000|1000|1000|"
                                          "1000|7|1|1000|@"));
  AtualizaCotacao(janela_, servicos_);
  ConDB(banco_, "IBOV");
  const Resultado linhas =
      ConexaoDB().Consulta("SELECT Fech, Vol FROM tblCot WHERE Papel = 'IBOV' AND Data = '20160315'");
  ASSERT_EQ(linhas.Tamanho(), 1u);
  EXPECT_EQ(Desembaralha(linhas[0].Texto("Fech")), "1000");
  EXPECT_NE(linhas[0].Texto("Fech"), "1000");
  EXPECT_EQ(Desembaralha(linhas[0].Texto("Vol")), "7");
  acoes_.ExecutaAteTerminar(relogio_, 5000);
  EXPECT_EQ(srv_.ContaRequisicoes("/cotacoes/libera.asp"), 0u) << "no release check for IBOV";

  // A chart in dollars at 2.5 reais per dollar.
  serie_.Limpa();
  for (int32_t d : {20160311, 20160314}) serie_.Acrescenta(Diaria(d, 20));
  valores_.ticker = "VALE5$";
  SessaoAtual().DolarServidor = "25000";
  AtualizaCotacao(janela_, servicos_);
  EXPECT_DOUBLE_EQ(serie_.Fech(3), 4.0);
  EXPECT_EQ(Linhas("VALE5")[0].Texto("Fech"), "1000");
  EXPECT_EQ(srv_.Requisicoes().back().consulta.find("P=VALE5&"), 0u);
}

TEST_F(AtualizaCotacaoTeste, QuotePageWithoutCachedHead) {
  const std::string td = "<td align=\"right\"><font face=\"Arial\" size=\"2\">..."  // 49 characters
                         ;
  ASSERT_EQ(td.size(), 49u);
  auto celula = [&](const std::string& v) { return td + v + "</font></td>"; };
  const std::string data = "<td align=\"right\"><font face=\"Arial\" size=\"2\">...............";
  ASSERT_EQ(data.size(), 61u);
  const std::string pagina = "<html><tr><td><b><font face=\"Arial\" size=\"2\">PETR4</font>" + celula("23,45") +
                             "Lote: 100" + data + "15/03/2016 10:35:12</td>" + "M&aacute;ximo" + celula("24,00") +
                             "M&iacute;nimo" + celula("23,00") + "Abertura" + celula("23,10") +
                             "Neg&oacute;cios" + celula("1.234") + "Quantidade" + celula("56.700") + "Volume" +
                             celula("1.300.000,00") + "</html>";
  const auto pag = LePaginaCotacao(pagina, "PETR4");
  ASSERT_TRUE(pag);
  EXPECT_DOUBLE_EQ(pag->ultimo, 23.45);
  EXPECT_EQ(TextoDataBarra(pag->data), "15/03/16 10:35");
  EXPECT_EQ(pag->neg, 1234);
  EXPECT_DOUBLE_EQ(pag->reais, 1300000);
  EXPECT_FALSE(LePaginaCotacao(pagina, "VALE5"));
  std::string semAbertura = pagina;
  semAbertura.replace(semAbertura.find("Abertura"), 8, "Abre");
  EXPECT_FALSE(LePaginaCotacao(semAbertura, "PETR4"));

  for (int32_t d : {20160311, 20160314}) serie_.Acrescenta(Diaria(d, 20));
  srv_.Responde("/cotacoes/qm.asp", Corpo(pagina));
  auto r = AtualizaCotacao(janela_, servicos_);
  EXPECT_EQ(r.fim, FimAtualizaCotacao::Fechada);
  ASSERT_EQ(serie_.n(), 3);
  EXPECT_EQ(serie_.Data(3), "15/03/16 10:35");
  EXPECT_EQ(estado_.corQM, kCorAmarela);
  r = AtualizaCotacao(janela_, servicos_);
  EXPECT_EQ(serie_.n(), 3) << "the same page overwrites the live bar";
  EXPECT_EQ(estado_.corQM, kCorCinzaClaro);
}

TEST_F(AtualizaCotacaoTeste, WeeklyLiveBar) {
  valores_.periodo = Periodo::Semanal;
  serie_.Acrescenta(Diaria(20160229, 20));
  Barra semana = Diaria(20160307, 20);  // Monday 7 March
  semana.neg = 10;
  serie_.Acrescenta(semana);
  valores_.baseBarraAgrupada = "07-03-16/19/20/21/19/10/100/5000";
  srv_.RespondeSequencia("/cotacoes/qm.asp", {Corpo("09/03/16 10:05|2000|2500|2600|1800|5|2|1000|@"),
                                               Corpo("14/03/16 10:05|2000|2400|2500|2000|5|2|1000|@"),
                                               Corpo("14/03/16 10:06|2000|2450|2500|2000|5|2|1000|@")});
  AtualizaCotacao(janela_, servicos_);
  ASSERT_EQ(serie_.n(), 2) << "same week: the loaded bar is rebuilt from its base";
  EXPECT_DOUBLE_EQ(serie_.Max(2), 26);
  EXPECT_DOUBLE_EQ(serie_.Min(2), 18);
  EXPECT_DOUBLE_EQ(serie_.Neg(2), 12);
  EXPECT_DOUBLE_EQ(serie_.Reais(2), 5010);
  EXPECT_EQ(serie_.Data(2), "07/03/16");
  AtualizaCotacao(janela_, servicos_);
  ASSERT_EQ(serie_.n(), 3) << "a new week opens a bar";
  EXPECT_EQ(serie_.Data(3), "14/03/16 10:05");
  AtualizaCotacao(janela_, servicos_);
  ASSERT_EQ(serie_.n(), 3) << "later quotes of the new week overwrite it";
  EXPECT_DOUBLE_EQ(serie_.Fech(3), 24.5);
}

Barra Intra(int32_t hora, double fech) {
  Barra b;
  b.data = {20160315, hora, FormaData::HoraMinuto};
  b.abert = b.max = b.min = b.fech = fech;
  return b;
}

TEST_F(AtualizaCotacaoTeste, IntradayRoadAsksLaterAndAppliesMinuteBarsWithSignalActions) {
  valores_.periodo = Periodo::Intraday;
  valores_.intervalo = "5";
  serie_.Acrescenta(Intra(100000, 20));
  serie_.Acrescenta(Intra(100500, 20));
  EstadosDasPartes partes;
  ParametrosDe(partes).Strat = true;
  AlarmesDe(partes).AlarmeNewBar = AlarmesDe(partes).AlarmeC = true;
  ListaSinaisDe(partes) = "Comp-15/03/16 10:05-2000_";
  std::vector<int> ordens;
  sinal_.programa.enviaOrdemRobo = [&](bool, int barra) { ordens.push_back(barra); };
  DefineProgramaDaJanela(partes, sinal_.programa);
  janela_.partes = &partes;
  srv_.Responde("/cotacoes/qm.asp", Corpo("xx@20160315-1005-2000-2020-1990-2010-100-2-200000@"
                                          "20160315-1007-2010-2040-2000-2030-50-1-100000@"
                                          "20160315-1010-2030-2050-2010-2020-70-3-140000@"
                                          "20160315-1012-2020-2060-2020-2060-10-1-20000"));
  estado_.TimerAT = true;

  auto r = AtualizaCotacao(janela_, servicos_);
  EXPECT_EQ(r.fim, FimAtualizaCotacao::Aguardando);
  EXPECT_EQ(intraday_.Resposta().rfind("AGUARDAR-", 0), 0u);
  EXPECT_NE(r.pedido.find("&I=Intraday5&F="), std::string::npos);
  EXPECT_NE(r.pedido.find("&UC=201603151005"), std::string::npos);
  EXPECT_TRUE(estado_.TimerAT);
  // The live links' socket leaves the parsed reply for the next tick.
  ASSERT_TRUE(teste::AguardaEventos([this] { return intraday_.Resposta().rfind("AGUARDAR", 0) != 0; }, 10000));
  ASSERT_EQ(intraday_.Resposta().rfind("@20160315-1005", 0), 0u) << intraday_.Resposta();
  EXPECT_FALSE(intraday_.Aberto());

  r = AtualizaCotacao(janela_, servicos_);
  EXPECT_EQ(r.fim, FimAtualizaCotacao::Fechada);
  EXPECT_TRUE(intraday_.Resposta().empty());
  ASSERT_EQ(serie_.n(), 3);
  EXPECT_DOUBLE_EQ(serie_.Fech(2), 20.3) << "10:05 and 10:07 make the 10:05 bar";
  EXPECT_DOUBLE_EQ(serie_.Max(2), 20.4);
  EXPECT_DOUBLE_EQ(serie_.Vol(2), 150);
  EXPECT_EQ(serie_.Data(3), "15/03/16 10:10");
  EXPECT_DOUBLE_EQ(serie_.Fech(3), 20.6);
  EXPECT_EQ(ordens, std::vector<int>{2}) << "the closed 10:05 bar's buy signal";
  EXPECT_EQ(LeConfig("Quorvex", "DataN", "2-1"), "201603151010");
  EXPECT_EQ(estado_.legendaQM, "Últ Cot: 15/03/16 10:10:00");

  // Slot empty again, last request moments ago: a wait marker, nothing sent.
  const size_t antes = srv_.ContaRequisicoes("/cotacoes/qm.asp");
  r = AtualizaCotacao(janela_, servicos_);
  EXPECT_EQ(r.fim, FimAtualizaCotacao::Aguardando);
  EXPECT_FALSE(intraday_.Aberto()) << "nothing sent";
  EXPECT_EQ(srv_.ContaRequisicoes("/cotacoes/qm.asp"), antes);
  sinal_.programa.enviaOrdemRobo = nullptr;  // `ordens` ends with this test
}

TEST_F(AtualizaCotacaoTeste, IntradayReplyOfAnotherSymbolOrIntervalNeverReachesTheSwitchedChart) {
  struct Caso {
    const char* nome;
    const char* ticker;
    const char* intervalo;
  } casos[] = {{"another symbol", "ITUB4", "5"}, {"another interval", "PETR4", "15"}, {"in dollars", "PETR4$", "5"}};
  for (const Caso& c : casos) {
    valores_.periodo = Periodo::Intraday;
    valores_.ticker = "PETR4";
    valores_.intervalo = "5";
    estado_.horaPedidoIntra.clear();
    intraday_.Resposta().clear();
    serie_ = SerieBarras{};
    serie_.Acrescenta(Intra(100000, 20));
    serie_.Acrescenta(Intra(100500, 20));
    srv_.Responde("/cotacoes/qm.asp", Corpo("xx@20160315-1005-2000-2020-1990-2010-100-2-200000@"
                                            "20160315-1010-1300-1320-1290-1370-50-1-100000"));
    ASSERT_EQ(AtualizaCotacao(janela_, servicos_).fim, FimAtualizaCotacao::Aguardando) << c.nome;
    ASSERT_TRUE(teste::AguardaEventos([this] { return intraday_.Resposta().rfind("AGUARDAR", 0) != 0; }, 10000));
    ASSERT_EQ(intraday_.Resposta().rfind("@20160315-1005", 0), 0u) << c.nome;

    // The chart switches before its next tick: its own bars at R$ 70.
    valores_.ticker = c.ticker;
    valores_.intervalo = c.intervalo;
    serie_ = SerieBarras{};
    serie_.Acrescenta(Intra(100000, 70));
    serie_.Acrescenta(Intra(100500, 70));
    EXPECT_EQ(AtualizaCotacao(janela_, servicos_).fim, FimAtualizaCotacao::Aguardando) << c.nome;
    ASSERT_EQ(serie_.n(), 2) << c.nome;
    EXPECT_DOUBLE_EQ(serie_.Fech(2), 70) << c.nome;
    EXPECT_EQ(intraday_.Resposta().rfind("AGUARDAR-", 0), 0u) << c.nome << ": the slot waits for its own reply";
    const std::string dia = ArquivoDiaIntraday(c.ticker, c.intervalo);
    EXPECT_NE(::access(dia.c_str(), F_OK), 0) << c.nome << ": no day file of the other bars";
  }
}

TEST_F(AtualizaCotacaoTeste, IntradayReplyStartingBeforeTheNewestBarDropsItAndAsksAgain) {
  valores_.periodo = Periodo::Intraday;
  valores_.intervalo = "5";
  serie_.Acrescenta(Intra(100000, 20));
  serie_.Acrescenta(Intra(100500, 20));
  intraday_.Resposta() = "PULA";
  srv_.Responde("/cotacoes/qm.asp", Corpo("20160315-1000-2000-2020-1990-2010-100-2-200000@"
                                          "20160315-1005-2010-2040-2000-2030-50-1-100000"));
  const auto r = AtualizaCotacao(janela_, servicos_);
  EXPECT_EQ(r.fim, FimAtualizaCotacao::Fechada);
  EXPECT_NE(r.pedido.find("&UC=201603151000"), std::string::npos) << "asked again for the new newest bar";
  EXPECT_EQ(r.pedido.find("&F="), std::string::npos);
  EXPECT_EQ(srv_.ContaRequisicoes("/cotacoes/qm.asp"), 2u);
  ASSERT_EQ(serie_.n(), 2);
  EXPECT_EQ(serie_.Data(2), "15/03/16 10:05");
  EXPECT_DOUBLE_EQ(serie_.Fech(2), 20.3);
}

TEST_F(AtualizaCotacaoTeste, OutOfViewAndNoTimeEndEarly) {
  serie_.Acrescenta(Diaria(20160311, 20));
  serie_.Acrescenta(Diaria(20160314, 20));
  estado_.legendaQM = "Últ Cot: x";
  estado_.Timer1 = true;
  janela_.Cf = 1;
  EXPECT_EQ(AtualizaCotacao(janela_, servicos_).fim, FimAtualizaCotacao::ForaDeVista);
  EXPECT_EQ(estado_.legendaQM, " ");
  EXPECT_TRUE(estado_.Timer1);
  EXPECT_FALSE(estado_.TimerTemp) << "nothing paused or switched";

  janela_.Cf = 0;
  valores_.periodo = Periodo::Intraday;
  estado_.txtDados = "x";
  EXPECT_EQ(AtualizaCotacao(janela_, servicos_).fim, FimAtualizaCotacao::SemDados);
  EXPECT_EQ(estado_.txtDados, "");
  EXPECT_TRUE(estado_.Timer1);
  EXPECT_EQ(srv_.Requisicoes().size(), 0u);
}

TEST_F(AtualizaCotacaoTeste, SecretsStayOffOtherSchemes) {
  GravaConfig("Quorvex", "Servidores", "SiteServicoPadrao", "https://servico.exemplo");
  for (int32_t d : {20160311, 20160314}) serie_.Acrescenta(Diaria(d, 20));
  srv_.Responde("/cotacoes/qm.asp", Corpo("15/03/16 10:05:00|2300|2345|2360|2290|1000|10|2345000|@"));
  EXPECT_EQ(AtualizaCotacao(janela_, servicos_).fim, FimAtualizaCotacao::SemDados);
  EXPECT_EQ(srv_.Requisicoes().size(), 0u);
}

}  // namespace
}  // namespace qv
