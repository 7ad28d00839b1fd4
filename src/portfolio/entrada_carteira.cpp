/*
 * Checks the text typed into a cell of the operations grid and turns it into a field, a value to
 * store and a text to show, or refuses it. ArmazenaCelula picks the check by column: dates and
 * times go through the digit splitter Partes, quantities and prices through LeEscalado.
 * NumeroGrandeDemais reads a number's text again at the same scale, so its cases and those of
 * ArmazenaCelula must change together. No state is kept between calls.
 */
#include "portfolio/entrada_carteira.h"

#include "common/conversoes.h"
#include "platform/numeros.h"
#include "portfolio/banco_carteira.h"
#include "portfolio/dinheiro_carteira.h"

#include <cstdio>
#include <vector>

namespace qv {

namespace {

// Splits on `sep`; each part must be 1 to `maximo` digits.
std::optional<std::vector<int>> Partes(std::string_view t, char sep, std::vector<size_t>& tamanhos) {
  std::vector<int> partes;
  tamanhos.clear();
  size_t inicio = 0;
  while (true) {
    const size_t fim = t.find(sep, inicio);
    const std::string_view p = t.substr(inicio, fim == std::string_view::npos ? std::string_view::npos : fim - inicio);
    // A part has at most four digits, which also keeps v from overflowing. An empty part, as in
    // "1//24" or after a closing separator, refuses the whole text.
    if (p.empty() || p.size() > 4) return std::nullopt;
    int v = 0;
    for (char c : p) {
      if (c < '0' || c > '9') return std::nullopt;
      v = v * 10 + (c - '0');
    }
    partes.push_back(v);
    // The value loses leading zeros, so the callers judge the form by length: "24" and "0024" both
    // give 24, but only the first is a two-digit year.
    tamanhos.push_back(p.size());
    if (fim == std::string_view::npos) break;
    inicio = fim + 1;
  }
  return partes;
}

// `mes` indexes the table, so it must already be known to lie in 1 to 12.
int DiasNoMes(int mes, int ano) {
  static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
  return mes == 2 && bissexto ? 29 : dias[mes - 1];
}

}  // namespace

std::optional<DataDigitada> LeDataDigitada(std::string_view texto) {
  std::vector<size_t> tam;
  const auto p = Partes(texto, '/', tam);
  if (!p || p->size() != 3 || tam[0] > 2 || tam[1] > 2 || (tam[2] != 2 && tam[2] != 4)) return std::nullopt;
  DataDigitada d{(*p)[0], (*p)[1], (*p)[2]};
  // "80" becomes 2080 and "81" becomes 1981; a year typed with four digits is left alone.
  if (tam[2] == 2) d.ano += d.ano <= 80 ? 2000 : 1900;
  // The month tests must stay ahead of DiasNoMes, which they keep inside its table.
  if (d.ano < 1901 || d.mes < 1 || d.mes > 12 || d.dia < 1 || d.dia > DiasNoMes(d.mes, d.ano)) return std::nullopt;
  return d;
}

bool HoraValida(std::string_view texto) {
  std::vector<size_t> tam;
  const auto p = Partes(texto, ':', tam);
  if (!p || p->size() < 2 || p->size() > 3 || tam[0] > 2) return false;
  // Minutes and seconds need both digits: "9:05" passes, "9:5" does not.
  for (size_t i = 1; i < p->size(); ++i)
    if (tam[i] != 2 || (*p)[i] > 59) return false;
  return (*p)[0] <= 23;
}

std::string DataReescrita(const std::string& texto) {
  const auto d = LeDataDigitada(texto);
  if (!d) return texto;
  char s[48];
  std::snprintf(s, sizeof s, "%02d/%02d/%04d", d->dia, d->mes, d->ano);
  return s;
}

std::optional<CelulaArmazenada> ArmazenaCelula(int coluna, const std::string& texto, int casas, int anoAtual) {
  CelulaArmazenada c;
  c.mostrado = texto;
  switch (coluna) {
    case 1:
      // Only the list's two sides: an emptied cell is no side at all.
      if (texto != "Comprado" && texto != "Vendido") return std::nullopt;
      // The side is stored as a yes/no field, true for "Vendido" and false for "Comprado".
      c.coluna = "Vendido";
      c.valor = texto == "Vendido";
      return c;
    case 2:
    case 3:
      c.coluna = coluna == 2 ? "Corret" : "Ativo";
      c.valor = texto;
      return c;
    case 4:
    case 9: {
      // The longest day and month, "31/12", has five characters and the shortest full date,
      // "1/2/24", six, so length tells them apart. An empty text turns into "/" and the year,
      // which is refused.
      std::string t = texto;
      // A day and month alone fall in the current year.
      if (t.size() < 6 && t.find(':') == std::string::npos) t += "/" + std::to_string(anoAtual);
      const auto d = LeDataDigitada(t);
      if (!d) return std::nullopt;
      c.coluna = coluna == 4 ? "Data1" : "Data2";
      const auto amd = MontaDataAMD(d->dia, d->mes, d->ano);
      if (!amd) return std::nullopt;
      c.valor = std::to_string(*amd);
      c.mostrado = t;
      return c;
    }
    case 5:
    case 10:
      if (!HoraValida(texto)) return std::nullopt;
      c.coluna = coluna == 5 ? "Hora1" : "Hora2";
      c.valor = texto;
      return c;
    case 6:
    case 11: {
      // Decimals are rounded, not refused: "2,5" is stored as 3, and the cell then shows 3.
      const auto q = LeEscalado(texto, 1);
      if (!q) return std::nullopt;
      c.coluna = coluna == 6 ? "Qtde1" : "Qtde2";
      c.valor = std::to_string(*q);
      c.mostrado = FormataEscalado(*q, 1, 0);
      return c;
    }
    case 7:
    case 12:
    case 14: {
      // The stored amount keeps four decimals whatever `casas` is: "12,34567" is stored as 123457
      // and, with two decimals, shown as "12,35".
      const auto p = LeEscalado(texto, kEscalaValor);
      if (!p) return std::nullopt;
      c.coluna = coluna == 7 ? "Preco1" : coluna == 12 ? "Preco2" : "Ajuste";
      c.valor = std::to_string(*p);
      c.mostrado = FormataEscalado(*p, kEscalaValor, casas);
      return c;
    }
    default: return std::nullopt;
  }
}

bool NumeroGrandeDemais(int coluna, const std::string& texto) {
  switch (coluna) {
    case 6:
    case 11: return ForaDaFaixaEscalada(texto, 1);
    case 7:
    case 12:
    // The scale counts: 1.000.000.000.000.000 fits as a quantity, but as a price it would be
    // 10^19, past 64 bits.
    case 14: return ForaDaFaixaEscalada(texto, kEscalaValor);
    default: return false;
  }
}

}  // namespace qv
