/*
 * Keeps a window's signal guards and alarm options and decides whether the new-bar alarm may fire.
 * A load calls ZeraNaCarga, and the first ArmaDepoisDaCarga with bars then sets the counters.
 * ChecaAlarmeNovaBarra reads the last item of the painted signal list and leaves the verdict to
 * RegraNovaBarra.
 */
#include "strategy/estado_acoes_janela.h"

#include "chart/pintura/parametros_estrategia.h"

#include <string_view>

namespace qv {

namespace {

// The last item of the signal list: its kind ("Comp"/"Vend") and bar date.
bool UltimoSinal(std::string_view lista, std::string& tipo, std::string& data) {
  while (!lista.empty() && lista.back() == '_') lista.remove_suffix(1);
  if (lista.empty()) return false;
  const size_t sep = lista.rfind('_');
  std::string_view item = sep == std::string_view::npos ? lista : lista.substr(sep + 1);
  const size_t traco1 = item.find('-');
  const size_t traco2 = item.rfind('-');
  if (traco1 == std::string_view::npos) return false;
  tipo = std::string(item.substr(0, traco1));
  // "Comp-20240131-5" gives the text between the first and last dash, "20240131"; with a single
  // dash the date is all that follows it.
  data = traco2 > traco1 ? std::string(item.substr(traco1 + 1, traco2 - traco1 - 1))
                         : std::string(item.substr(traco1 + 1));
  return true;
}

// The guards are made with the state, so GuardasDe has a set to share from its first call.
struct GuardasDaJanela {
  std::shared_ptr<GuardasSinal> guardas = std::make_shared<GuardasSinal>();
};

}  // namespace

char GuardasSinal::SentidoEnviado(int k) const {
  return k >= 0 && static_cast<size_t>(k) < sentidos_.size() ? sentidos_[static_cast<size_t>(k)] : 0;
}

void GuardasSinal::DefineSentidoEnviado(int k, char lado) {
  if (k < 0) return;
  // Bars skipped over are filled with 0, which SentidoEnviado also returns for a bar beyond the
  // list.
  if (static_cast<size_t>(k) >= sentidos_.size()) sentidos_.resize(static_cast<size_t>(k) + 1, 0);
  sentidos_[static_cast<size_t>(k)] = lado;
}

void GuardasSinal::ZeraNaCarga() {
  AlDispC = AlDispV = EmailDispC = EmailDispV = 0;
  sentidos_.clear();
  armaDepoisDaCarga_ = true;
}

void GuardasSinal::ArmaDepoisDaCarga(int n) {
  // Only the first call with bars after a load counts: at 300 bars the counters become 300, and a
  // later call with 301 leaves them alone. An empty series keeps the arming for the next call.
  if (!armaDepoisDaCarga_ || n <= 0) return;
  AlDispC = AlDispV = EmailDispC = EmailDispV = n;
  armaDepoisDaCarga_ = false;
}

std::shared_ptr<GuardasSinal> GuardasDe(EstadosDasPartes& partes) { return partes.De<GuardasDaJanela>().guardas; }

AlarmesEstrategia& AlarmesDe(EstadosDasPartes& partes) { return partes.De<AlarmesEstrategia>(); }

AlarmesEstrategia AlarmesDe(const EstadosDasPartes& partes) {
  const AlarmesEstrategia* a = partes.Procura<AlarmesEstrategia>();
  return a ? *a : AlarmesEstrategia{};
}

bool ChecaAlarmeNovaBarra(int& barra, const SerieBarras& serie, const EstadosDasPartes& partes, int nBarras) {
  const int n = nBarras > 0 ? nBarras : serie.n();
  // Set before the checks, so the caller gets the bar index even when the answer is false.
  if (barra == 0) barra = n;
  const AlarmesEstrategia* a = partes.Procura<AlarmesEstrategia>();
  // With n = 100 only bars from 98 on pass.
  if (barra < n - 2 || !a || !a->AlarmeNewBar) return false;
  const std::string& lista = ListaSinaisDe(partes);
  if (lista.empty()) return true;
  std::string tipo, data;
  // A list whose last item cannot be read holds nothing the rule can go by.
  if (!UltimoSinal(lista, tipo, data)) return false;
  return RegraNovaBarra(tipo == (ParametrosDe(partes).CV == 0 ? "Comp" : "Vend"), data == serie.Data(n),
                        a->AlarmeNewBarEntr);
}

// On the newest bar only an entry with AlarmeNewBarEntr on passes. On an older bar an exit passes
// either way, an entry only with that option off.
bool RegraNovaBarra(bool entrada, bool naBarraNova, bool AlarmeNewBarEntr) {
  if (!naBarraNova) return entrada ? !AlarmeNewBarEntr : true;
  return entrada && AlarmeNewBarEntr;
}

}  // namespace qv
