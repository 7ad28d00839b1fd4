/*
 * Turns the text typed in a number field into a verdict: the text the field then holds and, if
 * something was refused or changed, the message to show. The checks keep no state and touch no
 * widget, so the caller applies the result. The point adjustments parse the text, then test the
 * bounds, then test for a multiple of 5, and that order decides whether a bad value is replaced by
 * a bound or emptied.
 */
#include "robos/janela/campos_vx.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "robos/texto_vx.h"

namespace qv {

namespace {

constexpr const char* kTituloAjusteJan = "Valor Inválido";

// A number that is not too large to be a count of points or contracts.
std::optional<double> NumeroJan(std::string_view t) {
  const auto v = NumVX(t);
  // The finite test is needed as well as the size test, because a NaN compares false with 1e15 and
  // would pass.
  if (!v || !std::isfinite(*v) || std::fabs(*v) > 1e15) return std::nullopt;
  return v;
}

// v/5 to 3 decimals against v/5 to a whole number, halves to even.
bool MultiploDe5Jan(double v) {
  // 12 gives 2.4 against 2 and fails. 10.001 gives 2.0002, which is 2 on both sides, so a tiny
  // excess passes and PontosJan then drops it, giving 10.
  const double q = v / 5;
  return ArredondaParVX(q * 1000) / 1000 == ArredondaParVX(q);
}

// The accepted adjustment as the guard and the code name take it.
std::string PontosJan(double v) { return TextoVX(ArredondaParVX(v / 5) * 5); }

// Leaves erro false, so the message gets the warning icon.
ChecagemCampoVX Aviso(std::string texto, std::string mensagem) {
  return {std::move(texto), std::move(mensagem), kTituloAjusteJan};
}

// An unreadable limit counts as 50, which makes the entry maximum 50 and the exit maximum 100.
double AjusteMaxJan(std::string_view ajusteMax) { return NumVX(ajusteMax).value_or(50); }

std::string Mais(double v) { return "+" + TextoVX(v); }

// The scheme of the exit-timer and entry-timer adjustments: a number of at
// least 5 points, a multiple of 5.
ChecagemCampoVX AjusteTimerJan(std::string_view texto, const std::string& nome) {
  const std::string invalido = "Valor para o Ajuste de " + nome +
                               " do Timer inválido, digite um valor numérico maior ou igual a +5.";
  const auto v = NumeroJan(texto);
  if (!v) return Aviso("", invalido);
  // Tested before the multiple of 5, so 3 is raised to 5 while 7 is emptied.
  if (*v < 5)
    return Aviso("5", "Valor mínimo para o Ajuste de " + nome +
                          " do Timer igual a +5 pontos. Valor modificado para +5.");
  if (*v > kPontosMaximosVX)
    return Aviso(TextoVX(kPontosMaximosVX), "Valor máximo para o Ajuste de " + nome + " do Timer igual a " +
                                                Mais(kPontosMaximosVX) + " pontos. Valor modificado para " +
                                                Mais(kPontosMaximosVX) + ".");
  if (!MultiploDe5Jan(*v)) return Aviso("", invalido);
  return {PontosJan(*v)};
}

}  // namespace

double MaximoEntradaVX(std::string_view ajusteMax) {
  return std::min(AjusteMaxJan(ajusteMax), kPontosMaximosVX);
}

// Exits may go twice as far as entries, under the same cap: a limit of 3000 allows 3000 on entry
// but 5000, not 6000, on exit.
double MaximoSaidaVX(std::string_view ajusteMax) {
  return std::min(2 * AjusteMaxJan(ajusteMax), kPontosMaximosVX);
}

// Tells only that the text reads as a number. 7 passes here although the adjustment checks refuse
// it, so run the field's check first.
bool CampoNumericoVX(std::string_view texto) { return NumeroJan(texto).has_value(); }

// Also the answer of ChecaAjusteEntradaVX to a text that is no number or no multiple of 5.
ChecagemCampoVX RecusaNegativoNativoVX(std::string_view ajusteMax) {
  return Aviso("", "Valor para o Ajuste de Entrada inválido, digite um valor numérico limitado a, no máximo, " +
                       Mais(MaximoEntradaVX(ajusteMax)) + ".");
}

ChecagemCampoVX ChecaAjusteEntradaVX(std::string_view texto, std::string_view ajusteMax, bool nativo) {
  const double m = MaximoEntradaVX(ajusteMax);
  const auto v = NumeroJan(texto);
  if (!v) return RecusaNegativoNativoVX(ajusteMax);
  if (*v > m)
    return Aviso(TextoVX(m), "Valor máximo para o Ajuste de Entrada igual a " + Mais(m) +
                                 " pontos. Valor modificado para " + Mais(m) + ".");
  // Below, the sell would leave the guard's band as far as above.
  if (*v < -kPontosMaximosVX)
    return Aviso(TextoVX(-kPontosMaximosVX), "Valor mínimo para o Ajuste de Entrada igual a " +
                                                 TextoVX(-kPontosMaximosVX) + " pontos. Valor modificado para " +
                                                 TextoVX(-kPontosMaximosVX) + ".");
  if (!MultiploDe5Jan(*v)) return RecusaNegativoNativoVX(ajusteMax);
  ChecagemCampoVX c{PontosJan(*v)};
  // Looks for the minus sign in the typed text, since c already holds the accepted number; the
  // caller still has to ask the question.
  c.perguntaNativo = nativo && texto.find('-') != std::string_view::npos;
  return c;
}

ChecagemCampoVX ChecaAjusteSaidaVX(std::string_view texto, std::string_view ajusteMax, std::string_view stopGain) {
  const double m = MaximoSaidaVX(ajusteMax);
  const std::string invalido = "Valor para o Ajuste de Saída inválido, digite um valor numérico limitado a, no "
                               "máximo, " + Mais(m) + ",\r\nou utilize o Pré-Envio para Stop Gain.";
  // Must come before the parse, which would refuse this word as no number.
  if (texto == kPreEnvioJanVX) {
    if (CampoNumericoVX(stopGain)) return {std::string(texto)};
    // Built without Aviso because it carries its own title.
    ChecagemCampoVX c{"", "Selecione um Stop Gain válido para utilizar o Pré-Envio para Stop Gain.",
                      "Falta Stop Gain"};
    c.focoStopGain = true;
    return c;
  }
  const auto v = NumeroJan(texto);
  if (!v) return Aviso("", invalido);
  if (*v > m)
    return Aviso(TextoVX(m), "Valor máximo para o Ajuste de Saída igual a " + Mais(m) +
                                 " pontos. Valor modificado para " + Mais(m) + ".");
  if (*v < -kPontosMaximosVX)
    return Aviso(TextoVX(-kPontosMaximosVX), "Valor mínimo para o Ajuste de Saída igual a " +
                                                 TextoVX(-kPontosMaximosVX) + " pontos. Valor modificado para " +
                                                 TextoVX(-kPontosMaximosVX) + ".");
  if (!MultiploDe5Jan(*v)) return Aviso("", invalido);
  return {PontosJan(*v)};
}

ChecagemCampoVX ChecaAjusteTimerSaidaVX(std::string_view texto) { return AjusteTimerJan(texto, "Saída"); }

ChecagemCampoVX ChecaAjusteTimerEntradaVX(std::string_view texto) { return AjusteTimerJan(texto, "Entrada"); }

ChecagemCampoVX ChecaEscudoVX(std::string_view texto) {
  const auto v = NumeroJan(texto);
  // Judged after rounding halves to even: 0.5 becomes 0 and is refused, 0.6 becomes 1 and passes.
  // A refusal leaves 0 in the field, not an empty text.
  if (!v || ArredondaParVX(*v) <= 0) {
    ChecagemCampoVX c{"0", "Valor em R$ do disparo do Stop Escudo inválido.", "Erro"};
    c.erro = true;
    return c;
  }
  return {InteiroAgrupadoVX(*v)};
}

ChecagemCampoVX ChecaLimiteTimerVX(std::string_view texto) {
  // Empty is a valid choice here and returns no message.
  if (texto.empty()) return {};
  const auto v = NumeroJan(texto);
  if (!v) return Aviso("", "Valor para o Limite Máximo do Timer de Saída inválido, digite um valor numérico.");
  return {TextoVX(*v)};
}

ChecagemCampoVX ChecaStopVX(std::string_view texto, std::string_view nome) {
  if (texto == "Nenhum" || texto.empty()) return {std::string(texto)};
  const std::string invalido = "Valor para o " + std::string(nome) +
                               " inválido, digite um número inteiro de pontos maior que 0 ou Nenhum.";
  const auto v = NumeroJan(texto);
  // Stops need whole points but no multiple of 5: 7 is kept, 7.5 and 0 are emptied, and 6000 goes
  // on to be lowered to 5000.
  if (!v || *v != std::floor(*v) || *v <= 0) return Aviso("", invalido);
  if (*v > kPontosMaximosVX)
    return Aviso(TextoVX(kPontosMaximosVX), "Valor máximo para o " + std::string(nome) + " igual a " +
                                                TextoVX(kPontosMaximosVX) + " pontos. Valor modificado para " +
                                                TextoVX(kPontosMaximosVX) + ".");
  return {TextoVX(*v)};
}

}  // namespace qv
