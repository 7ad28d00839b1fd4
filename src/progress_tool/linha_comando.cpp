/*
 * Turns an argument vector back into one text, splits it into words and picks out the first
 * argument. IdDaLinhaComando drives this: clsMain puts a program name in front of the text, splits
 * it and calls its listener before returning, so the id can be read straight after. EhIdExecucao
 * is a separate check that IdDaLinhaComando does not apply.
 */
#include "progress_tool/linha_comando.h"

#include "platform/textos.h"

namespace qv {

std::vector<std::string> SplitFx(std::string_view texto, std::string_view delimitador) {
  std::vector<std::string> partes;
  std::string todo(texto);
  // With a closing delimiter the loop also ends the last part: "a b" becomes "a b " and gives "a"
  // and "b".
  if (!delimitador.empty() && (todo.size() < delimitador.size() ||
                               todo.compare(todo.size() - delimitador.size(), delimitador.size(),
                                            delimitador) != 0))
    todo += delimitador;
  // Trims twice because removing quotes can expose new blanks: a quoted " x " first becomes a bare
  // " x ", then "x".
  auto guarda = [&partes](std::string_view parte) {
    std::string limpa;
    for (char c : AparaEspacos(parte))
      if (c != '"' && c != '\'') limpa += c;
    const std::string_view aparada = AparaEspacos(limpa);
    if (!aparada.empty()) partes.emplace_back(aparada);
  };
  char aspa = 0;  // the quote that opened the stretch under way
  size_t inicio = 0;
  for (size_t i = 0; i < todo.size();) {
    const char c = todo[i];
    if (aspa) {
      // Only the same kind of quote closes a stretch, so a single quote inside double quotes does
      // not end it.
      if (c == aspa) aspa = 0;
      ++i;
    } else if (c == '"' || c == '\'') {
      aspa = c;
      ++i;
    } else if (!delimitador.empty() && todo.compare(i, delimitador.size(), delimitador) == 0) {
      guarda(std::string_view(todo).substr(inicio, i - inicio));
      i += delimitador.size();
      inicio = i;
    } else {
      ++i;
    }
  }
  // A quote left open holds the rest of the text as one part.
  if (inicio < todo.size()) guarda(std::string_view(todo).substr(inicio));
  if (partes.empty()) partes.emplace_back();
  return partes;
}

void clsMain::sCommandLine(std::string_view texto) {
  texto_ = std::string(texto);
  // The program name takes element 0, so the text "12.34" gives a count of 1 with "12.34" at index
  // 1.
  const std::vector<std::string> lista = SplitFx(nomePrograma_ + ".exe " + texto_, " ");
  ouvinte_.Main(static_cast<int>(lista.size()) - 1, lista);
}

std::string TextoLinhaComando(const std::vector<std::string>& argv) {
  std::string texto;
  for (size_t i = 1; i < argv.size(); ++i) {
    if (i > 1) texto += ' ';
    texto += argv[i];
  }
  return texto;
}

namespace {
class GuardaArgumento1 : public OuvinteLinhaComando {
 public:
  void Main(int contagem, const std::vector<std::string>& argumentos) override {
    // The count is the highest index, not the size, so 1 already means that an argument is there.
    id = contagem >= 1 && argumentos.size() > 1 ? argumentos[1] : std::string();
  }
  std::string id;
};
}  // namespace

std::string IdDaLinhaComando(const std::vector<std::string>& argv) {
  GuardaArgumento1 ouvinte;
  clsMain CmdArgv("tarimba55", ouvinte);
  CmdArgv.sCommandLine(TextoLinhaComando(argv));
  return ouvinte.id;
}

// The cut is at the first point: "12.34" is tested as "12" and "34". With "1.2.3" the second half
// is "2.3", whose point is not a digit.
bool EhIdExecucao(std::string_view id) {
  const size_t ponto = id.find('.');
  if (ponto == std::string_view::npos) return false;
  return SoDigitos(id.substr(0, ponto)) && SoDigitos(id.substr(ponto + 1));
}

}  // namespace qv
