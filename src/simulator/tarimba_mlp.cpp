/*
 * Ties the automatic test to the settings store and starts the progress program. Reads and writes
 * go to the section that SecaoTesteMLP names from the window number and the clock.
 */
#include "simulator/tarimba_mlp.h"

#include <sys/stat.h>

#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/execucao.h"
#include "common/canal_tarimba_mlp.h"

namespace qv {

void AbreTarimbaMLP() {
  const std::string pasta = PastaExecutavel();
  if (pasta.empty()) return;
  const std::string programa = pasta + "/tarimba55";
  struct stat st {};
  if (::stat(programa.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  IniciaPrograma(programa, {"0"});
}

void CanalTarimbaMLP::Grava(const std::string& chave, const std::string& valor) {
  GravaConfig(kAplicacaoTarimbaMLP, SecaoTesteMLP(NumJanela_, relogio_.Agora()), chave, valor);
}

void CanalTarimbaMLP::GravaVarias(const std::vector<std::pair<std::string, std::string>>& chaves) {
  // One section for the whole batch, so that midnight cannot split keys written together over two
  // days.
  const std::string secao = SecaoTesteMLP(NumJanela_, relogio_.Agora());
  std::vector<ValorConfig> valores;
  valores.reserve(chaves.size());
  for (const auto& c : chaves) valores.push_back({secao, c.first, c.second, {}});
  GravaConfigLote(kAplicacaoTarimbaMLP, valores);
}

std::string CanalTarimbaMLP::Le(const std::string& chave) {
  return LeConfig(kAplicacaoTarimbaMLP, SecaoTesteMLP(NumJanela_, relogio_.Agora()), chave);
}

void CanalTarimbaMLP::GravaID() {
  // The clock is read once: the entry's date and the section it names then belong to the same day.
  const DataHora agora = relogio_.Agora();
  GravaConfig(kAplicacaoTarimbaMLP, kSecaoIDTarimbaMLP, DataTarimbaMLP(agora), SecaoTesteMLP(NumJanela_, agora));
}

}  // namespace qv
