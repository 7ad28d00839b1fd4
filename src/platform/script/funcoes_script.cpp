// The built-in functions and constants of the script language.
#include "platform/numeros.h"
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "platform/codec_ansi.h"
#include "platform/relogio.h"
#include "platform/script/datas_script.h"
#include "platform/script/embutidas_script.h"
#include "platform/script/maquina_script.h"
#include "platform/script/operadores_script.h"

namespace qv {
namespace {

namespace E = erro_script;
using B = EmbutidaScript;
using T = TipoValorScript;

// The position of an entry is its id, so the order must be that of EmbutidaScript. Names are
// upper-case because the lookup compares them exactly. The functions below read their required
// arguments without testing `n`, so the minimum given here must hold before a call is made.
constexpr InfoEmbutidaScript kTabela[] = {
    {"ABS", 1, 1, false}, {"SGN", 1, 1, false}, {"INT", 1, 1, false}, {"FIX", 1, 1, false},
    {"ROUND", 1, 2, false}, {"SQR", 1, 1, false}, {"EXP", 1, 1, false}, {"LOG", 1, 1, false},
    {"ATN", 1, 1, false}, {"SIN", 1, 1, false}, {"COS", 1, 1, false}, {"TAN", 1, 1, false},
    {"RND", 0, 1, false}, {"RANDOMIZE", 0, 1, false},
    {"CINT", 1, 1, false}, {"CLNG", 1, 1, false}, {"CDBL", 1, 1, false}, {"CSNG", 1, 1, false},
    {"CBOOL", 1, 1, false}, {"CSTR", 1, 1, false}, {"CDATE", 1, 1, false},
    {"ISNUMERIC", 1, 1, false}, {"ISEMPTY", 1, 1, false}, {"ISNULL", 1, 1, false},
    {"ISARRAY", 1, 1, false}, {"ISDATE", 1, 1, false}, {"VARTYPE", 1, 1, false},
    {"TYPENAME", 1, 1, false}, {"HEX", 1, 1, false}, {"OCT", 1, 1, false},
    {"FORMATNUMBER", 1, 5, false},
    {"LEN", 1, 1, false}, {"LEFT", 2, 2, false}, {"RIGHT", 2, 2, false}, {"MID", 2, 3, false},
    {"INSTR", 2, 4, false}, {"INSTRREV", 2, 4, false}, {"TRIM", 1, 1, false},
    {"LTRIM", 1, 1, false}, {"RTRIM", 1, 1, false}, {"UCASE", 1, 1, false},
    {"LCASE", 1, 1, false}, {"REPLACE", 3, 6, false}, {"SPACE", 1, 1, false},
    {"STRING", 2, 2, false}, {"STRREVERSE", 1, 1, false}, {"STRCOMP", 2, 3, false},
    {"ASC", 1, 1, false}, {"ASCW", 1, 1, false}, {"CHR", 1, 1, false}, {"CHRW", 1, 1, false},
    {"YEAR", 1, 1, false}, {"MONTH", 1, 1, false}, {"DAY", 1, 1, false}, {"HOUR", 1, 1, false},
    {"MINUTE", 1, 1, false}, {"SECOND", 1, 1, false}, {"WEEKDAY", 1, 2, false},
    {"DATESERIAL", 3, 3, false}, {"TIMESERIAL", 3, 3, false}, {"DATEVALUE", 1, 1, false},
    {"TIMEVALUE", 1, 1, false}, {"NOW", 0, 0, false}, {"DATE", 0, 0, false},
    {"TIME", 0, 0, false}, {"TIMER", 0, 0, false},
    {"ARRAY", 0, -1, false}, {"UBOUND", 1, 2, false}, {"LBOUND", 1, 2, false},
    {"SPLIT", 1, 4, false}, {"JOIN", 1, 2, false},
    {"EVAL", 1, 1, false}, {"EXECUTE", 1, 1, false}, {"EXECUTEGLOBAL", 1, 1, false},
    {"CREATEOBJECT", 1, 2, false}, {"GETOBJECT", 0, 2, false}, {"MSGBOX", 1, 5, false},
    {"INPUTBOX", 1, 7, false}, {"ERR", 0, 0, false},
    {"VBCRLF", 0, 0, true}, {"VBCR", 0, 0, true}, {"VBLF", 0, 0, true},
    {"VBNEWLINE", 0, 0, true}, {"VBTAB", 0, 0, true}, {"VBNULLSTRING", 0, 0, true},
    {"VBNULLCHAR", 0, 0, true}, {"VBTRUE", 0, 0, true}, {"VBFALSE", 0, 0, true},
    {"VBBINARYCOMPARE", 0, 0, true}, {"VBTEXTCOMPARE", 0, 0, true},
    {"VBSUNDAY", 0, 0, true}, {"VBMONDAY", 0, 0, true}, {"VBTUESDAY", 0, 0, true},
    {"VBWEDNESDAY", 0, 0, true}, {"VBTHURSDAY", 0, 0, true}, {"VBFRIDAY", 0, 0, true},
    {"VBSATURDAY", 0, 0, true}, {"VBOKONLY", 0, 0, true}, {"VBOK", 0, 0, true},
    {"VBOBJECTERROR", 0, 0, true}, {"VBEMPTY", 0, 0, true}, {"VBNULL", 0, 0, true},
    {"VBINTEGER", 0, 0, true}, {"VBLONG", 0, 0, true}, {"VBDOUBLE", 0, 0, true},
    {"VBDATE", 0, 0, true}, {"VBSTRING", 0, 0, true}, {"VBBOOLEAN", 0, 0, true},
    {"VBARRAY", 0, 0, true},
    {"CBYTE", 1, 1, false}, {"CCUR", 1, 1, false}, {"DATEADD", 3, 3, false},
    {"DATEDIFF", 3, 5, false}, {"DATEPART", 2, 4, false}, {"MONTHNAME", 1, 2, false},
    {"WEEKDAYNAME", 1, 3, false}, {"FORMATPERCENT", 1, 5, false},
    {"FORMATCURRENCY", 1, 5, false}, {"FORMATDATETIME", 1, 2, false}, {"FILTER", 2, 4, false},
    {"VBSINGLE", 0, 0, true}, {"VBCURRENCY", 0, 0, true}, {"VBBYTE", 0, 0, true},
    {"VBGENERALDATE", 0, 0, true}, {"VBLONGDATE", 0, 0, true}, {"VBSHORTDATE", 0, 0, true},
    {"VBLONGTIME", 0, 0, true}, {"VBSHORTTIME", 0, 0, true}, {"VBUSEDEFAULT", 0, 0, true},
    {"VBUSESYSTEMDAYOFWEEK", 0, 0, true}, {"VBFIRSTJAN1", 0, 0, true},
    {"VBFIRSTFOURDAYS", 0, 0, true}, {"VBFIRSTFULLWEEK", 0, 0, true},
    {"VBUSESYSTEM", 0, 0, true},
};
// This catches a missing or extra entry but not two entries swapped. A new function goes at the
// same place in both lists, before Quantas.
static_assert(sizeof kTabela / sizeof kTabela[0] == static_cast<size_t>(B::Quantas));

// ---- text helpers (characters, not bytes) ----

bool SoAscii(const std::string& s) {
  // In UTF-8 every byte of a character outside ASCII is 0x80 or above, so one such byte settles
  // it.
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), one for each character:
// "ação" has 6 bytes and 4 characters.
size_t Caracteres(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Byte offset of character `k` (0-based); the size when k is past the end.
size_t Deslocamento(const std::string& s, size_t k) {
  if (k == 0) return 0;
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // Only a leading byte can be an answer, so the offset never falls inside a character. In
    // "ação", character 2 is the "ã" at byte 3.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (n == k) return i;
      ++n;
    }
  }
  return s.size();
}

// The way back from Deslocamento: the number of characters that begin before `byte`. Byte 3 of
// "ação" gives 2; scripts see positions from 1, so callers add one.
size_t IndiceDeByte(const std::string& s, size_t byte) {
  size_t n = 0;
  for (size_t i = 0; i < byte && i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
  return n;
}

// Decodes the first UTF-8 character. The text must not be empty, since byte 0 is read at once. A
// broken sequence gives U+FFFD, the replacement character.
char32_t PrimeiroCaractere(const std::string& s) {
  const unsigned char c = static_cast<unsigned char>(s[0]);
  if (c < 0x80) return c;
  // `n` is the number of continuation bytes the leading byte announces; 0 here means a stray
  // continuation byte.
  int n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  char32_t r = n == 3 ? (c & 0x07) : n == 2 ? (c & 0x0F) : (c & 0x1F);
  // A text cut short is refused before the loop, which would otherwise read past its end.
  if (n == 0 || static_cast<size_t>(n) >= s.size() + 0) return 0xFFFD;
  for (int k = 1; k <= n; ++k) {
    const unsigned char d = static_cast<unsigned char>(s[static_cast<size_t>(k)]);
    if ((d & 0xC0) != 0x80) return 0xFFFD;
    // Each continuation byte brings six bits: "ç" is C3 A7, so 3 shifted by six plus 0x27 gives
    // 0xE7.
    r = (r << 6) | (d & 0x3F);
  }
  return r;
}

// Writes one to four bytes according to the size of `c`, the reverse of the decoding above. It
// does not check for surrogates, so a caller must refuse them first, as ChrW does.
void AnexaUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    s.push_back(static_cast<char>(0xC0 | (c >> 6)));
    s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    s.push_back(static_cast<char>(0xE0 | (c >> 12)));
    s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    s.push_back(static_cast<char>(0xF0 | (c >> 18)));
    s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Lowers ASCII letters and the accented Latin letters whose UTF-8 form starts with C3, such as "Ç"
// (C3 87) to "ç" (C3 A7). Other characters stay as they are, and the byte length never changes.
std::string Minusculas(std::string s) {
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 'A' && c <= 'Z') {
      s[i] = static_cast<char>(c + 32);
    } else if (c == 0xC3 && i + 1 < s.size()) {
      const unsigned char d = static_cast<unsigned char>(s[i + 1]);
      // 0x97 is the multiplication sign, which lies among the capitals but has no lower case.
      if (d >= 0x80 && d <= 0x9E && d != 0x97) s[i + 1] = static_cast<char>(d + 0x20);
      ++i;
    }
  }
  return s;
}

