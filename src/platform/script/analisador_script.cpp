/*
 * Compiles the text of a script into a ProgramaScript: flat tables of nodes, statements, names,
 * constants and argument lists that refer to each other by index. Lexico first cuts the whole text
 * into tokens; a recursive-descent parser then walks them through pos_, one method per statement
 * or precedence level, and appends to the tables. While a procedure is being read, funcao_ and
 * locais_ hold its scope, and names are resolved to local slots as they are met. The first error
 * is written to the caller's error object by Falha, which throws; Protegido catches that and
 * returns null, so a half-built program does not get out.
 */
#include "platform/script/analisador_script.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

#include "platform/script/embutidas_script.h"

namespace qv {
namespace {

// Nesting of blocks and expressions the parser accepts; deeper texts are
// refused rather than risking the stack on a hostile or corrupt study.
constexpr int kProfundidadeMaxima = 200;

// Line breaks and colons are tokens of their own because they end statements; blanks and comments
// leave no token.
enum class Tk : uint8_t { Fim, NovaLinha, DoisPontos, Nome, Palavra, Numero, Texto, Data, Op };

// Words the parser has no statement for, such as Class, With and New, are listed as well: being
// keywords they cannot serve as variable names and end in a syntax error. The values are stored in
// Token::sub, so they must fit one byte.
enum class Pc : uint8_t {
  And, Or, Not, Xor, Eqv, Imp, Mod, Is, If, Then, Else, ElseIf, End, Function, Sub, Dim,
  ReDim, Preserve, Const, For, To, Step, Next, Each, In, Do, Loop, While, Until, Wend,
  Select, Case, Exit, Call, On, Error, Resume, GoTo, True, False, Empty, Null, Nothing,
  Set, Let, Option, Explicit, ByVal, ByRef, Public, Private, Rem, Class, Property, With,
  New, Erase,
};

// Two-character operators get codes of their own.
constexpr uint8_t kMenorIgual = 'l', kMaiorIgual = 'g', kDiferente = 'n';

// A token keeps offsets into the source (fim is one past the end), not a copy of the text;
// TextoToken cuts it out when needed. `numero` holds the value of a number or the serial of a
// date.
struct Token {
  Tk tipo = Tk::Fim;
  uint8_t sub = 0;       // keyword, operator character, number type (0 Integer, 1 Long, 2 Double)
  int32_t ini = 0, fim = 0;
  int32_t linha = 1;
  double numero = 0;
};

// Keys are upper case because LeNome folds the word before looking it up. The table is built on
// first use and shared by all parsers.
const std::unordered_map<std::string_view, Pc>& Palavras() {
  static const std::unordered_map<std::string_view, Pc> tabela = {
      {"AND", Pc::And},         {"OR", Pc::Or},         {"NOT", Pc::Not},
      {"XOR", Pc::Xor},         {"EQV", Pc::Eqv},       {"IMP", Pc::Imp},
      {"MOD", Pc::Mod},         {"IS", Pc::Is},         {"IF", Pc::If},
      {"THEN", Pc::Then},       {"ELSE", Pc::Else},     {"ELSEIF", Pc::ElseIf},
      {"END", Pc::End},         {"FUNCTION", Pc::Function}, {"SUB", Pc::Sub},
      {"DIM", Pc::Dim},         {"REDIM", Pc::ReDim},   {"PRESERVE", Pc::Preserve},
      {"CONST", Pc::Const},     {"FOR", Pc::For},       {"TO", Pc::To},
      {"STEP", Pc::Step},       {"NEXT", Pc::Next},     {"EACH", Pc::Each},
      {"IN", Pc::In},           {"DO", Pc::Do},         {"LOOP", Pc::Loop},
      {"WHILE", Pc::While},     {"UNTIL", Pc::Until},   {"WEND", Pc::Wend},
      {"SELECT", Pc::Select},   {"CASE", Pc::Case},     {"EXIT", Pc::Exit},
      {"CALL", Pc::Call},       {"ON", Pc::On},         {"ERROR", Pc::Error},
      {"RESUME", Pc::Resume},   {"GOTO", Pc::GoTo},     {"TRUE", Pc::True},
      {"FALSE", Pc::False},     {"EMPTY", Pc::Empty},   {"NULL", Pc::Null},
      {"NOTHING", Pc::Nothing}, {"SET", Pc::Set},       {"LET", Pc::Let},
      {"OPTION", Pc::Option},   {"EXPLICIT", Pc::Explicit}, {"BYVAL", Pc::ByVal},
      {"BYREF", Pc::ByRef},     {"PUBLIC", Pc::Public}, {"PRIVATE", Pc::Private},
      {"REM", Pc::Rem},         {"CLASS", Pc::Class},   {"PROPERTY", Pc::Property},
      {"WITH", Pc::With},       {"NEW", Pc::New},       {"ERASE", Pc::Erase},
  };
  return tabela;
}

// Carries nothing: Falha fills the caller's error object before throwing, and Protegido just has
// to catch it.
struct FalhaSintaxe {};

// Bytes from 0x80 up count as letters, so each byte of an accented UTF-8 letter stays inside the
// name.
bool LetraNome(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
}
bool CaractereNome(unsigned char c) { return LetraNome(c) || (c >= '0' && c <= '9') || c == '_'; }
bool Digito(char c) { return c >= '0' && c <= '9'; }

// Serves one compilation: an entry point (Modulo, Expressao or Formula) runs the lexer and the
// parser once, and nothing resets the tokens, scope and counters for a second run. The source text
// and the error object are borrowed and must outlive the call.
class Analisador {
 public:
  Analisador(std::string_view texto, ErroCompilacaoScript& erro) : src_(texto), erro_(erro) {
    programa_ = std::make_shared<ProgramaScript>();
  }

  // Reads a whole module. This is the one entry point that passes topo = true to Bloco, so Sub and
  // Function definitions are accepted here and nowhere else.
  std::shared_ptr<const ProgramaScript> Modulo() {
    return Protegido([&] {
      Lexico();
      // From here on Falha takes the line from the current token instead of the lexer's count.
      emLexico_ = false;
      programa_->modulo = Bloco({}, true);
      if (Atual().tipo != Tk::Fim) Falha(erro_script::kSintaxe);
    });
  }

  // Reads a single expression, which may be surrounded by line breaks. There is no function scope,
  // so each name becomes a Livre node found by name.
  std::shared_ptr<const ProgramaScript> Expressao() {
    return Protegido([&] {
      Lexico();
      emLexico_ = false;
      while (Atual().tipo == Tk::NovaLinha) ++pos_;
      programa_->raiz = Expr();
      while (Atual().tipo == Tk::NovaLinha) ++pos_;
      if (Atual().tipo != Tk::Fim) Falha(erro_script::kEsperadoFimInstrucao);
    });
  }

  // Wraps a body without a header in a function named Func. The given slots come first, so local k
  // is slots[k]; the result goes to the slot after them, and the body's own variables follow. With
  // slots "A" and "B", A is 0, B is 1 and the return value is 2.
  std::shared_ptr<const ProgramaScript> Formula(std::span<const std::string> slots) {
    return Protegido([&] {
      Lexico();
      emLexico_ = false;
      FuncaoScript f;
      f.nome = "Func";
      f.chave = NovoNome("Func");
      funcao_ = &f;
      for (const std::string& s : slots) {
        const std::string m = MaiusculasScript(s);
        // Compared in upper case, so "Close" and "CLOSE" are a duplicate and refused.
        if (locais_.count(m)) Falha(erro_script::kSintaxe);
        NovoLocal(m, true);
      }
      f.slotRetorno = NovoLocal(f.chave.maiusculo, true);
      f.corpo = Bloco({}, false);
      if (Atual().tipo != Tk::Fim) Falha(erro_script::kSintaxe);
      // Counted after the body, because Bloco adds a slot for each variable it meets.
      f.nLocais = static_cast<int32_t>(f.nomesLocais.size());
      // funcao_ points at the local f, so it is cleared before f is moved away.
      funcao_ = nullptr;
      programa_->funcoes.push_back(std::move(f));
      programa_->nSlots = static_cast<int32_t>(slots.size());
    });
  }

 private:
  // Runs one entry point and turns its exceptions into a null result with the error filled in. On
  // success the error object is cleared, so the caller does not see a stale one.
  template <class F>
  std::shared_ptr<const ProgramaScript> Protegido(F&& f) {
    try {
      f();
    } catch (const FalhaSintaxe&) {
      return nullptr;
    } catch (const std::bad_alloc&) {
      erro_.numero = erro_script::kMemoria;
      erro_.descricao = DescricaoErroScript(erro_.numero);
      return nullptr;
    }
    erro_ = {};
    return programa_;
  }

