/*
 * Keeps the default look of the Fibonacci lines in one table and writes it to the configuration
 * store. PadraoFibos tests a single key and, when it is empty, has GravaConjunto write both
 * background sets. Each set is four sections, one per property, keyed by the line's name.
 */
#include "menus/padrao_fibos.h"

#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

#include <string>

namespace qv {

namespace {

// Three blanks stand around each percentage and the "e": the dialog and the
// painter look the lines up by these exact names.
constexpr LinhaFibo kTabela[] = {
    {"Fibo   0%   e   100%", "Preto", "Branco", 0, 2, 1000},
    {"Intra Fibo   14,6%", "Azul-esverdeado", "Dourado", 0, 1, 146},
    {"Intra Fibo   23,6%", "Azul-esverdeado", "Dourado", 0, 1, 236},
    {"Fibo   38,2%", "Azul", "Azul-petróleo", 0, 1, 382},
    {"Fibo   50,0%", "Vermelho", "Vermelho", 0, 1, 500},
    {"Fibo   61,8%", "Azul", "Azul-petróleo", 0, 1, 618},
    {"Intra Fibo   76,4%", "Azul-esverdeado", "Dourado", 0, 1, 764},
    {"Intra Fibo   85,4%", "Azul-esverdeado", "Dourado", 0, 1, 854},
    {"Espelho Fibo   200%", "Preto", "Branco", 0, 2, 2000},
    {"Espelho Intra Fibo   114,6%", "Azul-esverdeado", "Dourado", 0, 1, 1146},
    {"Espelho Intra Fibo   123,6%", "Azul-esverdeado", "Dourado", 0, 1, 1236},
    {"Espelho Fibo   138,2%", "Azul", "Azul-petróleo", 0, 1, 1382},
    {"Espelho Fibo   150,0%", "Vermelho", "Vermelho", 0, 1, 1500},
    {"Espelho Fibo   161,8%", "Azul", "Azul-petróleo", 0, 1, 1618},
    {"Espelho Intra Fibo   176,4%", "Azul-esverdeado", "Dourado", 0, 1, 1764},
    {"Espelho Intra Fibo   185,4%", "Azul-esverdeado", "Dourado", 0, 1, 1854},
};

void GravaConjunto(char fundo) {
  // The suffix completes the section names, so '0' writes "CorFibos-0", "EstiloFibos-0" and so on.
  // Only the colour differs between the sets; style, width and level are written alike to both.
  const std::string sufixo = std::string("-") + fundo;
  for (const LinhaFibo& l : kTabela)
    GravaConfig(kAplicacao, "CorFibos" + sufixo, l.nome, fundo == '0' ? l.corBranco : l.corPreto);
  for (const LinhaFibo& l : kTabela) GravaConfig(kAplicacao, "EstiloFibos" + sufixo, l.nome, std::to_string(l.estilo));
  for (const LinhaFibo& l : kTabela)
    GravaConfig(kAplicacao, "EspessuraFibos" + sufixo, l.nome, std::to_string(l.espessura));
  for (const LinhaFibo& l : kTabela)
    GravaConfig(kAplicacao, "PercFibos" + sufixo, l.nome, std::to_string(l.percentual));
}

}  // namespace

// The span points at a constant array that lives as long as the program, so callers may keep it.
std::span<const LinhaFibo> TabelaPadraoFibos() { return kTabela; }

void PadraoFibos() {
  // Row 0 decides for both sets, so putting another line first in the table changes which key is
  // tested.
  if (!LeConfig(kAplicacao, "CorFibos-0", kTabela[0].nome).empty()) return;
  GravaConjunto('0');
  GravaConjunto('1');
}

}  // namespace qv
