/*
 * Turns a table of trades into a one-page workbook and proposes a file name for it. The size check
 * comes before any file is created, so a refusal leaves nothing on disk. After that the summary
 * lines, the headings and the trade rows go through one writer, whose first error decides the
 * outcome.
 */
#include "strategy/corridas/planilha_corrida.h"

#include <cstdio>
#include <vector>

#include "common/excel_file.h"
#include "platform/numeros.h"
#include "strategy/backtest/planilha_backtest.h"

namespace qv {

namespace {

constexpr int kEsquerdaBordas = ExcelFile::AlinhaEsquerda | 8 | 16 | 32 | 64;
constexpr int kDireitaBordas = ExcelFile::AlinhaDireita | 8 | 16 | 32 | 64;

// Text after the last line break counts as a line too: "a\r\nb" gives two entries, "a\r\n" gives
// "a" and an empty one, and an empty log gives a single empty entry.
std::vector<std::string> LinhasDoLog(const std::string& log) {
  std::vector<std::string> r;
  size_t inicio = 0;
  for (;;) {
    const size_t fim = log.find("\r\n", inicio);
    if (fim == std::string::npos) {
      r.push_back(log.substr(inicio));
      return r;
    }
    r.push_back(log.substr(inicio, fim - inicio));
    inicio = fim + 2;
  }
}

}  // namespace

ResultadoPlanilhaCorrida ExportaOperacoesExcel(const std::string& arquivo, const TabelaOperMLP& tabela, int CV) {
  ResultadoPlanilhaCorrida r;
  const std::vector<std::string> resumo = LinhasDoLog(tabela.LogOperacoes);
  // The heading takes row 1, so 16383 trades are the most that fit: the last, k = 16382, lands on
  // row 16384. The summary starts at row 1 in its own column and may fill the whole sheet.
  if (tabela.NumOperMLP() + 1 > static_cast<size_t>(kLinhasPlanilha) ||
      resumo.size() > static_cast<size_t>(kLinhasPlanilha)) {
    r.fim = FimPlanilhaCorrida::Grande;
    r.mensagem = "As " + std::to_string(tabela.NumOperMLP()) + " operações não cabem numa planilha (máximo de " +
                 std::to_string(kLinhasPlanilha - 1) + "). Nada foi gravado.";
    return r;
  }
  ExcelFile x;
  int erro = 0;
  // Keeps the first error only, so the message names the original cause and not a later failure
  // that follows from it.
  auto guarda = [&](int e) {
    if (e != 0 && erro == 0) erro = e;
  };
  guarda(x.CreateFile(arquivo));
  guarda(PaginaEstrategia(x, "Detalhes de Estratégia - Compilação de Códigos"));
  for (size_t k = 0; k < resumo.size(); ++k)
    guarda(x.WriteValue(ExcelFile::CelulaTexto, ExcelFile::Fonte4, kEsquerdaBordas, 0, static_cast<int>(k) + 1, 9,
                        resumo[k]));
  // Only the headings depend on the direction. The cells below always hold entry date, entry
  // price, exit date and exit price, which for a sold strategy means the sale comes first.
  const char* const comprado[5] = {"Ativo", "Data Compra", "Preço Compra", "Data Venda", "Preço Venda"};
  const char* const vendido[5] = {"Ativo", "Data Venda", "Preço Venda", "Data Compra", "Preço Compra"};
  for (int c = 0; c < 5; ++c)
    guarda(x.WriteValue(ExcelFile::CelulaTexto, ExcelFile::Fonte2, kEsquerdaBordas, 0, 1, c + 1,
                        std::string(CV == 0 ? comprado[c] : vendido[c])));
  auto texto = [&](int linha, int coluna, const std::string& t) {
    guarda(x.WriteValue(ExcelFile::CelulaTexto, ExcelFile::Fonte1, kDireitaBordas, 0, linha, coluna, t));
  };
  auto preco = [&](int linha, int coluna, const std::string& t) {
    // A price that does not read is written as zero, so the cell stays numeric.
    const std::optional<double> v = LeNumero(t);
    guarda(x.WriteValue(ExcelFile::CelulaNumero, ExcelFile::Fonte1, kDireitaBordas, 0, linha, coluna,
                        FormataNumero(v.value_or(0), 2, true)));
  };
  for (size_t k = 0; k < tabela.TabOperMLP.size(); ++k) {
    const std::array<std::string, 9>& op = tabela.TabOperMLP[k];
    const int linha = static_cast<int>(k) + 2;
    texto(linha, 1, op[8]);
    texto(linha, 2, op[0]);
    preco(linha, 3, op[1]);
    // An open trade keeps its row without exit cells; the trades after it
    // are still written.
    if (op[2].empty()) continue;
    texto(linha, 4, op[2]);
    preco(linha, 5, op[3]);
  }
  guarda(x.CloseFile());
  r.erro = erro;
  // On failure `fim` keeps its initial value, Falhou.
  if (erro == 0) {
    r.fim = FimPlanilhaCorrida::Gravada;
  } else {
    r.mensagem = "Não foi possível gravar a planilha " + arquivo + " (erro " + std::to_string(erro) + ").";
  }
  return r;
}

std::string NomePlanilhaCorrida(const std::string& lblTit, const DataHora& a) {
  // The cut keeps the bracket itself: "ABC (5) x" becomes "ABC (5)". A title without one is used
  // whole.
  const size_t fecha = lblTit.find(')');
  char quando[32];
  std::snprintf(quando, sizeof quando, "%02d-%02d-%04d %02d.%02d.%02d", a.dia, a.mes, a.ano, a.hora, a.minuto,
                a.segundo);
  return "Estratégia - Compilação de Códigos até " +
         (fecha == std::string::npos ? lblTit : lblTit.substr(0, fecha + 1)) + " - " + quando;
}

}  // namespace qv
