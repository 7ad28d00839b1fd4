/*
 * Finds a symbol's tick, contract factor and lot, and values positions with them. BuscaFatorLote
 * looks in the stored settings first and asks the quote service only when they have no usable
 * answer, storing what the reply brings. LoteAtivo puts a quantity kept per window in front of
 * that search, while FatorContrato reads stored factors without asking the service. All reading,
 * writing and fetching goes through the functions in FontesLote, so the same code runs with or
 * without the network.
 */
#include "strategy/lotes_simbolo.h"

#include <cmath>

#include "data/codifica_url.h"
#include "data/pega_url.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"

namespace qv {

namespace {

constexpr std::string_view kApp = "Quorvex";

std::string Minusculas(std::string_view t) {
  std::string s(t);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// An infinity or NaN counts as no number, so it never reaches the sums or the store.
std::optional<double> Numero(std::string_view t) {
  const std::optional<double> x = LeNumero(t);
  if (!x || !std::isfinite(*x)) return std::nullopt;
  return x;
}

const char* SecaoDoTipo(const std::string& tipo) {
  if (tipo == "tick") return "Cad-Tick";
  if (tipo == "fator") return "Cad-Fator";
  if (tipo == "lote") return "Cad-Lote";
  return nullptr;
}

// Cuts the text up to the next "#" (the whole rest when there is none).
std::string_view Campo(std::string_view& resto) {
  const size_t p = resto.find('#');
  const std::string_view campo = resto.substr(0, p);
  // Without the test, npos + 1 would wrap to 0 and the next call would get the same text again.
  resto = p == std::string_view::npos ? std::string_view() : resto.substr(p + 1);
  return campo;
}

}  // namespace

FontesLote FontesLoteDasConfiguracoes(int janela) {
  FontesLote f;
  f.le = [](std::string_view a, std::string_view s, std::string_view k) { return LeConfig(a, s, k); };
  f.grava = [](std::string_view a, std::string_view s, std::string_view k, std::string_view v) {
    return GravaConfig(a, s, k, v);
  };
  f.lista = [](std::string_view a, std::string_view s) { return ListaConfig(a, s); };
  // An empty reply fails BuscaFatorLote's symbol test, so only stored values count with these
  // sources.
  f.pega = [](const std::string&) { return std::string(); };
  f.janela = janela;
  return f;
}

FontesLote FontesLoteDoPrograma(const ServicosBusca& busca, int janela) {
  FontesLote f = FontesLoteDasConfiguracoes(janela);
  // `busca` is held by reference: the returned FontesLote must not be used after it is gone.
  f.pega = [&busca](const std::string& url) { return PegaURL(busca, url, "1", false); };
  f.hostCotacoes = SiteServicoPadrao();
  f.janela = janela;
  return f;
}

std::string PaginaFatorLote(std::string_view host, std::string_view simbolo) {
  return std::string(host) + "/cadtickfatorlote/?P=" + CodificaURL(simbolo, true);
}

// Tick and factor are stored times 100000, the lot as it is. The reply "ABCD4#1000#100000#100"
// means tick 0.01, factor 1 and lot 100; all three are stored whichever was asked for, and only
// the asked one is returned. An unknown type or a failed lookup gives 0.
double BuscaFatorLote(const FontesLote& f, std::string_view simbolo, std::string_view tipoDado) {
  const std::string tipo = Minusculas(tipoDado);
  const char* secao = SecaoDoTipo(tipo);
  if (!secao) return 0;
  const std::string simb(simbolo);
  // A stored lot of 0 or less is no lot (an older version kept such
  // answers): the service is asked again.
  if (const auto x = Numero(f.le(kApp, secao, simb)); x && (tipo != "lote" || *x > 0))
    return tipo == "lote" ? *x : *x / 100000;
  // With an empty symbol, any reply beginning with "#" would pass the test below.
  if (simb.empty()) return 0;
  const std::string resposta = f.pega(PaginaFatorLote(f.hostCotacoes, simb));
  // Only a reply about this very symbol counts.
  if (resposta.compare(0, simb.size() + 1, simb + "#") != 0) return 0;
  std::string_view resto = std::string_view(resposta).substr(simb.size() + 1);
  double resultado = 0;
  const std::string_view tick = Campo(resto);
  if (const auto x = Numero(tick)) {
    f.grava(kApp, "Cad-Tick", simb, tick);
    if (tipo == "tick") resultado = *x / 100000;
  }
  const std::string_view fator = Campo(resto);
  if (const auto x = Numero(fator)) {
    f.grava(kApp, "Cad-Fator", simb, fator);
    if (tipo == "fator") resultado = *x / 100000;
  }
  if (const auto x = Numero(resto); x && *x > 0) {
    f.grava(kApp, "Cad-Lote", simb, resto);
    if (tipo == "lote") resultado = *x;
  }
  return resultado;
}

double LoteAtivo(const FontesLote& f, std::string_view simbolo) {
  const std::string secao = "Lote-Graf-" + std::to_string(f.janela);
  const std::string simb(simbolo);
  double lote = Numero(f.le("DudodoDedor", secao, simb)).value_or(0);
  // Once a window has its own positive quantity, it wins and the service is not asked.
  if (!(lote > 0)) lote = BuscaFatorLote(f, simb, "lote");
  // A quantity that is no quantity is not kept: the service is asked again.
  if (!(lote > 0)) return 0;
  f.grava("DudodoDedor", secao, simb, TextoNumero(lote));
  return lote;
}

double FatorContrato(const FontesLote& f, std::string_view simbolo) {
  const std::string_view raiz = simbolo.substr(0, 3);
  if (raiz == "WIN") return 0.2;
  if (raiz == "WDO") return 10;
  if (raiz == "DOL") return 50;
  const std::string simb(simbolo);
  const std::string servico = f.le(kApp, "Cad-Fator", simb);
  // The two stores differ in scale: "20000" here means 0.2, while the older-style section below
  // divides by 100. A stored "0" counts as factor 1.
  if (const auto x = Numero(servico)) return servico == "0" ? 1 : *x / 100000;
  if (const auto x = Numero(f.le("RZQ", "Fator", simb))) return *x / 100;
  return 1;
}

// An entry reads "quantity|price in hundredths". "2|1050000" with a last price of 10600 and factor
// 0.2 adds (10600 - 10500) * 2 * 0.2 = 40; a negative quantity gains when the price falls. With
// `simbolo` given, its one entry is used instead of the listed ones.
ResultadoFinanceiro FinanceiroGlobal(const FontesLote& f, std::string_view secao, std::string_view simbolo,
                                     std::string_view simboloGrafico, std::string_view ultimoFech) {
  ResultadoFinanceiro r;
  double total = 0;
  const auto entradas = f.lista("FinancGlobal", secao);
  if (entradas.empty()) {
    r.valor = 0;
    return r;
  }
  for (const auto& [chave, valorEntrada] : entradas) {
    std::string valor = valorEntrada;
    std::string simboloFator = chave;
    if (!simbolo.empty()) {
      valor = f.le("FinancGlobal", secao == "PAPEL" ? "PAPEL" : "JJ", simbolo);
      simboloFator = std::string(simboloGrafico);
      if (valor.empty()) {
        r.ValorBoleta = 0;
        total = 0;
        continue;
      }
    }
    const size_t barra = valor.find('|');
    if (barra == std::string::npos) continue;
    const double q = Numero(std::string_view(valor).substr(0, barra)).value_or(0);
    const double p = Numero(std::string_view(valor).substr(barra + 1)).value_or(0) / 100;
    // With no quantity open, the second part is already an amount of money and is added without
    // factor or last price.
    if (q == 0) {
      total += p;
    } else {
      const double fator = FatorContrato(f, simboloFator);
      r.ValorBoleta += q;
      const std::optional<double> ultimo = Numero(ultimoFech);
      // No last price: the position has no value (shown as "—").
      if (!ultimo || *ultimo == 0) return r;
      total += (*ultimo - p) * q * fator;
    }
    // Each further pass would read the same symbol's entry and add it again.
    if (!simbolo.empty()) break;
  }
  r.valor = total;
  return r;
}

}  // namespace qv
