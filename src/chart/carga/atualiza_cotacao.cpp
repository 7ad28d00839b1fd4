/*
 * Brings an open chart up to date with the newest quote. AtualizaCotacao pauses the timers and
 * runs one Execucao, either on the daily path, which waits for its reply, or on the intraday path,
 * which can start a download and pick the reply out of a shared slot at a later tick. Replies are
 * parsed into records, turned into bars and put in the series, while the legend and its colours
 * follow. Daily history also goes to the database. Successful paths end in Fecha, and each path
 * past Pausa has to call Restaura before it returns.
 */
#include "chart/carga/atualiza_cotacao.h"

#include "chart/carga/carimbo_barra.h"
#include "chart/carga/chaves_grafico.h"
#include "chart/carga/corte_after.h"
#include "common/arquivo_texto.h"
#include "common/base64.h"
#include "common/conversoes.h"
#include "common/embaralha.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"
#include "common/sessao.h"
#include "data/codifica_url.h"
#include "data/con_db.h"
#include "data/grava_eventos.h"
#include "data/pega_url.h"
#include "data/servicos.h"
#include "chart/carga/via_intraday.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/cliente_http.h"
#include "platform/codec_ansi.h"
#include "platform/relogio.h"
#include "platform/textos.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace qv {

namespace {

// Fecha strips this prefix from the legend to get at the time, so every legend must be built with
// this same text.
const std::string kUltCot = "Últ Cot: ";

std::string_view Esquema(std::string_view url) {
  const size_t p = url.find("://");
  return p == std::string_view::npos ? std::string_view() : url.substr(0, p);
}

// Gate for the quote requests: the scheme must equal the default service's, in any letter case. An
// address without "://", the empty one included, does not pass.
bool EsquemaDoServico(std::string_view url) {
  return !Esquema(url).empty() && Minusculas(Esquema(url)) == Minusculas(Esquema(SiteServicoPadrao()));
}

// nearbyint follows the thread's rounding mode, so the mode is set for the call and put back
// afterwards. Halves go to the even neighbour: 0.125 at scale 100 is 12.5, which becomes 12 and
// returns 0.12.
double ArredondaPar(double x, double escala) {
  const int antes = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(x * escala) / escala;
  std::fesetround(antes);
  return r;
}

// Reais per dollar x 10000 of the live update; 0 when unknown.
double FatorDolar(bool dolarUlt) {
  // 10000 stands for a factor of one, so the division by fator / 10000 leaves the prices as they
  // are.
  if (dolarUlt) return 10000;
  const auto v = LeNumero(SessaoAtual().DolarServidor);
  return v && *v > 0 ? *v : 0;
}

// Request clock stamp: yyyymmdd and the seconds since midnight in 10 digits.
long long CarimboPedido(const Relogio& relogio) {
  // 10:00:00 on 14 March 2024 gives 202403140000036000. Within a day two stamps differ by plain
  // seconds, while a new day adds at least ten thousand million. The product needs 64 bits, hence
  // the cast.
  const DataHora a = relogio.Agora();
  return (static_cast<long long>(a.ano) * 10000 + a.mes * 100 + a.dia) * 10000000000LL +
         static_cast<long long>(std::lround(relogio.SegundosDesdeMeiaNoite()));
}

// The fixed width of 12 digits lets callers compare these texts as times. Hora carries seconds,
// which the division drops: day 20240314 at 103000 gives 202403141030.
std::string AmdhmDe(const SerieBarras& s, int k) {
  char b[24];
  std::snprintf(b, sizeof b, "%08d%04d", s.Dia(k), s.Hora(k) / 100);
  return b;
}

// Prices and Reais arrive in hundredths, so 1234 becomes 12.34; Vol and Neg are plain counts and
// are not scaled.
Barra BarraDe(const RegistroCotacao& r, const DataBarra& data) {
  Barra b;
  b.data = data;
  b.abert = r.abert / 100.0;
  b.fech = r.fech / 100.0;
  b.max = r.max / 100.0;
  b.min = r.min / 100.0;
  b.vol = static_cast<double>(r.vol);
  b.neg = static_cast<double>(r.neg);
  b.reais = r.reais / 100.0;
  b.volMarcado = r.volV;
  b.negMarcado = r.negV;
  b.reaisMarcado = r.reaisV;
  return b;
}

// Prices in currency units to dollars at the live update's factor.
void EmDolar(Barra& b, double fator) {
  // An unknown factor is 0 and leaves the bar in its own currency. With 52000, or 5.2 per dollar,
  // 26.00 becomes 5.00.
  if (!(fator > 0)) return;
  for (double* p : {&b.fech, &b.max, &b.min, &b.abert}) *p = ArredondaPar(*p / (fator / 10000), 100);
}

// Quote-head prices are converted while still in hundredths.
void CabecaEmDolar(RegistroCotacao& r, double fator) {
  // The fields are whole hundredths and must stay so, hence the second rounding: 1000 at factor
  // 30000 is 333.33 and is stored as 333.
  if (!(fator > 0)) return;
  for (int64_t* p : {&r.fech, &r.max, &r.min, &r.abert}) {
    const double v = ArredondaPar(static_cast<double>(*p) / (fator / 10000), 100);
    *p = static_cast<int64_t>(std::llround(v));  // hundredths of a cent are below the bar's precision
  }
}

// Takes what follows the first space, or the whole text when there is none, and adds seconds if
// they are missing: "15/03/24 10:30" gives "10:30:00".
std::string TextoTempo(std::string_view t) {
  const size_t b = t.find(' ');
  std::string tempo(b == std::string_view::npos ? t : t.substr(b + 1));
  if (tempo.size() < 8) tempo += ":00";
  return tempo;
}

// Keeps the last eight characters and drops the colons, so that "10:30:00" becomes 103000 and two
// times compare as numbers.
std::optional<long long> ValorTempo(const std::string& tempo) {
  std::string s = tempo.size() > 8 ? tempo.substr(tempo.size() - 8) : tempo;
  s = Substitui(s, ":", "");
  return LeInteiro(s);
}

std::string TextoLegenda(std::string_view data) {
  const size_t b = data.find(' ');
  std::string r = kUltCot;
  if (b != std::string_view::npos) r += std::string(data.substr(0, b + 1));
  r += TextoTempo(data);
  return r;
}

// ---------------------------------------------------------------------------

struct Execucao {
  // The references point at the caller's own objects, so changes to the series and the state show
  // at once and nothing is undone on an early return. Only the result, the symbol and the saved
  // timers belong to this run, which must not outlive the call.
  JanelaAtualizacao& j;
  const ServicosAtualizacao& servicos;
  SerieBarras& serie;
  ValoresGrafico& v;
  EstadoAtualizacao& e;
  ServicoAcoes& acoes;
  const Relogio& relogio;
  ResultadoAtualizaCotacao r;
  std::string simbolo;
  bool salvos[5] = {};

