// The study sections of the legend pass: alarms, automatic analysis,
// strategy, Direz Avara and evolution summary, comparison, channels, SAR,
// HiLo, pivots, Bollinger, Didi, averages, GAP, trend lines, tops and
// bottoms. Texts come from legendas_estudos; drawing and cells go through
// the pass (PassagemLegendas).
#include "chart/legendas/legendas.h"
#include "chart/pintura/parametros_estrategia.h"
#include "chart/carga/chaves_grafico.h"
#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/alarmes.h"
#include "chart/pintura/estudos_tendencia.h"
#include "chart/pintura/estudos_volume.h"
#include "chart/pintura/sinais_estrategia.h"
#include "common/paleta_cores.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"

#include <cmath>
#include <optional>
#include <string>

namespace qv {

namespace {

constexpr double kRaioPonto = 0.6;

// The study inputs of the window; sections that need them draw nothing
// without them.
DadosLegendasEstudos* Dados(PassagemLegendas& p) { return p.e.estudos; }

std::string Simbolo(const PassagemLegendas& p) { return p.c.j.grafico.tagTicker; }

// The last loaded bar's value of the volume series the selector shows,
// rounded to a whole number (halves to even); none without a series.
std::optional<double> VolumeAtual(const ContextoPintura& c) {
  const int n = c.n();
  if (n < 1) return std::nullopt;
  switch (c.j.controles.cboVolume) {
    case SerieVolume::Negocios: return std::nearbyint(c.serie.Neg(n));
    case SerieVolume::Quantidade: return std::nearbyint(c.serie.Vol(n));
    case SerieVolume::Reais: return std::nearbyint(c.serie.Reais(n));
    default: return std::nullopt;
  }
}

bool AlarmePrecoLigado(const PassagemLegendas& p) {
  return p.c.j.config.Le(kAplicacao, "AlarmePreco", Simbolo(p) + "-Status") == "ON";
}

std::optional<double> NivelAlarmePreco(const PassagemLegendas& p) {
  return LeNumero(p.c.j.config.Le(kAplicacao, "AlarmePreco", Simbolo(p) + "-Preco"));
}

// Colour of an average's line: the palette colour named under its key of
// CorMMs; black for an empty or unknown name, or `vazio` when empty.
Cor CorMedia(const PassagemLegendas& p, std::string_view chave, Cor vazio = kCorLegPreto) {
  const std::string nome = p.c.j.config.Le(kAplicacao, kSecaoCorMMs, chave);
  if (nome.empty()) return vazio;
  return CorRGB(nome).value_or(kCorLegPreto);
}

// A filled dot centred on the middle of band k at x = the width of `posicao`.
void Ponto(PassagemLegendas& p, int k, std::string_view posicao, Cor cor) {
  p.P.DefineCorCaneta(cor);
  p.P.DefineCorPreenchimento(cor);
  p.P.Circulo(p.Largura(posicao), p.TopoFaixa(k) + p.h / 2, kRaioPonto, cor);
}

// Box of a fixed sample width on band k, solid fill.
void CaixaFixa(PassagemLegendas& p, int k, std::string_view amostra) {
  p.P.DefineEstiloPreench(EstiloPreenchimento::Solido);
  p.CaixaFaixa(k, p.Largura(amostra), kCorLegCaixa);
}

}  // namespace

// ---------------------------------------------------------------------------

void AlarmesSilenciosos(PassagemLegendas& p) {
  ContextoPintura& c = p.c;
  const MenusPintura& m = c.j.menus;
  const ResultadosEstudos& r = c.j.resultados;
  for (int i = 1; i <= 10; ++i) {
    if (m.mnuMA[i]) p.Passo([&] { VerificaAlarme(c, NomeMedia(false, i), r.UltMMS[i], p.ultimoPreco, "", 0); });
    if (m.mnuME[i]) p.Passo([&] { VerificaAlarme(c, NomeMedia(true, i), r.UltMME[i], p.ultimoPreco, "", 0); });
  }
  if (m.mnuMMVol) {
    p.Passo([&] {
      const auto l = TextoMediaVolume(m.TagMMVol);
      if (l && l->nivel) VerificaAlarme(c, kNomeMediaVolume, l->nivel, VolumeAtual(c), "", 0);
    });
  }
  p.Passo([&] {
    if (AlarmePrecoLigado(p)) VerificaAlarme(c, Simbolo(p), NivelAlarmePreco(p), p.ultimoPreco, "", 0);
  });
}

void LegendaDolarAlarme(PassagemLegendas& p) {
  // A chart in dollars shows no evolution summary.
  if (GraficoEmDolar(Simbolo(p)))
    if (DadosLegendasEstudos* d = Dados(p)) d->mnuDesenhar0 = false;
  if (!AlarmePrecoLigado(p)) return;
  if (!p.Avanca()) return;
  const int k = p.linha;
  p.Passo([&] { VerificaAlarme(p.c, Simbolo(p), NivelAlarmePreco(p), p.ultimoPreco, "Alarme ", k); });
}

void LegendaAnaliseAutomatica(PassagemLegendas& p) {
  if (!p.c.j.menus.mnuEstudos[0]) return;
  if (!p.Avanca()) return;
  const int k = p.linha;
  p.e.lblConfigVisivel = true;
  const DadosLegendasEstudos vazio;
  const DadosLegendasEstudos& d = Dados(p) ? *Dados(p) : vazio;
  const LinhaAnaliseAuto l = TextoAnaliseAutomatica(d.ConfigAnal, d.AAnal, d.Facil);
  p.Passo([&] {
    p.CaixaFaixa(k, p.Largura(l.textoCaixa), kCorLegCaixa);
    p.Pedaco(k, "", l.texto, kCorLegPreto);
  });
  p.Passo([&] {
    p.e.lblConfigX = p.Largura(l.textoConfig);
    p.e.lblConfigY = p.TopoFaixa(k);
  });
}

void LegendaEstrategia(PassagemLegendas& p) {
  ContextoPintura& c = p.c;
  if (!EstrategiaAplicada(c)) return;
  const DadosLegendasEstudos vazio;
  const DadosLegendasEstudos& d = Dados(p) ? *Dados(p) : vazio;

  // Status line, with a continuation row per further filter.
  if (!p.Avanca()) return;
  const int k = p.linha;
  const StatusEstrategia s = TextoStatusEstrategia(d.filtros);
  p.Passo([&] {
    p.DesenhaFaixa(k, s.texto, s.restrita ? kCorLegVermelho : kCorLegCaixa,
                   s.restrita ? kCorLegBranco : kCorLegPreto, s.extras);
  });
  // The position line takes the band under the last row.
  if (!p.Avanca(s.extras + 1)) return;

  // Position line.
  const int n = c.n();
  const double C = n >= 1 ? c.serie.Fech(n) : 0;
  const bool intraday = n >= 1 && c.serie.TemHora(n);
  // Index of the newest bar's day in the per-day tables; -1 outside them.
  const int dia = n >= 1 ? IndiceDia(c.serie.Dia(n)).value_or(-1) : -1;
  const auto pos = TextoPosicaoEstrategia(ListaSinaisDe(c.j.partes), ParametrosDe(c.j.partes).CV != 0, C);
  Cor caixaPosicao = kCorLegCaixa;
  if (pos) {
    caixaPosicao = pos->caixa;
    std::string texto;
    if (d.filtros.booDayTrade && intraday) {
      if (dia >= 0) {
        const auto it = d.ResultadoDia.find(dia);
        texto = TextoPosicaoFinal(pos->texto, pos->resultado + (it == d.ResultadoDia.end() ? 0.0 : it->second));
      } else {
        // A day outside the per-day tables: the position alone.
        texto = pos->texto;
      }
    } else {
      texto = TextoPosicaoFinal(pos->texto, std::nullopt);
    }
    const int kp = p.linha;
    p.Passo([&] {
      p.DesenhaFaixa(kp, texto, caixaPosicao, caixaPosicao == kCorLegVermelho ? kCorLegBranco : kCorLegPreto);
    });
  }
  p.P.DefineCorCaneta(kCorLegPreto);

  // Daily operation limit, while the newest intraday bar is on screen.
  if (c.visao.Cf == n && intraday && d.filtros.OperDia) {
    if (!p.Avanca()) return;
    const int kl = p.linha;
    if (dia < 0) return;
    const auto it = d.OperacoesDia.find(dia);
    const std::string texto = TextoLimiteOperacoes(it == d.OperacoesDia.end() ? 0 : it->second, d.filtros.OperDiaN);
    p.Passo([&] {
      // Filled with the position line's colour, outlined in black.
      p.P.DefineCorPreenchimento(caixaPosicao);
      p.P.Caixa(0, p.TopoFaixa(kl), p.Largura(texto), p.TopoFaixa(kl + 1), kCorLegPreto, false);
      p.Pedaco(kl, "", texto, kCorLegPreto);
    });
  }
}

void LegendaPreEnvio(PassagemLegendas& p) {
  const DadosLegendasEstudos* d = Dados(p);
  if (!d || d->PreEnvio.empty()) return;
  p.Linha("Ordem de Saída Pré-Envio enviada", kCorLegAmarelo, kCorLegPreto);
}

// ---------------------------------------------------------------------------

void LegendasDirezResumo(PassagemLegendas& p) {
  ContextoPintura& c = p.c;
  DadosLegendasEstudos* d = Dados(p);
  if (!d) return;
  const SerieBarras& s = c.serie;
  const int n = c.n();

  if (c.j.menus.mnuSSFut.size() > 0 && c.j.menus.mnuSSFut[0].marcado) {
    // The band is taken before the pane study is looked at.
    if (p.Avanca()) {
      const int k = p.linha;
      p.Passo([&] {
        const std::string painel = c.j.config.Le(kAplicacao, kSecaoLegendaP2_3, std::to_string(p.NumJanela()) + "-1");
        if (const auto l = TextoDirezAvara(painel, d->FiltraSI)) p.DesenhaFaixa(k, l->texto, l->caixa, l->corTexto);
      });
    }
  }

  if (d->mnuUltMaxMin) {
    const int b = c.visao.Cf < n ? c.visao.Cf : n;
    p.Linha(b >= 1 ? TextoUltimoCandle(s.Max(b), s.Min(b)) : std::string(), kCorLegCaixa, kCorLegAzul);
  }

  if (d->mnuDesenhar0) {
    const Cor caixa = CorCaixaResumo(c.zqBlack());
    const Cor tinta = c.zqBlack();
    p.Linha(TextoResumoCabecalho(Simbolo(p), c.j.grafico.mnuCotad), caixa, tinta);
    if (c.j.grafico.valores.periodo != Periodo::Intraday) p.Linha(kTextoResumoPeriodos, caixa, tinta);
    for (int recuo : kRecuosResumo) {
      if (!p.Avanca()) break;
      const int k = p.linha;
      const int z = n - recuo;
      // A row before the first loaded bar keeps its (empty) box.
      const std::string texto = z >= 1 ? TextoResumoLinha(s.Data(z), s.Fech(z), s.Fech(n)) : std::string();
      p.Passo([&] {
        p.P.DefineNegrito(false);
        p.DesenhaFaixa(k, texto, caixa, tinta);
      });
      p.Passo([&] { p.P.DefineNegrito(true); });
    }
  }
}

void LegendasCanalSarHiLo(PassagemLegendas& p) {
  ContextoPintura& c = p.c;
  const MenusPintura& m = c.j.menus;
  const DadosLegendasEstudos vazio;
  const DadosLegendasEstudos& d = Dados(p) ? *Dados(p) : vazio;
  const std::string simbolo = Simbolo(p);

  if (m.mnuEstudos[2] && p.Avanca()) {
    const int k = p.linha;
    const auto outro = SimboloComparado(d.Compara);
    const std::string cabeca = simbolo + " X ";
    // Without "|" there is no compared symbol: no box, only the chart's symbol.
    if (outro) p.Passo([&] { p.CaixaFaixa(k, p.Largura(cabeca + *outro), kCorLegCaixa); });
    p.Passo([&] { p.Pedaco(k, "", cabeca, kCorLegPreto); });
    if (outro) p.Passo([&] { p.Pedaco(k, cabeca, *outro, kCorLegAzul); });
  }

  if (m.mnuEstudos[4]) {
    if (const int k = p.Linha(TextoCanal(d.PeriodoCanal, d.Canal), kCorLegCaixa, kCorLegVinho))
      p.EnviaLegenda(k, RotuloCanal(d.PeriodoCanal), ValorCanal(d.Canal));
  }

  if (m.mnuEstudos[9] && p.Avanca()) {
    const int k = p.linha;
    const ParametrosSar& sar = EstudosTendencia(c).sar;
    p.Passo([&] {
      p.CaixaFaixa(k, p.Largura(TextoSarCaixa(sar.AFs, sar.AFm)), kCorLegCaixa, 1);
      p.Pedaco(k, "", TextoSarParametros(sar.AFs, sar.AFm, sar.SarSuave), kCorLegMagenta);
    });
    p.Passo([&] {
      p.Pedaco(k + 1, "", TextoSarStop(c.j.resultados.SarStop, simbolo, c.j.grafico.valores.titulo), kCorLegMagenta);
    });
    p.Avanca();
  }

  if (m.mnuEstudos[10]) {
    const EstadoEstudosTendencia& t = EstudosTendencia(c);
    p.Linha(TextoHiLo(t.HiLo, t.HiLoRomp), kCorLegCaixa, kCorLegPreto);
  }
}

void LegendaPivot(PassagemLegendas& p) {
  ContextoPintura& c = p.c;
  const auto& niveis = c.j.resultados.niveisPivot;
  if (!c.j.menus.mnuEstudos[8] || !(niveis[kPivot] > 0)) return;
  if (!p.Avanca()) return;
  const int k = p.linha;
  const double C = c.n() >= 1 ? c.serie.Fech(c.n()) : 0;
  const auto linhas = LinhasPivot(niveis, C);
  p.Passo([&] { p.CaixaFaixa(k, p.Largura(TextoCaixaPivot(niveis[kPivot])), kCorLegCaixa, 6); });
  const int n = p.NumJanela();
  for (int i = 0; i < 7; ++i) {
    p.Passo([&] { p.Pedaco(k + i, "", linhas[i].texto, linhas[i].cor); });
    p.EnviaCelula(k + 18 + i, 2 * n - 1, linhas[i].rotulo);
    p.EnviaCelula(k + 18 + i, 2 * n, linhas[i].valor);
  }
  p.P.DefineCorCaneta(c.zqBlack());
  p.Avanca(6);
}

void LegendasBollingerDidi(PassagemLegendas& p) {
  ContextoPintura& c = p.c;
  const MenusPintura& m = c.j.menus;

  if (m.mnuBBand) {
    const int BB = c.j.estudosVolume ? c.j.estudosVolume->BB : kPeriodoBollingerPadrao;
    const ResultadosEstudos& r = c.j.resultados;
    const int cf = c.visao.Cf;
    const bool temBandas = cf >= 1 && static_cast<size_t>(cf) < r.BandaSup.size() &&
                           static_cast<size_t>(cf) < r.BandaMedia.size() && static_cast<size_t>(cf) < r.BandaInf.size() &&
                           cf <= c.n();
    std::optional<LinhasBollinger> b;
    if (temBandas) b = TextosBollinger(BB, r.BandaSup[cf], r.BandaMedia[cf], r.BandaInf[cf], c.serie.Fech(cf));

    if (p.Avanca()) {
      const int k = p.linha;
      if (b) {
        p.Passo([&] {
          p.CaixaFaixa(k, p.Largura(b->texto1), kCorLegCaixa);
          p.Pedaco(k, "", b->pedacos[0], kCorLegAzul);
          p.Pedaco(k, b->pedacos[0], b->pedacos[1], kCorLegPreto);
          p.Pedaco(k, b->pedacos[0] + b->pedacos[1], b->pedacos[2], kCorLegAzul);
        });
        p.EnviaLegenda(k, b->rotulo, b->valor1);
      }
    }
    if (p.Avanca()) {
      const int k = p.linha;
      if (b && b->texto2) {
        p.Passo([&] { p.DesenhaFaixa(k, *b->texto2, kCorLegCaixa, kCorLegAzul); });
        p.EnviaLegenda(k, b->rotulo, *b->valor2);
      } else if (b) {
        // %b and the width have no value: an empty band, the label alone.
        p.EnviaLegenda(k, b->rotulo, "");
      }
    }
  }

  if ((m.mnuDidi[0] || m.mnuDidi[1]) && p.Avanca()) {
    const int k = p.linha;
    p.Passo([&] {
      p.CaixaFaixa(k, p.Largura(kTextoDidi), kCorLegCaixa);
      p.Pedaco(k, "", kTextoDidi, kCorLegMagenta);
    });
    p.Passo([&] { Ponto(p, k, "Didi Index   ", kCorLegMagenta); });
    p.Passo([&] {
      const std::string posVerde = "Didi Index       ";
      Ponto(p, k, posVerde, kCorLegVerdeVivo);
      // The print starts at the green dot's centre, back on the band's top.
      p.P.DefinePontoAtual(p.Largura(posVerde), p.TopoFaixa(k));
      p.P.DefineCorCaneta(c.zqBlack());
      p.P.Imprime(kTextoAgulhadas);
    });
    p.EnviaLegenda(k, std::string(kTextoDidi), "Agulhadas");
  }
}

void LegendasMedias(PassagemLegendas& p) {
  ContextoPintura& c = p.c;
  const MenusPintura& m = c.j.menus;
  const ResultadosEstudos& r = c.j.resultados;
  const EstadoEstudosTendencia& t = EstudosTendencia(c);

  for (const bool exponencial : {false, true}) {
    for (int i = 1; i <= 10; ++i) {
      if (!(exponencial ? m.mnuME[i] : m.mnuMA[i])) continue;
      if (!p.Avanca()) return;
      const int k = p.linha;
      // Envelope items: 0 exponential, 1 simple; they change member 1 only.
      const bool envelope = i == 1 && m.mnuEnvMM[exponencial ? 0 : 1];
      const double valor = exponencial ? r.UltMME[i] : r.UltMMS[i];
      const LinhaMedia l =
          TextoMedia(exponencial, i, exponencial ? t.PMME[i] : t.PMM[i], exponencial ? t.CicloMMe[i] : t.CicloMM[i],
                     valor, m.mnuCiclo, envelope ? std::optional<int>(t.Envelopes) : std::nullopt);
      const std::string nome = NomeMedia(exponencial, i);
      // The cells go before the line is drawn.
      p.EnviaLegenda(k, l.rotulo, l.valor);
      p.Passo([&] { p.DesenhaFaixa(k, l.texto, kCorLegCaixa, CorMedia(p, nome)); });
      p.Passo([&] { VerificaAlarme(c, nome, valor, p.ultimoPreco, l.texto, k); });
    }
  }

  if (m.mnuMMVol && p.Avanca()) {
    const int k = p.linha;
    const auto l = TextoMediaVolume(m.TagMMVol);
    if (!l) return;
    p.Passo([&] {
      p.DesenhaFaixa(k, l->texto, kCorLegCaixa, CorMedia(p, kNomeMediaVolume, kCorLegVermelho));
    });
    p.EnviaLegenda(k, l->rotulo, l->valor);
    if (l->nivel) p.Passo([&] { VerificaAlarme(c, kNomeMediaVolume, l->nivel, VolumeAtual(c), l->texto, k); });
  }
}

void LegendasGapTendenciaTopos(PassagemLegendas& p) {
  ContextoPintura& c = p.c;
  const MenusPintura& m = c.j.menus;
  const DadosLegendasEstudos vazio;
  const DadosLegendasEstudos& d = Dados(p) ? *Dados(p) : vazio;

  if (m.mnuEstudos[6] && p.Avanca()) {
    const int k = p.linha;
    p.Passo([&] {
      CaixaFixa(p, k, "GAP");
      p.Pedaco(k, "", "GAP", kCorLegAzul);
    });
    // Upward gaps are ringed in blue, downward ones in red.
    p.Passo([&] { Ponto(p, k, "GAP   ", kCorLegAzul); });
    p.Passo([&] { Ponto(p, k, "GAP       ", kCorLegVermelho); });
    p.P.DefineEstiloPreench(EstiloPreenchimento::Solido);
  }

  if (m.mnuEstudos[3] && p.Avanca()) {
    const int k = p.linha;
    p.Passo([&] {
      CaixaFixa(p, k, "Linha de Tendência (XXXXXXXX)");
      p.Pedaco(k, "", TextoTendencia(d.LTend1, d.LTend2, d.LTend3), kCorLegAzul);
    });
  }

  if (m.mnuEstudos[7] && p.Avanca()) {
    const int k = p.linha;
    const auto cores = CoresToposFundos(c.zqBlack());
    p.Passo([&] {
      CaixaFixa(p, k, "Topos e Fundos (XX)");
      p.Pedaco(k, "", TextoToposFundos(d.TopFund), kCorLegAzul);
    });
    p.Passo([&] { Ponto(p, k, "Topos e Fundos (XX)   ", cores[0]); });
    p.Passo([&] { Ponto(p, k, "Topos e Fundos (XX)       ", cores[1]); });
  }
}

}  // namespace qv
