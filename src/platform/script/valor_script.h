#pragma once
// The variant of the formula scripts: the value every script variable,
// argument and result holds. A tag and eight bytes for the scalars; texts
// (UTF-8) and arrays live behind one shared pointer, so copying a number
// costs no allocation.
//
// Conversions between numbers and texts follow the Brazilian forms (decimal
// comma, dd/mm/yyyy), whatever the machine's locale: this is what the
// formulas saw on the users' machines. Numeric literals in script code
// always use "." (that is the parser's business, not this file's).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

enum class TipoValorScript : uint8_t {
  Vazio,      // Empty: a variable never assigned
  Nulo,       // Null: propagates through arithmetic
  Booleano,   // True is -1, False is 0
  Byte,       // 0 to 255
  Inteiro,    // 16-bit
  Longo,      // 32-bit
  Simples,    // Single: a float, held as the double of the same value
  Duplo,      // double
  Moeda,      // Currency: four decimals, held as a double
  Data,       // days since 30/12/1899, time as fraction
  Texto,      // UTF-8
  Matriz,     // array of variants
  Referencia  // internal: a ByRef parameter slot pointing at the caller's variable
};

struct MatrizScript;

class ValorScript {
 public:
  ValorScript() noexcept : tipo_(TipoValorScript::Vazio), d_(0) {}
  ValorScript(const ValorScript& o) noexcept : tipo_(o.tipo_), d_(o.d_) {
    if (o.obj_) obj_ = o.obj_;
  }
  // A value moved from is Empty, never a text or array without its payload.
  ValorScript(ValorScript&& o) noexcept : tipo_(o.tipo_), d_(o.d_), obj_(std::move(o.obj_)) {
    o.tipo_ = TipoValorScript::Vazio;
  }
  ValorScript& operator=(const ValorScript& o) noexcept {
    tipo_ = o.tipo_;
    d_ = o.d_;
    if (o.obj_ || obj_) obj_ = o.obj_;
    return *this;
  }
  ValorScript& operator=(ValorScript&& o) noexcept {
    tipo_ = o.tipo_;
    d_ = o.d_;
    obj_ = std::move(o.obj_);
    if (&o != this) o.tipo_ = TipoValorScript::Vazio;
    return *this;
  }

  static ValorScript Nulo() { return ValorScript(TipoValorScript::Nulo); }
  static ValorScript Booleano(bool b) {
    ValorScript v(TipoValorScript::Booleano);
    v.l_ = b ? -1 : 0;
    return v;
  }
  static ValorScript Inteiro(int32_t i) {  // caller keeps it in -32768..32767
    ValorScript v(TipoValorScript::Inteiro);
    v.l_ = i;
    return v;
  }
  static ValorScript Longo(int32_t i) {
    ValorScript v(TipoValorScript::Longo);
    v.l_ = i;
    return v;
  }
  static ValorScript Byte(int32_t i) {  // caller keeps it in 0..255
    ValorScript v(TipoValorScript::Byte);
    v.l_ = i;
    return v;
  }
  static ValorScript Simples(float f) {
    ValorScript v(TipoValorScript::Simples);
    v.d_ = f;
    return v;
  }
  static ValorScript Moeda(double d) {  // caller rounds it to four decimals
    ValorScript v(TipoValorScript::Moeda);
    v.d_ = d;
    return v;
  }
  static ValorScript Duplo(double d) {
    ValorScript v(TipoValorScript::Duplo);
    v.d_ = d;
    return v;
  }
  static ValorScript Data(double serial) {
    ValorScript v(TipoValorScript::Data);
    v.d_ = serial;
    return v;
  }
  static ValorScript Texto(std::string texto);
  static ValorScript Matriz(std::shared_ptr<MatrizScript> m);
  static ValorScript Referencia(ValorScript* alvo) {
    ValorScript v(TipoValorScript::Referencia);
    v.ref_ = alvo;
    return v;
  }
  // The smallest integer type that holds i: Integer, else Long, else Double.
  static ValorScript Numero(int64_t i);

  TipoValorScript Tipo() const { return tipo_; }
  bool EVazio() const { return tipo_ == TipoValorScript::Vazio; }
  bool ENulo() const { return tipo_ == TipoValorScript::Nulo; }
  bool ETexto() const { return tipo_ == TipoValorScript::Texto; }
  bool EMatriz() const { return tipo_ == TipoValorScript::Matriz; }
  bool EReferencia() const { return tipo_ == TipoValorScript::Referencia; }
  // Boolean, Byte, Integer, Long, Single, Double, Currency or Date.
  bool ENumerico() const {
    return tipo_ >= TipoValorScript::Booleano && tipo_ <= TipoValorScript::Data;
  }

  // Raw payloads; valid only for the matching tags.
  int32_t Inteiro() const { return l_; }             // Booleano, Byte, Inteiro, Longo
  double Duplo() const { return d_; }                // Simples, Duplo, Moeda, Data
  const std::string& Texto() const;                  // Texto
  MatrizScript* Matriz() const;                      // Matriz
  ValorScript* Alvo() const { return ref_; }         // Referencia

