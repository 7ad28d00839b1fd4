#include "customstudy/runner/painel_auxiliar.h"

#include "chart/pintura/apoio_pintura.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/legendas/titulo_estudo.h"
#include "customstudy/runner/leituras.h"
#include "platform/numeros.h"
#include "studies/osciladores_quadro.h"

#include <cmath>

namespace qv {

std::string TituloEstudoPers(const std::string& Estudo, const std::array<double, 4>& fVar) {
  std::string parametros = " (";
  for (double v : fVar)
    if (v != 0) parametros += TextoNumero(v) + ", ";
  if (parametros.ends_with(", ")) {
    parametros.resize(parametros.size() - 2);
    parametros += ")";
  }
  if (parametros == " (") parametros.clear();
  return "::" + Estudo + parametros;
}

FaixaEstudoPers AlargaFaixaEstudo(double MaxPainel, double MinPainel) {
  FaixaOsc faixa{MaxPainel, MinPainel};
  const double m = faixa.Margem(0.07, true);
  FaixaEstudoPers f;
  f.MaxPainel = faixa.max;
  // A lower bound that lands on 0 would put a study that never goes below
  // 0 on the pane's bottom edge: it goes down by the margin instead.
  f.MinPainel = faixa.min == 0 ? ArredondaDuasCasas(-m) : faixa.min;
  const double faixaValores = f.MaxPainel - f.MinPainel;
  f.prepara = std::isfinite(faixaValores) && faixaValores > 0;
  f.Fator = f.prepara ? 100 / faixaValores : 100;
  return f;
}

void PintaEstudoPainelAuxiliar(ContextoPintura& c, const ExecucaoEstudoPers& e, double& MaxPainel, double& MinPainel,
                               double& TitX, const PassoSinalBarra& sinal) {
  if (e.Index < 0 || e.Index > 2) return;
  const auto k = static_cast<size_t>(e.Index);
  QuadroOscilador q(c, e.CatWidth, e.Index);
  const std::string titulo = TituloEstudoPers(e.Estudo, e.fVar);

  // The pane's scale, published for everything that reads the pane later in
  // this paint and until the next one (crosshair read-out, drawn objects).
  const FaixaEstudoPers f = AlargaFaixaEstudo(MaxPainel, MinPainel);
  MaxPainel = f.MaxPainel;
  MinPainel = f.MinPainel;
  EscalaPainelOsc& escala = c.j.escalaP2[k];
  escala.MaxP2 = f.MaxPainel;
  escala.MinP2 = f.MinPainel;
  escala.Fator = f.Fator;
  escala.fVar = e.fVar;

  if (f.prepara) {
    pintura::Protegido([&] {
      RotuloPainel rotulo;
      const MedidasPainel medidas{c.j.xMax, c.j.yMax, c.zqBlack(), c.visao.Dias};
      TituloEstudo(q.P2(), rotulo, titulo, medidas, TitX);
    });
  }
  // The window shows each pane's title from what its painter left in this
  // paint; a pane that keeps its picture keeps its title too.
  c.j.controles.tituloP2[k] = titulo;
  c.j.controles.tagP2[k] = e.Estudo;

  pintura::Protegido([&] { LinhaZeroEstudo(q, e); });
  if (e.Strat) pintura::Protegido([&] { MarcaEstrategiaEstudo(q, e); });
  // In strategy mode the signals cover the whole history; only the visible
  // bars are drawn.
  const int primeira = e.Strat ? 1 : e.Co + 1;
  pintura::Protegido([&] { PassaBarrasEstudo(q, e, primeira, TitX, sinal); });
  pintura::Protegido([&] { LinhasNivelEstudo(q, e); });
  pintura::Protegido([&] { EscalaValoresEstudo(q, e); });

  if (c.j.sinaisGrafico) c.j.sinaisGrafico->avaliacaoRunner[k] = false;
  pintura::Protegido([&] { EnviaPlanilhaEstPers(c, e); });
}

}  // namespace qv
