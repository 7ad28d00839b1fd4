// A whole paint with studies on and the legend pass, compared with a stored
// picture: the legends sit over the bars in their bands, with the values the
// paint itself left for them.
#include "chart/legendas/legendas.h"
#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/estudos_tendencia.h"
#include "chart/pintura/estudos_volume.h"
#include "imagem_teste.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using teste::JanelaTeste;

TEST(LegendasImagem, GraficoComEstudosELegendas) {
  JanelaTeste t;
  EstadoEstudosTendencia tendencia;
  EstadoEstudosVolume volume;
  DadosLegendasEstudos dados;
  EstadoLegendas legendas;
  legendas.estudos = &dados;
  legendas.mnuMostrarParam = true;  // the full form: every study its legend line
  t.j.estudosTendencia = &tendencia;
  t.j.estudosVolume = &volume;
  t.servicos.f.EscreveLegendas = [&e = legendas](ContextoPintura& c) { EscreveLegendas(c, e); };

  t.j.grafico.serie = teste::SerieDiaria(120);
  t.Visao(40, 120);
  t.j.controles.optGraf = TipoGrafico::Candle;
  auto& m = t.j.menus;
  m.mnuMA[1] = m.mnuMA[2] = true;
  tendencia.PMM[1] = 9, tendencia.PMM[2] = 21;
  m.mnuBBand = true;
  m.mnuEstudos[9] = true;  // Parabolic SAR
  t.config[JanelaTeste::Chave("Quorvex", "CorMMs", "Média Móvel Simples 1")] = "Azul";
  t.config[JanelaTeste::Chave("Quorvex", "CorMMs", "Média Móvel Simples 2")] = "Vermelho";

  const teste::Quadro q = teste::Pinta(t, 960, 540);
  teste::ComparaComGuardada("legendas_grafico", q.imagem);
}

}  // namespace
}  // namespace qv
