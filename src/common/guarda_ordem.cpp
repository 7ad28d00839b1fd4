/*
 * Checks an order's text line by line against a fixed form and against a reference symbol and
 * quote, and returns acceptance or the reason for refusal. ConfereOrdem splits the text, refuses
 * control characters and passes the lines to ConfereNova or ConfereAlteracao by how the first one
 * begins. Both share the price and quantity checks, and the first check that fails decides the
 * answer. Prices are whole hundredths held in doubles, and nothing is kept between calls.
 */
#include "common/guarda_ordem.h"

#include "platform/numeros.h"
#include "platform/textos.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace qv {

namespace {

constexpr std::string_view kPreco = "Preço: ";
// Above 2^53 hundredths a double no longer holds every whole number.
constexpr double kMaiorCentavos = 9007199254740992.0;

ConferenciaOrdem Recusa(std::string motivo) { return {false, std::move(motivo)}; }

bool Digito(char c) { return c >= '0' && c <= '9'; }

// A whole number above 0 written with digits only, no leading zero.
std::optional<double> Inteiro(std::string_view t) {
  // The length limit comes before the sum, so a long run of digits never reaches it. "0" and "050"
  // are both refused for their first digit.
  if (!SoDigitos(t) || t[0] == '0' || t.size() > 16) return std::nullopt;
  double v = 0;
  for (char c : t) v = v * 10 + (c - '0');
  if (v > kMaiorCentavos) return std::nullopt;
  return v;
}

// Exactly 32 hexadecimal digits in lower case; capitals are refused.
bool Digest(std::string_view t) {
  if (t.size() != 32) return false;
  for (char c : t)
    if (!Digito(c) && !(c >= 'a' && c <= 'f')) return false;
  return true;
}

bool Simbolo(std::string_view t) {
  if (t.empty() || t.size() > 12 || !(t[0] >= 'A' && t[0] <= 'Z')) return false;
  for (char c : t)
    if (!Digito(c) && !(c >= 'A' && c <= 'Z')) return false;
  return true;
}

// An identifier, an order number: letters, digits and . # @ / - _.
bool Identificador(std::string_view t, size_t maximo) {
  if (t.empty() || t.size() > maximo) return false;
  for (char c : t) {
    const bool letra = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letra && !Digito(c) && std::string_view(".#@/-_").find(c) == std::string_view::npos) return false;
  }
  return true;
}

// A number as the robot settings hold it: a sign, digits, one decimal sign.
bool NumeroDigitado(std::string_view t) {
  if (!t.empty() && t[0] == '-') t.remove_prefix(1);
  const size_t virgula = t.find_first_of(",.");
  if (virgula == std::string_view::npos) return SoDigitos(t);
  // Only the first decimal sign splits the text, so in "1.234,5" the comma stays in the second
  // part and the number is refused.
  return SoDigitos(t.substr(0, virgula)) && SoDigitos(t.substr(virgula + 1));
}