  // Remembers which of the five timers were running before stopping them. A second call without
  // Restaura between would save the stopped values and lose the real ones.
  void Pausa() {
    bool* t[5] = {&e.Timer1, &e.Timer2, &e.Timer4, &e.TimerAT, &e.TimerTi};
    for (int i = 0; i < 5; ++i) {
      salvos[i] = *t[i];
      *t[i] = false;
    }
    e.TimerTemp = true;
  }
  // The list must keep Pausa's order because salvos is matched by position. TimerTemp is not in it
  // and stays on.
  void Restaura() {
    bool* t[5] = {&e.Timer1, &e.Timer2, &e.Timer4, &e.TimerAT, &e.TimerTi};
    for (int i = 0; i < 5; ++i) *t[i] = salvos[i];
  }
  ResultadoAtualizaCotacao Fim(FimAtualizaCotacao fim) {
    r.fim = fim;
    return r;
  }

  // Closing steps.
  ResultadoAtualizaCotacao Fecha() {
    e.qmVisivel = true;
    servicos.AplicaZoomQM();
    e.tagTimerQM = std::to_string(std::lround(relogio.SegundosDesdeMeiaNoite()));
    // Only these periods compare times; for grouped bars BarraAgrupada has already set the legend
    // from the quote's own stamp.
    if (v.periodo == Periodo::Diario || v.periodo == Periodo::Intraday) {
      const int n = serie.n();
      const std::string tempoLegenda = TextoTempo(Substitui(e.legendaQM, kUltCot, ""));
      const std::string tempoBarra = TextoTempo(serie.Data(n));
      const auto vl = ValorTempo(tempoLegenda), vb = ValorTempo(tempoBarra);
      // The legend moves only when the bar is later than what it shows, or when either time cannot
      // be read, so an older bar does not replace a newer legend.
      if (!vl || !vb || *vb > *vl) MarcaLegenda(e, TextoLegenda(serie.Data(n)));
    }
    const std::string carimbo = CarimboUltimaBarra(serie, v.periodo);
    // An empty stamp is not written, which keeps the value saved before.
    if (!carimbo.empty()) GravaConfig(kAplicacao, kSecaoDataN, std::to_string(v.janela) + "-1", carimbo);
    return Fim(FimAtualizaCotacao::Fechada);
  }

  // Bar n takes the bar; a new bar is appended. False when the series
  // refuses it (its date would break the order).
  bool PoeBarra(const Barra& b, bool nova) {
    // The counters move only when the series accepts the bar. Replacing needs a bar n to exist, so
    // callers pass nova as true for an empty series.
    if (nova) {
      if (!serie.Acrescenta(b)) return false;
      ++r.acrescentadas;
      return true;
    }
    if (!serie.Grava(serie.n(), b)) return false;
    ++r.substituidas;
    return true;
  }

  // ----- daily, weekly, monthly -----
  ResultadoAtualizaCotacao RodaDiario() {
    // With fewer than two bars the request is empty, nothing is fetched, and the run ends below as
    // SemDados.
    r.pedido = PedidoCotacao(serie, v);
    std::string texto;
    if (!r.pedido.empty() && EsquemaDoServico(r.pedido)) texto = PegaURL(ServicosBusca{*j.busca, relogio}, r.pedido, "1", false);
    if (!serie.TemHora(serie.n())) {
      // The reply's first quote of the plain newest bar's day adds nothing.
      const size_t fimData = texto.find_first_of(" |@");
      // The date ends at the first space, "|" or "@"; with none of them the whole reply is tried
      // as a date.
      if (const auto d = LeDataBarra(std::string_view(texto).substr(0, fimData)); d && d->dia == serie.Dia(serie.n())) {
        Restaura();
        return Fim(FimAtualizaCotacao::SemDados);
      }
    }
    if (texto.empty() || Contem(texto, "Sem cot")) {
      Restaura();
      return Fim(FimAtualizaCotacao::SemDados);
    }
    // The merged text starts with the cached head, so a reply whose own head cannot be read can
    // still update the chart from the last one stored.
    texto = PreparaResposta(texto, simbolo);
    Restaura();

    const size_t arroba = texto.find('@');
    const std::string cabeca = texto.substr(0, arroba);
    // A quote head has its colon early: in "15/03/24 10:30" it is the 12th character. Without one
    // in the first 14, the text is read as a quote page.
    if (!Contem(std::string_view(texto).substr(0, 14), ":")) return Pagina(texto);
    auto reg = LeRegistroCotacao(cabeca, FormaCarimbo::DataTexto);
    if (!reg) return Fim(FimAtualizaCotacao::Recusada);
    // Done before the period is looked at, so the daily and the grouped bar both receive a
    // converted head.
    if (GraficoEmDolar(v.ticker)) CabecaEmDolar(*reg, FatorDolar(j.dolarUlt));
    if (v.periodo != Periodo::Diario) return BarraAgrupada(*reg);

    // The stored days go in before the live bar, which is compared with the newest bar they leave
    // behind.
    const bool historico = Historico(arroba == std::string::npos ? std::string() : texto.substr(arroba + 1));
    if (historico && simbolo != "IBOV") ChecaEventos();
    return BarraVivaDiaria(*reg, historico);
  }

