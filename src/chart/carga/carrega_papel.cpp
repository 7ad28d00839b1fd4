#include "chart/carga/carrega_papel.h"

#include "chart/carga/abre_consulta.h"
#include "chart/carga/agrupa_barras.h"
#include "chart/carga/atualiza_cotacao.h"
#include "chart/carga/ajuste_eventos.h"
#include "chart/carga/barra_viva_carga.h"
#include "chart/carga/barras_diarias.h"
#include "chart/carga/barras_intraday.h"
#include "chart/carga/cache_cot.h"
#include "chart/carga/carimbo_barra.h"
#include "chart/carga/chaves_grafico.h"
#include "chart/carga/grava_sugestao.h"
#include "chart/carga/limpa_barras.h"
#include "chart/carga/marcas_carga.h"
#include "chart/carga/objetos_papel.h"
#include "chart/carga/titulo_grafico.h"
#include "common/chaves_config.h"
#include "common/conversoes.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"
#include "common/sessao.h"
#include "platform/armazem_config.h"
#include "platform/relogio.h"
#include "platform/textos.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace qv {

namespace {


std::string SemBrancos(std::string_view t) {
  std::string r;
  for (char c : t)
    if (c != ' ') r.push_back(c);
  return r;
}

int32_t Hoje(const Relogio& relogio) {
  const DataHora a = relogio.Agora();
  return a.ano * 10000 + a.mes * 100 + a.dia;
}

// The names one load derives from the ticker text.
struct Nomes {
  std::string P;   // as typed
  std::string K;   // upper case
  std::string T;   // K without "$": names the database
  std::string D;   // K, or its part before ":", for the description
  std::string Tl;  // P without "$": events and the cache's symbol of events
  void De(const std::string& ticker) {
    P = ticker;
    K = Maiusculas(P);
    T = SimboloSemDolar(K);
    const size_t dp = K.find(':');
    D = dp == std::string::npos ? K : K.substr(0, dp);
    Tl = SimboloSemDolar(P);
  }
};

// What one load carries from step to step.
struct Carga {
  explicit Carga(ProgramaDoBanco& b) : banco(b) {}
  ProgramaDoBanco& banco;  // the window's
  Nomes nomes;
  std::string descricao;
  std::string limite;  // date bound yyyymmdd, "" = none
  std::optional<CacheRestaurado> cache;
  std::string textoCache;  // the stored series text the cache came from
  bool forcaDownload = false;
};

enum class Passo { Segue, SemLinhas, Falha };

Passo Falha(EstadoJanelaGrafico& e, std::string motivo) {
  e.avisoCarga = std::move(motivo);
  return Passo::Falha;
}

// What the load passed over, for the status line: "Cotação ignorada: A" or
// "3 cotações ignoradas: A; B e mais 1". Rows can be many; the first few
// name the damage, the count says how far it goes.
template <typename Item>
void AvisaPulados(EstadoJanelaGrafico& e, const std::vector<Item>& itens, const char* um, const char* varios,
                  size_t mostrados) {
  if (itens.empty()) return;
  std::string aviso = itens.size() == 1 ? std::string(um) : std::to_string(itens.size()) + " " + varios;
  aviso += ": ";
  for (size_t i = 0; i < itens.size() && i < mostrados; ++i) aviso += (i ? "; " : "") + itens[i].motivo;
  if (itens.size() > mostrados) aviso += " e mais " + std::to_string(itens.size() - mostrados);
  if (!e.avisoCarga.empty()) e.avisoCarga += "; ";
  e.avisoCarga += aviso;
}

void AvisaEventos(EstadoJanelaGrafico& e, const ResultadoEventos& r) {
  AvisaPulados(e, r.pulados, "Correção não aplicada", "correções não aplicadas", 5);
}

// Description and the 753-bar window.
void ConsultasIniciais(EstadoJanelaGrafico& e, Carga& c) {
  const Nomes& nm = c.nomes;
  const auto d = ConsultaDescricao(c.banco, nm.D);
  if (d) c.descricao = *d;
  if (e.megaHist) return;
  // Without the maximum history a symbol without description shows its
  // ticker, and a daily chart with corrections reads the newest 753 days.
  if (!d) {
    c.descricao = nm.K;
  } else if (e.mnuCotad && e.valores.periodo == Periodo::Diario) {
    if (auto limite = ConsultaJanela753(c.banco, nm.K)) c.limite = *limite;
  }
}

void AbreDownload(EstadoJanelaGrafico& e, const ServicosCarga& g, const Carga& c) {
  const std::string pedido = c.nomes.P + "-" + std::string(TextoPeriodo(e.valores.periodo)) + "@" + e.zoom +
                             "\xC2\xA3" + e.valores.intervalo;
  GravaConfig(kAplicacao, kSecaoPref, kChaveIntraC, std::to_string(e.valores.janela) + "-1");
  g.ponteiroMouse(13);
  g.baixaHistorico(pedido);
  g.ponteiroMouse(0);
}

// The history download decision.
void DecideDownload(EstadoJanelaGrafico& e, const ServicosCarga& g, const Carga& c) {
  const Periodo periodo = e.valores.periodo;
  bool abre = c.forcaDownload;
  if (!abre) {
    if (e.tagTicker != c.nomes.P)
      abre = periodo == Periodo::Intraday;
    else
      abre = periodo == Periodo::Diario && c.limite.empty();
  }
  if (abre) AbreDownload(e, g, c);
}

// Whether the series cache holds this symbol's daily series.
void ValidaCache(EstadoJanelaGrafico& e, Carga& c) {
  const std::string& S = c.nomes.P;
  const bool r753 = ChaveCache753(e.valores.periodo, e.megaHist, S);
  const auto evento = ConsultaUltimoEvento(c.banco, c.nomes.Tl);
  const std::string corr = LeConfig(kAplicacao, kSecaoGraficos, ChaveCache(S, r753, "CORR2"));
  const std::string cot = LeConfig(kAplicacao, kSecaoGraficos, ChaveCache(S, r753, "COT2"));
  const bool valido = evento ? evento->Libera == corr : corr.empty() && !cot.empty();
  if (!valido || e.stratX || cot.empty()) return;
  c.cache = LeTextoCacheCot(cot);
  c.textoCache = cot;
  if (!c.cache) {
    // A damaged entry is dropped and the history read from the database.
    ApagaCacheSimbolo(S);
    return;
  }
  c.limite = std::to_string(c.cache->serie.Dia(c.cache->serie.n()));
}

void GravaBancoLento(const Relogio& relogio, int64_t antes) {
  GravaConfig(kAplicacao, kSecaoBancoLento, kChaveBancoLento,
              SegundosDesdeEpoca(relogio.Agora()) - antes >= 2 ? "1" : "0");
}

// Daily bars, of a daily, weekly or monthly chart.
Passo BarrasDiarias(EstadoJanelaGrafico& e, Carga& c, const std::vector<LinhaCotacao>& linhas, double baseDolar) {
  const std::string& S = c.nomes.P;
  const bool emDolar = GraficoEmDolar(S);
  const bool diario = e.valores.periodo == Periodo::Diario;
  const bool usouCache = c.cache.has_value();
  if (usouCache) e.serie = std::move(c.cache->serie);

  OpcoesBarrasDiarias op;
  op.bancoPrincipal = SimboloSemDolar(AparaEspacos(e.tagTicker)) == "IBOV";
  op.emDolar = emDolar;
  op.baseDolar = 1;  // the factor holds the day's Valor until the conversion below
  op.divideDolar = false;
  const ResultadoBarrasDiarias r = AcrescentaBarrasDiarias(e.serie, linhas, op);
  if (!r.ok) return Falha(e, "Linha recusada: " + r.motivo);
  AvisaPulados(e, r.puladas, "Cotação ignorada", "cotações ignoradas", 3);

  if (diario && e.mnuComprVend && e.marcasCarteira)
    e.marcasCarteira->Marca(e.serie, S);
  else
    LimpaMarcas(e.serie);

  // The cache holds the series as read: unadjusted, in reais, without the
  // live bar.
  const bool r753 = ChaveCache753(e.valores.periodo, e.megaHist, S);
  if (!r.puladas.empty()) {
    // Stored, the series would hide the damaged rows from every later load:
    // read again, they are reported again, and a corrected row is taken up.
    ApagaCacheSimbolo(S);
  } else if (e.mnuCotad && !e.stratX && (usouCache || S != "IBOV")) {
    if (!usouCache)
      if (const auto evento = ConsultaUltimoEvento(c.banco, c.nomes.Tl)) GravaCacheCot(S, r753, evento->Libera, "CORR2");
    // A restore that found no newer row leaves the stored text as it is.
    const std::string texto = TextoCacheCot(e.serie, MenorMinimo(e.serie, e.serie.n()));
    if (!usouCache || texto != c.textoCache) GravaCacheCot(S, r753, texto, "COT2");
  }

  if (emDolar && !ConverteParaDolar(e.serie, baseDolar)) return Falha(e, "Base do dólar inválida");

  e.barraViva = AcrescentaBarraVivaGuardada(e, SessaoAtual().ModoTeste);
  e.serie.LimitaBarras(kBarrasPorCarga);

  if (e.mnuCotad && S != "IBOV" && e.serie.n() > 0) {
    const auto eventos = ConsultaEventos(c.banco, c.nomes.Tl, std::to_string(e.serie.Dia(1)));
    AvisaEventos(e, AplicaEventos(e.serie, eventos));
  }
  return Passo::Segue;
}

Passo BarrasIntraday(EstadoJanelaGrafico& e, const Carga& c, const std::string& texto) {
  OpcoesCorteAfter corte;
  corte.semAfterB = LeConfig(kAplicacao, kSecaoPref, kChaveSemAfterB);
  corte.titulo = e.valores.titulo;
  corte.logHVerao = SessaoAtual().Log_HVerao.empty() ? LeConfig(kAplicacao, kSecaoPref, kChaveHVerao) : SessaoAtual().Log_HVerao;
  AcrescentaBarrasIntraday(e.serie, texto, corte);
  if (e.mnuCotad && e.serie.n() > 0) {
    const std::string papel = c.nomes.Tl;
    OpcoesEventos oe;
    oe.fechamentoDiario = [&papel, &c](int32_t dia) { return ConsultaFechamentoDiario(c.banco, papel, dia); };
    AvisaEventos(e, AplicaEventos(e.serie, ConsultaEventos(c.banco, papel, std::to_string(e.serie.Dia(1))), oe));
  }
  return Passo::Segue;
}

// From the download decision to the bars in the series: the cache, the
// main query, a fresh series, the title, the bars, the grouping of weekly and
// monthly bars and the scale's lowest low.
Passo Etapas(EstadoJanelaGrafico& e, const ServicosCarga& g, Carga& c) {
  const Periodo periodo = e.valores.periodo;
  const bool intraday = periodo == Periodo::Intraday;
  const std::string& P = c.nomes.P;
  const bool emDolar = GraficoEmDolar(P);

  DecideDownload(e, g, c);

  c.cache.reset();
  if (e.mnuCotad && !intraday) ValidaCache(e, c);

  double baseDolar = 0;
  if (emDolar) baseDolar = e.mnuDolarUlt ? ConsultaDolarMaisRecente(c.banco).value_or(0) : 10000;

  LinhasPrincipais principais;
  const int64_t antes = SegundosDesdeEpoca(g.relogio().Agora());
  if (intraday) {
    const size_t dp = c.nomes.K.find(':');
    const std::string papel = dp == std::string::npos ? P : c.nomes.K.substr(0, dp);
    const std::string banco = dp == std::string::npos ? c.nomes.T : papel;
    // The bars come from the stored text; the symbol's tblPapel row only
    // proves the symbol exists.
    principais.ok = true;
    if (ConsultaPapelExiste(c.banco, papel, banco)) principais.linhas.resize(1);
  } else {
    const std::string papel = emDolar ? P.substr(0, P.size() - 1) : P;
    principais = ConsultaPrincipal(c.banco, papel, c.nomes.T, emDolar, c.limite);
  }
  GravaBancoLento(g.relogio(), antes);
  if (!principais.ok) {
    // A symbol that cannot name a database file has no rows; any other
    // failure to read is the load's failure.
    if (ArquivoConsulta(1, c.nomes.T).empty()) return Passo::SemLinhas;
    return Falha(e, "Consulta do histórico falhou");
  }
  if (principais.linhas.empty()) return Passo::SemLinhas;

  // The pointer back and the analysis badge.
  g.ponteiroMouse(0);
  const std::string& analises = SessaoAtual().Log_Analises;
  e.picAnalise = !analises.empty() && analises.find(P) != std::string::npos;
  if (intraday)
    GravaConfig(kAplicacao, kSecaoPref, ChaveIntra(e.valores.janela, e.tagTicker),
                e.valores.intervalo);

  // A fresh series.
  g.descarregaInet();
  LimpaBarras(g.relogio(), e.serie, e.valores.janela);
  e.barraViva = false;

  // The title.
  e.descricao = DescricaoTitulo(c.descricao, P, e.mnuCotad);
  e.valores.titulo =
      TituloGrafico(P, CodigoPeriodo(periodo, e.valores.intervalo), e.descricao, SessaoAtual().SiteServico);
  e.legendaBarra = LegendaBarraTarefas(e.valores.titulo, e.valores.janela);

  // The symbol loaded, and where its stored bars start.
  e.tagTicker = SemBrancos(P);
  std::string textoIntraday;
  if (c.cache) {
    e.d0 = std::to_string(c.cache->serie.Dia(1));
  } else if (intraday) {
    textoIntraday = LeTextoIntraday(P, e.valores.intervalo);
    e.d0 = textoIntraday.substr(0, 8);
  } else {
    e.d0 = principais.linhas.front().Data.substr(0, 8);
  }
  GravaConfig(kAplicacao, kSecaoPref, "PAPEL-" + std::to_string(e.valores.janela) + "-1", AparaEspacos(e.tagTicker));

  // The bars.
  const Passo p = intraday ? BarrasIntraday(e, c, textoIntraday) : BarrasDiarias(e, c, principais.linhas, baseDolar);
  if (p != Passo::Segue) return p;

  // Weekly and monthly bars grouped, the last bar's stamp kept, the log scale's factor.
  if (periodo == Periodo::Semanal || periodo == Periodo::Mensal) {
    AgrupaBarras(e.serie, periodo);
    e.valores.baseBarraAgrupada = BaseBarraAgrupada(e.serie);
  }
  const std::string carimbo = CarimboUltimaBarra(e.serie, periodo);
  if (!carimbo.empty())
    GravaConfig(kAplicacao, kSecaoDataN, std::to_string(e.valores.janela) + "-1", carimbo);
  e.menorMinimo = MenorMinimo(e.serie, e.barraViva ? e.serie.n() - 1 : e.serie.n());
  e.valores.chkLogTag = MultiplicadorLog(e.menorMinimo);
  return Passo::Segue;
}

// Closing steps: nothing here can stop the load.
void Encerra(EstadoJanelaGrafico& e, const ServicosCarga& g) {
  const int n = e.serie.n();
  if (n > 0) e.dataCalendario = e.serie.Dia(n);
  e.visao.MaxConta = e.visao.MinConta = e.visao.CimaBaixo = 0;
  if (!e.abre) e.timer1 = true;
  if (e.valores.periodo == Periodo::Diario || e.valores.periodo == Periodo::Intraday) {
    e.intervaloTimerQM = 1000;
    e.timerQM = true;
    ++e.reiniciosTimerQM;
  } else {
    e.timerQM = false;
  }
  if (const std::optional<RegistroSugestao> r = SugestaoDaCarga(g.banco(), e)) g.gravaSugestao(*r);
  g.maxMinDaCarga();
  if (n == 0 || e.serie.Dia(n) < Hoje(g.relogio())) e.corQM = CorCotacao::VermelhoClaro;
}

void PeriodoDiarioSemEventos(EstadoJanelaGrafico& e) {
  e.visao.IgnoraEventos = true;
  e.valores.periodo = Periodo::Diario;
  e.intraHabilitado = false;
  e.visao.IgnoraEventos = false;
}

FimCarga Carrega(EstadoJanelaGrafico& e, const ServicosCarga& g);

// The load: the window's previous state cleared, the symbol named, then the
// queries and the ways out.
FimCarga Carrega(EstadoJanelaGrafico& e, const ServicosCarga& g) {
  e.alDispC = e.alDispV = e.emailDispC = e.emailDispV = 0;
  e.avisoCarga.clear();
  e.cargaFalhou = false;

  if (e.valores.ticker.empty()) e.valores.ticker = "IBOV";
  if (e.zoom.empty()) e.zoom = "30";

  Carga c(g.banco());
  // The daily shortcut "D" asks for the previous symbol's history again.
  if (e.valores.periodo == Periodo::Diario && e.valores.ticker == "D" && e.tagTicker != "D") {
    e.valores.ticker = e.tagTicker.empty() ? "IBOV" : e.tagTicker;
    c.forcaDownload = true;
  }

  if (Maiusculas(e.valores.ticker) != Maiusculas(e.tagTicker)) {
    g.apagaObjetos();
    e.objetos = LeObjetosPapel(e.valores.ticker);
  }

  g.desmarcaComparativo();
  e.visao.MaxConta = e.visao.MinConta = 0;
  e.serie.Limpa();
  e.visao.Co = e.visao.Cf = 0;
  g.ponteiroMouse(13);
  e.tagLblDias.clear();
  e.legendaQM = " ";
  e.corQM = CorCotacao::Amarelo;
  e.corUlt = CorCotacao::Amarelo;

  c.nomes.De(e.valores.ticker);
  ConsultasIniciais(e, c);

  bool pulaAmostra = false;
  for (int tentativas = 0;;) {
    Passo p = Passo::Segue;
    if (c.nomes.K == "IBOV" && !pulaAmostra && ConsultaUltimaDataIBOV(c.banco) == std::string("20041230"))
      p = Passo::SemLinhas;
    if (p == Passo::Segue) p = Etapas(e, g, c);

    if (p == Passo::Segue) {
      Encerra(e, g);
      return FimCarga::Carregada;
    }
    if (p == Passo::Falha) {
      e.cargaFalhou = true;
      ApagaCacheSimbolo(c.nomes.P);
      g.ponteiroMouse(0);
      return FimCarga::Falhou;
    }
    // No rows.
    g.ponteiroMouse(0);
    if (Maiusculas(e.valores.ticker) != "IBOV") {
      if (!e.tagTicker.empty()) {
        e.valores.ticker = e.tagTicker;
        e.tagTicker.clear();
      } else {
        e.valores.ticker = "IBOV";
        PeriodoDiarioSemEventos(e);
      }
      return CarregaPapel(e, g);
    }
    if (tentativas > 2) {
      // Nothing to draw: the status line says why the chart stays empty
      // (a new program folder off-line has no quotes at all).
      e.avisoCarga = c.nomes.K + ": sem cotações";
      return FimCarga::Desistiu;
    }
    PeriodoDiarioSemEventos(e);
    ++tentativas;
    pulaAmostra = true;
    c.forcaDownload = false;
  }
}

}  // namespace

