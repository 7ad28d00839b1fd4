#include "agent/relatorios_agente.h"

#include <gtest/gtest.h>

#include "common/base64.h"
#include "common/embaralha.h"
#include "common/versao.h"
#include "data/con_db.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

TEST(RelatoriosAgente, RegistroDeErro) {
  struct {
    const char* descricao;
    const char* d;
  } casos[] = {{"A1 Conexão perdida", "Conexao_perdida"},
               {"arquivo 'borvel.mdb' ausente", "arquivo_borvel.mdb_ausente"},
               {"às 12:30 & depois", "as_12%3A30_%26_depois"}};
  for (const auto& c : casos) {
    const std::string r = RegistroErroAgente({"ConDB", 0, "1", c.descricao, "José"});
    EXPECT_EQ(r, "ErroAgt&F=ConDB&I=0&E=1&D=" + std::string(c.d) + "&X=" + VersaoTexto() + "&H=Jos%E9") << c.descricao;
    EXPECT_EQ(r.find(' '), std::string::npos);
    EXPECT_EQ(r.find('\''), std::string::npos);
  }
  EXPECT_EQ(RegistroUsoAgente(3 * 60 + 27, "N", 2), "AtualizaAgt&T=00:03:27-N2");
}

TEST(RelatoriosAgente, EnderecosDoStatus) {
  const std::string uso = RegistroUsoAgente(12 * 3600 + 30 * 60, "X", 1);
  EXPECT_EQ(UrlStatusAgente("https://s", uso, "123", "AB=\r\n"),
            "https://s/cotacoes/statx.asp?S=AtualizaAgt&T=12%A230%A200-X1&C=123&V=AB%3D%0D%0A");
  EXPECT_EQ(UrlStatusAgente("http://s", uso, "123", "AB"), "http://s/cotacoes/statx.asp?S=AtualizaAgt&T=12%A230%A200-X1&C=&V=AB");
  const std::string erro = RegistroErroAgente({"frmConecta", -1, "5", "x", ""});
  EXPECT_EQ(UrlStatusAgente("https://s", erro, "123", "AB"), "https://s/cotacoes/statx.asp?V=" + erro);
}

// Every "\\" of the report doubled, as the service reads it.
std::string DobraBarras(const std::string& t) {
  std::string r;
  for (char c : t) r += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return r;
}

TEST(RelatoriosAgente, RelatorioDeUso) {
  teste::PastaTemporaria pasta;
  DadosSistema d;
  d.memoriaBytes = 16ull << 30;
  d.sistema = "Debian - Linux _ 6.1";
  d.processador = "x86_64 - x4";
  d.pasta = "C:\\Prog\\X";
  d.host = "maquina";
  d.ip = "10.0.0.2";
  BancoDados b;
  ASSERT_TRUE(b.Abre(pasta.Arquivo("borvel.mdb"), true));
  CriaTabelasConhecidas(b, PapelBanco::BancoPrincipal);
  const std::string base = "&AcaoD=LoginAgt&Acao=" + Embaralha("LoginAgt") + "&Mem=16.384 MB&Win=Debian - Linux _ 6.1" +
                           "&Proc=x86_64 - x4&V=Agt-" + std::to_string(Versao().revisao) +
                           "&DataZQ=&DataUltAcZQ=&TamanhoZQ=&Path=C:\\Prog\\X&Host=" + Embaralha("maquina") +
                           "&IP=" + Embaralha("10.0.0.2");
  EXPECT_EQ(TextoInfoAgente(d, false, &b), DobraBarras(base + "&Full=Nope&"));
  b.Executa("INSERT INTO tblCot (Papel, Data) VALUES ('IBOV', '20240103'), ('TSPP4', '20050103')");
  b.Executa("INSERT INTO tblDatas (Data, Libera) VALUES ('20240103', '2024010318')");
  EXPECT_EQ(TextoInfoAgente(d, false, &b), DobraBarras(base + "&DataCot=03/01/2024&Full=OK&DataLibera=2024010318&"));
  const std::string inicio = DobraBarras("&AcaoD=AtualizaAgt&Acao=" + Embaralha("AtualizaAgt") + "&Mem=");
  EXPECT_EQ(DecodificaBase64(MontaInfoAgente(d, true, &b)).substr(0, inicio.size()), inicio);
}

}  // namespace
}  // namespace qv
