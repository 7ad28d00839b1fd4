/*
 * Builds script values and converts them between numbers, texts, dates and booleans.
 * ConverteParaDuplo is the hub: the boolean, integer and date conversions fall back on it when
 * their own forms do not apply, and it hands texts to LeNumeroScript. LeDataScript and
 * PartesDaData must agree on how a time before day 0 is stored. Conversions return 0 or an error
 * number, and the result counts only on 0.
 */
#include "platform/numeros.h"
#include "platform/script/valor_script.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/relogio.h"
#include "platform/textos.h"

namespace qv {
namespace {

// 25569 is the serial of 01/01/1970.
constexpr int64_t kSerialEpoca = 25569;

bool Digito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

ValorScript ValorScript::Texto(std::string texto) {
  ValorScript v(TipoValorScript::Texto);
  v.obj_ = std::make_shared<std::string>(std::move(texto));
  return v;
}

// Takes over the pointer without copying the array, so plain copies of the value share its
// elements. CopiaParaAtribuicao is what separates them.
ValorScript ValorScript::Matriz(std::shared_ptr<MatrizScript> m) {
  ValorScript v(TipoValorScript::Matriz);
  v.obj_ = std::move(m);
  return v;
}

// 32767 becomes an Inteiro, 32768 a Longo and 2147483648 a Duplo. Past 2^53 the double may no
// longer hold the exact integer.
ValorScript ValorScript::Numero(int64_t i) {
  if (i >= -32768 && i <= 32767) return Inteiro(static_cast<int32_t>(i));
  if (i >= INT32_MIN && i <= INT32_MAX) return Longo(static_cast<int32_t>(i));
  return Duplo(static_cast<double>(i));
}

const std::string& ValorScript::Texto() const {
  return *static_cast<const std::string*>(obj_.get());
}

MatrizScript* ValorScript::Matriz() const { return static_cast<MatrizScript*>(obj_.get()); }

// Follows a reference to its target first, so the caller's value is copied and not the link to it.
// Scalars and texts go back as plain copies; an array gets new storage, free to be resized and
// with no loans, whatever the source's flags were.
ValorScript CopiaParaAtribuicao(const ValorScript& v) {
  if (v.Tipo() == TipoValorScript::Referencia) return CopiaParaAtribuicao(*v.Alvo());
  if (!v.EMatriz()) return v;
  auto copia = std::make_shared<MatrizScript>(*v.Matriz());
  copia->fixa = false;
  copia->emprestimos = 0;
  // Copying the vector copied only the pointers of nested arrays. Without this step, a write to a
  // nested element of the copy would also change the source.
  for (auto& item : copia->itens)
    if (item.EMatriz()) item = CopiaParaAtribuicao(item);
  return ValorScript::Matriz(std::move(copia));
}

// A nested array counts as one element of its parent, plus its own elements: three items, one of
// them an array of two, give 5 and depth 2. An array without items gives 0 and depth 1.
size_t ElementosScript(const ValorScript& v0, int& profundidade) {
  const ValorScript& v = v0.Tipo() == TipoValorScript::Referencia ? *v0.Alvo() : v0;
  profundidade = 0;
  if (!v.EMatriz()) return 0;
  size_t total = v.Matriz()->itens.size();
  int funda = 0;
  for (const ValorScript& item : v.Matriz()->itens) {
    if (!item.EMatriz()) continue;
    int p = 0;
    total += ElementosScript(item, p);
    if (p > funda) funda = p;
  }
  profundidade = funda + 1;
  return total;
}

// The cases match the erro_script constants; a number added there without a case here gets the
// general text.
std::string DescricaoErroScript(int numero) {
  switch (numero) {
    case 5: return "Chamada de procedimento ou argumento inválido";
    case 6: return "Estouro";
    case 7: return "Memória insuficiente";
    case 9: return "Subscrito fora do intervalo";
    case 10: return "Esta matriz é fixa ou está temporariamente bloqueada";
    case 11: return "Divisão por zero";
    case 13: return "Tipos incompatíveis";
    case 28: return "Espaço de pilha insuficiente";
    case 94: return "Uso inválido de Null";
    case 424: return "Objeto necessário";
    case 429: return "O componente ActiveX não pode criar o objeto";
    case 438: return "O objeto não dá suporte para a propriedade ou método";
    case 450: return "Número de argumentos incorreto ou atribuição de propriedade inválida";
    case 451: return "O objeto não é uma coleção";
    case 500: return "Variável não definida";
    case 501: return "Atribuição inválida";
    case 1002: return "Erro de sintaxe";
    case 1006: return "')' esperado";
    case 1025: return "Fim de instrução esperado";
    case 1033: return "Constante de seqüência não terminada";
    default: return "Erro desconhecido em tempo de execução";
  }
}

std::string TextoDeNumeroScript(double x) { return TextoNumero(x); }

std::optional<double> LeNumeroScript(std::string_view texto) {
  const std::string_view t = AparaBrancos(texto);
  if (t.size() > 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h' || t[1] == 'O' || t[1] == 'o')) {
    const bool hex = t[1] == 'H' || t[1] == 'h';
    std::string_view digitos = t.substr(2);
    if (!digitos.empty() && digitos.back() == '&') digitos.remove_suffix(1);
    uint64_t v = 0;
    const auto res = std::from_chars(digitos.data(), digitos.data() + digitos.size(), v, hex ? 16 : 8);
    // The digits must be read to their end and fit in 32 bits, so "&HFG", "&H&" and "&H100000000"
    // give no value.
    if (digitos.empty() || res.ec != std::errc() || res.ptr != digitos.data() + digitos.size() ||
        v > 0xFFFFFFFFull)
      return std::nullopt;
    // Up to four hex digits is an Integer, as the literal &HFFFF is -1.
    if (v <= 0xFFFF && (hex ? digitos.size() <= 4 : v <= 0177777))
      return static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(v)));
    // Wider values wrap at 32 bits: "&HFFFFFFFF" is -1. A leading zero also brings a hex number
    // here, so "&H0FFFF" is 65535.
    return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
  }
  return LeNumero(texto);
}