// A C0 or C1 control character or DEL, a line break included: the lines are
// split before this is asked.
bool TemControle(std::string_view t) {
  for (size_t i = 0; i < t.size(); ++i) {
    const auto c = static_cast<unsigned char>(t[i]);
    if (c < 0x20 || c == 0x7F) return true;
    // In UTF-8 the C1 controls are the byte pairs C2 80 to C2 9F. C2 followed by A0 or above is an
    // ordinary character and passes.
    if (c == 0xC2 && i + 1 < t.size() && static_cast<unsigned char>(t[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(t[i + 1]) <= 0x9F)
      return true;
  }
  return false;
}

// The pieces are views into `t` and last only as long as its text. There is at least one piece,
// even for an empty text, so callers may read the first. A text ending in a line break gives a
// last empty piece.
std::vector<std::string_view> Linhas(std::string_view t) {
  std::vector<std::string_view> v;
  for (;;) {
    const size_t fim = t.find("\r\n");
    v.push_back(t.substr(0, fim));
    if (fim == std::string_view::npos) return v;
    t.remove_prefix(fim + 2);
  }
}

// The text after `prefixo` when the line begins with it.
std::optional<std::string_view> Campo(std::string_view linha, std::string_view prefixo) {
  if (!linha.starts_with(prefixo)) return std::nullopt;
  return linha.substr(prefixo.size());
}

std::string Reais(double centavos) { return FormataNumero(centavos / 100, 2, true); }

// A piece of the refused text for the reason: its first 20 bytes, not
// cutting a UTF-8 character, its control characters shown as "?".
std::string Trecho(std::string_view t) {
  size_t n = std::min<size_t>(t.size(), 20);
  while (n > 0 && n < t.size() && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
  std::string r(t.substr(0, n));
  for (char& c : r)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return r;
}

ConferenciaOrdem ConfereQuantidade(std::optional<std::string_view> campo) {
  // A missing field and a malformed one both end up as no number and share one reason; the missing
  // one shows empty parentheses.
  const auto q = campo ? Inteiro(*campo) : std::nullopt;
  if (!q || *q > static_cast<double>(kQtdeMaximaOrdem))
    return Recusa("quantidade inválida (" + Trecho(campo.value_or("")) + ")");
  return {true, {}};
}

// `preco` receives the number as soon as it parses, even if a later check refuses it; it means
// something to the caller only on acceptance. Callers check r.simbolo first, since it selects the
// tick and goes into the reasons.
ConferenciaOrdem ConferePreco(std::optional<std::string_view> campo, const ReferenciaOrdem& r, double& preco) {
  const auto p = campo ? Inteiro(*campo) : std::nullopt;
  if (!p) return Recusa("preço inválido (" + Trecho(campo.value_or("")) + ")");
  preco = *p;
  // Both numbers are whole, so the remainder is exact: 12050 with a tick of 500 leaves 50 and is
  // refused, with a tick of 50 it leaves 0.
  if (std::fmod(*p, TickCentavos(r.simbolo)) != 0)
    return Recusa("preço de " + Reais(*p) + " fora do tick de " + r.simbolo);
  // Without a usable quote the price cannot be judged, so the order is refused instead of passing
  // unchecked.
  if (!std::isfinite(r.cotacaoCentavos) || r.cotacaoCentavos <= 0)
    return Recusa("não há cotação de " + r.simbolo + " para conferir o preço");
  if (!DentroDaFaixa(*p, r.cotacaoCentavos, kFaixaOrdem, r.simbolo))
    return Recusa("preço de " + Reais(*p) + " fora da faixa de 20% da última cotação de " + r.simbolo + " (" +
                  Reais(r.cotacaoCentavos) + ")");
  return {true, {}};
}

// "Auto: <id>Nome: <name>[   f][@AjusteSaida: <number>]".
bool LinhaAuto(std::string_view linha) {
  const auto resto = Campo(linha, "Auto: ");
  if (!resto) return false;
  const size_t nome = resto->find("Nome: ");
  if (nome == std::string_view::npos || !Identificador(resto->substr(0, nome), 60)) return false;
  std::string_view n = resto->substr(nome + 6);
  // The adjustment is cut off before the "   f" mark is looked for, because the mark stands at the
  // end of the name. "12Nome: abc   f@AjusteSaida: 1.5" gives id "12", adjustment "1.5" and name
  // "abc".
  if (const size_t ajuste = n.find("@AjusteSaida: "); ajuste != std::string_view::npos) {
    if (!Identificador(n.substr(ajuste + 14), 40)) return false;
    n = n.substr(0, ajuste);
  }
  if (n.ends_with("   f")) n.remove_suffix(4);
  // The name closes the text: no "@" in it, so it cannot begin another field.
  return !n.empty() && n.size() <= 60 && n.find('@') == std::string_view::npos;
}

// "Timer: <adjustment>_<minutes>$<limit>".
bool LinhaTimer(std::string_view linha) {
  const auto resto = Campo(linha, "Timer: ");
  if (!resto) return false;
  const size_t traco = resto->find('_'), cifrao = resto->find('$');
  // A "$" before the "_" must be refused here, or the length computed for the minutes would wrap
  // round to a huge number.
  if (traco == std::string_view::npos || cifrao == std::string_view::npos || cifrao < traco) return false;
  const std::string_view ajuste = resto->substr(0, traco), minutos = resto->substr(traco + 1, cifrao - traco - 1),
                         limite = resto->substr(cifrao + 1);
  return NumeroDigitado(ajuste) && SoDigitos(minutos) && minutos.size() <= 3 &&
         (limite.empty() || NumeroDigitado(limite));
}

ConferenciaOrdem ConfereNova(const std::vector<std::string_view>& l, const ReferenciaOrdem& r) {
  const bool compra = l[0].starts_with("COMPRA ");
  // 7 and 6 are the lengths of "COMPRA " and "VENDA "; ConfereOrdem has made sure that the line
  // begins with one of them. The key fills the next 32 places, a space follows at 32 and the
  // symbol starts at 33.
  const std::string_view lado = l[0].substr(compra ? 7 : 6);
  if (lado.size() < 33 || !Digest(lado.substr(0, 32)) || lado[32] != ' ')
    return Recusa("a ordem não traz a chave do robô");
  const std::string_view simbolo = lado.substr(33);
  if (!Simbolo(simbolo)) return Recusa("ativo inválido (" + Trecho(simbolo) + ")");
  if (!Simbolo(r.simbolo)) return Recusa("ativo inválido (" + Trecho(r.simbolo) + ")");
  if (simbolo != r.simbolo) return Recusa("a ordem é de " + std::string(simbolo) + ", não de " + Trecho(r.simbolo));
  size_t i = 1;
  if (i < l.size() && l[i].starts_with("Timer: ")) {
    if (!LinhaTimer(l[i])) return Recusa("linha de timer inválida");
    ++i;
  }
  // Price, quantity and at least one closing line must remain, which makes the reads of l[i] up to
  // the "Disparo: " test valid.
  if (l.size() < i + 3) return Recusa("o texto não tem a forma de uma ordem");
  double preco = 0;
  if (auto c = ConferePreco(Campo(l[i], kPreco), r, preco); !c.aceita) return c;
  if (auto c = ConfereQuantidade(Campo(l[i + 1], "Qtde: ")); !c.aceita) return c;
  i += 2;
  if (l[i].starts_with("Disparo: ")) {
    const auto disparo = Campo(l[i], "Disparo: ");
    // The count is tested first so that l[i + 1] exists and a line is left for "Auto: ". A trigger
    // that is no number compares unequal to any price and is refused too.
    if (i + 2 >= l.size() || Inteiro(*disparo) != preco || l[i + 1] != "Tipo: LOSS")
      return Recusa("ordem stop com disparo diferente do preço");
    i += 2;
  }
  // Exactly one line may be left. Extra text is refused, and so is a line break after the last
  // line.
  if (i + 1 != l.size() || !LinhaAuto(l[i])) return Recusa("o texto não tem a forma de uma ordem");
  return {true, {}};
}

ConferenciaOrdem ConfereAlteracao(const std::vector<std::string_view>& l, const ReferenciaOrdem& r) {
  // 36 is "A " plus 32 key characters plus " A". The count of lines is tested first, as the code
  // below reads l[1] to l[4] directly.
  if (l.size() != 5 || l[0].size() != 36 || !Digest(l[0].substr(2, 32)) || !l[0].ends_with(" A"))
    return Recusa("o texto não tem a forma de uma alteração de ordem");
  const auto numero = Campo(l[1], "Nro: ");
  if (!numero || !Identificador(*numero, 40)) return Recusa("alteração sem o número da ordem");
  // A change names no symbol in its text, so tick and price band come from the reference alone.
  if (!Simbolo(r.simbolo)) return Recusa("ativo inválido (" + Trecho(r.simbolo) + ")");
  double preco = 0;
  if (auto c = ConferePreco(Campo(l[2], kPreco), r, preco); !c.aceita) return c;
  if (auto c = ConfereQuantidade(Campo(l[3], "Qtde: ")); !c.aceita) return c;
  const auto status = Campo(l[4], "Status: ");
  // The number must be followed by exactly two spaces. The ends_with test also guarantees two
  // characters, so the subtraction cannot wrap.
  if (!status || !status->ends_with("  ") || !SoDigitos(status->substr(0, status->size() - 2)))
    return Recusa("alteração com estado inválido");
  return {true, {}};
}

}  // namespace

double TickCentavos(std::string_view s) {
  // Only six-character symbols can have a larger tick: "winabc" gives 500, while "WIN" alone gives
  // 1. The first three letters are compared without regard to case.
  if (s.size() != 6) return 1;
  std::string p(s.substr(0, 3));
  for (char& c : p)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (p == "WIN" || p == "IND") return 500;
  if (p == "WDO" || p == "DOL") return 50;
  return 1;
}

bool DentroDaFaixa(double centavos, double referencia, double fracao, std::string_view simbolo) {
  if (!std::isfinite(centavos) || !std::isfinite(referencia) || centavos <= 0 || referencia <= 0) return false;
  // The half-width never falls below kTicksFaixa ticks, which keeps some room around low quotes.
  // With a fraction of 0.2 and a reference of 1000 it is 200 if the tick term is smaller, so 800
  // and 1200 are both still inside.
  const double meia = std::max(referencia * fracao, kTicksFaixa * TickCentavos(simbolo));
  return centavos >= referencia - meia && centavos <= referencia + meia;
}

ConferenciaOrdem ConfereOrdem(std::string_view texto, const ReferenciaOrdem& r) {
  const std::vector<std::string_view> l = Linhas(texto);
  // Done before the form is examined. Only the pair CR LF splits lines, so a lone CR or LF is
  // still inside a line and is refused here.
  for (std::string_view linha : l)
    if (TemControle(linha)) return Recusa("o texto da ordem tem um caractere de controle");
  if (l[0].starts_with("COMPRA ") || l[0].starts_with("VENDA ")) return ConfereNova(l, r);
  if (l[0].starts_with("A ")) return ConfereAlteracao(l, r);
  return Recusa("o texto não tem a forma de uma ordem");
}

ConferenciaOrdem ConfereComandoRoteador(std::string_view t) {
  if (t == "VX.TemOrdem") return {true, {}};
  // The size is tested before any position is read. The closing letter must repeat the opening
  // one, so a text that begins with "G" and ends with "X" is refused.
  if (t.size() == 36 && (t[0] == 'G' || t[0] == 'X') && t[1] == ' ' && Digest(t.substr(2, 32)) && t[34] == ' ' &&
      t[35] == t[0])
    return {true, {}};
  return Recusa("o texto não é um comando do roteador");
}

std::string AvisoOrdemRecusada(const ConferenciaOrdem& c) {
  // The full stop is added here, so reasons are written without one.
  return "Ordem recusada: " + c.motivo + ".\r\n\r\nESTA ORDEM NÃO SERÁ ENVIADA.";
}

}  // namespace qv
