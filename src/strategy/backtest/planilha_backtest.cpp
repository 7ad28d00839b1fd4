/*
 * Lays out one back-test as a spreadsheet and builds the summary lines it shares with the trade
 * log. ExportaPlanilha creates the file, lets PaginaEstrategia set up the page, writes the summary
 * and the headings, then walks the trades while it recomputes the capital after each one. The
 * writer's first error number is kept while the writing goes on, and the file is closed before
 * that number is returned.
 */
#include "strategy/backtest/planilha_backtest.h"

#include "common/excel_file.h"
#include "platform/numeros.h"
#include "platform/textos.h"

namespace qv {

namespace {

// Drops the last character of a filter's list, so its closing separator does not show; an empty
// text stays empty because size() - 1 would wrap around.
std::string SemUltimo(const std::string& s) { return s.empty() ? s : s.substr(0, s.size() - 1); }

// The setting is stored one above what is shown: 18 reads "17", and the default 9999 gives "9998",
// which is shown as the last bar.
std::string TextoDayTrade(int hDayTrade) {
  const std::string h = std::to_string(hDayTrade - 1);
  return h == "9998" ? "Última Barra" : h;
}

constexpr int kEstiloEsquerda = 121;  // left, borders on all four sides
constexpr int kEstiloDireita = 123;   // right, borders on all four sides

}  // namespace

std::vector<std::string> LinhasResumo(const ResumoEstrategia& r, bool rotulosDoLog) {
  std::vector<std::string> l;
  l.push_back("Aplic Inicial: R$ " + TextoNumero(r.AplicInicial) + " (Lote: " + std::to_string(r.MeuLote) +
              ") - Op. " + (r.CV == 0 ? "Comprado" : "Vendido"));
  // Cuts the description at each "|" and keeps what follows the last one even when empty: "a|b|"
  // gives "a", "b" and "". Both callers count the pieces as the number of "|" plus one, so
  // dropping the empty piece here would shift their index of the empty line.
  size_t inicio = 0;
  for (size_t p = r.descricao.find('|'); p != std::string::npos; p = r.descricao.find('|', inicio)) {
    l.push_back(r.descricao.substr(inicio, p - inicio));
    inicio = p + 1;
  }
  l.push_back(r.descricao.substr(inicio));
  l.push_back("Corretagem: Fixa = R$ " + TextoNumero(r.CorretF) + " / Percentual = " + TextoNumero(r.CorretP) + " %");
  l.push_back(std::string("Buscar Histórico Máximo: ") + (r.chkMegaHist ? "Sim" : "Não"));
  l.push_back(std::string("Day-Trade: ") + (r.filtros.booDayTrade ? "Sim" : "Não") + " - " +
              TextoDayTrade(r.filtros.hDayTrade));
  l.push_back("");
  const std::pair<const char*, const std::string*> filtros[] = {
      {rotulosDoLog ? "Excluindo Dias do Mês: " : "Excluindo Dias: ", &r.filtros.DiasFiltradas},
      {rotulosDoLog ? "Excluindo Dias da Semana: " : "Excluindo Semanas: ", &r.filtros.SemanasFiltradas},
      {"Excluindo Horas: ", &r.filtros.HorasFiltradas},
      {"Excluindo Hora Min: ", &r.filtros.HoraMinsFiltradas},
      {"Excluindo Minutos: ", &r.filtros.MinutosFiltradas}};
  // A filter with no text gets no line, so the number of lines after the empty one varies from 0
  // to 5.
  for (const auto& [rotulo, texto] : filtros)
    if (!texto->empty()) l.push_back(rotulo + SemUltimo(*texto));
  return l;
}

std::string NomeSugeridoPlanilha(const std::string& titulo, const std::string& sufixoProduto) {
  return "Estratégia - " + Substitui(titulo, sufixoProduto, "");
}

int PaginaEstrategia(ExcelFile& x, const std::string& cabecalho) {
  int erro = 0;
  // Keeps the first nonzero number; later calls still run and cannot overwrite it.
  auto guarda = [&](int e) {
    if (e && !erro) erro = e;
  };
  guarda(x.SetMargin(ExcelFile::MargemSuperior, 1.0));
  guarda(x.SetMargin(ExcelFile::MargemEsquerda, 0.3));
  guarda(x.SetMargin(ExcelFile::MargemDireita, 0.3));
  guarda(x.SetMargin(ExcelFile::MargemInferior, 0.3));
  guarda(x.SetFont("Arial", 10, 0));
  guarda(x.SetFont("Arial", 10, ExcelFile::FonteNegrito));
  guarda(x.SetFont("Arial", 10, ExcelFile::FonteNegrito | ExcelFile::FonteSublinhado));
  guarda(x.SetFont("Verdana", 12, ExcelFile::FonteNegrito));
  for (int c = 1; c <= 7; ++c) guarda(x.SetColumnWidth(c, c, 15));
  guarda(x.SetColumnWidth(9, 9, 70));
  guarda(x.SetHeader(cabecalho));
  guarda(x.SetFooter("Quorvex"));
  return erro;
}

int ExportaPlanilha(const std::string& arquivo, const ResultadoBacktest& r, const EntradaBacktest& e,
                    const ResumoEstrategia& resumo, const std::string& textoTicker) {
  ExcelFile x;
  int erro = x.CreateFile(arquivo);
  // Without a created file there is nothing to write or close, so this is the one early return.
  if (erro) return erro;
  auto guarda = [&](int e2) {
    if (e2 && !erro) erro = e2;
  };
  guarda(PaginaEstrategia(x, "Detalhes de Estratégia - " + textoTicker));

  const std::vector<std::string> linhas = LinhasResumo(resumo, false);
  size_t pedacos = 1;
  for (char ch : resumo.descricao) pedacos += ch == '|';
  // Position of the empty line in LinhasResumo: one capital line, the pieces, then brokerage,
  // history and day trade. For "a|b|" that is 1 + 3 + 3 = 7. A line added to LinhasResumo before
  // the empty one must be counted here and in LogDasOperacoes.
  const size_t indiceVazia = 1 + pedacos + 3;
  for (size_t k = 0; k < linhas.size(); ++k) {
    if (k == indiceVazia) continue;  // the empty line before the filters is a row without a cell
    guarda(x.WriteValue(ExcelFile::CelulaTexto, ExcelFile::Fonte4, kEstiloEsquerda, 0, static_cast<int>(k) + 1, 9,
                        linhas[k]));
  }
  // Columns 1 and 2 hold the entry and 3 and 4 the exit on both sides of the market; only the
  // headings swap, since a short trade sells first.
  const char* const comprado[7] = {"Data Compra", "Preço Compra", "Data Venda", "Preço Venda",
                                   "Variação (%)", "Aplicação (R$)", "Corretagem + Emolumentos (R$)"};
  const char* const vendido[7] = {"Data Venda", "Preço Venda", "Data Compra", "Preço Compra",
                                  "Variação (%)", "Aplicação (R$)", "Corretagem + Emolumentos (R$)"};
  for (int c = 0; c < 7; ++c)
    guarda(x.WriteValue(ExcelFile::CelulaTexto, ExcelFile::Fonte2, kEstiloEsquerda, 0, 1, c + 1,
                        std::string(e.CV == 0 ? comprado[c] : vendido[c])));

  auto numero = [&](int linha, int coluna, double v) {
    guarda(x.WriteValue(ExcelFile::CelulaNumero, ExcelFile::Fonte1, kEstiloDireita, 0, linha, coluna,
                        FormataNumero(v, 2, true)));
  };
  auto texto = [&](int linha, int coluna, const std::string& t) {
    guarda(x.WriteValue(ExcelFile::CelulaTexto, ExcelFile::Fonte1, kEstiloDireita, 0, linha, coluna, t));
  };
  // Running capital, carried from trade to trade; the trades must therefore be walked in their
  // stored order.
  double c = r.AplicInicial;
  for (size_t k = 0; k < r.operacoes.size(); ++k) {
    const OperacaoBacktest& op = r.operacoes[k];
    // Row 1 holds the headings, so trade 0 goes to row 2.
    const int linha = static_cast<int>(k) + 2;
    texto(linha, 1, op.DataEntrada);
    numero(linha, 2, op.ValorEntrada);
    // An open trade shows its entry alone and ends the table: it has no result to carry into the
    // capital.
    if (op.DataSaida.empty()) break;
    texto(linha, 3, op.DataSaida);
    numero(linha, 4, op.ValorSaida);
    const double b = c;
    // Price difference in the trade's favour: a short one gains when the exit is below the entry.
    const double res = e.CV == 0 ? op.ValorSaida - op.ValorEntrada : op.ValorEntrada - op.ValorSaida;
    // Acumula 1 reinvests the whole capital: 10000 entered at 20 and left at 22 becomes 11000. A
    // zero entry price leaves the capital as it was, avoiding the division. Otherwise the price
    // difference itself is added.
    if (e.Acumula == 1) {
      if (op.ValorEntrada != 0) c += c * res / op.ValorEntrada;
    } else {
      c += res;
    }
    double custo = 0;
    if (e.booCorret) {
      // The fixed fee is paid at entry and at exit, and the percentage falls on the capital before
      // and after the trade. With b = 10000, c = 11000, a fee of 10 and 0.1 %, the cost is 20 + 21
      // = 41 and c ends at 10959.
      custo = 2 * e.CorretF + (b + c) * e.CorretP / 100;
      c -= custo;
    }
    // The variation is net of costs because c has already paid them: 10959 over 10000 shows 9.59.
    // A starting capital of 0 shows 0 instead of dividing by it.
    numero(linha, 5, b != 0 ? (c / b - 1) * 100 : 0);
    numero(linha, 6, c);
    numero(linha, 7, custo);
  }
  guarda(x.CloseFile());
  return erro;
}

}  // namespace qv
