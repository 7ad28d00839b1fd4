/*
 * Turns a study's four value series into pen strokes on an auxiliary pane, with x counted from bar
 * Co and y taken from the pane's scale. PassaBarrasEstudo is the core: for each bar it runs the
 * signal step, sets the pen, reads both ends through ValorDesenhavel and hands them to
 * SegmentoEstudo. The pen is state shared by all the steps, so each one sets what it relies on or
 * inherits what the step before left.
 */
#include "customstudy/runner/linhas_estudo.h"

#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/sinais_estrategia.h"
#include "customstudy/runner/leituras.h"
#include "platform/numeros.h"
#include "studies/osciladores_quadro.h"

namespace qv {

namespace {

constexpr Cor kCorSobreVenda = 0x00C000;   // RGB(0, 192, 0)
constexpr Cor kCorSobreCompra = 0x0000FF;  // RGB(255, 0, 0)

// Bar Co stands at x = 0: with Co = 100 and CatWidth = 2, bar 103 lies at x = 6.
double XBarra(const ExecucaoEstudoPers& e, int b) { return (b - e.Co) * e.CatWidth; }

}  // namespace

void DefineCanetaLinha(Canvas& tela, const AparenciaLinha& aparencia) {
  if (aparencia.cor) tela.DefineCorCaneta(*aparencia.cor);
  // A style outside the enum is not cast; the pen then keeps the style of whatever was drawn
  // before.
  if (aparencia.estilo >= 0 && aparencia.estilo <= static_cast<int>(EstiloLinha::InternoSolido))
    tela.DefineEstiloTraco(static_cast<EstiloLinha>(aparencia.estilo));
  tela.DefineLarguraTraco(aparencia.espessura);
}

void SegmentoEstudo(Canvas& tela, double x0, double y0, double x1, double y1, bool escada) {
  if (!escada) {
    tela.Linha(x0, y0, x1, y1);
    return;
  }
  tela.Linha(x0, y0, x0, y1);
  tela.Linha(x0, y1, x1, y1);
}

bool ValorDesenhavel(const SerieEstudo& serie, int b, double& valor) {
  if (b < 0 || b >= serie.Tamanho() || serie.e[static_cast<size_t>(b)] == EstadoValor::Vazio) {
    valor = 0;
    return true;
  }
  // PassaBarrasEstudo then drops both segments that touch this bar, which leaves a gap instead of
  // a fall to 0.
  if (serie.e[static_cast<size_t>(b)] == EstadoValor::Texto) return false;
  valor = serie.v[static_cast<size_t>(b)];
  return true;
}

void LinhaZeroEstudo(QuadroOscilador& q, const ExecucaoEstudoPers& e) {
  const auto z = LeNumero(e.LZEstudo);
  if (!z) return;
  Canvas& tela = q.P2();
  tela.DefineCorCaneta(q.Tinta());
  tela.Linha(0, q.Y(*z), 100, q.Y(*z));
}

void MarcaEstrategiaEstudo(QuadroOscilador& q, const ExecucaoEstudoPers& e) {
  const RegistroSinais* r = RegistroDaJanela(q.Pintura());
  if (!r) return;
  const auto k = static_cast<size_t>(e.Index);
  // Index picks the pane's entry in both masks, so it must be 0 to 2; PintaEstudoPainelAuxiliar
  // returns early for other panes.
  if (r->mascaras.MascaraCompra[k] != 1 && r->mascaras.MascaraVenda[k] != 1) return;
  Canvas& tela = q.P2();
  const Cor cor = q.Escuro() ? kCorFaixaEscura : kCorFaixaClara;
  tela.DefineCorCaneta(cor);
  tela.DefineCorPreenchimento(cor);
  tela.DefineEstiloTraco(EstiloLinha::Solido);
  tela.DefineEstiloPreench(EstiloPreenchimento::LinhasHorizontais);
  tela.Caixa(-1, 5, -0.5, 90, cor, false);
  // The signal marks drawn later in the pane are not hatched.
  tela.DefineEstiloPreench(EstiloPreenchimento::Transparente);
}

void PassaBarrasEstudo(QuadroOscilador& q, const ExecucaoEstudoPers& e, int primeira, double& TitX,
                       const PassoSinalBarra& sinal) {
  Canvas& tela = q.P2();
  for (int i = primeira; i <= e.Cf; ++i) {
    // A bar whose signal step fails still gets its segments.
    if (sinal) {
      try {
        sinal(i);
      } catch (...) {
      }
    }
    // A segment starts at the bar before, so bar Co would begin left of x = 0. With Co = 50 the
    // first one runs from bar 50 to 51. Earlier bars only get their signal step.
    if (i <= e.Co || i <= 1) continue;
    for (size_t k = 0; k < 4; ++k) {
      const AparenciaLinha& aparencia = e.aparencia[k];
      if (!aparencia.cor) continue;
      DefineCanetaLinha(tela, aparencia);
      double a = 0, b = 0;
      if (!ValorDesenhavel(e.L[k], i - 1, a) || !ValorDesenhavel(e.L[k], i, b)) continue;
      SegmentoEstudo(tela, XBarra(e, i - 1), q.Y(a), XBarra(e, i), q.Y(b), e.Escada);
    }
    // Sits after the skip above, so a window with Cf at or below Co shows no read-outs.
    if (i == e.Cf) LeiturasEstudo(q, e, TitX);
  }
}

void LinhasNivelEstudo(QuadroOscilador& q, const ExecucaoEstudoPers& e) {
  Canvas& tela = q.P2();
  tela.DefineCorCaneta(q.Tinta());
  tela.DefineEstiloTraco(EstiloLinha::Solido);
  tela.DefineLarguraTraco(1);
  // The pen is reset before this return, so a study without levels does not leave its last line's
  // colour, style and width to the next step.
  if (e.SVPainel == 0 && e.SCPainel == 0) return;
  // A level left at 0 is drawn at 0: both belong to the study's levels.
  tela.DefineCorCaneta(kCorSobreVenda);
  tela.Linha(0, q.Y(e.SVPainel), 100, q.Y(e.SVPainel));
  tela.DefineCorCaneta(kCorSobreCompra);
  tela.Linha(0, q.Y(e.SCPainel), 100, q.Y(e.SCPainel));
}

}  // namespace qv