  // Daily history records; true when at least one was read.
  bool Historico(std::string resto) {
    std::vector<RegistroCotacao> validos;
    const double fator = GraficoEmDolar(v.ticker) ? FatorDolar(j.dolarUlt) : 0;
    size_t inicio = 0;
    // Only records closed by "@" are read; text after the last "@" is left out.
    for (size_t fim; (fim = resto.find('@', inicio)) != std::string::npos; inicio = fim + 1) {
      const std::string_view registro = std::string_view(resto).substr(inicio, fim - inicio);
      if (registro.empty()) continue;
      auto reg = LeRegistroCotacao(registro, FormaCarimbo::Dia);
      if (!reg) {
        ++r.recusados;
        continue;
      }
      // Kept before the dollar conversion, so the database receives the quote's own values. A
      // record that the series refuses further down is still stored there.
      validos.push_back(*reg);
      Barra b = BarraDe(*reg, reg->data);
      if (GraficoEmDolar(v.ticker)) EmDolar(b, fator);
      const int n = serie.n();
      if (n == 0 || reg->data.dia > serie.Dia(n)) {
        if (!PoeBarra(b, true)) ++r.recusados;
      } else if (reg->data.dia == serie.Dia(n)) {
        // The stored bar of its day, whether bar n was that day's live bar.
        if (PoeBarra(b, false)) {
          // The live bar has given way to a stored one, so the legend is blanked and its highlight
          // removed.
          e.legendaQM = " ";
          e.corQM = kCorCinzaClaro;
          e.corUlt = kCorBranca;
        } else {
          ++r.recusados;
        }
      } else {
        // Slot 0 of Dias holds no bar, hence the search from the second element. An older day is
        // only overwritten, never inserted, and only where the bar carries no time. The end test
        // comes first because k is no valid bar when the search runs out.
        const auto dias = serie.Dias();
        const auto it = std::lower_bound(dias.begin() + 1, dias.end(), reg->data.dia);
        const int k = static_cast<int>(it - dias.begin());
        if (it != dias.end() && *it == reg->data.dia && !serie.TemHora(k) && serie.Grava(k, b))
          ++r.substituidas;
        else
          ++r.recusados;  // older than the newest day and not in the series
      }
    }
    if (!validos.empty()) r.gravadas += GravaRegistrosDiarios(*j.banco, simbolo, validos);
    return !validos.empty();
  }

  // Both steps run after this Execucao may be gone, so they capture copies of the address, options
  // and symbol instead of the object itself. The first step only downloads; the database is
  // touched in the second, and only after a successful reply.
  void ChecaEventos() {
    const std::string url = PedidoLiberacao(*j.banco, simbolo);
    const std::string papel = simbolo;
    const OpcoesHttp opcoes = OpcoesPegaURL();
    acoes.Enfileira(
        "web", UrlParaLog(url),
        [url, opcoes] {
          const RespostaHttp resp = BuscaUrl(TextoParaAnsi(url), opcoes);
          return ResultadoAcao{resp.ok, resp.ok ? AnsiParaTexto(resp.corpo) : std::string()};
        },
        // The program's database service lives as long as the program.
        [papel, banco = j.banco](const ResultadoAcao& res) {
          if (res.ok) GravaEventos(*banco, res.texto, papel);
        },
        OndeExecuta::Fundo);
  }

  ResultadoAtualizaCotacao BarraVivaDiaria(const RegistroCotacao& cabeca, bool historico) {
    const int n = serie.n();
    // Keys: the date, and the time when bar n carries one (seconds only
    // when the head has them).
    const bool comSegundos = cabeca.data.forma == FormaData::HoraSegundo;
    // Day 20240314 at 103000 gives 202403141030, or 20240314103000 with seconds; without a time it
    // is the day alone. Both sides must use the same shape, or the numbers would not compare.
    auto chave = [&](int32_t dia, int32_t hora, bool comHora) {
      long long c = dia;
      if (comHora) c = comSegundos ? c * 1000000 + hora : c * 10000 + hora / 100;
      return c;
    };
    const bool barraComHora = serie.TemHora(n);
    // An equal key is nothing new. When bar n has no time only the dates count, so a stored day is
    // not overwritten by a live quote of that day. If history was read the series may have
    // changed, so the closing steps still run.
    if (n > 0 && chave(serie.Dia(n), serie.Hora(n), barraComHora) >=
                     chave(cabeca.data.dia, cabeca.data.hora, barraComHora))
      return historico ? Fecha() : Fim(FimAtualizaCotacao::SemDados);
    const Barra b = BarraDe(cabeca, cabeca.data);
    // A bar without a time is a finished day and gets a new bar after it; one with a time is the
    // live bar and is replaced.
    if (!PoeBarra(b, n == 0 || !barraComHora)) {
      ++r.recusados;
      return historico ? Fecha() : Fim(FimAtualizaCotacao::SemDados);
    }
    MarcaLegenda(e, kUltCot + serie.Data(serie.n()));
    return Fecha();
  }

  ResultadoAtualizaCotacao BarraAgrupada(const RegistroCotacao& cabeca) {
    const std::string& base = v.baseBarraAgrupada;
    const size_t barra = base.find('/');
    const auto b = LeDataBarra(Substitui(base.substr(0, barra), "-", "/"));
    const int32_t R = cabeca.data.dia;
    const int32_t B = b ? b->dia : 0;
    bool mesmo;
    if (v.periodo == Periodo::Mensal) {
      mesmo = R / 100 == B / 100;
    } else {
      // Going back by the weekday number reaches the Saturday that opens the week. For Wednesday
      // 13 March 2024 the number is 4 and w is Saturday the 9th: a base on Friday the 8th lies
      // outside the week, one on Monday the 11th inside.
      const int64_t w = DiasDoDia(R) - DiaSemanaDoDia(R);
      mesmo = DiasDoDia(B) > w;
    }
    const std::string legenda = kUltCot + TextoDataBarra(cabeca.data);
    const int n = serie.n();
    if (!mesmo) {
      // While bar n still has the base's date, the quote opens a new period. Otherwise bar n is
      // the one an earlier update opened, and it is replaced, so repeated ticks do not pile up
      // bars.
      const bool nova = n == 0 || serie.Dia(n) == B;
      if (!PoeBarra(BarraDe(cabeca, cabeca.data), nova)) {
        ++r.recusados;
        return Fim(FimAtualizaCotacao::Recusada);
      }
      MarcaLegenda(e, legenda);
      return Fecha();
    }
    if (R == B) return Fim(FimAtualizaCotacao::SemDados);
    MarcaLegenda(e, legenda);
    // Base: date/Abert/Fech/Max/Min/Neg/Vol/Reais.
    std::vector<double> campos;
    // Starts at the slash after the date. The date is written with "-" so that "/" only separates
    // fields; reading stops at the first field that is not a number, and fewer than seven end the
    // update.
    size_t p = barra;
    while (p != std::string::npos && p < base.size()) {
      const size_t q = base.find('/', p + 1);
      const auto x = LeNumero(base.substr(p + 1, q == std::string::npos ? std::string::npos : q - p - 1));
      if (!x) break;
      campos.push_back(*x);
      p = q;
    }
    if (base.empty() || campos.size() < 7 || n == 0) return Fim(FimAtualizaCotacao::SemDados);
    // Copying bar n keeps its date and the fields not set below.
    Barra nb = serie.Le(n);
    nb.abert = campos[0];
    nb.fech = cabeca.fech / 100.0;
    nb.max = std::max(campos[2], cabeca.max / 100.0);
    nb.min = std::min(campos[3], cabeca.min / 100.0);
    // Totals restart from the base on each tick, not from bar n, so a day's running count is not
    // added twice: base 150 with heads of 20 and then 35 gives 170 and then 185.
    nb.neg = campos[4] + static_cast<double>(cabeca.neg);
    nb.vol = campos[5] + static_cast<double>(cabeca.vol);
    nb.reais = campos[6] + cabeca.reais / 100.0;
    nb.negMarcado = nb.volMarcado = nb.reaisMarcado = false;
    if (!PoeBarra(nb, false)) ++r.recusados;
    return Fecha();
  }

