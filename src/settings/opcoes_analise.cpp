/*
 * Turns the analysis choices into a six-character text and back. MontaConfigAnal and
 * EscolhasDoConfig match position by position, so a change of character or order in one has to be
 * made in the other. The triangle style travels outside this text.
 */
#include "settings/opcoes_analise.h"

namespace qv {

namespace {

// Term 2 gives '3', and a term outside 0 to 4 gives 'T'. A figure that is off gives '0', so its
// term is not kept.
char Figura(bool ligada, int prazo) {
  if (!ligada) return '0';
  if (prazo < 0 || prazo > 4) return 'T';
  return static_cast<char>('1' + prazo);
}

// When the figure is off, or its character is above "1" but not understood, prazo keeps the
// caller's value.
void LeFigura(std::string_view c, size_t posicao, bool& ligada, int& prazo) {
  // Compared as text: a missing character is below "1".
  if (posicao >= c.size() || static_cast<unsigned char>(c[posicao]) < '1') {
    ligada = false;
    return;
  }
  ligada = true;
  if (c[posicao] == 'T') prazo = -1;
  else if (c[posicao] >= '1' && c[posicao] <= '5') prazo = c[posicao] - '1';
}

bool Ligado(std::string_view c, size_t posicao) { return posicao < c.size() && c[posicao] == '1'; }

}  // namespace

// The design defaults give "A11111".
std::string MontaConfigAnal(const EscolhasAnalise& e) {
  std::string c;
  c += e.prazoFibo >= 0 && e.prazoFibo <= 4 ? static_cast<char>('3' + e.prazoFibo) : 'A';
  c += e.fibonacci ? '1' : '0';
  c += e.fibonacci && e.espelho ? '1' : '0';
  c += e.leque ? '1' : '0';
  c += Figura(e.triangulo, e.prazoTriangulo);
  c += Figura(e.oco, e.prazoOco);
  return c;
}

EscolhasAnalise EscolhasDoConfig(std::string_view c, int estiloTriangulo) {
  EscolhasAnalise e;
  if (estiloTriangulo >= 0 && estiloTriangulo <= 2) e.estiloTriangulo = estiloTriangulo;
  if (c.empty()) return e;
  if (c[0] == 'A') e.prazoFibo = -1;
  else if (c[0] >= '3' && c[0] <= '7') e.prazoFibo = c[0] - '3';
  e.fibonacci = Ligado(c, 1);
  e.espelho = Ligado(c, 2) && e.fibonacci;
  e.leque = Ligado(c, 3);
  LeFigura(c, 4, e.triangulo, e.prazoTriangulo);
  LeFigura(c, 5, e.oco, e.prazoOco);
  return e;
}

int EstiloTrianguloDe(std::string_view armazenado) {
  if (armazenado == "1") return 1;
  if (armazenado == "2") return 2;
  return 0;
}

}  // namespace qv
