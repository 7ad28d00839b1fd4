/*
 * Converts between the layout text of a chart window and its list of key and value items. Reading
 * runs from LeLayout, which checks the version token and decodes the body, through ItensDoCorpo to
 * LayoutLido, whose lookups feed the typed getters of LeitorLayout. Writing runs the other way:
 * EscritorLayout gathers items in call order and EscreveLayout joins and encodes them. Values stay
 * text until a getter converts them, so a bad number surfaces there as ValorLayoutInvalido and not
 * while parsing.
 */
#include "layout/texto_layout.h"

#include "common/base64.h"
#include "common/embaralha.h"
#include "platform/codec_ansi.h"
#include "platform/numeros.h"

#include <array>
#include <cmath>

namespace qv {
namespace {

struct VersaoConhecida {
  std::string_view token;
  ClasseVersaoLayout classe;
};

// The size must match the entries: a spare element would hold an empty token, and ClasseDaVersao
// would then recognise an empty version text.
constexpr std::array<VersaoConhecida, 18> kVersoes = {{
    {"V1.0.00", ClasseVersaoLayout::Antiga},        {"V1.0.30", ClasseVersaoLayout::Antiga},
    {"V1.0.40", ClasseVersaoLayout::Antiga},        {"V1.0.50", ClasseVersaoLayout::Antiga},
    {"V1.0.60", ClasseVersaoLayout::Antiga},        {"V1.0.70", ClasseVersaoLayout::Antiga},
    {"V1.0.90", ClasseVersaoLayout::Antiga},        {"V2.0.00", ClasseVersaoLayout::Antiga},
    {"V2.1.00", ClasseVersaoLayout::Antiga},        {"V2.1.10", ClasseVersaoLayout::Antiga},
    {"V2.1.20", ClasseVersaoLayout::Antiga},        {"V2.1.40", ClasseVersaoLayout::Antiga},
    {"V2.1.50", ClasseVersaoLayout::Antiga},        {"V2.1.60", ClasseVersaoLayout::ChavesAntigas},
    {"V2.1.94", ClasseVersaoLayout::ChavesAntigas}, {"V3.0.00", ClasseVersaoLayout::ChavesAntigas},
    {"V3.1.00", ClasseVersaoLayout::ChavesEstudos}, {"V3.3.00", ClasseVersaoLayout::Atual},
}};

// Compares both bytes of the separator at each position, so a lone 0xC2 that begins another
// character is kept.
std::string SemSeparador(std::string_view v) {
  std::string s;
  s.reserve(v.size());
  for (size_t p = 0; p < v.size();) {
    if (v.substr(p, kSeparadorLayout.size()) == kSeparadorLayout) {
      p += kSeparadorLayout.size();
    } else {
      s += v[p++];
    }
  }
  return s;
}

// A whole number from a layout value: fractions round to the even neighbour.
std::optional<long long> InteiroEntre(std::string_view valor, long long minimo, long long maximo) {
  const std::optional<double> x = NumeroDoLayout(valor);
  if (!x) return std::nullopt;
  // Rounding comes before the range test: for a 16-bit maximum, 32767,4 becomes 32767 and passes,
  // while 32767,5 becomes 32768 and is refused. In the default rounding mode 2,5 gives 2 and 3,5
  // gives 4.
  const double r = std::nearbyint(*x);
  if (r < static_cast<double>(minimo) || r > static_cast<double>(maximo)) return std::nullopt;
  return static_cast<long long>(r);
}

}  // namespace

std::optional<ClasseVersaoLayout> ClasseDaVersao(std::string_view versao) {
  for (const auto& v : kVersoes)
    if (v.token == versao) return v.classe;
  return std::nullopt;
}

std::optional<std::string_view> LayoutLido::Valor(std::string_view chave) const {
  // The index holds positions, so a value edited in place is seen at the next lookup. A key edited
  // in place is not, since only a change in the item count rebuilds the index.
  if (itensIndexados_ != itens.size()) {
    indice_.clear();
    // try_emplace leaves an existing entry alone, which makes the first of duplicate keys win.
    for (size_t i = 0; i < itens.size(); ++i) indice_.try_emplace(itens[i].first, i);
    itensIndexados_ = itens.size();
  }
  const auto it = indice_.find(std::string(chave));
  if (it == indice_.end()) return std::nullopt;
  // The view points into the item's own string and lasts only while that item is unchanged and not
  // moved.
  return std::string_view(itens[it->second].second);
}

ItensLayout ItensDoCorpo(std::string_view corpo) {
  ItensLayout itens;
  size_t inicio = corpo.find(kSeparadorLayout);
  if (inicio == std::string_view::npos) return itens;
  // Each separator closes one item and opens the next, so the search resumes just past it. Text
  // before the first separator is dropped.
  inicio += kSeparadorLayout.size();
  for (size_t fim; (fim = corpo.find(kSeparadorLayout, inicio)) != std::string_view::npos;
       inicio = fim + kSeparadorLayout.size()) {
    const std::string_view item = corpo.substr(inicio, fim - inicio);
    const size_t igual = item.find('=');
    if (igual == std::string_view::npos) continue;
    // Only the first "=" splits: "a=1=2" gives the key "a=" and the value "1=2".
    itens.emplace_back(std::string(item.substr(0, igual + 1)), std::string(item.substr(igual + 1)));
  }
  return itens;
}

ResultadoLeituraLayout LeLayout(std::string_view texto) {
  ResultadoLeituraLayout r;
  const size_t sep = texto.find(kSeparadorLayout);
  // The early returns here and for an unknown version rely on the default refusal reason,
  // TokenDesconhecido.
  if (sep == std::string_view::npos) return r;
  const std::string versao = Desembaralha(texto.substr(0, sep));
  const std::optional<ClasseVersaoLayout> classe = ClasseDaVersao(versao);
  if (!classe) return r;
  if (*classe == ClasseVersaoLayout::Antiga) {
    r.recusa.motivo = MotivoRecusa::VersaoAntiga;
    return r;
  }
  const std::string corpo = DecodificaBase64(texto.substr(sep + kSeparadorLayout.size()));
  r.layout = LayoutLido{versao, *classe, ItensDoCorpo(corpo)};
  return r;
}

std::string EscreveLayout(const ItensLayout& itens) {
  std::string corpo(kSeparadorLayout);
  for (const auto& [chave, valor] : itens) {
    // The key already ends in its "=", so none is added between key and value.
    corpo += SemSeparador(chave);
    corpo += SemSeparador(valor);
    corpo += kSeparadorLayout;
  }
  return Embaralha(kVersaoLayoutAtual) + std::string(kSeparadorLayout) + CodificaBase64(corpo);
}

std::vector<std::string> PedacosDoLayout(std::string_view texto) {
  // One byte per character, as the pieces are cut by characters.
  const std::string ansi = TextoParaAnsi(texto);
  // Adding 2 before rounding makes 99 pieces always cover the text. With 990 characters the size
  // is 12, so pieces 1 to 82 are full, piece 83 holds the last 6 and the rest stay empty.
  const size_t tamanho = static_cast<size_t>(std::nearbyint(static_cast<double>(ansi.size()) / 99.0 + 2.0));
  std::vector<std::string> pedacos(101);
  for (size_t t = 1; t <= 99; ++t) {
    const size_t inicio = (t - 1) * tamanho;
    if (inicio < ansi.size()) pedacos[t] = AnsiParaTexto(std::string_view(ansi).substr(inicio, tamanho));
  }
  return pedacos;
}

// The base class is initialised first, so the message copies the key before it is moved into the
// member.
ValorLayoutInvalido::ValorLayoutInvalido(std::string chave)
    : std::runtime_error("valor inválido em " + chave), chave_(std::move(chave)) {}

std::optional<double> NumeroDoLayout(std::string_view valor) {
  // A comma makes it the regional form (where "." may only group); otherwise
  // the point is the decimal sign, as machines with that locale wrote it.
  const std::optional<double> x =
      valor.find(',') != std::string_view::npos ? LeNumero(valor) : LeNumeroPonto(valor);
  // NaN must stop here: it compares false with both limits and would pass the range tests of the
  // callers.
  if (!x || !std::isfinite(*x)) return std::nullopt;
  return x;
}

std::optional<bool> FlagDoLayout(std::string_view valor) {
  std::string v(valor);
  for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Blanks around a word are tolerated as the numbers tolerate them.
  while (!v.empty() && v.front() == ' ') v.erase(v.begin());
  while (!v.empty() && v.back() == ' ') v.pop_back();
  if (v == "true") return true;
  if (v == "false") return false;
  // Any nonzero number counts as true, so "-1" reads as true and "0" as false.
  const std::optional<double> x = NumeroDoLayout(valor);
  if (!x) return std::nullopt;
  return *x != 0;
}

std::string LeitorLayout::Texto(std::string_view chave) const {
  const auto v = layout_.Valor(chave);
  return v ? std::string(*v) : std::string();
}

double LeitorLayout::Numero(std::string_view chave) const {
  const auto v = layout_.Valor(chave);
  if (!v) return 0;
  const auto x = NumeroDoLayout(*v);
  if (!x) throw ValorLayoutInvalido(std::string(chave));
  return *x;
}

double LeitorLayout::NumeroEntre(std::string_view chave, double minimo, double maximo) const {
  // An absent key arrives as 0 and is tested too, so it throws when 0 lies outside the limits.
  const double x = Numero(chave);
  if (x < minimo || x > maximo) throw ValorLayoutInvalido(std::string(chave));
  return x;
}

int16_t LeitorLayout::Inteiro16(std::string_view chave) const {
  const auto v = layout_.Valor(chave);
  if (!v) return 0;
  const auto x = InteiroEntre(*v, INT16_MIN, INT16_MAX);
  if (!x) throw ValorLayoutInvalido(std::string(chave));
  // The cast cannot lose anything, as InteiroEntre has already held the value to the 16-bit range.
  return static_cast<int16_t>(*x);
}

int32_t LeitorLayout::Inteiro32(std::string_view chave) const {
  const auto v = layout_.Valor(chave);
  if (!v) return 0;
  const auto x = InteiroEntre(*v, INT32_MIN, INT32_MAX);
  if (!x) throw ValorLayoutInvalido(std::string(chave));
  return static_cast<int32_t>(*x);
}

bool LeitorLayout::Flag(std::string_view chave) const {
  const auto v = layout_.Valor(chave);
  if (!v) return false;
  const auto f = FlagDoLayout(*v);
  if (!f) throw ValorLayoutInvalido(std::string(chave));
  return *f;
}

std::string TextoNumeroLayout(double valor) { return TextoNumero(valor); }

// Appends without looking for an earlier item of the same key. A repeated key is written twice,
// and reading finds the first one.
void EscritorLayout::Texto(std::string_view chave, std::string_view valor) {
  itens_.emplace_back(std::string(chave), std::string(valor));
}

void EscritorLayout::Numero(std::string_view chave, double valor) { Texto(chave, TextoNumeroLayout(valor)); }

void EscritorLayout::Inteiro(std::string_view chave, long long valor) { Texto(chave, std::to_string(valor)); }

void EscritorLayout::Flag(std::string_view chave, bool valor) { Texto(chave, valor ? "True" : "False"); }

}  // namespace qv
