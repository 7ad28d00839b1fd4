#include "customstudy/editor/formata_codigo.h"

#include <cstdint>

namespace qv {
namespace {

// Marks that stand for the protected pieces of the code while the steps run:
// a literal (text or date) or a comment, then its index in nibbles 0x10 to
// 0x1F, then the closing mark. No step looks at these bytes.
constexpr char kLiteral = '\x01';
constexpr char kComentario = '\x03';
constexpr char kFimMarca = '\x02';

bool ENome(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' ||
         u >= 0x80;
}
bool EDigito(char c) { return c >= '0' && c <= '9'; }
char Maiuscula(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

std::string Marca(char tipo, size_t indice) {
  std::string m(1, tipo);
  std::string nibbles;
  do {
    nibbles.insert(nibbles.begin(), static_cast<char>(0x10 + (indice & 0xF)));
    indice >>= 4;
  } while (indice != 0);
  return m + nibbles + kFimMarca;
}

// Line breaks of any kind become CR LF, the form the code is stored in.
std::string NormalizaQuebras(std::string_view t) {
  std::string r;
  r.reserve(t.size() + 8);
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\r') {
      r += "\r\n";
      if (i + 1 < t.size() && t[i + 1] == '\n') ++i;
    } else if (t[i] == '\n') {
      r += "\r\n";
    } else {
      r.push_back(t[i]);
    }
  }
  return r;
}

bool PalavraRem(std::string_view t, size_t i) {
  if (i + 3 > t.size()) return false;
  if (Maiuscula(t[i]) != 'R' || Maiuscula(t[i + 1]) != 'E' || Maiuscula(t[i + 2]) != 'M') return false;
  if (i > 0 && ENome(t[i - 1])) return false;
  return i + 3 == t.size() || !ENome(t[i + 3]);
}

// The code in capitals with every text literal, date literal and comment
// replaced by a mark; the pieces, as typed, in `guardados`.
std::string Protege(std::string_view t, std::vector<std::string>& guardados) {
  std::string r;
  r.reserve(t.size());
  auto fimLinha = [&](size_t j) {
    while (j < t.size() && t[j] != '\r' && t[j] != '\n') ++j;
    return j;
  };
  size_t i = 0;
  while (i < t.size()) {
    const char c = t[i];
    size_t fim = i;
    char tipo = 0;
    if (c == '"') {
      size_t j = i + 1;
      for (;;) {
        if (j >= t.size() || t[j] == '\r' || t[j] == '\n') break;  // unterminated: to the line end
        if (t[j] == '"') {
          if (j + 1 < t.size() && t[j + 1] == '"') {
            j += 2;
            continue;
          }
          ++j;
          break;
        }
        ++j;
      }
      fim = j;
      tipo = kLiteral;
    } else if (c == '#') {
      size_t j = i + 1;
      while (j < t.size() && t[j] != '#' && t[j] != '\r' && t[j] != '\n') ++j;
      if (j < t.size() && t[j] == '#') {
        fim = j + 1;
        tipo = kLiteral;
      }
    } else if (c == '\'' || PalavraRem(t, i)) {
      fim = fimLinha(i);
      tipo = kComentario;
    }
    if (tipo != 0) {
      r += Marca(tipo, guardados.size());
      guardados.emplace_back(t.substr(i, fim - i));
      i = fim;
    } else {
      r.push_back(Maiuscula(c));
      ++i;
    }
  }
  return r;
}

std::string Restaura(const std::string& t, const std::vector<std::string>& guardados) {
  std::string r;
  r.reserve(t.size() + 16);
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == kLiteral || t[i] == kComentario) {
      size_t indice = 0;
      size_t j = i + 1;
      while (j < t.size() && t[j] != kFimMarca) indice = indice * 16 + static_cast<size_t>(t[j++] - 0x10);
      if (indice < guardados.size()) r += guardados[indice];
      i = j;
    } else {
      r.push_back(t[i]);
    }
  }
  return r;
}

// The operators the engine reads in two characters, taken the way it takes
// them (from the left), with the reversed forms written the usual way.
std::string NormalizaOperadores(const std::string& t) {
  std::string r;
  r.reserve(t.size());
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    const char p = i + 1 < t.size() ? t[i + 1] : '\0';
    if (c == '<' && (p == '=' || p == '>')) {
      r += c;
      r += p;
      ++i;
    } else if (c == '>' && (p == '=' || p == '<')) {
      r += p == '=' ? ">=" : "<>";
      ++i;
    } else if (c == '=' && (p == '>' || p == '<')) {
      r += p == '>' ? ">=" : "<=";
      ++i;
    } else {
      r += c;
    }
  }
  return r;
}

