/*
 * Lays out the portfolio window's grids as spreadsheets and proposes names for the exported files.
 * Both export functions take texts ready for display and follow the same path: Inicia, a heading
 * row, the data rows, then Fecha, whose result they return. For a simulation, the stock count that
 * AcoesDaSimulacao takes from the result text is meant for the name that NomeArquivoSimulacao
 * builds.
 */
#include "portfolio/exporta_carteira.h"

#include <algorithm>

#include "common/conversoes.h"
#include "common/excel_file.h"
#include "common/planilha_padrao.h"

namespace qv {

namespace {

constexpr int32_t kCabecalho = ExcelFile::AlinhaEsquerda + ExcelFile::Bordas;
constexpr int32_t kDado = ExcelFile::AlinhaDireita + ExcelFile::Bordas;

// Hides the base class's Inicia and calls it with fixed font and title settings, so both sheets
// look alike; only the path and the number of columns vary.
struct Planilha : PlanilhaPadrao {
  void Inicia(const std::string& caminho, int colunas) {
    PlanilhaPadrao::Inicia(caminho, {"Courier", 16, ExcelFile::FonteNegrito + ExcelFile::FonteItalico},
                           {{1, colunas, 12}}, "Quorvex");
  }
};

}  // namespace

// Any value other than Abertas and Historico gets the profitability suffix, so a new tab needs its
// own case here. Accents come off the portfolio's name too, not just the fixed words.
std::string NomePlanilhaCarteira(const std::string& nomeCarteira, AbaExportada aba) {
  const char* sufixo = aba == AbaExportada::Abertas      ? " - Operações Abertas"
                       : aba == AbaExportada::Historico ? " - Histórico de Operações"
                                                        : " - Rentabilidade";
  return TiraAcentos("Carteira de Ativos " + nomeCarteira + sufixo);
}

int ExportaGradeCarteira(const std::string& caminho, const std::vector<LinhaGradeExportada>& linhas) {
  // The headings, kNumero and the 19 texts of a row are matched by position alone: index 5 is
  // "Qtde 1" in all three. A column added or moved must change in each.
  static const std::array<const char*, 19> kCabecalhos = {
      "Tipo",   "Corretora", "Ativo",  "Data 1", "Hora 1", "Qtde 1",    "Preço 1",     "Total 1",  "Data 2", "Hora 2",
      "Qtde 2", "Preço 2",   "Total 2", "Ajuste", "Custo",  "Resultado", "Rentab. (%)", "Operação", "IR (R$)"};
  // Columns that hold numbers; the others are texts.
  static const std::array<bool, 19> kNumero = {false, false, false, false, false, true, true,  true, false, false,
                                               true,  true,  true,  true,  true,  true, true, false, true};
  Planilha p;
  p.Inicia(caminho, 19);
  for (int c = 0; c < 19; ++c) p.Celula(ExcelFile::CelulaTexto, ExcelFile::Fonte2, kCabecalho, 1, c + 1, kCabecalhos[c]);
  // Sheet rows count from 1 and the headings take the first, so linhas[0] lands in row 2. With no
  // rows the sheet has just its headings.
  for (size_t r = 0; r < linhas.size(); ++r)
    for (int c = 0; c < 19; ++c)
      p.Celula(kNumero[c] ? ExcelFile::CelulaNumero : ExcelFile::CelulaTexto, ExcelFile::Fonte1, kDado,
               static_cast<int>(r) + 2, c + 1, linhas[r][c]);
  return p.Fecha();
}

int ExportaRentabilidadeCarteira(const std::string& caminho, const std::vector<TextosLinhaRentabilidade>& linhas) {
  static const std::array<const char*, 5> kCabecalhos = {"Mês", "Saldo Aplicações/Resgates", "Rentabilidade R$",
                                                          "Rentabilidade %", "Acumulado R$"};
  Planilha p;
  p.Inicia(caminho, 10);
  for (int c = 0; c < 5; ++c) p.Celula(ExcelFile::CelulaTexto, ExcelFile::Fonte2, kCabecalho, 1, c + 1, kCabecalhos[c]);
  for (size_t i = 0; i < linhas.size(); ++i) {
    const int r = static_cast<int>(i) + 2;
    const auto& l = linhas[i];
    p.Celula(ExcelFile::CelulaTexto, ExcelFile::Fonte1, kDado, r, 1, l.mes);
    p.Celula(ExcelFile::CelulaNumero, ExcelFile::Fonte1, kDado, r, 2, l.saldo);
    p.Celula(ExcelFile::CelulaNumero, ExcelFile::Fonte1, kDado, r, 3, l.resultado);
    // The percentage and the accumulated amount go in as text cells, unlike the two amounts before
    // them.
    p.Celula(ExcelFile::CelulaTexto, ExcelFile::Fonte1, kDado, r, 4, l.percentual);
    p.Celula(ExcelFile::CelulaTexto, ExcelFile::Fonte2, kDado, r, 5, l.acumulado);
  }
  return p.Fecha();
}

// Ten stocks give 2 + 2 * 10 = 22 signs, and (22 - 2) / 2 is 10 again.
std::optional<int> AcoesDaSimulacao(const std::string& resultado) {
  const auto n = std::count(resultado.begin(), resultado.end(), '%');
  if (n < 3) return std::nullopt;
  // (n - 2) / 2 to the nearest whole number, a half to the even neighbour.
  const long dobro = n - 2;
  // The division drops the half, and an odd quotient then goes up: 5 signs give 3 / 2 = 1, raised
  // to 2, while 7 give 5 / 2 = 2, which stays. `dobro` is at least 1 here, so no negative
  // remainder arises.
  long q = dobro / 2;
  if (dobro % 2 != 0 && q % 2 != 0) ++q;
  return static_cast<int>(q);
}

std::string NomeArquivoSimulacao(int acoes, const DataHora& t) {
  char data[40];
  // Windows allows neither "/" nor ":" in a file name, hence the dashes and dots.
  std::snprintf(data, sizeof data, "%02d-%02d-%04d %02d.%02d.%02d", t.dia, t.mes, t.ano, t.hora, t.minuto, t.segundo);
  return "Simulação de Carteira - " + std::to_string(acoes) + " Ações - " + data;
}

}  // namespace qv