// Seven digits hide the noise of a float held as a double: 0.1f is about 0.100000001 and prints as
// "0,1", while 16777216 prints as "1,677722E+07". Infinities and NaN give an empty text.
std::string TextoDeSimplesScript(double x) {
  if (!std::isfinite(x)) return {};
  // Negative zero also compares equal to 0, which keeps "-0" from being printed.
  if (x == 0) return "0";
  char buf[48];
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 7);
  std::string saida(buf, res.ptr);
  for (char& c : saida) {
    if (c == '.') c = ',';
    if (c == 'e') c = 'E';
  }
  return saida;
}

double SerialDeData(int64_t ano, int mes, int dia) {
  return static_cast<double>(DiasDesdeEpoca(ano, mes, dia) + kSerialEpoca);
}

void PartesDaData(double serial, int& ano, int& mes, int& dia, int& hora, int& minuto,
                  int& segundo) {
  double dias = std::trunc(serial);
  // The fraction loses its sign, so -1.25 is 06:00 on day -1 (29/12/1899), not 18:00 on the day
  // before.
  double fracao = std::fabs(serial - dias);
  // Seconds rounded to the nearest, as the engine shows times.
  int64_t seg = static_cast<int64_t>(std::llround(fracao * 86400.0));
  // Rounding can reach a whole day: 1.999999 gives 86400 seconds, which would show as hour 24, so
  // the time goes back to zero and the day becomes 2.
  if (seg >= 86400) {
    seg -= 86400;
    dias += serial < 0 ? -1 : 1;
  }
  DataDosDias(static_cast<int64_t>(dias) - kSerialEpoca, ano, mes, dia);
  hora = static_cast<int>(seg / 3600);
  minuto = static_cast<int>(seg / 60 % 60);
  segundo = static_cast<int>(seg % 60);
}

std::string TextoDeData(double serial) {
  // The limit is tested before the split, which casts the day to an integer and needs a finite
  // value in range.
  if (!std::isfinite(serial) || std::fabs(serial) > 3e6) return {};
  int a, m, d, h, mi, s;
  PartesDaData(serial, a, m, d, h, mi, s);
  char buf[48];
  const bool temData = std::trunc(serial) != 0;
  const bool temHora = h != 0 || mi != 0 || s != 0;
  if (temData && temHora)
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", d, m, a, h, mi, s);
  else if (temHora || !temData)  // day 0 is no date: midnight shows as "00:00:00"
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, mi, s);
  else
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d, m, a);
  return buf;
}

