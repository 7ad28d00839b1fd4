#include "strategy/corridas/exporta_rel_conj.h"

#include <cstdio>

#include "common/excel_file.h"
#include "platform/numeros.h"
#include "platform/textos.h"

namespace qv {

namespace {

constexpr size_t kAdiante = 4;  // rows fetched ahead
constexpr int kBordas = 8 | 16 | 32 | 64;
constexpr int kEsquerda = ExcelFile::AlinhaEsquerda;
constexpr int kEsquerdaBordas = ExcelFile::AlinhaEsquerda | kBordas;  // 121
constexpr int kDireitaBordas = ExcelFile::AlinhaDireita | kBordas;    // 123

// Sheet columns 1 to 14: how the shown text becomes the cell.
enum class Celula { Texto, Numero, SemParenteses, SemMoeda };
constexpr Celula kCelulas[14] = {Celula::Texto,  Celula::Numero,        Celula::Texto,    Celula::Numero,
                                 Celula::Texto,  Celula::Numero,        Celula::Numero,   Celula::Numero,
                                 Celula::Numero, Celula::SemParenteses, Celula::SemMoeda, Celula::SemMoeda,
                                 Celula::SemMoeda, Celula::SemMoeda};

// The shown text without its parentheses (and, for the money columns, its
// "R$" and blanks), in one pass, into `r` (reused from cell to cell).
void Limpa(const std::string& t, bool moeda, std::string& r) {
  r.clear();
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '(' || c == ')') continue;
    if (moeda && c == ' ') continue;
    if (moeda && c == 'R' && i + 1 < t.size() && t[i + 1] == '$') {
      ++i;
      continue;
    }
    r.push_back(c);
  }
}

// A number cell's value as LeNumero reads the text Limpa leaves, without
// building that text: the characters Limpa drops are skipped as it skips
// them, and the plain shown form, [-]digits in groups of three with "."
// [,decimals] of at most 15 digits, is read by the very division LeNumero
// makes of it. Any other form (blanks, an exponent, a "+", an empty cell)
// takes the whole road through Limpa and LeNumero. False when the cell
// holds no number. (A plain result, not an optional: the value stays in a
// register on the way to the cell.)
bool LeCelula(const std::string& t, Celula tipo, std::string& limpo, double& valor) {
  const bool tira = tipo != Celula::Numero;
  const bool moeda = tipo == Celula::SemMoeda;
  const char* p = t.data();
  const size_t n = t.size();
  uint64_t mantissa = 0;
  int digitos = 0, decimais = 0, noGrupo = 0;
  bool negativo = false, agrupado = false, virgula = false, algum = false, simples = true;
  for (size_t i = 0; i < n && simples; ++i) {
    const char c = p[i];
    if (c >= '0' && c <= '9') {
      mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
      ++digitos;
      if (virgula) ++decimais;
      else ++noGrupo;
      algum = true;
      continue;
    }
    if (tira && (c == '(' || c == ')')) continue;
    if (moeda && c == ' ') continue;
    if (moeda && c == 'R' && i + 1 < n && p[i + 1] == '$') {
      ++i;
      continue;
    }
    if (c == '-' && !algum) {
      negativo = algum = true;
    } else if (c == '.' && !virgula && noGrupo >= 1 && noGrupo <= 3 && (!agrupado || noGrupo == 3)) {
      agrupado = true;
      noGrupo = 0;
    } else if (c == ',' && !virgula) {
      virgula = algum = true;
    } else {
      simples = false;
    }
  }
  if (simples && digitos >= 1 && digitos <= 15 && (!agrupado || noGrupo == 3)) {
    static constexpr double kPotencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double v = static_cast<double>(mantissa) / kPotencias[decimais];
    valor = negativo ? -v : v;
    return true;
  }
  std::optional<double> lido;
  if (tira) Limpa(t, moeda, limpo);
  lido = LeNumero(tira ? std::string_view(limpo) : std::string_view(t));
  if (lido) valor = *lido;
  return lido.has_value();
}

}  // namespace

