// The spreadsheet feed step of the legend pass: the common header, the
// window's column of quote values, the clearing of its study cells and the
// failure check.
#include "chart/legendas/legendas.h"
#include "chart/legendas/planilha_link.h"
#include "platform/numeros.h"

#include <array>
#include <optional>
#include <string>

namespace qv {
namespace {

constexpr std::array<std::string_view, 12> kRotulos = {
    "Ativo", "Data", "Hora", "Período", "Último", "Variação %",
    "Abertura", "Máxima", "Mínima", "Negócios", "Vol Papel", "Vol R$"};

// The date of a live quote from the last-quote caption ("Últ Cot: 15/12/26
// 14:35:20"): the caption without "Últ Cot: " up to its first blank. No value
// when no blank follows it.
std::optional<std::string> DataDaCotacao(std::string_view legenda) {
  std::string resto(legenda);
  static constexpr std::string_view kPrefixo = "Últ Cot: ";
  for (size_t pos; (pos = resto.find(kPrefixo)) != std::string::npos;) resto.erase(pos, kPrefixo.size());
  const size_t branco = resto.find(' ');
  if (branco == std::string::npos) return std::nullopt;
  return resto.substr(0, branco);
}

// Its time: the caption without its characters up to the first ":" and the
// two after it, then what follows the first blank of that.
std::optional<std::string> HoraDaCotacao(std::string_view legenda) {
  const size_t doisPontos = legenda.find(':');
  if (doisPontos == std::string_view::npos || doisPontos + 3 > legenda.size()) return std::nullopt;
  const std::string_view resto = legenda.substr(doisPontos + 3);
  const size_t branco = resto.find(' ');
  if (branco == std::string_view::npos) return std::nullopt;
  return std::string(resto.substr(branco + 1));
}

}  // namespace

void AlimentaPlanilha(PassagemLegendas& p) {
  ContextoPintura& c = p.c;
  const int janela = p.NumJanela();
  const int coluna = janela + 1;

  p.EnviaCelula(1, 1, "Informação");
  for (int g = 1; g <= 10; ++g) p.EnviaCelula(1, g + 1, "Gráfico " + std::to_string(g));
  for (size_t r = 0; r < kRotulos.size(); ++r) p.EnviaCelula(static_cast<int>(r) + 2, 1, kRotulos[r]);

  const SerieBarras& serie = c.serie;
  const int n = serie.n();
  const std::string& legendaQM = c.j.grafico.legendaQM;
  const bool cotacaoViva = legendaQM.find(':') != std::string::npos;

  p.EnviaCelula(2, coluna, c.j.grafico.tagTicker);
  // A caption whose date or time cannot be taken leaves the cell as it was.
  p.Passo([&] {
    if (cotacaoViva) {
      if (auto d = DataDaCotacao(legendaQM)) p.EnviaCelula(3, coluna, *d);
    } else if (n >= 1) {
      p.EnviaCelula(3, coluna, serie.Data(n));
    }
  });
  p.Passo([&] {
    if (cotacaoViva) {
      if (auto hr = HoraDaCotacao(legendaQM)) p.EnviaCelula(4, coluna, *hr);
    } else {
      p.EnviaCelula(4, coluna, "");
    }
  });
  p.Passo([&] {
    const ValoresGrafico& v = c.j.grafico.valores;
    std::string periodo(TextoPeriodo(v.periodo));
    if (!periodo.empty() && periodo[0] == 'I') periodo += " " + v.intervalo + "'";
    p.EnviaCelula(5, coluna, periodo);
  });
  if (n >= 1) {
    p.EnviaCelula(6, coluna, TextoNumero(serie.Fech(n)));
    if (n > 1 && serie.Fech(n - 1) > 0)
      p.EnviaCelula(7, coluna, TextoNumero((serie.Fech(n) / serie.Fech(n - 1) - 1) * 100));
    p.EnviaCelula(8, coluna, TextoNumero(serie.Abert(n)));
    p.EnviaCelula(9, coluna, TextoNumero(serie.Max(n)));
    p.EnviaCelula(10, coluna, TextoNumero(serie.Min(n)));
    p.EnviaCelula(11, coluna, TextoNumero(serie.Neg(n)));
    p.EnviaCelula(12, coluna, TextoNumero(serie.Vol(n)));
    p.EnviaCelula(13, coluna, TextoNumero(serie.Reais(n)));
  }

  // Rows 16 to 18 belong to the open auxiliary panes' studies: the cells
  // their oscillators left in this paint; every legend cell below them is
  // blanked before the sections refill theirs.
  const auto& panes = c.j.controles.p2Mostrado;
  for (size_t k = 0; k < 3; ++k) {
    const EscalaPainelOsc& e = c.j.escalaP2[k];
    if (!panes[k] || e.celulaTitulo.empty()) continue;
    p.EnviaCelula(16 + static_cast<int>(k), 2 * janela - 1, e.celulaTitulo);
    p.EnviaCelula(16 + static_cast<int>(k), 2 * janela, e.celulaValor);
  }
  // Row 19 belongs to the price pane's custom study, when it has one.
  const ResultadosEstudos& res = c.j.resultados;
  const bool estudoPreco = !res.celulaTituloPreco.empty();
  if (estudoPreco) {
    p.EnviaCelula(19, 2 * janela - 1, res.celulaTituloPreco);
    p.EnviaCelula(19, 2 * janela, res.celulaValorPreco);
  }
  const int s = panes[2] ? 19 : panes[1] ? 18 : panes[0] ? 17 : 16;
  for (int r = s; r <= 100; ++r) {
    if (r == 19 && estudoPreco) continue;
    p.EnviaCelula(r, 2 * janela - 1, "");
    p.EnviaCelula(r, 2 * janela, "");
  }

  // The sheet's file could not be written: nobody answers, the link goes off.
  LinkPlanilhas& link = p.Link();
  if (link.Falhou(p.e.PlanilhaDDE)) {
    link.LimpaFalha(p.e.PlanilhaDDE);
    p.e.linkPlanilha = false;
    p.e.PlanilhaDDE.clear();
    p.ultimoErro = 0;
  }
}

}  // namespace qv
