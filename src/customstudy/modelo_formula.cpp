#include "customstudy/modelo_formula.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "common/conversoes.h"
#include "customstudy/nomes_formula.h"
#include "customstudy/substitui_series.h"
#include "customstudy/textos_formula.h"
#include "platform/script/contexto_script.h"
#include "platform/textos.h"

namespace qv {
namespace {

// What a slot of a template stands for.
enum class TipoNome : uint8_t {
  Var,      // indice: variable 0..3
  Campo,    // indice: bar field 0..6 (Fech, Abert, Max, Min, Vol, Neg, Reais); desloc 0 A, 1 B
  Dia,      // indice: day field 0..3 (Fech, Abert, Max, Min); desloc 0 the day, 1 the day before
  LinhaB,   // indice: line 0..3 at the bar before
  LinhaA,   // indice: line 0..3 at the bar
  Data,     // desloc: bar or bar before (yyyymmdd)
  Semana,   // weekday
  Hora,     // hhmm
  GlobA,    // indice: 0..5; desloc 0 A, 1 B
  Chamada,  // indice: slot of the call table
};

struct NomeModelo {
  TipoNome tipo;
  int indice = 0;
  int desloc = 0;
};

constexpr std::string_view kPrefixoSlot = "zqv_s";

// The numeric functions a template may call: a global of the same name in
// the module would take their place, so the template then goes the text way.
constexpr std::string_view kEmbutidasNumericas[] = {"Abs", "Sqr", "Int", "Fix", "Sgn", "Exp",
                                                    "Log", "Sin", "Cos", "Tan", "Atn"};

// Characters around a slot across which a value text cannot join another
// token: what stands beside a name in a template must be one of these.
bool SeparadorEsquerdo(char c) {
  return std::strchr(" \t\r\n(+-*/\\^=<>;", c) != nullptr;
}
bool SeparadorDireito(char c) {
  return std::strchr(" \t\r\n)+-*/\\^=<>;", c) != nullptr;
}

bool ENomeDeScript(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// A value text as the script reads the number it holds: digits with an
// optional decimal comma and exponent, a leading minus. No value for any
// other text (an empty one, a thousands dot, blanks...).
std::optional<double> ValorLiteral(std::string_view t) {
  size_t i = 0;
  const bool negativo = !t.empty() && t[0] == '-';
  if (negativo) i = 1;
  const size_t inicio = i;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
  if (i == inicio) return std::nullopt;
  // The text in from_chars' form: the decimal comma a point, "+" of the
  // exponent dropped. Value texts are short: a buffer on the stack spares
  // an allocation per bar.
  char curto[64];
  std::string longo;
  char* normal = curto;
  if (t.size() >= sizeof curto) {
    longo.resize(t.size());
    normal = longo.data();
  }
  size_t tamanho = 0;
  auto copia = [&](size_t de, size_t ate) {
    for (size_t k = de; k < ate; ++k) normal[tamanho++] = t[k];
  };
  copia(inicio, i);
  if (i < t.size() && t[i] == ',') {
    normal[tamanho++] = '.';
    const size_t d = ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    if (i == d) return std::nullopt;
    copia(d, i);
  }
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    normal[tamanho++] = 'e';
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) normal[tamanho++] = t[i++];
    const size_t d = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    if (i == d) return std::nullopt;
    copia(d, i);
  }
  if (i != t.size()) return std::nullopt;
  double v = 0;
  const auto r = std::from_chars(normal, normal + tamanho, v);
  if (r.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
  // The script negates the number it read; a negative zero is no number it
  // can make.
  return negativo && v != 0 ? -v : v;
}

std::string Marca(int slot) { return "\x01" + std::to_string(slot) + "\x02"; }

// The code the script host builds around a line text, without the function
// frame: the same form decision (expression or body), the error line, and
// the separators turned into the language's outside quotes.
std::optional<std::string> CorpoDoModelo(const std::string& texto) {
  const std::string maiuscula = MaiusculasAscii(texto);
  std::string corpo;
  if (maiuscula.find("FUNC =") == std::string::npos) {
    corpo = "Func = " + texto;
  } else if (texto.find("Func =") != std::string::npos &&
             maiuscula.find("END FUNCTION") == std::string::npos) {
    corpo = texto;
  } else {
    return std::nullopt;  // a whole script: module code, not a body
  }
  if (maiuscula.find("ON ERROR") == std::string::npos) corpo = "ON ERROR RESUME NEXT\r\n" + corpo;
  bool emTexto = false;
  for (char& c : corpo) {
    if (c == '"') emTexto = !emTexto;
    else if (emTexto) continue;
    else if (c == ',') c = '.';
    else if (c == ';') c = ',';
  }
  return corpo;
}

bool ContemPalavra(const std::string& maiuscula, std::string_view palavra) {
  for (size_t p = maiuscula.find(palavra); p != std::string::npos; p = maiuscula.find(palavra, p + 1)) {
    const bool antes = p == 0 || !ENomeDeScript(maiuscula[p - 1]);
    const size_t fim = p + palavra.size();
    const bool depois = fim >= maiuscula.size() || !ENomeDeScript(maiuscula[fim]);
    if (antes && depois) return true;
  }
  return false;
}

}  // namespace

struct ModeloLinha {
  bool linha = true;              // a line text (else a built-in's inner expression)
  std::vector<NomeModelo> nomes;  // one per slot
  std::vector<uint8_t> potencia;  // per slot: stands next to "^"
  std::string marcado;            // the text with every name as a marker
  bool formaNumero = false;       // the substituted text may read as a number
  // The text is one name and nothing else (a built-in over a bar field, a
  // line or a variable): its value text is the whole substituted text.
  bool nomeSo = false;
  // A line text that is one listed built-in call and nothing else: where
  // the call has a number, the value text is the call's own text of it.
  bool chamadaSo = false;
  // A built-in's inner expression that reads only what stays the same for
  // the whole run (bar and day fields, variables, dates): its values at a
  // bar are the same for every call over it in the run.
  bool fixoNaRodada = false;
  std::shared_ptr<const FormulaScript> formula;  // numeric template; null: none
};

namespace {

// Builds the template of a text. The names are replaced by markers in
// exactly the order of the text way's substitution, so each marker stands
// where a value text would stand and nothing else changes.
std::unique_ptr<ModeloLinha> ConstroiModelo(const std::string& f, bool linha, bool datas,
                                            const TabelaChamadas& t) {
  if (f.find('\x01') != std::string::npos || f.find('\x02') != std::string::npos) return nullptr;
  const std::string maiuscula = MaiusculasAscii(f);
  if (maiuscula.find("ZQV_S") != std::string::npos) return nullptr;
  if (linha) {
    // Add-on values and the script values' assignments are worked out from
    // the text itself at every bar.
    for (std::string_view s : {"Solvane[", "Integra_", "PastaIntegra =", "Flecha =", "Func = \r\n"})
      if (Contem(f, s)) return nullptr;
    for (int k = 1; k <= 6; ++k)
      if (Contem(f, "GLOB" + std::to_string(k) + " =")) return nullptr;
  } else if (Contem(f, "Func")) {
    return nullptr;  // wrapped into a function of its own on the text way
  }
  auto m = std::make_unique<ModeloLinha>();
  m->linha = linha;
  std::string& s = m->marcado;
  s = f;
  auto troca = [&](std::string_view nome, NomeModelo n) {
    if (s.find(nome) == std::string::npos) return;
    m->nomes.push_back(n);
    s = Substitui(s, nome, Marca(static_cast<int>(m->nomes.size()) - 1));
  };
  if (linha) {
    for (int i = 0; i < kMaxChamadas; ++i)
      if (!t.ListaFuncoes[i].empty() && t.ValoresFuncao[i])
        troca(t.ListaFuncoes[i], {TipoNome::Chamada, i, 0});
    // A listed call whose series is not computed stays in the text, and the
    // script cannot read it.
    for (int k = 0; k < 4; ++k) troca(kNomesVar[k], {TipoNome::Var, k, 0});
    for (int c = 0; c < 7; ++c) troca(kNomesA[c], {TipoNome::Campo, c, 0});
    for (int c = 0; c < 7; ++c) troca(kNomesB[c], {TipoNome::Campo, c, 1});
    for (int c = 0; c < 4; ++c) troca(kNomesDA[c], {TipoNome::Dia, c, 0});
    for (int c = 0; c < 4; ++c) troca(kNomesDB[c], {TipoNome::Dia, c, 1});
    for (int l = 0; l < 4; ++l) troca(kNomesLB[l], {TipoNome::LinhaB, l, 1});
    troca("Dt_A", {TipoNome::Data, 0, 0});
    troca("Dt_B", {TipoNome::Data, 0, 1});
    troca("DS_A", {TipoNome::Semana, 0, 0});
    troca("DS_B", {TipoNome::Semana, 0, 1});
    troca("Hr_A", {TipoNome::Hora, 0, 0});
    troca("Hr_B", {TipoNome::Hora, 0, 1});
    if (Contem(s, "GLOB")) {
      for (int k = 0; k < 6; ++k) troca("GLOB" + std::to_string(k + 1) + "_B", {TipoNome::GlobA, k, 1});
      for (int k = 0; k < 6; ++k) troca("GLOB" + std::to_string(k + 1) + "_A", {TipoNome::GlobA, k, 0});
    }
    for (int l = 0; l < 4; ++l) troca(kNomesLA[l], {TipoNome::LinhaA, l, 0});
  } else {
    for (int c = 0; c < 7; ++c) troca(kNomesA[c], {TipoNome::Campo, c, 0});
    for (int c = 0; c < 7; ++c) troca(kNomesB[c], {TipoNome::Campo, c, 1});
    for (int l = 0; l < 4; ++l) troca(kNomesLA[l], {TipoNome::LinhaA, l, 0});
    for (int l = 0; l < 4; ++l) troca(kNomesLB[l], {TipoNome::LinhaB, l, 1});
    for (int k = 0; k < 4; ++k) troca(kNomesVar[k], {TipoNome::Var, k, 0});
    if (datas) {
      if (Contem(s, "Dt_")) {
        troca("Dt_A", {TipoNome::Data, 0, 0});
        troca("Dt_B", {TipoNome::Data, 0, 1});
      }
      if (Contem(s, "DS_")) {
        troca("DS_A", {TipoNome::Semana, 0, 0});
        troca("DS_B", {TipoNome::Semana, 0, 1});
      }
      if (Contem(s, "Hr_")) {
        troca("Hr_A", {TipoNome::Hora, 0, 0});
        troca("Hr_B", {TipoNome::Hora, 0, 1});
      }
    }
  }
  m->potencia.assign(m->nomes.size(), 0);
  if (!linha) {
    m->fixoNaRodada = true;
    for (const NomeModelo& n : m->nomes)
      if (n.tipo == TipoNome::LinhaA || n.tipo == TipoNome::LinhaB || n.tipo == TipoNome::GlobA ||
          n.tipo == TipoNome::Chamada)
        m->fixoNaRodada = false;
  }

  // Every marker must stand between separators, outside texts and
  // comments; any other place could join its value to what is around it.
  if (ContemPalavra(maiuscula, "REM")) return nullptr;
  bool emTexto = false, numero = true;
  std::string modelo;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\x01') {
      const size_t fim = s.find('\x02', i);
      const int slot = std::stoi(s.substr(i + 1, fim - i - 1));
      if (emTexto) return nullptr;
      if (i > 0 && !SeparadorEsquerdo(s[i - 1])) return nullptr;
      if (fim + 1 < s.size() && !SeparadorDireito(s[fim + 1])) return nullptr;
      size_t a = i;
      while (a > 0 && (s[a - 1] == ' ' || s[a - 1] == '\t')) --a;
      size_t d = fim + 1;
      while (d < s.size() && (s[d] == ' ' || s[d] == '\t')) ++d;
      if ((a > 0 && s[a - 1] == '^') || (d < s.size() && s[d] == '^')) m->potencia[slot] = 1;
      modelo += std::string(kPrefixoSlot) + std::to_string(slot) + "_";
      i = fim;
      continue;
    }
    if (c == '"') emTexto = !emTexto;
    if (c == '\'' && !emTexto) {
      const size_t fimLinha = s.find_first_of("\r\n", i);
      const std::string_view comentario = std::string_view(s).substr(i, fimLinha - i);
      if (comentario.find('\x01') != std::string_view::npos) return nullptr;
      modelo.append(comentario);
      numero = false;
      if (fimLinha == std::string::npos) break;
      i = fimLinha - 1;
      continue;
    }
    if (!std::strchr(" \t+-.,Ee0123456789", c)) numero = false;
    modelo.push_back(c);
  }
  // With every marker between separators, the substituted text can read
  // as a number only when it is one value, perhaps signed, or a text with
  // no value at all.
  if (!m->nomes.empty()) {
    const std::string_view aparado = AparaBrancos(std::string_view(s));
    std::string_view resto = aparado;
    if (!resto.empty() && (resto[0] == '+' || resto[0] == '-')) resto.remove_prefix(1);
    numero = !resto.empty() && resto[0] == '\x01' && resto.find('\x02') == resto.size() - 1;
  }
  m->formaNumero = numero;
  if (m->nomes.size() == 1 && s == Marca(0)) {
    // Quantity and trades have texts of their own (a marked bar).
    const NomeModelo& n = m->nomes[0];
    m->nomeSo = (n.tipo == TipoNome::Campo && n.indice != 4 && n.indice != 5) || n.tipo == TipoNome::LinhaA ||
                n.tipo == TipoNome::LinhaB || n.tipo == TipoNome::Var;
    m->chamadaSo = linha && n.tipo == TipoNome::Chamada;
  }
  if (!numero) {
    const auto corpo = CorpoDoModelo(modelo);
    if (corpo) {
      std::vector<std::string> slots;
      for (size_t k = 0; k < m->nomes.size(); ++k)
        slots.push_back(std::string(kPrefixoSlot) + std::to_string(k) + "_");
      auto formula = FormulaScript::Compila(*corpo, std::move(slots));
      if (formula && formula->Numerica()) m->formula = std::move(formula);
    }
    if (!m->formula) return nullptr;
  }
  return m;
}

}  // namespace

