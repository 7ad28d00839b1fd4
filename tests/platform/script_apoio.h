#pragma once
// Helpers shared by the script tests (also built into the sanitizer run, so
// nothing here may need Qt or the test support library).
#include <string>

#include "platform/relogio.h"
#include "platform/script/contexto_script.h"
#include "platform/script/formula_script.h"

namespace qv::teste {

// What the test contexts' Now, Date, Time and Timer read: 02/01/2023 10:00.
inline const RelogioFixo kRelogioScript{};

// "Tipo:texto" of a result ("Integer:3", "String:a", "Erro:11", "Empty").
inline std::string DescreveResultado(const ResultadoScript& r) {
  if (!r.ok) return "Erro:" + std::to_string(r.erro);
  const ValorScript& v = r.valor;
  switch (v.Tipo()) {
    case TipoValorScript::Vazio: return "Empty";
    case TipoValorScript::Nulo: return "Null";
    case TipoValorScript::Booleano: return std::string("Boolean:") + (v.Inteiro() ? "True" : "False");
    case TipoValorScript::Byte: return "Byte:" + std::to_string(v.Inteiro());
    case TipoValorScript::Inteiro: return "Integer:" + std::to_string(v.Inteiro());
    case TipoValorScript::Simples: return "Single:" + TextoDeSimplesScript(v.Duplo());
    case TipoValorScript::Moeda: return "Currency:" + TextoDeNumeroScript(v.Duplo());
    case TipoValorScript::Longo: return "Long:" + std::to_string(v.Inteiro());
    case TipoValorScript::Duplo: return "Double:" + TextoDeNumeroScript(v.Duplo());
    case TipoValorScript::Data: return "Date:" + TextoDeData(v.Duplo());
    case TipoValorScript::Texto: return "String:" + v.Texto();
    case TipoValorScript::Matriz: return "Array";
    default: return "?";
  }
}

// An expression is evaluated; a text with statements becomes the body of a
// function T, which is then run.
inline std::string AvaliaCaso(ContextoScript& ctx, const std::string& codigo) {
  const bool corpo = codigo.find('\n') != std::string::npos ||
                     codigo.find("T =") != std::string::npos || codigo.rfind("Exit", 0) == 0;
  if (!corpo) return DescreveResultado(ctx.Avalia(codigo));
  const ResultadoScript adicionado = ctx.AdicionaCodigo("Function T()\n" + codigo + "\nEnd Function");
  if (!adicionado.ok) return DescreveResultado(adicionado);
  return DescreveResultado(ctx.Executa("T"));
}

// The formula gate as the chart window will build it: the code of the kind
// added to the module, Func run once, the kind's name evaluated; 0 on any
// failure. A text that does not compile gives 0 at once: evaluating the
// name would otherwise answer with the previous formula's function.
inline double ExecutaFormulaTeste(ContextoScript& ctx, const std::string& formula, int tipo,
                                  std::string* pastaIntegra = nullptr, bool suspenso = false) {
  if (suspenso) return 0;
  const ResultadoScript adicionado = ctx.AdicionaCodigo(MontaCodigoFormulaScript(formula, tipo));
  if (!adicionado.ok && adicionado.erro >= 1000) return 0;
  const std::string nome = NomeFormulaScript(tipo);
  if (nome == "Func") ctx.Executa("Func");
  const ResultadoScript r = ctx.Avalia(nome);
  if (!r.ok) return 0;
  if (tipo == 10) {
    std::string texto;
    if (pastaIntegra && ConverteParaTexto(r.valor, texto) == 0) *pastaIntegra = texto;
    return 0;
  }
  double d = 0;
  return ConverteParaDuplo(r.valor, d) == 0 ? d : 0;
}

}  // namespace qv::teste
