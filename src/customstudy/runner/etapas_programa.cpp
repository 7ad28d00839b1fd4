#include "customstudy/runner/etapas_programa.h"

#include "chart/pintura/estado_sinais_grafico.h"
#include "customstudy/compila_formula.h"
#include "customstudy/runner/carrega_param_p2.h"
#include "customstudy/runner/generico.h"
#include "customstudy/runner/leituras.h"
#include "customstudy/runner/painel_auxiliar.h"
#include "customstudy/runner/progresso.h"
#include "customstudy/runner/series_escala.h"
#include "platform/aplicacao.h"
#include "platform/canvas_nulo.h"
#include "platform/script/contexto_script.h"
#include "studies/botoes_paineis.h"
#include "chart/pintura/parametros_estrategia.h"

namespace qv {

namespace {

int Janela(const ContextoPintura& c) { return c.j.grafico.valores.janela; }

void CopiaParametros(const ParametrosEstudoJanela& p, ExecucaoEstudoPers& e) {
  e.fVar = p.fVar;
  if (e.Index >= 0 && e.Index < 3) {
    e.SVPainel = p.SVPainel[static_cast<size_t>(e.Index)];
    e.SCPainel = p.SCPainel[static_cast<size_t>(e.Index)];
  }
  e.LZEstudo = p.LZEstudo;
  if (e.Index >= 0 && e.Index <= 3) e.Escada = p.EscadaPainel[static_cast<size_t>(e.Index)];
}

ParametrosEstudoJanela ParametrosDe(const ExecucaoEstudoPers& e) {
  ParametrosEstudoJanela p;
  p.iSVC = std::to_string(e.Index);
  p.fVar = e.fVar;
  if (e.Index >= 0 && e.Index < 3) {
    p.SVPainel[static_cast<size_t>(e.Index)] = e.SVPainel;
    p.SCPainel[static_cast<size_t>(e.Index)] = e.SCPainel;
  }
  p.LZEstudo = e.LZEstudo;
  if (e.Index >= 0 && e.Index <= 3) p.EscadaPainel[static_cast<size_t>(e.Index)] = e.Escada;
  return p;
}

// The rule pass of one study: its rules, or the crossing mode of an
// auxiliary pane, bar after bar.
class RegrasDoEstudo : public PassoRegrasBarra {
 public:
  RegrasDoEstudo(ExecucaoEstudoPers& e, SinalizadorEstudo& s) : e_(e), s_(s) {}
  bool TemRegra() const override { return TemRegras(e_.regras); }
  void Barra(int i) override { PassoSinais(e_, i, cruzamento_, s_); }

