// The chart windows' table of a registry: its slots hold the windows it
// created, and no other registry's.
#include "chart/janela/tabela_graficos.h"

#include "carga_teste.h"
#include "servicos_falsos.h"
#include "common/sessao.h"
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

}  // namespace
}  // namespace qv
