/*
 * Fits straight lines through swing lows and swing highs and follows each to the first close that
 * crosses it. TracaLinhasTendencia drives the pass: LeRegraLinhas decodes the setting,
 * BuscaPivosLinhas collects the pivots, and BuscaLinhas runs once over the lows and once over the
 * highs. The breaks then give the drawn signs and, through ListaRompimentos, the strategy's
 * registrations. Pivots carry the bar that confirms them, so a signal is not dated before its last
 * touch was known.
 */
#include "studies/auto_linhas_tendencia.h"

#include "chart/escala/escala_preco.h"
#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/sinais_estrategia.h"
#include "chart/escala/regressao.h"
#include "platform/aplicacao.h"
#include "chart/pintura/parametros_estrategia.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qv {

namespace {

constexpr int kSlotQuartoEstudo = 3;
constexpr Cor kVermelho = 0x0000FF, kAzul = 0xFF0000, kCiano = 0xFFFF00, kMagenta = 0xFF00FF;

// Closes and line values are compared at 4 decimals, halves to even.
double Quatro(double x) { return std::nearbyint(x * 10000) / 10000; }

// The close of bar j lies on the wrong side of the line.
bool Rompe(const SerieBarras& s, const LinhaTendencia& l, int j) {
  // Equality after rounding is no break: a close of 10.00004 on a line at 10 still holds.
  const double f = Quatro(s.Fech(j)), v = Quatro(l.Valor(j));
  return l.suporte ? f < v : f > v;
}

}  // namespace

// One number carries three choices: 5 becomes 15, a period of 5; 10 stays, a period of 10 with
// growing lines; 25 is a period of 5 with the three-bar pivots. Values of -10 and below switch the
// study off.
RegraLinhas LeRegraLinhas(int LTend1) {
  RegraLinhas r;
  if (LTend1 < 10) LTend1 += 10;
  r.LTend1 = LTend1;
  if (LTend1 <= 0) {
    r.ligada = false;
    r.LTend1 = 0;
    return r;
  }
  r.periodo = LTend1 > 20 ? LTend1 - 20 : LTend1 > 10 ? LTend1 - 10 : LTend1;
  r.tresBarras = LTend1 >= 20;
  r.crescente = LTend1 <= 10;
  return r;
}

PivosLinhas BuscaPivosLinhas(const SerieBarras& s, const RegraLinhas& r) {
  PivosLinhas p;
  const int n = s.n();
  // The cap keeps the sums below small; a period longer than the series just leaves the loop
  // empty.
  const int p_ = std::clamp(r.periodo, 0, n + 3);
  // The whole look-back within bars 1 to n; bar n itself confirms too, so
  // that what bar n knows does not wait for a later bar.
  const int inicio = r.tresBarras ? std::max(p_ + 2, 4) : p_ + 3;
  for (int i = inicio; i <= n; ++i) {
    if (r.tresBarras) {
      // Highs of 10, 11, 12, 11 make bar i - 1 a top, known at bar i.
      if (s.Max(i) < s.Max(i - 1) && s.Max(i - 1) > s.Max(i - 2) && s.Max(i - 2) > s.Max(i - 3))
        p.topos.push_back({i - 1, s.Max(i - 1), i});
      if (s.Min(i) > s.Min(i - 1) && s.Min(i - 1) < s.Min(i - 2) && s.Min(i - 2) < s.Min(i - 3))
        p.fundos.push_back({i - 1, s.Min(i - 1), i});
      continue;
    }
    bool fundo = s.Min(i - 2) <= s.Min(i - 1) && s.Min(i - 2) <= s.Min(i);
    bool topo = s.Max(i - 2) >= s.Max(i - 1) && s.Max(i - 2) >= s.Max(i);
    // Walks back p_ steps from the pivot; equal prices pass. With a period of 2, lows of 12, 11,
    // 10, 10, 11 give a bottom at the third bar, confirmed at the fifth.
    for (int h = 2; h <= p_ + 1 && (fundo || topo); ++h) {
      if (s.Min(i - h - 1) < s.Min(i - h)) fundo = false;
      if (s.Max(i - h - 1) > s.Max(i - h)) topo = false;
    }
    if (fundo) p.fundos.push_back({i - 2, s.Min(i - 2), i});
    if (topo) p.topos.push_back({i - 2, s.Max(i - 2), i});
  }
  return p;
}

