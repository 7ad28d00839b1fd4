// The bar painter: the per-paint values, the steps before the bars (list
// search, state reset, title, day shading), the bar loop with the last-price
// box, the order of every later step and the closing steps.
#include "chart/escala/escala_preco.h"
#include "chart/pintura/parametros_estrategia.h"
#include "chart/carga/chaves_grafico.h"
#include "chart/pintura/apoio_pintura.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/sinais_estrategia.h"
#include "chart/pintura/textos_pintura.h"
#include "chart/carga/titulo_grafico.h"
#include "common/conversoes.h"
#include "common/paleta_cores.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"
#include "platform/relogio.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace qv {

namespace {

using pintura::Protegido;

constexpr double kFio = 0.001;  // hair width of shadows and range lines

std::string ChavePeriodo(const ContextoPintura& c) {
  return CodigoPeriodo(c.j.grafico.valores.periodo, c.j.grafico.valores.intervalo);
}

// Live-newest-bar test of the bar loop.
bool BarraVivaNova(const ContextoPintura& c, int i) {
  const VisaoGrafico& v = c.visao;
  return c.j.SessaoOnLine && i >= v.Cf && v.Cf >= c.n() && !c.j.menus.gravar;
}

// Live-marker test of the last visible bar.
bool MarcadorVivo(const ContextoPintura& c) {
  const VisaoGrafico& v = c.visao;
  return (c.j.SessaoOnLine || c.sessao.ModoTeste != "Teste") && v.Cf >= c.n() && !c.j.menus.gravar;
}

void ZeraEstadoPintura(ContextoPintura& c) {
  NovaPinturaDosSinais(c);
  ListaSinaisDe(c.j.partes).clear();
  c.j.leituras.registrosPainel.fill(0);
  for (EscalaPainelOsc& e : c.j.escalaP2) e.celulaTitulo.clear(), e.celulaValor.clear();
  c.j.resultados.celulaTituloPreco.clear();
  c.j.resultados.celulaValorPreco.clear();
}

void TituloJanela(ContextoPintura& c) {
  ValoresGrafico& val = c.j.grafico.valores;
  val.titulo = TituloPintura(val.titulo, c.j.grafico.tagTicker, ChavePeriodo(c));
  if (auto legenda = LegendaTarefasPintura(val.titulo, val.janela)) c.j.grafico.legendaBarra = std::move(*legenda);
}

void ValoresDaPintura(ContextoPintura& c) {
  VisaoGrafico& v = c.visao;
  // A view without slots paints as one slot rather than dividing by zero.
  c.W = 100.0 / (v.Dias >= 1 ? v.Dias : 1);
  c.B = c.W * 60 / 100;
  c.P.DefineEstiloPreench(EstiloPreenchimento::Solido);
  ControlesPintura& k = c.j.controles;
  k.lineBarVisivel = false;
  if (!c.j.menus.gravar && v.Cf < c.n()) k.picBarVisivel = false;
  k.txtUltVisivel = false;

  c.d = v.ZZ ? 0 : 1;
  if (c.escalaLog) {
    if (auto l = LogComFator(v.Maximo, c.chkLogTag)) v.Maximo = *l;
    if (auto l = LogComFator(v.Minimo, c.chkLogTag)) v.Minimo = *l;
  }
  v.Fator = FatorEscala(v.Maximo, v.Minimo);
}

// Every other trading day of an intraday view gets a hatched background and,
// unless switched off, a dash-dot line at each day change.
void SombreiaDias(ContextoPintura& c) {
  Canvas& P = c.P;
  const VisaoGrafico& v = c.visao;
  const bool escuro = c.zqBlack() != 0;
  P.DefineEstiloTraco(EstiloLinha::Invisivel);
  const auto dataA = DataParaAMD(c.serie.Data(v.Co + 1));
  const auto dataB = DataParaAMD(c.serie.Data(v.Cf));
  bool sombreado = !(dataA && dataB && *dataA == *dataB);
  P.DefineCorPreenchimento(escuro ? 0x151515 : 0xFFFFDA);
  P.DefineEstiloPreench(escuro ? EstiloPreenchimento::DiagonalDescendente : EstiloPreenchimento::CruzDiagonal);
  const Cor corLinha = escuro ? 0x404040 : 0xE0E0E0;

  // Bars past the newest one have no date and are not painted.
  const int ultima = std::min(v.Cf, c.n());
  int a = 0;
  for (int i = v.Co + c.d; i <= ultima;) {
    const std::string dia = c.serie.Data(i).substr(0, 8);
    int fim = i;
    while (fim + 1 <= ultima && c.serie.Data(fim + 1).substr(0, 8) == dia) ++fim;
    const int b = a + (fim - i + 1);
    if (sombreado) {
      P.Caixa(a * c.W, 10, b * c.W, 110, corLinha, false);
      if (c.linhasDia) {
        P.DefineCorCaneta(corLinha);
        P.DefineEstiloTraco(EstiloLinha::TracoPonto);
        if (a > 0) P.Linha(a * c.W, 0, a * c.W, 110);
        if (b * c.W < 100) P.Linha(b * c.W, 0, b * c.W, 110);
        P.DefineEstiloTraco(EstiloLinha::Invisivel);
      }
    }
    sombreado = !sombreado;
    a = b;
    i = fim + 1;
  }
  P.DefineEstiloPreench(EstiloPreenchimento::Solido);
  P.DefineEstiloTraco(EstiloLinha::Solido);
}

// Log transform of one element of the four copies; an element without a
// logarithm keeps its value.
void ConverteLog(ContextoPintura& c, int i) {
  for (std::vector<double>* serie : {&c.xAb, &c.xMa, &c.xMI, &c.xFe}) {
    if (i < 0 || static_cast<size_t>(i) >= serie->size()) continue;
    if (auto l = LogComFator((*serie)[i], c.chkLogTag)) (*serie)[i] = *l;
  }
}

// The rise and fall fills of the candles, from their palette names: the names
// stay the same through one bar loop, so they are read once per paint.
struct CoresBarras {
  Cor alta = 0, baixa = 0;
};

// lote, when given, takes the bar's boxes in place of the canvas.
void DesenhaBarra(ContextoPintura& c, int i, const CoresBarras& cores, LoteCaixas* lote) {
  Canvas& P = c.P;
  const VisaoGrafico& v = c.visao;
  const int slot = i - v.Co - c.d;
  const double esquerda = slot * c.W;
  const double corpo = esquerda + (c.W - c.B) / 2;
  const double centro = corpo + c.B / 2;
  P.DefinePontoAtual(corpo, 0);

  const double ab = c.xAb[i], fe = c.xFe[i];
  const bool sobe = fe >= ab;
  const double yMin = c.Y(c.xMI[i]), yAb = c.Y(ab), yFe = c.Y(fe), yMax = c.Y(c.xMa[i]);

  const ControlesPintura& k = c.j.controles;
  const Cor preench = sobe ? cores.alta : cores.baixa;
  P.DefineCorPreenchimento(preench);
  if (c.j.menus.mnuCorSombra) P.DefineCorCaneta(preench);
  const Cor zq = c.zqBlack();
  if (zq == 0 && P.CorCaneta() == 0xFFFFFF) P.DefineCorCaneta(0);
  if (zq == 0xFFFFFF && P.CorCaneta() == 0) P.DefineCorCaneta(0xFFFFFF);
  const Cor caneta = P.CorCaneta();
  const bool viva = BarraVivaNova(c, i);
  const auto caixa = [&](double x1, double y1, double x2, double y2) {
    if (lote)
      lote->Acrescenta(x1, y1, x2, y2, caneta, preench, false);
    else
      P.Caixa(x1, y1, x2, y2, caneta, false);
  };

  switch (k.optGraf) {
    case TipoGrafico::Barra:
      caixa(corpo, yAb, centro, yAb);
      caixa(centro, yMin, centro + kFio, yMax);
      if (!viva) caixa(centro + kFio, yFe, centro + kFio + c.B / 2, yFe);
      break;
    case TipoGrafico::Candle:
      if (viva) break;
      caixa(centro, yMin, centro + kFio, sobe ? yAb : yFe);
      caixa(corpo + kFio, yAb, corpo + kFio + c.B, yFe);
      caixa(centro + kFio, sobe ? yFe : yAb, centro + 2 * kFio, yMax);
      break;
    case TipoGrafico::Linha: {
      const double anterior = i == 1 ? fe : c.xFe[i - 1];
      P.DefineLarguraTraco(2);
      if (!viva) P.Linha(esquerda, c.Y(anterior), esquerda + c.W, yFe);
      P.DefineLarguraTraco(1);
      break;
    }
    case TipoGrafico::Nenhum:
      break;
  }
}

// The close of the last visible bar: a short line to the price axis and a
// black box with the price in white in the right margin.
void CaixaUltimoPreco(ContextoPintura& c) {
  Canvas& P = c.P;
  const int cf = c.visao.Cf;
  const double fe = c.xFe[cf];
  const double yC = c.Y(fe);
  P.Linha(100.1 - c.W * 40 / 2 / 100, yC, 100, yC);
  P.DefineCorCaneta(c.zqBlack());
  P.DefineCorPreenchimento(0);
  P.DefineNegrito(true);
  const double preco = c.escalaLog ? ExpComFator(fe, c.chkLogTag).value_or(fe) : fe;
  const std::string texto = FormataNumero(preco, 2, true);
  const double altura = P.AlturaTexto(texto);
  const double largura = P.LarguraTexto(texto);
  // A close at the very top or bottom of the scale keeps its box whole
  // inside the pane, next to its line.
  const double meia = std::abs(altura);
  const double topo = P.EscalaTopo(), base = P.EscalaTopo() + P.EscalaAltura();
  const double yCaixa = topo - base > 4 * meia ? std::clamp(yC, base + meia, topo - meia) : yC;
  P.Caixa(100.1, yCaixa - altura, 100.25 + largura, yCaixa + altura, c.zqBlack(), false);
  P.DefinePontoAtual(100.2, yCaixa - altura / 2);
  P.DefineCorCaneta(0xFFFFFF);
  P.Imprime(texto);
  P.DefineCorCaneta(c.zqBlack());
  P.DefineNegrito(false);
}

// The registered steps of one moment of the road, by their order.
void PassosDoMomento(ContextoPintura& c, MomentoPintura momento) {
  for (const PassoPintura* passo : c.j.passos)
    if (passo->Momento() == momento) Protegido([&] { passo->Executa(c); });
}

void LacoBarras(ContextoPintura& c) {
  VisaoGrafico& v = c.visao;
  const int primeira = v.Co + c.d;
  const bool pivot = c.j.menus.mnuEstudos[8];
  const CoresBarras cores{CorRGB(c.j.controles.cboAlta).value_or(0), CorRGB(c.j.controles.cboBaixa).value_or(0)};
  // The bars' boxes wait in one batch until something else is drawn: a
  // bar's pivot levels or the marks of a step of the bar, the last price or
  // the end of the loop.
  const TipoGrafico tipo = c.j.controles.optGraf;
  thread_local LoteCaixas lote;
  lote.Limpa();
  LoteCaixas* const espera = tipo == TipoGrafico::Barra || tipo == TipoGrafico::Candle ? &lote : nullptr;
  // Whether the batch's last box came after the bar's own settings of the
  // current point and the fill colour, which were made at once: when not,
  // those are put back after the boxes.
  bool caixaPorUltimo = false;
  const auto desenhaLote = [&] {
    if (lote.Vazio()) return;
    Canvas& P = c.P;
    const double x = P.PontoAtualX(), y = P.PontoAtualY();
    const Cor fundo = P.CorPreenchimento();
    P.Caixas(lote);
    lote.Limpa();
    if (!caixaPorUltimo) {
      P.DefinePontoAtual(x, y);
      if (P.CorPreenchimento() != fundo) P.DefineCorPreenchimento(fundo);
    }
  };
  const std::function<void()> antesDeDesenhar = desenhaLote;
  PassosPintura porBarra;
  for (const PassoPintura* passo : c.j.passos)
    if (passo->Momento() == MomentoPintura::CadaBarra) porBarra.push_back(passo);
  for (int i = primeira; i <= v.Cf; ++i) {
    if (pivot && i == primeira) Protegido([&] { CarregaPivot(c); });
    if (i > c.n()) break;
    if (c.escalaLog) ConverteLog(c, i);
    const size_t antes = lote.Tamanho();
    Protegido([&] { DesenhaBarra(c, i, cores, espera); });
    caixaPorUltimo = lote.Tamanho() > antes;
    c.P.DefineCorCaneta(c.zqBlack());
    if (pivot)
      Protegido([&] { DesenhaNiveisPivot(c, i, antesDeDesenhar); });
    else
      ZeraNiveisPivot(c);
    for (const PassoPintura* passo : porBarra) Protegido([&] { passo->ExecutaBarra(c, i, antesDeDesenhar); });
    if (i == v.Cf) Protegido(desenhaLote);
    if (i == v.Cf) {
      if (MarcadorVivo(c))
        PassosDoMomento(c, MomentoPintura::UltimoPrecoVivo);
      else
        Protegido([&] { CaixaUltimoPreco(c); });
    }
  }
  Protegido(desenhaLote);
}

void PassosFinais(ContextoPintura& c) {
  VisaoGrafico& v = c.visao;
  const ServicosPintura& g = *c.j.servicos;
  PassosDoMomento(c, MomentoPintura::Fechamento);
  Protegido([&] { g.EscreveLegendas(c); });
  if (v.ZZ) v.Co = 1;

  const Periodo periodo = c.j.grafico.valores.periodo;
  if ((periodo == Periodo::Semanal || periodo == Periodo::Mensal) && !c.j.SessaoOnLine &&
      AteParentese(c.j.controles.txtDados) != AteParentese(c.j.grafico.valores.titulo)) {
    c.j.controles.tagTimerQM =
        std::to_string(static_cast<long long>(ArredondaCasas(c.relogio.SegundosDesdeMeiaNoite(), 0)));
    c.atualizaDepois = true;
  }
}

}  // namespace