// Byte position of `alvo` in `s` from byte `de`, npos when absent. The
// search is linear in the sizes (the library's find is not, for a sought
// text like "aa...ab" in "aa...a"), so its cost is what the budget charges.
size_t BuscaTexto(const std::string& s, const std::string& alvo, size_t de) {
  if (de > s.size()) return std::string::npos;
  // An empty sought text matches where the search begins. Callers that step by the length of the
  // match must deal with it first, or they would not advance.
  if (alvo.empty()) return de;
  const void* achou = memmem(s.data() + de, s.size() - de, alvo.data(), alvo.size());
  return achou ? static_cast<size_t>(static_cast<const char*>(achou) - s.data()) : std::string::npos;
}

// A textual search runs over upper-cased copies, yet callers use the offset on the original text.
// That holds only while MaiusculasScript keeps characters at the same byte positions.
size_t Procura(const std::string& s, const std::string& alvo, size_t de, bool textual) {
  if (!textual) return BuscaTexto(s, alvo, de);
  return BuscaTexto(MaiusculasScript(s), MaiusculasScript(alvo), de);
}

// The last match starting at or before byte `ate`: the forward search over
// both texts reversed.
size_t ProcuraReversa(const std::string& s0, const std::string& alvo0, size_t ate, bool textual) {
  const std::string s = textual ? MaiusculasScript(s0) : s0;
  const std::string alvo = textual ? MaiusculasScript(alvo0) : alvo0;
  if (alvo.size() > s.size()) return std::string::npos;
  // Limits `ate` to the last place where the sought text still fits, so the subtraction that gives
  // the starting byte below cannot go under zero.
  ate = std::min(ate, s.size() - alvo.size());
  const std::string invertido(s.rbegin(), s.rend());
  const std::string alvoInvertido(alvo.rbegin(), alvo.rend());
  // A match at byte p of s ends at byte s.size() - p - alvo.size() of the reversed text.
  const size_t pos = BuscaTexto(invertido, alvoInvertido, s.size() - ate - alvo.size());
  // For "ab" in "abcab" with `ate` 3, the search for "ba" in "bacba" starts at 0, matches at 0 and
  // gives 5 - 0 - 2 = 3. With `ate` 2 it starts at 1, matches at 3 and gives 0.
  return pos == std::string::npos ? pos : s.size() - pos - alvo.size();
}

int Texto(const ValorScript& v, std::string& s) { return ConverteParaTexto(v, s); }

int Longo(const ValorScript& v, int32_t& i) { return ConverteParaLongo(v, i); }

int Duplo(const ValorScript& v, double& d) { return ConverteParaDuplo(v, d); }

// Int, Fix, Abs keep the operand's type where they can.
int Arredonda(const ValorScript& v, ValorScript& r, double (*f)(double)) {
  switch (v.Tipo()) {
    case T::Nulo: r = v; return 0;
    case T::Vazio: r = ValorScript::Inteiro(0); return 0;
    case T::Booleano: r = ValorScript::Inteiro(v.Inteiro()); return 0;
    // These types are whole already and come back without `f` being applied. That suits Int and
    // Fix; Abs must therefore handle them itself before it comes here.
    case T::Byte:
    case T::Inteiro:
    case T::Longo: r = v; return 0;
    // A date stays a date, so Int of a date and time is the date alone.
    case T::Data: r = ValorScript::Data(f(v.Duplo())); return 0;
    default: {
      double d;
      if (int e = Duplo(v, d)) return e;
      r = ValorScript::Duplo(f(d));
      return 0;
    }
  }
}

// Runs a function of one double with its domain tested first: `positivo` is for Log, which also
// refuses zero, and `naoNegativo` for Sqr, which accepts it. Null passes through as Null.
int Matematica(const ValorScript& v, ValorScript& r, double (*f)(double), bool positivo,
               bool naoNegativo) {
  if (v.ENulo()) {
    r = v;
    return 0;
  }
  double d;
  if (int e = Duplo(v, d)) return e;
  if ((positivo && d <= 0) || (naoNegativo && d < 0)) return E::kChamadaInvalida;
  const double x = f(d);
  // NaN is not finite either, so it is tested first to be reported as an invalid call; an infinite
  // result, such as that of Exp(1000), is an overflow.
  if (std::isnan(x)) return E::kChamadaInvalida;
  if (!std::isfinite(x)) return E::kEstouro;
  r = ValorScript::Duplo(x);
  return 0;
}

// The clock's date as a serial plus the seconds since midnight over 86400, so noon adds 0.5. Parts
// of a second are dropped.
double DataAgora(const Relogio& relogio) {
  const DataHora a = relogio.Agora();
  return SerialDeData(a.ano, a.mes, a.dia) +
         (a.hora * 3600 + a.minuto * 60 + a.segundo) / 86400.0;
}

// `parte` picks from the six parts in order: year, month, day, hour, minute, second, from 0 to 5.
int ParteData(const ValorScript& v, ValorScript& r, int parte) {
  if (v.ENulo()) {
    r = v;
    return 0;
  }
  double d;
  if (int e = ConverteParaData(v, d)) return e;
  int x[6];
  PartesDaData(d, x[0], x[1], x[2], x[3], x[4], x[5]);
  r = ValorScript::Inteiro(x[parte]);
  return 0;
}

// Makes an array of one dimension that starts at 0. Its upper bound is `n` - 1, so an empty array
// has -1 and a loop from 0 to UBound runs no turn. Callers charge the memory with Aloca
// beforehand.
std::shared_ptr<MatrizScript> NovaMatriz1(size_t n) {
  auto m = std::make_shared<MatrizScript>();
  m->superiores.push_back(static_cast<int32_t>(n) - 1);
  m->itens.resize(n);
  return m;
}

