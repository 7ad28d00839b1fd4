#include "chart/legendas/executa_formula.h"

#include <cmath>
#include <cstdio>

#include "platform/dialogos.h"
#include "platform/script/contexto_script.h"
#include "platform/script/formula_script.h"
#include "platform/script/valor_script.h"

namespace qv {

MotorFormulas::MotorFormulas(const Relogio& relogio) : relogio_(&relogio) {}
MotorFormulas::~MotorFormulas() = default;
MotorFormulas::MotorFormulas(MotorFormulas&&) noexcept = default;
MotorFormulas& MotorFormulas::operator=(MotorFormulas&&) noexcept = default;

ContextoScript& MotorFormulas::Contexto() {
  if (!contexto_) {
    contexto_ = std::make_unique<ContextoScript>(*relogio_);
    LigaCaixaMensagem();
  }
  return *contexto_;
}

void MotorFormulas::UsaDialogos(Dialogos& dialogos) {
  dialogos_ = &dialogos;
  if (contexto_) LigaCaixaMensagem();
}

void MotorFormulas::LigaCaixaMensagem() {
  if (!dialogos_) {
    contexto_->DefineCaixaMensagem(nullptr);
    return;
  }
  // The box runs the event loop while it waits: a formula evaluated by a
  // paint that another event starts must not open a second one.
  auto aberta = std::make_shared<bool>(false);
  contexto_->DefineCaixaMensagem([d = dialogos_, aberta](const std::string& texto, int botoes,
                                                         const std::string& titulo) {
    if (*aberta) return 1;
    *aberta = true;
    int resposta = 1;
    try {
      resposta = MostraMsgBox(*d, texto, botoes, titulo);
    } catch (...) {
    }
    *aberta = false;
    return resposta;
  });
}

int MostraMsgBox(Dialogos& d, const std::string& texto, int botoes, const std::string& titulo) {
  static constexpr BotoesMsg kConjuntos[] = {BotoesMsg::Ok,     BotoesMsg::OkCancelar,     BotoesMsg::AbortarRepetirIgnorar,
                                            BotoesMsg::SimNaoCancelar, BotoesMsg::SimNao, BotoesMsg::RepetirCancelar};
  const int conjunto = botoes & 7;
  const BotoesMsg b = conjunto <= 5 ? kConjuntos[conjunto] : BotoesMsg::Ok;
  IconeMsg icone = IconeMsg::Nenhum;
  switch (botoes & 0x70) {
    case 16: icone = IconeMsg::Critico; break;
    case 32: icone = IconeMsg::Pergunta; break;
    case 48: icone = IconeMsg::Exclamacao; break;
    case 64: icone = IconeMsg::Informacao; break;
    default: break;
  }
  const int padrao = ((botoes & 0x300) >> 8) + 1;
  const int quantos = static_cast<int>(RespostasDoConjunto(b).size());
  // The language's title when none is given is the host's name.
  const RespostaMsg r = d.Mensagem(texto, titulo.empty() ? "Quorvex" : titulo, b, icone, padrao <= quantos ? padrao : 1);
  switch (r) {
    case RespostaMsg::Ok: return 1;
    case RespostaMsg::Cancelar: return 2;
    case RespostaMsg::Abortar: return 3;
    case RespostaMsg::Repetir: return 4;
    case RespostaMsg::Ignorar: return 5;
    case RespostaMsg::Sim: return 6;
    case RespostaMsg::Nao: return 7;
  }
  return 1;
}

namespace {

double Interrompida(MotorFormulas& motor, const ResultadoScript& r) {
  motor.Falha = r.descricao.empty() ? "a fórmula excedeu o limite de execução" : r.descricao;
  return 0;
}

}  // namespace

double ExecutaFormula(MotorFormulas& motor, std::string_view formula, int tipo) {
  if (motor.PulaScript) return 0;
  try {
    ContextoScript& ctx = motor.Contexto();
    const ResultadoScript adicionado = ctx.AdicionaCodigo(MontaCodigoFormulaScript(formula, tipo));
    // A text that does not compile adds nothing, so evaluating the name would
    // answer with the function an earlier formula left: a stale value, not
    // this formula's. A runaway module-level statement ends the evaluation.
    if (!adicionado.ok && adicionado.interrompido) return Interrompida(motor, adicionado);
    if (!adicionado.ok && adicionado.erro >= 1000) return 0;
    const std::string nome = NomeFormulaScript(tipo);
    // Func runs once before it is evaluated, so its body runs twice (a body
    // that counts in a global sees both runs). The named kinds skip this
    // run: it would only repeat whatever Func the module last received.
    if (nome == "Func") {
      const ResultadoScript executado = ctx.Executa(nome);
      if (!executado.ok && executado.interrompido) return Interrompida(motor, executado);
    }
    const ResultadoScript r = ctx.Avalia(nome);
    if (!r.ok && r.interrompido) return Interrompida(motor, r);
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