  ResultadoAtualizaCotacao Pagina(const std::string& texto) {
    const auto pag = LePaginaCotacao(texto, simbolo);
    if (!pag) return Fim(FimAtualizaCotacao::Recusada);
    const int n = serie.n();
    // A newest bar without a time is a stored day: it wins over a page of the same day, and a page
    // of another day is appended after it. A newest bar with a time is live and gets replaced.
    const bool armazenada = n == 0 || !serie.TemHora(n);
    if (n > 0 && armazenada && serie.Dia(n) == pag->data.dia) return Fim(FimAtualizaCotacao::SemDados);
    SessaoAtual().ModoTeste.clear();
    Barra b;
    b.data = pag->data;
    // The page reader has already divided by 100, so these values skip BarraDe and its scaling.
    b.fech = pag->ultimo;
    b.max = pag->max;
    b.min = pag->min;
    b.abert = pag->abert;
    b.neg = static_cast<double>(pag->neg);
    b.vol = static_cast<double>(pag->vol);
    b.reais = pag->reais;
    if (GraficoEmDolar(v.ticker)) EmDolar(b, FatorDolar(j.dolarUlt));
    if (!PoeBarra(b, armazenada)) {
      ++r.recusados;
      return Fim(FimAtualizaCotacao::Recusada);
    }
    MarcaLegenda(e, kUltCot + serie.Data(serie.n()));
    return Fecha();
  }

  // ----- intraday -----
  std::string PedidoIntra(const std::string& chave, bool comToken) {
    const Sessao& s = SessaoAtual();
    std::string url = Substitui(s.SiteQM, "[QM]", simbolo) + "&Tk=" + CodificaURL(s.TokenSessao, true) +
                      "&C=" + CodificaURL(s.Log_CPF, true) + "&I=" + std::string(TextoPeriodo(v.periodo)) +
                      v.intervalo;
    // Monta advances the token counter, so it is called only for requests that carry the token.
    if (comToken) url += "&F=" + j.token->Monta(v.janela);
    url += "&UC=" + chave;
    return url;
  }

  OpcoesCorteAfter Corte() const {
    OpcoesCorteAfter o;
    o.semAfterB = LeConfig(kAplicacao, kSecaoPref, kChaveSemAfterB);
    o.titulo = v.titulo;
    o.logHVerao = SessaoAtual().Log_HVerao;
    return o;
  }

  // Synchronous request for the newest bar; the answer.
  std::string PedeAgora() {
    // Forgets any earlier reply and the time of the last deferred request before it asks and
    // waits. Callers must have at least one bar, whose minute becomes the key.
    j.intraday->Resposta().clear();
    e.horaPedidoIntra.clear();
    r.pedido = PedidoIntra(AmdhmDe(serie, serie.n()), false);
    if (!EsquemaDoServico(r.pedido)) return {};
    return PegaURL(ServicosBusca{*j.busca, relogio}, r.pedido, "1", false);
  }

  ResultadoAtualizaCotacao RodaIntraday() {
    const int n = serie.n();
    if (Contem(v.ticker, ":") || n == 0 || !serie.TemHora(n)) {
      e.txtDados.clear();
      Restaura();
      return Fim(FimAtualizaCotacao::SemDados);
    }
    std::string chave = AmdhmDe(serie, n);
    std::string texto;
    std::string& slot = j.intraday->Resposta();
    bool sincrono = false;
    // The slot decides the path: "PULA" asks now, an empty slot asks in the background, an
    // "AGUARDAR" stamp waits or gives up, and other text is taken as a reply.
    if (slot == "PULA") {
      sincrono = true;
    } else if (slot.empty()) {
      return PedeDepois(chave);
    } else {
      texto = slot;
      // Taking the text empties the slot, even when it was only a waiting stamp. If no reply has
      // come by the next tick, that tick goes through PedeDepois and its 60-second limit.
      slot.clear();
      if (!texto.empty() && texto[0] == '@') texto.erase(0, 1);
      if (texto.size() <= 1) {
        sincrono = true;
      } else if (texto.compare(0, 8, "AGUARDAR") == 0) {
        const size_t traco = texto.find('-');
        const auto t = traco == std::string::npos ? std::nullopt : LeInteiro(texto.substr(traco + 1));
        // A stamp that cannot be read counts as old, so a damaged marker leads to a synchronous
        // request and not to endless waiting.
        bool velho = true;
        if (t && *t > 0) {
          const long long x = *t;
          // Cuts the 14 digits apart: 20240314103000 gives 2024, 3, 14, 10, 30 and 0.
          DataHora d{static_cast<int>(x / 10000000000LL), static_cast<int>(x / 100000000 % 100),
                     static_cast<int>(x / 1000000 % 100), static_cast<int>(x / 10000 % 100),
                     static_cast<int>(x / 100 % 100), static_cast<int>(x % 100), 0};
          velho = SegundosDesdeEpoca(relogio.Agora()) - SegundosDesdeEpoca(d) > 60;
        }
        if (!velho) {
          Restaura();
          return Fim(FimAtualizaCotacao::Aguardando);
        }
        sincrono = true;
      } else if (j.intraday->DonoResposta() != DonoIntraday(v.ticker, v.intervalo)) {
        // The reply of a request this chart made for another symbol or
        // interval before it switched: dropped, and the slot, now empty,
        // asks for this chart's own bars.
        return PedeDepois(chave);
      }
    }
    if (sincrono) texto = PedeAgora();
    return ChecaResposta(std::move(texto));
  }

