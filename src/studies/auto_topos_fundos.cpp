/*
 * Finds bottoms and tops confirmed two bars later, marks them on the price pane and, when the
 * strategy uses this study, registers a side from them. CalculaTopoFundo does the search without
 * drawing and returns the confirmed pivots in bar order, plus the state of the last two bars.
 * MarcaTopoFundo settles the look-back and the display settings, runs that search, then walks the
 * same bars again, drawing each pivot and registering signals at its confirmation bar. Hollow
 * ellipses for turns still forming come last and register nothing.
 */
#include "studies/auto_topos_fundos.h"

#include "chart/escala/escala_preco.h"
#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/sinais_estrategia.h"
#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"
#include "chart/pintura/parametros_estrategia.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace qv {

namespace {

constexpr int kSlotQuartoEstudo = 3;

// Lows and highs of bars 1 to n; a look-back before bar 1 cannot be made.
std::optional<double> Minimo(const SerieBarras& s, int k) {
  if (k < 1) return std::nullopt;
  return s.Min(k);
}
std::optional<double> Maximo(const SerieBarras& s, int k) {
  if (k < 1) return std::nullopt;
  return s.Max(k);
}

// For every k in [de, ate]: the slot before i - k is not past i - k in the
// direction of the pivot (lows not below, highs not above).
template <typename Le, typename NaoPior>
bool CorridaSemRecuo(int i, int de, int ate, Le le, NaoPior naoPior) {
  // An empty range holds, so a look-back of 0 makes every bar a candidate. With i = 20, de = 2 and
  // ate = 4 the pairs compared are 17-18, 16-17 and 15-16.
  for (int k = de; k <= ate; ++k) {
    const auto antes = le(i - k - 1), depois = le(i - k);
    if (!antes || !depois || !naoPior(*antes, *depois)) return false;
  }
  return true;
}

}  // namespace

// The clamp also keeps T + 1 and inicio - T within int, since the stored look-back may be as large
// as INT_MAX.
ResultadoTopoFundo CalculaTopoFundo(const SerieBarras& s, int T, int inicio, int Cf) {
  ResultadoTopoFundo r;
  // A look-back longer than the series finds nothing anyway.
  T = std::clamp(T, 0, s.n() + 2);
  const auto le_min = [&](int k) { return Minimo(s, k); };
  const auto le_max = [&](int k) { return Maximo(s, k); };
  const auto baixas = [](double antes, double depois) { return antes >= depois; };
  const auto altas = [](double antes, double depois) { return antes <= depois; };
  const int de = std::max(inicio + 1, inicio - T);
  for (int i = de; i <= Cf; ++i) {
    const bool candFundo = CorridaSemRecuo(i, 2, T + 1, le_min, baixas);
    const bool candTopo = CorridaSemRecuo(i, 2, T + 1, le_max, altas);
    const auto m2 = Minimo(s, i - 2), m1 = Minimo(s, i - 1), m0 = Minimo(s, i);
    const auto x2 = Maximo(s, i - 2), x1 = Maximo(s, i - 1), x0 = Maximo(s, i);
    // Ties count on both sides, so a flat stretch can satisfy both rules; the bottom is tested
    // first and wins. At most one pivot is therefore added per bar i, which the cursor in
    // MarcaTopoFundo depends on.
    if (candFundo && m2 && m1 && m0 && *m2 <= *m1 && *m2 <= *m0)
      r.pivos.push_back({true, i - 2, i, *m2});
    else if (candTopo && x2 && x1 && x0 && *x2 >= *x1 && *x2 >= *x0)
      r.pivos.push_back({false, i - 2, i, *x2});
    // The last two bars cannot yet have two bars to their right, so only the run leading up to
    // them is tested. With T = 3 and i = 20 it compares 19-20, 18-19 and 17-18.
    if (i == Cf - 1 || i == Cf) {
      FormacaoTopoFundo f;
      f.barra = i;
      f.fundo = CorridaSemRecuo(i, 0, T - 1, le_min, baixas);
      f.topo = CorridaSemRecuo(i, 0, T - 1, le_max, altas);
      r.formando.push_back(f);
    }
  }
  return r;
}

CoresTopoFundo CoresDoTema(bool escuro) {
  // 0x00BBGGRR.
  if (escuro) return {0x000066, 0x004080, 0xC00000, 0xFFFFC0};
  return {0xC0C0FF, 0x0000FF, 0xFFFFC0, 0xFF0000};
}

