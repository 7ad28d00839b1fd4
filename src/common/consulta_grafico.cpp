#include "common/consulta_grafico.h"

#include <mutex>

namespace qv {
namespace {

std::mutex mutexConsultas;
std::function<bool(int)> consultaPainel;
std::function<std::string()> consultaSimbolo;

}  // namespace

void DefineConsultaPainelVisivel(std::function<bool(int painel)> consulta) {
  std::lock_guard trava(mutexConsultas);
  consultaPainel = std::move(consulta);
}

bool PainelVisivel(int painel) {
  std::function<bool(int)> consulta;
  {
    std::lock_guard trava(mutexConsultas);
    consulta = consultaPainel;
  }
  return consulta ? consulta(painel) : false;
}

void DefineConsultaSimboloGrafico(std::function<std::string()> consulta) {
  std::lock_guard trava(mutexConsultas);
  consultaSimbolo = std::move(consulta);
}

std::string SimboloGrafico() {
  std::function<std::string()> consulta;
  {
    std::lock_guard trava(mutexConsultas);
    consulta = consultaSimbolo;
  }
  return consulta ? consulta() : std::string();
}

}  // namespace qv