  // The number any numeric tag holds (Empty is 0).
  double NumeroBruto() const {
    return (tipo_ >= TipoValorScript::Simples && tipo_ <= TipoValorScript::Data) ? d_
           : tipo_ == TipoValorScript::Vazio                                    ? 0.0
                                                                                 : l_;
  }

 private:
  explicit ValorScript(TipoValorScript t) : tipo_(t), d_(0) {}
  TipoValorScript tipo_;
  union {
    int32_t l_;
    double d_;
    ValorScript* ref_;
  };
  std::shared_ptr<void> obj_;  // std::string for Texto, MatrizScript for Matriz
};

// Arrays are stored with the first index varying fastest, so a ReDim
// Preserve of the last dimension keeps every element in place.
struct MatrizScript {
  std::vector<int32_t> superiores;  // upper bound of each dimension (lower is 0)
  std::vector<ValorScript> itens;
  bool fixa = false;  // declared with its size (Dim a(3)): ReDim refuses it
  // Elements lent to ByRef parameters of calls still running: while any is,
  // the array may not be resized, erased or replaced (error 10), so the
  // callee's reference stays valid.
  int emprestimos = 0;
};

// A copy for assignment: arrays are values in the language, so the copy
// owns its own elements.
ValorScript CopiaParaAtribuicao(const ValorScript& v);
// The elements an array holds, nested arrays' included (0 for a scalar),
// and how deeply arrays nest in it (0 for a scalar, 1 for a flat array).
size_t ElementosScript(const ValorScript& v, int& profundidade);

// Run-time error numbers the language documents.
namespace erro_script {
constexpr int kChamadaInvalida = 5;
constexpr int kEstouro = 6;
constexpr int kMemoria = 7;
constexpr int kIndiceForaFaixa = 9;
constexpr int kMatrizFixa = 10;
constexpr int kDivisaoPorZero = 11;
constexpr int kTiposIncompativeis = 13;
constexpr int kPilha = 28;
constexpr int kUsoInvalidoNulo = 94;
constexpr int kObjetoNecessario = 424;
constexpr int kSemComponente = 429;
constexpr int kSemPropriedade = 438;
constexpr int kArgumentos = 450;
constexpr int kNaoColecao = 451;
constexpr int kVariavelIndefinida = 500;
constexpr int kAtribuicaoInvalida = 501;
// Compile errors.
constexpr int kSintaxe = 1002;
constexpr int kEsperadoParenteses = 1006;
constexpr int kEsperadoFimInstrucao = 1025;
constexpr int kTextoSemFim = 1033;
}  // namespace erro_script

// The description the Portuguese engine gives for an error number.
std::string DescricaoErroScript(int numero);

// Number <-> text in the Brazilian form. The general text of a double:
// up to 15 significant digits, no grouping, exponent form beyond that
// range (0.5 -> "0,5", 1e15 -> "1E+15", 1.5e-5 -> "1,5E-05").
std::string TextoDeNumeroScript(double x);
// A number written in the Brazilian form: blanks around it, a sign, digits
// with optional "." grouping by threes, "," decimals, an exponent.
// Also the language's "&H" and "&O" forms ("&HFF" is 255, "&HFFFF" is -1).
std::optional<double> LeNumeroScript(std::string_view texto);
// The text of a Single: up to 7 significant digits (0.1f -> "0,1").
std::string TextoDeSimplesScript(double x);

// Date serials (days since 30/12/1899; the fraction is the time of day,
// taken as a positive fraction also for days before the origin).
double SerialDeData(int64_t ano, int mes, int dia);
void PartesDaData(double serial, int& ano, int& mes, int& dia, int& hora, int& minuto,
                  int& segundo);
// "dd/mm/yyyy", "hh:mm:ss" or both, as the Brazilian engine writes a date.
std::string TextoDeData(double serial);
// dd/mm/yyyy [hh:mm[:ss]] or hh:mm[:ss]; no value for anything else.
std::optional<double> LeDataScript(std::string_view texto);

// Conversions as the language applies them; each returns 0 or the error
// number (13 type mismatch, 94 Null, 6 overflow).
int ConverteParaDuplo(const ValorScript& v, double& saida);
int ConverteParaTexto(const ValorScript& v, std::string& saida);
int ConverteParaBooleano(const ValorScript& v, bool& saida);
// Rounded half to even into a 32-bit (Long) or 16-bit (Integer) range.
int ConverteParaLongo(const ValorScript& v, int32_t& saida);
int ConverteParaInteiro(const ValorScript& v, int32_t& saida);
// Rounded half to even into 0..255 (CByte).
int ConverteParaByte(const ValorScript& v, int32_t& saida);
int ConverteParaData(const ValorScript& v, double& saida);

// Round half to even, as the language's integer conversions do.
double ArredondaPar(double x);

}  // namespace qv
