#include "common/consulta_grafico.h"

#include <mutex>

namespace qv {
namespace {

std::mutex mutexConsultas;
GraficoConsultado* grafico = nullptr;

GraficoConsultado* Grafico() {
  std::lock_guard trava(mutexConsultas);
  return grafico;
}

}  // namespace

void DefineGraficoConsultado(GraficoConsultado* novo) {
  std::lock_guard trava(mutexConsultas);
  grafico = novo;
}

GraficoConsultado* GraficoConsultadoAtual() { return Grafico(); }

bool PainelVisivel(int painel) {
  GraficoConsultado* g = Grafico();
  return g ? g->PainelVisivel(painel) : false;
}

std::string SimboloGrafico() {
  GraficoConsultado* g = Grafico();
  return g ? g->SimboloGrafico() : std::string();
}

}  // namespace qv