struct ModelosExecucao::Dados {
  GraficoEstudoPers& g;
  RelatorioCompila& rel;
  const TabelaChamadas* tabela = nullptr;
  std::unordered_map<std::string, std::unique_ptr<ModeloLinha>> modelosLinha, internos;

  // Bar fields as the script reads them, per bar.
  std::array<std::vector<double>, 7> campos;
  std::array<bool, 7> camposProntos{};

  bool sombraVerificada = false, sombra = false;

  std::vector<double> valores;  // scratch: one per slot

  // A template bound and evaluated at every bar of a range ahead of its
  // loop, all bars at once: bar de + j took colunas[k * n + j] for slot k,
  // and where feito[j] the numeric form gave resultado[j]. It stands while
  // `geracao` is the run's: a text for the script host other than a
  // template's own formula at a bar ends it, and the bars left go one by
  // one again. A template's own text (numbers, operators and the numeric
  // built-in functions) changes nothing a binding or the numeric form
  // reads, but for a global named after a built-in, which DoLote asks
  // again after every text.
  struct Lote {
    const ModeloLinha* modelo = nullptr;
    int linha = -1;
    int de = 0;
    size_t n = 0;
    uint64_t geracao = 0;
    uint64_t textos = 0;  // the run's texts when EmbutidasLivres was last asked
    std::vector<double> colunas, resultado;
    std::vector<uint8_t> feito, ligado;
  };
  void Devolve(Lote& lote) {
    if (pendente.lote == &lote) FixaPendente();
    lote.modelo = nullptr;
    g.memoria->Devolve(lote.colunas);
    g.memoria->Devolve(lote.resultado);
    g.memoria->Devolve(lote.feito);
    g.memoria->Devolve(lote.ligado);
  }
  uint64_t textos = 0;   // texts handed to the script host
  uint64_t geracao = 1;  // of those, the ones that end a lot, and one
  Lote loteLinha;        // of the line being evaluated

