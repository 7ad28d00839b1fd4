#pragma once
// The layout text of a chart window: the scrambled version token, one
// U+00A0, and the Base64 of a body of "key=value" items, each closed by
// U+00A0 after a leading U+00A0. The same text is a layout file (in
// Windows-1252 bytes), the window's autosave in the settings store and the
// input of the strategy package and the analysis upload.
//
// Reading never applies anything: `LeLayout` returns the whole parsed text
// or why it was refused, and the key readers of `LeitorLayout` turn values
// into numbers, flags and texts, refusing the whole layout on the first value
// that does not convert.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qv {

using ItensLayout = std::vector<std::pair<std::string, std::string>>;  // key with its "=", value

inline constexpr std::string_view kSeparadorLayout = "\xC2\xA0";  // U+00A0, byte 0xA0 in the files
inline constexpr std::string_view kVersaoLayoutAtual = "V3.3.00";  // the only version written

// How the body of each version is read.
enum class ClasseVersaoLayout {
  Antiga,           // "V1.0.00" to "V2.1.50": recognised, never read
  ChavesAntigas,    // "V2.1.60", "V2.1.94", "V3.0.00": keyed, older oscillator keys
  ChavesEstudos,    // "V3.1.00": keyed, embedded custom studies, no oscillator conversion
  Atual,            // "V3.3.00"
};

// The class of an unscrambled version token; nothing for any other text.
std::optional<ClasseVersaoLayout> ClasseDaVersao(std::string_view versao);

// Why a layout text was refused.
enum class MotivoRecusa {
  TokenDesconhecido,  // no separator, an empty or unknown token
  VersaoAntiga,       // a token of the older unkeyed bodies
  ValorInvalido,      // a key whose value does not convert or is out of range
};

struct RecusaLayout {
  MotivoRecusa motivo = MotivoRecusa::TokenDesconhecido;
  std::string chave;  // the key of a refused value
  bool operator==(const RecusaLayout&) const = default;
};

// A parsed layout text: the version and the body items in written order.
struct LayoutLido {
  std::string versao;
  ClasseVersaoLayout classe = ClasseVersaoLayout::Atual;
  ItensLayout itens;

  // The value of the first item with this key; nothing when absent.
  std::optional<std::string_view> Valor(std::string_view chave) const;

  // Key to the position of its first item, built at the first lookup (a
  // layout with thousands of items is looked up thousands of times) and
  // again when the number of items changed. Not to be set by callers.
  mutable std::unordered_map<std::string, size_t> indice_;
  mutable size_t itensIndexados_ = 0;
};

struct ResultadoLeituraLayout {
  std::optional<LayoutLido> layout;
  RecusaLayout recusa;  // meaningful when there is no layout
};

// The body items of a decoded body: the texts between consecutive U+00A0
// that hold an "=", the key being the text up to and including the first
// "=". A last item not closed by U+00A0 (a body cut by bad Base64) is absent.
ItensLayout ItensDoCorpo(std::string_view corpo);

// Parses a whole layout text (UTF-8 in memory). Anything before the first
// U+00A0 is the scrambled token.
ResultadoLeituraLayout LeLayout(std::string_view texto);

// The layout text of these items under the current version. A key or value
// holding U+00A0 cannot be carried (it would start a new item): that
// character is left out.
std::string EscreveLayout(const ItensLayout& itens);

// The chunk copy of a layout text that the live quote requests take pieces
// of: elements 1 to 99 (element 0 and 100 stay empty) of s characters each,
// s = characters / 99 + 2 rounded to the even neighbour.
std::vector<std::string> PedacosDoLayout(std::string_view texto);

// A key's value that does not convert: ends the whole reading.
class ValorLayoutInvalido : public std::runtime_error {
 public:
  explicit ValorLayoutInvalido(std::string chave);
  const std::string& Chave() const { return chave_; }

 private:
  std::string chave_;
};

// Values in the forms the layout uses. Numbers are written with a decimal
// comma whatever the machine's locale and read with a comma or a point; an
// absent key reads as 0, False or the empty text; a present value that does
// not convert, or an integer out of range, throws ValorLayoutInvalido.
class LeitorLayout {
 public:
  explicit LeitorLayout(const LayoutLido& layout) : layout_(layout) {}

  const LayoutLido& Layout() const { return layout_; }
  bool Tem(std::string_view chave) const { return layout_.Valor(chave).has_value(); }
  std::string Texto(std::string_view chave) const;
  double Numero(std::string_view chave) const;
  int16_t Inteiro16(std::string_view chave) const;
  int32_t Inteiro32(std::string_view chave) const;
  bool Flag(std::string_view chave) const;
  // A number that must lie in [minimo, maximo].
  double NumeroEntre(std::string_view chave, double minimo, double maximo) const;

 private:
  const LayoutLido& layout_;
};

// The conversions of the reader, on a bare value text.
std::optional<double> NumeroDoLayout(std::string_view valor);
std::optional<bool> FlagDoLayout(std::string_view valor);

// Builds a body in writing order with each value in its written form.
class EscritorLayout {
 public:
  void Texto(std::string_view chave, std::string_view valor);
  void Numero(std::string_view chave, double valor);
  void Inteiro(std::string_view chave, long long valor);
  void Flag(std::string_view chave, bool valor);

  const ItensLayout& Itens() const { return itens_; }
  std::string TextoFinal() const { return EscreveLayout(itens_); }

 private:
  ItensLayout itens_;
};

// A number in the layout's written form: up to 15 significant digits, a
// decimal comma, no grouping, the exponent form for extreme magnitudes.
std::string TextoNumeroLayout(double valor);

}  // namespace qv