  ResultadoAtualizaCotacao PedeDepois(std::string chave) {
    const DataHora a = relogio.Agora();
    char marca[32];
    std::snprintf(marca, sizeof marca, "AGUARDAR-%04d%02d%02d%02d%02d%02d", a.ano, a.mes, a.dia, a.hora, a.minuto,
                  a.segundo);
    // Written before the checks below, so the slot shows a pending request even if this tick sends
    // none.
    j.intraday->Resposta() = marca;
    const OpcoesCorteAfter corte = Corte();
    // From 17:00 on, once these conditions hold, the key moves to the start of the next day
    // number: 202403141730 becomes 202403150000. The time part has four fixed digits, so comparing
    // it as text is enough.
    if (HojeAMD(relogio) > corte.dataCorteIntra && corte.semAfterB.empty() && Contem(v.titulo, "(LOTE PADRAO)") &&
        chave.substr(8) >= "1700") {
      chave = std::to_string(std::stoll(chave.substr(0, 8)) + 1) + "0000";
    }
    const long long agora = CarimboPedido(relogio);
    // At most one deferred request in 60 seconds. The day sits in the high digits, so a request
    // made just before midnight does not hold back the first one after it.
    if (const auto ultimo = LeInteiro(e.horaPedidoIntra); ultimo && *ultimo + 60 > agora) {
      Restaura();
      return Fim(FimAtualizaCotacao::Aguardando);
    }
    e.horaPedidoIntra = std::to_string(agora);
    // Built only after the wait test, so a tick that is held back does not use up a token piece.
    std::string url = PedidoIntra(chave, true);
    // Alternation with PegaURL's quote-page requests.
    Sessao& s = SessaoAtual();
    const std::string padrao = SiteServicoPadrao();
    const std::string min = Minusculas(url);
    if (Contem(min, Minusculas(padrao)) && (Contem(min, "cotacaov6.asp") || Contem(min, "cativov6.asp"))) {
      // The flag lives in the session and flips on each matching request, so they go to the two
      // services in turn.
      if (s.UsaServidor2) {
        s.UsaServidor2 = false;
        url = Substitui(url, padrao, SiteServico2());
      } else {
        s.UsaServidor2 = true;
      }
    }
    r.pedido = url;
    // The download runs on the live links' socket; its parsed reply is
    // taken from its reply slot at a later tick.
    if (EsquemaDoServico(url)) {
      // Recorded before the download starts, because RodaIntraday compares it with the chart's
      // symbol and interval when the reply arrives.
      j.intraday->DonoResposta() = DonoIntraday(v.ticker, v.intervalo);
      j.intraday->FazWIntra(url, v.ticker);
    }
    Restaura();
    return Fim(FimAtualizaCotacao::Aguardando);
  }

  ResultadoAtualizaCotacao ChecaResposta(std::string texto) {
    bool repetiu = false;
    const OpcoesCorteAfter corte = Corte();
    const bool precondicao = corte.semAfterB.empty() && Contem(v.titulo, "(LOTE PADRAO)");
    const std::string hoje = HojeAMD(relogio);
    for (;;) {
      if (!Contem(texto, "-")) break;
      if (!repetiu && serie.n() > 0) {
        const std::string a = AmdhmDe(serie, serie.n());
        // "20240314-1030" loses its hyphen and becomes 202403141030, the same shape as the newest
        // bar's stamp.
        const std::string b = Substitui(texto.substr(0, 13), "-", "");
        if (LeInteiro(b) && a > b) {
          // The reply starts before the newest bar, so that bar is dropped and the request
          // repeated. The bar has to go first, as PedeAgora takes its key from the newest one
          // left. repetiu limits this to a single round.
          serie.Trunca(serie.n() - 1);
          repetiu = true;
          const std::string dia = ArquivoDiaIntraday(simbolo, v.intervalo);
          if (!dia.empty()) std::filesystem::remove(dia);
          texto = serie.n() > 0 ? PedeAgora() : std::string();
          continue;
        }
      }
      // Read again here, since the round above may have shortened the series.
      const int n = serie.n();
      j.intraday->MontaBarrasIntra({simbolo, v.intervalo, n > 0 ? serie.Data(n) : std::string(), v.titulo}, texto);
      break;
    }
    // From here on the text must open with a 12-digit stamp beginning with "20"; the code below
    // cuts days and times out of it by position.
    if (texto.size() < 12 || !LeInteiro(texto.substr(0, 12)) || texto.compare(0, 2, "20") != 0) {
      Restaura();
      return Fim(texto.empty() ? FimAtualizaCotacao::SemDados : FimAtualizaCotacao::Recusada);
    }
    // Returns the stamp of the second record, or of the first when no other follows:
    // "A|...|@B|...|@" gives B.
    auto registroDepoisDoPrimeiro = [&](const std::string& t) {
      const size_t a = t.find('@');
      if (a == std::string::npos || a + 1 >= t.size()) return t.substr(0, t.find('|'));
      const std::string resto = t.substr(a + 1);
      return resto.substr(0, resto.find('|'));
    };
    // Splits a stamp such as 202403141745 into its day, 17 and 45. Anything shorter than 12
    // characters counts as not past the close.
    auto depoisDoFecho = [&](const std::string& carimbo) {
      if (carimbo.size() < 12) return false;
      const auto h = LeInteiro(carimbo.substr(8, 2)), m = LeInteiro(carimbo.substr(10, 2));
      OpcoesCorteAfter o = corte;
      o.dataCorteIntra = "00000000";  // the day test was made by the caller
      return h && m && CortaAfterMarket(carimbo.substr(0, 8), static_cast<int>(*h), static_cast<int>(*m), o);
    };
    if (precondicao && texto.substr(0, 8) > corte.dataCorteIntra) {
      // Records past the close are dropped only if none of today's follows them; otherwise the
      // text goes on to be trimmed below.
      if (depoisDoFecho(registroDepoisDoPrimeiro(texto)) && !Contem(texto, "@" + hoje)) {
        Restaura();
        return Fim(FimAtualizaCotacao::SemDados);
      }
    }
    // Cache of the chart's intraday bars.
    if (const size_t barra = texto.find('|'); barra != std::string::npos) {
      // Looks for the reply's first stamp in the cached text.
      const std::string k = "@" + texto.substr(0, barra + 1);
      const std::string arquivoSimbolo = SimboloParaArquivo(simbolo);
      if (!arquivoSimbolo.empty() && LeInteiro(v.intervalo)) {
        const std::string arquivo = CaminhoPrograma("dados/" + SufixoMH(*j.banco) + arquivoSimbolo + "_" + v.intervalo);
        const std::string cache = LeTexto(arquivo);
        if (const size_t p = cache.find(k); p != std::string::npos) {
          // Keeps the cache up to and including that "@" and puts the reply in place of the rest,
          // so overlapping bars are not doubled. A cache without the stamp stays as it was.
          const std::string novo = cache.substr(0, p + 1) + texto;
          GravaTexto(arquivo, novo);
          GravaConfig(kAplicacao, kSecaoGraficos, simbolo + "-Intraday" + v.intervalo, novo);
        }
      }
    }
    if (texto.empty() || Contem(texto, "Sem cot")) {
      Restaura();
      return Fim(FimAtualizaCotacao::SemDados);
    }
    if (precondicao && serie.n() > 0 && std::to_string(serie.Dia(serie.n())) > corte.dataCorteIntra) {
      const std::string h = registroDepoisDoPrimeiro(texto);
      // Joins the newest bar's day with the record's hour and minute, so the closing test is made
      // for the day on the chart.
      if (h.size() >= 12 && depoisDoFecho(std::to_string(serie.Dia(serie.n())) + h.substr(8, 4))) {
        const size_t p = texto.find("@" + hoje);
        if (p == std::string::npos && std::to_string(serie.Dia(serie.n())) != hoje) {
          Restaura();
          return Fim(FimAtualizaCotacao::SemDados);
        }
        // Cuts everything up to the "@" before today's first record, which leaves that record at
        // the start of the text as Registros expects.
        if (p != std::string::npos) texto.erase(0, p + 1);
      }
    }
    Restaura();
    return Registros(texto);
  }

