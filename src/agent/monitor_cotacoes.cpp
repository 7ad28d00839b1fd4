/*
 * Turns a quote page into price and time texts, and those into spreadsheet cells. LePaginaMonitor
 * walks the page from front to back over a single TextoPagina whose text only shrinks, so its
 * searches must run in the order in which the page carries its parts. ValorMonitor normalises each
 * price on the way. CelulasDoSlot then pairs what was read with the cell addresses kept in the DDE
 * settings.
 */
#include "agent/monitor_cotacoes.h"

#include <cstdint>

#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

namespace qv {
namespace {

// The working text of a page read, cut further on at each step. A search
// that finds nothing counts as found just before the text; a cut beyond its
// end leaves the text as it is.
class TextoPagina {
 public:
  explicit TextoPagina(std::string_view t) : t_(t) {}
  void CortaApos(std::string_view busca, long deslocamento) {
    const size_t p = t_.find(busca);
    // A miss still cuts: npos becomes -1 before the offset is added, so offset 49 drops 48
    // characters, while offset 1 lands on 0 and drops nothing.
    const long inicio = (p == std::string_view::npos ? -1L : static_cast<long>(p)) + deslocamento;
    if (inicio < 0 || static_cast<size_t>(inicio) > t_.size()) return;
    t_.remove_prefix(static_cast<size_t>(inicio));
  }
  std::string_view AteMenor() const { return t_.substr(0, t_.find('<')); }

 private:
  std::string_view t_;
};

// The offset spans the cell's tag up to its value, so it depends on the exact length of that
// markup. The cut stays in `t`, and the next search goes on from there.
std::optional<std::string> ProximoValor(TextoPagina& t) {
  t.CortaApos("<td align", 49);
  return ValorMonitor(t.AteMenor());
}

}  // namespace

std::optional<std::string> ValorMonitor(std::string_view texto) {
  std::string digitos;
  for (char c : texto) {
    if (c == ',' || c == '.') continue;
    if (c < '0' || c > '9') return std::nullopt;
    digitos += c;
  }
  while (digitos.size() > 1 && digitos[0] == '0') digitos.erase(0, 1);
  // Text made only of separators ends up empty here. Seventeen digits at most keep stoull within
  // 64 bits, so it cannot throw.
  if (digitos.empty() || digitos.size() > 17) return std::nullopt;
  const uint64_t n = std::stoull(digitos);
  std::string r = std::to_string(n / 100);
  const unsigned centavos = static_cast<unsigned>(n % 100);
  // 123456 splits into 1234 and 56 and gives "1234,56"; 3710 loses its last zero and gives "37,1";
  // 500 gives just "5".
  if (centavos) {
    r += ',' + std::string(1, static_cast<char>('0' + centavos / 10));
    if (centavos % 10) r += static_cast<char>('0' + centavos % 10);
  }
  return r;
}

std::optional<CotacaoMonitor> LePaginaMonitor(std::string_view pagina, std::string_view ticker) {
  if (pagina.size() > kMaxPaginaMonitor) return std::nullopt;
  TextoPagina t(pagina);
  t.CortaApos("<td><b><font face=\"Arial\" size=\"2\">" + std::string(ticker), 35);
  // The search also stops at a longer ticker that begins the same way; comparing the whole cell
  // text rejects it.
  if (t.AteMenor() != ticker) return std::nullopt;
  CotacaoMonitor q;
  q.fech = ProximoValor(t);
  t.CortaApos("Lote:", 5);
  t.CortaApos("<td align", 61);
  std::string celula(t.AteMenor());
  const size_t dp = celula.find(':');
  // Two characters are kept after the first colon: "12/05/2006 17:45:10" becomes "12/05/2006
  // 17:45", then "12/05/06 17:45" below.
  std::string data = celula.substr(0, dp == std::string::npos ? 2 : dp + 3);
  for (size_t p; (p = data.find("/2006")) != std::string::npos;) data.replace(p, 5, "/06");
  q.dataHora = data;
  t.CortaApos("M&aacute;ximo", 1);
  q.max = ProximoValor(t);
  t.CortaApos("M&iacute;nimo", 1);
  q.min = ProximoValor(t);
  t.CortaApos("Abertura", 1);
  q.abert = ProximoValor(t);
  return q;
}

bool SlotMonitorAtivo(std::string_view chk) {
  const size_t sep = chk.find_first_of(",.");
  const std::string_view inteira = chk.substr(0, sep);
  const std::string_view frac = sep == std::string_view::npos ? std::string_view() : chk.substr(sep + 1);
  // Nine digits at most keep stol in range. "1,5" and "01" are active, "10" is not.
  if (inteira.empty() || inteira.size() > 9) return false;
  for (std::string_view parte : {inteira, frac})
    for (char c : parte)
      if (c < '0' || c > '9') return false;
  return std::stol(std::string(inteira)) == 1;
}

int ColunaExcel(std::string_view letras) {
  if (letras.empty() || letras.size() > 2) return 0;
  int n = 0;
  for (char c : letras) {
    if (c < 'A' || c > 'Z') return 0;
    // "IV" gives 9 * 26 + 22 = 256, the last column accepted; "IW" gives 257 and so 0.
    n = n * 26 + (c - 'A' + 1);
  }
  return n <= 256 ? n : 0;
}

std::string MacroFeed() {
  return "[ACTIVATE(\"SHEET1\")][SELECT(\"R1C1:R5C2\")][NEW(2,1)][ARRANGE.ALL()]";
}

std::vector<CelulaFeed> CelulasDoSlot(int slot, const CotacaoMonitor& q) {
  std::vector<CelulaFeed> celulas;
  const std::string n = std::to_string(slot);
  const std::pair<const char*, const std::optional<std::string>*> campos[] = {
      {"Abert", &q.abert}, {"Fech", &q.fech}, {"Max", &q.max}, {"Min", &q.min}, {"DataHora", &q.dataHora}};
  for (const auto& [nome, valor] : campos) {
    const std::string cel = LeConfig(kAplicacao, "DDE", std::string(nome) + n);
    if (cel.empty() || !*valor) continue;
    const size_t traco = cel.find('-');
    if (traco == std::string::npos) continue;  // no column: no cell to write
    const std::string linha = cel.substr(traco + 1);
    // "B-5" leaves "5" here and "B" for the column, so row 5, column 2. The length limit keeps
    // stoi in range.
    if (linha.empty() || linha.size() > 5 || linha.find_first_not_of("0123456789") != std::string::npos) continue;
    const int coluna = ColunaExcel(cel.substr(0, traco));
    if (coluna == 0 || std::stoi(linha) == 0) continue;
    celulas.push_back({std::stoi(linha), coluna, **valor});
  }
  return celulas;
}

}  // namespace qv