  // The evaluation the text way would have run last, not yet run in the
  // module: its text, or the template and values it is rebuilt from. An
  // evaluation taken from a lot keeps its place there, and its values are
  // copied out only when they are needed or the lot is given back.
  struct Pendente {
    bool ativo = false;
    const ModeloLinha* modelo = nullptr;
    std::vector<double> valores;
    std::string texto;
    const Lote* lote = nullptr;
    size_t barraLote = 0;
  } pendente;

  void FixaPendente() {
    if (!pendente.lote) return;
    const Lote& lote = *pendente.lote;
    const size_t quantos = pendente.modelo->nomes.size();
    pendente.valores.resize(quantos);
    for (size_t k = 0; k < quantos; ++k) pendente.valores[k] = lote.colunas[k * lote.n + pendente.barraLote];
    pendente.lote = nullptr;
  }

  // Whether bar b of template m has its evaluation in `lote`.
  bool DoLote(Lote& lote, const ModeloLinha& m, int linha, int b) {
    if (lote.modelo != &m || lote.linha != linha || lote.geracao != geracao || g.motor->PulaScript) return false;
    // A text run since may have named a global after a built-in function.
    if (lote.textos != textos) {
      if (!EmbutidasLivres()) return false;
      lote.textos = textos;
    }
    const long j = static_cast<long>(b) - lote.de;
    return j >= 0 && j < static_cast<long>(lote.n) && lote.feito[static_cast<size_t>(j)];
  }

