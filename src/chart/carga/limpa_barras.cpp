/*
 * Empties a bar series and deletes one window's robot signal keys from today's settings section.
 * The keys to delete are made by ChaveSinalRobo, so a change to its format reaches the deletion
 * too.
 */
#include "chart/carga/limpa_barras.h"

#include "platform/armazem_config.h"
#include "platform/relogio.h"

#include <cstdio>

namespace qv {

std::string ChaveSinalRobo(int janela, int estudo, char qual) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "G%03d_%d_%c", janela, estudo, qual);
  return buf;
}

std::vector<std::string> ChavesSinaisRobo(int janela) {
  std::vector<std::string> chaves;
  for (int k = 0; k <= 3; ++k)
    for (char lado : {'A', 'B'}) chaves.push_back(ChaveSinalRobo(janela, k, lado));
  return chaves;
}

void LimpaBarras(const Relogio& relogio, SerieBarras& serie, int janela) {
  serie.Limpa();
  // Read once before the loop, so midnight passing meanwhile cannot split the deletions between
  // two days' sections.
  const std::string secao = HojeAMD(relogio);
  for (const auto& chave : ChavesSinaisRobo(janela)) ApagaConfig("ZivovoVeduv", secao, chave);
}

}  // namespace qv
