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
  // The separators change only in the code: a text between quotes keeps what
  // the user wrote, so CDbl("1,5") still reads one and a half and
  // Split(s, ";") still splits at semicolons. A doubled quote inside a text
  // closes and reopens it, which leaves the state as it was.
  bool emTexto = false;
  for (char& c : codigo) {
    if (c == '"') emTexto = !emTexto;
    else if (emTexto) continue;
    else if (c == ',') c = '.';
    else if (c == ';') c = ',';
  }
  return codigo;
}

}  // namespace qv