// Where a step's searched text may be taken.
enum Borda : uint8_t {
  kLivre = 0,
  kEsquerda = 1,  // the searched text does not continue a name on its left
  kDireita = 2,   // nor on its right
  kAmbas = 3,
};
enum class Regra : uint8_t { Simples, Virgula, Sinal };

struct Passo {
  std::string_view de;
  std::string_view para;
  uint8_t borda = kLivre;
  Regra regra = Regra::Simples;
};

bool SemNomeAntes(const std::string& t, size_t p, std::string_view de) {
  if (p == 0 || !ENome(t[p - 1])) return true;
  // "ELSEIF" is the keyword "Else" joined to "If": its "IF" counts as a word.
  if ((Maiuscula(de[0]) == 'I') && p >= 4) {
    const std::string_view antes(t.data() + p - 4, 4);
    bool e = true;
    for (size_t k = 0; k < 4; ++k) e = e && Maiuscula(antes[k]) == "ELSE"[k];
    return e && (p == 4 || !ENome(t[p - 5]));
  }
  return false;
}

bool SemNomeDepois(const std::string& t, size_t fim, std::string_view de) {
  if (fim >= t.size() || !ENome(t[fim])) return true;
  if (de == "ELSE" && fim + 2 <= t.size() && Maiuscula(t[fim]) == 'I' && Maiuscula(t[fim + 1]) == 'F')
    return fim + 2 == t.size() || !ENome(t[fim + 2]);
  return false;
}

// A "+" or "-" that is the sign of a number's exponent ("1E-5", "2,5E+3").
bool SinalDeExpoente(const std::string& t, size_t p) {
  if (p < 2 || p + 1 >= t.size() || !EDigito(t[p + 1]) || t[p - 1] != 'E' || !EDigito(t[p - 2]))
    return false;
  size_t k = p - 2;
  while (k > 0 && (EDigito(t[k - 1]) || t[k - 1] == '.' || t[k - 1] == ',')) --k;
  return k == 0 || !ENome(t[k - 1]);
}

std::string Aplica(const std::string& t, const Passo& passo) {
  std::string r;
  r.reserve(t.size() + 16);
  size_t i = 0;
  while (i < t.size()) {
    const size_t p = t.find(passo.de, i);
    if (p == std::string::npos) break;
    const size_t fim = p + passo.de.size();
    bool aplica = true;
    if ((passo.borda & kEsquerda) && !SemNomeAntes(t, p, passo.de)) aplica = false;
    if ((passo.borda & kDireita) && !SemNomeDepois(t, fim, passo.de)) aplica = false;
    // A decimal comma between two digits belongs to the number.
    if (passo.regra == Regra::Virgula && p > 0 && fim < t.size() && EDigito(t[p - 1]) && EDigito(t[fim]))
      aplica = false;
    if (passo.regra == Regra::Sinal && SinalDeExpoente(t, p)) aplica = false;
    r.append(t, i, p - i);
    if (aplica) {
      r += passo.para;
      i = fim;
    } else {
      r.push_back(t[p]);  // look again from the next character
      i = p + 1;
    }
  }
  r.append(t, i, std::string::npos);
  return r;
}

// The words of a line (blank-separated), with their offsets.
struct Palavra {
  size_t ini;
  std::string_view texto;
};
std::vector<Palavra> Palavras(std::string_view linha) {
  std::vector<Palavra> r;
  size_t i = 0;
  while (i < linha.size()) {
    while (i < linha.size() && linha[i] == ' ') ++i;
    const size_t ini = i;
    while (i < linha.size() && linha[i] != ' ') ++i;
    if (i > ini) r.push_back({ini, linha.substr(ini, i - ini)});
  }
  return r;
}

size_t FimDaLinha(const std::string& t, size_t p) {
  const size_t q = t.find("\r\n", p);
  return q == std::string::npos ? t.size() : q;
}

// A text after THEN that makes the If a one-line If: a statement, not just a
// comment.
bool TemInstrucao(std::string_view resto) {
  for (char c : resto) {
    if (c == ' ') continue;
    return c != kComentario;
  }
  return false;
}

