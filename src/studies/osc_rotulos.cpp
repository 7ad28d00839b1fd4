/*
 * Carries the steps the oscillator painters share, from reading parameters to writing labels. A
 * painter fetches its period and levels, clears the window's signal state, computes its series,
 * and then runs one pass that registers every loaded bar's reading and draws segments just for the
 * visible ones. The levels are shared through the process-wide set and the pane's slot, which
 * tuning mode reads and normal mode writes. Labels come last, over the finished lines.
 */
#include "studies/osc_rotulos.h"
#include "chart/pintura/parametros_estrategia.h"

#include "indicadores/valores_estudo.h"
#include "chart/pintura/sinais_estrategia.h"
#include "chart/pintura/vetor_oscilador.h"
#include "platform/numeros.h"
#include "studies/niveis_paineis.h"

#include <algorithm>

namespace qv {

ParametrosNiveis ParametrosComNiveis(QuadroOscilador& q) {
  ContextoPintura& c = q.Pintura();
  const auto k = static_cast<size_t>(q.Painel());
  EscalaPainelOsc& escala = c.j.escalaP2[k];
  auto& niveis = NiveisDaJanela();
  ParametrosNiveis p;
  if (ParametrosDe(c.j.partes).Sintonia) {
    p.periodo = VariavelInteira(escala.fVar[0]);
    p.sc = VariavelInteira(escala.fVar[1]);
    p.sv = VariavelInteira(escala.fVar[2]);
    niveis.NivelSC[k] = p.sc;
    niveis.NivelSV[k] = p.sv;
    // Tuning mode leaves here with the slot untouched and `segunda` at 0, without consulting the
    // study's own variables.
    return p;
  }
  const std::array<double, 4> v = q.Variaveis(2);
  p.periodo = VariavelInteira(v[0]);
  p.segunda = v[1];
  p.sv = niveis.NivelSV[k];
  p.sc = niveis.NivelSC[k];
  // The slot's order is period, over-bought, over-sold: period 14 with SV 30 and SC 70 is stored
  // as 14, 70, 30, 0. The tuning branch above reads it in that same order, so the two must change
  // together.
  escala.fVar = {v[0], static_cast<double>(p.sc), static_cast<double>(p.sv), 0};
  return p;
}

FaixaOsc FaixaVisivel(const QuadroOscilador& q, std::span<const double> serie) {
  FaixaOsc f;
  bool primeira = true;
  const int ate = std::min(q.Cf(), static_cast<int>(serie.size()) - 1);
  // Bar 0 is the empty bar, so the scan starts at 1 even if the view starts earlier; an empty
  // series makes `ate` -1 and the loop does not run.
  for (int i = std::max(q.Co(), 1); i <= ate; ++i) {
    const double v = serie[static_cast<size_t>(i)];
    if (!TemValor(v)) continue;
    if (primeira) {
      f.max = f.min = v;
      primeira = false;
    } else {
      f.Inclui(v);
    }
  }
  return f;
}

void IniciaPassagemSinais(ContextoPintura& c) {
  c.j.leituras.SaidaStop = 0;
  LimpaVetor(c.j.resultados.VetorOscilador);
}

void PublicaSerieOsc(ContextoPintura& c, std::span<const double> serie) {
  std::vector<double>& destino = c.j.resultados.VetorOscilador;
  // The shorter of the two sizes bounds the copy, so neither vector is read or written past its
  // end.
  const size_t fim = std::min(serie.size(), destino.size());
  for (size_t i = 1; i < fim; ++i)
    if (TemValor(serie[i])) destino[i] = serie[i];
}

void PassagemSinaisELinhas(QuadroOscilador& q, std::span<const DecisaoOsc> leitura,
                           std::initializer_list<LinhaOsc> linhas) {
  Canvas& P2 = q.P2();
  P2.DefineCorPreenchimento(0xFFFFFF);
  const int n = std::min(q.N(), static_cast<int>(leitura.size()) - 1);
  // While the readings leave the pane's canvas alone, its lines wait in one
  // batch and are drawn after them, in the same order as bar by bar.
  const bool esperam = !LeituraTocaPainel(q.Pintura(), q.Painel());
  // The batch is reused by later calls on the same thread, so it is emptied before use.
  thread_local LoteLinhas lote;
  lote.Limpa();
  // Does nothing on an empty batch, which lets both exits call it whether or not the lines were
  // made to wait.
  const auto desenhaLote = [&] {
    if (lote.Vazio()) return;
    P2.DefineEstiloTraco(EstiloLinha::Solido);
    P2.Linhas(lote);
    lote.Limpa();
  };
  try {
    for (int i = 1; i <= n; ++i) {
      q.Sinal(i, leitura[static_cast<size_t>(i)]);
      // Signals cover all loaded bars, segments just the view: with Co 10 and Cf 12, bars 11 and
      // 12 get segments and bar 10 none.
      if (i > q.Co() && i <= q.Cf()) {
        if (esperam)
          for (const LinhaOsc& l : linhas) q.Segmento(l.serie, i, l.cor, lote);
        else
          for (const LinhaOsc& l : linhas) q.Segmento(l.serie, i, l.cor, EstiloLinha::Solido);
      }
    }
  } catch (...) {
    // The lines of the bars already read are on the pane, as bar by bar.
    desenhaLote();
    throw;
  }
  desenhaLote();
  // Repeated here because an empty batch returns before setting the stroke style.
  P2.DefineEstiloTraco(EstiloLinha::Solido);
}

void RotuloNivel(QuadroOscilador& q, double v, Cor cor) {
  if (!TemValor(v)) return;
  Canvas& p = q.P2();
  const double y = q.Y(v);
  p.DefineEstiloTraco(EstiloLinha::Solido);
  p.Linha(99.9, y, 100.1, y, cor);
  const std::string texto = FormataNumero(v, 2, true);
  p.DefineCorCaneta(cor);
  // Moving up or down by half the text height centres the text on the tick, whichever sign that
  // height has.
  p.DefinePontoAtual(100.3, y - p.AlturaTexto(texto) / 2);
  p.Imprime(texto);
  p.DefineCorCaneta(q.Tinta());
}

void RotuloValorEmCaixa(QuadroOscilador& q, double v, Cor corTique) {
  if (!TemValor(v)) return;
  Canvas& p = q.P2();
  const double y = q.Y(v);
  const std::string texto = FormataNumero(v, 2, true);
  p.DefineEstiloTraco(EstiloLinha::Solido);
  p.Linha(99.9, y, 100.1, y, corTique);
  // Font size and weight are set before the text is measured, since the box is built from its
  // height and width.
  p.DefineTamanhoFonte(6.75);
  p.DefineNegrito(true);
  p.DefineLarguraTraco(1);
  // The text height is negative in a scale whose y grows upwards: the box
  // and the text stay centred on the value either way.
  const double meia = p.AlturaTexto(texto) / 2;
  const Cor fundo = q.Escuro() ? 0x000000 : 0xFFFFFF;
  p.DefineCorPreenchimento(fundo);
  p.DefineEstiloPreench(EstiloPreenchimento::Solido);
  // The box leaves 0.5 on each side of the text, which starts at 101: a text 4 wide spans 101 to
  // 105 in a box from 100.5 to 105.5.
  p.Caixa(100.5, y - meia, 101.5 + p.LarguraTexto(texto), y + meia, fundo, true);
  p.DefineEstiloPreench(EstiloPreenchimento::Transparente);
  p.DefineCorCaneta(q.Tinta());
  p.DefinePontoAtual(101, y - meia);
  p.Imprime(texto);
  // The larger, regular font is set again so that later text does not inherit the box's small bold
  // one.
  p.DefineTamanhoFonte(8.25);
  p.DefineNegrito(false);
}

}  // namespace qv