void Display_Bars(ContextoPintura& c) {
  VisaoGrafico& v = c.visao;
  MenusPintura& m = c.j.menus;
  const ServicosPintura& g = *c.j.servicos;

  PassosDoMomento(c, MomentoPintura::Inicio);
  if (c.encerrada) return;
  Protegido([&] { ZeraEstadoPintura(c); });
  c.comprado = c.vendido = false;
  Protegido([&] { c.linhasDia = c.j.config.Le(kAplicacao, kSecaoPref, kChaveFundoIntraVert).empty(); });
  PassosDoMomento(c, MomentoPintura::AntesTitulo);
  Protegido([&] { TituloJanela(c); });
  if (c.j.grafico.tagTicker.empty()) {
    c.encerrada = true;
    return;
  }
  Protegido([&] { g.PosicionaControles(c); });
  Protegido([&] { ValoresDaPintura(c); });
  Protegido([&] { g.ConSup(c); });
  if (c.j.grafico.valores.periodo == Periodo::Intraday &&
      c.j.config.Le(kAplicacao, kSecaoPref, kChaveFundoIntra) != "False")
    Protegido([&] { SombreiaDias(c); });
  PassosDoMomento(c, MomentoPintura::AntesBarras);
  if (c.escalaLog)
    for (int i = 1; i <= v.Co + c.d - 1; ++i) ConverteLog(c, i);
  LacoBarras(c);
  Protegido([&] { g.FechaSup(c); });

  if (c.j.controles.cboVolume != SerieVolume::SemVolume) Protegido([&] { DesenhaHistogramaVolume(c); });
  if (v.ZZ) v.Co = 0;
  PassosDoMomento(c, MomentoPintura::AposVolume);
  if (m.mnuEstudos[9]) Protegido([&] { DesenhaParabolico(c); });
  if (m.mnuEstudos[10]) Protegido([&] { DesenhaHiLo(c); });
  Protegido([&] { DefinePeriodosDidi(c); });
  Protegido([&] { DesenhaMediasMoveis(c); });
  if (m.mnuDidi[0] || m.mnuDidi[1]) Protegido([&] { DesenhaAgulhadasDidi(c); });
  Protegido([&] { DesenhaMediaVolume(c); });
  Protegido([&] { DesenhaBollinger(c); });
  PassosDoMomento(c, MomentoPintura::AposEstudos);
  PassosFinais(c);
}

}  // namespace qv
