// The chart windows' table of a registry: its slots hold the windows it
// created, and no other registry's.
#include "chart/janela/tabela_graficos.h"

#include "carga_teste.h"
#include "servicos_falsos.h"
#include "common/sessao.h"
#include "data/con_db.h"
#include "platform/dialogos_roteiro.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(TabelaGraficos, CadaRegistroGuardaSuasJanelasEAJanelaQueSaiDeixaOLugar) {
  DialogosRoteiro dialogos;
  teste::AmbienteCarga amb;
  SessaoAtual().ModoTeste = "Teste";
  amb.GravaDias("IBOV", teste::GeraHistorico(7, 300));
  teste::ServicosMinimos servicosA{dialogos}, servicosB{dialogos};
  GraficosDoProcesso& a = servicosA.Completo().Servico<GraficosDoProcesso>();
  GraficosDoProcesso& b = servicosB.Completo().Servico<GraficosDoProcesso>();

  for (int fora : {0, 11}) EXPECT_EQ(a.Cria(fora), nullptr) << fora;
  ComandosGrafico* j = a.Cria(3);
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(&j->Servicos(), &servicosA) << "the window takes its table's registry";
  EXPECT_EQ(a.Cria(3), j) << "a taken slot keeps its window";
  EXPECT_EQ(b.Janela(3), nullptr) << "another registry's table does not hold it";
  ComandosGrafico* k = b.Cria(3);
  ASSERT_NE(k, nullptr);
  EXPECT_NE(k, j);
  EXPECT_EQ(&k->Servicos(), &servicosB);

  delete k->JanelaQt();
  EXPECT_EQ(b.Janela(3), nullptr);
  EXPECT_EQ(a.Janela(3), j);
  delete j->JanelaQt();
  EXPECT_EQ(a.Janela(3), nullptr);
  SessaoAtual() = Sessao{};
}

// The support database's connection of a window's start stays for the
// start's held paint, which opens it again for its bars, and closes once
// that paint is made (or the window goes first).
TEST(TabelaGraficos, ConexaoDeSuporteDaPartidaServeAPinturaRetidaEFechaDepois) {
  DialogosRoteiro dialogos;
  teste::AmbienteCarga amb;
  SessaoAtual().ModoTeste = "Teste";
  amb.GravaDias("IBOV", teste::GeraHistorico(7, 300));
  teste::ServicosMinimos servicos{dialogos};
  ProgramaDoBanco& programa = servicos.Completo().Servico<ProgramaDoBanco>();
  GraficosDoProcesso& graficos = servicos.Completo().Servico<GraficosDoProcesso>();

  for (const bool fechaAntes : {false, true}) {
    SCOPED_TRACE(fechaAntes ? "window closed while its paint is held" : "held paint made");
    ComandosGrafico* j = graficos.Cria(3);
    ASSERT_NE(j, nullptr);
    // A mark only this connection sees: a fresh open would not have it.
    ASSERT_TRUE(ConSup(programa));
    ConexaoSup().Executa("CREATE TEMP TABLE marca_partida (x INTEGER)");
    FechaSup();
    EXPECT_TRUE(ConexaoSup().Aberto()) << "closed before the held paint";
    ASSERT_TRUE(ConSup(programa));
    EXPECT_FALSE(ConexaoSup().ConsultaValor("SELECT count(*) FROM temp.marca_partida").EhNulo())
        << "the next use opened the file again";
    FechaSup();
    if (fechaAntes) {
      delete j->JanelaQt();
    } else {
      // The chart's picture is of the chart as painted: the held paint is
      // made first.
      EXPECT_FALSE(j->ImagemDosPaineis(200, 100).isNull());
    }
    EXPECT_FALSE(ConexaoSup().Aberto()) << "kept after the held paint";
    if (!fechaAntes) delete j->JanelaQt();
  }
  SessaoAtual() = Sessao{};
}

}  // namespace
}  // namespace qv
