#include "chart/executa_formula.h"

#include <cmath>
#include <cstdio>

#include "platform/script/contexto_script.h"
#include "platform/script/formula_script.h"
#include "platform/script/valor_script.h"

namespace qv {

MotorFormulas::MotorFormulas() = default;
MotorFormulas::~MotorFormulas() = default;
MotorFormulas::MotorFormulas(MotorFormulas&&) noexcept = default;
MotorFormulas& MotorFormulas::operator=(MotorFormulas&&) noexcept = default;

ContextoScript& MotorFormulas::Contexto() {
  if (!contexto_) contexto_ = std::make_unique<ContextoScript>();
  return *contexto_;
}

double ExecutaFormula(MotorFormulas& motor, std::string_view formula, int tipo) {
  if (motor.PulaScript) return 0;
  try {
    ContextoScript& ctx = motor.Contexto();
    const ResultadoScript adicionado = ctx.AdicionaCodigo(MontaCodigoFormulaScript(formula, tipo));
    // A text that does not compile adds nothing, so evaluating the name would
    // answer with the function an earlier formula left: a stale value, not
    // this formula's. A runaway module-level statement ends the evaluation.
    if (!adicionado.ok && (adicionado.erro >= 1000 || adicionado.interrompido)) return 0;
    const std::string nome = NomeFormulaScript(tipo);
    // Func runs once before it is evaluated, so its body runs twice (a body
    // that counts in a global sees both runs). The named kinds skip this
    // run: it would only repeat whatever Func the module last received.
    if (nome == "Func") {
      const ResultadoScript executado = ctx.Executa(nome);
      if (!executado.ok && executado.interrompido) return 0;
    }
    const ResultadoScript r = ctx.Avalia(nome);
    if (!r.ok) return 0;
    if (tipo == 10) {
      std::string texto;
      if (ConverteParaTexto(r.valor, texto) == 0) motor.PastaIntegra = std::move(texto);
      return 0;
    }
    double valor = 0;
    if (ConverteParaDuplo(r.valor, valor) != 0 || !std::isfinite(valor)) return 0;
    return valor;
  } catch (...) {
    return 0;
  }
}

std::string ValorFormulaComposta(MotorFormulas& motor, std::string_view formula,
                                 std::span<const std::pair<std::string, std::string>> componentes) {
  std::string texto(formula);
  for (const auto& [nome, valor] : componentes) {
    if (nome.empty()) continue;
    for (size_t p = texto.find(nome); p != std::string::npos; p = texto.find(nome, p + valor.size())) {
      texto.replace(p, nome.size(), valor);
    }
  }
  const double v = ArredondaPar(ExecutaFormula(motor, texto, 0)) + 0.0;  // no "-0"
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

}  // namespace qv