  // Records the number, line and description, then unwinds to Protegido. Nothing is recovered, so
  // a text with several errors reports the first.
  [[noreturn]] void Falha(int numero) {
    erro_.numero = numero;
    // While the text is being cut into tokens, the error is where the cut is.
    erro_.linha = !emLexico_ && pos_ < toks_.size() ? toks_[pos_].linha : linhaLexico_;
    erro_.descricao = DescricaoErroScript(numero);
    throw FalhaSintaxe{};
  }

  // ---- lexer ----

  void Lexico() {
    // A rough guess at the number of tokens, to spare reallocations; the vector still grows if it
    // is too low.
    toks_.reserve(src_.size() / 3 + 8);
    size_t i = 0;
    const size_t n = src_.size();
    while (i < n) {
      const char c = src_[i];
      if (c == ' ' || c == '\t') {
        ++i;
        continue;
      }
      if (c == '\r' || c == '\n') {
        // Emitted before the line count goes up, so the token belongs to the line it ends. CR LF
        // gives one token and counts as one line.
        Emite(Tk::NovaLinha, 0, i, i + 1);
        if (c == '\r' && i + 1 < n && src_[i + 1] == '\n') ++i;
        ++i;
        ++linhaLexico_;
        continue;
      }
      if (c == '\'') {
        while (i < n && src_[i] != '\r' && src_[i] != '\n') ++i;
        continue;
      }
      if (c == '_') {
        // Line continuation: "_" then only blanks up to the line break.
        size_t j = i + 1;
        while (j < n && (src_[j] == ' ' || src_[j] == '\t')) ++j;
        if (j < n && (src_[j] == '\r' || src_[j] == '\n')) {
          if (src_[j] == '\r' && j + 1 < n && src_[j + 1] == '\n') ++j;
          i = j + 1;
          ++linhaLexico_;
          continue;
        }
        // An underscore followed by nothing but blanks up to the end of the text is tolerated as a
        // continuation of nothing.
        if (j == n) {
          i = j;
          continue;
        }
        Falha(erro_script::kSintaxe);
      }
      if (LetraNome(static_cast<unsigned char>(c))) {
        size_t j = i + 1;
        while (j < n && CaractereNome(static_cast<unsigned char>(src_[j]))) ++j;
        LeNome(i, j);
        // LeNome met Rem: the rest of the line is skipped, but not the line break, which must
        // still end the statement.
        if (comentario_) {
          comentario_ = false;
          while (j < n && src_[j] != '\r' && src_[j] != '\n') ++j;
        }
        i = j;
        continue;
      }
      // A point starts a number when a digit follows (".5"); otherwise it falls through to the
      // operators, for member access.
      if (Digito(c) || (c == '.' && i + 1 < n && Digito(src_[i + 1]))) {
        i = LeNumero(i);
        continue;
      }
      if (c == '"') {
        size_t j = i + 1;
        for (;;) {
          // A text may not run over a line break.
          if (j >= n || src_[j] == '\r' || src_[j] == '\n') Falha(erro_script::kTextoSemFim);
          if (src_[j] == '"') {
            // A doubled quote stands for one quote inside the text. Both stay in the token;
            // Primario reduces them to one.
            if (j + 1 < n && src_[j + 1] == '"') {
              j += 2;
              continue;
            }
            break;
          }
          ++j;
        }
        Emite(Tk::Texto, 0, i, j + 1);
        i = j + 1;
        continue;
      }
      if (c == '#') {
        size_t j = i + 1;
        while (j < n && src_[j] != '#' && src_[j] != '\r' && src_[j] != '\n') ++j;
        if (j >= n || src_[j] != '#') Falha(erro_script::kSintaxe);
        // The reference t points into toks_ and holds because LeDataLiteral adds no token.
        Token& t = Emite(Tk::Data, 0, i, j + 1);
        t.numero = LeDataLiteral(src_.substr(i + 1, j - i - 1));
        i = j + 1;
        continue;
      }
      // "&" is the joining operator unless H or O follows directly, which starts a hexadecimal or
      // octal number. This test must come before the operators below.
      if (c == '&' && i + 1 < n && (src_[i + 1] == 'H' || src_[i + 1] == 'h' || src_[i + 1] == 'O' ||
                                    src_[i + 1] == 'o')) {
        i = LeHexOctal(i);
        continue;
      }
      // Two-character operators are tried before the single ones; otherwise "<=" would become "<"
      // and "=".
      if (c == '<' && i + 1 < n && (src_[i + 1] == '=' || src_[i + 1] == '>')) {
        Emite(Tk::Op, src_[i + 1] == '=' ? kMenorIgual : kDiferente, i, i + 2);
        i += 2;
        continue;
      }
      if (c == '>' && i + 1 < n && (src_[i + 1] == '=' || src_[i + 1] == '<')) {
        Emite(Tk::Op, src_[i + 1] == '=' ? kMaiorIgual : kDiferente, i, i + 2);
        i += 2;
        continue;
      }
      // The engine also takes the reversed forms "=>" and "=<".
      if (c == '=' && i + 1 < n && (src_[i + 1] == '>' || src_[i + 1] == '<')) {
        Emite(Tk::Op, src_[i + 1] == '>' ? kMaiorIgual : kMenorIgual, i, i + 2);
        i += 2;
        continue;
      }
      if (c == ':') {
        Emite(Tk::DoisPontos, 0, i, i + 1);
        ++i;
        continue;
      }
      switch (c) {
        case '+': case '-': case '*': case '/': case '\\': case '^': case '&': case '=':
        case '<': case '>': case '(': case ')': case ',': case '.':
          // A one-character operator is its own code in sub, which is what EOp compares with.
          Emite(Tk::Op, static_cast<uint8_t>(c), i, i + 1);
          ++i;
          continue;
        default: Falha(erro_script::kSintaxe);
      }
    }
    Emite(Tk::Fim, 0, n, n);
  }

  // Appends a token at the lexer's current line. The returned reference is good until the next
  // Emite, which may move the vector.
  Token& Emite(Tk tipo, uint8_t sub, size_t ini, size_t fim) {
    Token t;
    t.tipo = tipo;
    t.sub = sub;
    t.ini = static_cast<int32_t>(ini);
    t.fim = static_cast<int32_t>(fim);
    t.linha = linhaLexico_;
    toks_.push_back(t);
    return toks_.back();
  }

  // Decides whether the word from i to j is a keyword or a name. Case is folded into a small
  // buffer, without touching the source, so "EndIf" keeps its spelling as a name.
  void LeNome(size_t i, size_t j) {
    char buf[16];
    const size_t tam = j - i;
    // A word that does not fit the buffer is longer than any keyword, so the look-up is skipped.
    if (tam < sizeof buf) {
      for (size_t k = 0; k < tam; ++k) {
        char c = src_[i + k];
        buf[k] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
      }
      const auto& tabela = Palavras();
      auto it = tabela.find(std::string_view(buf, tam));
      if (it != tabela.end()) {
        // Rem gives no token; the flag tells Lexico to skip the rest of the line.
        if (it->second == Pc::Rem) {
          comentario_ = true;
          return;
        }
        Emite(Tk::Palavra, static_cast<uint8_t>(it->second), i, j);
        return;
      }
    }
    Emite(Tk::Nome, 0, i, j);
  }

  // Reads a decimal number starting at i and returns the position after it. The token's type
  // follows from the way it is written as well as from its size: "5" is an Integer, "5.0" a
  // Double.
  size_t LeNumero(size_t i) {
    const size_t n = src_.size();
    size_t j = i;
    bool real = false;
    while (j < n && Digito(src_[j])) ++j;
    if (j < n && src_[j] == '.') {
      real = true;
      ++j;
      while (j < n && Digito(src_[j])) ++j;
    }
    if (j < n && (src_[j] == 'E' || src_[j] == 'e')) {
      size_t k = j + 1;
      if (k < n && (src_[k] == '+' || src_[k] == '-')) ++k;
      // The exponent is taken when at least one digit follows. In "1e" the reading stops before
      // the "e", and the check further down then refuses it as a name glued to a number.
      if (k < n && Digito(src_[k])) {
        real = true;
        j = k;
        while (j < n && Digito(src_[j])) ++j;
      }
    }
    double valor = 0;
    const auto res = std::from_chars(src_.data() + i, src_.data() + j, valor);
    // A value outside the range of a double, such as 1e400, is reported as an overflow.
    if (res.ec != std::errc() || !std::isfinite(valor)) Falha(erro_script::kEstouro);
    // A name straight after a number ("2x") is not a number.
    if (j < n && CaractereNome(static_cast<unsigned char>(src_[j]))) Falha(erro_script::kEsperadoFimInstrucao);
    Token& t = Emite(Tk::Numero, 2, i, j);
    t.numero = valor;
    // Whole numbers take the smallest type that holds them: 32767 is an Integer, 32768 a Long and
    // 2147483648 a Double.
    if (!real) t.sub = valor <= 32767 ? 0 : valor <= 2147483647.0 ? 1 : 2;
    return j;
  }