  // The evaluation of bar b taken from `lote`, with what Executa leaves
  // behind it.
  double UsaLote(const Lote& lote, const ModeloLinha& m, int b) {
    ++rel.avaliacoesModelo;
    const size_t j = static_cast<size_t>(b - lote.de);
    pendente.ativo = true;
    pendente.modelo = &m;
    pendente.lote = &lote;
    pendente.barraLote = j;
    pendente.texto.clear();
    return lote.resultado[j];
  }

  // Binds template m at bars de..ate as Vincula does and evaluates the
  // bound bars at once. Only for a template whose bindings stay the same
  // while its bars are evaluated one by one: none reads the line being
  // evaluated or a later one at the bar before, nor a script value.
  void EnchLote(const ModeloLinha& m, int linha, int de, int ate, Lote& lote) {
    lote.modelo = nullptr;
    if (ate < de || !m.formula || m.formaNumero || !g.motor || g.motor->PulaScript || !EmbutidasLivres()) return;
    for (const NomeModelo& n : m.nomes)
      if (n.tipo == TipoNome::GlobA || (n.tipo == TipoNome::LinhaB && (!m.linha || n.indice >= linha)) ||
          (n.tipo == TipoNome::LinhaA && !m.linha))
        return;
    const size_t n = static_cast<size_t>(ate - de) + 1, quantos = m.nomes.size();
    // Every value read is written first: the arrays are taken as they come.
    Devolve(lote);
    lote.colunas = g.memoria->DuplosPorEscrever(quantos * n);
    lote.resultado = g.memoria->DuplosPorEscrever(n);
    lote.feito = g.memoria->Bytes(n);
    lote.ligado = g.memoria->Bytes(n);
    // Slot by slot over the bars, which binds as Vincula does bar by bar:
    // a binding reads nothing another one writes.
    if (planoModelo != &m || planoLinha != linha) FazPlano(m, linha);
    std::fill(lote.ligado.begin(), lote.ligado.end(), 1);
    std::vector<const double*> colunas(quantos);
    for (size_t k = 0; k < quantos; ++k) {
      double* coluna = lote.colunas.data() + k * n;
      colunas[k] = coluna;
      LigaColuna(m, k, linha, de, n, coluna, lote.ligado.data());
    }
    Contexto()->AvaliaFormulaNumeroColunas(*m.formula, colunas, n, lote.resultado.data(), lote.feito.data());
    for (size_t j = 0; j < n; ++j) lote.feito[j] &= lote.ligado[j];
    lote.modelo = &m;
    lote.linha = linha;
    lote.de = de;
    lote.n = n;
    lote.geracao = geracao;
    lote.textos = textos;
  }

  // The values an inner expression fixed for the run took at the bars a
  // call over it reached, kept for the next call over the same expression
  // (MAX and MIN of one range, say) so no bar is evaluated twice. Bars whose
  // value came from the script module's own run of the text are not kept:
  // the module may have changed since.
  struct ValoresGuardados {
    std::vector<double> valores;
    std::vector<uint8_t> estado;
  };
  std::unordered_map<const ModeloLinha*, ValoresGuardados> guardados;

  ContextoScript* Contexto() { return g.motor ? &g.motor->Contexto() : nullptr; }

  bool EmbutidasLivres() {
    if (!sombraVerificada) {
      sombraVerificada = true;
      sombra = false;
      if (ContextoScript* c = Contexto())
        for (std::string_view n : kEmbutidasNumericas) sombra = sombra || c->ExisteNome(n);
    }
    return !sombra;
  }

