#pragma once
// The daily chart the price-pane benchmarks run over: 10,000 weekday bars
// from 02/01/1990, a random walk whose trend turns every 37 bars, from a
// fixed seed so that every run measures the same series; and a chart window
// that shows all of it, its scale fitted to the bars, reading empty settings.
#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/estudos_tendencia.h"
#include "chart/carga/serie_barras.h"
#include "platform/canvas_nulo.h"
#include "platform/relogio.h"
#include "strategy/registro_sinais.h"
#include "strategy/acoes_sinal.h"

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include "../../tests/support/relogio_teste.h"

namespace qv::bench {

inline constexpr int kBarrasDiarias = 10000;

// With `volume`, each bar also trades a value in reais.
inline SerieBarras SerieDiaria(bool volume = false) {
  std::mt19937 gerador(7);
  std::uniform_real_distribution<double> passo(-1.0, 1.0), sombra(0.0, 0.8);
  SerieBarras s;
  s.Reserva(kBarrasDiarias);
  int64_t d = DiasDoDia(19900102);
  double preco = 50, tendencia = 0.1;
  while (s.n() < kBarrasDiarias) {
    int a, m, dd;
    DataDosDias(d++, a, m, dd);
    const int32_t dia = a * 10000 + m * 100 + dd;
    if (DiaSemanaDoDia(dia) < 2) continue;
    if (s.n() % 37 == 0) tendencia = -tendencia;
    Barra b;
    b.data = DataBarra{dia, 0, FormaData::Dia};
    b.abert = preco;
    preco = std::max(1.0, preco + tendencia + passo(gerador));
    b.fech = preco;
    b.max = std::max(b.abert, preco) + sombra(gerador);
    b.min = std::max(0.5, std::min(b.abert, preco) - sombra(gerador));
    if (volume) b.reais = 1e6 * (1 + sombra(gerador));
    s.Acrescenta(b);
  }
  return s;
}

// The window over SerieDiaria, its view from bar `Co` to the last; the
// study values the menus set in `d`.
struct GraficoDiario {
  ServicoAcoes acoes;
  JanelaPintura j{qv::teste::RelogioDaMaquina()};
  CanvasNulo P;
  DadosLegendasEstudos d;
  EstadoAluguel aluguel;
  MarcacaoDaEstrategia marcacao{aluguel};
  EstadoEstudosTendencia tendencia;
  explicit GraficoDiario(int Co = 1) {
    j.acoes = &acoes;
    j.estudosTendencia = &tendencia;
    j.sessao = &SessaoAtual();
    j.partes.De<MarcacaoDaJanela>().marcacao = &marcacao;
    j.grafico.serie = SerieDiaria();
    VisaoGrafico& v = j.grafico.visao;
    v.Co = Co, v.Cf = kBarrasDiarias, v.Dias = kBarrasDiarias;
    v.Maximo = 0, v.Minimo = 1e300;
    for (int k = 1; k <= kBarrasDiarias; ++k)
      v.Maximo = std::max(v.Maximo, j.grafico.serie.Max(k)), v.Minimo = std::min(v.Minimo, j.grafico.serie.Min(k));
    v.Fator = 100 / (v.Maximo - v.Minimo);
    j.config.le = [](std::string_view, std::string_view, std::string_view) { return std::string(); };
    j.legendasEstudos = &d;
  }
  GraficoDiario(const GraficoDiario&) = delete;
  GraficoDiario& operator=(const GraficoDiario&) = delete;
};

}  // namespace qv::bench
