// The history download off-line: a symbol's daily rows come from the main
// database into its own database, unscrambled, so that every symbol the
// main database holds can be charted.
#include "market/consulta_historico.h"
#include "market/historico_janela.h"
#include "market/historico_principal.h"

#include "chart/carga/abre_consulta.h"
#include "chart/visao/controles_ticker.h"
#include "common/embaralha.h"
#include "common/sessao.h"
#include "data/con_db.h"
#include "demo/gerador_demo.h"
#include "platform/armazem_config.h"
#include "platform/banco_dados.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <string>
#include "support/banco_minimo.h"
#include "support/relogio_teste.h"

namespace qv {
namespace {

class HistoricoPrincipal : public testing::Test {
 protected:
  teste::BancoMinimo programa_;
  void SetUp() override {
    // No template download reaches anything.
    GravaConfig("Quorvex", "Servidores", "SitePrincipal", "http://127.0.0.1:9");
    ASSERT_TRUE(demo::CriaBancoDemo(CaminhoBanco(PapelBanco::BancoPrincipal), "20210301").ok);
    BancoDados b;
    ASSERT_TRUE(b.Abre(CaminhoBanco(PapelBanco::BancoPrincipal), false));
    // A day whose quote file said "no trade" for PETR4: the skip marker.
    ASSERT_TRUE(b.Executa("INSERT INTO tblCot (Papel, Data, Abert, Max, Min, Fech, Reais, Vol, Neg) "
                          "VALUES ('PETR4', '20210302', 'V', 'V', 'V', 'V', '0', 'V', '0')"));
  }
  void TearDown() override { FechaDB(); }

  static Resultado Linhas(const std::string& arquivo, const std::string& sql, const Parametros& p = {}) {
    BancoDados b;
    if (!b.Abre(arquivo, false)) return {};
    return b.Consulta(sql, p);
  }