  // Reads &H or &O digits from i, with an optional closing "&" that forces a Long, and returns the
  // position after them.
  size_t LeHexOctal(size_t i) {
    const size_t n = src_.size();
    const bool hex = src_[i + 1] == 'H' || src_[i + 1] == 'h';
    size_t j = i + 2;
    uint64_t v = 0;
    size_t digitos = 0;
    for (; j < n; ++j) {
      const char c = src_[j];
      int d;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else break;
      if (!hex && d > 7) break;
      v = v * (hex ? 16 : 8) + static_cast<uint64_t>(d);
      // Checked at each digit, so v is refused long before it could wrap around 64 bits. Eleven
      // digits are what the largest 32-bit value takes in octal.
      if (++digitos > 11 || v > 0xFFFFFFFFull) Falha(erro_script::kEstouro);
    }
    if (digitos == 0) Falha(erro_script::kSintaxe);
    bool longo = false;
    if (j < n && src_[j] == '&') {
      longo = true;
      ++j;
    }
    Token& t = Emite(Tk::Numero, 0, i, j);
    // Up to four hexadecimal digits' worth is a signed 16-bit value: &HFFFF is -1, while &HFFFF&
    // is the Long 65535. Larger ones are signed 32-bit: &H10000 is 65536 and &HFFFFFFFF is -1.
    if (!longo && v <= 0xFFFF) {
      t.numero = static_cast<int16_t>(static_cast<uint16_t>(v));
      t.sub = 0;
    } else {
      t.numero = static_cast<int32_t>(static_cast<uint32_t>(v));
      t.sub = 1;
    }
    return j;
  }

  // #m/d/yyyy#, #m/d/yyyy hh:mm[:ss]#, #hh:mm[:ss]#: the literal form is the
  // US one whatever the locale.
  double LeDataLiteral(std::string_view t) {
    size_t i = 0;
    auto branco = [&] { while (i < t.size() && t[i] == ' ') ++i; };
    // Reads one to four digits into v and moves i past them; no digit at all is a syntax error.
    // The limit of four keeps v from overflowing.
    auto inteiro = [&](int& v) {
      const size_t ini = i;
      v = 0;
      while (i < t.size() && Digito(t[i]) && i - ini < 4) v = v * 10 + (t[i++] - '0');
      if (i == ini) Falha(erro_script::kSintaxe);
    };
    branco();
    double serial = 0;
    int a = 0, b = 0, c = 0;
    if (t.find('/') != std::string_view::npos) {
      inteiro(a);
      if (i >= t.size() || t[i++] != '/') Falha(erro_script::kSintaxe);
      inteiro(b);
      if (i >= t.size() || t[i++] != '/') Falha(erro_script::kSintaxe);
      inteiro(c);
      // Two-digit years split at 30: 29 becomes 2029 and 30 becomes 1930.
      if (c < 100) c += c < 30 ? 2000 : 1900;
      if (a < 1 || a > 12 || b < 1 || b > 31) Falha(erro_script::kSintaxe);
      serial = SerialDeData(c, a, b);
      branco();
    }
    if (i < t.size()) {
      int h = 0, m = 0, s = 0;
      inteiro(h);
      if (i >= t.size() || t[i++] != ':') Falha(erro_script::kSintaxe);
      inteiro(m);
      if (i < t.size() && t[i] == ':') {
        ++i;
        inteiro(s);
      }
      branco();
      // The hour of a 12-hour time is turned to 0-23. 12 is zeroed first, so 12:30 AM gives 0:30
      // and 12:30 PM gives 0 + 12 = 12:30; 1:00 PM gives 13:00.
      if (i + 1 < t.size() && (t[i + 1] == 'M' || t[i + 1] == 'm')) {
        const bool pm = t[i] == 'P' || t[i] == 'p';
        if (h == 12) h = 0;
        if (pm) h += 12;
        i += 2;
      }
      branco();
      if (i != t.size() || h > 23 || m > 59 || s > 59) Falha(erro_script::kSintaxe);
      // The time is a fraction of a day added to the date's serial: 18:00 adds 64800 / 86400 =
      // 0.75. Without a date it is the whole value.
      serial += (h * 3600 + m * 60 + s) / 86400.0;
    }
    return serial;
  }

  // ---- tokens ----

  const Token& Atual() const { return toks_[pos_]; }
  bool EPalavra(Pc p) const { return Atual().tipo == Tk::Palavra && Atual().sub == static_cast<uint8_t>(p); }
  bool EOp(char c) const { return Atual().tipo == Tk::Op && Atual().sub == static_cast<uint8_t>(c); }
  void Espera(Pc p) {
    if (!EPalavra(p)) Falha(erro_script::kSintaxe);
    ++pos_;
  }
  void EsperaOp(char c) {
    // A missing closing parenthesis has an error number of its own; other operators report a plain
    // syntax error.
    if (!EOp(c)) Falha(c == ')' ? erro_script::kEsperadoParenteses : erro_script::kSintaxe);
    ++pos_;
  }
  // Tells whether the current token ends a statement, without consuming it. Else counts inside a
  // one-line If, and End counts on the line of a procedure's header; anywhere else both are
  // ordinary keywords. linhaDefinicao_ is 0 outside a procedure and lines start at 1, so the last
  // test fails there.
  bool FimInstrucao() const {
    const Tk t = Atual().tipo;
    return t == Tk::NovaLinha || t == Tk::DoisPontos || t == Tk::Fim ||
           (linhaUnica_ > 0 && EPalavra(Pc::Else)) ||
           // A procedure written on one line: "Sub S(v) x = v End Sub".
           (EPalavra(Pc::End) && Atual().linha == linhaDefinicao_);
  }
  std::string_view TextoToken(const Token& t) const {
    return src_.substr(static_cast<size_t>(t.ini), static_cast<size_t>(t.fim - t.ini));
  }

  // ---- program pieces ----

  NomeScript NovoNome(std::string_view original) {
    NomeScript n;
    n.original = std::string(original);
    n.maiusculo = MaiusculasScript(original);
    n.hash = HashNomeScript(n.maiusculo);
    // The hash and the built-in's index are worked out once, here, and kept with the name;
    // ResolveNome reads a negative index as "not a built-in".
    n.embutida = BuscaEmbutidaScript(n.maiusculo);
    return n;
  }

  // Gives each name one index whatever its case: after "Total", both "TOTAL" and "total" find the
  // same entry, which keeps the first spelling.
  int32_t IndiceNome(std::string_view original) {
    std::string m = MaiusculasScript(original);
    auto it = indiceNomes_.find(m);
    if (it != indiceNomes_.end()) return it->second;
    const int32_t idx = static_cast<int32_t>(programa_->nomes.size());
    programa_->nomes.push_back(NovoNome(original));
    indiceNomes_.emplace(std::move(m), idx);
    return idx;
  }

  // Appends a node and returns its index. Nodes refer to each other by index because the push may
  // move the vector; a reference to a node taken before this call must not be used after it.
  int32_t No(TipoNoScript tipo, OpScript op = OpScript::Nenhum, int32_t a = -1, int32_t b = -1,
             int32_t c = 0, int32_t d = -1, uint8_t marcas = 0) {
    NoScript n;
    n.tipo = tipo;
    n.op = op;
    n.a = a;
    n.b = b;
    n.c = c;
    n.d = d;
    n.marcas = marcas;
    programa_->nos.push_back(n);
    return static_cast<int32_t>(programa_->nos.size() - 1);
  }

  int32_t Constante(ValorScript v) {
    programa_->constantes.push_back(std::move(v));
    return No(TipoNoScript::Constante, OpScript::Nenhum,
              static_cast<int32_t>(programa_->constantes.size() - 1));
  }