  ResultadoAtualizaCotacao Registros(const std::string& texto) {
    size_t fim = texto.find('@');
    // Needs at least one closed, non-empty record at the start.
    if (fim == std::string::npos || fim == 0) return Fim(FimAtualizaCotacao::SemDados);
    const OpcoesCorteAfter corte = Corte();
    const double fator = GraficoEmDolar(v.ticker) ? FatorDolar(j.dolarUlt) : 0;
    size_t inicio = 0;
    for (; fim != std::string::npos; inicio = fim + 1, fim = texto.find('@', inicio)) {
      const std::string_view registro = std::string_view(texto).substr(inicio, fim - inicio);
      const std::string carimbo(registro.substr(0, registro.find('|')));
      // Read on each pass, because the records before may have added bars.
      const int n = serie.n();
      // Overlap with bars already on the chart is expected, so it is passed over without counting
      // as refused. The newest bar's own minute goes through and can update it.
      if (n > 0 && carimbo.substr(0, 12) < AmdhmDe(serie, n)) continue;
      // Hour and minute are the last four characters. The max keeps the subtraction from wrapping
      // below zero on a short stamp.
      const auto h = LeInteiro(carimbo.substr(std::max<size_t>(carimbo.size(), 4) - 4, 2));
      const auto m = LeInteiro(carimbo.substr(std::max<size_t>(carimbo.size(), 2) - 2));
      if (!h || !m || CortaAfterMarket(carimbo, static_cast<int>(*h), static_cast<int>(*m), corte)) continue;
      auto reg = LeRegistroCotacao(registro, FormaCarimbo::Minuto);
      if (!reg) {
        ++r.recusados;
        continue;
      }
      Barra b = BarraDe(*reg, reg->data);
      if (fator > 0) EmDolar(b, fator);
      bool nova;
      if (n == 0 || reg->data.dia != serie.Dia(n)) {
        // The first bar of a day is appended without raising signals; those come only with a later
        // minute of the same day.
        nova = true;
      } else if (reg->data.hora < serie.Hora(n)) {
        // Reached when bar n carries seconds: a record at 103000 passes the minute test against a
        // bar at 103015 but is still older.
        continue;
      } else if (reg->data.hora == serie.Hora(n)) {
        nova = false;
      } else {
        nova = true;
        // Runs before the new bar is put in, so the signal code sees a series that ends with the
        // finished bar, while c.n already names the next one.
        Sinais(n + 1);
      }
      if (!PoeBarra(b, nova)) ++r.recusados;
    }
    return Fecha();
  }

  void Sinais(int novoN) {
    // Signals need both objects; a window that lacks either still gets its bars.
    if (!j.partes || !j.execucao) return;
    ContextoSinal c(relogio, acoes, *j.partes);
    c.serie = &serie;
    c.n = novoN;
    c.janela = v.janela;
    c.ticker = v.ticker;
    j.execucao->NovaBarraIntraday(c);
  }
};

// Field i (0-based) of a "|"-closed record.
bool PartesRegistro(std::string_view r, std::string_view (&c)[8]) {
  // Each of the eight fields must be closed by its own "|", so a record cut off in the last field
  // fails, while text after the eighth is ignored. The views point into the caller's text and are
  // valid only as long as it is.
  for (auto& campo : c) {
    const size_t p = r.find('|');
    if (p == std::string_view::npos) return false;
    campo = r.substr(0, p);
    r.remove_prefix(p + 1);
  }
  return true;
}

}  // namespace

