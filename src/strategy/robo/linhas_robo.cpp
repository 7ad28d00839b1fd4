/*
 * Puts a strategy's trigger, stops and robot values into Portuguese phrases. The functions keep no
 * state and do not call one another, so they can be used in any order. Those that may have nothing
 * to say return an empty vector or nullopt.
 */
#include "strategy/robo/linhas_robo.h"

#include <algorithm>

#include "platform/numeros.h"
#include "ordens/ordem_robo_texto.h"

namespace qv {

std::string LinhaDisparo(const DefinicaoEstrategia& d) {
  const std::string sentido = d.CV == 0 ? " (Operando COMPRADO)" : " (Operando VENDIDO)";
  // AlarmeNewBarEntr counts only while AlarmeNewBar is on; without it the phrase is "Imediato"
  // whatever the entry flag holds.
  if (!d.AlarmeNewBar) return "Disparo: Imediato" + sentido;
  if (d.AlarmeNewBarEntr) return "Disparo: Entra Próx. Barra e Sai Imediato" + sentido;
  return "Disparo: Próx. Barra" + sentido;
}

std::vector<std::string> LinhasStop(const DefinicaoEstrategia& d) {
  std::vector<std::string> linhas;
  if (!d.booStop) return linhas;
  if (d.booStopG) linhas.push_back("Stop Gain: LIGADO (" + TextoNumero(d.Stop0) + ")");
  if (d.booStopL) linhas.push_back("Stop Loss: LIGADO (" + TextoNumero(d.Stop1) + ")");
  if (d.StopBarras) linhas.push_back("Stop em Barras: LIGADO (" + std::to_string(d.StopBarrasN) + ")");
  if (d.filtros.OperDia) linhas.push_back("Limite de Operações: LIGADO (" + std::to_string(d.filtros.OperDiaN) + ")");
  // With booStop on and the four flags off there is still one line, so an empty result means only
  // that booStop is off.
  if (linhas.empty()) linhas.emplace_back("Stop: LIGADO");
  return linhas;
}

std::string LinhaAtivo(const ValoresRobo& r) {
  return RoboNoSimboloDoGrafico(r.RbtPapel) ? "Ativo: Mesmo do Gráfico" : "Ativo: " + r.RbtPapel;
}

std::optional<std::string> LinhaTipoOrdem(const ValoresRobo& r) {
  const std::string& p = r.RbtPreco;
  if (p.empty()) return std::nullopt;
  // Three shapes of RbtPreco: "M5" gives an absolute adjustment of $ 5, "Exato" the exact price,
  // and any other text, such as "2", a percentage.
  if (p[0] == 'M') {
    std::string l = "Tipo de Ordem: Ajuste Absoluto de $ " + p.substr(1);
    if (r.RbtAjusteSaida)
      l += " na entrada (" + std::to_string(r.RbtTimerE) + " min, " + r.RbtTimerAjusteE + "$" + r.RbtTimerLimiteE +
           ") e $ " + r.RbtPontosSaida + " na saída (" + std::to_string(r.RbtTimer) + " min, " + r.RbtTimerAjuste +
           "$" + r.RbtTimerLimite + ")";
    return l;
  }
  if (p == "Exato") return "Tipo de Ordem: Preço Exato";
  return "Tipo de Ordem: Ajuste Percentual de " + p + " %";
}

std::string CodigoMascarado(std::string_view codigo) {
  // Counted in characters, not bytes: a code is ASCII, but a typed one may not be.
  std::u32string letras;
  for (size_t i = 0; i < codigo.size(); ++i)
    if ((static_cast<unsigned char>(codigo[i]) & 0xC0) != 0x80) letras.push_back(U'*');
  // Ten characters give six stars and the last four; a code of four characters or fewer comes back
  // whole.
  const size_t mostrados = std::min<size_t>(4, letras.size());
  size_t inicio = codigo.size();
  // Walks back over UTF-8 continuation bytes (10xxxxxx) and counts only lead bytes, so the cut
  // never falls inside a character.
  for (size_t vistos = 0; inicio > 0 && vistos < mostrados;) {
    --inicio;
    if ((static_cast<unsigned char>(codigo[inicio]) & 0xC0) != 0x80) ++vistos;
  }
  return std::string(letras.size() - mostrados, '*') + std::string(codigo.substr(inicio));
}

std::string LinhaGerenciamento(const ValoresRobo& r) {
  return r.RbtDesativa == 1 ? "Desativa o Robô se ordem Não Enviada ou Rejeitada" : "SEM gerenciamento de ordem";
}

std::string LinhaAutomacao(const ValoresRobo& r) {
  const std::string flecha = r.UsarFlecha ? "- Flecha " : "";
  return r.RbtAuto ? "Automação: Envio Automático " + flecha + "(necessita roteador com senhas)"
                   : "Automação: Envio Semi-Automático " + flecha + "(apenas abre boleta)";
}

}  // namespace qv
