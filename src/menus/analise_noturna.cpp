/*
 * Decides from the clock and two dates what the night analysis does on a tick. DataAlvoAnalise
 * gives the due date, or nothing from 07:00 to 22:59. TickAnalise compares dataAnal with it and
 * opens IBOV only when they differ.
 */
#include "menus/analise_noturna.h"

#include "common/conversoes.h"

#include <cstdio>
#include <ctime>

namespace qv {

std::optional<std::string> DataAlvoAnalise(const DataHora& agora) {
  if (agora.hora != 23 && agora.hora > 6) return std::nullopt;
  std::tm t{};
  t.tm_year = agora.ano - 1900;
  t.tm_mon = agora.mes - 1;
  t.tm_mday = agora.dia - (agora.hora == 23 ? 0 : 2);
  t.tm_hour = 12;  // midday: no daylight-saving edge moves the day
  // mktime also carries days below 1 into the month before: 02:00 on 01/03/24 asks for day -1 and
  // gives 28/02/24.
  std::mktime(&t);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", t.tm_mday % 100, (t.tm_mon + 1) % 100, (t.tm_year + 1900) % 100);
  return std::string(buf);
}

PassoAnalise TickAnalise(const DataHora& agora, std::string& dataAnal, const std::string& concluida,
                         const std::function<std::optional<std::string>()>& abreIbov) {
  const std::optional<std::string> alvo = DataAlvoAnalise(agora);
  if (!alvo) return PassoAnalise::Nada;
  if (dataAnal == *alvo) return PassoAnalise::IniciaCiclo;
  if (const std::optional<std::string> data = abreIbov()) dataAnal = *data;
  if (DataParaAMD(dataAnal).value_or(std::string()) == concluida) return PassoAnalise::Espera;
  return PassoAnalise::IniciaCiclo;
}

}  // namespace qv