// "ELSE IF" becomes "ELSEIF" only where both read the same: a block Else
// whose whole body is one one-line If without an Else of its own. Elsewhere
// the If opens a block or statements of its own and the join would change
// which End If closes what.
std::string JuntaElseIf(const std::string& t) {
  static constexpr std::string_view kElseIf = "ELSE IF";
  std::string r;
  size_t i = 0;
  while (i < t.size()) {
    const size_t p = t.find(kElseIf, i);
    if (p == std::string::npos) break;
    const size_t fim = p + kElseIf.size();
    bool junta = (p == 0 || !ENome(t[p - 1])) && (fim >= t.size() || !ENome(t[fim]));
    if (junta) {
      const size_t iniLinha = p == 0 ? 0 : [&] {
        const size_t q = t.rfind("\r\n", p - 1);
        return q == std::string::npos ? size_t{0} : q + 2;
      }();
      for (size_t k = iniLinha; k < p; ++k) junta = junta && t[k] == ' ';
    }
    if (junta) {
      const size_t fimLinha = FimDaLinha(t, fim);
      const auto resto = std::string_view(t).substr(fim, fimLinha - fim);
      const auto palavras = Palavras(resto);
      size_t posThen = std::string::npos;
      bool outroElse = false;
      for (const auto& w : palavras) {
        if (posThen == std::string::npos && w.texto == "THEN") posThen = w.ini + w.texto.size();
        else if (posThen != std::string::npos && (w.texto == "ELSE" || w.texto == "ELSEIF")) outroElse = true;
      }
      junta = posThen != std::string::npos && !outroElse && TemInstrucao(resto.substr(posThen));
      if (junta) {
        // The next line that holds anything must close the outer block.
        size_t q = fimLinha;
        std::vector<Palavra> seguinte;
        while (q < t.size() && seguinte.empty()) {
          const size_t ini = q + 2;
          q = FimDaLinha(t, ini);
          seguinte = Palavras(std::string_view(t).substr(ini, q - ini));
        }
        junta = !seguinte.empty() &&
                (seguinte[0].texto == "ENDIF" ||
                 (seguinte[0].texto == "END" && seguinte.size() > 1 && seguinte[1].texto == "IF"));
      }
    }
    r.append(t, i, p - i);
    if (junta) {
      r += "ELSEIF";
      i = fim;
    } else {
      r.push_back(t[p]);
      i = p + 1;
    }
  }
  r.append(t, i, std::string::npos);
  return r;
}

constexpr Passo kAntesDoElseIf[] = {
    {",", "; ", kLivre, Regra::Virgula},
    {" ;", ";"},
    {"< =", "<="},
    {"> =", ">="},
    {"=", " = "},
    {">", " > "},
    {"<", " < "},
    {"<  >", " <> "},
    {"<  =", "<="},
    {">  =", ">="},
    {"< =", "<="},
    {"> =", ">="},
    {"+", " + ", kLivre, Regra::Sinal},
    {"-", " - ", kLivre, Regra::Sinal},
    {"*", " * "},
    {"/", " / "},
    {"^", " ^ "},
    {"IF(", "IF (", kEsquerda},
};

