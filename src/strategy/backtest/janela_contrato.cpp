/*
 * Derives from a chart title the yyyymmdd span in which the back-test accepts trade entries. The
 * title is tried as a symbol with a colon and four final digits, then as two families of "(BMF)"
 * contracts dated by the expiry written in it. The first form that fits sets the filter and
 * returns; any other title gets the window as default-built.
 */
#include "strategy/backtest/janela_contrato.h"

#include <cctype>

#include "chart/escala/horario_pregao.h"
#include "common/conversoes.h"
#include "platform/numeros.h"

namespace qv {

namespace {

bool SoDigitos(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The expiry dd/mm/yy standing 9 characters before "(BMF)"; false when the
// title has no such date.
bool Vencimento(std::string_view titulo, int& dia, int& mes, int& ano) {
  const size_t bmf = titulo.find("(BMF)");
  // The 9 is eight characters of date plus one separator; with less before the mark, bmf - 9 would
  // wrap round, being unsigned.
  if (bmf == std::string_view::npos || bmf < 9) return false;
  const std::string_view e = titulo.substr(bmf - 9, 8);
  if (e.size() != 8 || e[2] != '/' || e[5] != '/') return false;
  if (!SoDigitos(e.substr(0, 2)) || !SoDigitos(e.substr(3, 2)) || !SoDigitos(e.substr(6, 2))) return false;
  dia = std::stoi(std::string(e.substr(0, 2)));
  mes = std::stoi(std::string(e.substr(3, 2)));
  ano = std::stoi(std::string(e.substr(6, 2)));
  // The month arithmetic of the callers relies on this range to stay within 1 to 12.
  return mes >= 1 && mes <= 12;
}

// A two-digit year's place in its century: the year before 00 is 99.
int DoSeculo(int ano) { return ((ano % 100) + 100) % 100; }

// A title such as "WINFUT" fails here and so gets no contract window; the size test keeps substr
// in range.
bool SemFut(std::string_view titulo) { return titulo.size() < 6 || titulo.substr(3, 3) != "FUT"; }

}  // namespace

JanelaContrato JanelaDoContrato(std::string_view titulo) {
  JanelaContrato j;
  const std::string_view simbolo = titulo.substr(0, titulo.find(' '));
  if (simbolo.find(':') != std::string_view::npos && simbolo.size() >= 4 &&
      SoDigitos(simbolo.substr(simbolo.size() - 4))) {
    const std::string aamm(simbolo.substr(simbolo.size() - 4));
    j.filtra = true;
    j.inicio = "20" + aamm + "01";
    // Day 31 is only an upper bound for text dates, even in shorter months: "2402" gives 20240201
    // to 20240231.
    j.fim = "20" + aamm + "31";
    return j;
  }
  const bool temBmf = titulo.find("(BMF)") != std::string_view::npos;
  const std::string_view prefixo = titulo.substr(0, 3);
  int dia = 0, mes = 0, ano = 0;
  if ((prefixo == "WIN" || prefixo == "IND") && temBmf && SemFut(titulo)) {
    j.filtra = true;
    if (!Vencimento(titulo, dia, mes, ano)) return j;  // an empty window keeps nothing
    j.fim = "20" + DoisDigitos(DoSeculo(ano)) + DoisDigitos(mes) + DoisDigitos(dia);
    // Two months back, across the year end if need be: expiry month 2 of 24 gives month 12 of 23.
    const int mesAnt = mes <= 2 ? mes + 10 : mes - 2;
    const int anoAnt = mes <= 2 ? ano - 1 : ano;
    int d = 12;
    while (d < 31 && DiaSemana(d, mesAnt, 2000 + anoAnt) != 4) ++d;
    j.inicio = "20" + DoisDigitos(DoSeculo(anoAnt)) + DoisDigitos(mesAnt) + DoisDigitos(d);
    return j;
  }
  if ((prefixo == "WDO" || prefixo == "DOL") && temBmf && SemFut(titulo)) {
    j.filtra = true;
    if (!Vencimento(titulo, dia, mes, ano)) return j;
    j.fim = UltimoDiaMesAnterior("20" + DoisDigitos(DoSeculo(ano)) + DoisDigitos(mes) + DoisDigitos(dia < 10 ? dia : 1));
    // Both ends go through the same function, one month apart: expiry 01/01/24 passes 20240101 for
    // the end and 20231201 for the start.
    const int mesAnt = mes <= 1 ? mes + 11 : mes - 1;
    const int anoAnt = mes <= 1 ? ano - 1 : ano;
    j.inicio = UltimoDiaMesAnterior("20" + DoisDigitos(DoSeculo(anoAnt)) + DoisDigitos(mesAnt) + "01");
    return j;
  }
  return j;
}

}  // namespace qv
