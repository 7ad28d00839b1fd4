#pragma once
// The level store: while the staff user's chart shows the prices of its
// Fibonacci levels, every labelled level leaves its price under the day's
// section of the settings application DeZoz, for the day's commentary.
#include <string>

namespace qv {

struct ContextoPintura;

// Writes one level for the painting window: key the price as a plain number
// text, value "<symbol>:<window>-<level>". Only for user code 1.
void GravaNivelFibo(ContextoPintura& c, double preco, const std::string& nivel);

}  // namespace qv