constexpr Passo kDepoisDoElseIf[] = {
    {"ENDIF", "END IF", kAmbas},
    {"END IF ", "END IF", kEsquerda},
    {")", ") "},
    {"VAR1", " Var1", kAmbas},
    {"VAR2", " Var2", kAmbas},
    {"VAR3", " Var3", kAmbas},
    {"VAR4", " Var4", kAmbas},
    {"MMS", " MMS", kAmbas},
    {"MME", " MME", kAmbas},
    {"DVS", " DVS", kAmbas},
    {"MAX", " MAX", kAmbas},
    {"MIN", " MIN", kAmbas},
    {"PAS", " PAS", kAmbas},
    {"MAP", " MAP", kAmbas},
    {"MIP", " MIP", kAmbas},
    {"SOLVANE", " Solvane", kAmbas},
    {" ;", ";"},
    {";", "; "},
    {"   ", " "},
    {"  ", " "},
    {"  ", " "},
    {"  ", " "},
    {"  ", " "},
    {"  ", " "},
    {"  ", " "},
    {"  ", " "},
    {"  ", " "},
    {"MMS [", " MMS[", kEsquerda},
    {"MME [", " MME[", kEsquerda},
    {"DVS [", " DVS[", kEsquerda},
    {"MAX [", " MAX[", kEsquerda},
    {"MIN [", " MIN[", kEsquerda},
    {"PAS [", " PAS[", kEsquerda},
    {"MAP [", " MAP[", kEsquerda},
    {"MIP [", " MIP[", kEsquerda},
    {"Solvane [", " Solvane[", kEsquerda},
    {"IF ", "If ", kEsquerda},
    {" THEN", " Then", kDireita},
    {"ELSE", "Else", kAmbas},
    {"END IF", "End If", kAmbas},
    {"DO", "Do", kAmbas},
    {"NOT ", "Not ", kEsquerda},
    {"UNTIL ", "Until ", kEsquerda},
    {"WHILE ", "While ", kEsquerda},
    {"LOOP", "Loop", kAmbas},
    {"DIM ", "Dim ", kEsquerda},
    {"AS ", "As ", kEsquerda},
    {"FE_A", "Fe_A", kAmbas},
    {"FE_B", "Fe_B", kAmbas},
    {"AB_A", "Ab_A", kAmbas},
    {"AB_B", "Ab_B", kAmbas},
    {"MA_A", "Ma_A", kAmbas},
    {"MA_B", "Ma_B", kAmbas},
    {"MI_A", "Mi_A", kAmbas},
    {"MI_B", "Mi_B", kAmbas},
    {"VO_A", "Vo_A", kAmbas},
    {"VO_B", "Vo_B", kAmbas},
    {"NE_A", "Ne_A", kAmbas},
    {"NE_B", "Ne_B", kAmbas},
    {"FE_DA", "Fe_DA", kAmbas},
    {"FE_DB", "Fe_DB", kAmbas},
    {"AB_DA", "Ab_DA", kAmbas},
    {"AB_DB", "Ab_DB", kAmbas},
    {"MA_DA", "Ma_DA", kAmbas},
    {"MA_DB", "Ma_DB", kAmbas},
    {"MI_DA", "Mi_DA", kAmbas},
    {"MI_DB", "Mi_DB", kAmbas},
    {"DT_A", "Dt_A", kAmbas},
    {"DT_B", "Dt_B", kAmbas},
    {"HR_A", "Hr_A", kAmbas},
    {"HR_B", "Hr_B", kAmbas},
    {"FUNC", "Func", kAmbas},
    {"FLECHA", "Flecha", kAmbas},
    {"PASTAINTEGRA", "PastaIntegra", kAmbas},
    {"INTEGRA_C", "Integra_C", kAmbas},
    {"INTEGRA_PRC", "Integra_PrC", kAmbas},
    {"INTEGRA_V", "Integra_V", kAmbas},
    {"INTEGRA_PRV", "Integra_PrV", kAmbas},
    {"( ", "("},
    {" )", ")"},
};

bool Comeca(std::string_view linha, std::string_view prefixo) {
  return linha.substr(0, prefixo.size()) == prefixo;
}

// An "Else If ... Then" left apart opens a block of its own: what follows it
// is one level deeper until its End If.
bool ElseComIfDeBloco(std::string_view linha) {
  if (!Comeca(linha, "Else If ")) return false;
  const auto palavras = Palavras(linha);
  if (palavras.empty()) return false;
  size_t ultima = palavras.size() - 1;
  if (palavras[ultima].texto[0] == kComentario && ultima > 0) --ultima;
  return palavras[ultima].texto == "Then";
}

std::string Indenta(const std::string& t) {
  if (t.find("\r\n") == std::string::npos) return t;  // a single line is never indented
  std::string r;
  r.reserve(t.size() + t.size() / 4);
  int nivel = 0;
  size_t i = 0;
  for (;;) {
    const size_t fim = FimDaLinha(t, i);
    const std::string_view linha(t.data() + i, fim - i);
    int recuo;
    if (Comeca(linha, "If ") || Comeca(linha, "Else") || Comeca(linha, "End If")) {
      if (Comeca(linha, "If ")) ++nivel;
      recuo = 2 * (nivel - 1);
      if (Comeca(linha, "End If")) --nivel;
      if (ElseComIfDeBloco(linha)) ++nivel;
    } else {
      recuo = 2 * nivel;
    }
    if (recuo > 0) r.append(static_cast<size_t>(recuo), ' ');
    r.append(linha);
    r += "\r\n";
    if (fim >= t.size()) break;
    i = fim + 2;
  }
  r.resize(r.size() - 2);
  return r;
}

