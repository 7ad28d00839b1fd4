#include "customstudy/runner/leituras.h"

#include "chart/pintura/contexto_pintura.h"
#include "chart/legendas/titulo_estudo.h"
#include "customstudy/runner/linhas_estudo.h"
#include "customstudy/textos_formula.h"
#include "platform/numeros.h"
#include "studies/osciladores_quadro.h"

namespace qv {

namespace {

constexpr Cor kCorLinhaZeroEscala = 0xFF0000;  // RGB(0, 0, 255)

// One tick of the value scale at y, labelled with `valor` so that the
// label's middle is level with the tick.
void TiqueEscala(Canvas& tela, double y, double valor) {
  tela.Linha(99.9, y, 100.1, y);
  const std::string rotulo = FormataNumero(valor, 2, true);
  tela.DefinePontoAtual(100.3, y - tela.AlturaTexto(TextoNumero(valor)) / 2);
  tela.Imprime(rotulo);
}

// The text a line holds at bar b, as the spreadsheet cells show it: empty
// for an empty element (and for a text that is no number, whose characters
// the run does not keep).
std::string TextoElemento(const SerieEstudo& serie, int b) {
  if (!serie.Numero(b)) return {};
  return TextoValor(serie.v[static_cast<size_t>(b)]);
}

}  // namespace

void LeiturasEstudo(QuadroOscilador& q, const ExecucaoEstudoPers& e, double& TitX) {
  Canvas& tela = q.P2();
  for (size_t k = 0; k < 4; ++k) {
    const AparenciaLinha& aparencia = e.aparencia[k];
    if (!aparencia.cor) continue;
    double valor = 0;
    // A text that reads as no number cannot be formatted: no read-out, and
    // the next one takes its place.
    if (!ValorDesenhavel(e.L[k], e.Cf, valor)) continue;
    tela.DefineCorCaneta(*aparencia.cor);
    EscreveValorEstudo(tela, static_cast<int>(k) + 1, valor, TitX);
  }
}

void EscalaValoresEstudo(QuadroOscilador& q, const ExecucaoEstudoPers& e) {
  if (e.SVPainel == 0 && e.SCPainel == 0) {
    q.EscalaDireita(2);
    return;
  }
  Canvas& tela = q.P2();
  const auto nivel = [&](double valor) {
    tela.DefineEstiloTraco(EstiloLinha::Solido);
    tela.DefineCorCaneta(q.Tinta());
    TiqueEscala(tela, q.Y(valor), valor);
  };
  nivel(e.SCPainel);
  if (const auto z = LeNumero(e.LZEstudo)) {
    tela.DefineEstiloTraco(EstiloLinha::Solido);
    tela.DefineCorCaneta(kCorLinhaZeroEscala);
    TiqueEscala(tela, q.Y(*z), *z);
    tela.DefineCorCaneta(q.Tinta());
  }
  nivel(e.SVPainel);
}

std::string CelulaTituloEstudo(const std::string& Estudo, const std::array<double, 4>& fVar) {
  std::string variaveis;
  for (double v : fVar) {
    if (!(v > 0)) continue;
    if (!variaveis.empty()) variaveis += ", ";
    variaveis += TextoNumero(v);
  }
  if (variaveis.empty()) return Estudo + " ";
  return Estudo + " (" + variaveis + ")";
}

std::string CelulaValorEstudo(const ExecucaoEstudoPers& e) {
  std::string valor;
  for (size_t k = 0; k < 4; ++k) {
    const std::string texto = TextoElemento(e.L[k], e.n);
    if (texto.empty()) continue;
    valor += (k == 0 ? "L1: " : " - L" + std::to_string(k + 1) + ": ") + texto;
  }
  return valor;
}

void EnviaPlanilhaEstPers(ContextoPintura& c, const ExecucaoEstudoPers& e) {
  std::string titulo = CelulaTituloEstudo(e.Estudo, e.fVar);
  std::string valor = CelulaValorEstudo(e);
  if (e.Index >= 0 && e.Index <= 2) {
    EscalaPainelOsc& escala = c.j.escalaP2[static_cast<size_t>(e.Index)];
    escala.celulaTitulo = std::move(titulo);
    escala.celulaValor = std::move(valor);
  } else if (e.Index == 3) {
    c.j.resultados.celulaTituloPreco = std::move(titulo);
    c.j.resultados.celulaValorPreco = std::move(valor);
  }
}

}  // namespace qv
