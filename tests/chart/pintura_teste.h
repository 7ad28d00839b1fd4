#pragma once
// A chart window for paint tests: a fixed bar series (daily or intraday), a
// view over it computed as the rescale does, an off-line session, settings
// in memory and an action service of its own.
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura_falsa.h"
#include "chart/carga/serie_barras.h"
#include "common/servico_acoes.h"
#include "common/sessao.h"
#include "platform/relogio.h"
#include "margem_guardada.h"
#include "strategy/registro_sinais.h"
#include "strategy/acoes_sinal.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include "support/relogio_teste.h"

namespace qv::teste {

// Bar k of the fixed series: a wave with a slow rise, bars alternating up
// and down, every fourth unchanged.
inline Barra BarraFixa(int k, DataBarra data) {
  Barra b;
  b.data = data;
  const double meio = 20 + 3 * std::sin(k * 0.45) + k * 0.08;
  const double amplitude = 0.3 + 0.2 * ((k * 7) % 5);
  b.abert = std::round((meio - (k % 2 ? amplitude : -amplitude)) * 100) / 100;
  b.fech = k % 4 == 0 ? b.abert : std::round((meio + (k % 2 ? amplitude : -amplitude)) * 100) / 100;
  b.max = std::max(b.abert, b.fech) + 0.25 + 0.05 * (k % 3);
  b.min = std::min(b.abert, b.fech) - 0.2 - 0.05 * (k % 4);
  b.vol = 1000 + 137 * ((k * 13) % 11);
  b.neg = 50 + (k * 17) % 40;
  b.reais = b.vol * b.fech;
  return b;
}

// n daily bars on consecutive days from 02/01/2023.
inline SerieBarras SerieDiaria(int n) {
  SerieBarras s;
  const int64_t base = DiasDesdeEpoca(2023, 1, 2);
  for (int k = 1; k <= n; ++k) {
    int a, m, d;
    DataDosDias(base + k - 1, a, m, d);
    s.Acrescenta(BarraFixa(k, DataBarra{a * 10000 + m * 100 + d, 0, FormaData::Dia}));
  }
  return s;
}

// Intraday bars: `porDia` 15-minute bars a day from 10:00, over `dias` days.
inline SerieBarras SerieIntraday(int dias, int porDia) {
  SerieBarras s;
  int k = 0;
  for (int dia = 0; dia < dias; ++dia)
    for (int j = 0; j < porDia; ++j) {
      ++k;
      const int minutos = 600 + 15 * j;
      const int32_t hora = (minutos / 60) * 10000 + (minutos % 60) * 100;
      s.Acrescenta(BarraFixa(k, DataBarra{20230102 + dia, hora, FormaData::HoraMinuto}));
    }
  return s;
}

class JanelaTeste {
 public:
  JanelaTeste() {
    j.partes.De<MarcacaoDaJanela>().marcacao = &marcacao;
    sessao.ModoTeste = "Teste";
    j.sessao = &sessao;
    j.acoes = &acoes;
    j.servicos = &servicos;
    j.GraficoPronto = true;
    j.grafico.tagTicker = "PETR4";
    j.grafico.valores.ticker = "PETR4";
    j.grafico.valores.titulo = "PETR4 (D) - PETROBRAS PN - Quorvex - exemplo";
    j.controles.RotuloPeriodo = "D";
    j.controles.cboAlta = "Verde";
    j.controles.cboBaixa = "Vermelho";
    j.config.le = [this](std::string_view a, std::string_view s, std::string_view k) {
      auto it = config.find(Chave(a, s, k));
      return it == config.end() ? std::string() : it->second;
    };
    j.config.grava = [this](std::string_view a, std::string_view s, std::string_view k, std::string_view v) {
      config[Chave(a, s, k)] = std::string(v);
      ++gravacoes;
      return true;
    };
  }

  static std::string Chave(std::string_view a, std::string_view s, std::string_view k) {
    return std::string(a) + "|" + std::string(s) + "|" + std::string(k);
  }

  // The view over bars co..cf as the rescale leaves it: first painted bar
  // co + 1 (co itself with zz), highest high, lowest low, largest money
  // volume x 1.05.
  void Visao(int co, int cf, bool zz = false) {
    VisaoGrafico& v = j.grafico.visao;
    const SerieBarras& s = j.grafico.serie;
    v.Co = co;
    v.Cf = cf;
    v.ZZ = zz;
    v.Dias = cf - co + (zz ? 1 : 0);
    double maximo = 0, minimo = 1e300, vol = 0;
    for (int k = co; k <= std::min(cf, s.n()); ++k) {
      if (k < 1) continue;
      maximo = std::max(maximo, s.Max(k));
      if (s.Min(k) > 0) minimo = std::min(minimo, s.Min(k));
      vol = std::max(vol, s.Reais(k));
    }
    v.Maximo = maximo;
    v.Minimo = minimo == 1e300 ? 0 : minimo;
    v.MaxVol = std::round(vol * 1.05 * 100) / 100;
  }

  MargemGuardada margem;  // paints as a window before its first measurement
  Sessao sessao;
  ServicoAcoes acoes;
  std::map<std::string, std::string> config;
  int gravacoes = 0;
  PinturaFalsa servicos;  // the window's services, none set
  EstadoAluguel aluguel;
  MarcacaoDaEstrategia marcacao{aluguel};  // the strategy's registration of the signals
  JanelaPintura j{teste::RelogioDaMaquina()};
};

}  // namespace qv::teste
