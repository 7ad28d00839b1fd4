#pragma once
// The relay of requests other programs leave in the settings store
// (application Quorvex), for windows 1 to 10:
//   "IndicesAgt-<n>": a key (an index, or "PESSOAL" in any case for the
//     personal list st.dat) whose value is "Sim" is fetched and its value
//     replaced by the reply;
//   Pref "PAPEL-<n>", "Periodo-<n>" and DataN "<n>": the newest bars of a
//     chart's symbol, written to the section named by the symbol, key n, and
//     marked served in "<symbol>!" (only a symbol that can be a name of ours
//     becomes a section).
#include <string>

#include "agent/busca_agente.h"

namespace qv {

inline constexpr int kJanelasRelay = 10;

// The quote page's folder: the template cut before its first ".asp", back to
// its last "/" (kept).
std::string BaseQMAgente(const std::string& siteQM);

void ExecutaRelayAgente(WebAgente& web, const std::string& siteQM, const std::string& cpf);

}  // namespace qv
