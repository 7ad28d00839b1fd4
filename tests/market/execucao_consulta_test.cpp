// The history download's run against the stand-in service: a daily reply
// stored with its description and events, the foreign price service for a
// symbol the host does not know (and the terms refused), an intraday reply
// in the cache, and a time-out, a cut reply, a malformed one, an error page
// and a cancel leaving the databases as they were.
#include "market/execucao_consulta.h"

#include "chart/carga/abre_consulta.h"
#include "chart/carga/atualiza_cotacao.h"
#include "chart/visao/controles_ticker.h"
#include "common/embaralha.h"
#include "common/sessao.h"
#include "data/con_db.h"
#include "demo/gerador_demo.h"
#include "platform/armazem_config.h"
#include "platform/banco_dados.h"
#include "platform/caminhos.h"
#include "platform/cliente_http.h"
#include "servidor_web/paginas_historico.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/banco_minimo.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace qv {
namespace {

using teste::RespostaRoteiro;

RespostaRoteiro Corpo(std::string corpo) {
  RespostaRoteiro r;
  r.corpo = std::move(corpo);
  return r;
}

class ExecucaoConsulta : public testing::Test {
 protected:
  void SetUp() override {
    GravaConfig("Quorvex", "Servidores", "SitePrincipal", "http://127.0.0.1:9");
    GravaConfig("Quorvex", "Servidores", "SiteInternacional", servidor_.Base());
    ASSERT_TRUE(demo::CriaBancoDemo(CaminhoBanco(PapelBanco::BancoPrincipal), "20210301").ok);
    SessaoAtual() = Sessao{};
    SessaoAtual().SiteQM2 = servidor_.Base() + "/cotacoes/";
    SessaoAtual().SiteServico = servidor_.Base();
    SessaoAtual().TokenSessao = "tk+1";
    SessaoAtual().Log_CPF = "123";
  }
  void TearDown() override {
    FechaDB();
    SessaoAtual() = Sessao{};
  }

  RespostaDownload Executa(const std::string& pedido) {
    AmbienteConsulta a{programa_, relogio_, {}, {}, "15", false, {}};
    a.busca = [this](const std::string& url) -> std::optional<std::string> {
      ++chamadas_;
      if (cancela_) return std::nullopt;
      OpcoesHttp o;
      o.msTotal = 1500;
      const RespostaHttp r = BuscaUrl(url, o);
      if (cancelaApos_ && ++buscas_ >= cancelaApos_) cancela_ = true;
      if (!r.ok) return std::nullopt;
      return r.corpo;
    };
    a.cancelado = [this] { return cancela_; };
    a.termosRecusados = [this] { ++recusas_; };
    a.largaIntraday = [this] {
      ++fechamentos_;
      chamadasAoFechar_ = chamadas_;
    };
    return ExecutaConsulta(a, pedido);
  }

  static Resultado Linhas(const std::string& arquivo, const std::string& sql, const Parametros& p = {}) {
    BancoDados b;
    if (!b.Abre(arquivo, false)) return {};
    return b.Consulta(sql, p);
  }
  static size_t Cotacoes(const std::string& papel) {
    return Linhas(CaminhoBanco(PapelBanco::BancoPapel, papel), "SELECT Data FROM tblCot WHERE Papel = ?", {papel})
        .Tamanho();
  }