int Limites(const ValorScript* a, int n, ValorScript& r, bool superior) {
  if (!a[0].EMatriz()) return E::kTiposIncompativeis;
  const MatrizScript* m = a[0].Matriz();
  int32_t dim = 1;
  if (n > 1)
    if (int e = Longo(a[1], dim)) return e;
  // Dimensions count from 1 in the script and from 0 in the vector. The test is needed before the
  // index below is used.
  if (dim < 1 || static_cast<size_t>(dim) > m->superiores.size()) return E::kIndiceForaFaixa;
  r = ValorScript::Longo(superior ? m->superiores[static_cast<size_t>(dim - 1)] : 0);
  return 0;
}

int CodigoDe(const ValorScript& v, int32_t& codigo) { return Longo(v, codigo); }

// Eval, Execute and ExecuteGlobal: code compiled and run inside the same
// sandbox and budget, one call level deeper.
int Dinamico(MaquinaScript& m, B id, const ValorScript& arg, ValorScript& r) {
  std::string texto;
  if (int e = Texto(arg, texto)) return e;
  // Dynamic code counts as a call, so an Eval that evaluates itself meets the depth limit here and
  // ends through Fatal, not as an ordinary error.
  if (m.chamadas >= kLimiteChamadasScript) {
    m.Fatal(E::kPilha);
    return E::kPilha;
  }
  // The charge grows with the length of the text and comes before the compilation, so a text too
  // large for the budget is never compiled.
  if (!m.PilhaFolgada() || !m.Aloca(texto.size() * 16)) return m.erro;
  ResultadoScript falha;
  auto p = m.estado.cache->Compila(texto, id == B::Eval ? 1 : 0, falha);
  if (!p) {
    // A compile error becomes a run-time error of the running script, with its number and
    // description carried over.
    m.erro = falha.erro;
    m.descricao = falha.descricao;
    return falha.erro;
  }
  ++m.chamadas;
  bool ok;
  if (id == B::Eval) {
    // The expression gets a frame of its own, linked to the running one through `dinamico`. The
    // frame holds a plain pointer to the program, so `p` must live until the evaluation ends.
    QuadroScript q;
    q.programa = p.get();
    q.dinamico = m.quadro;
    ok = m.Avalia(*p, p->raiz, q, r);
  } else {
    // Execute passes on the frame of its caller; ExecuteGlobal passes none. Neither has a value,
    // so the result is Empty.
    ok = m.ExecutaModulo(p, id == B::Execute ? m.quadro : nullptr);
    r = ValorScript();
  }
  // Reached on failure as well as success. A return added between the two counts would leave the
  // depth one too high for the rest of the call.
  --m.chamadas;
  return ok ? 0 : m.erro;
}

// FormatNumber, FormatPercent and FormatCurrency(value[, decimals[,
// leading zero[, parentheses for negatives[, grouping]]]]): the tristate
// arguments take -1 (True), 0 (False) or -2 (the Brazilian default: two
// decimals, leading zero, minus sign, grouping).
int Formata(const ValorScript* a, int n, ValorScript& r, double escala, const char* prefixo,
            const char* sufixo) {
  if (a[0].ENulo()) return E::kUsoInvalidoNulo;
  double d;
  if (int e = Duplo(a[0], d)) return e;
  // Holds decimals, leading zero, parentheses and grouping, in argument order. An absent or Empty
  // argument keeps its default.
  int32_t opcoes[4] = {2, -2, -2, -2};
  for (int k = 1; k < n && k < 5; ++k)
    if (!a[k].EVazio())
      if (int e = Longo(a[k], opcoes[k - 1])) return e;
  int32_t casas = opcoes[0];
  // Both -1 and -2 ask for the default number of decimals, so they are turned into 2 before the
  // range test.
  if (casas == -1 || casas == -2) casas = 2;
  if (casas < 0 || casas > 15) return E::kChamadaInvalida;
  const double x = d * escala;
  // The scale of 100 for percentages can overflow a value that was finite until then.
  if (!std::isfinite(x)) return E::kEstouro;
  // The number is formatted without its sign, which is added last so that it stands outside the
  // prefix.
  std::string numero = FormataNumero(std::fabs(x), casas, opcoes[3] != 0);
  // Only an explicit 0 drops the leading zero, turning "0,50" into ",50"; the default and True
  // keep it.
  if (opcoes[1] == 0 && numero.size() > 1 && numero[0] == '0' && numero[1] == ',') numero.erase(0, 1);
  // A negative value that rounds to nothing shows no sign: -0.001 with two decimals is "0,00".
  const bool negativo = x < 0 && numero.find_first_not_of("0,.") != std::string::npos;
  std::string s = std::string(prefixo) + numero + sufixo;
  // The sign or the parentheses enclose prefix and suffix too, giving "-R$ 5,00" or "(R$ 5,00)".
  if (negativo) s = opcoes[2] == -1 ? "(" + s + ")" : "-" + s;
  r = ValorScript::Texto(std::move(s));
  return 0;
}

// Filter(texts, sought[, include[, compare]]): the texts of a one-dimension
// array that hold (or, include False, lack) the sought text.
int Filtra(MaquinaScript& m, const ValorScript* a, int n, ValorScript& r) {
  if (a[0].ENulo() || a[1].ENulo()) return E::kUsoInvalidoNulo;
  if (!a[0].EMatriz() || a[0].Matriz()->superiores.size() != 1) return E::kTiposIncompativeis;
  std::string alvo;
  if (int e = Texto(a[1], alvo)) return e;
  bool inclui = true;
  int32_t modo = 0;
  if (n > 2)
    if (int e = ConverteParaBooleano(a[2], inclui)) return e;
  if (n > 3)
    if (int e = Longo(a[3], modo)) return e;
  const MatrizScript* origem = a[0].Matriz();
  std::vector<std::string> achados;
  for (const ValorScript& item : origem->itens) {
    std::string t;
    // One Null item fails the whole call; items found before it are dropped.
    if (item.ENulo()) return E::kUsoInvalidoNulo;
    if (int e = Texto(item, t)) return e;
    // The size of each item is reported before it is searched, so a long array can end the call in
    // the middle of the loop.
    if (!m.Le(t.size())) return m.erro;
    // One comparison serves both directions: with `inclui` true the matches stay, with false the
    // others. An empty sought text is found in every item, so it keeps all or none.
    if ((Procura(t, alvo, 0, modo == 1) != std::string::npos) == inclui) achados.push_back(std::move(t));
  }
  if (!m.Aloca(achados.size() * sizeof(ValorScript))) return m.erro;
  auto mat = NovaMatriz1(achados.size());
  for (size_t k = 0; k < achados.size(); ++k) mat->itens[k] = ValorScript::Texto(std::move(achados[k]));
  r = ValorScript::Matriz(std::move(mat));
  return 0;
}

}  // namespace

// The index is built at the first call, which the language makes safe between threads, and only
// read afterwards. Its keys point at the literals of the table, so nothing is copied. The caller
// must upper-case the name.
int16_t BuscaEmbutidaScript(std::string_view maiusculo) {
  static const std::unordered_map<std::string_view, int16_t> indice = [] {
    std::unordered_map<std::string_view, int16_t> m;
    for (size_t i = 0; i < static_cast<size_t>(B::Quantas); ++i)
      m.emplace(kTabela[i].nome, static_cast<int16_t>(i));
    return m;
  }();
  auto it = indice.find(maiusculo);
  return it == indice.end() ? -1 : it->second;
}

// `id` is not checked; the -1 of a failed lookup must not reach it.
const InfoEmbutidaScript& InfoEmbutida(int16_t id) { return kTabela[id]; }

