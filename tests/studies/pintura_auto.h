/*
 * The constructor wires a chart window to members of the same object, fits the view to the bars
 * and builds the painting context last. A test then paints a study through `c` and compares the
 * calls recorded in `P` with expected text built by Item, Y and N. The window keeps addresses of
 * these members and its settings functions capture `this`, so the object has to stay where it was
 * constructed.
 */
#pragma once
// One paint of a chart window's price pane for the automatic studies: the
// given bars, the view over Co..Cf scaled to their range, settings in
// memory, the window's study values and a recording canvas.
#include "chart/escala/escala_preco.h"
#include "chart/pintura/parametros_estrategia.h"
#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura/sinais_estrategia.h"
#include "platform/canvas_gravador.h"
#include "strategy/registro_sinais.h"
#include "strategy/acoes_sinal.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include "support/relogio_teste.h"

namespace qv::teste {

struct PinturaAuto {
  ServicoAcoes acoes;
  JanelaPintura j{teste::RelogioDaMaquina()};
  CanvasGravador P{1000, 600};
  EstadoSinaisGrafico sinaisGrafico;
  EstadoAluguel aluguel;
  // Built from `aluguel`, which therefore has to be declared before it.
  MarcacaoDaEstrategia marcacao{aluguel};
  DadosLegendasEstudos dados;
  std::map<std::string, std::string> config;  // "section|key"
  int gravacoes = 0;
  std::unique_ptr<ContextoPintura> c;

  PinturaAuto(const SerieBarras& s, int Co, int Cf) {
    j.partes.De<MarcacaoDaJanela>().marcacao = &marcacao;
    j.acoes = &acoes;
    j.sessao = &SessaoAtual();
    j.grafico.serie = s;
    j.config.le = [this](std::string_view, std::string_view secao, std::string_view chave) {
      auto it = config.find(std::string(secao) + "|" + std::string(chave));
      // A key that was not set reads as an empty string.
      return it == config.end() ? std::string() : it->second;
    };
    j.config.grava = [this](std::string_view, std::string_view secao, std::string_view chave, std::string_view v) {
      config[std::string(secao) + "|" + std::string(chave)] = std::string(v);
      ++gravacoes;
      return true;
    };
    j.sinaisGrafico = &sinaisGrafico;
    j.partes.De<RegistroSinais>();
    j.legendasEstudos = &dados;
    VisaoGrafico& v = j.grafico.visao;
    v.Co = Co, v.Cf = Cf, v.Dias = Cf - Co;
    double maximo = 0, minimo = 1e300;
    // Bars count from 1, so a view starting at 0 or ending past the series is clamped.
    for (int k = std::max(1, Co); k <= std::min(Cf, s.n()); ++k) {
      maximo = std::max(maximo, s.Max(k));
      minimo = std::min(minimo, s.Min(k));
    }
    // Lows of 10 and highs of 35 give 100 / 25 = 4; a flat or empty range takes 100 instead of
    // dividing by zero.
    v.Maximo = maximo, v.Minimo = minimo, v.Fator = maximo > minimo ? 100 / (maximo - minimo) : 100;
    c = std::make_unique<ContextoPintura>(j, P);
    // Co = 0 and Cf = 50 give a width of 2; Cf has to be greater than Co.
    c->W = 100.0 / v.Dias;
    P.DefineEscala(-1, 111, 102, -122);
    // Setup calls are dropped so that the recording starts with the study's own.
    P.ApagaChamadas();
  }

  // A bought strategy that trades the price pane's fourth study alone.
  void Estrategia() {
    ParametrosDe(j.partes).Strat = true;
    ParametrosDe(j.partes).CV = 0;
    MascarasEstrategia& m = j.partes.De<RegistroSinais>().mascaras;
    // Index 3 is the fourth study; the other masks keep their values.
    m.MascaraCompra[3] = m.MascaraVenda[3] = 1;
    m.NumEstratCompra = m.NumEstratVenda = 1;
  }
  std::string Item(int barra, bool venda) const {
    return ItemListaSinais(venda, j.grafico.serie.Data(barra), j.grafico.serie.Fech(barra));
  }
  double Y(double preco) const { return PrecoParaY(preco, EscalaDaVisao(j.grafico.visao, false, 1)); }
  const std::vector<std::string>& Chamadas() const { return P.Chamadas(); }
  // The recorded calls that start with a method name.
  std::vector<std::string> Chamadas(std::string_view metodo) const {
    std::vector<std::string> r;
    // The added "(" keeps a longer method name with the same beginning from matching.
    for (const std::string& l : P.Chamadas())
      if (l.rfind(std::string(metodo) + "(", 0) == 0) r.push_back(l);
    return r;
  }
};

inline std::string N(double x) { return NumeroGravado(x); }

}  // namespace qv::teste