  teste::PastaTemporaria pasta_;
  teste::BancoMinimo programa_;
  RelogioFixo relogio_{DataHora{2026, 12, 21, 10, 0, 0, 0}};
  teste::ServidorWebTeste servidor_;
  bool cancela_ = false;
  int cancelaApos_ = 0, buscas_ = 0, recusas_ = 0;
  int chamadas_ = 0, fechamentos_ = 0, chamadasAoFechar_ = -1;
};

TEST_F(ExecucaoConsulta, TheLiveUpdatesIntradayExchangeGivesWayToTheRequest) {
  servidor_.Responde("/cotacoes/cativoV6.asp", Corpo("NOVA ON|00000000?20261218-1000|1|1|1|1|1|1|1|@"));
  struct {
    const char* pedido;
    bool offline;
    bool larga;  // the live update's exchange let go before the first request
  } casos[] = {
      {"ZZZZ3-Diário@105\xC2\xA3" "15", false, true},
      {"ZZZZ3-Intraday@105\xC2\xA3" "15", false, true},
      {"PETR4-Diário@105\xC2\xA3" "15", true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pedido);
    SessaoAtual().ModoTeste = c.offline ? "Teste" : "";
    chamadas_ = fechamentos_ = 0;
    chamadasAoFechar_ = -1;
    Executa(c.pedido);
    EXPECT_EQ(fechamentos_, c.larga ? 1 : 0);
    if (c.larga) {
      EXPECT_EQ(chamadasAoFechar_, 0);
    }
  }
}

TEST_F(ExecucaoConsulta, StoresADailyReplyWithItsEvents) {
  servidor_.Responde("/cotacoes/cativoV6.asp",
                     Corpo("NOVA   EMPRESA  ON|00000000?\r\n20261217|1000|1010|1020|990|500|12|505000|@"
                           "20261218|1010|1030|1040|1000|600|15|618000|@"));
  servidor_.Responde("/cotacoes/libera.asp", Corpo("ZZZZ3_20261218_D_1_0,5_0_20261218#"));
  // The chart looks first, as a typed symbol does.
  EXPECT_FALSE(TemHistoricoLocal(programa_, "ZZZZ3", Periodo::Diario));
  EXPECT_EQ(Executa("ZZZZ3-Diário@105\xC2\xA3" "15"), RespostaDownload::Obteve);
  const Resultado c = Linhas(CaminhoBanco(PapelBanco::BancoPapel, "ZZZZ3"),
                             "SELECT Data, Abert, Fech, Max, Min, Vol, Neg, Reais FROM tblCot ORDER BY Data");
  ASSERT_EQ(c.Tamanho(), 2u);
  EXPECT_EQ(c[1].Texto("Fech"), "1030");
  EXPECT_EQ(c[1].Texto("Reais"), "618000");
  EXPECT_EQ(Linhas(CaminhoBanco(PapelBanco::BancoPapel, "ZZZZ3"), "SELECT Descricao FROM tblPapel")[0].Texto("Descricao"),
            "NOVA EMPRESA ON");
  EXPECT_EQ(Linhas(CaminhoBanco(PapelBanco::BancoPrincipal), "SELECT Descricao FROM tblPapel WHERE Papel = 'ZZZZ3'")
                .Tamanho(),
            1u);
  EXPECT_EQ(Linhas(CaminhoBanco(PapelBanco::BancoPapel, "ZZZZ3"), "SELECT Tipo FROM tblEX").Tamanho(), 1u);
  EXPECT_EQ(SessaoAtual().CAtivos, "ZZZZ3|");
  // The chart finds them.
  EXPECT_TRUE(TemHistoricoLocal(programa_, "ZZZZ3", Periodo::Diario));
  EXPECT_EQ(ConsultaPrincipal(programa_, "ZZZZ3", "ZZZZ3", false, "").linhas.size(), 2u);
  const auto pedidos = servidor_.Requisicoes();
  ASSERT_FALSE(pedidos.empty());
  // Values travel percent-encoded; the period without its accent.
  EXPECT_EQ(pedidos[0].consulta, "Ativo=ZZZZ3&Tk=tk%2B1&C=123&I=Diario&UC=0&P=0&M=15");
}

TEST_F(ExecucaoConsulta, FailuresLeaveTheDatabasesAsTheyWere) {
  struct Caso {
    const char* nome;
    RespostaRoteiro resposta;
    RespostaDownload esperado;
  };
  RespostaRoteiro lenta = Corpo("X|0?20261217|1|1|1|1|1|1|1|@");
  lenta.atrasoMs = 4000;
  RespostaRoteiro cortada = Corpo("X|00000000?20261217|1000|1010|1020|990|500|12|505000|@20261218|1010|10");
  cortada.cortaAposBytes = 40;
  RespostaRoteiro erro = Corpo("<html><body>500 Internal Server Error</body></html>");
  erro.status = 500;
  const Caso casos[] = {
      {"tempo esgotado", lenta, RespostaDownload::Falhou},
      {"cortada", cortada, RespostaDownload::Falhou},
      {"campo inválido", Corpo("X|00000000?20261217|1000|10,10|1020|990|500|12|505000|@"), RespostaDownload::Falhou},
      {"página de erro", erro, RespostaDownload::Falhou},
      {"página HTML com 200", Corpo("<html><title>Erro</title></html>"), RespostaDownload::Falhou},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    servidor_.Responde("/cotacoes/cativoV6.asp", c.resposta);
    EXPECT_EQ(Executa("ZZZZ3-Diário@105\xC2\xA3" "15"), c.esperado);
    EXPECT_EQ(Cotacoes("ZZZZ3"), 0u);
  }
  // A cancel after the reply came: nothing written.
  servidor_.Responde("/cotacoes/cativoV6.asp", Corpo("X|00000000?20261217|1000|1010|1020|990|500|12|505000|@"));
  cancelaApos_ = 1;
  EXPECT_EQ(Executa("ZZZZ3-Diário@105\xC2\xA3" "15"), RespostaDownload::Falhou);
  EXPECT_EQ(Cotacoes("ZZZZ3"), 0u);
}

TEST_F(ExecucaoConsulta, ForeignSymbolFromTheOutsideService) {
  servidor_.Responde("/cotacoes/cativoV6.asp", Corpo("ACME?"));
  servidor_.Responde("/finance/historical",
                     Corpo("<html><title>Acme Corp.: NYSE:ACME quotes</title><td class=\"lm\">Dec 18, 2026\n</html>"));
  servidor_.Responde("/finance/getprices",
                     Corpo("EXCHANGE%3DNYSE\nMARKET_OPEN_MINUTE=570\nMARKET_CLOSE_MINUTE=960\nINTERVAL=86400\n"
                           "COLUMNS=DATE,CLOSE,HIGH,LOW,OPEN,VOLUME\nDATA=\nTIMEZONE_OFFSET=-300\n"
                           "a1797811200,12.125,12.5,12,12.1,1000\n1,12.375,12.5,12,12.2,2000\n"));
  // Terms not accepted: nothing, the terms timer asked for.
  EXPECT_EQ(Executa("ACME-Diário@105\xC2\xA3" "15"), RespostaDownload::SemDados);
  EXPECT_EQ(recusas_, 1);
  EXPECT_EQ(Cotacoes("ACME"), 0u);
  EXPECT_EQ(servidor_.ContaRequisicoes("/finance/historical"), 0u);  // nothing asked of the provider
  // A symbol of the Brazilian exchanges that the service does not know is
  // no foreign one: its rows come from the main database, no terms offered.
  servidor_.Responde("/cotacoes/cativoV6.asp", Corpo("PETR4?"));
  std::filesystem::remove(CaminhoBanco(PapelBanco::BancoPapel, "PETR4"));
  EXPECT_EQ(Executa("PETR4-Diário@105\xC2\xA3" "15"), RespostaDownload::Obteve);
  EXPECT_EQ(Executa("PETR4-Intraday@105\xC2\xA3" "15"), RespostaDownload::SemDados);
  EXPECT_EQ(recusas_, 1);
  servidor_.Responde("/cotacoes/cativoV6.asp", Corpo("ACME?"));
  SessaoAtual().Log_Google = "True";
  EXPECT_EQ(Executa("ACME-Diário@105\xC2\xA3" "15"), RespostaDownload::Obteve);
  const Resultado c = Linhas(CaminhoBanco(PapelBanco::BancoPapel, "ACME"),
                             "SELECT Data, Fech, Vol, Neg, Reais FROM tblCot ORDER BY Data");
  ASSERT_EQ(c.Tamanho(), 2u);
  EXPECT_EQ(c[0].Texto("Data"), "20261221");
  EXPECT_EQ(c[0].Texto("Fech"), "1212");
  EXPECT_EQ(c[1].Texto("Fech"), "1238");
  EXPECT_EQ(c[1].Texto("Neg"), "V");
  const Resultado papel = Linhas(CaminhoBanco(PapelBanco::BancoPapel, "ACME"), "SELECT Descricao, Venc FROM tblPapel");
  EXPECT_EQ(papel[0].Texto("Descricao"), "Acme Corp. (NYSE)i");
  EXPECT_EQ(papel[0].Texto("Venc"), "00000000");
  // "Not Found": nothing for the symbol.
  servidor_.Responde("/finance/historical", Corpo("<title>Not Found</title>"));
  EXPECT_EQ(Executa("BTCUSD@@-Diário@105\xC2\xA3" "15"), RespostaDownload::SemDados);
}

TEST_F(ExecucaoConsulta, OfflineTakesTheMainDatabasesRows) {
  SessaoAtual().ModoTeste = "Teste";
  EXPECT_EQ(Executa("PETR4-Diário@105\xC2\xA3" "15"), RespostaDownload::Obteve);
  EXPECT_GT(Cotacoes("PETR4"), 0u);
  EXPECT_EQ(Executa("ZZZZ3-Intraday@105\xC2\xA3" "15"), RespostaDownload::SemDados);  // only the service has it
  EXPECT_TRUE(servidor_.Requisicoes().empty());
  // On-line, a service that does not answer: the main database's rows.
  SessaoAtual().ModoTeste.clear();
  std::filesystem::remove(CaminhoBanco(PapelBanco::BancoPapel, "VALE3"));
  EXPECT_EQ(Executa("VALE3-Diário@105\xC2\xA3" "15"), RespostaDownload::Obteve);
  EXPECT_GT(Cotacoes("VALE3"), 0u);
  EXPECT_EQ(Executa("ZZZZ3-Intraday@105\xC2\xA3" "15"), RespostaDownload::Falhou);  // 404: no reply
}

TEST_F(ExecucaoConsulta, IntradayReplyGoesToTheCache) {
  servidor_.Responde("/cotacoes/cativoV6.asp",
                     Corpo("NOVA ON|00000000?202612181015|11|12|13|10|5|1|55|@202612181000|10|11|12|9|4|1|44|@"));
  EXPECT_EQ(Executa("ZZZZ3-Intraday@105\xC2\xA3" "15"), RespostaDownload::Obteve);
  const std::string esperado = "NOVA ON|00000000?202612181000|10|11|12|9|4|1|44|@202612181015|11|12|13|10|5|1|55|@";
  std::string cache;
  {
    std::FILE* f = std::fopen(CaminhoPrograma("dados/ZZZZ3_15").c_str(), "rb");
    ASSERT_TRUE(f);
    char b[512];
    cache.assign(b, std::fread(b, 1, sizeof b, f));
    std::fclose(f);
  }
  EXPECT_EQ(cache, esperado);
  EXPECT_EQ(LeConfig("Quorvex", "Graficos", "ZZZZ3-Intraday15"), esperado);
  EXPECT_EQ(LeConfig("Quorvex", "Graficos", "ZZZZ3-ULTCOT-Intraday15"), "202612181015");
  // A malformed later reply leaves the cache as it was.
  relogio_.Define(DataHora{2026, 12, 28, 10, 0, 0, 0});
  servidor_.Responde("/cotacoes/cativoV6.asp", Corpo("NOVA ON|00000000?2026121x1030|1|1|1|1|1|1|1|@"));
  EXPECT_EQ(Executa("ZZZZ3-Intraday@105\xC2\xA3" "15"), RespostaDownload::Falhou);
  EXPECT_EQ(LeConfig("Quorvex", "Graficos", "ZZZZ3-Intraday15"), esperado);
  const auto pedidos = servidor_.Requisicoes();
  EXPECT_NE(pedidos.back().consulta.find("&DataIOK=18/12/2026"), std::string::npos) << pedidos.back().consulta;
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The stand-in's own pages, as the end-to-end scenarios meet them.
TEST_F(ExecucaoConsulta, StandInPagesOfTheHostAndTheOutsideService) {
  teste::PaginasHistorico().Instala(servidor_);
  EXPECT_EQ(Executa("NOVO3-Diário@105\xC2\xA3" "15"), RespostaDownload::Obteve);
  EXPECT_EQ(Cotacoes("NOVO3"), 120u);
  SessaoAtual().Log_Google = "True";
  EXPECT_EQ(Executa("ACME-Diário@105\xC2\xA3" "15"), RespostaDownload::Obteve);
  EXPECT_EQ(Cotacoes("ACME"), 30u);
  EXPECT_EQ(Linhas(CaminhoBanco(PapelBanco::BancoPapel, "ACME"), "SELECT Descricao FROM tblPapel")[0].Texto("Descricao"),
            "Acme Corp. (NYSE)i");
  EXPECT_EQ(Executa("ACME-Intraday@105\xC2\xA3" "15"), RespostaDownload::Obteve);
  const std::string intraday = LeConfig("Quorvex", "Graficos", "ACME-Intraday15");
  EXPECT_EQ(std::count(intraday.begin(), intraday.end(), '@'), 30) << intraday;
  EXPECT_EQ(intraday.substr(0, intraday.find('?') + 1), "Acme Corp. (NYSE)i|00000000?");
  EXPECT_EQ(Executa("OUTRO3-Diário@105\xC2\xA3" "15"), RespostaDownload::SemDados);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// IBOV's rows live in the main database, every value scrambled; IBOV has no
// corporate events to ask for.
TEST_F(ExecucaoConsulta, IbovGoesScrambledIntoTheMainDatabase) {
  {
    BancoDados b;
    ASSERT_TRUE(b.Abre(CaminhoBanco(PapelBanco::BancoPrincipal), false));
    ASSERT_TRUE(b.Executa("DELETE FROM tblCot WHERE Papel = 'IBOV'"));
  }
  servidor_.Responde("/cotacoes/cativoV6.asp", Corpo("IBOVESPA|00000000?20261218|100000|101000|102000|99000|5|6|7|@"));
  EXPECT_EQ(Executa("IBOV-Diário@105\xC2\xA3" "15"), RespostaDownload::Obteve);
  const Resultado c = Linhas(CaminhoBanco(PapelBanco::BancoPrincipal),
                             "SELECT Abert, Fech, Max, Min, Vol, Neg, Reais FROM tblCot WHERE Papel = 'IBOV'");
  ASSERT_EQ(c.Tamanho(), 1u);
  const char* esperados[] = {"100000", "101000", "102000", "99000", "5", "6", "7"};
  const char* colunas[] = {"Abert", "Fech", "Max", "Min", "Vol", "Neg", "Reais"};
  for (int k = 0; k < 7; ++k) {
    EXPECT_NE(c[0].Texto(colunas[k]), esperados[k]) << colunas[k];
    EXPECT_EQ(Desembaralha(c[0].Texto(colunas[k])), esperados[k]) << colunas[k];
  }
  EXPECT_EQ(servidor_.ContaRequisicoes("/cotacoes/libera.asp"), 0u);
}

}  // namespace
}  // namespace qv
