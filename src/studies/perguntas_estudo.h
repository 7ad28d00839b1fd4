#pragma once
// The parameter questions of the study commands: an input box of the
// dialogs given whose answer
// is read by the regional number rules. A cancelled box, an answer that is
// not a number or a value outside what the study can compute stops the
// command; ExecutaPerguntas then shows the command's refusal and reports
// that it stopped, so nothing after the refused answer happens.
#include <functional>
#include "platform/dialogos.h"
#include <string>
#include <string_view>

namespace qv {

// A whole number: rounded to the nearest, a half to the even neighbour, and
// within [minimo, maximo] (both inside the 16-bit range the studies keep).
int PerguntaInteiro(Dialogos& d, std::string_view pergunta, std::string_view titulo, const std::string& oferta,
                    int minimo, int maximo = 32767);
// Any number.
double PerguntaNumero(Dialogos& d, std::string_view pergunta, std::string_view titulo, const std::string& oferta);
// A real number greater than zero.
double PerguntaReal(Dialogos& d, std::string_view pergunta, std::string_view titulo, const std::string& oferta);

// Runs the questions of a command; false when an answer stopped it, after
// the refusal (the invalid-value message unless the command has its own).
bool ExecutaPerguntas(Dialogos& d, const std::function<void()>& perguntas, std::string_view texto = {},
                      std::string_view titulo = {});

}  // namespace qv
