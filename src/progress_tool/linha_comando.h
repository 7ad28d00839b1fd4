#pragma once
// The tool's command line: the splitter that turns the process's command
// text into its words, and the form of the one word it accepts, the run id.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Splits `texto` at each `delimitador` (one is appended when the text does
// not end with one). A stretch between two double quotes or two single quotes
// stays in one part; each part is trimmed of blanks, loses every quote
// character, and is dropped when nothing is left. The result has one empty
// element when no part is left.
std::vector<std::string> SplitFx(std::string_view texto, std::string_view delimitador);

// What the splitter tells when its text is written: the highest index of
// the list (the number of arguments) and the list, element 0 being the
// program file's name.
class OuvinteLinhaComando {
 public:
  virtual ~OuvinteLinhaComando() = default;
  virtual void Main(int contagem, const std::vector<std::string>& argumentos) = 0;
};

class clsMain {
 public:
  explicit clsMain(std::string nomePrograma, OuvinteLinhaComando& ouvinte)
      : nomePrograma_(std::move(nomePrograma)), ouvinte_(ouvinte) {}

  // Keeps the text, splits "<program>.exe <text>" at blanks and raises Main
  // before returning.
  void sCommandLine(std::string_view texto);
  const std::string& sCommandLine() const { return texto_; }
  void ClearArgs() { texto_.clear(); }

 private:
  std::string nomePrograma_;
  OuvinteLinhaComando& ouvinte_;
  std::string texto_;
};

// The command text of an argument vector: the arguments after the program's
// own name, joined by one blank (what the tool's splitter reads).
std::string TextoLinhaComando(const std::vector<std::string>& argv);

// The run id as the splitter hands it to the tool: list element 1, empty
// when there is none.
std::string IdDaLinhaComando(const std::vector<std::string>& argv);

// Digits, one ".", digits: the only form a run's id takes. The id names a
// section of the settings store, so nothing else is accepted.
bool EhIdExecucao(std::string_view id);

}  // namespace qv