std::optional<double> LeDataScript(std::string_view texto) {
  texto = AparaBrancos(texto);
  // Reads at most maxDig digits from i and leaves i after them. A digit too many stays unread and
  // fails the separator test that follows: in "123/01/2024" the third character is not a slash.
  auto leInt = [&](size_t& i, int maxDig, int& v) {
    const size_t ini = i;
    v = 0;
    while (i < texto.size() && Digito(texto[i]) && i - ini < static_cast<size_t>(maxDig))
      v = v * 10 + (texto[i++] - '0');
    return i > ini;
  };
  size_t i = 0;
  double data = 0;
  int a = 0, b = 0, c = 0;
  bool temData = false;
  const size_t barra = texto.find('/');
  if (barra != std::string_view::npos) {
    if (!leInt(i, 2, a) || i >= texto.size() || texto[i] != '/') return std::nullopt;
    ++i;
    if (!leInt(i, 2, b) || i >= texto.size() || texto[i] != '/') return std::nullopt;
    ++i;
    const size_t ini = i;
    if (!leInt(i, 4, c)) return std::nullopt;
    // The century is added only when exactly two digits were written: "29" is 2029 and "30" is
    // 1930. "029" stays 29 and is refused below as a year under 100.
    if (i - ini == 2) c += c < 30 ? 2000 : 1900;
    if (b < 1 || b > 12 || a < 1 || c < 100) return std::nullopt;
    const int diasMes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bissexto = (c % 4 == 0 && c % 100 != 0) || c % 400 == 0;
    if (a > diasMes[b - 1] + (b == 2 && bissexto ? 1 : 0)) return std::nullopt;
    data = SerialDeData(c, b, a);
    temData = true;
    while (i < texto.size() && texto[i] == ' ') ++i;
    if (i == texto.size()) return data;
  }
  int h = 0, mi = 0, s = 0;
  if (!leInt(i, 2, h) || i >= texto.size() || texto[i] != ':') return std::nullopt;
  ++i;
  if (!leInt(i, 2, mi)) return std::nullopt;
  if (i < texto.size() && texto[i] == ':') {
    ++i;
    if (!leInt(i, 2, s)) return std::nullopt;
  }
  if (i != texto.size() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  const double fracao = (h * 3600 + mi * 60 + s) / 86400.0;
  // Before day 0 the time is subtracted, the form PartesDaData reads back: 29/12/1899 06:00 is -1
  // - 0.25 = -1.25.
  return temData ? (data < 0 ? data - fracao : data + fracao) : fracao;
}

// 2.5 gives 2 and 3.5 gives 4. nearbyint obeys the thread's floating-point rounding mode, so this
// holds under the default one.
double ArredondaPar(double x) { return std::nearbyint(x); }

// The tag decides which union member is read: l_ for the integer kinds, d_ for the others. True
// therefore converts to -1. On an error saida keeps its old value.
int ConverteParaDuplo(const ValorScript& v, double& saida) {
  switch (v.Tipo()) {
    case TipoValorScript::Vazio: saida = 0; return 0;
    case TipoValorScript::Nulo: return erro_script::kUsoInvalidoNulo;
    case TipoValorScript::Booleano:
    case TipoValorScript::Byte:
    case TipoValorScript::Inteiro:
    case TipoValorScript::Longo: saida = v.Inteiro(); return 0;
    case TipoValorScript::Simples:
    case TipoValorScript::Duplo:
    case TipoValorScript::Moeda:
    case TipoValorScript::Data: saida = v.Duplo(); return 0;
    case TipoValorScript::Texto: {
      if (auto n = LeNumeroScript(v.Texto())) {
        saida = *n;
        return 0;
      }
      return erro_script::kTiposIncompativeis;
    }
    case TipoValorScript::Referencia: return ConverteParaDuplo(*v.Alvo(), saida);
    default: return erro_script::kTiposIncompativeis;
  }
}

int ConverteParaTexto(const ValorScript& v, std::string& saida) {
  switch (v.Tipo()) {
    case TipoValorScript::Vazio: saida.clear(); return 0;
    case TipoValorScript::Nulo: return erro_script::kUsoInvalidoNulo;
    case TipoValorScript::Booleano: saida = v.Inteiro() ? "True" : "False"; return 0;
    case TipoValorScript::Byte:
    case TipoValorScript::Inteiro:
    case TipoValorScript::Longo: saida = std::to_string(v.Inteiro()); return 0;
    case TipoValorScript::Simples: saida = TextoDeSimplesScript(v.Duplo()); return 0;
    case TipoValorScript::Duplo:
    case TipoValorScript::Moeda: saida = TextoDeNumeroScript(v.Duplo()); return 0;
    case TipoValorScript::Data: saida = TextoDeData(v.Duplo()); return 0;
    case TipoValorScript::Texto: saida = v.Texto(); return 0;
    case TipoValorScript::Referencia: return ConverteParaTexto(*v.Alvo(), saida);
    default: return erro_script::kTiposIncompativeis;
  }
}

// The words are tried before the number because LeNumeroScript would be asked to read "True" as
// digits. Other texts count by their number: "0" is false, "2" is true.
int ConverteParaBooleano(const ValorScript& v, bool& saida) {
  if (v.ETexto()) {
    const std::string_view t = AparaBrancos(v.Texto());
    if (IguaisSemCaixa(t, "True")) {
      saida = true;
      return 0;
    }
    if (IguaisSemCaixa(t, "False")) {
      saida = false;
      return 0;
    }
  }
  double d = 0;
  const int e = ConverteParaDuplo(v, d);
  if (e) return e;
  saida = d != 0;
  return 0;
}

namespace {
// Shared by the Long, Integer and Byte conversions; both limits are inclusive. Integer kinds are
// compared directly and need no rounding.
int ConverteInteiroFaixa(const ValorScript& v, int32_t& saida, double minimo, double maximo) {
  const ValorScript& r = v.EReferencia() ? *v.Alvo() : v;
  if (r.Tipo() == TipoValorScript::Booleano || r.Tipo() == TipoValorScript::Byte ||
      r.Tipo() == TipoValorScript::Inteiro || r.Tipo() == TipoValorScript::Longo) {
    if (r.Inteiro() < minimo || r.Inteiro() > maximo) return erro_script::kEstouro;
    saida = r.Inteiro();
    return 0;
  }
  double d = 0;
  const int e = ConverteParaDuplo(r, d);
  if (e) return e;
  d = ArredondaPar(d);
  // Tested after rounding: for an Integer 32767.4 passes as 32767, but 32767.5 rounds to 32768 and
  // overflows. Written as a negation so that NaN fails too, since casting it to int32_t would be
  // undefined.
  if (!(d >= minimo && d <= maximo)) return erro_script::kEstouro;
  saida = static_cast<int32_t>(d);
  return 0;
}
}  // namespace

int ConverteParaLongo(const ValorScript& v, int32_t& saida) {
  return ConverteInteiroFaixa(v, saida, -2147483648.0, 2147483647.0);
}

int ConverteParaInteiro(const ValorScript& v, int32_t& saida) {
  return ConverteInteiroFaixa(v, saida, -32768.0, 32767.0);
}

int ConverteParaByte(const ValorScript& v, int32_t& saida) {
  return ConverteInteiroFaixa(v, saida, 0.0, 255.0);
}

// A text is tried as a date, then as a number, so "45000" is taken as a serial. Date texts skip
// the range test below because LeDataScript accepts only years 100 to 9999.
int ConverteParaData(const ValorScript& v, double& saida) {
  if (v.ETexto()) {
    if (auto d = LeDataScript(v.Texto())) {
      saida = *d;
      return 0;
    }
  }
  const int e = ConverteParaDuplo(v, saida);
  if (e) return e;
  // Years 100 to 9999 only.
  if (saida < -657434.0 || saida >= 2958466.0) return erro_script::kEstouro;
  return 0;
}

}  // namespace qv
