#pragma once
// The program's reversible scrambler for short texts (prices in the quote
// database, the layout version token, request heads kept in the settings).
// The main program, the agent and the data service scramble with the same
// seed and the same draws, so a text scrambled by one is read by the others.
//
// Only the 95 printable characters (Windows-1252 codes 32 to 126) take part:
// the printable character at position i shifts by draw number i of the
// generator, seeded afresh at every call; every other character is dropped.
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// The seed and the constants that fold its decimal text into the generator's
// seeding value. One setting, identical in every process that scrambles.
struct ParametrosEmbaralha {
  int semente = 7391;  // 16-bit whole number, used as its decimal text
  int passoA = 7;      // shift count A advances by passoA modulo limiteA
  int limiteA = 23;
  int passoB = 3;      // shift count B advances by passoB modulo limiteB
  int limiteB = 17;

  bool operator==(const ParametrosEmbaralha&) const = default;
};

// True when the values can be used: seed within 16 bits, steps 0 to 255,
// bounds 1 to 24 (so that a byte shifted by bound - 1 stays below 2^31).
bool ParametrosValidos(const ParametrosEmbaralha& p);

// The setting "SementeEmbaralha" of section "Codigos": "seed,stepA,boundA,
// stepB,boundB". Built-in defaults when it is missing or not valid.
ParametrosEmbaralha ConfigEmbaralha();

// Folds a text into a signed 32-bit number: for each character code c,
// R ^= (c << A) ^ (c << B), then A and B advance.
int32_t CalculaSemente(std::string_view texto, const ParametrosEmbaralha& p);

// Scrambles / unscrambles with the parameters read once per process from the
// setting (ConfigEmbaralha at first use).
std::string Embaralha(std::string_view texto);
// Unscrambled text, or "0" when nothing printable remains (an empty text, a
// database Null passed as empty text).
std::string Desembaralha(std::string_view texto);

// The same with explicit parameters.
std::string Embaralha(std::string_view texto, const ParametrosEmbaralha& p);
std::string Desembaralha(std::string_view texto, const ParametrosEmbaralha& p);

}  // namespace qv