  // Copies the items as one unbroken run and returns where it starts; the node keeps that start
  // and the count. Arguments are parsed before this is called, so the lists of nested calls are
  // already in place and cannot split the run.
  int32_t Lista(const std::vector<int32_t>& itens) {
    const int32_t ini = static_cast<int32_t>(programa_->listas.size());
    programa_->listas.insert(programa_->listas.end(), itens.begin(), itens.end());
    return ini;
  }

  // Adds a slot to the current function, so funcao_ must be set. nomesLocais and constante grow
  // together and share the slot as index. `declarado` is false for a variable that was just used,
  // without a Dim.
  int32_t NovoLocal(const std::string& maiusculo, bool declarado) {
    const int32_t slot = static_cast<int32_t>(funcao_->nomesLocais.size());
    funcao_->nomesLocais.push_back(maiusculo);
    funcao_->constante.push_back(0);
    locais_[maiusculo] = {slot, declarado};
    return slot;
  }

  // Declares a name in the current scope (Dim, Const, ReDim) and returns the
  // node that refers to it.
  int32_t Declara(const Token& t) {
    const int32_t nome = IndiceNome(TextoToken(t));
    // Outside a procedure there are no slots: the node refers to the variable by name.
    if (!funcao_) return No(TipoNoScript::Livre, OpScript::Nenhum, nome, 0, 0, -1);
    const std::string& m = programa_->nomes[static_cast<size_t>(nome)].maiusculo;
    auto it = locais_.find(m);
    int32_t slot;
    if (it != locais_.end()) {
      // The name was already used or declared here. It keeps its slot, and later uses resolve to
      // Local directly; nodes made earlier stay Livre with that same slot in d.
      it->second.declarado = true;
      slot = it->second.slot;
    } else {
      slot = NovoLocal(m, true);
    }
    return No(TipoNoScript::Local, OpScript::Nenhum, slot, 0, 0);
  }

  // Turns a use of a name into a node. A name declared in the procedure gives a Local with its
  // slot; anything else gives a Livre, which keeps the name and, for a variable not declared so
  // far, also a slot reserved for it in d.
  int32_t ResolveNome(int32_t nome, bool comArgs, const std::vector<int32_t>& args) {
    const uint8_t marcas = comArgs ? kComArgumentos : 0;
    const int32_t ini = args.empty() ? 0 : Lista(args);
    const int32_t n = static_cast<int32_t>(args.size());
    const NomeScript& ns = programa_->nomes[static_cast<size_t>(nome)];
    if (!funcao_) return No(TipoNoScript::Livre, OpScript::Nenhum, nome, ini, n, -1, marcas);
    // Inside a function its bare name is the return value, while the name with parentheses is a
    // call. In "F = F(n - 1) + 1" the first F is the return slot and the second calls the function
    // again.
    if (ns.maiusculo == funcao_->chave.maiusculo && !comArgs && funcao_->slotRetorno >= 0)
      return No(TipoNoScript::Local, OpScript::Nenhum, funcao_->slotRetorno, ini, n, -1, marcas);
    if (ns.maiusculo != funcao_->chave.maiusculo) {
      auto it = locais_.find(ns.maiusculo);
      if (it != locais_.end()) {
        if (it->second.declarado)
          return No(TipoNoScript::Local, OpScript::Nenhum, it->second.slot, ini, n, -1, marcas);
        // Used before but not declared: the same reserved slot is reused, and the name stays in
        // the node because it may still stand for something outside the procedure.
        return No(TipoNoScript::Livre, OpScript::Nenhum, nome, ini, n, it->second.slot, marcas);
      }
    }
    int32_t implicito = -1;
    // A built-in's name or the procedure's own name gets no slot, so d stays -1 for them.
    if (ns.embutida < 0 && ns.maiusculo != funcao_->chave.maiusculo) {
      const std::string m = ns.maiusculo;  // NovoLocal may move the name table
      implicito = NovoLocal(m, false);
    }
    return No(TipoNoScript::Livre, OpScript::Nenhum, nome, ini, n, implicito, marcas);
  }

  // Counts a nesting level for as long as the object lives, so each return path and exception
  // gives it back. Blocks, statements and expressions share the one counter: a block If takes a
  // level in Se and another in Bloco, so around 100 of them nested reach the limit.
  struct Aninhamento {
    explicit Aninhamento(Analisador& a) : a_(a) {
      if (++a_.profundidade_ > kProfundidadeMaxima) a_.Falha(erro_script::kPilha);
    }
    ~Aninhamento() { --a_.profundidade_; }
    Analisador& a_;
  };

  // ---- statements ----

  std::vector<int32_t> Bloco(std::initializer_list<Pc> fins, bool topo) {
    // Bloco reads statements until one of the words in `fins` starts one, and leaves that word for
    // the caller to consume. `topo` allows procedure definitions.
    Aninhamento guarda(*this);
    std::vector<int32_t> corpo;
    for (;;) {
      while (Atual().tipo == Tk::NovaLinha || Atual().tipo == Tk::DoisPontos) ++pos_;
      // The end of the text ends a block even when a closing word is due; the caller's Espera then
      // reports the error.
      if (Atual().tipo == Tk::Fim) return corpo;
      if (Atual().tipo == Tk::Palavra)
        for (Pc p : fins)
          if (EPalavra(p)) return corpo;
      if (topo && Definicao()) {
        // a definition adds no statement
      } else {
        const int32_t i = Instrucao();
        // A negative index means the statement leaves nothing to run, as Option Explicit does.
        if (i >= 0) corpo.push_back(i);
      }
      if (!FimInstrucao()) Falha(erro_script::kEsperadoFimInstrucao);
    }
  }

  // Adds an empty statement for the caller to fill in. Callers keep the index and go through Instr
  // each time, because parsing a nested statement may move the vector; bodies are read into a
  // local vector first for the same reason.
  int32_t NovaInstr(TipoInstrScript tipo, int32_t linha) {
    InstrScript i;
    i.tipo = tipo;
    i.linha = linha;
    programa_->instrs.push_back(std::move(i));
    return static_cast<int32_t>(programa_->instrs.size() - 1);
  }
  InstrScript& Instr(int32_t i) { return programa_->instrs[static_cast<size_t>(i)]; }

  // Reads a Sub or Function if one starts here. When it returns false pos_ has not moved, so
  // "Public x" or "Private Const" goes on to Instrucao.
  bool Definicao() {
    size_t p = pos_;
    if (toks_[p].tipo == Tk::Palavra &&
        (toks_[p].sub == static_cast<uint8_t>(Pc::Public) || toks_[p].sub == static_cast<uint8_t>(Pc::Private)))
      ++p;
    if (toks_[p].tipo != Tk::Palavra) return false;
    const bool sub = toks_[p].sub == static_cast<uint8_t>(Pc::Sub);
    if (!sub && toks_[p].sub != static_cast<uint8_t>(Pc::Function)) return false;
    pos_ = p + 1;
    if (Atual().tipo != Tk::Nome) Falha(erro_script::kSintaxe);
    FuncaoScript f;
    f.sub = sub;
    f.nome = std::string(TextoToken(Atual()));
    f.chave = NovoNome(f.nome);
    f.linha = Atual().linha;
    linhaDefinicao_ = f.linha;
    ++pos_;
    funcao_ = &f;
    locais_.clear();
    if (EOp('(')) {
      ++pos_;
      while (!EOp(')')) {
        // Parameters go by reference unless ByVal is written.
        bool porRef = true;
        if (EPalavra(Pc::ByVal)) {
          porRef = false;
          ++pos_;
        } else if (EPalavra(Pc::ByRef)) {
          ++pos_;
        }
        if (Atual().tipo != Tk::Nome) Falha(erro_script::kSintaxe);
        const std::string m = MaiusculasScript(TextoToken(Atual()));
        if (locais_.count(m)) Falha(erro_script::kSintaxe);
        ++pos_;
        // Empty parentheses after a parameter's name are accepted and leave no mark on it.
        if (EOp('(')) {
          ++pos_;
          EsperaOp(')');
        }
        // Parameters take the first slots in the order written, so parameter k is local k; the
        // return value and the body's variables come after.
        NovoLocal(m, true);
        f.porReferencia.push_back(porRef ? 1 : 0);
        if (EOp(',')) {
          ++pos_;
          if (EOp(')')) Falha(erro_script::kSintaxe);
        } else if (!EOp(')')) {
          Falha(erro_script::kEsperadoParenteses);
        }
      }
      ++pos_;
    }
    f.nParametros = static_cast<int32_t>(f.porReferencia.size());
    // Made after the parameters and before the body, so that assignments to the function's name
    // find it. A Sub gets no such slot.
    if (!sub) f.slotRetorno = NovoLocal(f.chave.maiusculo, true);
    f.corpo = Bloco({Pc::End}, false);
    Espera(Pc::End);
    Espera(sub ? Pc::Sub : Pc::Function);
    f.nLocais = static_cast<int32_t>(f.nomesLocais.size());
    // The scope is closed before f is moved, since funcao_ points at it; from here names resolve
    // at module level again.
    funcao_ = nullptr;
    linhaDefinicao_ = 0;
    locais_.clear();
    programa_->funcoes.push_back(std::move(f));
    return true;
  }

