/*
 * Runs the legend pass and holds the drawing and sheet helpers its sections share. EscreveLegendas
 * builds a fresh PassagemLegendas, lets the sheet feed go first, runs either the silent alarm
 * checks or the full list of sections, and ends both forms with the custom study's line. The
 * counter `linha` ties the sections together: each new line takes the next band, so the order of
 * the calls is the order on screen.
 */
#include "chart/legendas/legendas.h"

#include "chart/legendas/planilha_link.h"
#include "platform/numeros.h"

#include <algorithm>
#include <vector>
#include <limits>
#include <stdexcept>

namespace qv {

PassagemLegendas::PassagemLegendas(ContextoPintura& ctx, EstadoLegendas& estado)
    : c(ctx), e(estado), P(ctx.P) {
  // Measured once, before the pass turns bold on, so the bands keep one height for the whole run.
  h = P.AlturaTexto("M");
}

bool PassagemLegendas::Avanca(int passos) {
  // Added as int so the sum cannot wrap in 16 bits: 32767 + 1 gives 32768 and is refused.
  const int novo = static_cast<int>(linha) + passos;
  if (novo > std::numeric_limits<int16_t>::max() || novo < std::numeric_limits<int16_t>::min()) {
    ultimoErro = 6;  // overflow: the counter keeps its value
    return false;
  }
  linha = static_cast<int16_t>(novo);
  return true;
}

int PassagemLegendas::Linha(std::string_view texto, Cor caixa, Cor corTexto) {
  if (!Avanca()) return 0;
  const int k = linha;
  Passo([&] { DesenhaFaixa(k, texto, caixa, corTexto); });
  return k;
}

void PassagemLegendas::CaixaFaixa(int k, double largura, Cor caixa, int faixasExtras) {
  P.DefineCorCaneta(caixa);
  P.DefineCorPreenchimento(caixa);
  // The bottom edge is the top of the band after the last one: k = 2 with one extra band fills
  // bands 2 and 3.
  P.Caixa(0, TopoFaixa(k), largura, TopoFaixa(k + 1 + faixasExtras), caixa, false);
}

void PassagemLegendas::DesenhaFaixa(int k, std::string_view texto, Cor caixa, Cor corTexto,
                                    int faixasExtras) {
  std::vector<std::string_view> linhas;
  for (size_t ini = 0;;) {
    const size_t fim = texto.find('\n', ini);
    std::string_view l = texto.substr(ini, fim == std::string_view::npos ? std::string_view::npos : fim - ini);
    // Drops the "\r" of a "\r\n" break, so it is neither measured nor printed.
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    linhas.push_back(l);
    if (fim == std::string_view::npos) break;
    ini = fim + 1;
  }
  double largura = 0;
  for (std::string_view l : linhas) largura = std::max(largura, P.LarguraTexto(l));
  // The box goes first because it would cover the text. Its height comes from `faixasExtras`, not
  // from the rows found, so the caller passes the number of rows less one.
  CaixaFaixa(k, largura, caixa, faixasExtras);
  P.DefineCorCaneta(corTexto);
  int r = k;
  for (std::string_view l : linhas) {
    P.DefinePontoAtual(0, TopoFaixa(r++));
    P.Imprime(l);
  }
  // Printing leaves the print position at the start of the next band.
  P.DefinePontoAtual(0, TopoFaixa(r));
}

void PassagemLegendas::Pedaco(int k, std::string_view antes, std::string_view pedaco, Cor cor) {
  // The width is taken in the current font, so bold must be as it was when `antes` was printed.
  P.DefinePontoAtual(antes.empty() ? 0 : P.LarguraTexto(antes), TopoFaixa(k));
  P.DefineCorCaneta(cor);
  P.Imprime(pedaco);
}

bool PassagemLegendas::EnviaPlanilha() const { return e.linkPlanilha && !e.PlanilhaDDE.empty(); }

int PassagemLegendas::NumJanela() const { return c.j.grafico.valores.janela; }

LinkPlanilhas& PassagemLegendas::Link() const {
  // Inside EnviaCelula this throw lands in Passo: the cell is skipped and the pass goes on.
  if (!e.planilhas) throw std::logic_error("Legendas sem o link de planilhas");
  return *e.planilhas;
}

void PassagemLegendas::EnviaCelula(int linhaCelula, int coluna, std::string_view texto) {
  if (!EnviaPlanilha()) return;
  Passo([&] { Link().Poke(e.PlanilhaDDE, linhaCelula, coluna, texto); });
}

void PassagemLegendas::EnviaLegenda(int k, std::string_view rotulo, std::string_view valor) {
  const int n = NumJanela();
  EnviaCelula(k + 18, 2 * n - 1, rotulo);
  EnviaCelula(k + 18, 2 * n, valor);
}

// ---------------------------------------------------------------------------

void EscreveLegendas(ContextoPintura& c, EstadoLegendas& e) {
  PassagemLegendas p(c, e);
  e.lblConfigVisivel = false;

  // Must precede the sections, since it clears the study cells they fill, and must precede
  // `completa`, since it may switch the link off.
  if (p.EnviaPlanilha()) AlimentaPlanilha(p);

  p.linha = 0;
  p.Passo([&] { p.ultimoPreco = c.n() >= 1 ? c.serie.Fech(c.n()) : 0; });

  // The link needs the full form: its sections send their values while they
  // draw. The switch alone counts here, with or without a sheet name.
  const bool completa = e.mnuMostrarParam || e.linkPlanilha;
  if (!completa) {
    p.Passo([&] { AlarmesSilenciosos(p); });
    if (c.j.menus.mnuEstudos[0]) {
      e.lblConfigVisivel = true;
      e.lblConfigX = 0;
      e.lblConfigY = p.TopoFaixa(1);
    }
    // Far enough below zero that the custom study's line, which needs a positive counter, is not
    // drawn.
    p.linha = -1000;
  } else {
    p.Passo([&] {
      p.P.DefineNegrito(true);
      p.P.DefinePontoAtual(0, 110);
    });
    p.Passo([&] { LegendaDolarAlarme(p); });
    p.Passo([&] { LegendaAnaliseAutomatica(p); });
    p.Passo([&] { LegendaEstrategia(p); });
    p.Passo([&] { LegendaPreEnvio(p); });
    p.Passo([&] { LegendasDirezResumo(p); });
    p.Passo([&] { LegendasCanalSarHiLo(p); });
    p.Passo([&] { LegendaPivot(p); });
    p.Passo([&] { LegendasBollingerDidi(p); });
    p.Passo([&] { LegendasMedias(p); });
    p.Passo([&] { LegendasGapTendenciaTopos(p); });
  }
  LegendaEstudoPersonalizado(p);
}

}  // namespace qv
