#include "agent/relay_agente.h"

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/armazem_config.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

class RelayTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(pasta.PastaPrograma());
    siteQM = servidor.Base() + "/qm/cotacao.asp?P=[QM]";
  }
  std::string Cfg(const std::string& secao, const std::string& chave) { return LeConfig("Quorvex", secao, chave, "<nada>"); }
  teste::PastaTemporaria pasta;
  teste::ServidorWebTeste servidor;
  WebAgenteCurl web{2000};
  std::string siteQM;
};

TEST(RelayAgente, PastaDaPagina) {
  EXPECT_EQ(BaseQMAgente("https://s/qm/cotacao.asp?P=[QM]"), "https://s/qm/");
  EXPECT_EQ(BaseQMAgente("https://s/a.asp/b.asp"), "https://s/");
  EXPECT_EQ(BaseQMAgente("semBarra"), "");
}

TEST_F(RelayTeste, PedidosDeIndicesEDeGraficos) {
  servidor.Responde("/qm/ind/ticker.asp?Ind=IBRX&C=", {200, "PETR4;VALE3"});
  servidor.Responde("/qm/ind/ticker.asp?Ind=pessoal&At=PETR4%40VALE3%40&C=", {200, "lista"});
  servidor.Responde("/qm/ind/ticker.asp?Ind=Ibovespa&C=", {200, "ibov"});
  servidor.Responde("/qm/cotacao.asp?P=PETR4&C=&I=D&UC=20240103", {200, "barras diárias"});
  servidor.Responde("/qm/cotacao.asp?P=VALE3&C=&I=I5&UC=202401031000", {200, "barras de 5"});
  GravaConfig("Quorvex", "IndicesAgt-3", "IBRX", "Sim");
  GravaConfig("Quorvex", "IndicesAgt-3", "SMLL", "resposta antiga");
  GravaConfig("Quorvex", "IndicesAgt-4", "pessoal", "Sim");
  GravaConfig("Quorvex", "IndicesAgt-5", "PESSOAL", "Sim");
  GravaConfig("Quorvex", "IndicesAgt-6", "VAZIO", "Sim");
  GravaConfig("Quorvex", "Pref", "PAPEL-1", "PETR4");
  GravaConfig("Quorvex", "DataN", "1", "20240103");
  GravaConfig("Quorvex", "Pref", "PAPEL-2", "VALE3");
  GravaConfig("Quorvex", "Pref", "Periodo-2", "I-5");
  GravaConfig("Quorvex", "DataN", "2", "202401031000");
  GravaConfig("Quorvex", "Pref", "PAPEL-7", "ITUB4");
  GravaConfig("Quorvex", "ITUB4!", "7", "OK");             // served already
  GravaConfig("Quorvex", "Pref", "PAPEL-8", "../Pref");     // no symbol of ours
  GravaConfig("Quorvex", "Pref", "PAPEL-9", "BBDC4");       // nothing comes: asked again later
  // Windows 4 and 5: with st.dat, then without it.
  teste::GravaArquivo(pasta.PastaPrograma() + "/st.dat", "petr4\r\nvale3");
  ExecutaRelayAgente(web, siteQM, "12345678901");
  EXPECT_EQ(Cfg("IndicesAgt-3", "IBRX"), "PETR4;VALE3");
  EXPECT_EQ(Cfg("IndicesAgt-3", "SMLL"), "resposta antiga");
  EXPECT_EQ(Cfg("IndicesAgt-4", "pessoal"), "lista");
  EXPECT_EQ(Cfg("IndicesAgt-5", "PESSOAL"), "");  // the same list, no reply scripted: emptied
  EXPECT_EQ(Cfg("IndicesAgt-6", "VAZIO"), "");
  EXPECT_EQ(Cfg("PETR4", "1"), "barras diárias");
  EXPECT_EQ(Cfg("PETR4!", "1"), "OK");
  EXPECT_EQ(Cfg("VALE3", "2"), "barras de 5");
  EXPECT_EQ(Cfg("ITUB4", "7"), "<nada>");
  EXPECT_EQ(Cfg("BBDC4!", "9"), "<nada>");
  EXPECT_EQ(servidor.ContaRequisicoes("/qm/cotacao.asp?P=ITUB4&C=&I=D&UC="), 0u);
  for (const auto& r : servidor.Requisicoes()) EXPECT_EQ(r.consulta.find("Pref"), std::string::npos) << r.alvo;

  // Without st.dat the personal list asks the Ibovespa, which answers under
  // its own key; the request stays.
  ::unlink((pasta.PastaPrograma() + "/st.dat").c_str());
  GravaConfig("Quorvex", "IndicesAgt-5", "PESSOAL", "Sim");
  ExecutaRelayAgente(web, siteQM, "12345678901");
  EXPECT_EQ(Cfg("IndicesAgt-5", "Ibovespa"), "ibov");
  EXPECT_EQ(Cfg("IndicesAgt-5", "PESSOAL"), "Sim");
}

}  // namespace
}  // namespace qv