std::string TiraBrancoNoInicioDasLinhas(const std::string& t) {
  std::string r;
  r.reserve(t.size());
  size_t i = 0;
  for (;;) {
    const size_t p = t.find("\r\n ", i);
    if (p == std::string::npos) break;
    r.append(t, i, p - i);
    r += "\r\n";
    i = p + 3;
  }
  r.append(t, i, std::string::npos);
  if (!r.empty() && r[0] == ' ') r.erase(0, 1);
  return r;
}

constexpr Cor Rgb(int r, int g, int b) {
  return static_cast<Cor>(r) | (static_cast<Cor>(g) << 8) | (static_cast<Cor>(b) << 16);
}

struct GrupoCor {
  Cor cor;
  std::vector<std::string_view> termos;
};

const std::vector<GrupoCor>& TabelaCores() {
  static const std::vector<GrupoCor> tabela = {
      {Rgb(255, 0, 255), {"MMS[", "MME[", "DVS[", "MAX[", "MIN[", "PAS[", "MAP[", "MIP[", "Solvane["}},
      {Rgb(0, 0, 255),
       {"Fe_A", "Fe_B", "Ab_A", "Ab_B", "Ma_A", "Ma_B", "Mi_A", "Mi_B", "Vo_A", "Vo_B", "Ne_A", "Ne_B",
        "RS_A", "RS_B", "Dt_A", "Dt_B", "DS_A", "DS_B", "Hr_A", "Hr_B"}},
      {Rgb(0, 128, 128), {"Fe_DA", "Fe_DB", "Ab_DA", "Ab_DB", "Ma_DA", "Ma_DB", "Mi_DA", "Mi_DB"}},
      {Rgb(0, 192, 0), {"L1_A", "L1_B", "L2_A", "L2_B", "L3_A", "L3_B", "L4_A", "L4_B"}},
      {Rgb(255, 0, 0), {"Var1", "Var2", "Var3", "Var4"}},
      {Rgb(0, 192, 192),
       {"GLOB1", "GLOB1_A", "GLOB1_B", "GLOB2", "GLOB2_A", "GLOB2_B", "GLOB3", "GLOB3_A", "GLOB3_B",
        "GLOB4", "GLOB4_A", "GLOB4_B", "GLOB5", "GLOB5_A", "GLOB5_B", "GLOB6", "GLOB6_A", "GLOB6_B"}},
      {Rgb(128, 128, 0), {"Flecha"}},
      {Rgb(255, 128, 0), {"PastaIntegra", "Integra_C", "Integra_PrC", "Integra_V", "Integra_PrV"}},
      {Rgb(14, 14, 14), {"Func"}},
  };
  return tabela;
}

}  // namespace

std::string FormataCodigo(std::string_view codigo) {
  std::vector<std::string> guardados;
  std::string t = Protege(NormalizaQuebras(codigo), guardados);
  t = NormalizaOperadores(t);
  for (const auto& passo : kAntesDoElseIf) t = Aplica(t, passo);
  t = JuntaElseIf(t);
  for (const auto& passo : kDepoisDoElseIf) t = Aplica(t, passo);
  t = TiraBrancoNoInicioDasLinhas(t);
  t = Indenta(t);
  return Restaura(t, guardados);
}

std::vector<TermoColorido> TermosColoridos(std::string_view codigo) {
  std::vector<TermoColorido> r;
  for (const auto& grupo : TabelaCores()) {
    for (const std::string_view termo : grupo.termos) {
      const bool ateColchete = termo.find('[') != std::string_view::npos;
      size_t inicio = 0;
      for (;;) {
        const size_t p = codigo.find(termo, inicio);
        if (p == std::string_view::npos) break;
        size_t fim = p + termo.size();
        if (ateColchete) {
          const size_t f = codigo.find(']', p);
          // No closing bracket: the rest of the code is the call, and the
          // search for this term ends there.
          fim = f == std::string_view::npos ? codigo.size() : f + 1;
        }
        r.push_back({p, fim, grupo.cor});
        inicio = fim;
      }
    }
  }
  return r;
}

}  // namespace qv