  teste::PastaTemporaria pasta_;
};

TEST_F(HistoricoPrincipal, CadaAtivoDoBancoPrincipalGanhaSeuHistorico) {
  const std::string principal = CaminhoBanco(PapelBanco::BancoPrincipal);
  for (const demo::PapelDemo& p : demo::PapeisDemo()) {
    if (p.papel == "IBOV") continue;  // IBOV is read from the main database itself
    SCOPED_TRACE(p.papel);
    const Resultado origem =
        Linhas(principal, "SELECT Data, Abert, Max, Min, Fech, Reais, Vol, Neg FROM tblCot WHERE Papel = ? "
                          "AND Abert <> 'V' ORDER BY Data", {p.papel});
    ASSERT_FALSE(origem.Vazio());
    EXPECT_FALSE(TemHistoricoLocal(programa_, p.papel, Periodo::Diario));

    EXPECT_EQ(BaixaHistoricoConsulta(programa_, p.papel + "-Diário@200\xC2\xA3"), RespostaDownload::Obteve);

    const std::string arquivo = CaminhoBanco(PapelBanco::BancoPapel, p.papel);
    const Resultado copia =
        Linhas(arquivo, "SELECT Data, Abert, Max, Min, Fech, Reais, Vol, Neg FROM tblCot WHERE Papel = ? "
                        "AND Abert <> 'V' ORDER BY Data", {p.papel});
    ASSERT_EQ(copia.Tamanho(), origem.Tamanho());
    for (size_t i = 0; i < origem.Tamanho(); ++i) {
      EXPECT_EQ(copia[i].Texto("Data"), origem[i].Texto("Data"));
      for (const char* coluna : {"Abert", "Max", "Min", "Fech", "Reais", "Vol", "Neg"})
        ASSERT_EQ(copia[i].Texto(coluna), Desembaralha(origem[i].Texto(coluna))) << coluna << " " << i;
    }
    EXPECT_TRUE(TemHistoricoLocal(programa_, p.papel, Periodo::Diario));
    // The title's description and the dollar rates come along.
    EXPECT_EQ(ConsultaDescricao(programa_, p.papel).value_or(""), p.descricao);
    EXPECT_EQ(Linhas(arquivo, "SELECT COUNT(*) AS n FROM tblDolar")[0]["n"].Texto(),
              Linhas(principal, "SELECT COUNT(*) AS n FROM tblDolar")[0]["n"].Texto());
  }
}

TEST_F(HistoricoPrincipal, MarcaDeDiaSemNegocioFicaNaFormaDoBancoDoAtivo) {
  ASSERT_TRUE(CopiaHistoricoPrincipal(programa_, "PETR4").ok);
  const Resultado r = Linhas(CaminhoBanco(PapelBanco::BancoPapel, "PETR4"),
                             "SELECT Abert, Max, Min, Fech, Vol FROM tblCot WHERE Data = '20210302'");
  ASSERT_EQ(r.Tamanho(), 1u);
  EXPECT_EQ(r[0].Texto("Abert"), "V");
  for (const char* coluna : {"Max", "Min", "Fech", "Vol"}) EXPECT_EQ(r[0].Texto(coluna), "0") << coluna;
}

// Off-line, a symbol opened once keeps the copy of its rows; a day that the
// quote agent installs in the main database afterwards makes the copy again
// when the symbol is opened (IBOV is read from the main database itself).
TEST_F(HistoricoPrincipal, CopiaAtrasadaFeitaDeNovoAoAbrir) {
  SessaoAtual().ModoTeste = "Teste";
  ASSERT_TRUE(CopiaHistoricoPrincipal(programa_, "VALE3").ok);
  const std::string arquivo = CaminhoBanco(PapelBanco::BancoPapel, "VALE3");
  EXPECT_FALSE(HistoricoAtrasado(programa_, "VALE3"));
  EXPECT_FALSE(HistoricoAtrasado(programa_, "IBOV"));
  {
    BancoDados b;
    ASSERT_TRUE(b.Abre(CaminhoBanco(PapelBanco::BancoPrincipal), false));
    for (const char* papel : {"VALE3", "IBOV"})
      ASSERT_TRUE(b.Executa("INSERT INTO tblCot (Papel, Data, Abert, Max, Min, Fech, Reais, Vol, Neg) "
                            "VALUES (?, '20210303', ?, ?, ?, ?, ?, ?, ?)",
                            {papel, Embaralha("9000"), Embaralha("9100"), Embaralha("8900"), Embaralha("9050"),
                             Embaralha("900000"), Embaralha("100"), Embaralha("10")}));
  }
  EXPECT_TRUE(HistoricoAtrasado(programa_, "VALE3"));
  EXPECT_FALSE(HistoricoAtrasado(programa_, "IBOV"));
  ConsultaDaJanela consulta(programa_);
  EXPECT_TRUE(consulta.TemHistorico("VALE3", Periodo::Diario));
  EXPECT_FALSE(HistoricoAtrasado(programa_, "VALE3"));
  const Resultado r = Linhas(arquivo, "SELECT Fech FROM tblCot WHERE Papel = 'VALE3' AND Data = '20210303'");
  ASSERT_EQ(r.Tamanho(), 1u);
  EXPECT_EQ(r[0].Texto("Fech"), "9050");
  SessaoAtual() = Sessao{};
}

TEST_F(HistoricoPrincipal, PedidosSemHistoricoNoBancoPrincipal) {
  struct Caso {
    const char* pedido;
    RespostaDownload resposta;
  };
  for (const Caso& c : {Caso{"XYZ9-Diário@200\xC2\xA3", RespostaDownload::SemDados},
                        // Intraday bars only the service has.
                        Caso{"PETR4-Intraday@200\xC2\xA3" "15", RespostaDownload::SemDados},
                        Caso{"-Diário@200\xC2\xA3", RespostaDownload::SemDados},
                        Caso{"../X-Diário@200\xC2\xA3", RespostaDownload::SemDados},
                        // A dollar chart reads the same rows.
                        Caso{"VALE3$-Semanal@200\xC2\xA3", RespostaDownload::Obteve}}) {
    EXPECT_EQ(BaixaHistoricoConsulta(programa_, c.pedido), c.resposta) << c.pedido;
  }
  EXPECT_FALSE(TemHistoricoLocal(programa_, "PETR4", Periodo::Diario));
}

}  // namespace
}  // namespace qv
