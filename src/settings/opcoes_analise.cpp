#include "settings/opcoes_analise.h"

namespace qv {

namespace {

char Figura(bool ligada, int prazo) {
  if (!ligada) return '0';
  if (prazo < 0 || prazo > 4) return 'T';
  return static_cast<char>('1' + prazo);
}

void LeFigura(char c, bool& ligada, int& prazo) {
  if (c == '0') ligada = false;
  else if (c == 'T') ligada = true, prazo = -1;
  else if (c >= '1' && c <= '5') ligada = true, prazo = c - '1';
}

}  // namespace

std::string MontaConfigAnal(const EscolhasAnalise& e) {
  std::string c;
  c += e.prazoFibo >= 0 && e.prazoFibo <= 4 ? static_cast<char>('3' + e.prazoFibo) : 'A';
  c += e.fibonacci ? '1' : '0';
  c += e.espelho ? '1' : '0';
  c += e.leque ? '1' : '0';
  c += Figura(e.triangulo, e.prazoTriangulo);
  c += Figura(e.oco, e.prazoOco);
  return c;
}

EscolhasAnalise EscolhasDoConfig(std::string_view c, int estiloTriangulo) {
  EscolhasAnalise e;
  if (estiloTriangulo >= 0 && estiloTriangulo <= 2) e.estiloTriangulo = estiloTriangulo;
  if (c.size() < 6) return e;
  if (c[0] >= '3' && c[0] <= '7') e.prazoFibo = c[0] - '3';
  e.fibonacci = c[1] == '1';
  e.espelho = c[2] == '1';
  e.leque = c[3] == '1';
  LeFigura(c[4], e.triangulo, e.prazoTriangulo);
  LeFigura(c[5], e.oco, e.prazoOco);
  return e;
}

}  // namespace qv