// Accepts a record whole or not at all, so callers never see one that is half filled. The stamp
// form picks the shape demanded of the first field; the seven after it are read alike in all
// forms.
std::optional<RegistroCotacao> LeRegistroCotacao(std::string_view registro, FormaCarimbo forma) {
  std::string_view c[8];
  if (!PartesRegistro(registro, c)) return std::nullopt;
  RegistroCotacao r;
  switch (forma) {
    case FormaCarimbo::Dia: {
      const auto d = LeDiaAMD(c[0]);
      if (!d) return std::nullopt;
      r.data = {*d, 0, FormaData::Dia};
      break;
    }
    case FormaCarimbo::Minuto: {
      if (c[0].size() != 12) return std::nullopt;
      const auto d = LeDiaAMD(c[0].substr(0, 8));
      const auto hm = LeInteiro(c[0].substr(8));
      // The sign test keeps a text such as "+930" from passing as a four-digit time. The factor
      // 100 adds the seconds: 1030 becomes 103000.
      if (!d || !hm || c[0][8] == '+' || c[0][8] == '-' || !DataBarraValida(*d, static_cast<int32_t>(*hm) * 100))
        return std::nullopt;
      r.data = {*d, static_cast<int32_t>(*hm) * 100, FormaData::HoraMinuto};
      break;
    }
    case FormaCarimbo::DataTexto: {
      const auto d = LeDataBarra(c[0]);
      // A head describes a live quote, so a date without a time is refused.
      if (!d || d->forma == FormaData::Dia) return std::nullopt;
      r.data = *d;
      break;
    }
  }
  auto inteiro = [](std::string_view t, int64_t& v) {
    const auto x = LeInteiro(t);
    if (!x || *x < 0) return false;
    v = *x;
    return true;
  };
  if (!inteiro(c[1], r.abert) || !inteiro(c[2], r.fech) || !inteiro(c[3], r.max) || !inteiro(c[4], r.min))
    return std::nullopt;
  // Callers rely on this: in an accepted record open and close lie between min and max, and equal
  // values are allowed.
  if (r.min > r.max || r.abert < r.min || r.abert > r.max || r.fech < r.min || r.fech > r.max) return std::nullopt;
  // A "V" sets the mark and leaves the number alone; other text must be a whole number of zero or
  // more.
  auto contagem = [&](std::string_view t, int64_t& v, bool& marcado) {
    if (t == "V") {
      marcado = true;
      return true;
    }
    return inteiro(t, v);
  };
  if (!contagem(c[5], r.vol, r.volV) || !contagem(c[6], r.neg, r.negV) || !contagem(c[7], r.reais, r.reaisV))
    return std::nullopt;
  // The texts are kept as received because GravaRegistrosDiarios writes Vol and Neg from them, a
  // "V" included.
  r.textoVol = std::string(c[5]);
  r.textoNeg = std::string(c[6]);
  return r;
}

std::string PedidoCotacao(const SerieBarras& serie, const ValoresGrafico& v) {
  const int n = serie.n();
  // The key is the day of the bar before the newest, so two bars are needed.
  if (n < 2) return {};
  const Sessao& s = SessaoAtual();
  std::string url = Substitui(s.SiteQM, "[QM]", SimboloSemDolar(v.ticker)) + "&Tk=" +
                    CodificaURL(s.TokenSessao, true) + "&C=" + CodificaURL(s.Log_CPF, true) + "&I=" +
                    std::string(TextoPeriodo(v.periodo));
  if (!serie.TemHora(n)) url += v.intervalo;
  char base[16];
  std::snprintf(base, sizeof base, "%08d", serie.Dia(n - 1));
  return url + "&UC=" + base;
}

std::string PreparaResposta(std::string_view resposta, const std::string& simbolo) {
  const size_t a = resposta.find('@');
  std::string cabeca = a == std::string_view::npos ? std::string() : std::string(resposta.substr(0, a));
  if (const auto reg = LeRegistroCotacao(cabeca, FormaCarimbo::DataTexto)) {
    // Cached in the two-digit-year form, so cached heads compare by time.
    const size_t barra = cabeca.find('|');
    // The head was parsed, so it has a "|" and barra is valid. The fields after the date are
    // copied unchanged.
    GravaCotacaoCache(simbolo, TextoDataBarra(reg->data) + cabeca.substr(barra));
  }
  // The head is read back from the cache, so a reply without a readable one gets the last head
  // stored. An empty part would leave "@@"; the loop below repeats because one pass over "@@@"
  // still leaves a pair.
  std::string texto = LeConfig(kAplicacao, kSecaoCotacoes, simbolo) + "@" +
                      std::string(a == std::string_view::npos ? resposta : resposta.substr(a + 1));
  while (Contem(texto, "@@")) texto = Substitui(texto, "@@", "@");
  return texto;
}

std::optional<PaginaCotacao> LePaginaCotacao(std::string_view pagina, std::string_view simbolo) {
  const std::string marcador = std::string("<td><b><font face=\"Arial\" size=\"2\">") + std::string(simbolo);
  size_t p = pagina.find(marcador);
  if (p == std::string_view::npos) return std::nullopt;
  // Steps back to the start of the symbol so that the whole cell is compared: a search for ABC
  // also stops at a cell holding ABCD, which must not be accepted.
  p += marcador.size() - simbolo.size();
  const size_t menor = pagina.find('<', p);
  if (menor == std::string_view::npos || Maiusculas(pagina.substr(p, menor - p)) != Maiusculas(simbolo))
    return std::nullopt;
  p = menor;
  // Reads the next cell after p, skipping salto characters from "<td align" to its text, and
  // leaves p at the cell's end. The position only moves forward, so the calls below have to follow
  // the order of the page.
  auto celula = [&](size_t salto) -> std::optional<std::string> {
    const size_t td = pagina.find("<td align", p);
    if (td == std::string_view::npos || td + salto > pagina.size()) return std::nullopt;
    const size_t ini = td + salto;
    const size_t fim = pagina.find('<', ini);
    if (fim == std::string_view::npos) return std::nullopt;
    p = fim;
    return std::string(pagina.substr(ini, fim - ini));
  };
  auto numero = [&](size_t salto) -> std::optional<long long> {
    auto t = celula(salto);
    if (!t) return std::nullopt;
    std::string s;
    // Dropping both separators turns "12,34" into 1234, which is why prices are divided by 100
    // afterwards.
    for (char c : *t)
      if (c != ',' && c != '.') s += c;
    const auto v = LeInteiro(s);
    if (!v || *v < 0) return std::nullopt;
    return v;
  };
  auto rotulo = [&](std::string_view r) {
    const size_t q = pagina.find(r, p);
    if (q == std::string_view::npos) return false;
    p = q + r.size();
    return true;
  };
  PaginaCotacao pag;
  const auto ultimo = numero(49);
  if (!ultimo) return std::nullopt;
  pag.ultimo = *ultimo / 100.0;
  if (!rotulo("Lote:")) return std::nullopt;
  const auto celulaData = celula(61);
  if (!celulaData) return std::nullopt;
  const size_t dp = celulaData->find(':');
  if (dp == std::string::npos) return std::nullopt;
  // Keeps the text through the two minute digits after the first colon and drops what follows.
  const auto data = LeDataBarra(celulaData->substr(0, dp + 3));
  if (!data || data->forma != FormaData::HoraMinuto) return std::nullopt;
  pag.data = *data;
  long long v[6];
  // The order here is both the order of the labels on the page and the index into v, so the
  // assignments after the loop change with it.
  const char* rotulos[6] = {"M&aacute;ximo", "M&iacute;nimo", "Abertura", "Neg&oacute;cios", "Quantidade", "Volume"};
  for (int i = 0; i < 6; ++i) {
    if (!rotulo(rotulos[i])) return std::nullopt;
    const auto x = numero(49);
    if (!x) return std::nullopt;
    v[i] = *x;
  }
  pag.max = v[0] / 100.0;
  pag.min = v[1] / 100.0;
  pag.abert = v[2] / 100.0;
  pag.neg = v[3];
  pag.vol = v[4];
  pag.reais = v[5] / 100.0;
  if (pag.min > pag.max || pag.ultimo < pag.min || pag.ultimo > pag.max || pag.abert < pag.min ||
      pag.abert > pag.max)
    return std::nullopt;
  return pag;
}

