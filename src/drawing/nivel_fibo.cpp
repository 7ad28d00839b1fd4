#include "drawing/nivel_fibo.h"

#include "chart/paint/contexto_pintura.h"
#include "platform/numeros.h"

#include <ctime>

namespace qv {

std::string SecaoNivelHoje() {
  const std::time_t agora = std::time(nullptr);
  std::tm t{};
  localtime_r(&agora, &t);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
  return buf;
}

void GravaNivelFibo(ContextoPintura& c, double preco, const std::string& nivel) {
  if (LeInteiro(c.sessao.Log_Codigo) != 1) return;
  const std::string valor = c.j.grafico.tagTicker + ":" + std::to_string(c.sessao.NumJanela) + "-" + nivel;
  c.j.config.Grava("DeZoz", SecaoNivelHoje(), TextoNumero(preco), valor);
}

}  // namespace qv
