// The stochastic pane in its three modes: fast (ER), slow (EL) and fast with
// slow (ERL).
#include "indicadores/valores_estudo.h"
#include "chart/pintura/parametros_estrategia.h"
#include "indicadores/osc_estocastico.h"
#include "indicadores/tabela_estudos.h"
#include "studies/osc_pintores.h"
#include "studies/osc_rotulos.h"
#include "studies/osc_sinais.h"
#include "studies/osciladores_quadro.h"
#include "studies/osciladores_valores.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qv {

int PintaEstocastico(ContextoPintura& c, double W, int modo, int k) {
  QuadroOscilador q(c, W, k);
  if (!q.Valido()) return modo;
  const ParametrosNiveis p = ParametrosComNiveis(q);
  // A study stored with a positive second variable shows the slow lines with
  // the fast one; the optimisation keeps the mode it asked for.
  if (!ParametrosDe(c.j.partes).Sintonia && p.segunda > 0) modo = 2;
  if (modo != 1 && modo != 2) modo = 0;
  static constexpr const char* kSigla[] = {"ER (", "EL (", "ERL ("};
  // The pane's tag as the table of studies gives it, which the strategy runs read back.
  const DescricaoEstudo& estRapido = *EstudoDoId("EstocasticoRapido");
  const std::string_view tag =
      modo == 1 ? EstudoDoId("EstocasticoLento")->tag : modo == 2 ? estRapido.tagJunto : estRapido.tag;
  const std::string nome = kSigla[modo] + std::to_string(p.periodo) + ")";
  IniciaPassagemSinais(c);
  q.Inicia(nome + " - SV: " + std::to_string(p.sv) + "% - SC: " + std::to_string(p.sc) + "%", tag);

  const size_t tamanho = c.serie.Fechs().size();
  SeriesGuardadas& g = q.Guardadas();
  // After a live tick only the newest values move.
  if (const int desde = g.Desde({c.serie.Maximos(), c.serie.Minimos(), c.serie.Fechs()},
                                {static_cast<double>(OsciladorGuardado::Estocastico), static_cast<double>(p.periodo),
                                 static_cast<double>(modo), static_cast<double>(p.sv), static_cast<double>(p.sc)})) {
    const std::vector<double>& principal = g.Serie(modo == 1 ? 1 : 0);
    if (desde > 0) {
      RenovaEstocastico(c.serie.Maximos(), c.serie.Minimos(), c.serie.Fechs(), p.periodo, desde,
                        {g.Serie(0), g.Serie(1), g.Serie(2)});
      if (modo == 1)
        RenovaSinaisCruzamentoNiveis(principal, p.sv, p.sc, desde, g.Leitura());
      else
        RenovaSinaisEstocasticoRapido(principal, p.sv, p.sc, desde, g.Leitura());
    } else {
      CalculaEstocastico(c.serie.Maximos(), c.serie.Minimos(), c.serie.Fechs(), p.periodo,
                         {g.Serie(0, tamanho, kSemValor), g.Serie(1, tamanho, kSemValor),
                          g.Serie(2, tamanho, kSemValor)});
      g.Leitura().assign(tamanho, DecisaoOsc::Zera);
      if (modo == 1)
        SinaisCruzamentoNiveis(principal, p.sv, p.sc, g.Leitura());
      else
        SinaisEstocasticoRapido(principal, p.sv, p.sc, g.Leitura());
    }
    g.Prontas();
  }
  const std::vector<double>& rapido = g.Serie(0);
  const std::vector<double>& lentoK = g.Serie(1);
  const std::vector<double>& lentoD = g.Serie(2);
  const std::vector<double>& principal = modo == 1 ? lentoK : rapido;
  const std::vector<DecisaoOsc>& leitura = g.Leitura();
  PublicaSerieOsc(c, principal);
  q.DefineFaixa(100, 0);
  const Cor corPrincipal = q.CorPrincipal();
  const Cor corLentoK = q.Escuro() ? kCorAmarelo : kCorVermelhoEscuro;
  switch (modo) {
    case 1: PassagemSinaisELinhas(q, leitura, {{lentoD, kCorVermelho}, {lentoK, corPrincipal}}); break;
    case 0: PassagemSinaisELinhas(q, leitura, {{lentoK, kCorVermelho}, {rapido, corPrincipal}}); break;
    default:
      // The slow %K is drawn last in its own colour. Drawn first in red as
      // well, it was covered at every bar by that last line, which nothing
      // drawn later in the bar crosses out: the red copy is left out.
      PassagemSinaisELinhas(q, leitura, {{rapido, corPrincipal}, {lentoD, kCorVermelho}, {lentoK, corLentoK}});
  }

  q.LinhaHorizontal(p.sv, kCorVerdeNivel, EstiloLinha::Solido);
  q.LinhaHorizontal(p.sc, kCorVermelhoEscuro, EstiloLinha::Solido);
  const int cf = std::min(q.Cf(), q.N());
  RotuloNivel(q, p.sc, q.Tinta());
  RotuloNivel(q, ValorNaBarra(principal, cf), corPrincipal);
  if (modo == 2) RotuloNivel(q, ValorNaBarra(lentoK, cf), corLentoK);
  RotuloNivel(q, p.sv, q.Tinta());
  q.Planilha(nome, TextoPlanilha(ValorNaBarra(principal, q.N()), -1));
  return modo;
}

}  // namespace qv
