/*
 * Decides from a snapshot of the window what one tick does, and changes nothing but the TiqueQM it
 * returns. The tag carries the moment of the last full update from tick to tick, and its age
 * settles most of the choices.
 */
#include "feeds/timer_qm.h"

#include "platform/numeros.h"

#include <cmath>

namespace qv {

TiqueQM DecideTiqueQM(const EntradaTiqueQM& e) {
  TiqueQM t;
  t.tag = e.tag;
  t.intervalo = e.intervalo;
  if (e.simuladorAberto) {
    t.roda = false;
    return t;
  }
  const long agora = std::lround(std::nearbyint(e.agora));
  // Each path that updates goes through here, so the age restarts with every full update.
  auto atualiza = [&] {
    t.atualiza = true;
    t.tag = std::to_string(agora);
    return t;
  };
  if (e.intervalo == 900) {
    t.intervalo = 100;
    return atualiza();
  }
  // The interval alternates between 1000 and 400; a slow connection overrides both.
  t.intervalo = e.intervalo == 1000 ? 400 : 1000;
  if (e.internetLenta) t.intervalo = 1100;

  // An empty or unreadable tag counts as 0, which makes the age the whole of agora.
  const double idade = static_cast<double>(agora) - static_cast<double>(LeInteiro(e.tag).value_or(0));
  bool usouRegistro = false;
  if (e.usaFeeder) {
    std::string registro = e.registroFeeder;
    // An error record is marked for deletion and then treated as absent.
    if (registro.find("-err") != std::string::npos) {
      t.apagaRegistro = true;
      registro.clear();
    }
    if (!e.simbolo.empty() && e.simbolo[0] == '.' && !registro.empty() && registro[0] != '.')
      registro = "." + registro;
    if (registro.size() > 2) {
      usouRegistro = true;
      // A formula chart's record is composed from its components by the
      // communications window; only a plain symbol's record goes on here.
      if (e.periodo == 'I' || registro.find("FORMULA-") == std::string::npos) {
        t.registroFazQM = registro;
        t.intradayFazQM = e.periodo == 'I';
      } else {
        t.formula = true;
      }
      if (idade > 30) return atualiza();
    }
  }
  // A usable record shields the tick from internetRuim; without one, a bad connection forces the
  // update at any age.
  if (!usouRegistro) {
    if (e.internetRuim || idade > 30) return atualiza();
  }
  // These periods refresh only through the rules above: at age 12 with a good connection, 'I'
  // updates below but 'M' does not.
  if (e.periodo == 'M' || e.periodo == 'S') return t;
  if (e.periodo == 'D' && e.dataUltimaBarra.find(':') != std::string::npos) return t;
  if (e.tag.empty() || idade > 5) return atualiza();
  return t;
}

}  // namespace qv