namespace {

// Most functions give Null for a Null argument: true when this call did.
bool DaNuloParaNulo(B id, const ValorScript* a, ValorScript& r) {
  // Only the first argument is examined. Functions not listed meet a Null themselves: Abs, Int and
  // Fix pass it through Arredonda, while FormatNumber raises an error. Listing a function here
  // means its own case never sees a Null first argument.
  switch (id) {
    case B::Len: case B::Left: case B::Right: case B::Mid: case B::Trim: case B::LTrim:
    case B::RTrim: case B::UCase: case B::LCase: case B::StrReverse: case B::Hex: case B::Oct:
    case B::Sgn: case B::Round: case B::Year: case B::Month: case B::Day: case B::Hour:
    case B::Minute: case B::Second: case B::Weekday: case B::DateValue: case B::TimeValue:
      if (a[0].ENulo()) {
        r = ValorScript::Nulo();
        return true;
      }
      break;
    default: break;
  }
  return false;
}

// Abs, Sgn, Int, Fix, Round, the roots, logarithms and angles, Rnd and Randomize; nothing for a
// function of another family.
std::optional<int> ExecutaAritmetica(MaquinaScript& m, B id, ValorScript* a, int n, ValorScript& r) {
  double d = 0;
  // In this and the other families the optional has three outcomes: 0 for done, another number for
  // an error, and no value for an id that belongs elsewhere. The dispatcher goes on only in the
  // last case.
  switch (id) {
    case B::Abs:
      if (a[0].Tipo() == T::Byte) {
        r = a[0];
        return 0;
      }
      if (a[0].Tipo() == T::Inteiro || a[0].Tipo() == T::Longo || a[0].Tipo() == T::Booleano) {
        // The value is widened first because the magnitude of the lowest number does not fit its
        // own type: -32768 becomes 32768.
        r = ValorScript::Numero(std::llabs(static_cast<long long>(a[0].Inteiro())));
        // A Long stays a Long even when the result would fit an Integer, so Abs(CLng(-5)) keeps
        // its type.
        if (a[0].Tipo() == T::Longo && r.Tipo() == T::Inteiro) r = ValorScript::Longo(r.Inteiro());
        return 0;
      }
      return Arredonda(a[0], r, [](double x) { return std::fabs(x); });
    case B::Sgn:
      if (int e = Duplo(a[0], d)) return e;
      r = ValorScript::Inteiro(d > 0 ? 1 : d < 0 ? -1 : 0);
      return 0;
    // Int goes down and Fix goes towards zero: -2.5 gives -3 with Int and -2 with Fix.
    case B::Int: return Arredonda(a[0], r, [](double x) { return std::floor(x); });
    case B::Fix: return Arredonda(a[0], r, [](double x) { return std::trunc(x); });
    case B::Round: {
      int32_t casas = 0;
      if (n > 1)
        if (int e = Longo(a[1], casas)) return e;
      if (casas < 0 || casas > 15) return E::kChamadaInvalida;
      if (a[0].Tipo() == T::Byte || a[0].Tipo() == T::Inteiro || a[0].Tipo() == T::Longo) {
        r = a[0];
        return 0;
      }
      if (int e = Duplo(a[0], d)) return e;
      const double escala = std::pow(10.0, casas);
      // Under the default rounding mode a tie goes to the even neighbour: Round(2.5) is 2 and
      // Round(3.5) is 4.
      const double x = std::nearbyint(d * escala) / escala;
      // Scaling can overflow, as 1e300 with 15 decimals does; the value is then returned
      // unrounded.
      r = std::isfinite(x) ? ValorScript::Duplo(x) : ValorScript::Duplo(d);
      return 0;
    }
    case B::Sqr: return Matematica(a[0], r, [](double x) { return std::sqrt(x); }, false, true);
    case B::Exp: return Matematica(a[0], r, [](double x) { return std::exp(x); }, false, false);
    case B::Log: return Matematica(a[0], r, [](double x) { return std::log(x); }, true, false);
    case B::Atn: return Matematica(a[0], r, [](double x) { return std::atan(x); }, false, false);
    case B::Sin: return Matematica(a[0], r, [](double x) { return std::sin(x); }, false, false);
    case B::Cos: return Matematica(a[0], r, [](double x) { return std::cos(x); }, false, false);
    case B::Tan: return Matematica(a[0], r, [](double x) { return std::tan(x); }, false, false);
    case B::Rnd: {
      double x = 1;
      if (n > 0)
        if (int e = Duplo(a[0], x)) return e;
      uint32_t& sem = m.estado.semente;
      // Rnd(0) repeats the last number and leaves the sequence where it is.
      if (x == 0) {
        r = ValorScript::Duplo(m.estado.ultimoRnd);
        return 0;
      }
      // A negative argument replaces the seed with one made from its own bits, so the same
      // argument gives the same number each time. An absent or positive argument just takes the
      // next one.
      if (x < 0) {
        float f = static_cast<float>(x);
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        sem = (bits + (bits >> 24)) & 0xFFFFFF;
      }
      // A linear congruential step. The unsigned product may wrap, which does no harm because only
      // the low 24 bits are kept. Dividing by 2 to the power 24 gives a number from 0 up to, but
      // not including, 1.
      sem = (sem * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
      m.estado.ultimoRnd = sem / 16777216.0;
      r = ValorScript::Duplo(m.estado.ultimoRnd);
      return 0;
    }
    case B::Randomize: {
      double x = m.estado.relogio->SegundosDesdeMeiaNoite();
      if (n > 0)
        if (int e = Duplo(a[0], x)) return e;
      uint64_t bits;
      std::memcpy(&bits, &x, sizeof bits);
      // Folds the 64 bits of the number into the 24 of the seed. The earlier seed has no part in
      // it, so Randomize with a fixed number restarts the same sequence. `ultimoRnd` is left
      // alone, and Rnd(0) still gives the previous number.
      m.estado.semente = static_cast<uint32_t>((bits ^ (bits >> 24) ^ (bits >> 40)) & 0xFFFFFF);
      r = ValorScript();
      return 0;
    }
    default: return std::nullopt;
  }
  return E::kChamadaInvalida;
}

// The C... conversions, the Is... tests, VarType, TypeName, Hex and Oct; nothing for a function of
// another family.
std::optional<int> ExecutaConversao(MaquinaScript& m, B id, ValorScript* a, int n, ValorScript& r) {
  std::string s, t;
  double d = 0;
  int32_t i = 0;
  switch (id) {
    case B::CInt:
      if (int e = ConverteParaInteiro(a[0], i)) return e;
      r = ValorScript::Inteiro(i);
      return 0;
    case B::CLng:
      if (int e = ConverteParaLongo(a[0], i)) return e;
      r = ValorScript::Longo(i);
      return 0;
    case B::CDbl:
      if (int e = Duplo(a[0], d)) return e;
      r = ValorScript::Duplo(d);
      return 0;
    case B::CSng:
      if (int e = Duplo(a[0], d)) return e;
      // The largest finite float is tested before the cast, because a double beyond that range has
      // no defined conversion.
      if (std::fabs(d) > 3.402823466e38) return E::kEstouro;
      r = ValorScript::Simples(static_cast<float>(d));
      return 0;
    case B::CBool: {
      bool b;
      if (int e = ConverteParaBooleano(a[0], b)) return e;
      r = ValorScript::Booleano(b);
      return 0;
    }
    case B::CStr:
      if (int e = Texto(a[0], s)) return e;
      r = ValorScript::Texto(std::move(s));
      return 0;
    case B::CDate:
      if (int e = ConverteParaData(a[0], d)) return e;
      r = ValorScript::Data(d);
      return 0;
    case B::IsNumeric:
      // Empty and Boolean count as numeric, a date does not, and a text does when it reads as a
      // number.
      switch (a[0].Tipo()) {
        case T::Vazio: case T::Booleano: case T::Byte: case T::Inteiro: case T::Longo:
        case T::Simples: case T::Duplo: case T::Moeda:
          r = ValorScript::Booleano(true);
          return 0;
        case T::Texto: r = ValorScript::Booleano(LeNumeroScript(a[0].Texto()).has_value()); return 0;
        default: r = ValorScript::Booleano(false); return 0;
      }
    case B::IsEmpty: r = ValorScript::Booleano(a[0].EVazio()); return 0;
    case B::IsNull: r = ValorScript::Booleano(a[0].ENulo()); return 0;
    case B::IsArray: r = ValorScript::Booleano(a[0].EMatriz()); return 0;
    case B::IsDate:
      // A plain number is not a date here, even though CDate may convert it.
      r = ValorScript::Booleano(a[0].Tipo() == T::Data ||
                                (a[0].ETexto() && LeDataScript(a[0].Texto()).has_value()));
      return 0;
    case B::VarType: {
      // Indexed by the type's position in TipoValorScript, as is the table of names below, so a
      // change in that enumeration must be made in both. An array gives 8204, which is the 8192 of
      // vbArray plus 12.
      static constexpr int kTipos[] = {0, 1, 11, 17, 2, 3, 4, 5, 6, 7, 8, 8204, 0};
      r = ValorScript::Inteiro(kTipos[static_cast<int>(a[0].Tipo())]);
      return 0;
    }
    case B::TypeName: {
      static constexpr const char* kNomes[] = {"Empty",  "Null",     "Boolean", "Byte",
                                               "Integer", "Long",   "Single",  "Double",
                                               "Currency", "Date",  "String",  "Variant()",
                                               "Empty"};
      r = ValorScript::Texto(kNomes[static_cast<int>(a[0].Tipo())]);
      return 0;
    }
    case B::Hex:
    case B::Oct: {
      if (int e = Longo(a[0], i)) return e;
      // Decides whether a negative number shows as 16 or 32 bits. An Integer -1 gives FFFF and a
      // Long -1 gives FFFFFFFF; a Double or text goes by whether its value fits 16 bits.
      const bool curto = a[0].Tipo() == T::Inteiro || a[0].Tipo() == T::Booleano ||
                         a[0].Tipo() == T::Byte ||
                         (a[0].Tipo() != T::Longo && i >= -32768 && i <= 32767);
      const uint32_t u = curto && i < 0 ? static_cast<uint16_t>(i) : static_cast<uint32_t>(i);
      char buf[16];
      const auto res = std::to_chars(buf, buf + sizeof buf, u, id == B::Hex ? 16 : 8);
      s.assign(buf, res.ptr);
      // to_chars writes hexadecimal digits in lower case, and the language shows them in upper
      // case.
      for (char& c : s)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 32);
      r = ValorScript::Texto(std::move(s));
      return 0;
    }
    case B::FormatNumber: return Formata(a, n, r, 1, "", "");
    case B::FormatPercent: return Formata(a, n, r, 100, "", "%");
    case B::FormatCurrency: return Formata(a, n, r, 1, "R$ ", "");
    case B::FormatDateTime: {
      if (a[0].ENulo()) return E::kUsoInvalidoNulo;
      if (int e = ConverteParaData(a[0], d)) return e;
      int32_t formato = 0;
      if (n > 1)
        if (int e = Longo(a[1], formato)) return e;
      if (formato < 0 || formato > 4) return E::kChamadaInvalida;
      r = ValorScript::Texto(FormataDataScript(d, formato));
      return 0;
    }
    case B::MonthName: {
      if (int e = Longo(a[0], i)) return e;
      bool abreviado = false;
      if (n > 1)
        if (int e = ConverteParaBooleano(a[1], abreviado)) return e;
      // The name table is indexed without a check of its own, so this test must stay before the
      // call.
      if (i < 1 || i > 12) return E::kChamadaInvalida;
      r = ValorScript::Texto(NomeMesScript(i, abreviado));
      return 0;
    }
    case B::WeekdayName: {
      if (int e = Longo(a[0], i)) return e;
      bool abreviado = false;
      int32_t primeiro = 1;
      if (n > 1)
        if (int e = ConverteParaBooleano(a[1], abreviado)) return e;
      if (n > 2)
        if (int e = Longo(a[2], primeiro)) return e;
      if (primeiro == 0) primeiro = 1;
      if (i < 1 || i > 7 || primeiro < 1 || primeiro > 7) return E::kChamadaInvalida;
      // Turns a position in a week that starts at `primeiro` into an index counted from Sunday:
      // position 1 in a week starting on Monday (2) gives 1, "segunda-feira".
      const int dia = (i - 1 + primeiro - 1) % 7;
      r = ValorScript::Texto(NomeDiaSemanaScript(dia, abreviado));
      return 0;
    }
    case B::DateAdd: return SomaDataScript(a, r);
    case B::DateDiff: return DiferencaDatasScript(a, n, r);
    case B::DatePart: return ParteDaDataScript(a, n, r);
    case B::Filter: return Filtra(m, a, n, r);
    case B::CByte:
      if (int e = ConverteParaByte(a[0], i)) return e;
      r = ValorScript::Byte(i);
      return 0;
    case B::CCur: {
      if (int e = Duplo(a[0], d)) return e;
      // Counts ten-thousandths, since a currency value has four decimals.
      const double centesimos = ArredondaPar(d * 10000.0);
      // Written as a negated test so that NaN, which fails every comparison, is refused too. The
      // limit is that of a signed 64-bit count.
      if (!(std::fabs(centesimos) <= 9.2233720368547758e18)) return E::kEstouro;
      r = ValorScript::Moeda(centesimos / 10000.0);
      return 0;
    }
    default: return std::nullopt;
  }
  return E::kChamadaInvalida;
}

// The text functions that search, replace or compare; nothing for a function
// of another family.
std::optional<int> ExecutaTextoBusca(MaquinaScript& m, B id, ValorScript* a, int n, ValorScript& r) {
  std::string s, t;
  switch (id) {
    case B::InStr: {
      // InStr([start,] text, sought[, compare])
      int32_t inicio = 1, modo = 0;
      // `k` is where the text begins. With three or more arguments the first is the start and the
      // others move up by one, so a comparison mode can be given only together with a start.
      int k = 0;
      if (n >= 3) {
        if (a[0].ENulo()) return E::kUsoInvalidoNulo;
        if (int e = Longo(a[0], inicio)) return e;
        k = 1;
        if (n == 4)
          if (int e = Longo(a[3], modo)) return e;
      }
      if (inicio < 1) return E::kChamadaInvalida;
      if (a[k].ENulo() || a[k + 1].ENulo()) {
        r = ValorScript::Nulo();
        return 0;
      }
      if (int e = Texto(a[k], s)) return e;
      if (int e = Texto(a[k + 1], t)) return e;
      const size_t de = Deslocamento(s, static_cast<size_t>(inicio - 1));
      // A start beyond the text finds nothing and answers 0, which is not an error; a start below
      // 1 is one.
      if (static_cast<size_t>(inicio - 1) > Caracteres(s)) {
        r = ValorScript::Longo(0);
        return 0;
      }
      if (t.empty()) {
        r = ValorScript::Longo(inicio);
        return 0;
      }
      const size_t pos = Procura(s, t, de, modo == 1);
      // The match is a byte offset and the script wants a character position from 1: "ão" in
      // "ação" matches at byte 3, character index 2, and gives 3.
      r = ValorScript::Longo(pos == std::string::npos ? 0 : static_cast<int32_t>(IndiceDeByte(s, pos) + 1));
      return 0;
    }
    case B::InStrRev: {
      int32_t inicio = -1, modo = 0;
      if (a[0].ENulo() || a[1].ENulo()) {
        r = ValorScript::Nulo();
        return 0;
      }
      if (int e = Texto(a[0], s)) return e;
      if (int e = Texto(a[1], t)) return e;
      if (n > 2)
        if (int e = Longo(a[2], inicio)) return e;
      if (n > 3)
        if (int e = Longo(a[3], modo)) return e;
      // Here -1 means the end of the text, so it alone is allowed among the numbers below 1.
      if (inicio == 0 || inicio < -1) return E::kChamadaInvalida;
      const size_t total = Caracteres(s);
      if (inicio == -1) inicio = static_cast<int32_t>(total);
      if (static_cast<size_t>(inicio) > total) {
        r = ValorScript::Longo(0);
        return 0;
      }
      if (t.empty()) {
        r = ValorScript::Longo(inicio);
        return 0;
      }
      const size_t tc = Caracteres(t);
      // Also keeps the unsigned subtraction below from wrapping round.
      if (tc > static_cast<size_t>(inicio)) {
        r = ValorScript::Longo(0);
        return 0;
      }
      // `inicio` is the last character a match may cover, so the match must begin at least its own
      // length earlier. For "ab" in "abcab" with start 4, the latest beginning is index 2, and the
      // answer is 1, not 4.
      const size_t ate = Deslocamento(s, static_cast<size_t>(inicio) - tc);
      const size_t pos = ProcuraReversa(s, t, ate, modo == 1);
      r = ValorScript::Longo(pos == std::string::npos ? 0 : static_cast<int32_t>(IndiceDeByte(s, pos) + 1));
      return 0;
    }
    case B::Replace: {
      for (int k = 0; k < 3; ++k)
        if (a[k].ENulo()) return E::kUsoInvalidoNulo;
      std::string repl;
      if (int e = Texto(a[0], s)) return e;
      if (int e = Texto(a[1], t)) return e;
      if (int e = Texto(a[2], repl)) return e;
      int32_t inicio = 1, conta = -1, modo = 0;
      if (n > 3)
        if (int e = Longo(a[3], inicio)) return e;
      if (n > 4)
        if (int e = Longo(a[4], conta)) return e;
      if (n > 5)
        if (int e = Longo(a[5], modo)) return e;
      if (inicio < 1 || conta < -1) return E::kChamadaInvalida;
      // The result starts at `inicio`.
      std::string base = s.substr(std::min(s.size(), Deslocamento(s, static_cast<size_t>(inicio - 1))));
      // An empty sought text would match without ever advancing, so the loop must not see it.
      if (t.empty() || conta == 0) {
        r = ValorScript::Texto(std::move(base));
        return 0;
      }
      std::string saida;
      // In textual mode the search runs on upper-cased copies, while the pieces are cut from
      // `base`, so the text between matches keeps its case.
      const std::string chave = modo == 1 ? MaiusculasScript(base) : std::string();
      const std::string alvo = modo == 1 ? MaiusculasScript(t) : t;
      const std::string& onde = modo == 1 ? chave : base;
      size_t pos = 0;
      int32_t feitas = 0;
      for (;;) {
        // Once the count is used up, it is treated as no further match, and the rest is copied by
        // the same branch: "aaa" with "a" to "b" and a count of 2 gives "bba".
        const size_t achou = (conta >= 0 && feitas >= conta) ? std::string::npos : BuscaTexto(onde, alvo, pos);
        if (achou == std::string::npos) {
          saida.append(base, pos, std::string::npos);
          break;
        }
        saida.append(base, pos, achou - pos);
        saida += repl;
        // Tested at each replacement because a long replacement text multiplies the size; a test
        // after the loop would come too late.
        if (saida.size() > kMaiorTextoScript) return E::kMemoria;
        // The search goes on after the match in the source and never looks at the inserted text,
        // so replacing "a" with "aa" ends.
        pos = achou + alvo.size();
        ++feitas;
      }
      r = ValorScript::Texto(std::move(saida));
      return 0;
    }
    case B::StrComp: {
      if (a[0].ENulo() || a[1].ENulo()) {
        r = ValorScript::Nulo();
        return 0;
      }
      int32_t modo = 0;
      if (n > 2)
        if (int e = Longo(a[2], modo)) return e;
      if (int e = Texto(a[0], s)) return e;
      if (int e = Texto(a[1], t)) return e;
      if (modo == 1) {
        s = MaiusculasScript(s);
        t = MaiusculasScript(t);
      }
      // Compares bytes, which for UTF-8 is the order of the code points: "B" comes before "a"
      // unless the mode is textual. The result is reduced to -1, 0 or 1.
      const int c = s.compare(t);
      r = ValorScript::Inteiro(c < 0 ? -1 : c > 0 ? 1 : 0);
      return 0;
    }
    default: return std::nullopt;
  }
  return E::kChamadaInvalida;
}

// The text functions; nothing for a function of another family.
std::optional<int> ExecutaTexto(MaquinaScript& m, B id, ValorScript* a, int n, ValorScript& r) {
  std::string s;
  int32_t i = 0;
  switch (id) {
    case B::Len:
      if (int e = Texto(a[0], s)) return e;
      // The length is in characters, not bytes, and a number is measured by its text.
      r = ValorScript::Longo(static_cast<int32_t>(Caracteres(s)));
      return 0;
    case B::Left:
    case B::Right: {
      if (int e = Texto(a[0], s)) return e;
      if (int e = Longo(a[1], i)) return e;
      if (i < 0) return E::kChamadaInvalida;
      // In pure ASCII the byte count is the character count, so the second count is skipped.
      const size_t total = SoAscii(s) ? s.size() : Caracteres(s);
      // Asking for more than there is gives the whole text. Right then starts at character `total`
      // - `k`: the last 2 of "ação" start at character 2, byte 3.
      const size_t k = std::min(static_cast<size_t>(i), total);
      if (id == B::Left)
        r = ValorScript::Texto(s.substr(0, Deslocamento(s, k)));
      else
        r = ValorScript::Texto(s.substr(Deslocamento(s, total - k)));
      return 0;
    }
    case B::Mid: {
      if (int e = Texto(a[0], s)) return e;
      int32_t inicio, tam = -1;
      if (int e = Longo(a[1], inicio)) return e;
      if (n > 2)
        if (int e = Longo(a[2], tam)) return e;
      // -1 stands for an absent length only inside this function. Testing `n` makes a -1 written
      // by the script an error.
      if (inicio < 1 || (n > 2 && tam < 0)) return E::kChamadaInvalida;
      const size_t de = Deslocamento(s, static_cast<size_t>(inicio - 1));
      // Both ends are found as characters: Mid("ação", 2, 2) runs from byte 1 to byte 5 and gives
      // "çã". A length past the end stops at the end.
      const size_t ate = tam < 0 ? s.size() : Deslocamento(s, static_cast<size_t>(inicio - 1) + static_cast<size_t>(tam));
      r = ValorScript::Texto(de >= s.size() ? std::string() : s.substr(de, ate - de));
      return 0;
    }
    case B::Trim:
    case B::LTrim:
    case B::RTrim: {
      if (int e = Texto(a[0], s)) return e;
      size_t de = 0, ate = s.size();
      // Only the blank is removed; tabs and line breaks stay. `de` bounds both loops, so a text of
      // blanks alone becomes empty.
      if (id != B::RTrim)
        while (de < ate && s[de] == ' ') ++de;
      if (id != B::LTrim)
        while (ate > de && s[ate - 1] == ' ') --ate;
      r = ValorScript::Texto(s.substr(de, ate - de));
      return 0;
    }
    case B::UCase:
      if (int e = Texto(a[0], s)) return e;
      r = ValorScript::Texto(MaiusculasScript(s));
      return 0;
    case B::LCase:
      if (int e = Texto(a[0], s)) return e;
      r = ValorScript::Texto(Minusculas(std::move(s)));
      return 0;
    case B::Space:
    case B::String: {
      if (int e = Longo(a[0], i)) return e;
      if (i < 0) return E::kChamadaInvalida;
      if (static_cast<size_t>(i) > kMaiorTextoScript) return E::kMemoria;
      std::string unidade = " ";
      if (id == B::String) {
        if (a[1].ENulo()) {
          r = ValorScript::Nulo();
          return 0;
        }
        // A text gives its first character; anything else is read as an ANSI code of which only
        // the low byte counts, so 321 is taken as 65, "A".
        if (a[1].ETexto()) {
          if (a[1].Texto().empty()) return E::kChamadaInvalida;
          unidade.clear();
          AnexaUtf8(unidade, PrimeiroCaractere(a[1].Texto()));
        } else {
          int32_t c;
          if (int e = Longo(a[1], c)) return e;
          unidade.clear();
          AnexaUtf8(unidade, CaractereAnsi(static_cast<unsigned char>(c & 0xFF)));
        }
      }
      // The count alone was tested above, but the repeated character can take more than one byte
      // in UTF-8, so the size in bytes is tested before it is reserved.
      if (static_cast<size_t>(i) * unidade.size() > kMaiorTextoScript) return E::kMemoria;
      s.reserve(static_cast<size_t>(i) * unidade.size());
      for (int32_t k = 0; k < i; ++k) s += unidade;
      r = ValorScript::Texto(std::move(s));
      return 0;
    }
    case B::StrReverse: {
      if (int e = Texto(a[0], s)) return e;
      std::string saida;
      saida.reserve(s.size());
      size_t fim = s.size();
      // Steps back from the end to the leading byte of each character and copies the character
      // whole. Reversing single bytes would break accented letters: "ação" must become "oãça".
      while (fim > 0) {
        size_t ini = fim - 1;
        while (ini > 0 && (static_cast<unsigned char>(s[ini]) & 0xC0) == 0x80) --ini;
        saida.append(s, ini, fim - ini);
        fim = ini;
      }
      r = ValorScript::Texto(std::move(saida));
      return 0;
    }
    case B::Asc:
    case B::AscW: {
      if (a[0].ENulo()) return E::kUsoInvalidoNulo;
      if (int e = Texto(a[0], s)) return e;
      // PrimeiroCaractere reads the first byte without a test, so the empty text must stop here.
      if (s.empty()) return E::kChamadaInvalida;
      const char32_t c = PrimeiroCaractere(s);
      if (id == B::AscW) {
        r = ValorScript::Longo(static_cast<int32_t>(c));
        return 0;
      }
      const int codigo = CodigoAnsi(c);
      // A character with no ANSI code gives that of the question mark, 63. AscW above returns the
      // code point itself, as a Long because it can be larger than an Integer.
      r = ValorScript::Inteiro(codigo < 0 ? '?' : codigo);
      return 0;
    }
    case B::Chr:
    case B::ChrW: {
      if (int e = CodigoDe(a[0], i)) return e;
      if (id == B::Chr) {
        if (i < 0 || i > 255) return E::kChamadaInvalida;
        AnexaUtf8(s, CaractereAnsi(static_cast<unsigned char>(i)));
      } else {
        if (i < -32768 || i > 65535) return E::kChamadaInvalida;
        // Negative codes are the upper half of the 16-bit range seen as signed numbers: -1 stands
        // for 65535.
        const char32_t c = static_cast<char32_t>(i < 0 ? i + 65536 : i);
        // Half of a surrogate pair is not a character and has no valid UTF-8 form.
        if (c >= 0xD800 && c <= 0xDFFF) return E::kChamadaInvalida;
        AnexaUtf8(s, c);
      }
      r = ValorScript::Texto(std::move(s));
      return 0;
    }
    default: return std::nullopt;
  }
  return E::kChamadaInvalida;
}

// The date and time functions; nothing for a function of another family.
std::optional<int> ExecutaDatas(MaquinaScript& m, B id, ValorScript* a, int n, ValorScript& r) {
  double d = 0;
  switch (id) {
    case B::Year: return ParteData(a[0], r, 0);
    case B::Month: return ParteData(a[0], r, 1);
    case B::Day: return ParteData(a[0], r, 2);
    case B::Hour: return ParteData(a[0], r, 3);
    case B::Minute: return ParteData(a[0], r, 4);
    case B::Second: return ParteData(a[0], r, 5);
    case B::Weekday: {
      if (int e = ConverteParaData(a[0], d)) return e;
      int32_t primeiro = 1;
      if (n > 1)
        if (int e = Longo(a[1], primeiro)) return e;
      if (primeiro == 0) primeiro = 1;
      if (primeiro < 1 || primeiro > 7) return E::kChamadaInvalida;
      r = ValorScript::Inteiro(DiaDaSemanaScript(d, primeiro));
      return 0;
    }
    case B::DateSerial: {
      int32_t ano, mes, dia;
      if (int e = ConverteParaInteiro(a[0], ano)) return e;
      if (int e = ConverteParaInteiro(a[1], mes)) return e;
      if (int e = ConverteParaInteiro(a[2], dia)) return e;
      // Years of one or two digits belong to the 1900s: 26 is 1926.
      if (ano >= 0 && ano <= 99) ano += 1900;
      // Months outside 1 to 12 carry into the year: month 14 of 2026 becomes February 2027.
      const int64_t meses = static_cast<int64_t>(ano) * 12 + (mes - 1);
      const int64_t a2 = meses >= 0 ? meses / 12 : (meses - 11) / 12;
      const int m2 = static_cast<int>(meses - a2 * 12) + 1;
      // The day is an offset from the first of the month and may leave it: day 0 of March is the
      // last day of February.
      d = SerialDeData(a2, m2, 1) + (dia - 1);
      // The same range that DateAdd accepts; the two must be kept alike.
      if (d < -657434.0 || d >= 2958466.0) return E::kChamadaInvalida;
      r = ValorScript::Data(d);
      return 0;
    }
    case B::TimeSerial: {
      int32_t h, mi, se;
      if (int e = ConverteParaInteiro(a[0], h)) return e;
      if (int e = ConverteParaInteiro(a[1], mi)) return e;
      if (int e = ConverteParaInteiro(a[2], se)) return e;
      // Nothing limits the parts, so 25 hours give a serial above 1, one day and one hour.
      r = ValorScript::Data((static_cast<double>(h) * 3600 + mi * 60 + se) / 86400.0);
      return 0;
    }
    case B::DateValue:
    case B::TimeValue: {
      if (int e = ConverteParaData(a[0], d)) return e;
      const double dia = std::trunc(d);
      // Before the origin the fraction still counts forward, so its sign is dropped: -1.25 has the
      // date -1 and the time 0.25, six in the morning.
      r = ValorScript::Data(id == B::DateValue ? dia : std::fabs(d - dia));
      return 0;
    }
    case B::Now: r = ValorScript::Data(DataAgora(*m.estado.relogio)); return 0;
    // Now, Date and Time each read the clock anew, so a script that joins Date and Time around
    // midnight can get two different days.
    case B::Date: r = ValorScript::Data(std::floor(DataAgora(*m.estado.relogio))); return 0;
    case B::Time: {
      const double agora = DataAgora(*m.estado.relogio);
      r = ValorScript::Data(agora - std::floor(agora));
      return 0;
    }
    case B::Timer: r = ValorScript::Duplo(m.estado.relogio->SegundosDesdeMeiaNoite()); return 0;
    default: return std::nullopt;
  }
  return E::kChamadaInvalida;
}

// The array functions; nothing for a function of another family.
std::optional<int> ExecutaMatrizes(MaquinaScript& m, B id, ValorScript* a, int n, ValorScript& r) {
  std::string s, t;
  switch (id) {
    case B::Array: {
      // The memory is charged before the array exists, so a refusal leaves nothing half built.
      if (!m.Aloca(static_cast<size_t>(n) * sizeof(ValorScript))) return m.erro;
      auto mat = NovaMatriz1(static_cast<size_t>(n));
      for (int k = 0; k < n; ++k)
        if (!m.Copia(a[k], mat->itens[static_cast<size_t>(k)])) return m.erro;
      r = ValorScript::Matriz(std::move(mat));
      return 0;
    }
    case B::UBound: return Limites(a, n, r, true);
    case B::LBound: return Limites(a, n, r, false);
    case B::Split: {
      if (a[0].ENulo()) {
        r = ValorScript::Nulo();
        return 0;
      }
      if (int e = Texto(a[0], s)) return e;
      t = " ";
      if (n > 1)
        if (int e = Texto(a[1], t)) return e;
      int32_t limite = -1, modo = 0;
      if (n > 2)
        if (int e = Longo(a[2], limite)) return e;
      if (n > 3)
        if (int e = Longo(a[3], modo)) return e;
      if (limite < -1) return E::kChamadaInvalida;
      std::vector<std::string> partes;
      // An empty text or a limit of 0 gives an array with no items, whose UBound is -1.
      if (!s.empty() && limite != 0) {
        // An empty separator cannot split, and the whole text becomes the only item.
        if (t.empty()) {
          partes.push_back(s);
        } else {
          const std::string onde = modo == 1 ? MaiusculasScript(s) : std::string();
          const std::string alvo = modo == 1 ? MaiusculasScript(t) : t;
          const std::string& busca = modo == 1 ? onde : s;
          size_t pos = 0;
          for (;;) {
            // The last item allowed takes the rest of the text with its separators: "a;b;c" split
            // at ";" with limit 2 gives "a" and "b;c".
            if (limite > 0 && static_cast<int32_t>(partes.size()) == limite - 1) {
              partes.push_back(s.substr(pos));
              break;
            }
            const size_t achou = BuscaTexto(busca, alvo, pos);
            if (achou == std::string::npos) {
              partes.push_back(s.substr(pos));
              break;
            }
            partes.push_back(s.substr(pos, achou - pos));
            // Two separators in a row give an empty item between them, and one at the end gives a
            // final empty item.
            pos = achou + alvo.size();
            if (partes.size() > kMaiorMatrizScript) return E::kMemoria;
          }
        }
      }
      if (!m.Aloca(partes.size() * sizeof(ValorScript) + s.size())) return m.erro;
      auto mat = NovaMatriz1(partes.size());
      for (size_t k = 0; k < partes.size(); ++k) mat->itens[k] = ValorScript::Texto(std::move(partes[k]));
      r = ValorScript::Matriz(std::move(mat));
      return 0;
    }
    case B::Join: {
      if (!a[0].EMatriz() || a[0].Matriz()->superiores.size() != 1) return E::kTiposIncompativeis;
      t = " ";
      if (n > 1)
        if (int e = Texto(a[1], t)) return e;
      const MatrizScript* mat = a[0].Matriz();
      for (size_t k = 0; k < mat->itens.size(); ++k) {
        std::string item;
        // A Null item counts as empty text, but its separators are still written.
        if (!mat->itens[k].ENulo())
          if (int e = Texto(mat->itens[k], item)) return e;
        if (k > 0) s += t;
        s += item;
        // Tested inside the loop so that the text stops growing at the limit.
        if (s.size() > kMaiorTextoScript) return E::kMemoria;
      }
      r = ValorScript::Texto(std::move(s));
      return 0;
    }
    default: return std::nullopt;
  }
  return E::kChamadaInvalida;
}

// Eval and Execute, the objects the host has none of, MsgBox, InputBox and Err; nothing for a
// function of another family.
std::optional<int> ExecutaCodigoEObjetos(MaquinaScript& m, B id, ValorScript* a, int n, ValorScript& r) {
  std::string s, t;
  switch (id) {
    case B::Eval:
    case B::Execute:
    case B::ExecuteGlobal: return Dinamico(m, id, a[0], r);
    case B::CreateObject:
    // Both fail before looking at their arguments, whatever object is asked for.
    case B::GetObject: return E::kSemComponente;
    case B::MsgBox: {
      if (int e = Texto(a[0], s)) return e;
      int32_t botoes = 0;
      if (n > 1 && !a[1].EVazio())
        if (int e = Longo(a[1], botoes)) return e;
      if (n > 2 && !a[2].EVazio())
        if (int e = Texto(a[2], t)) return e;
      r = ValorScript::Inteiro(m.estado.caixa ? m.estado.caixa(s, botoes, t) : 1);
      return 0;
    }
    // Nobody is asked: the answer is at once an empty text, and the arguments are not examined.
    case B::InputBox: r = ValorScript::Texto(""); return 0;
    case B::Err: r = ValorScript::Longo(m.estado.errNumero); return 0;
    default: return std::nullopt;
  }
  return E::kChamadaInvalida;
}

// The vb... constants; nothing for a function of another family.
std::optional<int> ExecutaConstante(MaquinaScript& m, B id, ValorScript* a, int n, ValorScript& r) {
  std::string s, t;
  switch (id) {
    case B::vbCrLf:
    case B::vbNewLine: r = ValorScript::Texto("\r\n"); return 0;
    case B::vbCr: r = ValorScript::Texto("\r"); return 0;
    case B::vbLf: r = ValorScript::Texto("\n"); return 0;
    case B::vbTab: r = ValorScript::Texto("\t"); return 0;
    case B::vbNullString: r = ValorScript::Texto(""); return 0;
    case B::vbNullChar: r = ValorScript::Texto(std::string(1, '\0')); return 0;
    // True is -1 in this language, all bits set, and not 1.
    case B::vbTrue: r = ValorScript::Inteiro(-1); return 0;
    case B::vbFalse: r = ValorScript::Inteiro(0); return 0;
    case B::vbBinaryCompare: r = ValorScript::Inteiro(0); return 0;
    case B::vbTextCompare: r = ValorScript::Inteiro(1); return 0;
    case B::vbSunday: case B::vbMonday: case B::vbTuesday: case B::vbWednesday:
    case B::vbThursday: case B::vbFriday: case B::vbSaturday:
      // Computed from the distance to vbSunday, so the seven names must stay together and in order
      // in the enumeration. vbMonday is one further and gives 2.
      r = ValorScript::Inteiro(static_cast<int32_t>(id) - static_cast<int32_t>(B::vbSunday) + 1);
      return 0;
    case B::vbOKOnly: r = ValorScript::Inteiro(0); return 0;
    case B::vbOK: r = ValorScript::Inteiro(1); return 0;
    case B::vbObjectError: r = ValorScript::Longo(-2147221504); return 0;
    // From here to vbArray, and in the three after it, the numbers are those VarType answers; the
    // two lists must agree.
    case B::vbEmpty: r = ValorScript::Inteiro(0); return 0;
    case B::vbNull: r = ValorScript::Inteiro(1); return 0;
    case B::vbInteger: r = ValorScript::Inteiro(2); return 0;
    case B::vbLong: r = ValorScript::Inteiro(3); return 0;
    case B::vbDouble: r = ValorScript::Inteiro(5); return 0;
    case B::vbDate: r = ValorScript::Inteiro(7); return 0;
    case B::vbString: r = ValorScript::Inteiro(8); return 0;
    case B::vbBoolean: r = ValorScript::Inteiro(11); return 0;
    case B::vbArray: r = ValorScript::Inteiro(8192); return 0;
    case B::vbSingle: r = ValorScript::Inteiro(4); return 0;
    case B::vbCurrency: r = ValorScript::Inteiro(6); return 0;
    case B::vbByte: r = ValorScript::Inteiro(17); return 0;
    // These five are the format numbers that FormatDateTime takes, 0 to 4.
    case B::vbGeneralDate: r = ValorScript::Inteiro(0); return 0;
    case B::vbLongDate: r = ValorScript::Inteiro(1); return 0;
    case B::vbShortDate: r = ValorScript::Inteiro(2); return 0;
    case B::vbLongTime: r = ValorScript::Inteiro(3); return 0;
    case B::vbShortTime: r = ValorScript::Inteiro(4); return 0;
    // Stands for the default in the yes-or-no arguments of the Format functions, where only 0 and
    // -1 have a meaning of their own.
    case B::vbUseDefault: r = ValorScript::Inteiro(-2); return 0;
    case B::vbUseSystemDayOfWeek: r = ValorScript::Inteiro(0); return 0;
    // The next three are the ways of choosing week 1 that DatePart takes; its 0, vbUseSystem, is
    // read there as 1.
    case B::vbFirstJan1: r = ValorScript::Inteiro(1); return 0;
    case B::vbFirstFourDays: r = ValorScript::Inteiro(2); return 0;
    case B::vbFirstFullWeek: r = ValorScript::Inteiro(3); return 0;
    case B::vbUseSystem: r = ValorScript::Inteiro(0); return 0;
    case B::Quantas: break;
    default: return std::nullopt;
  }
  return E::kChamadaInvalida;
}

}  // namespace

