/*
 * Writes a run's simulated trades to a spreadsheet through Folha, which adds short forms for text
 * and number cells to the sheet base. TituloPlanilhaMLP makes a title from the summary caption;
 * GravaPlanilhaOperacoesMLP takes its title ready made, then walks the trades in order, because
 * the accumulated result and the drawdown carry from row to row. Inicia comes before the first
 * cell and Fecha after the last, and Fecha's result goes back to the caller.
 */
#include "simulator/nucleo/exporta_operacoes_mlp.h"

#include <algorithm>
#include <cmath>

#include "common/excel_file.h"
#include "common/planilha_padrao.h"
#include "platform/numeros.h"
#include "platform/textos.h"
#include "simulator/nucleo/pacote_escrito_mlp.h"

namespace qv {

namespace {

constexpr int32_t kEsquerda = ExcelFile::AlinhaEsquerda + ExcelFile::Bordas;
constexpr int32_t kDireita = ExcelFile::AlinhaDireita + ExcelFile::Bordas;

struct Folha : PlanilhaPadrao {
  void Texto(int linha, int coluna, const std::string& t, int32_t fonte = ExcelFile::Fonte1,
             int32_t alinha = kDireita) {
    Celula(ExcelFile::CelulaTexto, fonte, alinha, linha, coluna, t);
  }
  // Two decimals, then stored as a number; no number writes nothing.
  void Numero(int linha, int coluna, std::optional<double> v) {
    const std::string t = v ? FormataNumero(*v, 2) : std::string();
    Celula(ExcelFile::CelulaNumero, ExcelFile::Fonte1, kDireita, linha, coluna, t);
  }
};

}  // namespace

std::optional<std::string> TituloPlanilhaMLP(const std::string& lblMLP) {
  if (lblMLP.empty()) return std::nullopt;
  if (const std::optional<TituloRotuloMLP> t = TituloDoRotuloMLP(lblMLP))
    return "Dados MLP " + t->comprados + " - " + t->primeiraLinha;
  // A summary without the strategy's sides still names its sheet, by the
  // side and the symbol of its first line.
  return "Dados MLP " + Substitui(lblMLP.substr(0, lblMLP.find("\r\n")), "Operando ", "");
}

int GravaPlanilhaOperacoesMLP(const std::string& caminho, const PlanilhaOperacoesMLP& p) {
  Folha f;
  f.Inicia(caminho, {"Verdana", 12, ExcelFile::FonteNegrito}, {{1, 7, 15}, {9, 9, 70}}, p.titulo);

  const std::string bloco[] = {p.titulo,
                               "Stop Gain: " + p.txtGain,
                               "Stop Loss: " + p.txtLoss,
                               "Ajuste: " + p.txtAjuste,
                               "Stop Gain Aj.: " + p.txtGainF,
                               "Stop Loss Aj.: " + p.txtLossF};
  for (int k = 0; k < 6; ++k) f.Texto(k + 1, 9, bloco[k], ExcelFile::Fonte4, kEsquerda);

  const bool comprado = p.SentidoOperacao == 0;
  // The columns stay entry first, then exit; a sold run swaps just the headings.
  const char* cabecalhos[] = {comprado ? "Data Compra" : "Data Venda", comprado ? "Preço Compra" : "Preço Venda",
                              comprado ? "Data Venda" : "Data Compra", comprado ? "Preço Venda" : "Preço Compra",
                              "Resultado", "Acumulado", "DrawDown"};
  for (int c = 0; c < 7; ++c) f.Texto(1, c + 1, cabecalhos[c], ExcelFile::Fonte2, kEsquerda);

  // S turns a price difference into a gain: sold at 110 and closed at 100, S * (P - E) is -1 * -10
  // = 10.
  const double S = comprado ? 1 : -1;
  const std::optional<double> ajuste = LeNumero(p.txtAjuste);
  const double Aj = ajuste && *ajuste > 0 ? *ajuste : 0;
  double acumulado = 0, drawdown = 0;
  const size_t n = std::min({p.operacoes.size(), p.PrecoSaidaMLP.size(), kMaxOperacoesPlanilhaMLP});
  for (size_t k = 0; k < n; ++k) {
    const LinhaTabOperMLP& o = p.operacoes[k];
    // Row 1 holds the headings, so index 0 goes to row 2 and the last index the cap allows, 32765,
    // to row 32767.
    const int linha = static_cast<int>(k) + 2;
    const double P = p.PrecoSaidaMLP[k];
    const std::optional<double> E = LeNumero(o[1]);
    f.Texto(linha, 1, o[0]);
    const bool pulada = P == kMarcaMLP;
    if (pulada) f.Texto(linha, 2, "Pulada");
    else f.Numero(linha, 2, E ? std::optional<double>(*E - S * Aj) : std::nullopt);
    // An open trade ends the table: its entry only.
    if (o[2].empty()) break;
    if (pulada) {
      for (int c = 3; c <= 5; ++c) f.Texto(linha, c, "-");
    } else {
      // An exit price that differs from the table's, or cannot be read there, means the listed
      // date may no longer fit, so a notice takes its place.
      const std::optional<double> saidaTeste = LeNumero(o[3]);
      if (!saidaTeste || std::fabs(*saidaTeste - P) > 1e-9)
        f.Texto(linha, 3, "Esta data pode ter sido modificada pelo MLP", ExcelFile::Fonte1, kEsquerda);
      else
        f.Texto(linha, 3, o[2]);
      // Entry and exit lose the same S * Aj, so the result from E and P equals the difference of
      // the adjusted prices: bought at 100, closed at 110 with an adjustment of 5, the row shows
      // 95, 105 and 10.
      f.Numero(linha, 4, P - S * Aj);
      const std::optional<double> res = E ? std::optional<double>(S * (P - *E)) : std::nullopt;
      f.Numero(linha, 5, res);
      if (res) {
        acumulado += *res;
        // Held at 0 or below: results 10, -6 and 2 give drawdowns 0, -6 and -4.
        drawdown = std::min(drawdown + *res, 0.0);
      }
    }
    // A skipped trade, or one whose entry is not a number, repeats the totals so far.
    f.Numero(linha, 6, acumulado);
    f.Numero(linha, 7, drawdown);
  }
  return f.Fecha();
}

}  // namespace qv