void MarcaTopoFundo(ContextoPintura& c, DadosLegendasEstudos& d) {
  Canvas& P = c.P;
  const VisaoGrafico& v = c.visao;
  const double w = c.W;
  // A line chart takes the ellipse at the bar's own position; the other types shift it half a bar
  // to the left.
  const double desloc = c.j.controles.optGraf == TipoGrafico::Linha ? 0 : w / 2;
  P.DefineEstiloPreench(EstiloPreenchimento::Solido);
  P.DefineLarguraTraco(2);

  const bool estrategia = EstrategiaAplicada(c) && ParametrosDe(c.j.partes).MCompVendTopFund;
  if (ParametrosDe(c.j.partes).Sintonia && ParametrosDe(c.j.partes).MCompVendTopFund) {
    // Rounds halves to even in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    d.TopFund = static_cast<int>(std::nearbyint(ParametrosDe(c.j.partes).fVar1_4));
  } else {
    const std::string chave = "TopoFundo-" + std::to_string(c.j.grafico.valores.janela) + "-fVar1";
    // The range is checked before narrowing to int; a missing, unreadable or negative setting
    // leaves d.TopFund as it was.
    if (auto t = LeInteiro(c.j.config.Le(kAplicacao, kSecaoPrefEstudos, chave)); t && *t >= 0 && *t <= INT_MAX)
      d.TopFund = static_cast<int>(*t);
  }
  const int T = std::max(0, d.TopFund);
  const auto retas = LeNumero(c.j.config.Le(kAplicacao, kSecaoPrefEstudos, "TopoFundo-Retas"));
  // Only a setting that reads as 0 turns the lines off; an absent or unreadable one keeps them on.
  const bool linhas = !(retas && *retas == 0);
  const CoresTopoFundo cores = CoresDoTema(c.zqBlack() != 0);
  const EscalaPreco escala = c.Escala();

  // The strategy scans from bar 1 so that its signals do not change when the view is scrolled;
  // plain drawing needs only the visible bars, though the look-back may still read earlier ones.
  const int inicio = estrategia ? 1 : v.Co;
  const ResultadoTopoFundo r = CalculaTopoFundo(c.serie, T, inicio, v.Cf);

  auto desenha = [&](const TopoFundo& p) {
    const Cor elipse = p.fundo ? cores.elipseFundo : cores.elipseTopo;
    const Cor linha = p.fundo ? cores.linhaFundo : cores.linhaTopo;
    const double y = PrecoParaY(p.preco, escala);
    P.DefineCorCaneta(elipse);
    P.DefineCorPreenchimento(elipse);
    P.Circulo((p.pivo - v.Co) * w - desloc, y, 2.5 * w, elipse, 2);
    if (!linhas) return;
    P.DefineCorCaneta(linha);
    P.DefineCorPreenchimento(linha);
    P.DefineLarguraTraco(1);
    P.Linha((p.pivo - v.Co) * w, y, 100, y, linha);
    P.DefinePontoAtualX((p.pivo - v.Co + 1) * w);
    // The price is raised by its own height for a top, so it stands above the line, and hangs
    // below it for a bottom.
    P.DefinePontoAtualY(p.fundo ? y : y - P.AlturaTexto("P"));
    P.Imprime(FormataNumero(p.preco, 2, true));  // as the locale writes it: "91.530,90"
    P.DefineLarguraTraco(2);
  };

  bool comprado = false, vendido = false;
  double preco = 0;
  size_t proximo = 0;
  // Must start where CalculaTopoFundo starts. The cursor moves on only when a confirmation equals
  // i, so beginning after the first one would leave it stuck and lose every later pivot.
  const int de = std::max(inicio + 1, inicio - T);
  for (int i = de; i <= v.Cf; ++i) {
    const TopoFundo* p = proximo < r.pivos.size() && r.pivos[proximo].confirmacao == i ? &r.pivos[proximo++] : nullptr;
    // With the strategy on, pivots confirmed at or before the first visible bar still register
    // signals but are not drawn.
    if (p && i > v.Co) desenha(*p);
    if (!estrategia) continue;
    preco = 0;
    // A new pivot sets the side, and a bar without one repeats the side held. Nothing else here
    // changes comprado or vendido, so holding relies on the Marca calls to update them; until one
    // of them is set, bars without a pivot get no mark.
    if (p && p->fundo)
      MarcaSinalCompra(c, i, kSlotQuartoEstudo, comprado, vendido, c.j.leituras.SaidaStop, w, preco);
    else if (p)
      MarcaSinalVenda(c, i, kSlotQuartoEstudo, comprado, vendido, c.j.leituras.SaidaStop, w, preco);
    else if (comprado)
      MarcaSinalCompra(c, i, kSlotQuartoEstudo, comprado, vendido, c.j.leituras.SaidaStop, w, preco);
    else if (vendido)
      MarcaSinalVenda(c, i, kSlotQuartoEstudo, comprado, vendido, c.j.leituras.SaidaStop, w, preco);
  }

  // Drawn hollow to tell them from confirmed pivots. One bar can get both ellipses, as it does
  // when T is 0.
  for (const FormacaoTopoFundo& f : r.formando) {
    auto oca = [&](double valor, Cor cor) {
      P.DefineEstiloPreench(EstiloPreenchimento::Transparente);
      P.DefineCorCaneta(cor);
      P.Circulo((f.barra - v.Co) * w - desloc, PrecoParaY(valor, escala), 2.5 * w, cor, 2);
      P.DefineEstiloPreench(EstiloPreenchimento::Solido);
    };
    if (f.fundo) oca(c.serie.Min(f.barra), cores.elipseFundo);
    if (f.topo) oca(c.serie.Max(f.barra), cores.elipseTopo);
  }

  // Resets fill, width and ink so that later drawing does not inherit this study's settings.
  P.DefineEstiloPreench(EstiloPreenchimento::Solido);
  P.DefineLarguraTraco(1);
  P.DefineCorCaneta(c.zqBlack());
}

}  // namespace qv