std::vector<LinhaTendencia> BuscaLinhas(const SerieBarras& s, const std::vector<PivoLinha>& lista, bool suporte,
                                        const RegraLinhas& r, double LTend2, int LTend3) {
  std::vector<LinhaTendencia> linhas;
  const int n = s.n();
  SomasRegressao somas;
  PivoLinha primeiro;
  std::optional<LinhaTendencia> salva;

  // The saved line runs right from its newest touch to the first close on
  // the wrong side, searched up to bar `ate`; dated no earlier than the
  // touch's confirmation. Ends the line when it breaks.
  auto rompeAte = [&](LinhaTendencia& l, int ate) {
    // A touch at bar 20 confirmed at 22, with a break at 21, ends the line at 21 and dates the
    // signal 22.
    for (int j = l.ultimo.barra; j <= std::min(ate, n); ++j)
      if (Rompe(s, l, j)) {
        l.fim = j;
        l.rompida = true;
        l.barraSinal = std::max(j, l.ultimo.confirmacao);
        return true;
      }
    return false;
  };
  auto encerra = [&](LinhaTendencia l) {
    if (!rompeAte(l, n)) l.fim = n;
    linhas.push_back(l);
    salva.reset();
  };
  auto novaCorrida = [&](const PivoLinha& p) {
    somas = {};
    somas.Acrescenta(p.barra, p.preco);
    primeiro = p;
  };

  for (size_t k = 0; k < lista.size(); ++k) {
    const PivoLinha& p = lista[k];
    // A growing line that breaks before this touch is known ends there.
    if (salva && rompeAte(*salva, p.confirmacao - 1)) {
      linhas.push_back(*salva);
      salva.reset();
      // The touch came too late to extend the broken line, so it opens the next run.
      novaCorrida(p);
      continue;
    }
    if (somas.n == 0) {
      novaCorrida(p);
    } else {
      somas.Acrescenta(p.barra, p.preco);
    }
    if (somas.n < LTend3) continue;
    const std::optional<double> inclinacao = Inclinacao(somas);
    double b = inclinacao.value_or(0);
    const std::optional<double> a = Intercepto(somas, b);
    const std::optional<double> r2 = CoefDeterminacao(somas, b);
    LinhaTendencia l;
    l.suporte = suporte;
    l.primeiro = primeiro;
    l.ultimo = p;
    l.b = b;
    l.a = a.value_or(0);
    // With LTend2 at 85 the fit must exceed 0.85, and both the slope and the end touches must run
    // the side's way: up for supports, down for resistances.
    bool qualifica = inclinacao && a && r2 && *r2 > LTend2 / 100 &&
                     (suporte ? p.preco > primeiro.preco && b > 0.01 : p.preco < primeiro.preco && b < -0.01);
    // One close across the line between its first and last touch disqualifies it.
    for (int j = primeiro.barra; qualifica && j <= p.barra; ++j)
      if (Rompe(s, l, j)) qualifica = false;
    if (qualifica) {
      salva = l;
      // The sums stay, so the next touch is tried on a longer line that would replace this one.
      if (r.crescente) continue;
      encerra(l);
      novaCorrida(p);
      continue;
    }
    // The longer fit failed, so the line saved before this touch is the one kept.
    if (salva) encerra(*salva);
    novaCorrida(p);
  }
  if (salva && somas.n >= LTend3) encerra(*salva);
  return linhas;
}

std::vector<std::string> ListaRompimentos(const std::vector<LinhaTendencia>& linhas) {
  std::vector<std::string> lista;
  for (const LinhaTendencia& l : linhas) {
    if (!l.rompida) continue;
    // Padded to six digits so that text order is bar order: a support broken at bar 42 gives
    // "000042-vend". On one bar "-comp" sorts before "-vend".
    std::string barra = "00000" + std::to_string(l.barraSinal);
    lista.push_back(barra.substr(barra.size() - 6) + (l.suporte ? "-vend" : "-comp"));
  }
  std::sort(lista.begin(), lista.end());
  return lista;
}

