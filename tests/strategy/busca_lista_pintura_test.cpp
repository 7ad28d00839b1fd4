// A list search's paints: each (symbol, period, search step) is painted
// once over the whole series, a repeated one ends its paint before the
// state reset; a window no search touched paints as usual.
#include "strategy/busca_lista_pintura.h"
#include "chart/pintura/parametros_estrategia.h"

#include <gtest/gtest.h>

#include <string>

#include "chart/pintura_teste.h"
#include "platform/canvas_gravador.h"

namespace qv {
namespace {

TEST(BuscaEmLista, PintaCadaPassoUmaVez) {
  teste::JanelaTeste t;
  t.j.grafico.serie = teste::SerieDiaria(30);
  t.Visao(20, 30);
  PassoBuscaEmLista passo;
  t.j.passos = {&passo};
  BuscaEmLista& b = t.j.partes.De<BuscaEmLista>();
  b.ListaBusca = "OK.";
  b.IdOtimizacao = "B1";
  t.config[teste::JanelaTeste::Chave("TarimbaID", "B1", "Ni")] = "3";

  CanvasGravador c1(600, 400);
  EXPECT_TRUE(DisplayGrap(t.j, c1).pintou);
  EXPECT_EQ(b.ListaBusca, "OK.-PETR4.D.3-");
  // The view covers the whole series whatever the zoom.
  EXPECT_EQ(t.j.grafico.visao.Co, 1);
  EXPECT_EQ(t.j.grafico.visao.Cf, 30);
  EXPECT_EQ(t.j.grafico.visao.Dias, 30);

  // The same step again: the paint ends before the state reset.
  ListaSinaisDe(t.j.partes) = "guardada";
  CanvasGravador c2(600, 400);
  DisplayGrap(t.j, c2);
  EXPECT_EQ(ListaSinaisDe(t.j.partes), "guardada");
  EXPECT_EQ(b.ListaBusca, "OK.-PETR4.D.3-");

  // A new step number paints again; a missing one ends the item with ".-".
  t.config[teste::JanelaTeste::Chave("TarimbaID", "B1", "Ni")] = "4";
  DisplayGrap(t.j, c2);
  t.config.clear();
  DisplayGrap(t.j, c2);
  EXPECT_EQ(b.ListaBusca, "OK.-PETR4.D.3--PETR4.D.4--PETR4.D.-");
}

TEST(BuscaEmLista, SemBuscaNadaMuda) {
  teste::JanelaTeste t;
  t.j.grafico.serie = teste::SerieDiaria(30);
  t.Visao(20, 30);
  CanvasGravador P(10, 10);
  ContextoPintura c(t.j, P);
  EXPECT_FALSE(BuscaEmCurso(c));
  EXPECT_TRUE(ChaveBusca(c));
  t.j.partes.De<BuscaEmLista>().ListaBusca = "-PETR4.D.3-";  // no "OK.": not running
  EXPECT_FALSE(BuscaEmCurso(c));
  EXPECT_TRUE(ChaveBusca(c));
  EXPECT_EQ(t.j.grafico.visao.Co, 20);  // the view as it was
}

}  // namespace
}  // namespace qv