ResultadoPlanilhaCorrida ExportaRelConj(const std::string& arquivo, const TabelaRelConj& t) {
  ResultadoPlanilhaCorrida r;
  if (t.linhas.size() + 3 > static_cast<size_t>(kLinhasPlanilha)) {
    r.fim = FimPlanilhaCorrida::Grande;
    r.mensagem = "As " + std::to_string(t.linhas.size()) + " linhas da tabela não cabem numa planilha (máximo de " +
                 std::to_string(kLinhasPlanilha - 3) + "). Nada foi gravado.";
    return r;
  }
  ExcelFile x;
  int erro = 0;
  // A cell whose number does not read is left out; any other failure is
  // the file's.
  auto guarda = [&](int e) {
    if (e != 0 && e != ExcelFile::ErroTipo && erro == 0) erro = e;
  };
  guarda(x.CreateFile(arquivo));
  guarda(x.SetMargin(ExcelFile::MargemSuperior, 1.0));
  guarda(x.SetMargin(ExcelFile::MargemEsquerda, 0.3));
  guarda(x.SetMargin(ExcelFile::MargemDireita, 0.3));
  guarda(x.SetMargin(ExcelFile::MargemInferior, 0.3));
  guarda(x.SetFont("Arial", 10, 0));
  guarda(x.SetFont("Arial", 10, ExcelFile::FonteNegrito));
  guarda(x.SetFont("Arial", 11, ExcelFile::FonteNegrito | ExcelFile::FonteSublinhado));
  guarda(x.SetFont("Verdana", 12, ExcelFile::FonteNegrito));
  for (int c = 1; c <= 16; ++c) {
    if (c == 15) continue;
    const int largura = c <= 11 ? 10 : c == 12 || c == 14 ? 15 : c == 13 ? 13 : 70;
    guarda(x.SetColumnWidth(c, c, largura));
  }
  guarda(x.SetHeader(t.titulo));
  guarda(x.WriteValue(ExcelFile::CelulaTexto, ExcelFile::Fonte3, kEsquerda, 0, 1, 1, t.titulo));
  guarda(x.WriteValue(ExcelFile::CelulaTexto, ExcelFile::Fonte1, kEsquerda, 0, 2, 1, Substitui(t.lblDet, "\r\n", " - ")));

  // The settings block: only the excluded hours among the filters, after
  // a row left blank.
  ResumoEstrategia resumo = t.resumo;
  resumo.descricao = Substitui(resumo.descricao, ".m.", "/");
  resumo.DiasFiltradas.clear();
  resumo.SemanasFiltradas.clear();
  resumo.HoraMinsFiltradas.clear();
  resumo.MinutosFiltradas.clear();
  std::vector<std::string> bloco = LinhasResumo(resumo, false);
  if (resumo.HorasFiltradas.empty()) bloco.pop_back();  // the blank row
  for (size_t k = 0; k < bloco.size(); ++k) {
    if (bloco[k].empty() && k + 2 == bloco.size() && !resumo.HorasFiltradas.empty()) continue;
    guarda(x.WriteValue(ExcelFile::CelulaTexto, ExcelFile::Fonte4, kEsquerdaBordas, 0, static_cast<int>(k) + 1, 16,
                        bloco[k]));
  }

  static const char* const titulos[14] = {"Papel",
                                          "Total de Operações",
                                          "Última operação ainda em aberto",
                                          "Operações Ganhadoras",
                                          "Percentual de Acerto",
                                          "Operações Perdedoras",
                                          "Máximo de ganhos seguidos",
                                          "Máximo de perdas seguidas",
                                          "Operação com maior ganho",
                                          "Operação com maior perda",
                                          "Corret + Emolumentos (R$)",
                                          "Resultado (R$)",
                                          "Resultado (%)",
                                          "Saldo Final (R$)"};
  for (int c = 0; c < 14; ++c)
    guarda(x.WriteValue(ExcelFile::CelulaTexto, ExcelFile::Fonte2, kEsquerdaBordas, 0, 3, c + 1,
                        std::string(titulos[c])));
  // Every data cell has the same attributes; the cleaned text is reused
  // from cell to cell.
  const ExcelFile::AtributosCelula dado = *ExcelFile::Atributos(ExcelFile::Fonte1, kDireitaBordas, 0);
  std::string limpo;
  for (size_t k = 0; k < t.linhas.size(); ++k) {
    const LinhaRelConj& l = *t.linhas[k];
    const int linha = static_cast<int>(k) + 4;
    // Rows lie apart in memory (a sorted table is in no address order):
    // the texts of a row a few ahead are fetched while this one is written.
    if (k + kAdiante < t.linhas.size()) {
      const char* proxima = reinterpret_cast<const char*>(&t.linhas[k + kAdiante]->texto[1]);
      for (size_t b = 0; b < 14 * sizeof(std::string); b += 64) __builtin_prefetch(proxima + b);
    }
    for (int c = 0; c < 14; ++c) {
      const std::string& shown = l.texto[static_cast<size_t>(c + 1)];
      const Celula tipo = kCelulas[c];
      if (tipo == Celula::Texto) {
        guarda(x.GravaCelulaTexto(linha, c + 1, dado, shown));
      } else if (c == 12) {
        // "Result (%)" is cleaned as the money columns but stays text.
        Limpa(shown, true, limpo);
        guarda(x.GravaCelulaTexto(linha, c + 1, dado, limpo));
      } else if (double n; LeCelula(shown, tipo, limpo, n)) {
        // A number that does not read (an empty cell) is no cell.
        guarda(x.GravaCelulaNumero(linha, c + 1, dado, n));
      }
    }
  }
  guarda(x.CloseFile());
  r.erro = erro;
  if (erro == 0)
    r.fim = FimPlanilhaCorrida::Gravada;
  else
    r.mensagem = "Não foi possível gravar a planilha " + arquivo + " (erro " + std::to_string(erro) + ").";
  return r;
}

std::string NomePropostoRelConj(const std::string& titulo, const DataHora& a) {
  char quando[32];
  std::snprintf(quando, sizeof quando, "%02d-%02d-%04d %02d.%02d.%02d", a.dia, a.mes, a.ano, a.hora, a.minuto,
                a.segundo);
  // A caption never carries "/" or ":"; a name made of it stays one file.
  return std::string(quando) + " " + Substitui(Substitui(titulo, "/", "-"), ":", ".");
}

}  // namespace qv
