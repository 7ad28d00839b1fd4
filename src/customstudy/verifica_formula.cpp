#include "customstudy/verifica_formula.h"

#include <algorithm>

#include "platform/script/contexto_script.h"
#include "platform/script/formula_script.h"
#include "platform/textos.h"

namespace qv {
namespace {

// The bracket names a run replaces by a value before the script sees the
// text: the built-in series functions and the add-on look-up.
constexpr std::string_view kNomesColchete[] = {"MMS[", "MME[", "DVS[", "MAX[", "MIN[",
                                               "PAS[", "MAP[", "MIP[", "Solvane["};

int Linhas(std::string_view t) { return static_cast<int>(std::count(t.begin(), t.end(), '\n')); }

std::optional<ErroFormula> Compila(std::string_view formula) {
  const std::string codigo = MontaCodigoFormulaScript(formula, 0);
  CacheScript cache(1);
  ResultadoScript r;
  if (cache.Compila(codigo, 0, r)) return std::nullopt;
  // The frame the host puts around the code adds lines before it; the
  // separators it converts keep every character in place.
  const bool emoldurada = codigo.size() != formula.size();
  const int antes = emoldurada ? Linhas(codigo) - Linhas(formula) - 1 : 0;
  ErroFormula e;
  e.linha = std::clamp(r.linha - antes, 1, Linhas(formula) + 1);
  e.descricao = r.descricao.empty() ? "Erro de sintaxe" : r.descricao;
  return e;
}

}  // namespace

std::optional<ErroFormula> VerificaFormula(std::string_view codigo) {
  // The function frame the host adds itself, as a run removes it.
  std::string texto = Substitui(codigo, "Function Func()\r\n", "");
  texto = Substitui(texto, "\r\nEnd Function", "");
  // Each closed call becomes a number; its newlines stay, so the lines of
  // an error are the user's. Its inner expression is code of its own.
  for (size_t p = 0; p < texto.size();) {
    size_t inicio = std::string::npos;
    std::string_view nome;
    for (std::string_view n : kNomesColchete) {
      const size_t q = texto.find(n, p);
      if (q < inicio) inicio = q, nome = n;
    }
    if (inicio == std::string::npos) break;
    const size_t fim = texto.find(']', inicio);
    if (fim == std::string::npos) break;
    const std::string_view dentro = std::string_view(texto).substr(inicio + nome.size(), fim - inicio - nome.size());
    const std::string_view expressao = dentro.substr(0, dentro.find(';'));
    if (nome != "Solvane[" && !AparaBrancos(expressao).empty()) {
      if (auto e = Compila(expressao)) {
        e->linha = Linhas(std::string_view(texto).substr(0, inicio)) + 1;
        return e;
      }
    }
    std::string troca = "0";
    troca.append(static_cast<size_t>(Linhas(std::string_view(texto).substr(inicio, fim - inicio))), '\n');
    texto.replace(inicio, fim - inicio + 1, troca);
    p = inicio + troca.size();
  }
  return Compila(texto);
}

std::string TextoErroFormula(const ErroFormula& e) {
  return "Erro na linha " + std::to_string(e.linha) + " do código: " + e.descricao;
}

}  // namespace qv