  double Campo(int campo, int k) {
    if (!camposProntos[campo]) {
      camposProntos[campo] = true;
      const SerieBarras& s = *g.serie;
      auto& v = campos[campo];
      v = g.memoria->Duplos(static_cast<size_t>(s.n()) + 1, 0);
      for (int i = 1; i <= s.n(); ++i) {
        double x = 0;
        switch (campo) {
          case 0: x = s.Fech(i); break;
          case 1: x = s.Abert(i); break;
          case 2: x = s.Max(i); break;
          case 3: x = s.Min(i); break;
          case 4: x = s.Vol(i); break;
          case 5: x = s.Neg(i); break;
          default: x = s.Reais(i); break;
        }
        v[i] = Arredonda15(x);
      }
    }
    return campos[campo][static_cast<size_t>(k)];
  }

  std::optional<double> Chamada(int slot, int b) {
    const auto& serie = tabela->ValoresFuncao[slot];
    if (!serie || b < 1 || b >= static_cast<int>(serie->size())) return std::nullopt;
    // The functions write their own number texts: the number beside each
    // is what the script reads.
    const double v = serie->Numeros()[static_cast<size_t>(b)];
    if (std::isnan(v)) return std::nullopt;
    return v;
  }

  std::optional<double> TextoLido(int linha, int k, bool vazioZero) {
    const std::vector<std::string>& serie = g.ValoresL[linha];
    if (k < 0 || k >= static_cast<int>(serie.size())) return vazioZero ? std::optional<double>(0) : std::nullopt;
    const auto& numeros = linhas[linha];
    if (k < static_cast<int>(numeros.size()) && !std::isnan(numeros[k])) return numeros[k];
    const std::string& t = serie[k];
    if (t.empty()) return vazioZero ? std::optional<double>(0) : std::nullopt;
    return ValorLiteral(t);
  }

  // What the lines' texts read as, where this run wrote them (NaN: unknown).
  std::array<std::vector<double>, 4> linhas;

  // The value a name has at bar b as the script would read its text; no
  // value when the text way would leave the name in the text, write an
  // empty text, or write a text whose reading is not a plain number.
  // Written to `saida` rather than returned as an optional: the value
  // comes back in a register, not through a stack slot read back at once.
  bool Valor(const ModeloLinha& m, const NomeModelo& n, int linha, int b, double& saida) {
    const SerieBarras* s = g.serie;
    switch (n.tipo) {
      case TipoNome::Var: return Poe(Arredonda15(g.fVar[n.indice]), saida);
      case TipoNome::Campo: {
        const int k = b - n.desloc;
        if (!s || k < 1 || k > s->n()) return false;  // no bar: empty or no position
        if ((n.indice == 4 && s->VolMarcado(k)) || (n.indice == 5 && s->NegMarcado(k)))
          return false;
        return Poe(Campo(n.indice, k), saida);
      }
      case TipoNome::Dia: {
        if (!g.dias || b < 0 || b >= kPosicoesEstudo) return false;
        const int32_t chave = n.desloc ? g.dias->ChaveDiaAnterior(b) : g.dias->ChaveDia(b);
        if (chave < kChaveDiaMinima || chave > kChaveDiaMaxima) return false;
        switch (n.indice) {
          case 0: return Poe(Arredonda15(g.dias->FechDia(chave)), saida);
          case 1: return Poe(Arredonda15(g.dias->AbertDia(chave)), saida);
          case 2: return Poe(Arredonda15(g.dias->MaxDia(chave)), saida);
          default: return Poe(Arredonda15(g.dias->MinDia(chave)), saida);
        }
      }
      case TipoNome::LinhaB:
        // A line: an element that is empty or cannot be read is "0"; inside a
        // built-in, the element's text as it is.
        return Poe(TextoLido(n.indice, b - 1, m.linha), saida);
      case TipoNome::LinhaA:
        if (m.linha) {
          // One replacement of the four names, skipped whole when an
          // earlier line's element cannot be read; line 1 reads none.
          for (int j = 0; j < linha; ++j)
            if (b < 0 || b >= static_cast<int>(g.ValoresL[j].size())) return false;
          if (n.indice >= linha) return Poe(0.0, saida);
        }
        return Poe(TextoLido(n.indice, b, false), saida);
      case TipoNome::Data:
      case TipoNome::Semana:
      case TipoNome::Hora: {
        const int k = b - n.desloc;
        if (!s || k < 1 || k > s->n()) return false;
        // The same conversions as the text way, from the bar's date text.
        if (n.tipo == TipoNome::Hora) {
          const std::string amdhm = DataHoraParaAMDHM(s->Data(k));
          return Poe(ValorLiteral(amdhm.substr(amdhm.size() - 4)), saida);
        }
        const auto amd = DataParaAMD(s->Data(k));
        if (!amd) return false;
        if (n.tipo == TipoNome::Data) return Poe(ValorLiteral(*amd), saida);
        // Inside a built-in the two weekdays go together: both need a bar.
        if (!m.linha && (b < 2 || b > s->n())) return false;
        const auto dia = DiaSemanaAMD(*amd);
        if (!dia) return false;
        return Poe(static_cast<double>(*dia), saida);
      }
      case TipoNome::GlobA: {
        if (b < 1 || b >= kPosicoesEstudo) return false;
        for (const auto& serie : g.ValoresGLOB)
          if (b >= static_cast<int>(serie.size())) return false;
        return Poe(Arredonda15(g.ValoresGLOB[n.indice][b - n.desloc]), saida);
      }
      case TipoNome::Chamada: return Poe(Chamada(n.indice, b), saida);
    }
    return false;
  }

  static bool Poe(std::optional<double> v, double& saida) {
    if (!v) return false;
    saida = *v;
    return true;
  }