void TracaLinhasTendencia(ContextoPintura& c, DadosLegendasEstudos& d) {
  Canvas& P = c.P;
  const VisaoGrafico& v = c.visao;
  if (ParametrosDe(c.j.partes).Sintonia) {
    const ParametrosEstrategia& q = ParametrosDe(c.j.partes);
    d.LTend1 = static_cast<int>(std::nearbyint(q.fVar1_4));
    // A fit outside 50 to 100 falls back to 85, and the touch count below is held at two or more,
    // the fewest that define a line.
    d.LTend2 = q.fVar2_4 < 50 || q.fVar2_4 > 100 ? 85 : q.fVar2_4;
    d.LTend3 = std::max(2, static_cast<int>(std::nearbyint(q.fVar3_4)));
  }
  const RegraLinhas r = LeRegraLinhas(d.LTend1);
  d.LTend1 = r.LTend1;
  if (!c.j.menus.mnuEstudos[3] || !r.ligada) {
    d.LTend1 = 0;
    c.j.menus.mnuEstudos[3] = false;
    return;
  }
  // Any stored value hides the break signs; the lines are still drawn.
  const bool marcas = c.j.config.Le(kAplicacao, "RompLT", "RompLT").empty();
  const bool escuro = c.zqBlack() != 0;
  const EscalaPreco escala = c.Escala();
  const double largura = v.Dias != 0 ? 100.0 / v.Dias : c.W;
  auto dentro = [&](int barra) { return v.Co < barra && barra < v.Cf; };

  const PivosLinhas pivos = BuscaPivosLinhas(c.serie, r);
  std::vector<LinhaTendencia> linhas = BuscaLinhas(c.serie, pivos.fundos, true, r, d.LTend2, d.LTend3);
  const std::vector<LinhaTendencia> resistencias = BuscaLinhas(c.serie, pivos.topos, false, r, d.LTend2, d.LTend3);
  linhas.insert(linhas.end(), resistencias.begin(), resistencias.end());

  P.DefineCorCaneta(c.zqBlack());
  for (const LinhaTendencia& l : linhas) {
    const Cor cor = l.suporte ? kVermelho : escuro ? kCiano : kAzul;
    if (l.rompida && dentro(l.barraSinal) && dentro(l.primeiro.barra) && marcas)
      DesenhaSinal(c, 3, l.suporte, l.suporte ? kMagenta : escuro ? kCiano : kAzul, l.barraSinal, false, "");
    // A line with either end out of view is left out whole, not clipped.
    if (dentro(l.primeiro.barra) && dentro(l.fim)) {
      P.DefineCorCaneta(cor);
      // The stroke starts at the pivot's own price but ends on the fitted line, so it can lean
      // slightly off the fit.
      P.Linha((l.primeiro.barra - v.Co - 0.5) * largura, PrecoParaY(l.primeiro.preco, escala),
              (l.fim - v.Co - 0.5) * largura, PrecoParaY(l.Valor(l.fim), escala));
    }
  }

  if (EstrategiaAplicada(c) && ParametrosDe(c.j.partes).MCompVendLT) {
    c.j.leituras.SaidaStop = 0;  // the stop flag of the chain starts clear
    bool comprado = false, vendido = false;
    // comprado and vendido are shared by the pass and the marking calls, so both work on one
    // position.
    PassoRegistroLinhas(c.n(), ListaRompimentos(linhas), ParametrosDe(c.j.partes).CV, comprado, vendido,
                        [&](int b, LadoLinha lado) {
                          double preco = 0;
                          if (lado == LadoLinha::Compra)
                            MarcaSinalCompra(c, b, kSlotQuartoEstudo, comprado, vendido, c.j.leituras.SaidaStop,
                                             largura, preco);
                          else if (lado == LadoLinha::Venda)
                            MarcaSinalVenda(c, b, kSlotQuartoEstudo, comprado, vendido, c.j.leituras.SaidaStop,
                                            largura, preco);
                          else
                            MarcaSinalZera(c, b, kSlotQuartoEstudo, comprado, vendido, c.j.leituras.SaidaStop,
                                           largura, preco);
                        });
  }
  P.DefineCorCaneta(c.zqBlack());
  c.j.servicos->EscreveLegendas(c);
}

}  // namespace qv
