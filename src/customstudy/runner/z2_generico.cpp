/*
 * Runs one custom study in one pane: settles its name and variables, evaluates its formulas, then
 * hands the lines and their rule pass to the paint. z2_Generico builds a new ExecucaoEstudoPers
 * for each attempt, Prepara fills it and chooses between painting and waiting, and CaudaEPinta
 * finishes a run that has something to paint. What outlives an attempt sits in JanelaEstudosPers
 * (flags, wait counts, extremes, the engine's view) and in the chart window (variable copies,
 * reload marks, the warning text). The EtapasEstudoPers stages depend on their order, as later
 * ones read what earlier ones left in the run.
 */
#include "customstudy/runner/z2_generico.h"

#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura/estudos_volume.h"
#include "chart/pintura/sinais_estrategia.h"
#include "customstudy/barras_das_linhas.h"
#include "customstudy/compila_formula.h"
#include "customstudy/runner/generico.h"
#include "customstudy/runner/carrega_param_p2.h"
#include "customstudy/runner/progresso.h"
#include "customstudy/runner/reuso.h"
#include "customstudy/runner/series_escala.h"
#include "layout/estudos_embutidos.h"
#include "platform/aplicacao.h"
#include "platform/caminhos.h"
#include "studies/texto_estudo_painel.h"
#include "chart/pintura/parametros_estrategia.h"

#include <algorithm>