  // How each slot of one template is bound in the loop over the bars that
  // evaluates it: straight from the array of numbers the name reads (the
  // bar less `desloc`, within de..ate) where it has one, else by Valor.
  struct Ligacao {
    const double* numeros = nullptr;  // null: Valor decides
    int desloc = 0;
    int de = 0, ate = -1;
  };
  const ModeloLinha* planoModelo = nullptr;  // the template `plano` binds; null: none
  int planoLinha = -1;
  std::vector<Ligacao> plano;

  // A built-in's result, a bar's price and a line's number kept by this run
  // are read from their arrays where Valor would read the same number; a NaN
  // there (no number kept, no result) still goes to Valor, which decides.
  void FazPlano(const ModeloLinha& m, int linha) {
    planoModelo = &m;
    planoLinha = linha;
    plano.assign(m.nomes.size(), Ligacao{});
    for (size_t k = 0; k < m.nomes.size(); ++k) {
      const NomeModelo& n = m.nomes[k];
      Ligacao& l = plano[k];
      switch (n.tipo) {
        case TipoNome::Chamada: {
          const auto& serie = tabela->ValoresFuncao[static_cast<size_t>(n.indice)];
          if (!serie) break;
          l = {serie->Numeros().data(), 0, 1, static_cast<int>(serie->size()) - 1};
          break;
        }
        case TipoNome::Campo:
          // Quantity and trades may be marked; a bar outside the series has no value.
          if (n.indice == 4 || n.indice == 5 || !g.serie || g.serie->n() < 1) break;
          Campo(n.indice, 1);
          l = {campos[static_cast<size_t>(n.indice)].data(), n.desloc, 1, g.serie->n()};
          break;
        case TipoNome::LinhaA:
        case TipoNome::LinhaB: {
          const auto& numeros = linhas[static_cast<size_t>(n.indice)];
          int ate = std::min(static_cast<int>(numeros.size()), static_cast<int>(g.ValoresL[static_cast<size_t>(n.indice)].size())) - 1;
          if (m.linha && n.tipo == TipoNome::LinhaA) {
            if (n.indice >= linha) break;  // "0", once the earlier lines are readable
            for (int j = 0; j < linha; ++j) ate = std::min(ate, static_cast<int>(g.ValoresL[static_cast<size_t>(j)].size()) - 1);
          }
          if (ate >= 0) l = {numeros.data(), n.desloc, 0, ate};
          break;
        }
        default: break;
      }
    }
  }

  // Fills `valores` for bar b; false when the bar must go the text way.
  bool Vincula(const ModeloLinha& m, int linha, int b) {
    if (planoModelo != &m || planoLinha != linha) FazPlano(m, linha);
    const size_t quantos = m.nomes.size();
    valores.resize(quantos);
    for (size_t k = 0; k < quantos; ++k) {
      double v;
      if (!LigaSlot(m, k, linha, b, v)) return false;
      valores[k] = v;
    }
    return true;
  }

  // Slot k of m at bars de to de + n - 1 into `coluna`, as LigaSlot binds
  // each; ligado[j] becomes 0 where it fails (a bar already 0 is left as
  // it is). The bars whose numbers the plan's array holds are copied in one
  // pass, and only those it holds no number for are bound one by one.
  void LigaColuna(const ModeloLinha& m, size_t k, int linha, int de, size_t n, double* coluna, uint8_t* ligado) {
    const Ligacao& l = plano[k];
    const auto um = [&](size_t j) {
      if (ligado[j] && !LigaSlot(m, k, linha, de + static_cast<int>(j), coluna[j])) ligado[j] = 0;
    };
    // Bar de + j reads the array at de + j - desloc, within l.de..l.ate.
    long j0 = static_cast<long>(n), j1 = j0;
    if (l.numeros) {
      j0 = std::max<long>(0, static_cast<long>(l.de) + l.desloc - de);
      j1 = std::min<long>(static_cast<long>(n), static_cast<long>(l.ate) + l.desloc - de + 1);
      if (j0 >= j1) j0 = j1 = static_cast<long>(n);
    }
    for (long j = 0; j < j0; ++j) um(static_cast<size_t>(j));
    if (j0 < j1) {
      const long base = static_cast<long>(de) - l.desloc;  // j0 + base is l.de or more
      const bool potencia = m.potencia[k] != 0;
      bool falta = false;
      for (long j = j0; j < j1; ++j) {
        const double v = l.numeros[base + j];
        coluna[j] = v;
        falta |= std::isnan(v) || (potencia && v < 0);
      }
      if (falta)
        for (long j = j0; j < j1; ++j)
          if (std::isnan(coluna[j]) || (potencia && coluna[j] < 0)) um(static_cast<size_t>(j));
    }
    for (long j = j1; j < static_cast<long>(n); ++j) um(static_cast<size_t>(j));
  }

  // Slot k of m at bar b into `v`, with the plan made for m; false when
  // the bar must go the text way.
  bool LigaSlot(const ModeloLinha& m, size_t k, int linha, int b, double& v) {
    const Ligacao& l = plano[k];
    const int i = b - l.desloc;
    if (!l.numeros || i < l.de || i > l.ate || std::isnan(v = l.numeros[i])) {
      if (!Valor(m, m.nomes[k], linha, b, v)) return false;
    }
    return !(m.potencia[k] && v < 0);
  }

