/*
 * Turns a robot's settings and one request into the order text and the values the caller has to
 * keep. The caller first gets the base price from PrecoBaseOrdem and the identifier's two halves
 * from GrupoOrdem and ChaveOrdem, then passes them to MontaOrdemRobo, which applies price rule,
 * tick and quantity. Closes and the arrow come in as plain prices and are multiplied by 100; the
 * live quote is already in hundredths. Nothing is stored here, so a group's last key must come
 * from outside.
 */
#include "ordens/ordem_robo_texto.h"

#include "chart/escala/escala_preco.h"
#include "common/conversoes.h"
#include "platform/numeros.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

std::string Prefixo3(const std::string& s) { return Maiusculas(s.substr(0, 3)); }

bool ParDeFuturos(const std::string& grafico, const std::string& robo) {
  const std::string a = Prefixo3(grafico), b = Prefixo3(robo);
  return (a == "IND" && b == "WIN") || (a == "WIN" && b == "IND") || (a == "DOL" && b == "WDO") ||
         (a == "WDO" && b == "DOL");
}

// A number as the robot's settings hold it: the Brazilian form, or a plain
// one with a point.
std::optional<double> Numero(const std::string& t) {
  if (auto v = LeNumero(t)) return v;
  return LeNumeroPonto(t);
}

}  // namespace

double PrecoNoTick(double centavos, const std::string& simbolo) {
  return std::nearbyint(ArredondaTick(centavos / 100, simbolo) * 100);
}

double CotacaoReferenciaOrdem(const ConfigRoboOrdem& r, const std::string& grafico, std::optional<double> cotacao,
                              double fechN, double fechAnterior) {
  const double fecha = fechN * 100 != 0 ? fechN * 100 : fechAnterior * 100;
  if (RoboNoSimboloDoGrafico(r.RbtPapel) || Maiusculas(r.RbtPapel) == Maiusculas(grafico) ||
      ParDeFuturos(grafico, r.RbtPapel))
    return fecha;
  return cotacao.value_or(0);
}

std::string SimboloTextoOrdem(const ConfigRoboOrdem& r, const std::string& grafico) {
  return RoboNoSimboloDoGrafico(r.RbtPapel) ? grafico : Maiusculas(r.RbtPapel);
}

bool RoboNoSimboloDoGrafico(const std::string& p) {
  // Only a capital M counts, and a ticker beginning with M stays a ticker as long as the rest does
  // not read as a number.
  return p.empty() || (p[0] == 'M' && (p.size() == 1 || Numero(p.substr(1)).has_value()));
}

double PrecoBaseOrdem(const ConfigRoboOrdem& r, const std::string& grafico, double RbtFlecha,
                      std::optional<double> cotacao, double fechN, double fechAnterior) {
  const double fecha = fechN * 100 != 0 ? fechN * 100 : fechAnterior * 100;
  const double flecha = RbtFlecha * 100;
  if (RoboNoSimboloDoGrafico(r.RbtPapel)) return r.UsarFlecha && flecha != 0 ? flecha : fecha;
  // The chart's symbol typed out by name takes the close even with UsarFlecha set; the arrow
  // counts only for an empty or M setting and for the futures pair.
  if (Maiusculas(r.RbtPapel) == Maiusculas(grafico)) return fecha;
  if (ParDeFuturos(grafico, r.RbtPapel) && r.UsarFlecha) return flecha != 0 ? flecha : fecha;
  return cotacao && *cotacao != 0 ? *cotacao : fecha;
}

std::string GrupoOrdem(int janela, int anoMesDia) { return std::to_string(janela) + "." + std::to_string(anoMesDia); }

long long ChaveOrdem(double segundos, std::optional<long long> ultima) {
  const float centesimos = static_cast<float>(segundos) * 100.0f;
  long long c = static_cast<long long>(std::nearbyint(centesimos));
  // 36000.25 s gives 3600025; if the group's last key is already that or higher, the new one is
  // one above the last, so keys within a group keep rising.
  if (ultima && c <= *ultima) c = *ultima + 1;
  return c;
}

OrdemRoboMontada MontaOrdemRobo(const ConfigRoboOrdem& r, const PedidoOrdemRobo& p) {
  OrdemRoboMontada o;
  const std::string simbolo = SimboloTextoOrdem(r, p.simboloGrafico);
  // With CV 0 buys enter and sells exit; any other value turns this round.
  const bool entrada = p.compra == (p.CV == 0);
  std::string& t = o.texto;
  t = std::string(p.compra ? "COMPRA " : "VENDA ") + p.chaveRobo + " " + simbolo + "\r\n";
  if (r.RbtAjusteSaida && r.RbtAuto) {
    if (!entrada && r.RbtTimer > 0)
      t += "Timer: " + r.RbtTimerAjuste + "_" + std::to_string(r.RbtTimer) + "$" + r.RbtTimerLimite + "\r\n";
    if (entrada && r.RbtTimerE > 0)
      t += "Timer: " + r.RbtTimerAjusteE + "_" + std::to_string(r.RbtTimerE) + "$" + r.RbtTimerLimiteE + "\r\n";
  }
  o.IdOrdemRobo = p.grupo + "-" + std::to_string(p.chave);

  const double base = p.precoOrdem;
  double preco = base;
  const std::string& regra = r.RbtPreco;
  if (regra == "Exato") {
    preco = base;
  } else if (regra.empty() || regra[0] == 'M') {
    std::string ajuste = regra;
    ajuste.erase(std::remove(ajuste.begin(), ajuste.end(), 'M'), ajuste.end());
    // "M2" is an offset of 200 hundredths: on a base of 1000 a buy asks 1200 and a sell 800.
    const double deslocamento = ajuste.empty() ? 0 : Numero(ajuste).value_or(0) * 100;
    const double sinal = p.compra ? 1 : -1;
    if (!r.RbtAjusteSaida) {
      preco = base + sinal * deslocamento;
    } else if (entrada) {
      preco = base + sinal * deslocamento;
      o.precoEntrada = base;
    } else if (const auto s = Numero(r.RbtPontosSaida)) {
      preco = base + sinal * *s * 100;
    } else if (p.pedePreEnvio) {
      // The pre-send keeps the base as it came, without the tick rounding that the text gets.
      o.preEnvio = o.IdOrdemRobo + "#" + TextoNumero(base);
    }
  } else if (const auto x = Numero(regra)) {
    // A bare number is a percentage: "1" on a base of 2500 gives 2525 for a buy and 2475 for a
    // sell.
    preco = std::nearbyint(base * (1 + (p.compra ? 1 : -1) * *x / 100));
  }
  t += "Preço: " + TextoNumero(PrecoNoTick(preco, simbolo)) + "\r\n";

  std::string qtde = r.RbtQtde;
  if (r.RbtVIRA) {
    if (p.viraJaHoje) {
      // A quantity that does not read as a number goes out as typed, undoubled.
      if (const auto q = Numero(r.RbtQtde)) qtde = TextoNumero(*q * 2);
    } else {
      o.marcaVira = true;
    }
  }
  t += "Qtde: " + qtde + "\r\n";
  // No line break follows, so the name continues on the same line.
  t += r.RbtAuto ? "Auto: " + o.IdOrdemRobo : std::string("Auto: N");
  t += "Nome: " + r.RbtNome;
  if (r.UsarFlecha) t += "   f";
  if (!p.ajusteSaida.empty()) t += "@AjusteSaida: " + p.ajusteSaida;
  return o;
}

}  // namespace qv
