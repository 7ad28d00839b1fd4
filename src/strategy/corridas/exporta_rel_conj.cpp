#include "strategy/corridas/exporta_rel_conj.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

#include "common/excel_file.h"
#include "platform/numeros.h"
#include "platform/processos.h"
#include "platform/textos.h"

namespace qv {

namespace {

constexpr size_t kAdiante = 4;  // rows fetched ahead
// The rows made into cells at a time (about a buffer of records), and the
// most helper threads that make them.
constexpr size_t kLinhasPorParte = 1000;
constexpr size_t kMaisAjudantes = 3;
constexpr size_t kBytesPorLinha = 300;  // about a row's records
constexpr int kBordas = 8 | 16 | 32 | 64;
constexpr int kEsquerda = ExcelFile::AlinhaEsquerda;
constexpr int kEsquerdaBordas = ExcelFile::AlinhaEsquerda | kBordas;  // 121
constexpr int kDireitaBordas = ExcelFile::AlinhaDireita | kBordas;    // 123

// How a sheet column's shown text becomes a number cell: as it stands,
// without its parentheses, or without its parentheses, "R$" and blanks.
enum class Celula { Numero, SemParenteses, SemMoeda };

// The shown text without its parentheses (and, for the money columns, its
// "R$" and blanks), in one pass, into `r` (its room reused from cell to
// cell).
std::string_view Limpa(const std::string& t, bool moeda, std::string& r) {
  r.resize(t.size());
  char* saida = r.data();
  size_t n = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '(' || c == ')') continue;
    if (moeda && c == ' ') continue;
    if (moeda && c == 'R' && i + 1 < t.size() && t[i + 1] == '$') {
      ++i;
      continue;
    }
    saida[n++] = c;
  }
  return std::string_view(saida, n);
}