  // The template's value with `valores` bound: what the script host gives
  // for the substituted text (0 for a failure).
  double Executa(const ModeloLinha& m) {
    ++rel.avaliacoesModelo;
    if (g.motor->PulaScript) return 0;
    double d = 0;
    if (!Contexto()->AvaliaFormulaNumero(*m.formula, valores, d) || !std::isfinite(d)) d = 0;
    pendente.ativo = true;
    pendente.modelo = &m;
    pendente.lote = nullptr;
    pendente.valores.swap(valores);  // the next binding rewrites `valores` whole
    pendente.texto.clear();
    return d;
  }

  std::string TextoDeValores(const ModeloLinha& m, const std::vector<double>& v) const {
    std::string t;
    const std::string& s = m.marcado;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] != '\x01') {
        t.push_back(s[i]);
        continue;
      }
      const size_t fim = s.find('\x02', i);
      t += TextoValor(v[static_cast<size_t>(std::stoi(s.substr(i + 1, fim - i - 1)))]);
      i = fim;
    }
    return t;
  }

  void AntesDoTexto(bool doModelo = false) {
    ++textos;
    if (!doModelo) ++geracao;  // what was evaluated ahead may read otherwise now
    sombraVerificada = false;  // the text may change the module
    planoModelo = nullptr;     // and a built-in computed after it, its result
    if (!pendente.ativo) return;
    pendente.ativo = false;
    FixaPendente();
    const std::string texto =
        pendente.modelo ? TextoDeValores(*pendente.modelo, pendente.valores) : pendente.texto;
    if (g.motor) ExecutaFormula(*g.motor, texto, 0);
  }
};

namespace {

// A built-in's inner expression evaluated once per bar, in whatever order
// the function asks, and answered from memory afterwards. Bars below 1 and
// the last evaluated value follow the function's own order, as on the text
// way. When it is done, the script evaluation the text way would have run
// last is left pending for the module.
class ValorExpressaoCompilado : public ValorExpressao {
 public:
  ValorExpressaoCompilado(ModelosExecucao::Dados& d, const ModeloLinha& m, std::string expressao,
                          bool datas)
      : d_(d), m_(m), texto_(d.g, std::move(expressao), datas) {
    const int ultima = std::max(0, std::min(d.g.Cf, d.g.serie ? d.g.serie->n() : 0));
    const size_t tamanho = static_cast<size_t>(ultima) + 1;
    // With a module name over a built-in numeric function the texts read
    // otherwise: nothing kept is taken then.
    if (m_.fixoNaRodada && d.EmbutidasLivres()) {
      const auto it = d.guardados.find(&m_);
      if (it != d.guardados.end() && it->second.estado.size() == tamanho) {
        valores_ = std::move(it->second.valores);
        estado_ = std::move(it->second.estado);
        d.guardados.erase(it);
        return;
      }
    }
    valores_ = d.g.memoria->Duplos(tamanho, 0);
    estado_ = d.g.memoria->Bytes(tamanho);
  }

  ~ValorExpressaoCompilado() override {
    d_.Devolve(lote_);
    if (m_.fixoNaRodada) {
      for (const int k : peloModulo_) estado_[static_cast<size_t>(k)] = 0;
      auto& g = d_.guardados[&m_];
      d_.g.memoria->Devolve(g.valores);
      d_.g.memoria->Devolve(g.estado);
      g.valores = std::move(valores_);
      g.estado = std::move(estado_);
    } else {
      d_.g.memoria->Devolve(valores_);
      d_.g.memoria->Devolve(estado_);
    }
    if (ultimoScript_ < 1) return;
    auto& p = d_.pendente;
    p.ativo = true;
    p.modelo = nullptr;
    p.lote = nullptr;
    p.texto = texto_.TextoNaBarra(ultimoScript_);
  }

 private:
  double Outro(int k) override {
    if (k < 1) {
      // The text way evaluates its empty text once here: it compiles to
      // nothing and gives 0.
      if (!avaliou_) ultimo_ = 0;
      avaliou_ = true;
      return ultimo_;
    }
    // Past the bars held (never asked by the functions): the text way.
    avaliou_ = true;
    d_.AntesDoTexto(true);
    std::string t = texto_.TextoNaBarra(k);
    const bool script = !LeValor(t);
    ultimo_ = AvaliaTextoExpressao(d_.g, t);
    if (script) ultimoScript_ = k;
    return ultimo_;
  }

  void Calcula(int k) override {
    if (m_.nomeSo) {
      // The name's value text read as a number is the value the name has
      // (what the script reads of it): no text to build and read back per
      // bar. A zero may be written "-0", which reads as -0: the text decides.
      double v;
      if (d_.Valor(m_, m_.nomes[0], 0, k, v) && std::isfinite(v) && v != 0) {
        valores_[k] = v;
        estado_[k] = 1;
        return;
      }
    }
    if (!loteFeito_ && m_.fixoNaRodada) {
      // The bars from the first one asked to the last, evaluated at once:
      // the functions visit them all, and an expression fixed for the run
      // gives the same value whenever it is evaluated.
      loteFeito_ = true;
      d_.EnchLote(m_, 0, k, static_cast<int>(estado_.size()) - 1, lote_);
    }
    if (d_.DoLote(lote_, m_, 0, k)) {
      valores_[k] = Arredonda15(d_.UsaLote(lote_, m_, k));
      estado_[k] = 2;
      return;
    }
    if (!m_.formaNumero && d_.EmbutidasLivres() && d_.Vincula(m_, 0, k)) {
      valores_[k] = Arredonda15(d_.Executa(m_));
      estado_[k] = 2;
      return;
    }
    if (!m_.formaNumero) ++d_.rel.recaidas;
    std::string t = texto_.TextoNaBarra(k);
    if (const auto v = LeValor(t)) {
      valores_[k] = *v;
      estado_[k] = 1;
      return;
    }
    d_.AntesDoTexto(true);
    ++d_.rel.avaliacoesTexto;
    valores_[k] = AvaliaTextoExpressao(d_.g, t);
    estado_[k] = 2;
    if (m_.fixoNaRodada) peloModulo_.push_back(k);
  }

