/*
 * Decides whether a bar ends its trading session, and finds the last weekday of the preceding
 * month. HorarioPregaoBMF tries its rules in a fixed order and the first match wins: the
 * strategy's own hour, BTC symbols, titles with "(BMF)", then the rest. Its answer is either a
 * clock test, left to FimDeSessao with a limit hhmm, or a change of day between two neighbouring
 * bars. UltimoDiaMesAnterior uses none of this.
 */
#include "chart/escala/horario_pregao.h"

#include "common/conversoes.h"
#include "platform/numeros.h"

#include <cmath>
#include <optional>

namespace qv {

namespace {

std::string_view Direita(std::string_view s, size_t n) { return n >= s.size() ? s : s.substr(s.size() - n); }

std::string AMD(std::string_view data) { return DataParaAMD(data).value_or(std::string()); }

bool ComecaComAlgum(std::string_view s, std::string_view a, std::string_view b) {
  return s.starts_with(a) || s.starts_with(b);
}

int LeIntervalo(std::string_view texto) {
  const auto v = LeNumero(texto);
  // The negated comparison makes NaN fail too, and the bound keeps the cast inside int. Unreadable
  // text gives 0, so the bar's own time is tested.
  if (!v || !(std::fabs(*v) < 1e6)) return 0;
  return static_cast<int>(std::nearbyint(*v));
}

bool Bissexto(int ano) { return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0; }

}  // namespace

bool FimDeSessao(std::string_view data, int intervaloMinutos, int limite) {
  if (data.size() != 14 || data.find(':') == std::string_view::npos) return false;
  std::string hhmm;
  for (char c : Direita(data, 5))
    if (c != ':') hhmm.push_back(c);
  const auto t = LeInteiro(hhmm);
  if (!t) return false;
  // The interval as hours and minutes (90 -> 130); the one carry below
  // turns the sum back into a clock time for the intervals the chart offers
  // (up to 120 minutes).
  int i = intervaloMinutos;
  if (i >= 120) {
    i = i - 120 + 200;
  } else if (i >= 60) {
    i = i - 60 + 100;
  }
  long long e = *t + i;
  // 16:45 with 90 minutes: 1645 + 130 = 1775, carried to 1815. Midnight does not wrap: 2345 plus
  // 15 gives 2400, which still reaches a limit of 2359.
  if (e % 100 >= 60) e = e - 60 + 100;
  return e >= limite;
}

bool HorarioPregaoBMF(std::string_view data, std::string_view proximaData, const SessaoPregao& sessao) {
  const int intervalo = LeIntervalo(sessao.intervalo);
  if (sessao.hDayTrade != 0 && sessao.hDayTrade != 9999) return FimDeSessao(data, intervalo, sessao.hDayTrade);

  const std::string d1 = AMD(data);
  const std::string_view simbolo = sessao.simbolo;
  if (simbolo.starts_with("BTC")) return FimDeSessao(data, intervalo, 2359);

  const std::string_view verao = sessao.horarioVerao;
  const std::string_view inicioVerao = Direita(verao, 8);
  const bool verao10 = verao.starts_with("10");
  // The last bar of its day: the next bar's day differs (no next bar counts
  // as another day).
  const bool ultimaDoDia = AMD(proximaData) != d1;

  if (sessao.titulo.find("(BMF)") != std::string::npos) {
    if (ComecaComAlgum(simbolo, "WDO", "DOL")) return FimDeSessao(data, intervalo, 1800);
    if (d1 >= "20121022") {
      // Without a next bar the day may still be running, so the clock decides below.
      if (ultimaDoDia && !proximaData.empty()) {
        if (ComecaComAlgum(sessao.titulo, "WIN", "IND")) return FimDeSessao(data, intervalo, 1755);
        return true;
      }
      return FimDeSessao(data, intervalo, 1755);
    }
    if (d1 < inicioVerao) return ultimaDoDia;
    return FimDeSessao(data, intervalo, verao10 ? 1730 : 1830);
  }

  if (d1 < inicioVerao) return ultimaDoDia;
  int limite = 1755;
  if (verao10) {
    const auto dia = LeInteiro(d1);
    if (!dia) return false;
    if (*dia < 20130708) {
      limite = 1725;
    } else if (*dia >= 20151221 && *dia <= 20160311) {
      limite = 1755;
    } else {
      // A 10-minute bar of 15/07/13 at 16:45 ends at 1655 and just meets this limit.
      limite = 1655;
    }
  }
  return FimDeSessao(data, intervalo, limite);
}

std::string UltimoDiaMesAnterior(std::string_view data) {
  if (data.size() < 7) return {};
  const auto ano = LeInteiro(data.substr(0, 4));
  if (!ano || *ano < 1000 || data.substr(0, 4).find_first_not_of("0123456789") != std::string_view::npos)
    return {};
  if (data[6] != '0') return {};
  const auto mes = LeInteiro(data.substr(4, 2));
  if (!mes || *mes < 1 || *mes > 12 || data.substr(4, 2).find_first_not_of("0123456789") != std::string_view::npos)
    return {};

  static constexpr int kFimDoMes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int a = static_cast<int>(*ano), m = static_cast<int>(*mes) - 1, d;
  if (m == 0) {
    a -= 1;
    m = 12;
    d = 30;  // the exchange does not trade on 31 December
  } else {
    // m is already the earlier month, 1 to 11: for July it is 6 and the table gives 30.
    d = kFimDoMes[m - 1];
    if (m == 2 && Bissexto(a)) d = 29;
  }
  // DiaSemana counts Saturday as 0 and Sunday as 1. For 20240701, 30 June is a Sunday, so d
  // becomes 28 and the result is 20240628.
  const int semana = DiaSemana(d, m, a);
  if (semana == 1) d -= 2;       // Sunday -> Friday
  else if (semana == 0) d -= 1;  // Saturday -> Friday
  return std::to_string(a * 10000 + m * 100 + d);
}

}  // namespace qv