bool Digito(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// A number cell's value as LeNumero reads the text Limpa leaves, without
// building that text. What Limpa drops at either end is skipped as it
// skips it; what is left, in the plain shown form [-]digits (in groups of
// three after "." when grouped)[,decimals] of at most 15 digits, is read by
// the very division LeNumero makes of it. Any other text (a blank or a
// parenthesis inside, an exponent, a "+", an empty cell) takes the whole
// road through Limpa and LeNumero. False when the cell holds no number.
// (A plain result, not an optional: the value stays in a register on its
// way to the cell.)
template <Celula tipo>
bool LeCelula(const std::string& t, std::string& limpo, double& valor) {
  constexpr bool tira = tipo != Celula::Numero;
  constexpr bool moeda = tipo == Celula::SemMoeda;
  const char* p = t.data();
  size_t i = 0, fim = t.size();
  if constexpr (tira) {
    for (;;) {
      if (i < fim && (p[i] == '(' || p[i] == ')' || (moeda && p[i] == ' '))) {
        ++i;
      } else if (moeda && i + 1 < fim && p[i] == 'R' && p[i + 1] == '$') {
        i += 2;
      } else {
        break;
      }
    }
    while (fim > i && (p[fim - 1] == ')' || p[fim - 1] == '(' || (moeda && p[fim - 1] == ' '))) --fim;
  }
  bool lido = false;
  do {
    const bool negativo = i < fim && p[i] == '-';
    i += negativo;
    uint64_t mantissa = 0;
    const size_t inicio = i;
    while (i < fim && Digito(p[i])) mantissa = mantissa * 10 + static_cast<uint64_t>(p[i++] - '0');
    size_t digitos = i - inicio;
    if (i < fim && p[i] == '.') {
      // Grouped: 1 to 3 digits, then groups of exactly three.
      if (digitos == 0 || digitos > 3) break;
      bool grupos = true;
      while (i < fim && p[i] == '.') {
        if (fim - i < 4 || !Digito(p[i + 1]) || !Digito(p[i + 2]) || !Digito(p[i + 3])) {
          grupos = false;
          break;
        }
        mantissa = mantissa * 1000 + static_cast<uint64_t>(p[i + 1] - '0') * 100 +
                   static_cast<uint64_t>(p[i + 2] - '0') * 10 + static_cast<uint64_t>(p[i + 3] - '0');
        i += 4;
        digitos += 3;
      }
      if (!grupos || (i < fim && Digito(p[i]))) break;
    }
    size_t decimais = 0;
    if (i < fim && p[i] == ',') {
      const size_t virgula = ++i;
      while (i < fim && Digito(p[i])) mantissa = mantissa * 10 + static_cast<uint64_t>(p[i++] - '0');
      decimais = i - virgula;
    }
    if (i != fim || digitos + decimais == 0 || digitos + decimais > 15) break;
    static constexpr double kPotencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // The sign by its bit, as LeNumero's negation sets it, with no branch.
    // (A whole number needs no division: x / 1 is x.)
    const double inteiro = static_cast<double>(mantissa);
    const double v = decimais == 0 ? inteiro : inteiro / kPotencias[decimais];
    valor = std::bit_cast<double>(std::bit_cast<uint64_t>(v) ^ (static_cast<uint64_t>(negativo) << 63));
    lido = true;
  } while (false);
  if (lido) return true;
  const std::optional<double> n = LeNumero(tira ? Limpa(t, moeda, limpo) : std::string_view(t));
  if (n) valor = *n;
  return n.has_value();
}

// The cells of one row after another, all in the data rows' font and
// alignment; a failure of the file is kept, a number that does not read
// (an empty cell) is no cell.
struct Linhas {
  ExcelFile::BlocoCelulas& x;
  int& erro;
  const ExcelFile::AtributosCelula dado = *ExcelFile::Atributos(ExcelFile::Fonte1, kDireitaBordas, 0);
  std::string limpo;
  int linha = 0;
  const LinhaRelConj* l = nullptr;

  void Guarda(int e) {
    if (e != 0 && erro == 0) erro = e;
  }
  void Texto(int coluna) { Guarda(x.GravaCelulaTexto(linha, coluna, dado, l->texto[static_cast<size_t>(coluna)])); }
  // "Result (%)": cleaned as the money columns, but it stays text.
  void TextoSemMoeda(int coluna) {
    Guarda(x.GravaCelulaTexto(linha, coluna, dado, Limpa(l->texto[static_cast<size_t>(coluna)], true, limpo)));
  }
  template <Celula tipo>
  void Numero(int coluna) {
    double v;
    if (LeCelula<tipo>(l->texto[static_cast<size_t>(coluna)], limpo, v)) Guarda(x.GravaCelulaNumero(linha, coluna, dado, v));
  }
  // Sheet column c takes the row's sub-item c.
  void Escreve(const LinhaRelConj& esta, int numero) {
    l = &esta;
    linha = numero;
    Texto(1);                               // Papel / Parâmetros
    Numero<Celula::Numero>(2);              // Operações
    Texto(3);                               // Últ Aberta
    Numero<Celula::Numero>(4);              // Op Ganh
    Texto(5);                               // Acertos
    Numero<Celula::Numero>(6);              // Op Perd
    Numero<Celula::Numero>(7);              // Max Ganh
    Numero<Celula::Numero>(8);              // Max Perd
    Numero<Celula::Numero>(9);              // Maior Ganho
    Numero<Celula::SemParenteses>(10);      // Maior Perda
    Numero<Celula::SemMoeda>(11);           // Custos
    Numero<Celula::SemMoeda>(12);           // Result ($)
    TextoSemMoeda(13);                      // Result (%)
    Numero<Celula::SemMoeda>(14);           // Saldo ($)
  }
};

// Rows de to ate (not included) of the table, as sheet rows from de + 4.
void EscreveLinhas(const std::vector<const LinhaRelConj*>& linhas, size_t de, size_t ate,
                   ExcelFile::BlocoCelulas& bloco, int& erro) {
  Linhas escritor{bloco, erro};
  for (size_t k = de; k < ate; ++k) {
    // Rows lie apart in memory (a sorted table is in no address order):
    // the texts of the rows ahead are fetched while this one is written.
    // The long texts (the symbol or the parameters, the last open trade)
    // lie elsewhere again: theirs are fetched once their row's are in.
    if (k + 2 * kAdiante < ate) {
      const char* proxima = reinterpret_cast<const char*>(&linhas[k + 2 * kAdiante]->texto[1]);
      for (size_t b = 0; b < 14 * sizeof(std::string); b += 64) __builtin_prefetch(proxima + b);
    }
    if (k + kAdiante < ate) {
      const auto& textos = linhas[k + kAdiante]->texto;
      for (size_t c = 1; c <= 14; ++c) __builtin_prefetch(textos[c].data());
    }
    escritor.Escreve(*linhas[k], static_cast<int>(k) + 4);
  }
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
  resumo.filtros.DiasFiltradas.clear();
  resumo.filtros.SemanasFiltradas.clear();
  resumo.filtros.HoraMinsFiltradas.clear();
  resumo.filtros.MinutosFiltradas.clear();
  std::vector<std::string> bloco = LinhasResumo(resumo, false);
  if (resumo.filtros.HorasFiltradas.empty()) bloco.pop_back();  // the blank row
  for (size_t k = 0; k < bloco.size(); ++k) {
    if (bloco[k].empty() && k + 2 == bloco.size() && !resumo.filtros.HorasFiltradas.empty()) continue;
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
  // The rows are made into cells in parts of about a buffer each, by
  // helper threads and by this one, and the parts go into the file in their
  // order as soon as each is made, so the file takes one while the next are
  // being made. The first failure in that order is the one kept.
  const size_t total = t.linhas.size();
  const size_t partes = std::max<size_t>(1, (total + kLinhasPorParte - 1) / kLinhasPorParte);
  std::vector<ExcelFile::BlocoCelulas> blocos(partes);
  std::vector<int> erros(partes, 0);
  const auto feitas = std::make_unique<std::atomic<bool>[]>(partes);
  std::atomic<size_t> proxima{0};
  // Takes the next part no one has taken; false when none is left.
  auto faz = [&] {
    const size_t parte = proxima.fetch_add(1);
    if (parte >= partes) return false;
    const size_t de = parte * kLinhasPorParte, ate = std::min(total, de + kLinhasPorParte);
    try {
      blocos[parte].Prepara((ate - de) * kBytesPorLinha);
      EscreveLinhas(t.linhas, de, ate, blocos[parte], erros[parte]);
    } catch (const std::bad_alloc&) {
      erros[parte] = ExcelFile::ErroMemoria;
    }
    feitas[parte].store(true);
    feitas[parte].notify_all();
    return true;
  };
  std::vector<std::thread> ajudantes;
  const size_t nucleos = NucleosDoProcesso();
  const size_t quantos = std::min({partes - 1, kMaisAjudantes, nucleos > 1 ? nucleos - 1 : 0});
  for (size_t a = 0; a < quantos; ++a) {
    try {
      ajudantes.emplace_back([&] {
        while (faz()) {
        }
      });
    } catch (const std::system_error&) {
      break;  // no more threads to be had: this one makes the rest
    }
  }
  for (size_t p = 0; p < partes; ++p) {
    // A part not yet made is helped along by making the next one free.
    while (!feitas[p].load()) {
      if (!faz()) feitas[p].wait(false);
    }
    guarda(erros[p]);
    guarda(x.AcrescentaBloco(blocos[p]));
    blocos[p] = ExcelFile::BlocoCelulas();
  }
  for (std::thread& a : ajudantes) a.join();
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
