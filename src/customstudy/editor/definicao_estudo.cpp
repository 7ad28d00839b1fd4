/*
 * Converts a custom study between its "@"-delimited text, its in-memory definition and its Base64
 * file. Reading goes from file bytes through a size check and a Base64 check to LeDefinicaoEstudo,
 * which walks the text once and sets the definition only after the last item is accepted. Writing
 * runs the other way, and GravaArquivoEsp first asks MotivoDefinicaoInvalida whether the values
 * would collide with the format's separators. Reader and writer must agree on marker names and
 * order, so a new item has to be added to the marker table, the reader's switch and the writer
 * together.
 */
#include "customstudy/editor/definicao_estudo.h"

#include "common/arquivo_texto.h"
#include "common/base64.h"
#include "customstudy/textos_formula.h"
#include "layout/estudos_embutidos.h"
#include "platform/caminhos.h"
#include "platform/numeros.h"

#include <filesystem>
#include <limits>

namespace qv {
namespace {

// The items in the only order a reader finds them; the second clause of a
// group has two spellings that share one place.
enum class Item { Graf, Var, Linha, SC, SV, LZ, Escada, Regra1, Regra2E, Regra2OU };

// One row per marker spelling. `ordem` is the place in the text, and rows with the same `ordem`
// are alternatives for one place; `indice` selects the array element or the rule group that
// receives the value.
struct Marcador {
  std::string_view nome;
  int ordem;
  Item item;
  int indice;  // variable or line 0..3, rule group 0..2
};

constexpr Marcador kMarcadores[] = {
    {"Graf", 0, Item::Graf, 0},        {"Var1", 1, Item::Var, 0},
    {"Var2", 2, Item::Var, 1},         {"Var3", 3, Item::Var, 2},
    {"Var4", 4, Item::Var, 3},         {"Linha1", 5, Item::Linha, 0},
    {"Linha2", 6, Item::Linha, 1},     {"Linha3", 7, Item::Linha, 2},
    {"Linha4", 8, Item::Linha, 3},     {"SC", 9, Item::SC, 0},
    {"SV", 10, Item::SV, 0},           {"LZ", 11, Item::LZ, 0},
    {"ESCADA", 12, Item::Escada, 0},   {"Compra1", 13, Item::Regra1, 0},
    {"Compra2-E", 14, Item::Regra2E, 0}, {"Compra2-OU", 14, Item::Regra2OU, 0},
    {"Venda1", 15, Item::Regra1, 1},   {"Venda2-E", 16, Item::Regra2E, 1},
    {"Venda2-OU", 16, Item::Regra2OU, 1}, {"Indef1", 17, Item::Regra1, 2},
    {"Indef2-E", 18, Item::Regra2E, 2}, {"Indef2-OU", 18, Item::Regra2OU, 2},
};

constexpr std::string_view kGrupos[] = {"Compra", "Venda", "Indef"};

// Returns a pointer into the static table, so it stays valid and two lookups of one marker give
// the same address. The reader relies on this when it compares `m` with `ultimo`.
const Marcador* AchaMarcador(std::string_view nome) {
  for (const Marcador& m : kMarcadores)
    if (m.nome == nome) return &m;
  return nullptr;
}

// CR, LF and TAB belong in formula code; any other control character (a NUL
// above all) comes from a damaged or hostile file.
bool TemControle(std::string_view texto) {
  // The bytes must be taken as unsigned: with a signed char, the bytes of accented UTF-8 letters
  // would be negative and would pass for control characters.
  for (unsigned char c : texto)
    if ((c < 0x20 && c != '\r' && c != '\n' && c != '\t') || c == 0x7F) return true;
  return false;
}

// The range is checked on the wider value before the cast; 40000 gives no value instead of
// wrapping to a negative number.
std::optional<int16_t> Le16(std::string_view texto) {
  const auto v = LeInteiro(texto);
  if (!v || *v < std::numeric_limits<int16_t>::min() || *v > std::numeric_limits<int16_t>::max())
    return std::nullopt;
  return static_cast<int16_t>(*v);
}

// Maps a rule group (0 buy, 1 sell, 2 indefinite) to its connector field; the second overload
// serves const definitions.
std::string& Conector(RegrasEstudo& r, int grupo) { return grupo == 0 ? r.C12 : grupo == 1 ? r.V12 : r.I12; }
const std::string& Conector(const RegrasEstudo& r, int grupo) {
  return grupo == 0 ? r.C12 : grupo == 1 ? r.V12 : r.I12;
}

// The number is compared both as value and as text, so clauses with equal numbers typed
// differently are not equal.
bool ClausulasIguais(const ClausulaRegra& a, const ClausulaRegra& b) {
  return a.presente == b.presente && a.cboLinhas == b.cboLinhas && a.cboOperador == b.cboOperador &&
         a.cboLinhasSCV == b.cboLinhasSCV && a.txtNum == b.txtNum && a.textoNum == b.textoNum;
}

// Checks the form before anything is decoded. Blanks and line breaks are dropped first, because
// the length must be a multiple of 4 without them. Empty content passes.
bool Base64Limpo(std::string_view conteudo) {
  std::string limpo;
  limpo.reserve(conteudo.size());
  for (char c : conteudo) {
    if (c == '\r' || c == '\n' || c == '\t' || c == ' ') continue;
    const bool alfabeto = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                          c == '/' || c == '=';
    if (!alfabeto) return false;
    limpo.push_back(c);
  }
  if (limpo.size() % 4 != 0) return false;
  const size_t iguais = limpo.find('=');
  if (iguais == std::string::npos) return true;
  // Padding only closes the last group, one or two of them.
  const size_t quantos = limpo.size() - iguais;
  // "QQ==" has its first "=" at 2 and two in all, so it passes; "Q=Q=" fails because a letter
  // follows the first "=".
  return quantos <= 2 && limpo.find_first_not_of('=', iguais) == std::string::npos;
}

}  // namespace

// The optional fields compare presence too: an absent level differs from one that is present with
// an empty text.
bool DefinicaoEstudo::operator==(const DefinicaoEstudo& o) const {
  if (Graf != o.Graf || Var != o.Var || Linha != o.Linha || SC != o.SC || SV != o.SV || LZ != o.LZ ||
      Escada != o.Escada || regras.C12 != o.regras.C12 || regras.V12 != o.regras.V12 || regras.I12 != o.regras.I12)
    return false;
  for (size_t i = 0; i < regras.clausulas.size(); ++i)
    if (!ClausulasIguais(regras.clausulas[i], o.regras.clausulas[i])) return false;
  return true;
}

// Cuts at the first three "_" and keeps all the rest as the number text. "Linha 1_>
// (Maior)_Número_30" gives the three list texts and "30"; a further "_" would stay in the number.
std::optional<ClausulaRegra> LeTextoRegra(std::string_view texto) {
  ClausulaRegra c;
  std::string* campos[] = {&c.cboLinhas, &c.cboOperador, &c.cboLinhasSCV};
  for (std::string* campo : campos) {
    const size_t p = texto.find('_');
    if (p == std::string_view::npos) return std::nullopt;
    *campo = std::string(texto.substr(0, p));
    texto.remove_prefix(p + 1);
  }
  c.textoNum = std::string(texto);
  if (const auto v = LeNumero(texto)) {
    const double inteiro = ArredondaMeioPar(*v);
    // Written as a negated range test so that a NaN, for which both comparisons are false, is
    // refused too. The check must precede the cast, which is undefined for values that do not fit.
    if (!(inteiro >= std::numeric_limits<int16_t>::min() && inteiro <= std::numeric_limits<int16_t>::max()))
      return std::nullopt;
    c.txtNum = static_cast<int16_t>(inteiro);
  }
  c.presente = true;
  return c;
}

std::string EscreveTextoRegra(const ClausulaRegra& c) {
  const std::string numero =
      c.textoNum.empty() && c.txtNum != 0 ? std::to_string(c.txtNum) : c.textoNum;
  return c.cboLinhas + "_" + c.cboOperador + "_" + c.cboLinhasSCV + "_" + numero;
}

// Each pass of the loop reads one item: marker, order check, then value. An error returns at once
// with `definicao` unset, while `itensLidos` keeps the offset where the failing item starts.
LeituraDefinicao LeDefinicaoEstudo(std::string_view texto) {
  LeituraDefinicao r;
  if (texto.size() > kTamanhoMaximoEsp) {
    r.erro = "texto grande demais";
    return r;
  }
  if (TemControle(texto)) {
    r.erro = "caractere de controle";
    return r;
  }
  DefinicaoEstudo d;
  // Starts below the smallest place, 0, so any marker can come first; items may be left out, since
  // only the order is checked.
  int ultimaOrdem = -1;
  const Marcador* ultimo = nullptr;
  std::array<std::optional<ClausulaRegra>, 3> segundaE, segundaOU;
  size_t p = 0;
  while (p < texto.size()) {
    // Every item before this one was read whole.
    r.itensLidos = p;
    const std::string onde = " na posição " + std::to_string(p);
    if (texto[p] != '@') {
      r.erro = "texto fora de um item" + onde;
      return r;
    }
    const size_t fimMarca = texto.find('@', p + 1);
    if (fimMarca == std::string_view::npos) {
      r.erro = "marcador sem \"@\" de fecho" + onde;
      return r;
    }
    const std::string_view nome = texto.substr(p + 1, fimMarca - p - 1);
    const Marcador* m = AchaMarcador(nome);
    if (!m) {
      r.erro = "marcador desconhecido \"" + std::string(nome) + "\"" + onde;
      return r;
    }
    // The two spellings of a second clause may both stand at their place
    // (the "-E" one wins); anything else must come after the item before.
    const bool outraForma = ultimo && m->ordem == ultimaOrdem && m != ultimo &&
                            (m->item == Item::Regra2E || m->item == Item::Regra2OU);
    // After "@Linha2@" (place 6), "@Linha1@" (place 5) is refused. "@Compra2-OU@" straight after
    // "@Compra2-E@" shares place 14 and is let through by `outraForma`.
    if (m->ordem <= ultimaOrdem && !outraForma) {
      r.erro = "item \"" + std::string(nome) + "\" fora de ordem ou repetido" + onde;
      return r;
    }
    ultimaOrdem = m->ordem;
    ultimo = m;
    // The only marker without a value. It must be handled before the search for a closing "@",
    // which would otherwise take the next item's opening one.
    if (m->item == Item::Escada) {
      d.Escada = true;
      p = fimMarca + 1;
      continue;
    }
    const size_t fimValor = texto.find('@', fimMarca + 1);
    if (fimValor == std::string_view::npos) {
      r.erro = "valor de \"" + std::string(nome) + "\" sem \"@\" de fecho" + onde;
      return r;
    }
    const std::string_view valor = texto.substr(fimMarca + 1, fimValor - fimMarca - 1);
    // In "@Var1@9@" the marker closes at 5 and the value at 7, so the next item starts at 8.
    // Moving on before the value is checked is harmless to `itensLidos`, which is set only at the
    // top of the loop.
    p = fimValor + 1;
    switch (m->item) {
      case Item::Graf: d.Graf = std::string(valor); break;
      case Item::Var: {
        const auto v = Le16(valor);
        if (!v) {
          r.erro = "variável \"" + std::string(nome) + "\" não é um inteiro de 16 bits" + onde;
          return r;
        }
        d.Var[static_cast<size_t>(m->indice)] = *v;
        break;
      }
      case Item::Linha: d.Linha[static_cast<size_t>(m->indice)] = std::string(valor); break;
      case Item::SC: d.SC = std::string(valor); break;
      case Item::SV: d.SV = std::string(valor); break;
      case Item::LZ: d.LZ = std::string(valor); break;
      case Item::Escada: break;
      case Item::Regra1:
      case Item::Regra2E:
      case Item::Regra2OU: {
        auto c = LeTextoRegra(valor);
        if (!c) {
          r.erro = "regra \"" + std::string(nome) + "\" inválida" + onde;
          return r;
        }
        // Group g owns clauses 2g and 2g+1: the sell group, 1, fills 2 and 3. Second clauses wait
        // in separate arrays because the other spelling may still follow.
        const size_t g = static_cast<size_t>(m->indice);
        if (m->item == Item::Regra1)
          d.regras.clausulas[2 * g] = std::move(*c);
        else
          (m->item == Item::Regra2E ? segundaE : segundaOU)[g] = std::move(*c);
        break;
      }
    }
  }
  // Choosing only now makes the "-E" form win whichever spelling came first. Without a second
  // clause the connector keeps its default.
  for (size_t g = 0; g < 3; ++g) {
    if (segundaE[g]) {
      d.regras.clausulas[2 * g + 1] = std::move(*segundaE[g]);
      Conector(d.regras, static_cast<int>(g)) = "And";
    } else if (segundaOU[g]) {
      d.regras.clausulas[2 * g + 1] = std::move(*segundaOU[g]);
      Conector(d.regras, static_cast<int>(g)) = "Or";
    }
  }
  // The loop records only the starts of items, so the end of the text has to be set here.
  r.itensLidos = texto.size();
  r.definicao = std::move(d);
  return r;
}

// Emits the items in the order of the marker table, which the reader insists on. An item that is
// present but empty is still written, as in "@SC@@", so it does not read back as absent.
std::string EscreveDefinicaoEstudo(const DefinicaoEstudo& d) {
  std::string t;
  auto item = [&t](std::string_view marca, std::string_view valor) {
    t += '@';
    t += marca;
    t += '@';
    t += valor;
    t += '@';
  };
  if (d.Graf) item("Graf", *d.Graf);
  // Zero is left out because a variable without an item reads back as 0.
  for (size_t k = 0; k < 4; ++k)
    if (d.Var[k] != 0) item("Var" + std::to_string(k + 1), std::to_string(d.Var[k]));
  for (size_t k = 0; k < 4; ++k)
    if (d.Linha[k]) item("Linha" + std::to_string(k + 1), *d.Linha[k]);
  if (d.SC) item("SC", *d.SC);
  if (d.SV) item("SV", *d.SV);
  if (d.LZ) item("LZ", *d.LZ);
  if (d.Escada) t += "@ESCADA@";
  // Any connector other than "And", even an empty one, is written as "-OU". A lone second clause
  // moves to the first row when read back.
  for (size_t g = 0; g < 3; ++g) {
    const ClausulaRegra& c1 = d.regras.clausulas[2 * g];
    const ClausulaRegra& c2 = d.regras.clausulas[2 * g + 1];
    const std::string grupo(kGrupos[g]);
    if (c1.presente) item(grupo + "1", EscreveTextoRegra(c1));
    // A group's only clause is always its first, whichever row held it.
    if (c2.presente)
      item(!c1.presente ? grupo + "1"
                        : grupo + (Conector(d.regras, static_cast<int>(g)) == "And" ? "2-E" : "2-OU"),
           EscreveTextoRegra(c2));
  }
  return t;
}

// Returns the first obstacle found, checking pane, lines, levels, rules and finally total size.
std::string MotivoDefinicaoInvalida(const DefinicaoEstudo& d) {
  auto ruim = [](std::string_view v) { return v.find('@') != std::string_view::npos || TemControle(v); };
  const std::string kArroba = "O caractere \"@\" não pode ser usado ";
  if (d.Graf && ruim(*d.Graf)) return kArroba + "no tipo de gráfico.";
  for (size_t k = 0; k < 4; ++k) {
    if (!d.Linha[k]) continue;
    const std::string linha = "Linha " + std::to_string(k + 1);
    if (ruim(*d.Linha[k])) return kArroba + "na " + linha + ".";
    // The code runs from ":Func:" to ":Cor:"; a ":" inside it would cut it.
    const std::string_view def = *d.Linha[k];
    const size_t func = def.find(":Func:");
    if (func != std::string_view::npos) {
      // Skips the six characters of ":Func:". For ":Func:A:B:Cor:" the code is "A:B" and is
      // refused; with no ":Cor:" the code runs to the end of the definition.
      const size_t ini = func + 6;
      const size_t cor = def.find(":Cor:", ini);
      const std::string_view codigo = def.substr(ini, cor == std::string_view::npos ? std::string_view::npos : cor - ini);
      if (codigo.find(':') != std::string_view::npos)
        return "O código da " + linha + " não pode conter o caractere \":\".";
    }
  }
  for (const auto* nivel : {&d.SC, &d.SV, &d.LZ})
    if (*nivel && ruim(**nivel)) return kArroba + "nos valores das linhas de nível.";
  for (const ClausulaRegra& c : d.regras.clausulas) {
    if (!c.presente) continue;
    if (ruim(EscreveTextoRegra(c))) return kArroba + "nas \"Regras de Operação\".";
    // Only the three list texts are barred from holding "_". The number comes last and
    // LeTextoRegra takes everything left, so a "_" there survives.
    for (const std::string* campo : {&c.cboLinhas, &c.cboOperador, &c.cboLinhasSCV})
      if (campo->find('_') != std::string::npos) return "Linha inválida em \"Regras de Operação\".";
  }
  // Every file written must be one the readers take.
  if (ConteudoArquivoEsp(d).size() > kTamanhoMaximoEsp) return "O estudo é grande demais para ser gravado.";
  return {};
}

// Base64 turns 3 bytes into 4, so the size limit applied to this result is reached well before the
// plain text itself is that long.
std::string ConteudoArquivoEsp(const DefinicaoEstudo& def) { return CodificaBase64(EscreveDefinicaoEstudo(def)); }

LeituraDefinicao LeConteudoArquivoEsp(std::string_view conteudo) {
  LeituraDefinicao r;
  if (conteudo.size() > kTamanhoMaximoEsp) {
    r.erro = "arquivo grande demais";
    return r;
  }
  if (!Base64Limpo(conteudo)) {
    r.erro = "Base64 inválido";
    return r;
  }
  return LeDefinicaoEstudo(DecodificaBase64(conteudo));
}

std::optional<std::string> LeBytesArquivoEsp(const std::string& caminho) {
  return LeArquivoBytes(caminho, kTamanhoMaximoEsp);
}

LeituraDefinicao LeArquivoEsp(const std::string& caminho) {
  std::error_code ec;
  // The error_code overloads report a missing file or a denied access as a result, not as an
  // exception.
  const auto tamanho = std::filesystem::file_size(caminho, ec);
  if (ec || !std::filesystem::is_regular_file(caminho, ec)) return {std::nullopt, "arquivo não pôde ser lido"};
  if (tamanho > kTamanhoMaximoEsp) return {std::nullopt, "arquivo grande demais"};
  // The limit is applied again during the read, which covers a file that grew after its size was
  // taken.
  const auto bytes = LeBytesArquivoEsp(caminho);
  if (!bytes) return {std::nullopt, "arquivo não pôde ser lido"};
  return LeConteudoArquivoEsp(*bytes);
}

// The definition is checked before the path is touched, so a refused study leaves an existing file
// as it was.
bool GravaArquivoEsp(const std::string& caminho, const DefinicaoEstudo& def) {
  if (!MotivoDefinicaoInvalida(def).empty()) return false;
  return GravaArquivoBytes(caminho, ConteudoArquivoEsp(def));
}

// The replaced characters are all ASCII, so UTF-8 letters stay whole. Different typed names can
// end up equal: "a/b" and "a:b" both become "a_b".
std::string NomeEstudoGravado(std::string_view digitado) {
  std::string nome(digitado);
  for (char& c : nome)
    if (std::string_view("/\\:*?\"'<>|").find(c) != std::string_view::npos) c = '_';
  return nome;
}

std::optional<std::string> CaminhoEstudoPers(std::string_view nome) {
  if (!NomeEstudoValido(nome)) return std::nullopt;
  namespace fs = std::filesystem;
  // Both paths are normalised so that the parent comparison works on plain text. A name such as
  // "../x" would resolve to "Arquivos/x.esp", whose parent is not the study folder, and gives no
  // value.
  const fs::path pasta = fs::path(CaminhoPrograma("Arquivos/Layout")).lexically_normal();
  const fs::path arquivo = (pasta / (std::string(nome) + ".esp")).lexically_normal();
  if (arquivo.parent_path() != pasta) return std::nullopt;
  return arquivo.string();
}

}  // namespace qv
