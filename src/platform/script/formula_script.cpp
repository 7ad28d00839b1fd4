#include "platform/script/formula_script.h"

#include "platform/textos.h"

namespace qv {
namespace {

bool TipoNomeado(int tipo) { return (tipo >= 1 && tipo <= 7) || tipo == 10; }

}  // namespace

std::string NomeFormulaScript(int tipo) {
  if (tipo >= 1 && tipo <= 6) return "GLOB" + std::to_string(tipo);
  if (tipo == 7) return "Flecha";
  if (tipo == 10) return "PastaIntegra";
  return "Func";
}

std::string MontaCodigoFormulaScript(std::string_view formula, int tipo) {
  const std::string maiuscula = MaiusculasAscii(formula);
  // A formula that handles its own errors gets no error line.
  const std::string linhaErro =
      maiuscula.find("ON ERROR") == std::string::npos ? "\r\nON ERROR RESUME NEXT\r\n" : "";
  std::string codigo;
  if (TipoNomeado(tipo)) {
    codigo = "Function " + NomeFormulaScript(tipo) + "()" + linhaErro + "\r\n";
    codigo += formula;
    codigo += "\r\nEnd Function";
  } else if (maiuscula.find("FUNC =") != std::string::npos) {
    if (maiuscula.find("END FUNCTION") == std::string::npos &&
        formula.find("Func =") != std::string_view::npos) {
      codigo = "Function Func()" + linhaErro + "\r\n";
      codigo += formula;
      codigo += "\r\nEnd Function";
    } else {
      codigo = formula;
    }
  } else {
    codigo = "Function Func()" + linhaErro + "\r\nFunc = ";
    codigo += formula;
    codigo += "\r\nEnd Function";
  }
  for (char& c : codigo)
    if (c == ',') c = '.';
  for (char& c : codigo)
    if (c == ';') c = ',';
  return codigo;
}

}  // namespace qv