  // Chooses the reader by the first word and returns the statement's index, or -1 when there is
  // nothing to run. The reference t stays good while pos_ moves, because no token is added after
  // the lexer ends.
  int32_t Instrucao() {
    const Token& t = Atual();
    if (t.tipo == Tk::Nome) return InstrucaoNome();
    if (t.tipo != Tk::Palavra) Falha(erro_script::kSintaxe);
    switch (static_cast<Pc>(t.sub)) {
      case Pc::If: return Se();
      case Pc::For: return Para();
      case Pc::Do: return Faca();
      case Pc::While: return Enquanto();
      case Pc::Select: return Seleciona();
      case Pc::Dim: ++pos_; return Dim(TipoInstrScript::Dim);
      case Pc::Public:
      case Pc::Private:
        ++pos_;
        // Public and Private are refused inside a procedure. At module level they read as a Dim or
        // a Const; the visibility itself is not kept.
        if (funcao_) Falha(erro_script::kSintaxe);
        if (EPalavra(Pc::Const)) {
          ++pos_;
          return Const();
        }
        return Dim(TipoInstrScript::Dim);
      case Pc::ReDim: ++pos_; return Dim(TipoInstrScript::ReDim);
      case Pc::Erase: {
        const int32_t i = NovaInstr(TipoInstrScript::Apaga, t.linha);
        ++pos_;
        for (;;) {
          DeclaracaoScript d;
          d.alvo = VariavelSimples();
          Instr(i).decls.push_back(std::move(d));
          if (!EOp(',')) break;
          ++pos_;
        }
        return i;
      }
      case Pc::Const: ++pos_; return Const();
      case Pc::Exit: return Sai();
      case Pc::Call: {
        ++pos_;
        const int32_t linha = Atual().linha;
        if (Atual().tipo != Tk::Nome) Falha(erro_script::kSintaxe);
        const int32_t e = Referencia();
        const int32_t i = NovaInstr(TipoInstrScript::Chama, linha);
        Instr(i).expr = e;
        return i;
      }
      case Pc::On: {
        const int32_t linha = t.linha;
        ++pos_;
        Espera(Pc::Error);
        if (EPalavra(Pc::Resume)) {
          ++pos_;
          Espera(Pc::Next);
          return NovaInstr(TipoInstrScript::ErroRetoma, linha);
        }
        Espera(Pc::GoTo);
        // 0 is the one target accepted after GoTo; labels are not supported.
        if (Atual().tipo != Tk::Numero || Atual().numero != 0) Falha(erro_script::kSintaxe);
        ++pos_;
        return NovaInstr(TipoInstrScript::ErroZero, linha);
      }
      case Pc::Option:
        ++pos_;
        Espera(Pc::Explicit);
        if (funcao_) Falha(erro_script::kSintaxe);
        programa_->explicito = true;
        // Sets a flag for the whole program, wherever in the module it is written.
        return -1;
      case Pc::Set:
      case Pc::Let:
        // The keyword is skipped and the rest read as an ordinary assignment, so "Set a = b" and
        // "a = b" give the same statement.
        ++pos_;
        if (Atual().tipo != Tk::Nome) Falha(erro_script::kSintaxe);
        return InstrucaoNome();
      default: Falha(erro_script::kSintaxe);
    }
  }

  // Reads what starts with a name: an assignment, or a call without Call. It first tries a
  // reference and looks at what follows: "=" makes an assignment, the end of the statement makes a
  // call, and anything else means arguments without parentheses, for which it goes back and reads
  // again.
  int32_t InstrucaoNome() {
    const int32_t linha = Atual().linha;
    const size_t inicio = pos_;
    const int32_t alvo = Referencia();
    if (EOp('=')) {
      ++pos_;
      // The first "=" assigns and any later one compares: "a = b = c" stores the result of b = c
      // in a.
      const int32_t e = Expr();
      const int32_t i = NovaInstr(TipoInstrScript::Atribui, linha);
      Instr(i).alvo = alvo;
      Instr(i).expr = e;
      return i;
    }
    if (FimInstrucao()) {
      // "Foo (a)": without Call the parentheses belong to the argument,
      // which therefore goes by value.
      NoScript& n = programa_->nos[static_cast<size_t>(alvo)];
      // One argument that is a plain variable is wrapped in a Parenteses node. "Foo (a)" thus
      // differs from "Call Foo(a)", where the argument stays a bare variable.
      if (n.tipo == TipoNoScript::Livre && n.c == 1) {
        const int32_t arg = programa_->listas[static_cast<size_t>(n.b)];
        const TipoNoScript t = programa_->nos[static_cast<size_t>(arg)].tipo;
        if (t == TipoNoScript::Local || t == TipoNoScript::Livre) {
          const int32_t embrulho = No(TipoNoScript::Parenteses, OpScript::Nenhum, -1, arg);
          // The call's node is looked up again by index, since adding the wrapper may have moved
          // the nodes and left n dangling.
          programa_->listas[static_cast<size_t>(programa_->nos[static_cast<size_t>(alvo)].b)] = embrulho;
        }
      }
      const int32_t i = NovaInstr(TipoInstrScript::Chama, linha);
      Instr(i).expr = alvo;
      return i;
    }
    // A call with its arguments not in parentheses: "Foo 1, (2)".
    pos_ = inicio;
    // The nodes of the first attempt stay in the tables with nothing pointing to them. In "Foo (1)
    // + 2, 3" the first attempt took Foo(1) as a call; this one reads (1) + 2 and 3 as two
    // arguments.
    const int32_t nome = IndiceNome(TextoToken(Atual()));
    ++pos_;
    int32_t membro = -1;
    if (EOp('.')) {
      ++pos_;
      if (Atual().tipo != Tk::Nome && Atual().tipo != Tk::Palavra) Falha(erro_script::kSintaxe);
      membro = IndiceNome(TextoToken(Atual()));
      ++pos_;
    }
    std::vector<int32_t> args;
    for (;;) {
      args.push_back(Expr());
      if (!EOp(',')) break;
      ++pos_;
    }
    if (!FimInstrucao()) Falha(erro_script::kEsperadoFimInstrucao);
    int32_t e;
    if (membro >= 0) {
      // "obj.Method 1, 2": the object is resolved as a bare name and becomes d of the member node,
      // which carries the arguments.
      const int32_t obj = ResolveNome(nome, false, {});
      e = No(TipoNoScript::Membro, OpScript::Nenhum, membro, Lista(args),
             static_cast<int32_t>(args.size()), obj, kComArgumentos);
    } else {
      e = ResolveNome(nome, true, args);
    }
    const int32_t i = NovaInstr(TipoInstrScript::Chama, linha);
    Instr(i).expr = e;
    return i;
  }

  // Reads the statements of one arm of a one-line If, separated by colons. linhaUnica_ is raised
  // meanwhile so that FimInstrucao lets Else end a statement; it is a counter because such Ifs can
  // nest.
  std::vector<int32_t> InstrucoesDaLinha() {
    std::vector<int32_t> corpo;
    ++linhaUnica_;
    for (;;) {
      const int32_t i = Instrucao();
      if (i >= 0) corpo.push_back(i);
      if (Atual().tipo != Tk::DoisPontos) break;
      ++pos_;
      // A colon may close the arm with nothing after it, as in "If a Then b: Else c".
      if (Atual().tipo == Tk::NovaLinha || Atual().tipo == Tk::Fim || EPalavra(Pc::Else)) break;
    }
    --linhaUnica_;
    return corpo;
  }