  ModelosExecucao::Dados& d_;
  const ModeloLinha& m_;
  ValorExpressaoTexto texto_;
  std::vector<int> peloModulo_;  // bars evaluated by the module's run of their text
  ModelosExecucao::Dados::Lote lote_;
  bool loteFeito_ = false;
};

}  // namespace

ModelosExecucao::ModelosExecucao(GraficoEstudoPers& g, RelatorioCompila& rel)
    : d_(std::make_unique<Dados>(Dados{g, rel})) {}
ModelosExecucao::~ModelosExecucao() {
  d_->Devolve(d_->loteLinha);
  for (auto& v : d_->campos) d_->g.memoria->Devolve(v);
  for (auto& v : d_->linhas) d_->g.memoria->Devolve(v);
  for (auto& [m, v] : d_->guardados) {
    d_->g.memoria->Devolve(v.valores);
    d_->g.memoria->Devolve(v.estado);
  }
}

void ModelosExecucao::Prepara(const std::array<std::string, 4>& formulas, const TabelaChamadas& tabela) {
  d_->tabela = &tabela;
  // Numbers are kept only for the lines some formula reads.
  for (int l = 0; l < 4; ++l) {
    const std::string nome = "L" + std::to_string(l + 1) + "_";
    bool lida = false;
    for (const std::string& f : formulas) lida = lida || Contem(f, nome);
    d_->g.memoria->Devolve(d_->linhas[l]);
    if (lida) d_->linhas[l] = d_->g.memoria->Duplos(kPosicoesEstudo, std::numeric_limits<double>::quiet_NaN());
  }
}

void ModelosExecucao::Gravou(int linha, int b, double numero) {
  auto& l = d_->linhas[static_cast<size_t>(linha)];
  if (b >= 0 && b < static_cast<int>(l.size())) l[static_cast<size_t>(b)] = numero;
}

const ModeloLinha* ModelosExecucao::Modelo(const std::string& formula) {
  if (!d_->tabela || !d_->g.motor || !d_->g.serie || !d_->g.memoria) return nullptr;
  // Built when first asked, once the calls it reads are computed (a call
  // not computed yet would stay in the text).
  auto& m = d_->modelosLinha[formula];
  if (!m) m = ConstroiModelo(formula, true, false, *d_->tabela);
  return m.get();
}

bool ModelosExecucao::Avalia(const ModeloLinha& m, int linha, int b, bool globais, double& numero,
                             std::string& texto, bool& semScript) {
  Dados& d = *d_;
  semScript = false;
  if (m.formaNumero) return false;  // the text may be a number: the text way is as cheap
  double v;
  if (d.DoLote(d.loteLinha, m, linha, b)) {
    v = d.UsaLote(d.loteLinha, m, b);
    semScript = true;
  } else {
    if (!d.EmbutidasLivres() || !d.Vincula(m, linha, b)) {
      ++d.rel.recaidas;
      return false;
    }
    v = d.Executa(m);
  }
  if (globais) d.g.motor->PastaIntegra.clear();
  texto = TextoValor(v, numero);
  return true;
}

std::unique_ptr<ValorExpressao> ModelosExecucao::AvaliadorCompilado(const std::string& expressao,
                                                                    bool datas) {
  if (!d_->tabela || !d_->g.motor || !d_->g.serie || !d_->g.memoria) return nullptr;
  auto& m = d_->internos[expressao + (datas ? "\x01" : "")];
  if (!m) m = ConstroiModelo(expressao, false, datas, *d_->tabela);
  if (!m) return nullptr;
  return std::make_unique<ValorExpressaoCompilado>(*d_, *m, expressao, datas);
}

bool ModelosExecucao::ValorDaChamada(const ModeloLinha& m, int b, double& numero) const {
  if (!m.chamadaSo || b < 1 || b >= kPosicoesEstudo) return false;
  const std::optional<double> v = d_->Chamada(m.nomes[0].indice, b);
  if (!v) return false;
  numero = *v;
  return true;
}

const std::vector<double>* ModelosExecucao::NumerosDaChamada(const ModeloLinha& m) const {
  if (!m.chamadaSo) return nullptr;
  const auto& serie = d_->tabela->ValoresFuncao[static_cast<size_t>(m.nomes[0].indice)];
  return serie ? &serie->Numeros() : nullptr;
}

void ModelosExecucao::AvaliaAdiante(const ModeloLinha& modelo, int linha, int de, int ate) {
  if (modelo.chamadaSo) return;  // its bars take the call's numbers
  d_->EnchLote(modelo, linha, de, ate, d_->loteLinha);
}

void ModelosExecucao::AntesDoTexto(bool doModelo) { d_->AntesDoTexto(doModelo); }

}  // namespace qv
