/*
 * Turns one painted Fibonacci level into a settings entry, called by LinhaFibo once the label is
 * printed.
 */
#include "drawing/nivel_fibo.h"

#include "chart/pintura/contexto_pintura.h"
#include "platform/numeros.h"
#include "studies/auto_comentario.h"
#include "platform/relogio.h"

namespace qv {

void GravaNivelFibo(ContextoPintura& c, double preco, const std::string& nivel) {
  if (LeInteiro(c.sessao.Log_Codigo) != 1) return;
  // The first anchor's line of symbol ABCD in window 2 gives "ABCD:2-0%".
  const std::string valor = c.j.grafico.tagTicker + ":" + std::to_string(c.sessao.NumJanela) + "-" + nivel;
  c.j.config.Grava("DeZoz", SecaoNiveisHoje(c.relogio), TextoNumero(preco), valor);
}

}  // namespace qv
