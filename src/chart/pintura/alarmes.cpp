/*
 * Tests one alarm against the settings store and draws its legend part from the same stored flag.
 * VerificaAlarme first settles which section and key prefix hold the alarm's values, then has
 * OperadorAlarme and CondicaoAlarme judge the price. The Disparo key is updated before the legend
 * reads it back to choose one bell or two.
 */
#include "chart/pintura/alarmes.h"

#include "chart/carga/sinais_janela.h"
#include "platform/aplicacao.h"
#include "platform/textos.h"

#include <string>

namespace qv {

namespace {

constexpr std::string_view kPreco = "AlarmePreco";

}  // namespace

// An empty item is fine: substr from 0 cannot throw, and the empty operator then matches nothing
// in CondicaoAlarme.
std::string OperadorAlarme(std::string_view item) { return std::string(AparaEspacos(item.substr(0, 2))); }

std::optional<bool> CondicaoAlarme(std::string_view op, double preco, double nivel) {
  if (op == ">") return preco > nivel;
  if (op == ">=") return preco >= nivel;
  if (op == "=") return preco == nivel;
  if (op == "<=") return preco <= nivel;
  if (op == "<") return preco < nivel;
  return std::nullopt;
}

void DesenhaSinoAlarme(Canvas& c, double x, double y, bool disparado) {
  // One glyph is the width of "M" and the height of a text line; the scale
  // may run either way, so sizes keep their signs.
  const double w = c.LarguraTexto("M");
  const double h = c.AlturaTexto("M");
  for (int k = 0; k < (disparado ? 2 : 1); ++k) {
    const double x0 = x + k * w;
    const double meio = x0 + w / 2;
    const double topo = y + 0.15 * h, base = y + 0.75 * h;
    // Dome and flared sides.
    c.Linha(meio - 0.2 * w, topo, meio + 0.2 * w, topo);
    c.Linha(meio - 0.2 * w, topo, x0 + 0.15 * w, base);
    c.Linha(meio + 0.2 * w, topo, x0 + 0.85 * w, base);
    c.Linha(x0 + 0.1 * w, base, x0 + 0.9 * w, base);
    // Clapper.
    c.Linha(meio, base, meio, y + 0.9 * h);
  }
  c.DefinePontoAtual(x + (disparado ? 2 : 1) * w, y);
}

void VerificaAlarme(ContextoPintura& c, std::string_view chave, std::optional<double> nivel,
                    std::optional<double> preco, std::string_view legenda, int linha) {
  const ConfigPintura& cfg = c.j.config;
  const std::string k(chave);
  const bool dePreco = cfg.Le(kAplicacao, kPreco, k + "-Status") == "ON";
  // Section and key prefix of the alarm's values.
  const std::string secao = dePreco ? std::string(kPreco) : k;
  // For chave "ABC" a price alarm reads "ABC-Operador" in AlarmePreco, while a study alarm reads
  // plain "Operador" in section "ABC".
  const std::string prefixo = dePreco ? k + "-" : std::string();
  if (!dePreco && cfg.Le(kAplicacao, secao, "Status") != "ON") return;

  const std::string op = OperadorAlarme(cfg.Le(kAplicacao, secao, prefixo + "Operador"));
  if (c.enviaAcoes && nivel && preco) {
    // Three outcomes: true may fire, false re-arms, and an unknown operator leaves the stored flag
    // as it was.
    if (const auto cond = CondicaoAlarme(op, *preco, *nivel)) {
      if (*cond) {
        // An empty flag means armed. It is set before the sound is looked up, so an alarm without
        // a player still counts as fired and later paints stay silent while the condition holds.
        if (cfg.Le(kAplicacao, secao, prefixo + "Disparo").empty()) {
          cfg.Grava(kAplicacao, secao, prefixo + "Disparo", "ON");
          if (const SomDaJanela* som = c.j.partes.Procura<SomDaJanela>(); som && som->tocador)
            EnfileiraSom(cfg.Le(kAplicacao, secao, prefixo + "Som"), c.acoes, *som->tocador);
        }
      } else {
        cfg.Grava(kAplicacao, secao, prefixo + "Disparo", "");
      }
    }
  }

  if (legenda.empty()) return;
  Canvas& P = c.P;
  const double h = P.AlturaTexto("M");
  const std::string leg(legenda);
  if (dePreco) {
    const std::string textoPreco = cfg.Le(kAplicacao, kPreco, k + "-Preco");
    P.DefineCorCaneta(c.zqBlack());
    P.DefinePontoAtual(0, 110 + linha * h);
    P.Imprime(leg + op + " " + textoPreco);
    P.DefinePontoAtual(P.LarguraTexto(leg + " " + op + " " + textoPreco + " "), 110.6 + linha * h);
  } else {
    P.DefinePontoAtual(P.LarguraTexto(leg + " "), 110.2 + linha * h);
    P.Imprime(op);
    P.DefinePontoAtual(P.LarguraTexto(leg + " " + op + " "), 110.6 + linha * h);
  }
  P.DefineNegrito(false);
  DesenhaSinoAlarme(P, P.PontoAtualX(), P.PontoAtualY(), cfg.Le(kAplicacao, secao, prefixo + "Disparo") == "ON");
  // The canvas is left in bold MS Sans Serif, whatever it had on entry.
  P.DefineNomeFonte("MS Sans Serif");
  P.DefineNegrito(true);
}

}  // namespace qv