  // Reads both forms of If. A statement after Then on the same line makes it the one-line form,
  // without End If; a line break makes it the block form. Conditions and bodies go to `ramos` in
  // order, and the Else body to `senao`.
  int32_t Se() {
    Aninhamento guarda(*this);
    const int32_t linha = Atual().linha;
    ++pos_;
    RamoScript primeiro;
    primeiro.condicoes.push_back(Expr());
    Espera(Pc::Then);
    const int32_t i = NovaInstr(TipoInstrScript::Se, linha);
    if (Atual().tipo != Tk::NovaLinha && Atual().tipo != Tk::Fim) {
      primeiro.corpo = InstrucoesDaLinha();
      Instr(i).ramos.push_back(std::move(primeiro));
      // In nested one-line Ifs the innermost takes the Else: in "If a Then If b Then x Else y" the
      // y belongs to b.
      if (EPalavra(Pc::Else)) {
        ++pos_;
        std::vector<int32_t> senao = InstrucoesDaLinha();
        Instr(i).senao = std::move(senao);
        // Kept apart from `senao` so that an Else with an empty body can be told from no Else.
        Instr(i).temSenao = true;
      }
      if (!FimInstrucao()) Falha(erro_script::kEsperadoFimInstrucao);
      return i;
    }
    const int guardaLinha = linhaUnica_;
    // Inside a block, Else must start its own statement, so the one-line state of an enclosing If
    // is set aside and put back after End If.
    linhaUnica_ = 0;
    primeiro.corpo = Bloco({Pc::ElseIf, Pc::Else, Pc::End}, false);
    Instr(i).ramos.push_back(std::move(primeiro));
    while (EPalavra(Pc::ElseIf)) {
      ++pos_;
      RamoScript r;
      r.condicoes.push_back(Expr());
      Espera(Pc::Then);
      r.corpo = Bloco({Pc::ElseIf, Pc::Else, Pc::End}, false);
      Instr(i).ramos.push_back(std::move(r));
    }
    if (EPalavra(Pc::Else)) {
      ++pos_;
      std::vector<int32_t> senao = Bloco({Pc::End}, false);
      Instr(i).senao = std::move(senao);
      Instr(i).temSenao = true;
    }
    Espera(Pc::End);
    Espera(Pc::If);
    linhaUnica_ = guardaLinha;
    return i;
  }

  // Reads a bare variable name for a loop or an Erase, with no parentheses or member: "For a(1) =
  // 1 To 2" stops at the "(" with a syntax error.
  int32_t VariavelSimples() {
    if (Atual().tipo != Tk::Nome) Falha(erro_script::kSintaxe);
    const int32_t nome = IndiceNome(TextoToken(Atual()));
    ++pos_;
    return ResolveNome(nome, false, {});
  }

  // Reads For and For Each. In the counting form expr, expr2 and expr3 are the start, the limit
  // and the step, in that order.
  int32_t Para() {
    Aninhamento guarda(*this);
    const int32_t linha = Atual().linha;
    ++pos_;
    const int guardaLinha = linhaUnica_;
    // Set to 0 for the body and restored after Next. In "If a Then For i = 1 To 3: x = i: Next
    // Else y = 1" the restored value lets the Else end the loop statement.
    linhaUnica_ = 0;
    int32_t i;
    if (EPalavra(Pc::Each)) {
      ++pos_;
      const int32_t alvo = VariavelSimples();
      Espera(Pc::In);
      const int32_t e = Expr();
      i = NovaInstr(TipoInstrScript::ParaCada, linha);
      Instr(i).alvo = alvo;
      Instr(i).expr = e;
    } else {
      const int32_t alvo = VariavelSimples();
      EsperaOp('=');
      const int32_t de = Expr();
      Espera(Pc::To);
      const int32_t ate = Expr();
      // Stays -1 when Step is not written, which sets it apart from any node index.
      int32_t passo = -1;
      if (EPalavra(Pc::Step)) {
        ++pos_;
        passo = Expr();
      }
      i = NovaInstr(TipoInstrScript::Para, linha);
      Instr(i).alvo = alvo;
      Instr(i).expr = de;
      Instr(i).expr2 = ate;
      Instr(i).expr3 = passo;
    }
    // Lets Exit For pass the check in Sai; a count, because loops nest.
    ++dentroPara_;
    std::vector<int32_t> corpo = Bloco({Pc::Next}, false);
    --dentroPara_;
    Instr(i).corpo = std::move(corpo);
    Espera(Pc::Next);
    // The variable after Next is optional and is read past.
    if (Atual().tipo == Tk::Nome) ++pos_;
    linhaUnica_ = guardaLinha;
    return i;
  }

  // Reads the five forms of Do. The variant tells whether the condition is While or Until and
  // whether it is tested before or after the body; without a condition it is kFacaSempre and expr
  // stays -1.
  int32_t Faca() {
    Aninhamento guarda(*this);
    const int32_t linha = Atual().linha;
    ++pos_;
    const int guardaLinha = linhaUnica_;
    linhaUnica_ = 0;
    const int32_t i = NovaInstr(TipoInstrScript::Faca, linha);
    uint8_t variante = kFacaSempre;
    int32_t cond = -1;
    if (EPalavra(Pc::While) || EPalavra(Pc::Until)) {
      variante = EPalavra(Pc::While) ? kFacaEnquantoAntes : kFacaAteAntes;
      ++pos_;
      cond = Expr();
    }
    ++dentroFaca_;
    std::vector<int32_t> corpo = Bloco({Pc::Loop}, false);
    --dentroFaca_;
    Espera(Pc::Loop);
    if (EPalavra(Pc::While) || EPalavra(Pc::Until)) {
      // One condition at most: "Do While a" closed by "Loop Until b" is refused.
      if (variante != kFacaSempre) Falha(erro_script::kSintaxe);
      variante = EPalavra(Pc::While) ? kFacaEnquantoDepois : kFacaAteDepois;
      ++pos_;
      cond = Expr();
    }
    Instr(i).variante = variante;
    Instr(i).expr = cond;
    Instr(i).corpo = std::move(corpo);
    linhaUnica_ = guardaLinha;
    return i;
  }

  // While ... Wend gives the same statement as Do While ... Loop, so nothing after the parser
  // needs a separate case for it.
  int32_t Enquanto() {
    Aninhamento guarda(*this);
    const int32_t linha = Atual().linha;
    ++pos_;
    const int guardaLinha = linhaUnica_;
    linhaUnica_ = 0;
    const int32_t cond = Expr();
    const int32_t i = NovaInstr(TipoInstrScript::Faca, linha);
    // "Exit Do" does not leave a While loop.
    const int guardaFaca = dentroFaca_;
    // Zeroed rather than left alone, so an Exit Do in the body is refused even when a Do loop
    // surrounds the While.
    dentroFaca_ = 0;
    std::vector<int32_t> corpo = Bloco({Pc::Wend}, false);
    dentroFaca_ = guardaFaca;
    Espera(Pc::Wend);
    Instr(i).variante = kFacaEnquantoAntes;
    Instr(i).expr = cond;
    Instr(i).corpo = std::move(corpo);
    linhaUnica_ = guardaLinha;
    return i;
  }

  // Each Case becomes a branch whose `condicoes` lists its values, so "Case 1, 2" is one branch
  // with two. Case Else goes to `senao`.
  int32_t Seleciona() {
    Aninhamento guarda(*this);
    const int32_t linha = Atual().linha;
    ++pos_;
    Espera(Pc::Case);
    const int guardaLinha = linhaUnica_;
    linhaUnica_ = 0;
    const int32_t e = Expr();
    const int32_t i = NovaInstr(TipoInstrScript::Seleciona, linha);
    Instr(i).expr = e;
    for (;;) {
      while (Atual().tipo == Tk::NovaLinha || Atual().tipo == Tk::DoisPontos) ++pos_;
      if (!EPalavra(Pc::Case)) break;
      ++pos_;
      if (EPalavra(Pc::Else)) {
        ++pos_;
        std::vector<int32_t> senao = Bloco({Pc::Case, Pc::End}, false);
        // Case Else must come last; another Case after it is refused.
        if (EPalavra(Pc::Case)) Falha(erro_script::kSintaxe);
        Instr(i).senao = std::move(senao);
        Instr(i).temSenao = true;
        break;
      }
      RamoScript r;
      for (;;) {
        r.condicoes.push_back(Expr());
        if (!EOp(',')) break;
        ++pos_;
      }
      r.corpo = Bloco({Pc::Case, Pc::End}, false);
      Instr(i).ramos.push_back(std::move(r));
    }
    Espera(Pc::End);
    Espera(Pc::Select);
    linhaUnica_ = guardaLinha;
    return i;
  }

