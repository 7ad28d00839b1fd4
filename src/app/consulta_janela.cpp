#include "app/consulta_janela.h"

#include <utility>

namespace qv {
namespace {

std::function<std::optional<RetanguloTwips>()>& Consulta() {
  static std::function<std::optional<RetanguloTwips>()> consulta;
  return consulta;
}

}  // namespace

void DefineConsultaRetanguloJanela1(std::function<std::optional<RetanguloTwips>()> consulta) {
  Consulta() = std::move(consulta);
}

std::optional<RetanguloTwips> RetanguloJanela1() {
  auto& consulta = Consulta();
  if (!consulta) return std::nullopt;
  return consulta();
}

}  // namespace qv