 private:
  ExecucaoEstudoPers& e_;
  SinalizadorEstudo& s_;
  EstadoCruzamento cruzamento_;
};

}  // namespace

void EtapasPrograma::Generico(ContextoPintura& c, ExecucaoEstudoPers& e) {
  ParametrosEstudoJanela p = ParametrosDe(e);
  RegrasEstudo regras;
  PedidoGenerico pedido;
  pedido.Perguntas = 0;
  pedido.GIndex = 4;
  pedido.Reload3 = 0;
  pedido.NumJanela = Janela(c);
  const ResultadoGenerico r = qv::Generico(e.Estudo, pedido, p, regras, nullptr, nullptr);
  // A study without a stored definition (or an unreadable one) changes nothing.
  if (r.fim != FimGenerico::Feito) return;
  CopiaParametros(p, e);
  e.regras = regras;
}

void EtapasPrograma::CarregaParamP2(ContextoPintura& c, ExecucaoEstudoPers& e) { CarregaParamP2DoPainel(c, e); }

void EtapasPrograma::CalculaEspecial(ContextoPintura& c, EstudoEspecial tipo, ExecucaoEstudoPers& e) {
  const SerieBarras& s = c.serie;
  std::vector<double> maximas(static_cast<size_t>(s.n()) + 1), minimas(maximas.size()), fechamentos(maximas.size());
  for (int i = 1; i <= s.n(); ++i) {
    maximas[static_cast<size_t>(i)] = s.Max(i);
    minimas[static_cast<size_t>(i)] = s.Min(i);
    fechamentos[static_cast<size_t>(i)] = s.Fech(i);
  }
  const BarrasEspecial barras{maximas, minimas, fechamentos};
  switch (tipo) {
    case EstudoEspecial::Z3aV: CalculaZ3aV(barras, e.fVar, e.L); break;
    case EstudoEspecial::StopATR: {
      ParametrosEstrategia& par = ParametrosDe(c.j.partes);
      std::array<double, 4> copias{par.fVar1_4, par.fVar2_4, par.fVar3_4, par.fVar4_4};
      VariaveisStopATR(ParametrosDe(c.j.partes).Sintonia, e.fVar, copias);
      par.fVar1_4 = copias[0], par.fVar2_4 = copias[1], par.fVar3_4 = copias[2], par.fVar4_4 = copias[3];
      CalculaStopATR(barras, e.fVar, e.L);
      break;
    }
    case EstudoEspecial::KeltnerBeta: CalculaKeltnerBeta(barras, e.fVar, e.L); break;
    case EstudoEspecial::Nenhum: break;
  }
}

std::optional<std::string> EtapasPrograma::EstudoGuardado(ContextoPintura& c, int painel) {
  std::string nome = qv::EstudoGuardado(Janela(c), painel);
  if (nome.empty()) return std::nullopt;
  return nome;
}

ResultadoAvaliacao EtapasPrograma::Avalia(ContextoPintura& c, ExecucaoEstudoPers& e, JanelaEstudosPers& j) {
  LigaGraficoEstudo(c, e, j);
  RodadaEstudo r;
  r.janela = Janela(c);
  r.painel = e.Index;
  r.estudo = e.Estudo;
  r.grafico = GraficoDoCabecalho(c.j.controles.txtDados);
  const auto chave = std::make_pair(r.janela, e.Index);
  r.completo = completo_[chave];
  completo_[chave] = false;
  r.config = c.j.config;
  const std::string estudo = e.Estudo;
  const ResultadoReuso res = cache_.Obtem(j.grafico, r, [this, &estudo, chave](GraficoEstudoPers& g, int inicio) {
    ++avaliacoes_.rodadas;
    // The deadline covers the whole evaluation, every bar and line.
    if (g.motor) g.motor->Contexto().DefinePrazo(std::chrono::steady_clock::now() + prazo_);
    RelatorioCompila rel;
    CompilaFormula(g, estudo, inicio, CaminhoAvaliacao::Compilado, &rel);
    if (g.motor) g.motor->Contexto().LimpaPrazo();
    if (rel.falha.empty())
      falhas_.erase(chave);
    else
      falhas_[chave] = rel.falha;
  });
  if (const auto f = falhas_.find(chave); f != falhas_.end()) RelataFalhaEstudo(c, estudo, f->second);
  if (res.modo == ModoReuso::Completo) ++avaliacoes_.completas;
  digest_[chave] = res.digest;
  if (res.interrompido) {
    // No values: the pane waits, and the housekeeping timer does not run it
    // again (it would only run out of time again, holding the window).
    interrompido_[chave] = true;
    if (res.modo != ModoReuso::Restaurado) {
      j.estado.FlagEstPers[static_cast<size_t>(e.Index)] = true;
      j.estado.ContaRecarga[static_cast<size_t>(e.Index)] = 0;
    }
    lidas_.erase(chave);
    return ResultadoAvaliacao::Espera;
  }
  interrompido_.erase(chave);
  if (res.modo == ModoReuso::Completo) {
    // A full evaluation starts the count of the pane's waiting displays
    // afresh; restores and continuations keep it.
    j.estado.FlagEstPers[static_cast<size_t>(e.Index)] = true;
    j.estado.ContaRecarga[static_cast<size_t>(e.Index)] = 0;
  }
  // Values restored under the same digest and range are the ones read last
  // time (the reuse gives the same values for them): reading 10,000 texts
  // per line again would be most of a repaint's time.
  LinhasLidas& lidas = lidas_[chave];
  const bool mesmas = lidas.lidas && res.modo == ModoReuso::Restaurado && lidas.digest == res.digest &&
                      lidas.Co == j.grafico.Co && lidas.Cf == j.grafico.Cf;
  if (!mesmas) {
    // A continuation or another digest changes some elements only (on a
    // live feed, the newest bars): an unchanged text reads as before.
    for (size_t k = 0; k < 4; ++k) LeTextosMudados(j.grafico.ValoresL[k], lidas.textos[k], lidas.L[k]);
    lidas.flecha = SerieDeFlechas(j.grafico.ValoresFlecha);
    lidas.lidas = true;
    lidas.digest = res.digest;
    lidas.Co = j.grafico.Co;
    lidas.Cf = j.grafico.Cf;
  }
  for (size_t k = 0; k < 4; ++k) e.L[k] = lidas.L[k];
  e.Flecha = lidas.flecha;
  return ResultadoAvaliacao::Pronto;
}

void EtapasPrograma::LimpaEstrategia(ContextoPintura& c, int painel, JanelaEstudosPers& j) {
  EtapasEstudoPers::LimpaEstrategia(c, painel, j);
  ApagaEstadoEArquivoPainel(Janela(c), painel);
  cache_.EsquecePainel(Janela(c), painel);
}

bool EtapasPrograma::Espera(ContextoPintura& c, const ExecucaoEstudoPers& e, JanelaEstudosPers& j) {
  const auto k = static_cast<size_t>(e.Index);
  const auto chave = std::make_pair(Janela(c), e.Index);
  bool marca = true;
  if (interrompido_.count(chave)) {
    marca = false;
  } else if (!e.Estudo.empty() && digest_.count(chave)) {
    switch (cache_.ResultadosZerados(digest_[chave])) {
      case RespostaZeros::Recalcula:
        // One full recompute of values that are all zero.
        completo_[chave] = true;
        return true;
      case RespostaZeros::MostraEMarca: break;
      case RespostaZeros::MostraSemMarca: marca = false; break;
    }
  }
  EntradaProgresso entrada;
  entrada.painel = e.Index;
  entrada.registro = c.j.config.Le(kAplicacao, kSecaoProgressoEstPers, ChavePainel(chave.first, e.Index));
  entrada.zqBlack = c.zqBlack();
  // A pane reduced by its header button (fm(pane).Tag "1") shows the bar
  // without the percentage.
  entrada.semTexto =
      c.j.config.Le(kAplicacao, kSecaoPainelReduzido, ChavePainelReduzido(chave.first, e.Index)) == "1";
  // Values still all zero after their one recompute are shown once more
  // with the pane's reload mark cleared, so the housekeeping timer stops
  // running the pane again.
  entrada.marca = marca;
  CanvasNulo semPainel;
  Canvas& tela = e.Index < 3 && c.j.P2[k] ? *c.j.P2[k] : semPainel;
  std::string semJanela;
  EstadoSinaisGrafico* s = c.j.sinaisGrafico;
  std::string& marcaRecarga = s ? s->marcaRecarga[k] : semJanela;
  const FimProgresso fim = ExibeProgresso(tela, entrada, j.estado.ContaRecarga[k], marcaRecarga);
  if (fim != FimProgresso::Reinicia) return false;
  ApagaEstadoPainel(chave.first, e.Index);
  completo_[chave] = true;
  return true;
}

std::unique_ptr<PassoRegrasBarra> EtapasPrograma::Regras(ContextoPintura&, ExecucaoEstudoPers& e,
                                                         MarcasSinalEstudo& marcas) {
  return std::make_unique<RegrasDoEstudo>(e, marcas);
}

void EtapasPrograma::PintaAuxiliar(ContextoPintura& c, const ExecucaoEstudoPers& e, JanelaEstudosPers& j,
                                   PassoRegrasBarra* regras) {
  const auto k = static_cast<size_t>(e.Index);
  PassoSinalBarra sinal;
  if (regras) sinal = [regras](int barra) { regras->Barra(barra); };
  PintaEstudoPainelAuxiliar(c, e, j.estado.MaxPainel[k], j.estado.MinPainel[k], j.estado.TitX, sinal);
}

void EtapasPrograma::Planilha(ContextoPintura& c, const ExecucaoEstudoPers& e) {
  // The auxiliary pane sends its own cells.
  if (e.Index == 3) EnviaPlanilhaEstPers(c, e);
}

void EtapasPrograma::EsqueceJanela(int janela) {
  auto daJanela = [janela](auto& mapa) {
    std::erase_if(mapa, [janela](const auto& item) { return item.first.first == janela; });
  };
  daJanela(digest_);
  daJanela(completo_);
  daJanela(lidas_);
  daJanela(interrompido_);
  daJanela(falhas_);
}

}  // namespace qv