// Runs one built-in by its id, leaving the value in `r` and returning 0 or an error number. The id
// decides the function alone; the number of arguments is taken as already checked against the
// table.
int ExecutaEmbutidaScript(MaquinaScript& m, int16_t idBruto, ValorScript* a, int n,
                          ValorScript& r) {
  const B id = static_cast<B>(idBruto);
  // Comes before the families, so the functions in that list need no Null test for their first
  // argument.
  if (DaNuloParaNulo(id, a, r)) return 0;
  using Familia = std::optional<int> (*)(MaquinaScript&, B, ValorScript*, int, ValorScript&);
  // No id is handled by two families, so their order affects only how many are asked before one
  // answers. A new family must be added here to be reached.
  static constexpr Familia kFamilias[] = {ExecutaAritmetica, ExecutaConversao,      ExecutaTexto,
                                          ExecutaTextoBusca, ExecutaDatas,          ExecutaMatrizes,
                                          ExecutaCodigoEObjetos, ExecutaConstante};
  // The test is whether there is a value, not whether it is zero, so a success (0) ends the search
  // just as an error does.
  for (Familia executa : kFamilias)
    if (const std::optional<int> e = executa(m, id, a, n, r)) return *e;
  return E::kChamadaInvalida;
}

}  // namespace qv
