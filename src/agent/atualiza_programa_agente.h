#pragma once
// The chart program brought up to the version the service names in the
// access reply, through the program updater: the archive checked against
// its published digest, a build for this system, versions compared as
// numbers. The agent shows nothing; the outcome goes to its log.
#include <string>

namespace qv {

class AmbienteAgente;
class Relogio;

// `versaoServico`: "V=" of the access reply. Nothing is fetched unless the
// installed version (Quorvex\Pref\Versao) and the service's both read as
// versions and the service's is newer.
void AtualizaProgramaAgente(const std::string& versaoServico, AmbienteAgente& amb, const Relogio& relogio);

}  // namespace qv
