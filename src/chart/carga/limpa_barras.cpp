#include "chart/carga/limpa_barras.h"

#include "platform/armazem_config.h"
#include "platform/relogio.h"

#include <cstdio>

namespace qv {

std::vector<std::string> ChavesSinaisRobo(int janela) {
  std::vector<std::string> chaves;
  char buf[32];
  for (int k = 0; k <= 3; ++k)
    for (char lado : {'A', 'B'}) {
      std::snprintf(buf, sizeof buf, "G%03d_%d_%c", janela, k, lado);
      chaves.emplace_back(buf);
    }
  return chaves;
}

void LimpaBarras(const Relogio& relogio, SerieBarras& serie, int janela) {
  serie.Limpa();
  const std::string secao = HojeAMD(relogio);
  for (const auto& chave : ChavesSinaisRobo(janela)) ApagaConfig("ZivovoVeduv", secao, chave);
}

}  // namespace qv
