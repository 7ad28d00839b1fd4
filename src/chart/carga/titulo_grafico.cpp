/*
 * Builds a chart's title and its parts, and cuts the taskbar caption out of a finished title.
 * LegendaBarraTarefas searches for the start of the text that SufixoProduto writes, so the two
 * must change together.
 */
#include "chart/carga/titulo_grafico.h"

#include "common/conversoes.h"

namespace qv {

std::string CodigoPeriodo(Periodo periodo, std::string_view intervalo) {
  switch (periodo) {
    case Periodo::Diario: return "D";
    case Periodo::Semanal: return "S";
    case Periodo::Mensal: return "M";
    case Periodo::Intraday: return std::string(intervalo);
  }
  return {};
}

std::string DescricaoTitulo(std::string_view descricao, std::string_view ticker, bool correcoes) {
  std::string d(descricao);
  if (GraficoEmDolar(ticker)) d += " (Dolarizado)";
  // The replaced characters are single ASCII bytes, so the bytes of accented UTF-8 letters are
  // left intact.
  for (char& c : d)
    if (std::string_view("%/\\:*?\"<>|").find(c) != std::string_view::npos) c = ' ';
  if (correcoes) d += " (\xC2\xA2)";
  return d;
}

std::string TituloGrafico(std::string_view ticker, std::string_view codigo, std::string_view descricao,
                          std::string_view site) {
  std::string t = Maiusculas(ticker);
  t += " (";
  t += codigo;
  t += ") - ";
  t += descricao;
  t += SufixoProduto(site);
  return t;
}

std::string SufixoProduto(std::string_view site) {
  std::string s(" - Quorvex - ");
  s += site;
  return s;
}

std::string LegendaBarraTarefas(std::string_view titulo, int janela) {
  // "PETR4 (D) - X - Quorvex - site" for window 3 gives "PETR4 (D) - X - 3"; a title without the
  // suffix is kept whole.
  const size_t p = titulo.find(" - Quorvex");
  std::string l(titulo.substr(0, p));
  l += " - ";
  l += std::to_string(janela);
  return l;
}

}  // namespace qv
