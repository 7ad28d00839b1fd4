/*
 * Turns strategy signals into actions: the rental broadcast, the robot order with its sound, and
 * the alert mail. AcoesSinalNovo handles a signal as it appears, while the new-bar update and the
 * paint share AgeNaBarraFechada for the bar just closed. What keeps a signal from acting twice is
 * a set of guards for each side, holding bar counts and the last signal's date; they are shared by
 * these roads, so a change to one road affects the others. Network work is queued, and its outcome
 * comes back in a callback that updates the rental state, writes logs and may send mail.
 */
#include "strategy/acoes_sinal.h"
#include "strategy/estado_acoes_janela.h"
#include "chart/pintura/parametros_estrategia.h"

#include "chart/carga/valores_grafico.h"
#include "common/arquivo_texto.h"
#include "common/base64.h"
#include "common/chaves_config.h"
#include "common/conversoes.h"
#include "common/email_alerta.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"
#include "common/sessao.h"
#include "data/codifica_url.h"
#include "data/pega_url.h"
#include "ordens/log_robo.h"
#include "platform/armazem_config.h"
#include "platform/cliente_http.h"
#include "platform/codec_ansi.h"
#include "platform/relogio.h"

#include <cfenv>
#include <cmath>
#include <optional>

namespace qv {

namespace {

constexpr std::string_view kEspacoDuro = "\xC2\xA0";  // U+00A0, byte 160 in the ANSI code page

}  // namespace

// Working byte by byte is sound in UTF-8, where a space byte never occurs inside a longer
// character. Each space grows by one byte, so the reserve covers eight of them before the string
// has to grow.
std::string TrocaBrancos(std::string_view texto) {
  std::string r;
  r.reserve(texto.size() + 8);
  for (char c : texto) {
    if (c == ' ')
      r += kEspacoDuro;
    else
      r += c;
  }
  return r;
}

namespace {

// The stored setting wins and the default serves when it is empty. Trailing slashes go because
// callers append a path that begins with one: "host//" becomes "host".
std::string Servidor(const char* chave, const char* padrao) {
  std::string site = LeConfig(kAplicacao, kSecaoServidores, chave);
  if (site.empty()) site = padrao;
  while (site.size() > 1 && site.back() == '/') site.pop_back();
  return site;
}

// The part before "://", or an empty view when the address has none. The view points into url,
// which must outlive it.
std::string_view Esquema(std::string_view url) {
  const size_t p = url.find("://");
  return p == std::string_view::npos ? std::string_view() : url.substr(0, p);
}

// Hundredths as the whole number nearest, halves to the even one.
double CentesimosPar(double valor) {
  // nearbyint follows the thread's current rounding mode, so it is set to nearest for this one
  // call and then put back. 0.125 becomes 12.5 and rounds to 12; 0.375 becomes 37.5 and rounds to
  // 38.
  const int antes = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(valor * 100);
  std::fesetround(antes);
  return r;
}

// The list is searched for the side's prefix joined to the date. An empty date would leave the
// bare prefix, which matches a signal of that side on any bar, hence the early false.
bool TemSinal(std::string_view lista, std::string_view tipo, const std::string& data) {
  if (data.empty()) return false;
  std::string procura(tipo);
  procura += data;
  return lista.find(procura) != std::string_view::npos;
}

}  // namespace

// The alert mail goes out on a worker thread with the mail server read
// here; a refused one is logged (never the password) and its log shown the
// first time.
void EnviaEmailAlerta(std::string linha, ServicoAcoes& acoes, ProgramaDoSinal& programa, const Relogio& relogio,
                       int janela) {
  const ConfigSmtp smtp = LeConfigEmailAlerta();
  // The line is parsed here only for the log and the queue's description; when it cannot be parsed
  // the mail is still queued, under the name "alerta".
  const std::optional<MensagemEmail> m = MensagemDaLinha(linha);
  const std::string descricao = m ? m->destinatario + " - " + m->assunto : std::string("alerta");
  // The line and the server settings travel by value, but programa, acoes and relogio are held by
  // reference and must outlive the queued work.
  acoes.Enfileira(
      "email", descricao, [linha = std::move(linha), smtp, &programa] { return programa.IniciaEmail(linha, smtp); },
      [smtp, m, &programa, &acoes, &relogio, janela](const ResultadoAcao& r) {
        if (r.ok) return;
        const std::string caminho = CaminhoLogRobo(relogio, "ERRO EMAIL (G", janela, m ? m->destinatario : "Alerta");
        std::string texto = "ERRO NO ENVIO DE E-MAIL - Gráfico: " + std::to_string(janela);
        texto += "\r\nServidor: " + smtp.servidor + ":" + std::to_string(smtp.porta);
        texto += "\r\nUsuário: " + smtp.usuario;
        texto += "\r\nDestinatário: " + (m ? m->destinatario : std::string());
        texto += "\r\nAssunto: " + (m ? m->assunto : std::string());
        texto += "\r\nHora: " + DataHoraRegional(relogio.Agora());
        texto += "\r\n\r\nMsg Resposta: " + r.texto;
        // The log is written at each failure, but the file is opened only once for this programa;
        // a log that could not be written does not use up that one showing.
        if (!GravaArquivoTexto(texto, caminho) || programa.falhaEmailMostrada) return;
        programa.falhaEmailMostrada = true;
        acoes.Enfileira("mostra", caminho, [caminho, &programa] {
          return ResultadoAcao{programa.MostraArquivo(caminho), {}};
        });
      },
      OndeExecuta::Fundo);
}

namespace {

// All that one broadcast needs after TransmiteSinalAluguel has returned. The texts are copies, so
// later changes on the chart do not alter a request under way. The guards are held weakly and may
// vanish meanwhile; the plain pointers are not owned and must stay valid until the last callback.
struct PedidoAluguel {
  int janela = 1;
  int n = 0;
  bool compra = true;
  std::string simbolo, preco, precoMoeda, url, site1, site2;
  std::string token, email, codigo, autoriza;
  std::string ladoAnterior;  // LastAluguel before this broadcast
  std::weak_ptr<GuardasSinal> guardas;
  EstadoAluguel* aluguel = nullptr;
  ServicoAcoes* acoes = nullptr;
  ProgramaDoSinal* programa = nullptr;
  const Relogio* relogio = nullptr;
  OpcoesHttp opcoes;
};

// Writes the log of one attempt and hands its path back in caminho, which the failure road uses to
// show the file and to name it in the mail.
void GravaLogAluguel(const PedidoAluguel& p, bool ok, const std::string& resposta, std::string& caminho) {
  const std::string hora = DataHoraRegional(p.relogio->Agora());
  const std::string janela = std::to_string(p.janela);
  caminho = CaminhoLogRobo(*p.relogio, ok ? "SINAL ALUGUEL OK (G" : "ERRO SINAL ALUGUEL (G", p.janela, p.codigo);
  const std::string lado = p.compra ? "COMPRA" : "VENDA";
  std::string texto = ok ? "SINAL ALUGUEL OK - " + lado + " - Gráfico: " + janela + " - Enviado aos Servidores "
                         : "ERRO SINAL ALUGUEL - " + lado + " - Gráfico: " + janela +
                               " - Não Enviado aos Servidores ";
  texto += "\r\n" + Maiusculas(p.simbolo);
  texto += "\r\nPreço: " + p.precoMoeda;
  texto += "\r\nHora: " + hora;
  texto += "\r\n\r\nRobô: " + p.codigo + "\r\n\r\n";
  texto += ok ? "Msg Resposta: OK - " + p.autoriza : "Msg Resposta: Erro - " + p.autoriza + " - " + resposta;
  GravaArquivoTexto(texto, caminho);
}

// Makes one attempt and, from its failure callback, starts the second, which has segunda set and
// never starts another. The second waits 1000 in the queue and goes to the other host.
void TentaAluguel(std::shared_ptr<PedidoAluguel> p, bool segunda) {
  std::string url = p->url;
  // Only the leading host part is exchanged; the path and the query stay as they were built for
  // the first host.
  if (segunda && url.compare(0, p->site1.size(), p->site1) == 0) url = p->site2 + url.substr(p->site1.size());
  // The request carries the session token: only over the service's scheme.
  const bool esquemaOk = Minusculas(Esquema(url)) == Minusculas(Esquema(SiteServicoPadrao()));
  OpcoesHttp opcoes = p->opcoes;
  p->acoes->Enfileira(
      "aluguel", UrlParaLog(url),
      [url, opcoes, esquemaOk] {
        // A wrong scheme ends as an ordinary failure with an empty answer and without any fetch,
        // so it is logged and mailed like the others.
        if (!esquemaOk) return ResultadoAcao{false, {}};
        RespostaHttp r = BuscaUrl(TextoParaAnsi(url), opcoes);
        return ResultadoAcao{r.ok, r.ok ? AnsiParaTexto(r.corpo) : std::string()};
      },
      [p, segunda](const ResultadoAcao& r) {
        const std::string& resposta = r.texto;
        std::string caminho;
        // A completed request is not enough: the answer must also carry the marker, otherwise it
        // goes down the failure road with its text in the log.
        if (r.ok && resposta.find("@REXT@ok") != std::string::npos) {
          (p->compra ? p->aluguel->UltBarraAluguel : p->aluguel->UltBarraAluguel2) = p->n;
          // The guards may be gone by the time the answer arrives; the rental state is updated
          // either way.
          if (auto g = p->guardas.lock()) g->DefineSentidoEnviado(p->n, p->compra ? 'C' : 'V');
          GravaLogAluguel(*p, true, resposta, caminho);
          return;
        }
        GravaLogAluguel(*p, false, resposta, caminho);
        ProgramaDoSinal& programa = *p->programa;
        p->acoes->Enfileira("mostra", caminho, [caminho, &programa] {
          return ResultadoAcao{programa.MostraArquivo(caminho), {}};
        });
        const std::string mensagem = "Erro no grafico " + std::to_string(p->janela) + " - SINAL ALUGUEL ERRO - " +
                                     (p->compra ? "COMPRA" : "VENDA") + "|Robo: " + TiraAcentos(p->codigo) +
                                     "|Resposta:  Erro - " + p->autoriza + " - " + resposta +
                                     ".|Detalhes no arquivo: " + caminho;
        // Each failed attempt sends its own mail, so a broadcast refused by both hosts gives two.
        EnviaEmailAlerta(LinhaComandoEmail(p->token, p->email, "E", p->simbolo, p->preco, TrocaBrancos(mensagem)),
                   *p->acoes, programa, *p->relogio, p->janela);
        if (!segunda) {
          TentaAluguel(p, true);
          return;
        }
        // Both hosts failed: the side does not count as sent.
        if (p->aluguel->LastAluguel == (p->compra ? "C" : "V")) p->aluguel->LastAluguel = p->ladoAnterior;
      },
      OndeExecuta::Fundo, segunda ? 1000 : 0);
}

}  // namespace


std::string SiteAluguel() { return Servidor("SiteAluguel", "https://aluguel.quorvex.com.br"); }
std::string SiteAluguel2() { return Servidor("SiteAluguel2", "https://aluguel2.quorvex.com.br"); }

// Packs the fields as "@Name=value#" pairs, encodes them with CodificaB64Prop and then for use in
// a query. The price is put in as it is given; TransmiteSinalAluguel passes hundredths, 2537 for
// 25.37.
std::string MontaSinalAluguel(std::string_view autorizacao, std::string_view simbolo, std::string_view lado,
                              std::string_view preco) {
  std::string msg = "@Cliente=" + SessaoAtual().Log_Codigo + "#@Autoriza=" + std::string(autorizacao) +
                    "#@Papel=" + std::string(simbolo) + "#@Sentido=" + std::string(lado) +
                    "#@Preco=" + std::string(preco) + "#";
  return CodificaURL(CodificaB64Prop(msg), true);
}

// The order of the fields is fixed: token, recipient, type, symbol, price, message. They are
// joined by commas as they stand, with no quoting, and the message comes last.
std::string LinhaComandoEmail(std::string_view token, std::string_view destinatario, std::string_view tipo,
                              std::string_view simbolo, std::string_view preco, std::string_view mensagem) {
  std::string linha(token);
  for (std::string_view parte : {destinatario, tipo, simbolo, preco}) {
    linha += ',';
    linha += parte;
  }
  linha += ',';
  linha += mensagem;
  return linha;
}

// Returns a copy, or a default arrow when the context has no parts or no arrow among them, so
// callers need no null test.
FlechaDoSinal FlechaDoContexto(const ContextoSinal& c) {
  const FlechaDoSinal* f = c.partes ? c.partes->Procura<FlechaDoSinal>() : nullptr;
  return f ? *f : FlechaDoSinal{};
}

// Settles the price, drops a side that was already the last one sent, and otherwise fills a
// request and starts the first attempt. A guarda of 0 or less stands for the current bar count.
void TransmiteSinalAluguel(const ContextoSinal& c, EstadoAluguel& aluguel, bool compra, int guarda) {
  ServicoAcoes& acoes = *c.acoes;
  const SerieBarras& serie = *c.serie;
  const FlechaDoSinal e = FlechaDoContexto(c);
  const int n = c.n > 0 ? c.n : serie.n();
  if (guarda <= 0) guarda = n;
  const std::string lado = compra ? "C" : "V";

  // Price: the arrow's when it is recent, else the close of the newest bar
  // that has one.
  double p = CentesimosPar(e.RbtFlecha);
  // With n at 100 an arrow on bar 98 is still recent and one on bar 97 is not.
  if (!(std::isfinite(p) && p != 0 && e.RbtFlechaN >= n - 2)) {
    p = CentesimosPar(serie.Fech(n));
    if (!(std::isfinite(p) && p != 0)) p = CentesimosPar(serie.Fech(n - 1));
  }
  // Sides alternate: after a buy, another buy only moves the guard forward, and the next request
  // goes out with a sell.
  if (aluguel.LastAluguel == lado) {
    (compra ? aluguel.UltBarraAluguel : aluguel.UltBarraAluguel2) = guarda;
    return;
  }

  // Shared, because the callbacks of both attempts use the same request after this function has
  // returned.
  auto pedido = std::make_shared<PedidoAluguel>();
  const Sessao& s = SessaoAtual();
  pedido->janela = c.janela;
  pedido->n = guarda;
  pedido->compra = compra;
  pedido->simbolo = SimboloSemDolar(c.ticker);
  // The request and the mail carry hundredths, the log the price in currency: p at 2537 is written
  // as such here and divided by 100 for precoMoeda.
  pedido->preco = TextoNumero(p);
  pedido->precoMoeda = TextoNumero(p / 100);
  pedido->site1 = SiteAluguel();
  pedido->site2 = SiteAluguel2();
  pedido->token = s.TokenSessao;
  pedido->email = s.Log_Email;
  pedido->codigo = aluguel.AluguelCodigo;
  pedido->autoriza = aluguel.AlugaCod;
  pedido->guardas = GuardasDe(*c.partes);
  pedido->aluguel = &aluguel;
  pedido->acoes = &acoes;
  pedido->programa = ProgramaDe(*c.partes);
  pedido->relogio = c.relogio;
  pedido->url = pedido->site1 + "/alugaupload/?T=" + CodificaURL(s.TokenSessao, true) +
                "&A=" + MontaSinalAluguel(aluguel.AlugaCod, pedido->simbolo, lado, pedido->preco);
  pedido->opcoes = OpcoesPegaURL();
  if (LeProxyIE()) {
    int porta = 0;
    // The port stays 0 when the setting does not begin with a number.
    std::sscanf(s.ProxyPort.c_str(), "%d", &porta);
    pedido->opcoes.proxy = ProxyHttp{s.ProxyName, porta};
  }
  // Set before the request, so that a repaint meanwhile does not send the
  // side again; given back when both hosts fail.
  pedido->ladoAnterior = aluguel.LastAluguel;
  // On failure the former side returns only if LastAluguel still holds this one, so a broadcast of
  // the other side made meanwhile keeps its mark.
  aluguel.LastAluguel = lado;
  TentaAluguel(std::move(pedido), false);
}

namespace {

// A positive count in the context takes precedence over the length of the series.
int NBarras(const ContextoSinal& c) { return c.n > 0 ? c.n : c.serie->n(); }

// The alarm of a side: the robot order at barraOrdem, the signal bar's date
// kept, the side's sound; the guard takes `guarda` first, so that nothing
// the order or the sound do can fire it again.
void AlarmeDoLado(const ContextoSinal& c, bool compra, int guarda, int barraOrdem, const std::string& dataSinal,
                  const std::function<void(bool compra)>& registroEquipe) {
  // This local pointer keeps the guards alive until the end, even if the order or the hooks called
  // below release the window's own.
  const std::shared_ptr<GuardasSinal> guardas = GuardasDe(*c.partes);
  GuardasSinal& g = *guardas;
  ServicoAcoes& acoes = *c.acoes;
  ProgramaDoSinal& programa = *ProgramaDe(*c.partes);
  (compra ? g.AlDispC : g.AlDispV) = guarda;
  programa.EnviaOrdemRobo(compra, barraOrdem);
  if (g.ordemRobo) g.ordemRobo(compra, barraOrdem);
  (compra ? g.DataSinalC : g.DataSinalV) = dataSinal;
  // The hook is optional: the paint's caller may give one, the other two roads pass an empty
  // function.
  if (registroEquipe) registroEquipe(compra);
  // Buy and sell have their own sound setting: window 3 reads "3-SomEstrat01" for a buy and
  // "3-SomEstrat11" for a sell.
  const std::string chave = std::to_string(c.janela) + "-SomEstrat" + (compra ? "01" : "11");
  EnfileiraSom(LeConfig(kAplicacao, kSecaoPref, chave), acoes, programa);
}

// The side's alert mail, once its guard is below the bar count: the
// recipient and text of the side, the arrow's price, the strategy's
// description; the guard then blocks the next bar too.
void EmailDoLado(const ContextoSinal& c, bool compra) {
  const AlarmesEstrategia& e = AlarmesDe(*c.partes);
  const std::shared_ptr<GuardasSinal> guardas = GuardasDe(*c.partes);
  GuardasSinal& g = *guardas;
  const int n = NBarras(c);
  const bool marcado = compra ? e.chkCEmail : e.chkVEmail;
  // A reference, so that the assignment at the end changes the side's guard itself.
  int& disp = compra ? g.EmailDispC : g.EmailDispV;
  if (!marcado || disp >= n) return;
  ServicoAcoes& acoes = *c.acoes;
  ProgramaDoSinal& programa = *ProgramaDe(*c.partes);
  const std::string descricao = programa.DescreveEstrategia(c.janela, false);
  const double flecha = FlechaDoContexto(c).RbtFlecha;
  EnviaEmailAlerta(LinhaComandoEmail(SessaoAtual().TokenSessao, compra ? e.CEmail : e.VEmail, compra ? "C" : "V",
                                     SimboloSemDolar(c.ticker), TextoNumero(CentesimosPar(flecha)),
                                     TrocaBrancos(compra ? e.CEmailTxt : e.VEmailTxt) + descricao),
                   acoes, programa, *c.relogio, c.janela);
  // Sent at 100 bars, the guard becomes 101: counts 100 and 101 stay silent and 102 is the first
  // that may send again.
  disp = n + 1;
}

// The actions on the signal bar n - 1, shared by the live update (a bar
// has just closed) and the paint. The live update's guards let a side act
// again at any other bar count; the paint's only at a later one.
void AgeNaBarraFechada(const ContextoSinal& c, EstadoAluguel& aluguel, bool pintura,
                       const std::function<void(bool compra)>& registroEquipe) {
  const AlarmesEstrategia& e = AlarmesDe(*c.partes);
  const std::string& lista = ListaSinaisDe(*c.partes);
  const std::shared_ptr<GuardasSinal> guardas = GuardasDe(*c.partes);
  GuardasSinal& g = *guardas;
  const SerieBarras& serie = *c.serie;
  const int n = NBarras(c);
  // The two tests differ when the count has gone down: with a guard of 101 and n at 100 the live
  // update may act, while the paint may not.
  auto livre = [&](int guarda) { return pintura ? guarda < n : guarda != n; };
  // The signals a load found on the chart are not new ones.
  g.ArmaDepoisDaCarga(pintura ? n : n - 1);
  // Nothing goes out while a run drives the chart.
  if (ParametrosDe(*c.partes).Sintonia) return;

  const std::string dataFechada = serie.Data(n - 1);
  // Broadcast and alarm have separate switches and guards, so either can act while the other is
  // off or blocked. The alarm's order goes to the closed bar n - 1, but its guard takes n.
  auto age = [&](bool compra) {
    int& ultBarra = compra ? aluguel.UltBarraAluguel : aluguel.UltBarraAluguel2;
    if (aluguel.AluguelAtivo && livre(ultBarra)) TransmiteSinalAluguel(c, aluguel, compra);
    const bool alarme = compra ? e.AlarmeC : e.AlarmeV;
    if (alarme && livre(compra ? g.AlDispC : g.AlDispV)) AlarmeDoLado(c, compra, n, n - 1, dataFechada, registroEquipe);
  };
  // A buy is looked at first, and a sell on the same bar acts only when there is no buy or its
  // date is already in DataSinalC. That date is stored by AlarmeDoLado alone, so with the alarm
  // off it is the bar guard that stops a repeated broadcast.
  if (TemSinal(lista, "Comp-", dataFechada) && dataFechada != g.DataSinalC)
    age(true);
  else if (TemSinal(lista, "Vend-", dataFechada) && dataFechada != g.DataSinalV)
    age(false);

  // Mail stands apart from the choice above: both sides are tried, whatever the stored dates say,
  // and EmailDoLado applies its own guard.
  for (bool compra : {true, false})
    if (TemSinal(lista, compra ? "Comp-" : "Vend-", dataFechada)) EmailDoLado(c, compra);
}

}  // namespace

// Acts on a signal as soon as it appears, without waiting for the bar to close. A side goes out
// only while its guard is below barra; barraOrdem is the bar handed to the robot order.
void AcoesSinalNovo(const ContextoSinal& c, EstadoAluguel& aluguel, bool compra, int barra, bool retido,
                    int barraOrdem) {
  const AlarmesEstrategia& e = AlarmesDe(*c.partes);
  const std::shared_ptr<GuardasSinal> guardas = GuardasDe(*c.partes);
  GuardasSinal& g = *guardas;
  const int n = NBarras(c);
  g.ArmaDepoisDaCarga(n);
  // The mail below is behind this test too: with the rental inactive and Alarme off, nothing is
  // sent here even if the side's mail is switched on.
  if (ParametrosDe(*c.partes).Sintonia || !(aluguel.AluguelAtivo || e.Alarme)) return;
  // A retained signal also blocks the next bar count: at n 100 the guard is 101, and
  // AgeNaBarraFechada at 101 finds it taken in both of its modes.
  const int guarda = retido ? n + 1 : n;
  if (aluguel.AluguelAtivo && (compra ? aluguel.UltBarraAluguel : aluguel.UltBarraAluguel2) < barra)
    TransmiteSinalAluguel(c, aluguel, compra, guarda);
  // The date kept is that of bar n. When the next bar opens, n becomes the closed bar, its date
  // equals the stored one and AgeNaBarraFechada does not fire the alarm again.
  if ((compra ? e.AlarmeC : e.AlarmeV) && (compra ? g.AlDispC : g.AlDispV) < barra)
    AlarmeDoLado(c, compra, guarda, barraOrdem, c.serie->Data(n), {});
  EmailDoLado(c, compra);
}

void AcoesNovaBarraIntraday(const ContextoSinal& c, EstadoAluguel& aluguel) {
  const int n = c.n > 0 ? c.n : c.serie->n();
  int barra = 0;
  // The new-bar check stands first, so it runs even when Strat is off. The bar it reports is not
  // used further: AgeNaBarraFechada takes the count from the context again.
  if (!ChecaAlarmeNovaBarra(barra, *c.serie, *c.partes, n) || !ParametrosDe(*c.partes).Strat) return;
  AgeNaBarraFechada(c, aluguel, false, {});
}

// May be called at each repaint: the guards let a side act only at a later bar count, so painting
// the same bars again repeats nothing already sent.
void AcoesSinalPintura(const ContextoSinal& c, EstadoAluguel& aluguel,
                       const std::function<void(bool compra)>& registroEquipe) {
  AgeNaBarraFechada(c, aluguel, true, registroEquipe);
}

}  // namespace qv