bool ConverteParaDolar(SerieBarras& serie, double base) {
  if (!(base > 0) || !std::isfinite(base)) return false;
  auto fatores = serie.AlteraFatoresDolar();
  auto abert = serie.AlteraAberts();
  auto max = serie.AlteraMaximos();
  auto min = serie.AlteraMinimos();
  auto fech = serie.AlteraFechs();
  for (size_t k = 1; k < fatores.size(); ++k) {
    if (!(fatores[k] > 0)) continue;
    const double taxa = fatores[k] / base;
    fatores[k] = taxa;
    abert[k] /= taxa;
    fech[k] /= taxa;
    max[k] /= taxa;
    min[k] /= taxa;
  }
  return true;
}

CargaAdiantada::CargaAdiantada(int janela) {
  const std::string papel = LeConfig(kAplicacao, kSecaoPref, "PAPEL-" + std::to_string(janela) + "-1");
  ticker_ = papel.empty() ? "IBOV" : papel;
  // The window's menus as its start reads them: corrections on unless
  // "Cotad" says otherwise, the maximum history off unless "MegaHist" is 1.
  limitada_ = LeConfig(kAplicacao, kSecaoPref, "Cotad").empty() &&
              LeConfig(kAplicacao, kSecaoPref, kChaveMegaHist) != "1";
}