  // Shared by Dim, Public, Private and ReDim; one statement holds a declaration for each name in
  // the list. `variante` 1 marks ReDim Preserve.
  int32_t Dim(TipoInstrScript tipo) {
    const int32_t linha = Atual().linha;
    const int32_t i = NovaInstr(tipo, linha);
    if (tipo == TipoInstrScript::ReDim && EPalavra(Pc::Preserve)) {
      ++pos_;
      Instr(i).variante = 1;
    }
    for (;;) {
      if (Atual().tipo != Tk::Nome) Falha(erro_script::kSintaxe);
      DeclaracaoScript d;
      d.alvo = Declara(Atual());
      ++pos_;
      if (EOp('(')) {
        ++pos_;
        // Set even when the parentheses are empty: "Dim a()" is an array without dimensions, "Dim
        // a" a plain variable.
        d.matriz = true;
        while (!EOp(')')) {
          d.dimensoes.push_back(Expr());
          if (EOp(',')) {
            ++pos_;
          } else if (!EOp(')')) {
            Falha(erro_script::kEsperadoParenteses);
          }
        }
        ++pos_;
        if (d.dimensoes.size() > 60) Falha(erro_script::kSintaxe);
      }
      // ReDim exists to give sizes, so a name without any is refused.
      if (tipo == TipoInstrScript::ReDim && d.dimensoes.empty()) Falha(erro_script::kSintaxe);
      Instr(i).decls.push_back(std::move(d));
      if (!EOp(',')) break;
      ++pos_;
    }
    return i;
  }

  int32_t Const() {
    const int32_t linha = Atual().linha;
    const int32_t i = NovaInstr(TipoInstrScript::Const, linha);
    for (;;) {
      if (Atual().tipo != Tk::Nome) Falha(erro_script::kSintaxe);
      DeclaracaoScript d;
      d.alvo = Declara(Atual());
      // Inside a procedure the node from Declara is a Local whose `a` is the slot, and the slot is
      // marked constant. At module level `a` is an index into the names, so there is no slot to
      // mark.
      if (funcao_) funcao_->constante[static_cast<size_t>(programa_->nos[static_cast<size_t>(d.alvo)].a)] = 1;
      ++pos_;
      EsperaOp('=');
      d.valor = Expr();
      Instr(i).decls.push_back(std::move(d));
      if (!EOp(',')) break;
      ++pos_;
    }
    return i;
  }

  // Checks at compile time that there is something to leave: a Do, a For, or a procedure of the
  // same kind as the word used.
  int32_t Sai() {
    const int32_t linha = Atual().linha;
    ++pos_;
    uint8_t v;
    if (EPalavra(Pc::Do)) {
      if (dentroFaca_ == 0) Falha(erro_script::kSintaxe);
      v = kSaiFaca;
    } else if (EPalavra(Pc::For)) {
      if (dentroPara_ == 0) Falha(erro_script::kSintaxe);
      v = kSaiPara;
    } else if (EPalavra(Pc::Function) || EPalavra(Pc::Sub)) {
      // Exit Sub inside a Function, or the reverse, is a syntax error, as is either one outside a
      // procedure.
      if (!funcao_ || funcao_->sub != EPalavra(Pc::Sub)) Falha(erro_script::kSintaxe);
      v = kSaiFuncao;
    } else {
      Falha(erro_script::kSintaxe);
    }
    ++pos_;
    const int32_t i = NovaInstr(TipoInstrScript::Sai, linha);
    Instr(i).variante = v;
    return i;
  }

  // ---- expressions ----

  // name ["(" args ")"] ["." member ["(" args ")"]]
  int32_t Referencia() {
    // Used for values, assignment targets and calls alike: "a(1)" gives the same node whether a is
    // an array or a function, since the text alone cannot tell them apart.
    const int32_t nome = IndiceNome(TextoToken(Atual()));
    ++pos_;
    std::vector<int32_t> args;
    bool comArgs = false;
    if (EOp('(')) {
      comArgs = true;
      args = Argumentos();
    }
    int32_t no = ResolveNome(nome, comArgs, args);
    // Indexing the value a call or an element gives: a(0)(1), Split(s, ";")(0).
    while (comArgs && EOp('(')) {
      const std::vector<int32_t> indices = Argumentos();
      no = No(TipoNoScript::Indice, OpScript::Nenhum, -1, indices.empty() ? 0 : Lista(indices),
              static_cast<int32_t>(indices.size()), no, kComArgumentos);
    }
    if (EOp('.')) {
      ++pos_;
      // A keyword is accepted after the point because the lexer marks such words without knowing
      // what precedes them.
      if (Atual().tipo != Tk::Nome && Atual().tipo != Tk::Palavra) Falha(erro_script::kSintaxe);
      const int32_t membro = IndiceNome(TextoToken(Atual()));
      ++pos_;
      std::vector<int32_t> margs;
      bool mcom = false;
      if (EOp('(')) {
        mcom = true;
        margs = Argumentos();
      }
      no = No(TipoNoScript::Membro, OpScript::Nenhum, membro, margs.empty() ? 0 : Lista(margs),
              static_cast<int32_t>(margs.size()), no, mcom ? kComArgumentos : 0);
      // One member level is supported: "a.b" is read, "a.b.c" is refused.
      if (EOp('.')) Falha(erro_script::kSintaxe);
    }
    return no;
  }

  // Expects pos_ on the "(" and leaves it after the ")". Arguments cannot be left out: in
  // "f(a,,b)" the second comma reaches Primario and is a syntax error.
  std::vector<int32_t> Argumentos() {
    ++pos_;  // "("
    std::vector<int32_t> args;
    if (EOp(')')) {
      ++pos_;
      return args;
    }
    for (;;) {
      args.push_back(Expr());
      if (EOp(',')) {
        ++pos_;
        continue;
      }
      EsperaOp(')');
      return args;
    }
  }

  int32_t Binario(OpScript op, int32_t a, int32_t b) {
    return No(TipoNoScript::Binario, op, -1, a, b);
  }