int GravaRegistrosDiarios(ProgramaDoBanco& programa, const std::string& simbolo,
                          const std::vector<RegistroCotacao>& registros) {
  const bool principal = simbolo == "IBOV";
  // Without a database, or without a transaction just below, nothing is stored and the count is 0.
  if (!ConDB(programa, principal ? "IBOV" : simbolo)) return 0;
  BancoDados& banco = ConexaoDB();
  Transacao t(banco);
  if (!t.Iniciada()) return 0;
  // Values of IBOV are stored shuffled, so whatever reads them has to undo it. The key fields
  // Papel and Data stay plain.
  auto valor = [&](const std::string& s) { return principal ? Embaralha(s) : s; };
  int gravadas = 0;
  for (const RegistroCotacao& r : registros) {
    char data[16];
    std::snprintf(data, sizeof data, "%08d", r.data.dia);
    const Campos chave{{"Papel", simbolo}, {"Data", std::string(data)}};
    const Campos outros{{"Abert", valor(std::to_string(r.abert))}, {"Fech", valor(std::to_string(r.fech))},
                        {"Max", valor(std::to_string(r.max))},     {"Min", valor(std::to_string(r.min))},
                        {"Vol", valor(r.textoVol)},                {"Neg", valor(r.textoNeg)},
                        {"Reais", valor(r.reaisV ? "V" : std::to_string(r.reais))}};
    if (!banco.GravaPorChave("tblCot", chave, outros)) return 0;  // rolled back whole
    ++gravadas;
  }
  // Rows count as stored only once the commit succeeds.
  return t.Confirma() ? gravadas : 0;
}

std::string PedidoLiberacao(ProgramaDoBanco& programa, const std::string& simbolo) {
  // "0" is sent when the symbol has no stored event or its database cannot be opened; otherwise
  // the highest Libera goes out.
  std::string libera = "0";
  if (ConDB(programa, simbolo)) {
    const Valor v = ConexaoDB().ConsultaValor(
        "SELECT Libera FROM tblEX WHERE Papel = ? ORDER BY Libera DESC LIMIT 1", {simbolo});
    if (!v.EhNulo()) libera = v.Texto();
  }
  std::string site = SessaoAtual().SiteServico;
  if (site.empty()) site = SiteServicoPadrao();
  return site + "/cotacoes/libera.asp?P=" + CodificaURL(simbolo, true) + "&Cotad=" + CodificaURL(libera, true);
}

void TokenIntraday::RenovaPedacos(std::vector<std::string> pedacos) {
  pedacos_ = std::move(pedacos);
  // Counting starts at 1, so Monta does not use the piece at index 0.
  proximo_ = 1;
}

std::string TokenIntraday::Monta(int janela) {
  int& proximo = proximo_;
  // The counter runs from 1 to 99 and then starts again, which keeps it to two digits in the text
  // below.
  if (proximo < 1 || proximo > 99) proximo = 1;
  const int contador = proximo;
  proximo = contador >= 99 ? 1 : contador + 1;
  const auto& pedacos = pedacos_;
  const std::string pedaco =
      static_cast<size_t>(contador) < pedacos.size() ? pedacos[static_cast<size_t>(contador)] : std::string();
  // Window 12 at count 7 with the piece "xy" gives "10xy27": the tens digits stand before the
  // piece and the units after it. A count beyond the list has an empty piece.
  const std::string texto = std::to_string(janela / 10 % 10) + std::to_string(contador / 10) + pedaco +
                            std::to_string(janela % 10) + std::to_string(contador % 10);
  return CodificaURL(CodificaB64Prop(texto), true);
}

ResultadoAtualizaCotacao AtualizaCotacao(JanelaAtualizacao& j, const ServicosAtualizacao& servicos) {
  // The values follow the order of Execucao's fields; reordering the fields means reordering this
  // list.
  Execucao x{j, servicos, *j.serie, *j.valores, *j.estado, *j.acoes, *j.relogio, {}, {}, {}};
  x.simbolo = SimboloSemDolar(x.v.ticker);
  const int n = x.serie.n();
  // A positive j.Cf below the bar count ends the run here, before Pausa, so no timer has to be
  // restored.
  if ((j.Cf > 0 ? j.Cf : n) < n) {
    x.e.legendaQM = " ";
    x.e.corQM = kCorCinzaClaro;
    x.e.corUlt = kCorBranca;
    return x.Fim(FimAtualizaCotacao::ForaDeVista);
  }
  x.Pausa();
  return x.v.periodo == Periodo::Intraday ? x.RodaIntraday() : x.RodaDiario();
}

void MarcaLegenda(EstadoAtualizacao& e, const std::string& legenda) {
  // Compared before the new text is stored. A changed legend turns yellow, and the next call with
  // the same text takes the colours back to grey and white.
  if (e.legendaQM == legenda) {
    e.corQM = kCorCinzaClaro;
    e.corUlt = kCorBranca;
  } else {
    e.corQM = e.corUlt = kCorAmarela;
    e.corON = kCorVerde;
  }
  e.legendaQM = legenda;
}

}  // namespace qv