// The load's own queries, in its order, with the names it derives (Nomes)
// and the date bound of a chart with corrections and without the maximum
// history (ConsultasIniciais): a load that goes another way just reads.
bool CargaAdiantada::Passo(ProgramaDoBanco& programa) {
  LeituraAdiantada adiantada;
  Nomes nm;
  nm.De(ticker_);
  switch (passo_++) {
    case 0:
      descrito_ = ConsultaDescricao(programa, nm.D).has_value();
      return true;
    case 1:
      if (descrito_ && limitada_) limite_ = ConsultaJanela753(programa, nm.K).value_or("");
      return true;
    case 2:
      if (nm.K == "IBOV") ConsultaUltimaDataIBOV(programa);
      ConsultaUltimoEvento(programa, nm.Tl);
      return true;
    case 3: {
      const bool emDolar = GraficoEmDolar(nm.P);
      ConsultaPrincipal(programa, emDolar ? nm.P.substr(0, nm.P.size() - 1) : nm.P, nm.T, emDolar, limite_);
      return false;
    }
    default:
      return false;
  }
}

FimCarga CarregaPapel(EstadoJanelaGrafico& e, const ServicosCarga& g) {
  g.cargaIniciada();
  e.setaVisivel = false;
  e.pivotData = "0";
  if (e.zoom == "1") {
    std::string z = LeConfig(kAplicacao, kSecaoPref, kChaveDias);
    if (z.empty()) z = "200";
    e.zoom = z;
    e.visao.Dias = static_cast<int>(LeInteiro(z).value_or(0));
  }
  if (!e.pronta) return FimCarga::NaoPronta;
  return Carrega(e, g);
}

}  // namespace qv