  // Top of the precedence chain, from loosest to tightest: Imp, Eqv, Xor, Or, And, Not,
  // comparisons, &, + and -, Mod, \, * and /, ^, signs. Each level reads its operands from the
  // next and folds them from the left, so 10 - 4 - 3 is (10 - 4) - 3 = 3. The nesting guard sits
  // here because parentheses and arguments come back through Expr.
  int32_t Expr() {
    Aninhamento guarda(*this);
    int32_t e = Eqv();
    while (EPalavra(Pc::Imp)) {
      ++pos_;
      e = Binario(OpScript::Implica, e, Eqv());
    }
    return e;
  }
  int32_t Eqv() {
    int32_t e = Xor();
    while (EPalavra(Pc::Eqv)) {
      ++pos_;
      e = Binario(OpScript::Equivale, e, Xor());
    }
    return e;
  }
  int32_t Xor() {
    int32_t e = Or();
    while (EPalavra(Pc::Xor)) {
      ++pos_;
      e = Binario(OpScript::OuExclusivo, e, Or());
    }
    return e;
  }
  int32_t Or() {
    int32_t e = And();
    while (EPalavra(Pc::Or)) {
      ++pos_;
      e = Binario(OpScript::Ou, e, And());
    }
    return e;
  }
  int32_t And() {
    int32_t e = Not();
    while (EPalavra(Pc::And)) {
      ++pos_;
      e = Binario(OpScript::E, e, Not());
    }
    return e;
  }
  // Binds looser than comparisons: "Not a = b" is Not (a = b). The recursion allows "Not Not a"
  // and takes its own nesting level for each.
  int32_t Not() {
    if (EPalavra(Pc::Not)) {
      Aninhamento guarda(*this);
      ++pos_;
      return No(TipoNoScript::Unario, OpScript::Nao, -1, Not());
    }
    return Comparacao();
  }
  // Comparisons chain from the left: "a = b = c" compares the result of a = b with c. Is has no
  // meaning without object values, so it reports that an object is needed.
  int32_t Comparacao() {
    int32_t e = Concatenacao();
    for (;;) {
      OpScript op;
      if (EOp('=')) op = OpScript::Igual;
      else if (EOp(static_cast<char>(kDiferente))) op = OpScript::Diferente;
      else if (EOp('<')) op = OpScript::Menor;
      else if (EOp('>')) op = OpScript::Maior;
      else if (EOp(static_cast<char>(kMenorIgual))) op = OpScript::MenorIgual;
      else if (EOp(static_cast<char>(kMaiorIgual))) op = OpScript::MaiorIgual;
      else if (EPalavra(Pc::Is)) Falha(erro_script::kObjetoNecessario);
      else return e;
      ++pos_;
      e = Binario(op, e, Concatenacao());
    }
  }
  int32_t Concatenacao() {
    int32_t e = Soma();
    while (EOp('&')) {
      ++pos_;
      e = Binario(OpScript::Concatena, e, Soma());
    }
    return e;
  }
  int32_t Soma() {
    int32_t e = Resto();
    for (;;) {
      if (EOp('+')) {
        ++pos_;
        e = Binario(OpScript::Soma, e, Resto());
      } else if (EOp('-')) {
        ++pos_;
        e = Binario(OpScript::Subtrai, e, Resto());
      } else {
        return e;
      }
    }
  }
  int32_t Resto() {
    int32_t e = DivisaoInteira();
    while (EPalavra(Pc::Mod)) {
      ++pos_;
      e = Binario(OpScript::Resto, e, DivisaoInteira());
    }
    return e;
  }
  int32_t DivisaoInteira() {
    int32_t e = Produto();
    while (EOp('\\')) {
      ++pos_;
      e = Binario(OpScript::DivideInteiro, e, Produto());
    }
    return e;
  }
  int32_t Produto() {
    int32_t e = Potencia();
    for (;;) {
      if (EOp('*')) {
        ++pos_;
        e = Binario(OpScript::Multiplica, e, Potencia());
      } else if (EOp('/')) {
        ++pos_;
        e = Binario(OpScript::Divide, e, Potencia());
      } else {
        return e;
      }
    }
  }
  // The sign binds tighter than "^" in this language: -3 ^ 2 is 9.
  int32_t Unario() {
    if (EOp('-') || EOp('+')) {
      Aninhamento guarda(*this);
      const bool menos = EOp('-');
      ++pos_;
      const int32_t e = Unario();
      // A plus sign adds no node.
      return menos ? No(TipoNoScript::Unario, OpScript::Negativo, -1, e) : e;
    }
    // Lets Not follow an operator; it then takes a whole comparison, so "1 + Not a = b" is 1 +
    // (Not (a = b)).
    if (EPalavra(Pc::Not)) return Not();
    return Primario();
  }
  // Folds from the left: 2 ^ 3 ^ 2 is (2 ^ 3) ^ 2 = 64.
  int32_t Potencia() {
    int32_t e = Unario();
    while (EOp('^')) {
      ++pos_;
      // The exponent may carry its own sign: 2 ^ -1.
      int sinais = 0;
      while (EOp('-') || EOp('+')) {
        if (EOp('-')) ++sinais;
        ++pos_;
        // Each minus becomes a nested node, so the count is held to the same limit as other
        // nesting.
        if (sinais > kProfundidadeMaxima) Falha(erro_script::kPilha);
      }
      int32_t x = Primario();
      for (int k = 0; k < sinais; ++k) x = No(TipoNoScript::Unario, OpScript::Negativo, -1, x);
      e = Binario(OpScript::Potencia, e, x);
    }
    return e;
  }
  // Reads a literal, a reference or an expression in parentheses. pos_ is advanced before t is
  // used, which is fine because t refers to the token itself and not to the position.
  int32_t Primario() {
    const Token& t = Atual();
    switch (t.tipo) {
      case Tk::Numero: {
        ++pos_;
        if (t.sub == 0) return Constante(ValorScript::Inteiro(static_cast<int32_t>(t.numero)));
        if (t.sub == 1) return Constante(ValorScript::Longo(static_cast<int32_t>(t.numero)));
        return Constante(ValorScript::Duplo(t.numero));
      }
      case Tk::Texto: {
        ++pos_;
        std::string s;
        const std::string_view bruto = TextoToken(t);
        s.reserve(bruto.size());
        // Starts after the opening quote and stops before the closing one. When a quote is copied
        // its twin is skipped, so the token "a""b" gives a"b.
        for (size_t k = 1; k + 1 < bruto.size(); ++k) {
          s.push_back(bruto[k]);
          if (bruto[k] == '"') ++k;
        }
        return Constante(ValorScript::Texto(std::move(s)));
      }
      case Tk::Data: ++pos_; return Constante(ValorScript::Data(t.numero));
      case Tk::Nome: return Referencia();
      case Tk::Palavra:
        switch (static_cast<Pc>(t.sub)) {
          case Pc::True: ++pos_; return Constante(ValorScript::Booleano(true));
          case Pc::False: ++pos_; return Constante(ValorScript::Booleano(false));
          case Pc::Empty:
          // Nothing gives the same value as Empty; there is no separate one for objects.
          case Pc::Nothing: ++pos_; return Constante(ValorScript());
          case Pc::Null: ++pos_; return Constante(ValorScript::Nulo());
          default: Falha(erro_script::kSintaxe);
        }
      case Tk::Op:
        if (t.sub == '(') {
          ++pos_;
          const int32_t e = Expr();
          EsperaOp(')');
          const TipoNoScript tipo = programa_->nos[static_cast<size_t>(e)].tipo;
          // Around a variable or a member the parentheses are kept as a node, so that f((x)) can
          // be told from f(x). For the other kinds the inner node is returned as it is.
          if (tipo == TipoNoScript::Local || tipo == TipoNoScript::Livre || tipo == TipoNoScript::Membro)
            return No(TipoNoScript::Parenteses, OpScript::Nenhum, -1, e);
          return e;
        }
        Falha(erro_script::kSintaxe);
      default: Falha(erro_script::kSintaxe);
    }
  }

  // What is known of a local name while its procedure is read: its slot, and whether it was
  // declared or just used.
  struct InfoLocal {
    int32_t slot;
    bool declarado;
  };

  std::string_view src_;
  ErroCompilacaoScript& erro_;
  std::shared_ptr<ProgramaScript> programa_;
  std::vector<Token> toks_;
  size_t pos_ = 0;
  int32_t linhaLexico_ = 1;
  // Tells Falha which line to report: the lexer's while it is true, the current token's after
  // that.
  bool emLexico_ = true;
  bool comentario_ = false;
  int profundidade_ = 0;
  int linhaUnica_ = 0;
  // Loops open around the current statement, which Sai consults.
  int dentroFaca_ = 0, dentroPara_ = 0;
  int32_t linhaDefinicao_ = 0;  // line of the Sub or Function header being read
  FuncaoScript* funcao_ = nullptr;
  // Keyed by upper-case name and emptied around each definition, so names do not leak from one
  // procedure to the next.
  std::unordered_map<std::string, InfoLocal> locais_;
  std::unordered_map<std::string, int32_t> indiceNomes_;
};

}  // namespace

// Works on the bytes as given and does not fold case, so names must go through MaiusculasScript
// first, as NovoNome does, for "Foo" and "FOO" to match.
uint64_t HashNomeScript(std::string_view m) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : m) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Folds the ASCII letters and the accented Latin ones that UTF-8 writes as 0xC3 plus one byte; all
// others stay as they are. The length does not change. For "é" the bytes C3 A9 become C3 89.
std::string MaiusculasScript(std::string_view texto) {
  std::string s(texto);
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 'a' && c <= 'z') {
      s[i] = static_cast<char>(c - 32);
    } else if (c == 0xC3 && i + 1 < s.size()) {
      const unsigned char d = static_cast<unsigned char>(s[i + 1]);
      // à-þ (except ÷) to À-Þ
      if (d >= 0xA0 && d <= 0xBE && d != 0xB7) s[i + 1] = static_cast<char>(d - 0x20);
      // Steps over the second byte of the pair, which is already dealt with.
      ++i;
    }
  }
  return s;
}

std::shared_ptr<const ProgramaScript> CompilaModuloScript(std::string_view texto,
                                                          ErroCompilacaoScript& erro) {
  // The parser lives for this one call. The program holds its own copies of names and texts, so
  // `texto` may go away afterwards; null means `erro` tells why.
  return Analisador(texto, erro).Modulo();
}

std::shared_ptr<const ProgramaScript> CompilaExpressaoScript(std::string_view texto,
                                                             ErroCompilacaoScript& erro) {
  return Analisador(texto, erro).Expressao();
}

std::shared_ptr<const ProgramaScript> CompilaCorpoFormulaScript(
    std::string_view corpo, std::span<const std::string> slots, ErroCompilacaoScript& erro) {
  return Analisador(corpo, erro).Formula(slots);
}

}  // namespace qv