namespace qv {

namespace {

std::string TextoDoPainel(const ContextoPintura& c, int painel) {
  return c.j.config.Le(kAplicacao, SecaoEstudoPainel(painel), ChaveEstudoPainel(c.j.grafico.valores.janela));
}

std::array<double, 4> CopiasDoPainel(const ContextoPintura& c, int painel) {
  if (painel >= 0 && painel < 3) return c.j.escalaP2[static_cast<size_t>(painel)].fVar;
  const ParametrosEstrategia& p = ParametrosDe(c.j.partes);
  return {p.fVar1_4, p.fVar2_4, p.fVar3_4, p.fVar4_4};
}

void GravaCopiasPainel(ContextoPintura& c, int painel, const std::array<double, 4>& v) {
  if (painel >= 0 && painel < 3) {
    c.j.escalaP2[static_cast<size_t>(painel)].fVar = v;
  } else if (painel == 3) {
    ParametrosEstrategia& p = ParametrosDe(c.j.partes);
    p.fVar1_4 = v[0];
    p.fVar2_4 = v[1];
    p.fVar3_4 = v[2];
    p.fVar4_4 = v[3];
  }
}

// The reader captures the address of the settings object, not the context, because
// LigaGraficoEstudo stores it in the engine's view, which outlives the run. The settings object
// must live as long as that view may be used.
LeituraConfig LeituraDaJanela(const ContextoPintura& c) {
  const ConfigPintura* config = &c.j.config;
  return [config](std::string_view secao, std::string_view chave) { return config->Le(kAplicacao, secao, chave); };
}

EstadoSinaisGrafico* Sinais(ContextoPintura& c) { return c.j.sinaisGrafico; }

}  // namespace

// Resets the flags of all panes at once; the pane number is not used here.
void EtapasEstudoPers::LimpaEstrategia(ContextoPintura&, int, JanelaEstudosPers& j) { j.estado.FlagEstPers = {}; }

// ---- least stages ----

void EtapasMinimas::CarregaParamP2(ContextoPintura& c, ExecucaoEstudoPers& e) { CarregaParamP2DoPainel(c, e); }

std::optional<std::string> EtapasMinimas::EstudoGuardado(ContextoPintura& c, int painel) {
  const LeituraEstudoPainel lido = LeEstudoPainel(TextoDoPainel(c, painel));
  if (!lido.estudo || !lido.estudo->personalizado) return std::nullopt;
  return lido.estudo->nome;
}

ResultadoAvaliacao EtapasMinimas::Avalia(ContextoPintura& c, ExecucaoEstudoPers& e, JanelaEstudosPers& j) {
  // Stays set until CaudaEPinta lowers it, so a run that evaluates but ends up waiting leaves it
  // set.
  j.estado.FlagEstPers[static_cast<size_t>(e.Index)] = true;
  AvaliaFormulas(c, e, j, e.Strat ? 1 : 0);
  // The settings store skips a write of the text it already holds.
  c.j.config.Grava(kAplicacao, kSecaoResultadosEstPers, ChavePainel(c.j.grafico.valores.janela, e.Index),
                   TextoResultados(j.grafico));
  return ResultadoAvaliacao::Pronto;
}

// Both ways out return false, so with these stages z2_Generico never takes its second turn. With
// the count at 119, the next wait makes 120 and sets the mark; the one after makes 121, clears the
// mark and starts the count again from 0. The price pane is counted too but gets no mark.
bool EtapasMinimas::Espera(ContextoPintura& c, const ExecucaoEstudoPers& e, JanelaEstudosPers& j) {
  const auto k = static_cast<size_t>(e.Index);
  EstadoSinaisGrafico* s = Sinais(c);
  // A study that keeps giving no value is not run again for ever: after
  // 121 waits the pane stops asking for its study.
  if (++j.estado.ContaRecarga[k] > 120) {
    j.estado.ContaRecarga[k] = 0;
    if (s) s->marcaRecarga[k].clear();
    return false;
  }
  if (s && e.Index < 3) s->marcaRecarga[k] = std::string(kTextoRecarregue);
  return false;
}

// ---- shared steps ----

void LigaGraficoEstudo(ContextoPintura& c, const ExecucaoEstudoPers& e, JanelaEstudosPers& j) {
  // The view borrows pointers to the window's bars, day tables and script module but copies the
  // variables. It must therefore be bound again at each evaluation, after the variables are
  // settled, or the formulas would run on the previous run's values.
  GraficoEstudoPers& g = j.grafico;
  g.serie = &c.serie;
  // With no day tables the pointer is null, and SubstituiSeries then leaves the daily names in the
  // formula text as they are.
  g.dias = c.j.estudosVolume ? &c.j.estudosVolume->dias : nullptr;
  g.ultDataPivot = &c.j.resultados.UltDataPivot;
  g.Co = e.Co;
  g.Cf = e.Cf;
  g.fVar = e.fVar;
  g.iSVC = std::to_string(e.Index);
  g.simbolo = c.j.grafico.tagTicker;
  g.titulo = c.j.grafico.valores.titulo;
  g.periodo = std::string(TextoPeriodo(c.j.grafico.valores.periodo));
  g.intervalo = c.j.grafico.valores.intervalo;
  g.pastaIntegra = PastaPrograma() + "/Integra";
  g.motor = &j.motor;
  g.LeConfig = LeituraDaJanela(c);
}

void RelataFalhaEstudo(ContextoPintura& c, const std::string& estudo, const std::string& falha) {
  if (falha.empty()) return;
  std::string& aviso = c.j.grafico.avisoEstudos;
  const std::string texto = "Estudo \"" + estudo + "\" não pôde ser calculado: " + falha;
  // A substring search keeps a failure that several panes or runs report from being added twice.
  if (aviso.find(texto) != std::string::npos) return;
  if (!aviso.empty()) aviso += "  |  ";
  aviso += texto;
}

void AvaliaFormulas(ContextoPintura& c, ExecucaoEstudoPers& e, JanelaEstudosPers& j, int inicio) {
  LigaGraficoEstudo(c, e, j);
  GraficoEstudoPers& g = j.grafico;
  RelatorioCompila rel;
  CompilaFormula(g, e.Estudo, inicio, CaminhoAvaliacao::Compilado, &rel);
  // A failure is reported but does not stop the run: the lines are still read from whatever values
  // the engine holds.
  RelataFalhaEstudo(c, e.Estudo, rel.falha);
  for (size_t k = 0; k < 4; ++k) e.L[k] = SerieDeTextos(g.ValoresL[k]);
  e.Flecha = SerieDeFlechas(g.ValoresFlecha);
}

void CarregaParamP2DoPainel(ContextoPintura& c, ExecucaoEstudoPers& e) {
  ParametrosEstudoJanela p;
  qv::CarregaParamP2(TextoDoPainel(c, e.Index), e.Index, p);
  e.fVar = p.fVar;
  // Only the auxiliary panes have levels in these arrays; for the price pane the run keeps the
  // levels it already had.
  if (e.Index >= 0 && e.Index < 3) {
    e.SVPainel = p.SVPainel[static_cast<size_t>(e.Index)];
    e.SCPainel = p.SCPainel[static_cast<size_t>(e.Index)];
  }
  e.LZEstudo = p.LZEstudo;
}

// If the copies hold 14 and the pane text says 9, a run under Sintonia uses 14 and leaves the text
// unread, levels and zero line included. Otherwise it uses 9 and the copies become 9.
void VariaveisDoPainel(ContextoPintura& c, ExecucaoEstudoPers& e, EtapasEstudoPers& etapas) {
  if (ParametrosDe(c.j.partes).Sintonia) {
    e.fVar = CopiasDoPainel(c, e.Index);
  } else {
    etapas.CarregaParamP2(c, e);
    GravaCopiasPainel(c, e.Index, e.fVar);
  }
}

// ---- the run ----

namespace {

enum class Fim { Pinta, Espera, Encerra };

// One run up to its paint: the line looks, the study named, the formulas
// evaluated or the kept results taken; Fim::Pinta leaves e ready for the
// common tail.
Fim Prepara(ContextoPintura& c, ExecucaoEstudoPers& e, int& Index, EtapasEstudoPers& etapas, JanelaEstudosPers& j,
            bool& cauda) {
  e.Index = Index;
  e.aparencia = LeAparenciaLinhas(LeituraDaJanela(c), e.Estudo, Index);
  cauda = false;
  if (e.Estudo == kMarcaCargaEstPers) {
    // The pane's last study, its name checked as any name that becomes a
    // settings section.
    const auto guardado = etapas.EstudoGuardado(c, Index);
    e.Estudo = guardado && NomeEstudoValido(*guardado) ? *guardado : std::string();
    if (e.Estudo.empty()) return Fim::Espera;
  } else if (ExecutaEstudoEspecial(c, e, Index, etapas, j)) {
    cauda = true;
    return Fim::Pinta;
  }
  // Formula path.
  etapas.Generico(c, e);
  // Must follow Generico, which sets the definition's default variables: the pane's own values
  // have to replace the defaults, not the other way round.
  VariaveisDoPainel(c, e, etapas);
  j.motor.PulaScript = false;
  if (e.Strat && c.sessao.UsaProc) {
    // A strategy search over processed studies: evaluated from the first
    // visible bar and painted at once, nothing kept.
    AvaliaFormulas(c, e, j, 0);
    etapas.LimpaEstrategia(c, Index, j);
    cauda = true;
    return Fim::Pinta;
  }
  if (etapas.Avalia(c, e, j) == ResultadoAvaliacao::Espera) return Fim::Espera;
  // After the evaluation (the results were kept by it; the look read with
  // the study's own name, definition and variables again).
  e.aparencia = LeAparenciaLinhas(LeituraDaJanela(c), e.Estudo, Index);
  etapas.Generico(c, e);
  VariaveisDoPainel(c, e, etapas);
  j.motor.PulaScript = false;
  if (Index < 3) {
    const auto [maximo, minimo] = ExtremosPainel(e, e.Co, e.Cf);
    j.estado.MaxPainel[static_cast<size_t>(Index)] = maximo;
    j.estado.MinPainel[static_cast<size_t>(Index)] = minimo;
    // Both extremes at zero count as lines with nothing to show, so the pane waits instead of
    // painting. They are stored before this test, so a waiting pane holds zeros.
    if (maximo == 0 && minimo == 0) return Fim::Espera;
  }
  return Fim::Pinta;
}

void CaudaEPinta(ContextoPintura& c, ExecucaoEstudoPers& e, EtapasEstudoPers& etapas, JanelaEstudosPers& j) {
  const auto k = static_cast<size_t>(e.Index);
  j.estado.FlagEstPers[k] = false;
  EstadoSinaisGrafico* s = Sinais(c);
  if (s) s->marcaRecarga[k].clear();
  FechaFlecha(e.Flecha, e.n);

  const LeituraConfig le = LeituraDaJanela(c);
  std::array<std::string, 4> definicoes;
  for (int k = 0; k < 4; ++k)
    definicoes[static_cast<size_t>(k)] = le(SecaoLinhaEstudo(e.Estudo, k + 1), std::to_string(e.Index));
  e.PrimeiraBarra = PrimeirasBarrasDasLinhas(definicoes, e.fVar);
  MarcasSinalEstudo marcas(c, e.Index, e.CatWidth);
  // The rule pass sends its calls to marcas, so marcas is declared first and destroyed last. The
  // paint only borrows the pass, which is null for a study without rules.
  const std::unique_ptr<PassoRegrasBarra> regras = etapas.Regras(c, e, marcas);
  if (e.Index == 3)
    PintaEstudoPainelPreco(c, e, regras.get());
  else
    etapas.PintaAuxiliar(c, e, j, regras.get());
  if (s) s->avaliacaoRunner[k] = false;
  etapas.Planilha(c, e);
}

}  // namespace

void z2_Generico(ContextoPintura& c, double CatWidth, std::string Estudo, int& Index, EtapasEstudoPers& etapas,
                 JanelaEstudosPers& j) {
  // The pane number indexes the per-pane arrays further down without another check, so nothing
  // outside 0..3 may pass.
  if (Index < 0 || Index > 3) return;
  const bool Strat = EstrategiaAplicada(c);
  VisaoGrafico& v = c.visao;
  if (!Strat && v.Cf == 0) return;
  // Only a strategy run gets here without a visible range, and it is given the last Dias bars:
  // with 500 bars and Dias at 120, Cf becomes 500 and Co 380. This is written to the context's own
  // view, so it remains after the run.
  if (v.Cf == 0) {
    v.Cf = c.n();
    v.Co = c.n() - v.Dias;
  }
  // At most one restart in place when the waiting display asks for it.
  for (int volta = 0; volta < 2; ++volta) {
    ExecucaoEstudoPers e;
    e.Estudo = Estudo;
    e.Index = Index;
    e.CatWidth = CatWidth;
    e.Strat = Strat;
    e.Co = v.Co;
    e.Cf = std::min(v.Cf, c.n());
    e.n = c.n();
    bool cauda = false;
    const Fim fim = Prepara(c, e, Index, etapas, j, cauda);
    if (fim == Fim::Pinta) {
      CaudaEPinta(c, e, etapas, j);
      return;
    }
    if (fim == Fim::Encerra || !etapas.Espera(c, e, j)) return;
    // Carries a name restored from the load mark into the second turn, which then need not look it
    // up. An empty name keeps the mark, so the lookup is tried again.
    if (!e.Estudo.empty()) Estudo = e.Estudo;
  }
}

}  // namespace qv
